#pragma once
// The axial forces of the beam elements of the current model's
// reinforcements, for their window: under the static results (variant 0) or
// at one step of the dynamic analysis for the model's current accelerogram
// (variant 1), all elements or, with "Massimo", the connection elements and
// the resultant of their forces.
//
// Table, data columns 1..4: "N°", "Pi " and "Pf " (the element's ends in the
// LUNG1 display unit), "N " (the force at end 1, FORZA1). Rows count from 1
// as the grid does and follow the current model at every refresh: a row past
// its elements is empty. Forces that could not be read read "--", and the
// reason is kept for the window to show; nothing of an earlier read stays.
#include <filesystem>
#include <string>

#include "displacement/FileDinamica.h"
#include "displacement/PassiDinamica.h"
#include "displacement/TabellaSpostamenti.h"
#include "geometry/Lista.h"
#include "platform/CanvasTipi.h"

// Text colour of an element yielded inside the sliding body.
inline constexpr TColor COLORE_SNERVATO = clBlue;

// A cell of the forces or the interfaces table: nothing, an int, a real in
// the column's internal unit, or a text shown as it is; with its text colour.
struct CellaRisultati {
  enum Tipo { VUOTA, INTERO, REALE, TESTO };
  Tipo tipo = VUOTA;
  double valore = 0.0;
  std::string testo;
  TColor colore = clBlack;
};

// Column c (from 1) of the forces table; null past its columns.
const ColonnaSpostamenti* ColonnaSforzi(int c);
int ColonneSforzi();

class SforziRinforzi {
public:
  // `variante` 0 static, 1 dynamic; `passo` the first step (dynamic).
  SforziRinforzi(std::filesystem::path progetto, int variante, int passo);

  // After the current model may have changed: the connection elements of
  // the current model, then the static forces or the header and the step.
  void Aggiorna();
  // To step n and reads it (dynamic).
  void ImpostaPasso(int n);
  // The stepping: each reads the new step. Avanti is false when nothing
  // happened (the last step).
  bool Avanti();
  void Indietro();
  // To the step of `tempo`.
  void VaiATempo();
  // "Massimo" down or up.
  void ImpostaMassimo(bool giu);

  int Righe() const;
  // The element of data row r, -1 past the rows or the current model's elements.
  int Elemento(int r) const;
  CellaRisultati Cella(int c, int r) const;
  // "R = ..." while "Massimo" is down, empty otherwise.
  std::string RigaRisultante() const;
  // The window caption.
  std::string Titolo() const;
  // Why the forces could not be read; empty when they were.
  std::string Errore() const;

  int Variante() const { return variante_; }
  bool Massimo() const { return massimo_; }
  int Passo() const { return passo_; }
  const Lista<double>& Sforzi() const { return sforzi_; }
  double Risultante() const { return risultante_; }
  int NumeroPassi() const { return testata_.NumeroPassi(); }
  double Dt() const { return testata_.Dt(); }

  double tempo = 0.0;  // s; bound to the time edit

private:
  void CaricaStatici();
  void CaricaPasso();

  std::filesystem::path progetto_;
  int variante_ = 0;
  bool massimo_ = false;
  int passo_ = 0;
  Lista<int> elementi_;
  Lista<double> sforzi_;
  double risultante_ = 0.0;
  bool letti_ = false;
  TestataPassiSollecitazioni testata_;
  std::string errore_;
};
