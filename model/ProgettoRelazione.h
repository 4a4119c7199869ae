#pragma once
// The report options (`OpzioniRelazione`, one `cRelazione` for the whole run):
// the chapters chosen in the report dialogs and what to print of each. They
// are neither saved with the project nor reset by a new or opened project.
// What each flag selects is the report's; the counting helpers give the
// report's progress display the number of model chapters.
#include <cstdint>

#include "geometry/Lista.h"

class cRelazione {
public:
  static constexpr int LunghezzaNome = 255;

  char NomeFile[LunghezzaNome] = "relterra.rtf";  // the report file
  char AltriNomi[4][LunghezzaNome] = {};           // kept, read by nothing
  int32_t CapDatiGenerali = 1;
  int32_t CapNormative = 1;
  int32_t CapMetodi = 1;
  int32_t CapDati = 1;
  int32_t CapCombinazioni = 1;
  int32_t CapVerificheEsterne = 1;
  int32_t CapVerificheRinforzi = 1;
  int32_t CapVerificheComposte = 1;
  int32_t ModoCombinazioni = 0;    // 0 every design combination, 1 the selected ones
  int32_t ModoCerchiEsterni = 2;   // 0 all, 1 the selected, 2 the one with the least safety factor
  int32_t ModoCerchiComposti = 2;
  int32_t ElencoFsComposte = 0;    // print the lists of safety factors
  int32_t ElencoFsEsterne = 0;
  // One 0/1 entry per design combination, global-stability surface, compound
  // surface, displacement model and accelerogram.
  Lista<int> SelCombinazioni;
  Lista<int> SelCerchiEsterni;
  Lista<int> SelCerchiComposti;
  Lista<int> SelModelli;
  Lista<int> SelAccelerogrammi;
  int32_t CapNTC = 1;
  int32_t CapModelloStatico = 1;
  int32_t StatSpostBlocchi = 1;
  int32_t StatSpostNodi = 1;
  int32_t StatSforzoRinforzi = 1;
  int32_t StatTensioniInterfacce = 1;
  int32_t CapModelloModale = 1;
  int32_t CapModelloDinamico = 1;
  int32_t DinSpostBlocchi = 1;
  int32_t DinSpostNodi = 1;
  int32_t DinSforzoRinforzi = 1;
  int32_t DinTensioniInterfacce = 1;

  // The static, modal and dynamic chapter flags added up.
  int CapitoliModello() const;
  // The entries of SelModelli added up.
  int ConteggioSelezioni() const;
  // The tables of each model chapter are counted by displacement/ProgettoModello.h.
};

extern cRelazione OpzioniRelazione;
