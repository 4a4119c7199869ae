/*
 * Moves the results of the reinforcements between the project stream and memory, and reads forces
 * off the stored diagrams. The short overloads work on the open project's arrays and pass them to
 * the long ones, which take any array. Writers of whole arrays check the counts before the first
 * byte; readers fill a local value and move it into place once all has been read. No counts are
 * written here, so the caller must read with the same nRinf and nComb it wrote with.
 */
#include "model/RinforzoRisultati.h"

#include <cstddef>

#include "platform/FlussoBinario.h"
#include "model/Combinazione.h"
#include "model/TerraArmata.h"

namespace {

// Bytes a diagram record takes at least: the int and eight empty polylines.
constexpr size_t ByteMinimiDiagrammi = 4 + 2 * NUM_CLASSI_COMBINAZIONE * 4;

// 20 x 8 + 4 x 4 = 176: a change to the number of values that no longer fits the file record stops
// the build.
static_assert(RisultatiRinforzo::Dimensione ==
              RisultatiRinforzo::NumeroValori * sizeof(double) + RisultatiRinforzo::NumeroInteri * sizeof(int32_t));

}  // namespace

// Each index expands to one decode at its own offset: V = 3 reads at byte 24, I = 2 at 160 + 8 =
// 168.
template <size_t... V, size_t... I>
RisultatiRinforzo::RisultatiRinforzo(const uint8_t* p, std::index_sequence<V...>, std::index_sequence<I...>)
    : valori{LettoreBinario::DecodificaDouble(p + V * sizeof(double))...},
      interi{LettoreBinario::DecodificaInt(p + NumeroValori * sizeof(double) + I * sizeof(int32_t))...} {}

RisultatiRinforzo RisultatiRinforzo::Decodifica(const uint8_t* p) {
  return RisultatiRinforzo(p, std::make_index_sequence<NumeroValori>{}, std::make_index_sequence<NumeroInteri>{});
}

// The order must match the offsets used by Decodifica: all doubles first, then the ints.
void ScriviRisultatiRinforzo(ScrittoreBinario& w, const RisultatiRinforzo& r) {
  w.Doubles(r.valori, RisultatiRinforzo::NumeroValori);
  for (int32_t v : r.interi) w.Int(v);
}

bool LeggiRisultatiRinforzo(LettoreBinario& r, RisultatiRinforzo& dest) {
  const uint8_t* p = r.Blocco(RisultatiRinforzo::Dimensione);
  if (!p) return false;
  dest = RisultatiRinforzo::Decodifica(p);
  return true;
}

bool ScriviRisultatiRinforzi(ScrittoreBinario& w, int nRinf, int nComb) {
  return ScriviRisultatiRinforzi(w, RisultatiRinforzi, nRinf, nComb);
}

bool ScriviRisultatiRinforzi(ScrittoreBinario& w, const std::vector<std::vector<RisultatiRinforzo>>& v, int nRinf,
                             int nComb) {
  if (nRinf < 0 || nComb < 0 || static_cast<size_t>(nRinf) > v.size()) return false;
  // All rows are measured before anything is written, since a short row met halfway would leave a
  // partial block in the stream.
  for (int i = 0; i < nRinf; ++i)
    if (static_cast<size_t>(nComb) > v[static_cast<size_t>(i)].size()) return false;
  for (int i = 0; i < nRinf; ++i)
    for (int c = 0; c < nComb; ++c) ScriviRisultatiRinforzo(w, v[static_cast<size_t>(i)][static_cast<size_t>(c)]);
  return true;
}

bool LeggiRisultatiRinforzi(LettoreBinario& r, int nRinf, int nComb) {
  return LeggiRisultatiRinforzi(r, nRinf, nComb, RisultatiRinforzi);
}

// A negative nRinf is refused before its cast to size_t could turn it into a huge row size. The
// second check covers the whole table: 5 layers with 12 combinations need 5 x 12 x 176 = 10560
// bytes.
bool LeggiRisultatiRinforzi(LettoreBinario& r, int nRinf, int nComb,
                            std::vector<std::vector<RisultatiRinforzo>>& dest) {
  // nRinf rows of nComb records.
  if (!r.ContoValido(nRinf, 0) ||
      !r.ContoValido(nComb, static_cast<size_t>(nRinf) * RisultatiRinforzo::Dimensione))
    return false;
  std::vector<std::vector<RisultatiRinforzo>> letti(static_cast<size_t>(nRinf));
  for (auto& riga : letti)
    if (!r.Records(static_cast<size_t>(nComb), RisultatiRinforzo::Dimensione, riga,
                   [](const uint8_t* p) { return RisultatiRinforzo::Decodifica(p); }))
      return false;
  dest = std::move(letti);
  return true;
}

void LiberaRisultatiRinforzi() {
  LiberaDiagrammiRinforzi();
  // clear alone keeps the capacity; shrink_to_fit asks for the memory to be given back.
  RisultatiRinforzi.clear();
  RisultatiRinforzi.shrink_to_fit();
}

void ScriviDiagrammiRinforzo(ScrittoreBinario& w, const DiagrammiRinforzo& d) {
  w.Int(d.intero);
  for (int k = 0; k < NUM_CLASSI_COMBINAZIONE; ++k) {
    d.statici[k].Scrivi(w);
    d.sismici[k].Scrivi(w);
  }
}

bool LeggiDiagrammiRinforzo(LettoreBinario& r, DiagrammiRinforzo& dest) {
  DiagrammiRinforzo t;
  t.intero = r.Int();
  for (int k = 0; k < NUM_CLASSI_COMBINAZIONE; ++k)
    if (!t.statici[k].Leggi(r) || !t.sismici[k].Leggi(r)) return false;
  // The int is read without a test of its own, so the state of the stream is checked before the
  // record is accepted.
  if (!r.Ok()) return false;
  dest = std::move(t);
  return true;
}

bool ScriviDiagrammiRinforzi(ScrittoreBinario& w, int nRinf) { return ScriviDiagrammiRinforzi(w, DiagrammiRinforzi, nRinf); }

bool ScriviDiagrammiRinforzi(ScrittoreBinario& w, const std::vector<DiagrammiRinforzo>& v, int nRinf) {
  if (nRinf < 0 || static_cast<size_t>(nRinf) > v.size()) return false;
  for (int i = 0; i < nRinf; ++i) ScriviDiagrammiRinforzo(w, v[static_cast<size_t>(i)]);
  return true;
}

bool LeggiDiagrammiRinforzi(LettoreBinario& r, int nRinf) { return LeggiDiagrammiRinforzi(r, nRinf, DiagrammiRinforzi); }

bool LeggiDiagrammiRinforzi(LettoreBinario& r, int nRinf, std::vector<DiagrammiRinforzo>& dest) {
  // A record takes at least 4 + 8 x 4 = 36 bytes, so 10 records need 360; the count is checked
  // before the vector is sized from it.
  if (!r.ContoValido(nRinf, ByteMinimiDiagrammi)) return false;
  std::vector<DiagrammiRinforzo> letti(static_cast<size_t>(nRinf));
  for (DiagrammiRinforzo& d : letti)
    if (!LeggiDiagrammiRinforzo(r, d)) return false;
  dest = std::move(letti);
  return true;
}

void LiberaDiagrammiRinforzi() {
  DiagrammiRinforzi.clear();
  DiagrammiRinforzi.shrink_to_fit();
}

// The result indexes `statici` and `sismici`, so it must stay below NUM_CLASSI_COMBINAZIONE;
// unlisted kinds share class 0.
int ClasseCombinazione(int tipo) {
  switch (tipo) {
    case 1:
    case 2:
      return 1;  // A1-M1
    case 3:
      return 2;  // A2-M2
    case COMBINAZIONE_STAB:
      return 3;
    default:
      return 0;
  }
}

namespace {

// Returns a reference into d, so reading one force copies no polyline; it is valid only while d
// lives.
const cPolilinea& Diagramma(const DiagrammiRinforzo& d, const cCOMBINAZIONE& c) {
  const int k = ClasseCombinazione(c.tipo);
  return c.sismica ? d.sismici[k] : d.statici[k];
}

}  // namespace

cPolilinea DiagrammaForzaRinforzo(const DiagrammiRinforzo& d, const cCOMBINAZIONE& c) { return Diagramma(d, c); }

double ForzaDaDiagramma(const DiagrammiRinforzo& d, double x, const cCOMBINAZIONE& c) {
  return Diagramma(d, c).InterpolaY(x);
}

// c is a position in `calcolo`, not a class: if calcolo[4] is seismic and of kind 3, the force
// comes from sismici[2]. The index a is tested against the diagrams too, because a block can have
// layers while no diagrams are held.
double ForzaRinforzo(const cTerraArmata& blocco, double x, int c, int a, std::span<const cCOMBINAZIONE> calcolo) {
  if (c < 0 || static_cast<size_t>(c) >= calcolo.size()) return 0.0;
  if (a < 0 || a >= blocco.NumeroRinforzi() || static_cast<size_t>(a) >= DiagrammiRinforzi.size()) return 0.0;
  return ForzaDaDiagramma(DiagrammiRinforzi[static_cast<size_t>(a)], x, calcolo[static_cast<size_t>(c)]);
}
