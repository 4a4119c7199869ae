#pragma once
// What the model manager shows and does, without its window: the texts of a
// row of the model list, the sum of the connection forces of each row's
// model, the state of the current model, and what opening, choosing,
// deleting and generating do to the list and to the current model.
//
// Rows count from 0 here and always follow `ElencoModelli` as it is now: the
// row count is never kept from before a change. The sums are one per row
// while the table owns them; a row without a sum (a model listed by someone
// else meanwhile) reads 0, and shows "--" as a value never computed does.
#include <string>
#include <vector>

// The labels of the current model; all empty without one.
struct StatoModelloCorrente {
  std::string descrizione;  // Label8
  std::string blocchi;      // Label3
  std::string statica;      // Label5: "OK", "NO Ok" (done, not converged) or "NO"
  std::string dinamica;     // Label7: "OK [n acc.]" or "NO"
};
StatoModelloCorrente DescriviModelloCorrente();

class TabellaModelli {
public:
  // Number of columns after the row numbers.
  static constexpr int COLONNE = 4;

  int Righe() const;
  // Columns 1 to 3 of row `riga`: the mechanism, the surface number ("---"
  // for -1), the combination number and short name ("---" for -1).
  std::string Testo(int riga, int colonna) const;
  // Column 4: the row's sum of connection forces (kg), 0 when unknown.
  double Somma(int riga) const;
  const std::vector<double>& Somme() const { return somme_; }
  // True when the row's sum was computed from its model's results; column 4
  // then shows the sum, else `TESTO_SENZA_SOMMA` (a 0 there would read as a
  // result).
  bool SommaCalcolata(int riga) const;
  // A new row listed without results.
  void AggiungiRiga() {
    somme_.push_back(0.0);
    calcolate_.push_back(false);
  }

  // The window opens: the current row (the first one when none is chosen),
  // every row's sum from its model (0 without results), and the current
  // model made current again at the end. Returns the current row, -1 none.
  int Apri();
  // The user chose row `riga`: its model becomes the current one.
  void Scegli(int riga);
  // Deletes the current model and its sum (at the model's own row) and makes
  // the first row's model current (IndiceModelloCorrente 0, or -1 when no
  // row is left); false, with nothing deleted, when no model is current.
  // Like every edit, it reaches the disk at the next save: the model's files
  // and the list file stay as they are until then.
  bool EliminaCorrente();
  // The models of the governing compound surface, double wedge and wedge
  // that are not listed yet, generated; -1 when the soil has no elastic
  // modulus (the user was told), else the number generated.
  int GeneraDefault();

private:
  std::vector<double> somme_;
  std::vector<bool> calcolate_;  // one per sum
};

inline constexpr const char* TESTO_SENZA_SOMMA = "--";

// "Generati nr. n modelli", or "Non sono stati generati modelli" for 0.
std::string MessaggioGenerazione(int generati);
