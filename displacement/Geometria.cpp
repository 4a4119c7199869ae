/*
 * Stores the outline, lines, loads and materials of a model, derives its support lines and moves
 * it to and from a binary record. One field template per record type serves both writing and
 * reading, so the order of its calls is the format itself. Scrivi puts the counts first and the
 * sections after them, and Leggi must follow the same sequence. Leggi works on a separate object,
 * which replaces the current one only after a complete read.
 */
#include "displacement/Geometria.h"

#include "displacement/ModelloCorrente.h"
#include "displacement/RecordModello.h"
#include "geometry/Numerica.h"

namespace {

// Shared by support and load lines. With 4-byte integers and padding and 8-byte doubles, flag80
// falls at byte 80: 8 + 32 for the points + 8 for the indices + 32 for the values.
template <class L, class V>
void CampiLinea(L& l, V& v) {
  v(l.tipo);
  v.Pad();
  record::Punto(l.A, v);
  record::Punto(l.B, v);
  v(l.poligono);
  v(l.vertice);
  v(l.xA);
  v(l.yA);
  v(l.xB);
  v(l.yB);
  v(l.flag80);
  v(l.flag84);
}

// The first padding aligns the doubles after `codice`; the last one fills the record after the
// trailing flag.
template <class C, class V>
void CampiCarico(C& c, V& v) {
  v(c.codice);
  v.Pad();
  record::Punto(c.punto, v);
  v(c.fh);
  v(c.fv);
  v(c.valore);
  v(c.flag);
  v.Pad();
}

template <class M, class V>
void CampiMateriale(M& m, V& v) {
  v(m.peso);
  v(m.E);
  v(m.G);
  v(m.nu);
  v(m.attrito);
  v(m.coesione);
  v(m.valore7);
  v(m.valore8);
}

// Generic lambdas are needed because a function template cannot be passed as an argument without
// fixing its types.
auto campiLinea = [](auto& l, auto& v) { CampiLinea(l, v); };
auto campiCarico = [](auto& c, auto& v) { CampiCarico(c, v); };
auto campiMateriale = [](auto& m, auto& v) { CampiMateriale(m, v); };
auto campiSegmento = [](auto& s, auto& v) { record::Segmento(s, v); };

// The smallest polygon record: count, three int16 and the radius.
constexpr size_t BYTE_POLIGONO_MINIMO = 4 + 6 + 8;

// Polygon records vary in length, so the helper gets the minimum of 4 + 6 + 8 = 18 bytes, not a
// fixed size.
bool LeggiPoligoni(LettoreBinario& r, int32_t n, std::vector<cPoligono>& dest) {
  return record::LeggiRecord(r, n, BYTE_POLIGONO_MINIMO, dest, [&r](cPoligono& p) { return p.Leggi(r) != 0; });
}

}  // namespace

// Takes the side from the global GeometriaCorrente, which must therefore be set first. With an
// invalid index the numbers are stored but A and B keep their defaults.
cLineaP::cLineaP(int p, int v, int tipo_) : tipo(tipo_), poligono(p), vertice(v) {
  if (!GeometriaCorrente || p < 0 || p >= static_cast<int>(GeometriaCorrente->Poligoni.size())) return;
  const cPoligono& pol = GeometriaCorrente->Poligoni[static_cast<size_t>(p)];
  if (v < 0 || v >= pol.NumeroVertici()) return;
  A = *pol[v];
  B = pol.VerticeSuccessivoA(A);
}

// The body is copied and becomes Poligoni[0], the polygon that the support and reinforcement
// stages work on.
cGeometria::cGeometria(const cPoligono& corpo, const PointR& inizio_, const PointR& fine_)
    : inizio(inizio_), fine(fine_) {
  Poligoni.push_back(corpo);
}

// Only the lists are emptied; the slip-surface ends, the width and the reserved values stay.
void cGeometria::Svuota() {
  Poligoni.clear();
  LineeVincolo.clear();
  LineeCarico.clear();
  CarichiConcentrati.clear();
  Materiali.clear();
  SegmentiGriglia.clear();
  PoligoniAusiliari.clear();
  Travi.clear();
}

namespace {
// Returns the new count, not the index: the first item added gives 1 and sits at position 0.
template <class T>
int Aggiungi(std::vector<T>& v, const T& item) {
  v.push_back(item);
  return static_cast<int>(v.size());
}
}  // namespace

int cGeometria::AggiungiPoligono(const cPoligono& p) { return Aggiungi(Poligoni, p); }
int cGeometria::AggiungiLineaVincolo(const cLineaP& l) { return Aggiungi(LineeVincolo, l); }
int cGeometria::AggiungiLineaCarico(const cLineaP& l) { return Aggiungi(LineeCarico, l); }
int cGeometria::AggiungiCaricoConcentrato(const cCaricoConcentrato& c) { return Aggiungi(CarichiConcentrati, c); }
int cGeometria::AggiungiMateriale(const cMateriale& m) { return Aggiungi(Materiali, m); }
int cGeometria::AggiungiSegmentoGriglia(const cSegmento& s) { return Aggiungi(SegmentiGriglia, s); }
int cGeometria::AggiungiTrave(const cTrave& t) { return Aggiungi(Travi, t); }

// The pointer refers into the vector, so adding or clearing materials may invalidate it.
const cMateriale* cGeometria::Materiale(int i) const {
  return i >= 0 && i < static_cast<int>(Materiali.size()) ? &Materiali[static_cast<size_t>(i)] : nullptr;
}

// Null past the end is part of the contract: TraveAttraversoBlocchi asks for the line after the
// last one.
const cTrave* cGeometria::Trave(int i) const {
  return i >= 0 && i < static_cast<int>(Travi.size()) ? &Travi[static_cast<size_t>(i)] : nullptr;
}

void cGeometria::Disegna(QV_Dxf* dc, double scala) const {
  for (const cPoligono& p : Poligoni) p.Disegna(dc, scala, PointR(0.0, 0.0));
}

// Walks the outline side by side from the start vertex to the end vertex. On 6 vertices, start 4
// and end 1 give sides 4, 5 and 0. An explicit start always ends at vertex 0, so start 3 gives
// sides 3, 4 and 5.
int cGeometria::GeneraLineeVincolo(int inizioVertice, int* fineVertice, cSegmento* primoLato) {
  if (Poligoni.empty()) return inizioVertice;
  const cPoligono& corpo = Poligoni[0];
  const int n = corpo.NumeroVertici();
  int i0 = inizioVertice;
  if (inizioVertice == -1) {
    i0 = corpo.CercaVertice(inizio);
    *fineVertice = corpo.CercaVertice(fine);
    if (i0 >= 0 && primoLato) *primoLato = corpo.Lato(i0);
  } else {
    *fineVertice = 0;
  }
  // A start that is not on the outline is returned as it is, and no line is added.
  if (i0 < 0 || i0 >= n) return i0;
  // An end vertex the walk never meets would make it endless: one turn at most.
  int i = i0;
  for (int passi = 0; passi < n; ++passi) {
    cLineaP l;
    l.tipo = 0;
    l.poligono = 0;
    l.vertice = i;
    l.A = *corpo[i];
    l.B = corpo.VerticeSuccessivo(i);
    // In a support line these four fields hold stiffnesses; in a load line the same fields hold
    // load values.
    l.xA = l.yA = l.xB = l.yB = RIGIDEZZA_VINCOLO;
    AggiungiLineaVincolo(l);
    IndiceSuccessivo(&i, n);
    // Tested after the step, so equal start and end vertices give a full turn, not an empty walk.
    if (i == *fineVertice) break;
  }
  return i0;
}

void cGeometria::Scrivi(ScrittoreBinario& w) const {
  // The counts do not follow the order of the sections: loads are counted before supports but
  // written after them.
  w.Int(static_cast<int32_t>(LineeCarico.size()));
  w.Int(static_cast<int32_t>(LineeVincolo.size()));
  w.Int(static_cast<int32_t>(Materiali.size()));
  w.Int(static_cast<int32_t>(Travi.size()));
  w.Int(static_cast<int32_t>(CarichiConcentrati.size()));
  w.Int(static_cast<int32_t>(SegmentiGriglia.size()));
  w.Int(static_cast<int32_t>(PoligoniAusiliari.size()));
  w.Int(static_cast<int32_t>(Poligoni.size()));
  w.Int(riservato[0]);
  w.Int(riservato[1]);
  w.Double(larghezza);
  ScriviPunto(w, inizio);
  ScriviPunto(w, fine);
  for (const cPoligono& p : Poligoni) p.Scrivi(w);
  for (const cPoligono& p : PoligoniAusiliari) p.Scrivi(w);
  record::ScriviArray(w, LineeVincolo, campiLinea);
  record::ScriviArray(w, LineeCarico, campiLinea);
  record::ScriviArray(w, CarichiConcentrati, campiCarico);
  record::ScriviArray(w, Materiali, campiMateriale);
  for (const cTrave& t : Travi) t.Scrivi(w);
  record::ScriviArray(w, SegmentiGriglia, campiSegmento);
}

bool cGeometria::Leggi(LettoreBinario& r) {
  // Declarators are evaluated from left to right, so the counts are read in the order Scrivi wrote
  // them.
  const int32_t nCarico = r.Int(), nVincolo = r.Int(), nMateriali = r.Int(), nTravi = r.Int();
  const int32_t nCarichi = r.Int(), nSegmenti = r.Int(), nAusiliari = r.Int(), nPoligoni = r.Int();
  cGeometria g;
  // The record does not hold `altezza`, so the current value is carried over before the whole
  // object is replaced.
  g.altezza = altezza;
  g.riservato[0] = r.Int();
  g.riservato[1] = r.Int();
  g.larghezza = r.Double();
  g.inizio = LeggiPunto(r);
  g.fine = LeggiPunto(r);
  // The chain stops at the first failing section, since the data after it could no longer be
  // aligned.
  const bool ok = LeggiPoligoni(r, nPoligoni, g.Poligoni) && LeggiPoligoni(r, nAusiliari, g.PoligoniAusiliari) &&
                  record::LeggiArray(r, nVincolo, cLineaP::Dimensione, g.LineeVincolo, campiLinea) &&
                  record::LeggiArray(r, nCarico, cLineaP::Dimensione, g.LineeCarico, campiLinea) &&
                  record::LeggiArray(r, nCarichi, cCaricoConcentrato::Dimensione, g.CarichiConcentrati, campiCarico) &&
                  record::LeggiArray(r, nMateriali, cMateriale::Dimensione, g.Materiali, campiMateriale) &&
                  record::LeggiRecord(r, nTravi, cTrave::Dimensione, g.Travi, [&r](cTrave& t) { return t.Leggi(r); }) &&
                  record::LeggiArray(r, nSegmenti, 32, g.SegmentiGriglia, campiSegmento);
  if (!ok || !r.Ok()) {
    // The reader is marked as failed too, so the caller's later reads cannot pass for good; this
    // object keeps its old contents.
    r.Fallisci();
    return false;
  }
  *this = std::move(g);
  return true;
}
