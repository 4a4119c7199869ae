#pragma once
// The texts of the dynamic analysis summary of the current model for its
// current accelerogram, and the stepping through the accelerograms analysed.
// The two headers (_Disp and _Soll) are read again at every refresh into the
// global headers; a header that cannot be read shows "--" in its values and
// the reason in `messaggio`, never the values of an earlier read.
#include <filesystem>
#include <string>

#include "geometry/Lista.h"

struct TESTATA_SPOSTAMENTI;
struct TESTATA_SOLLECITAZIONI;

struct SintesiDinamica {
  std::string titolo;           // the window caption
  std::string accelerogramma;   // its name in upper case
  std::string metodo;           // "NEWMARK"
  std::string passi, dt, erroreMassimo, erroriEquilibrio;
  std::string inerziaMassima;
  std::string spostamentoMassimo, tempoMassimo, spostamentoMinimo, tempoMinimo;
  std::string forzaMassima, tempoForza;
  std::string messaggio;        // empty when both headers were read
};

// The values of the table from the headers read; null: not read ("--").
void ValoriSintesiDinamica(const TESTATA_SPOSTAMENTI* spostamenti, const TESTATA_SOLLECITAZIONI* sollecitazioni,
                           SintesiDinamica* s);
// The whole summary of the current model (empty values without one).
SintesiDinamica LeggiSintesiDinamica(const std::filesystem::path& progetto);

// "[n]" of the accelerograms analysed.
std::string NumeroAccelerogrammi(const Lista<int>& analizzati);
// ">>": the next analysed accelerogram after `corrente`, from the last to the
// first, from one not in the list to the first; `corrente` when none is analysed.
int AccelerogrammaSuccessivo(const Lista<int>& analizzati, int corrente);
// "<<": the previous one; `corrente` at the first and when it is not in the list.
int AccelerogrammaPrecedente(const Lista<int>& analizzati, int corrente);
