/*
 * Holds the properties of a reinforcement type and moves them to and from files, one by one or as
 * the shared list TipologieRinforzo. A single field list, campiTipologia, drives binary writing,
 * binary reading and comparison, so the three stay in step; the text format is read separately.
 * Both the text reader and the list reader fill temporary objects and hand them over only when
 * everything has been read, so a failure leaves the old data in place.
 */
#include "model/TipologiaRinforzo.h"

#include <cstring>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

namespace {

// Default values of a new type; LTDSP is stored rounded, as the program always had it.
constexpr int32_t ColorePredefinito = 128;  // dark red
constexpr const char* NomePredefinito = "rinforzo 1";
constexpr double LTDSPredefinita = 4000.0;
constexpr double FSAmbientaliPredefinito = 1.3;
// Matches 4000 / 1.3 = 3076.923 cut to two decimals, the other factors being 1; a change to the
// values above calls for a new figure here.
constexpr double LTDSPPredefinita = 3076.92;
constexpr double AttritoPredefinito = 0.9;
// Strain in percent and force: the curve rises to 4000 at 10 and then stays level.
constexpr PointR DiagrammaPredefinito[] = {{0.0, 0.0}, {10.0, 4000.0}, {20.0, 4000.0}};

// Bytes a type takes at least in a file: fixed part and three empty diagrams.
constexpr size_t ByteMinimiTipologia = cTipologiaRinforzo::DimensioneFissa - 4 + 3 * 4;

// A zero-filled element, as the arrays read from a file start.
cTipologiaRinforzo TipologiaAzzerata() {
  // The constructor sets the defaults, so every field has to be cleared again here.
  cTipologiaRinforzo t;
  t.colore = 0;
  std::memset(t.nome, 0, sizeof t.nome);
  t.LTDS = t.FSGiunzione = t.FSChimico = t.FSBiologico = t.FSAmbientali = 0.0;
  t.FSAggiuntivo = t.LTDSP = t.attrito1 = t.attrito2 = 0.0;
  t.Svuota();
  t.usaDiagrammaFpo = t.usaDiagrammaFds = 0;
  return t;
}

// The colour is stored only by files written after DATA_COLORE_TIPOLOGIA; the
// two friction coefficients only by the earlier program's text file.
auto campiTipologia = [](auto& t, auto& v) {
  // The order of these calls is the order of the fields in the file; moving one would make
  // existing files unreadable.
  if (v.Dopo(DATA_COLORE_TIPOLOGIA)) v.NonConfrontato(t.colore);
  v.NonConfrontato(t.nome);
  v(t.LTDS);
  v(t.FSGiunzione);
  v(t.FSChimico);
  v(t.FSBiologico);
  v(t.FSAmbientali);
  v(t.FSAggiuntivo);
  v(t.LTDSP);
  v.SoloInMemoria(t.attrito1);
  v.SoloInMemoria(t.attrito2);
  v(t.usaDiagrammaFpo);
  v(t.usaDiagrammaFds);
  v(t.diagrammaForzaDeformazione);
  v(t.diagrammaFpo);
  v(t.diagrammaFds);
};

}  // namespace

cTipologiaRinforzo::cTipologiaRinforzo() { InizializzaTipologia(); }

void cTipologiaRinforzo::InizializzaTipologia() {
  colore = ColorePredefinito;
  std::memset(nome, 0, sizeof nome);
  // Copying at most one byte less than the array leaves the zero from memset at the end.
  std::strncpy(nome, NomePredefinito, sizeof nome - 1);
  LTDS = LTDSPredefinita;
  FSGiunzione = 1.0;
  FSChimico = 1.0;
  FSBiologico = 1.0;
  FSAmbientali = FSAmbientaliPredefinito;
  FSAggiuntivo = 1.0;
  LTDSP = LTDSPPredefinita;
  attrito1 = AttritoPredefinito;
  attrito2 = AttritoPredefinito;
  diagrammaForzaDeformazione.Svuota();
  for (const PointR& p : DiagrammaPredefinito) diagrammaForzaDeformazione.Aggiungi(p);
  usaDiagrammaFpo = 0;
  usaDiagrammaFds = 0;
}

void cTipologiaRinforzo::Svuota() {
  diagrammaForzaDeformazione.Svuota();
  diagrammaFpo.Svuota();
  diagrammaFds.Svuota();
}

bool cTipologiaRinforzo::operator==(const cTipologiaRinforzo& t) const {
  return campi::Uguali(*this, t, campiTipologia);
}

// Slope of the first stretch of the force-strain curve, from its second point; this assumes that
// the curve starts at the origin. The strain is in percent: 4000 at 10 gives 4000 / 0.1 = 40000.
// Fewer than two points, or a zero strain, give 0.
double cTipologiaRinforzo::Rigidezza() const {
  if (diagrammaForzaDeformazione.Numero() < 2) return 0.0;
  const PointR& p = *diagrammaForzaDeformazione[1];
  if (p.x == 0.0) return 0.0;
  return p.y / (p.x * 0.01);
}

void cTipologiaRinforzo::ScriviTipologia(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiTipologia); }

bool cTipologiaRinforzo::LeggiTipologia(LettoreBinario& r, int32_t versione) {
  return campi::Leggi(r, *this, campiTipologia, versione);
}

// Reads one type from the text format. With importa set only the name and the strength line are
// read, and the friction coefficients, flags and diagrams keep their present values; so does the
// colour in both cases.
bool cTipologiaRinforzo::LeggiTipologiaTesto(FILE* f, int importa) {
  LocaleC l;
  // Working on a copy means that a line that fails halfway changes nothing in this object.
  cTipologiaRinforzo t = *this;
  if (!campi::Nome(f, t.nome) ||
      !campi::Linea(f, " %lf %lf %lf %lf %lf %lf %lf\n", &t.LTDS, &t.FSGiunzione, &t.FSChimico, &t.FSBiologico,
                    &t.FSAmbientali, &t.FSAggiuntivo, &t.LTDSP))
    return false;
  if (!importa) {
    if (!campi::Linea(f, "%lf %lf %d %d\n", &t.attrito1, &t.attrito2, &t.usaDiagrammaFpo, &t.usaDiagrammaFds))
      return false;
    if (!t.diagrammaForzaDeformazione.LeggiTesto(f) || !t.diagrammaFpo.LeggiTesto(f) ||
        !t.diagrammaFds.LeggiTesto(f))
      return false;
  }
  *this = std::move(t);
  return true;
}

// Replaces the list with n types, the first with the default values and the others zeroed. An n of
// 0 or less leaves it empty.
void CreaTipologie(int n) {
  TipologieRinforzo.clear();
  if (n <= 0) return;
  TipologieRinforzo.assign(static_cast<size_t>(n), TipologiaAzzerata());
  TipologieRinforzo.front().InizializzaTipologia();
}

void LiberaTipologie() {
  TipologieRinforzo.clear();
  // clear() alone keeps the storage reserved; this asks for it to be released.
  TipologieRinforzo.shrink_to_fit();
}

bool ScriviTipologie(ScrittoreBinario& w, int n) { return ScriviTipologie(w, TipologieRinforzo, n); }

// Refuses an n larger than the list before writing anything. The count itself is not written, so
// the caller must store it for LeggiTipologie.
bool ScriviTipologie(ScrittoreBinario& w, const std::vector<cTipologiaRinforzo>& v, int n) {
  if (n < 0 || static_cast<size_t>(n) > v.size()) return false;
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)].ScriviTipologia(w);
  return true;
}

bool LeggiTipologie(LettoreBinario& r, int n, int32_t versione) {
  return LeggiTipologie(r, n, versione, TipologieRinforzo);
}

bool LeggiTipologie(LettoreBinario& r, int n, int32_t versione, std::vector<cTipologiaRinforzo>& dest) {
  // Files newer than the colour date hold 4 more bytes per type.
  const size_t minimi = ByteMinimiTipologia + (versione > DATA_COLORE_TIPOLOGIA ? 4 : 0);
  // Checking the count against the least size of a type stops a damaged count before memory is
  // reserved for it.
  if (!r.ContoValido(n, minimi)) return false;
  // Starting from zeroed types means that fields absent from the file, such as the colour in older
  // ones, stay 0 and do not take the defaults.
  std::vector<cTipologiaRinforzo> lette(static_cast<size_t>(n), TipologiaAzzerata());
  for (cTipologiaRinforzo& t : lette)
    if (!t.LeggiTipologia(r, versione)) return false;
  dest = std::move(lette);
  return true;
}
