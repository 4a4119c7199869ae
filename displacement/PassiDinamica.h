#pragma once
// The dynamic displacements of the current model step by step, for its
// window: the step shown with its time and displacement vector, the stepping
// ("<<", ">>", a typed time) and the texts of the window's lines. Everything
// is read from the _Disp file of the model's current accelerogram; the header
// read also becomes the global `TestataSpostamentiDinamica`, whose step count
// and dt bound the stepping.
//
// What cannot be read is never shown from before: an unreadable header or
// step empties the lines and the vector (the tables then read "--") and keeps
// the reason, an Italian message, for the window to show.
#include <filesystem>
#include <optional>
#include <string>

#include "displacement/FileDinamica.h"
#include "geometry/Vettore.h"

// ">>": the next step; none at the last step or past it (nothing happens).
std::optional<int> PassoSuccessivo(int passo, int n);
// "<<": the previous step; from step 0 the last one. 0 when there are no steps.
int PassoPrecedente(int passo, int n);
// The step of a typed time: 0 for a negative time; otherwise the integer
// nearest to tempo / dt, plus 1, at most n - 1 (0 with no steps). A dt that
// is not a positive finite number places no time: `corrente` is kept.
int PassoDaTempo(double tempo, double dt, int n, int corrente);

// The _Soll header of the current model's current accelerogram as a window
// stepping through the forces reads it (it also becomes the global
// `TestataSollecitazioniDinamica`): the steps and dt that bound its stepping,
// none while its last read failed, whatever another window left in the
// global header.
class TestataPassiSollecitazioni {
public:
  bool Leggi(const std::filesystem::path& progetto);
  bool Letta() const { return letta_; }
  int NumeroPassi() const { return letta_ ? TestataSollecitazioniDinamica.nPassi : 0; }
  double Dt() const { return letta_ ? TestataSollecitazioniDinamica.dt : 0.0; }
  const std::string& Errore() const { return errore_; }

private:
  bool letta_ = false;
  std::string errore_;
};

class PassiSpostamentiDinamica {
public:
  PassiSpostamentiDinamica(std::filesystem::path progetto, int passo);

  // Reads the header of the current model's current accelerogram again.
  bool LeggiTestata();
  // Reads the current step into the vector, the record and the time.
  bool CaricaPasso();
  // The stepping: each reads the new step. Avanti is false when nothing
  // happened (the last step); the others always read.
  bool Avanti();
  void Indietro();
  // To the step of `tempo`.
  void VaiATempo();
  // To step `passo` when it is 0 or more (-1 keeps the step); reads the
  // header and the step again.
  void Aggiorna(int passo);

  // "Accelerogramma  : NAME  *  description"; empty with no model.
  std::string TitoloPannello() const;
  // "Spost. max/min(cm) passo max/min" of the step.
  std::string RigaPasso() const;
  // "Spostamenti max/min(cm)  max(t)/min(t)" of the whole history.
  std::string RigaStoria() const;
  // "Numero passi  n".
  std::string RigaNumeroPassi() const;
  // Why the header or the step could not be read; empty when both were.
  std::string Errore() const;

  int Passo() const { return passo_; }
  // The steps and dt that bound the stepping: the global header's, none
  // when this window's last header read failed.
  int NumeroPassi() const;
  double Dt() const;

  double tempo = 0.0;  // s; bound to the time edit
  Vettore spostamentiPasso;
  PASSO_SPOSTAMENTI record;

private:
  std::filesystem::path progetto_;
  int passo_ = 0;
  bool testataLetta_ = false;
  bool passoLetto_ = false;
  TESTATA_SPOSTAMENTI testata_;
  std::string erroreTestata_;
  std::string errorePasso_;
};

// --- The graphics window's dynamic views and their playback ---
// The step buttons: passo + verso x incremento; below 0 the last step, past
// the last step 0, whatever the increment. 0 with no steps.
int PassoConIncremento(int passo, int verso, int incremento, int n);
// The increment a press of ">" sets: 1; 10 with Shift; 100 with Ctrl; 1000 with both.
int IncrementoPasso(bool shift, bool ctrl);
// The playback's pace, ms: "<<" doubles it (slower), ">>" halves it
// (faster, truncated). Never below 1 ms: a zero interval would fire the
// timer continuously. "Avvia" starts at INTERVALLO_SEQUENZA.
inline constexpr int INTERVALLO_SEQUENZA = 100;
int IntervalloPiuLento(int ms);
int IntervalloPiuVeloce(int ms);
