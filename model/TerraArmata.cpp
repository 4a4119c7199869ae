/*
 * Builds, compares, queries and stores the reinforced-earth block. The queries reach the outline
 * through the four marked indices, so these must be set before the toe or the top of the facing is
 * asked for. The fill layers hold thicknesses, not levels: PoligoniStrati and StratiAnalisi add
 * them up from the top down. Both readers fill a local block and move it into this one only after
 * their checks have passed, so a failed read changes nothing.
 */
#include "model/TerraArmata.h"

#include <cmath>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "geometry/Lunghezze.h"
#include "geometry/Numerica.h"
#include "geometry/Terreno.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

namespace {

// Half-width of the horizontal line that cuts the fill layers out of the outline.
constexpr double SemilarghezzaTaglio = 1000.0;
// Bytes a reinforcement takes at least: its fixed parts and an empty outline.
constexpr size_t ByteMinimiRinforzo = cRinforzo::DimensioneTestata + 4 + 3 * 2 + 8 + cRinforzo::DimensioneCoda;

constexpr PointR ContornoPredefinito[] = {{0.0, 0.0}, {-3.0, 0.0}, {-3.0, -4.0}, {0.0, -4.0}};
constexpr double AltezzaStratoPredefinito = 4.0;

// One field list serves writing and reading, so the order here is the file layout: 4 bytes of
// index, the padding, then three doubles, 32 in all as Dimensione says.
template <class R, class V>
void CampiStrato(R& s, V& v) {
  v(s.terreno);
  v.Pad();
  v(s.altezza);
  v(s.Fds);
  v(s.Fpo);
}
auto campiStrato = [](auto& s, auto& v) { CampiStrato(s, v); };

// The four marked indices of an outline of n vertices: all -1 when it is
// empty, else each a vertex.
bool IndiciValidi(const cTerraArmata& b) {
  const int n = b.NumeroPunti();
  for (int i : {b.iSommita1, b.iSommita2, b.iFondazione1, b.iFondazione2}) {
    if (n == 0 && i != -1) return false;
    if (n > 0 && (i < 0 || i >= n)) return false;
  }
  return true;
}

bool TerreniValidi(const cTerraArmata& b, int numeroTerreni) {
  for (const StratoRiempimento& s : b.strati)
    if (s.terreno < 0 || s.terreno >= numeroTerreni) return false;
  return true;
}

}  // namespace

void StratoRiempimento::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiStrato); }

bool StratoRiempimento::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiStrato); }

void cTerraArmata::Svuota() {
  iSommita1 = iSommita2 = iFondazione1 = iFondazione2 = -1;
  contorno.Svuota();
  strati.clear();
  SvuotaRinforzi();
}

void cTerraArmata::SvuotaRinforzi() { rinforzi.clear(); }

void cTerraArmata::ImpostaPredefinita() {
  Svuota();
  for (const PointR& p : ContornoPredefinito) contorno.AggiungiVertice(p, 1);
  iSommita1 = 0;
  iSommita2 = 1;
  iFondazione1 = 2;
  iFondazione2 = 3;
  // Needs iFondazione1 already set, since the toe is looked up through it; here it is vertex 2,
  // (-3, -4).
  puntoRiferimento = PuntoBaseValle();
  StratoRiempimento s;
  s.altezza = AltezzaStratoPredefinito;
  strati.push_back(s);
}

bool cTerraArmata::operator==(const cTerraArmata& b) const {
  if (NumeroStrati() != b.NumeroStrati() || iSommita1 != b.iSommita1 || iSommita2 != b.iSommita2 ||
      iFondazione1 != b.iFondazione1 || iFondazione2 != b.iFondazione2 || puntoRiferimento != b.puntoRiferimento ||
      !(contorno == b.contorno) || NumeroRinforzi() != b.NumeroRinforzi())
    return false;
  // Fill layers compare by soil and thickness, so two blocks that differ only in Fds or Fpo are
  // equal.
  return strati == b.strati && rinforzi == b.rinforzi;
}

double cTerraArmata::Altezza(int i) const {
  // Levels become depths: with the facing top at 0 and the toe at -4 the height is 4, and a
  // reinforcement at y = -1.5 lies 1.5 deep. The index is not tested.
  const double sommita = PuntoSommitaValle().y;
  if (i == -1) return sommita - PuntoBaseValle().y;
  return sommita - rinforzi[static_cast<size_t>(i)].y;
}

const TERRENO* cTerraArmata::TerrenoStrato(int i, std::span<const TERRENO> terreni) const {
  if (i < 0 || i >= NumeroStrati()) return nullptr;
  const int t = strati[static_cast<size_t>(i)].terreno;
  if (t < 0 || static_cast<size_t>(t) >= terreni.size()) return nullptr;
  return &terreni[static_cast<size_t>(t)];
}

int cTerraArmata::TerrenoUsato(int k) const {
  for (const StratoRiempimento& s : strati)
    if (s.terreno == k) return 1;
  return 0;
}

cPolilinea cTerraArmata::ContornoLibero() const {
  cPolilinea p;
  if (contorno.Vuoto()) return p;
  // In the default block this gives vertices 2, 1, 0 and the second loop adds 3; the edge from 2
  // to 3, the foundation, is never joined.
  for (int i = iFondazione1; i >= 0; --i) p.Aggiungi(Punto(i));
  for (int i = NumeroPunti() - 1; i >= iFondazione2; --i) p.Aggiungi(Punto(i));
  return p;
}

cPolilinea cTerraArmata::LatoMonte() const {
  std::vector<PointR> punti;
  if (contorno.Vuoto()) return cPolilinea();
  for (int i = iFondazione2; i < NumeroPunti(); ++i) punti.push_back(Punto(i));
  punti.push_back(Punto(0));
  return cPolilinea(punti.data(), static_cast<int>(punti.size()));
}

void cTerraArmata::AggiungiStrato(const StratoRiempimento* s) { strati.push_back(s ? *s : StratoRiempimento{}); }

double cTerraArmata::AltezzaUltimoStrato() const {
  if (contorno.Vuoto() || strati.empty()) return strati.empty() ? 0.0 : strati.back().altezza;
  // With the lowest point at y = -4 this gives |-4 - 1| = 5, so under a facing top at 0 the single
  // layer ends 1 m below the block.
  if (strati.size() == 1) return std::fabs(contorno.Minimo().y - 1.0);
  // The last layer runs down to the level of the upstream foundation point and beyond.
  return std::fabs(PuntoBaseMonte().y);
}

void cTerraArmata::SistemaUltimoStrato() {
  if (!strati.empty()) strati.back().altezza = AltezzaUltimoStrato();
}

std::vector<cPoligono> cTerraArmata::PoligoniStrati() {
  std::vector<cPoligono> poligoni;
  if (contorno.Vuoto() || strati.empty()) return poligoni;
  SistemaUltimoStrato();
  if (strati.size() == 1) {
    poligoni.push_back(contorno);
    return poligoni;
  }
  // Each layer starts where the one above ended: thicknesses 1.5 and 4 give strips starting at 0
  // and at -1.5.
  double quota = 0.0;
  for (const StratoRiempimento& s : strati) {
    poligoni.push_back(
        contorno.TagliaStriscia({SemilarghezzaTaglio, quota}, {-SemilarghezzaTaglio, quota}, s.altezza));
    quota -= s.altezza;
  }
  return poligoni;
}

int cTerraArmata::StratiAnalisi(std::vector<ConfineStrato>& confini) const {
  confini.clear();
  if (contorno.Vuoto()) return 0;
  const double yMinimo = contorno.Minimo().y;
  const PointR sommita = PuntoSommitaValle();
  double quota = sommita.y;
  for (const StratoRiempimento& s : strati) {
    // The level drops before the boundary is made, so each entry describes the underside of its
    // layer. The thicknesses are used as stored; nothing here stretches the last one.
    quota -= s.altezza;
    ConfineStrato c;
    c.terreno = s.terreno;
    const PointR p(sommita.x, quota);
    // Rounding both levels keeps a floating-point residue in the summed thicknesses from placing a
    // boundary just above the bottom. The bottom is tested first, so the outline is crossed only
    // at levels above it.
    if (Arrotonda(quota, SCALA_MILLIMETRI) <= Arrotonda(yMinimo, SCALA_MILLIMETRI) ||
        contorno.IntersezioniRetta(p, p + PointR(1.0, 0.0), &c.P1, &c.P2) == 0) {
      // Below the block, or beside it: a plain horizontal run from the facing.
      c.P1 = p;
      c.P2 = p + PointR(LunghezzaConfineSotto, 0.0);
    }
    confini.push_back(c);
  }
  return NumeroStrati();
}

void cTerraArmata::Scrivi(ScrittoreBinario& w) const {
  contorno.Scrivi(w);
  w.Int(NumeroStrati());
  w.Int(NumeroRinforzi());
  for (int32_t i : {iSommita1, iSommita2, iFondazione1, iFondazione2}) w.Int(i);
  ScriviPunto(w, puntoRiferimento);
  for (const StratoRiempimento& s : strati) s.Scrivi(w);
  for (const cRinforzo& r : rinforzi) r.ScriviRinforzo(w);
}

bool cTerraArmata::Leggi(LettoreBinario& r, int numeroTipologie, int numeroTerreni) {
  cTerraArmata t;
  if (!t.contorno.Leggi(r)) return false;
  const int32_t nStrati = r.Conteggio(StratoRiempimento::Dimensione);
  const int32_t nRinforzi = r.Conteggio(ByteMinimiRinforzo);
  for (int32_t* i : {&t.iSommita1, &t.iSommita2, &t.iFondazione1, &t.iFondazione2}) *i = r.Int();
  t.puntoRiferimento = LeggiPunto(r);
  // The counts become vector sizes next, so a failed read has to stop here.
  if (!r.Ok()) return false;
  t.strati.resize(static_cast<size_t>(nStrati));
  for (StratoRiempimento& s : t.strati)
    if (!s.Leggi(r)) return false;
  t.rinforzi.resize(static_cast<size_t>(nRinforzi));
  for (cRinforzo& k : t.rinforzi)
    if (!k.LeggiRinforzo(r, numeroTipologie)) return false;
  // Checked last, as the indices need the whole outline and the soils the whole list. Fallisci
  // also marks the reader as failed, so a caller that looks at the stream sees the refusal.
  if (!IndiciValidi(t) || !TerreniValidi(t, numeroTerreni)) {
    r.Fallisci();
    return false;
  }
  *this = std::move(t);
  return true;
}

bool cTerraArmata::LeggiTesto(FILE* f, int importa, int numeroTipologie, RigheTesto* righe) {
  LocaleC l;
  cTerraArmata t;
  // With importa set no reference point is read, so the present one has to be carried over.
  t.puntoRiferimento = puntoRiferimento;
  if (!t.contorno.LeggiTesto(f)) return false;
  int nStrati = 0, nRinforzi = 0;
  RigheTesto posizioni;
  posizioni.indici = std::ftell(f);
  if (!campi::Linea(f, "%d %d %d %d %d %d\n", &nStrati, &nRinforzi, &t.iSommita1, &t.iSommita2, &t.iFondazione1,
                    &t.iFondazione2))
    return false;
  if (nStrati < 0 || nRinforzi < 0 || (!righe && !IndiciValidi(t))) return false;
  // The soils follow the block in that file: only a negative index can be told wrong here.
  if (!importa && !campi::Linea(f, "%lf %lf\n", &t.puntoRiferimento.x, &t.puntoRiferimento.y)) return false;
  // No room is taken on the word of a count: a count larger than the text fails at its end.
  for (int i = 0; i < nStrati; ++i) {
    StratoRiempimento s;
    posizioni.strati.push_back(std::ftell(f));
    if (!campi::Linea(f, "%d %lf %lf %lf\n", &s.terreno, &s.altezza, &s.Fds, &s.Fpo)) return false;
    t.strati.push_back(s);
  }
  for (int i = 0; i < nRinforzi; ++i) {
    cRinforzo k;
    posizioni.rinforzi.push_back(std::ftell(f));
    if (!k.LeggiRinforzoTesto(f, importa, righe ? SenzaVerifica : numeroTipologie)) return false;
    t.rinforzi.push_back(std::move(k));
  }
  if (!righe && !TerreniValidi(t, INT_MAX)) return false;
  if (importa && !t.strati.empty()) {
    for (cRinforzo& k : t.rinforzi) {
      k.fds = t.strati.front().Fds;
      k.fpo = t.strati.front().Fpo;
    }
  }
  *this = std::move(t);
  // Handed over only on success; after a failure the caller's offsets are as they were.
  if (righe) *righe = std::move(posizioni);
  return true;
}
