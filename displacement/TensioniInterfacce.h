#pragma once
// The stresses on the active interfaces of the current model (those of a
// kind other than 0), for their window: the interfaces' own stress polylines
// (static variant 0) or those of one step of the dynamic analysis for the
// model's current accelerogram (variant 1); and, for one interface, its
// geometry line and the force and moment it applies about its midpoint.
//
// Table, data columns 1..7: "N°", "X Y 1 " and "X Y 2 " (the ends in the
// LUNG1 display unit), "SgN 1 ", "SgN 2 ", "SgT 1 ", "SgT 2 " (the first and
// last points of the normal and the tangential polyline, PRESS2). The rows
// are the active interfaces of the current model, taken again at every
// refresh; an empty or unread polyline reads "--", and what could not be
// read is never shown from before.
#include <filesystem>
#include <string>

#include "displacement/PassiDinamica.h"
#include "displacement/SforziRinforzi.h"
#include "geometry/Lista.h"
#include "geometry/Polilinea.h"

// Column c (from 1) of the interfaces table; null past its columns.
const ColonnaSpostamenti* ColonnaTensioni(int c);
int ColonneTensioni();

class TensioniInterfacce {
public:
  // `variante` 0 static, 1 dynamic; `passo` the first step (dynamic).
  TensioniInterfacce(std::filesystem::path progetto, int variante, int passo);

  // After the current model may have changed: its active interfaces, then
  // (dynamic) the header and the step again.
  void Aggiorna();
  // The stepping (dynamic): each reads the new step; Avanti is false when
  // nothing happened (the last step).
  bool Avanti();
  void Indietro();
  void VaiATempo();

  int Righe() const { return interfacce_.Numero(); }
  // The interface of data row r, -1 past the rows or the current model's interfaces.
  int Interfaccia(int r) const;
  CellaRisultati Cella(int c, int r) const;
  // "L = ...     Alfa° = ...     *     Blocchi Adiacenti  ..." of row r; empty without one.
  std::string RigaGeometria(int r) const;
  // "Rx= ...    Ry= ...    M=..." of row r, from the interface's own polylines.
  std::string RigaRisultante(int r) const;
  std::string Titolo() const;
  std::string Errore() const { return errore_; }

  int Variante() const { return variante_; }
  int Passo() const { return passo_; }
  int NumeroPassi() const { return testata_.NumeroPassi(); }
  double Dt() const { return testata_.Dt(); }
  const Lista<int>& Interfacce() const { return interfacce_; }

  double tempo = 0.0;  // s; bound to the time edit
  // The step's polylines of the active interfaces (dynamic), in row order.
  Lista<cPolilinea> normali, tangenziali;

private:
  void CaricaPasso();
  void ImpostaPasso(int n);

  std::filesystem::path progetto_;
  int variante_ = 0;
  int passo_ = 0;
  Lista<int> interfacce_;
  TestataPassiSollecitazioni testata_;
  std::string errore_;
};
