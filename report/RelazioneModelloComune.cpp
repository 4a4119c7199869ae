/*
 * Shared steps for the report parts that deal with displacement models: choosing the selected
 * models, loading one as the current model, and reading its dynamic results. RendiCorrente has to
 * succeed before the readers are used, because they work on the global current model and the
 * project path. Failures come back as states or Italian phrases, so the caller can print a note
 * and go on with the report.
 */
#include "report/RelazioneModelloComune.h"

#include <algorithm>
#include <cmath>

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "geometry/Numerica.h"
#include "model/ProgettoRelazione.h"
#include "model/StatusFile.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/TestoRtf.h"

namespace relazione_modelli {

namespace {

// Beyond this many steps no result file reaches: the quotient is not a step
// (and rounding it would warn the user in the middle of the report).
constexpr double PASSI_MASSIMI = 1.0e9;
// Keeps the bound under the limit of Arrotonda if either constant is changed. At 1e9 the step
// number, with its added 1, also fits a 32-bit int.
static_assert(PASSI_MASSIMI < LIMITE_ARROTONDA);

// A file name may contain braces, which are RTF syntax, so it is converted before it joins the
// text.
std::string NomeFile(const std::filesystem::path& p) { return TestoRtf(p.filename().string()); }

}  // namespace

// The three lists are parallel, and the shortest one sets the range, so a selection list of a
// different length cannot index past the others.
std::vector<ModelloSelezionato> ModelliSelezionati() {
  std::vector<ModelloSelezionato> v;
  const Lista<int>& sel = OpzioniRelazione.SelModelli;
  const int n = std::min({sel.Numero(), ElencoModelli.Chiavi.Numero(), ElencoModelli.ID.Numero()});
  for (int i = 0; i < n; ++i) {
    if (*sel[i] == 0) continue;
    // The number shown is the position in the full list, not among the selected: flags 0, 1, 1
    // give models 2 and 3.
    v.push_back({i, i + 1, *ElencoModelli.ID[i], *ElencoModelli.Chiavi[i]});
  }
  return v;
}

// Nessuno means that the key no longer leads to this model, Illeggibile that preparation went
// ahead but the current model is missing or has another ID. Only Corrente allows the caller to use
// ModelloCorrente.
Caricamento RendiCorrente(const ModelloSelezionato& s) {
  const TPOINT3D k = s.chiave;
  // A key listed no more would make PreparaModello generate a new model.
  if (ElencoModelli.TrovaModello(k.x, k.y, k.z) != s.id) return Caricamento::Nessuno;
  int caricato = 0;
  PreparaModello(k.x, k.y, k.z, &caricato);
  if (!caricato) return Caricamento::Nessuno;
  if (!ModelloCorrente || ModelloCorrente->ID != s.id) return Caricamento::Illeggibile;
  return Caricamento::Corrente;
}

const std::filesystem::path& PercorsoProgetto() { return StatusFile.percorsoFile; }

std::string NomeModello(const cModello& m) { return TestoRtf(m.Descrizione()); }

std::string TitoloModello(int numero, const cModello& m) {
  return FormatoC("Modello n° %d - ", numero) + m.Descrizione();
}

// Every state other than Illeggibile gets the second sentence, so this is not meant to be called
// with Corrente.
std::string FraseNonRiportato(const ModelloSelezionato& s, Caricamento c) {
  if (c == Caricamento::Illeggibile)
    return FormatoC("Modello n° %d: il file del modello (", s.numero) + NomeFile(NomeFileModello(PercorsoProgetto(), s.id)) +
           ") non può essere letto; il modello non è riportato.";
  return FormatoC("Modello n° %d: la superficie e la combinazione del modello non corrispondono più a nessun "
                  "meccanismo del progetto; il modello non è riportato.",
                  s.numero);
}

// Reads both headers even if the first fails, so one message can name both problems. Each header
// that was read is copied from its global into the result, with a flag saying it is valid.
TestateDinamiche LeggiTestate() {
  TestateDinamiche t;
  if (ModelloCorrente && ModelloCorrente->accelerogrammaCorrente < 0) {
    t.errore = "il modello non indica l'accelerogramma dei risultati dinamici";
    return t;
  }
  std::string e;
  if (LeggiTestataDinamica(PercorsoProgetto(), 0, &e)) {
    t.spostamentiLetti = true;
    t.spostamenti = TestataSpostamentiDinamica;
  } else {
    t.errore = "il file degli spostamenti dinamici non può essere letto";
  }
  if (LeggiTestataDinamica(PercorsoProgetto(), 1, &e)) {
    t.sollecitazioniLette = true;
    t.sollecitazioni = TestataSollecitazioniDinamica;
  } else {
    t.errore += std::string(t.errore.empty() ? "" : "; ") + "il file delle sollecitazioni dinamiche non può essere letto";
  }
  if (!t.errore.empty() && ModelloCorrente) {
    const cModello& m = *ModelloCorrente;
    // Names the file that failed: index 0 for displacements, 1 for internal forces. If both
    // failed, index 0 is named here and index 1 is added just below.
    t.errore += " (" + NomeFile(NomeFileDinamica(PercorsoProgetto(), m.ID, t.spostamentiLetti ? 1 : 0, m.accelerogrammaCorrente));
    if (!t.spostamentiLetti && !t.sollecitazioniLette)
      t.errore += ", " + NomeFile(NomeFileDinamica(PercorsoProgetto(), m.ID, 1, m.accelerogrammaCorrente));
    t.errore += ")";
  }
  return t;
}

// Steps count from 1, so time zero is step 1, and t = 0.5 with dt = 0.01 gives 50 + 1 = 51. The
// result is -1 if no step can be derived.
int PassoTempo(double tempo, double dt) {
  // Written as a negated comparison so that a NaN dt is rejected together with zero and negative
  // ones.
  if (!(dt > 0.0) || !std::isfinite(dt) || !std::isfinite(tempo)) return -1;
  const double q = tempo / dt;
  if (!std::isfinite(q) || std::fabs(q) >= PASSI_MASSIMI) return -1;
  return Arrotonda(q, 1.0) + 1;
}

// Takes the time of the maximum force from one header and the time step from the other, so it
// needs both. On failure errore explains why, and the time and displacements are not filled in.
PassoDinamico LeggiPassoForzaMassima(const TestateDinamiche& t) {
  PassoDinamico p;
  if (!t.spostamentiLetti || !t.sollecitazioniLette) {
    p.errore = t.errore;
    return p;
  }
  const double tSr = t.sollecitazioni.tempoForza;
  const int k = PassoTempo(tSr, t.spostamenti.dt);
  if (k < 0) {
    p.errore = FormatoC("il passo temporale dei risultati dinamici (dt = %.4f [s]) non permette di individuare il "
                        "passo al tempo t = %.4f [s]",
                        t.spostamenti.dt, tSr);
    return p;
  }
  Vettore u;
  PASSO_SPOSTAMENTI letto;
  if (!LeggiPassoSpostamenti(PercorsoProgetto(), k, u, &letto)) {
    p.errore = FormatoC("il passo %d degli spostamenti dinamici non può essere letto", k);
    return p;
  }
  // The caption quotes the step that the table holds, as the file stamps it.
  p.tempoNoto = true;
  p.tempo = letto.tempo;
  p.spostamenti = std::move(u);
  return p;
}

// Adds the closing full stop itself, so the phrase must come without one, as the errore texts
// above do.
void ScriviNota(GeneratoreRelazione& r, const std::string& frase) { r.Scrivi("Nota: " + frase + ".\\par \\par "); }

}  // namespace relazione_modelli
