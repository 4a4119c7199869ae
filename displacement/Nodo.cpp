/*
 * Keeps the nodes and blocks of the model: their constraints, geometry, loads, displacements,
 * drawing and file records. A block is also a point, placed at its centroid by CalcolaProprieta,
 * and its loads, moments and rigid motion are all taken about that point, so the properties must
 * be computed or read first. Its shape is rebuilt from the owner's points when needed, while a
 * stored outline serves for hit tests. Beams and materials are looked up in the current geometry,
 * not through the owner.
 */
#include "displacement/Nodo.h"

#include <cmath>
#include <string>

#include "displacement/Geometria.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/RecordModello.h"
#include "geometry/Numerica.h"
#include "platform/Campi.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasTipi.h"

namespace {

constexpr TColor ROSSO = 255;
constexpr TColor VERDE = 32768;
constexpr TColor BLU = 16711680;
constexpr TColor ROSSO_SCURO = 200;

// The order of the calls is the record's layout, for writing and for Leggi alike.
template <class P, class V>
void CampiNodo(P& p, V& v) {
  record::Punto(p.posizione, v);
  v(p.indiceTrave);
  for (auto& g : p.gdl) v(g);
  v(p.vincoli);
}

template <class P, class V>
void Tripla(P& p, V& v) {
  v(p.x);
  v(p.y);
  v(p.z);
}

// The results record into a block of the caller's, which it drops on failure.
bool LeggiRisultatiIn(LettoreBinario& r, cBlock& b) {
  // Reads in file order and stops at the first failure, so the block may be left half filled.
  return b.contorno.Leggi(r) && b.contornoRisultati.Leggi(r) && b.spostamenti.Leggi(r) && b.vettore2.Leggi(r) &&
         b.vettore3.Leggi(r);
}

void DecodificaInteri(const uint8_t* p, int32_t n, cBlock::Indici& dest) {
  int32_t* d = dest.Misura(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i, p += 4) d[i] = LettoreBinario::DecodificaInt(p);
}

}  // namespace

// Constraints only add up: a zero argument leaves its bit as it was, so a direction held by an
// earlier call stays held.
void cPunto::ImpostaVincoli(int x, int y, int rotazione) {
  int bit = vincoli;
  if (x) ImpostaBit(&bit, 0);
  if (y) ImpostaBit(&bit, 1);
  if (rotazione) ImpostaBit(&bit, 2);
  vincoli = bit;
}

// Exactly 1 or 0, since NumeraIncognite compares it with its pass number to put the free unknowns
// before the constrained ones.
int cPunto::Vincolato(int k) const { return BitAttivo(vincoli, k) ? 1 : 0; }

// The answer fits only while the current geometry is the one this node's model was made from. No
// beam, no geometry or an unknown index gives -1.
int cPunto::RinforzoNodo() const {
  if (indiceTrave == -1 || !GeometriaCorrente) return -1;
  const cTrave* t = GeometriaCorrente->Trave(indiceTrave);
  return t ? t->rinforzo : -1;
}

void cPunto::DisegnaSegno(QV_Dxf* dc, int tipo, int evidenziato) const {
  // Half the size of the mark: a circle for 0, a square for 1, nothing for other types. At (100,
  // 50) type 0 spans 95 to 105 and 45 to 55, as the position is used without a scale.
  const int mezzo = tipo == 0 ? 5 : tipo == 1 ? 10 : 0;
  if (mezzo == 0) return;
  dc->Pen->Color = evidenziato ? ROSSO : clBlack;
  const int x1 = static_cast<int>(posizione.x - mezzo), y1 = static_cast<int>(posizione.y + mezzo);
  const int x2 = static_cast<int>(posizione.x + mezzo), y2 = static_cast<int>(posizione.y - mezzo);
  if (tipo == 0)
    dc->Cerchio(x1, y1, x2, y2);
  else
    dc->Rettangolo(x1, y1, x2, y2);
  dc->Pen->Color = clBlack;
}

void cPunto::Scrivi(ScrittoreBinario& w) const {
  campi::Scrittore s(w);
  CampiNodo(*this, s);
}

// Flattened: the decoding then compiles to one loop.
[[gnu::flatten]] bool cPunto::LeggiTutti(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& lim,
                                         std::vector<cPunto>& dest) {
  return record::CostruisciFissi(r, n, m, lim, dest);
}

bool cPunto::Leggi(LettoreBinario& r, cModello* m) {
  // A failed read leaves this node as it was.
  cPunto t;
  if (!campi::LeggiBlocco(r, t, [](auto& p, auto& v) { CampiNodo(p, v); }, Dimensione)) return false;
  posizione = t.posizione;
  indiceTrave = t.indiceTrave;
  for (int k = 0; k < GDL_NODO; ++k) gdl[k] = t.gdl[k];
  vincoli = t.vincoli;
  owner = m;
  return true;
}

// A negative count gives empty arrays. New entries are 0, which is a valid index, so the caller
// must fill them all.
void cBlock::Alloca(int n) {
  interfacce.assign(static_cast<size_t>(std::max(n, 0)), 0);
  vertici.assign(static_cast<size_t>(std::max(n, 0)), 0);
}

// Position, loads, weight and moments of inertia are kept.
void cBlock::Svuota() {
  interfacce.clear();
  vertici.clear();
  area = 0.0;
  contorno.Svuota();
  contornoRisultati.Svuota();
  spostamenti.Svuota();
  vettore2.Svuota();
  vettore3.Svuota();
}

const cMateriale* cBlock::Materiale() const {
  return GeometriaCorrente ? GeometriaCorrente->Materiale(indiceMateriale) : nullptr;
}

// Empty without an owner; a vertex whose point is not found is skipped, leaving fewer sides.
cPoligono cBlock::Poligono() const {
  cPoligono p;
  if (!owner) return p;
  for (int32_t v : vertici)
    if (const PointR* q = owner->Punto(v)) p.AggiungiVertice(*q, 1);
  return p;
}

void cBlock::CalcolaProprieta(const cMateriale* m, int indice) {
  const cPoligono p = Poligono();
  PointR c;
  // Area also yields the centroid, which the moments below need. For a rectangle of 2 by 3 with a
  // unit weight of 20, the area is 6, the polar moment 4.5 + 2 = 6.5, the weight 120 and the
  // rotational inertia 130.
  area = p.Area(&c);
  posizione = c;
  // rispetto = 1: the second moments about the centroid, not about the origin.
  const cPoint3D ii = p.MomentiSecondoOrdine(&c, nullptr, nullptr, 1);
  momentoPolare = ii.x + ii.y;
  indiceMateriale = indice;
  // Without a material the block weighs nothing, but its area and moments are still set.
  const double gamma = m ? m->peso : 0.0;
  peso = area * gamma;
  inerziaRotazionale = momentoPolare * gamma;
  contorno = p;
}

void cBlock::AggiungiForza(double x, double y, double fx, double fy, double m, int primo) {
  cPoint3D& c = primo ? carico : carico2;
  c.x += fx;
  c.y += fy;
  // Moves the force to the centroid by adding its moment: 10 downwards, 2 to the right of it, adds
  // -20. The centroid must be final by now, as earlier sums are not corrected later.
  c.z += m - fx * (y - posizione.y) + fy * (x - posizione.x);
}

// The rotation is taken as small, without sine or cosine: 0.01 at a point 2 to the right and 3
// above the centroid adds -0.03 in x and 0.02 in y. Missing components count as 0.
PointR cBlock::SpostamentoRigido(const PointR& p) const {
  const auto valore = [this](int k) { return k < spostamenti.Dimensione() ? *spostamenti[k] : 0.0; };
  const double u = valore(0), v = valore(1), r = valore(2);
  return {u + r * (posizione.y - p.y), v + r * (p.x - posizione.x)};
}

PointR cBlock::SpostamentoPunto(double x, double y) const {
  PointR d = SpostamentoRigido({x, y});
  // The strains exist only in a block of six degrees. The shear is split evenly: 0.01 at 2 above
  // the centroid adds 0.01 to x.
  if (owner && owner->gdlBlocco != 3 && spostamenti.Dimensione() >= 6) {
    const double ex = *spostamenti[3], ey = *spostamenti[4], gxy = *spostamenti[5];
    const double dx = x - posizione.x, dy = y - posizione.y;
    d.x += ex * dx + gxy * dy / 2.0;
    d.y += ey * dy + gxy * dx / 2.0;
  }
  return d;
}

// Looking at the vertices is enough, because the displacement varies linearly over the block and
// its length therefore peaks at a corner. Without vertices the result is zero.
PointR cBlock::SpostamentoMassimo() const {
  const cPoligono p = Poligono();
  PointR massimo;
  for (int i = 0; i < p.NumeroVertici(); ++i) {
    const PointR d = SpostamentoPunto(p[i]->x, p[i]->y);
    if (d.Modulo() > massimo.Modulo()) massimo = d;
  }
  return massimo;
}

int cBlock::Contiene(double x, double y, int deformato, double scala) const {
  cPoligono c = contorno;
  // The stored outline is moved only when the owner has a static solution, and by the rigid part
  // alone, just as DisegnaDeformata draws it.
  if (deformato && owner && owner->statica) {
    cPoligono mosso;
    for (int i = 0; i < c.NumeroVertici(); ++i) mosso.AggiungiVertice(*c[i] + SpostamentoRigido(*c[i]) * scala, 0);
    c = mosso;
  }
  return c.PuntoInterno({x, y}, 1);
}

void cBlock::Disegna(QV_Dxf* dc, double scala, int numero, int evidenziato, const PointR& spostamento) const {
  TPen penna;
  penna.Color = evidenziato ? ROSSO : VERDE;
  penna.Width = 1;
  cPoligono p = Poligono();
  p += spostamento;
  p.Disegna(dc, scala, PointR(0.0, 0.0), &penna);
  dc->Pen->Color = clBlack;
  // A negative number leaves the block unlabelled; others count from 0 and are shown from 1.
  if (numero >= 0) {
    const TPoint c = posizione.PuntoSchermo(scala);
    dc->ScriviTesto(c.x, c.y, std::to_string(numero + 1), 0);
  }
}

void cBlock::DisegnaDeformata(QV_Dxf* dc, double amplificazione, double scala, int evidenziato) const {
  TPen penna;
  penna.Color = evidenziato ? BLU : ROSSO_SCURO;
  penna.Width = 1;
  const cPoligono p = Poligono();
  cPoligono mosso;
  for (int i = 0; i < p.NumeroVertici(); ++i) mosso.AggiungiVertice(*p[i] + SpostamentoRigido(*p[i]) * amplificazione, 0);
  mosso.Disegna(dc, scala, PointR(0.0, 0.0), &penna);
  dc->Pen->Color = clBlack;
}

void cBlock::Scrivi(ScrittoreBinario& w) const {
  cPunto::Scrivi(w);
  campi::Scrittore s(w);
  // One count serves both index arrays, so each must hold that many entries.
  w.Int(NumeroVertici());
  w.Int(indiceMateriale);
  w.Double(momentoPolare);
  w.Double(area);
  Tripla(carico, s);
  Tripla(carico2, s);
  for (int32_t i : interfacce) w.Int(i);
  for (int32_t i : vertici) w.Int(i);
  w.Double(peso);
  w.Double(inerziaRotazionale);
  ScriviRisultati(w);
}

bool cBlock::Leggi(LettoreBinario& r, cModello* m) {
  return record::CostruisciUno(r, DimensioneFissa, m, *this,
                               [&r](cBlock& b, const uint8_t* p) { return b.LeggiResto(r, p); });
}

[[gnu::always_inline]] inline bool cBlock::LeggiResto(LettoreBinario& r, const uint8_t* p) {
  // An interface and a point per vertex, and the two weights.
  const int32_t n = LettoreBinario::DecodificaInt(p + cPunto::Dimensione);
  if (!r.ContoValido(n, 8)) return false;
  // For 4 vertices this takes 48 bytes: interfaces from 0, vertices from 16, the weight at 32 and
  // the inertia at 40.
  const uint8_t* q = r.Blocco(8 * static_cast<size_t>(n) + 16);
  if (!q) return false;
  DecodificaInteri(q, n, interfacce);
  DecodificaInteri(q + 4 * static_cast<size_t>(n), n, vertici);
  q += 8 * static_cast<size_t>(n);
  peso = LettoreBinario::DecodificaDouble(q);
  inerziaRotazionale = LettoreBinario::DecodificaDouble(q + 8);
  return LeggiRisultatiIn(r, *this);
}

[[gnu::flatten]] bool cBlock::LeggiTutti(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& lim,
                                         std::vector<cBlock>& dest) {
  return record::CostruisciInPosto(r, n, DimensioneMinima, DimensioneFissa, m, dest, [&](cBlock& t, const uint8_t* p) {
    // The indices can be checked only once LeggiResto has filled the arrays; Leggi itself does not
    // check them against limits.
    return t.LeggiResto(r, p) && t.IndiciEntro(lim);
  });
}

void cBlock::ScriviRisultati(ScrittoreBinario& w) const {
  contorno.Scrivi(w);
  contornoRisultati.Scrivi(w);
  record::ScriviVettore(w, spostamenti);
  record::ScriviVettore(w, vettore2);
  record::ScriviVettore(w, vettore3);
}

bool cBlock::LeggiRisultati(LettoreBinario& r) {
  // The five results move in together after a full read, so a short file changes nothing. The
  // outline used by Contiene is among them.
  cBlock t;
  if (!LeggiRisultatiIn(r, t)) return false;
  contorno = std::move(t.contorno);
  contornoRisultati = std::move(t.contornoRisultati);
  spostamenti = std::move(t.spostamenti);
  vettore2 = std::move(t.vettore2);
  vettore3 = std::move(t.vettore3);
  return true;
}
