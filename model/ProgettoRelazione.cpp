#include "model/ProgettoRelazione.h"

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/ProgettoModello.h"

cRelazione OpzioniRelazione;

namespace {

enum class Analisi { Statica, Modale, Dinamica };

// The selected models whose results include that analysis, each made current in turn.
int ModelliSelezionatiCon(const cRelazione& r, Analisi analisi) {
  int n = 0;
  for (int i = 0; i < r.SelModelli.Numero() && i < ElencoModelli.Chiavi.Numero(); ++i) {
    if (*r.SelModelli[i] == 0) continue;
    const TPOINT3D chiave = *ElencoModelli.Chiavi[i];
    int caricato = 0;
    const int generato = PreparaModello(chiave.x, chiave.y, chiave.z, &caricato);
    // A mechanism that no longer qualifies leaves the previous model current:
    // its results are not this model's.
    if ((!generato && !caricato) || !ModelloCorrente) continue;
    const cModello& m = *ModelloCorrente;
    const int32_t presente = analisi == Analisi::Statica ? m.statica : analisi == Analisi::Modale ? m.modale : m.dinamica;
    if (presente) ++n;
  }
  return n;
}

}  // namespace

int cRelazione::CapitoliModello() const { return CapModelloStatico + CapModelloModale + CapModelloDinamico; }

int cRelazione::ConteggioSelezioni() const {
  int n = 0;
  for (int v : SelModelli) n += v;
  return n;
}

int cRelazione::TabelleModelloStatico() const {
  return CapModelloStatico * ModelliSelezionatiCon(*this, Analisi::Statica) *
         (StatSpostBlocchi + StatSpostNodi + StatSforzoRinforzi + StatTensioniInterfacce);
}

int cRelazione::TabelleModelloDinamico() const {
  return CapModelloDinamico * ModelliSelezionatiCon(*this, Analisi::Dinamica) *
         (DinSpostBlocchi + DinSpostNodi + DinSforzoRinforzi + DinTensioniInterfacce);
}

int cRelazione::TabelleModelloModale() const {
  return CapModelloModale * ModelliSelezionatiCon(*this, Analisi::Modale);
}
