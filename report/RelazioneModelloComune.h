#pragma once
// What the displacement-model chapters of the report share: the selected
// models in list order, the making of each the current model, its heading,
// the dynamic result headers read afresh for it, and the sentences that stand
// for what could not be read.
//
// Only one model is in memory: each chapter makes every selected model current
// in turn, so the last one that could be loaded stays current afterwards. A
// model is never reported from another model's data: a key that no longer
// matches the project's mechanisms, or a model file that cannot be read,
// leaves the model out (the model list says why), and a result file that
// cannot be read gives a sentence in place of its values.
#include <filesystem>
#include <string>
#include <vector>

#include "displacement/FileDinamica.h"
#include "geometry/PointR.h"

class GeneratoreRelazione;
class cModello;

namespace relazione_modelli {

// One selected row of the model list, as it was when the chapter began.
struct ModelloSelezionato {
  int riga = 0;     // row of ElencoModelli
  int numero = 1;   // printed: riga + 1
  int id = -1;
  TPOINT3D chiave{-1, -1, -1};
};

// The rows whose entry in SelModelli is not 0, in list order, bounded by
// both lists.
std::vector<ModelloSelezionato> ModelliSelezionati();

enum class Caricamento {
  Corrente,     // the model of the row is ModelloCorrente
  Nessuno,      // its key matches no mechanism of the project: nothing changed
  Illeggibile,  // its file could not be read: no model is current
};
// Makes the model of the row current without ever generating one.
Caricamento RendiCorrente(const ModelloSelezionato& s);

// The project file beside which the side files lie.
const std::filesystem::path& PercorsoProgetto();

// "Modello n° %d - %s" with the model's label, as plain text (a heading).
std::string TitoloModello(int numero, const cModello& m);
// The label as RTF.
std::string NomeModello(const cModello& m);

// Why a selected model is not reported: one sentence, as RTF.
std::string FraseNonRiportato(const ModelloSelezionato& s, Caricamento c);

// Both headers of the current model's dynamic files, read afresh; a header
// that cannot be read is absent, with the reason (never an earlier model's
// values).
struct TestateDinamiche {
  bool spostamentiLetti = false;
  bool sollecitazioniLette = false;
  TESTATA_SPOSTAMENTI spostamenti;
  TESTATA_SOLLECITAZIONI sollecitazioni;
  std::string errore;  // why not, as RTF (the files named); empty when both were read
};
TestateDinamiche LeggiTestate();

// The step whose displacements stand for the time of the largest reinforcement
// force: round(tSr / dt) + 1. Absent (-1) when dt is not a positive finite
// number or the quotient is out of any file's reach.
int PassoTempo(double tempo, double dt);

// The step of the displacement file at the time of the largest reinforcement
// force, read for the current model: its vector, the time the step's record
// carries, and the reason when nothing could be read (the vector is then
// empty and no time is known).
struct PassoDinamico {
  bool tempoNoto = false;  // a step was read
  double tempo = 0.0;
  Vettore spostamenti;
  std::string errore;  // as RTF
};
PassoDinamico LeggiPassoForzaMassima(const TestateDinamiche& t);

// "Nota: " and the sentence (RTF) in a paragraph of its own, under a model's heading.
void ScriviNota(GeneratoreRelazione& r, const std::string& frase);

}  // namespace relazione_modelli
