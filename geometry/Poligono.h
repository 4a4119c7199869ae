#pragma once
// `cPoligono`: the closed polygon of the whole system (block outline, slices
// and their pieces, slip-surface regions, strata cut by lines).
//
// Conventions:
// - Edge i runs from vertex i to vertex (i + 1) mod n; the closing edge is n - 1.
//   "Left" of a directed line means a positive cross product; normals are
//   right-hand unit normals.
// - A polygon built with `AggiungiVertice(P, 1)` and closed by offering its
//   first vertex again is counter-clockwise (positive signed area). Inserting
//   points on edges keeps the orientation; nothing else enforces it.
// - Tolerances are fixed (below); 1e20 (-1e20 for maxima) means "none".
// - Indices are not checked: an index outside 0 ... n - 1 is the caller's error.
// - When the polygon carries per-vertex records (`ConDati()`), every vertex
//   edit keeps one record per vertex, in vertex order; a new vertex gets a
//   zeroed record.
//
// Set operations and cuts (the members from `SegmentiInterni` on) are defined
// in OperazioniPoligoni*.cpp; see also OperazioniPoligoni.h.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "geometry/PointR.h"
#include "geometry/PoligonoVertici.h"

class ScrittoreBinario;
class LettoreBinario;
class TQVRect;
class cSegmento;
class LPointR;
class QV_Dxf;
struct TPen;
struct TBrush;

// Distance from vertex 0 below which an offered vertex closes the polygon.
inline constexpr double TOLL_CHIUSURA = 1e-6;
// Default distance below which a point is taken as a vertex.
inline constexpr double TOLL_VERTICE = 1e-8;
// Distance below which crossing points and distinct values are merged.
inline constexpr double TOLL_INCROCI = 1e-5;
// Signed area a polygon must exceed to be valid.
inline constexpr double AREA_MINIMA = 1e-8;

// One record per vertex, carried along by copies and by the binary form; the
// system never creates them itself. 32 bytes in files: int, 4 zero bytes,
// double, two doubles.
struct DatoVertice {
  int32_t codice = 0;
  double valore = 0.0;
  PointR punto;
};

class cPoligono {
public:
  // Corner treatment, used by measures and drawing through ContornoEffettivo:
  // 0 none, 1 rounded, any other value chamfered. Only the binary reader sets
  // it; the system builds polygons with 0.
  int16_t tipoAngoli = 0;
  // 1: the corner treatment applies only to reflex vertices.
  int16_t soloConcavi = 1;
  // Corner radius or chamfer distance, m; 0 means no treatment.
  double raggioAngoli = 0.0;
  // 1: drawn with a red pen. Copied, never stored.
  int16_t evidenziato = 0;

  // Every field from its initialiser only: a polygon value-initialised in an
  // array (thousands of them in the results) is not cleared whole first.
  cPoligono() noexcept {}
  // Empty, with room for n vertices.
  explicit cPoligono(int n);
  // The rectangle (min x, min y), (max x, min y), (max x, max y), (min x, max y).
  cPoligono(double x1, double y1, double x2, double y2);
  // Deep copies of every field; the copy holds no spare room.
  cPoligono(const cPoligono& p);
  cPoligono& operator=(const cPoligono& p);
  cPoligono(cPoligono&& p) noexcept = default;
  cPoligono& operator=(cPoligono&& p) noexcept = default;
  ~cPoligono() = default;

  // Frees vertices and records; the count and `conDati` become 0, the other fields stay.
  void Svuota();

  // --- Accessors ---
  bool Vuoto() const { return vertici_.empty(); }
  int NumeroVertici() const { return static_cast<int>(vertici_.size()); }
  // Vertex slots held on the heap; while the vertices fit inside the polygon
  // (four of them), which takes no allocation, the count.
  int NumeroAllocati() const {
    return static_cast<int>(vertici_.SulHeap() ? vertici_.SulHeap() : vertici_.size());
  }
  int TipoAngoli() const { return tipoAngoli; }
  PointR* operator[](int i) { return &vertici_[static_cast<size_t>(i)]; }
  const PointR* operator[](int i) const { return &vertici_[static_cast<size_t>(i)]; }
  const PointR* Vertici() const { return vertici_.data(); }
  PointR PrimoVertice() const { return vertici_.front(); }
  PointR UltimoVertice() const { return vertici_.back(); }
  // Vertex (i + 1) mod n, its index out when asked.
  PointR VerticeSuccessivo(int i, int* indice = nullptr) const;
  // Vertex i - 1, or the last one when i <= 0.
  PointR VerticePrecedente(int i, int* indice = nullptr) const;
  // The vertex after (before) the vertex found for P within TOLL_VERTICE;
  // (1e20, 1e20) ((-1e20, -1e20)) when P is no vertex.
  PointR VerticeSuccessivoA(const PointR& p) const;
  PointR VerticePrecedenteA(const PointR& p) const;
  // Edge i, from vertex i to vertex (i + 1) mod n.
  cSegmento Lato(int i) const;
  PointR PuntoMedioLato(int i) const;
  PointR DirezioneLato(int i) const;
  PointR NormaleLato(int i) const;
  bool ConDati() const { return conDati_ != 0; }
  // The per-vertex records, parallel to the vertices; null when there are none.
  const DatoVertice* Dati() const { return conDati_ ? dati_.data() : nullptr; }

  // --- Vertex editing ---
  // The closing rule: with chiudi set and at least one vertex, a P closer than
  // TOLL_CHIUSURA to vertex 0 is not stored; the polygon is reversed when
  // clockwise and 0 is returned. Otherwise P is appended: the new count.
  int AggiungiVertice(const PointR& p, int chiudi) {
    // Inline: the cuts append most vertices without the closing rule.
    if (chiudi && !vertici_.empty()) return AggiungiOChiudi(p);
    Accoda(p);
    return NumeroVertici();
  }
  // 0 when P is already a vertex; else AggiungiVertice(P, 1).
  int AggiungiSeNuovo(const PointR& p);
  // 0 when P lies within d (<=) of the last or the first vertex (d = 0: when P
  // coincides with the last vertex); else AggiungiVertice(P, 1).
  int AggiungiVerticeDistanziato(const PointR& p, double d);
  // P becomes vertex i; returns the new count.
  int InserisciVertice(int i, const PointR& p);
  // The midpoint of edge i becomes vertex i + 1.
  int InserisciPuntoMedio(int i);
  // Puts P onto the outline (edges 0 ... n - 1 - aperto). P already a vertex:
  // its index, result 0. P beside every edge: index -1, result 0. P closer than
  // `tolleranza` to an end of its nearest edge: that end's index, result 0
  // (0: never snaps). Otherwise P is inserted after the start of its nearest
  // edge: its index, result the new count.
  int InserisciPuntoSuLato(const PointR& p, int* indice = nullptr, double tolleranza = 0.0, int aperto = 0);
  // Removes vertex i; returns 1.
  int RimuoviVertice(int i);
  // Removes the vertex found for P; 0 when there is none, else 1.
  int RimuoviVerticePunto(const PointR& p);
  // Removes every vertex that has a later one closer than TOLL_INCROCI; true
  // when one was removed.
  bool EliminaDoppi();
  // EliminaDoppi, then removes the tip of every edge that turns straight back.
  void EliminaPunte();
  // A walk that ended on a vertex it had visited becomes the loop from that
  // vertex on: the vertices up to the first one at the last vertex's place go.
  int RimuoviCoda();
  // Vertex i becomes vertex 0, order kept.
  void RuotaVertici(int i);
  // Reverses the order keeping vertex 0 first: 0, n - 1, ..., 1.
  void InvertiVerso();
  cPoligono& operator+=(const PointR& v);
  cPoligono& operator-=(const PointR& v);
  cPoligono& operator*=(double k);
  // verso 0: every vertex into the frame of the directed segment O->X; 1: back
  // to the global frame; any other value: nothing.
  void CambiaRiferimento(const PointR& o, const PointR& x, int verso);

  // --- Queries ---
  // Same count and every vertex of the other is a vertex of this one; order
  // and orientation do not matter.
  bool operator==(const cPoligono& altro) const;
  // Nearest vertex closer than the tolerance (lower index on ties); -1 when none.
  int CercaVertice(const PointR& p, double tolleranza = TOLL_VERTICE) const;
  // Nearest vertex without tolerance (first on ties); -1 and 1e20 when empty.
  int VerticePiuVicino(const PointR& p, double* distanza = nullptr) const;
  // First edge i != escludi whose ends match P1 and P2 within TOLL_VERTICE, in
  // either direction; -1 when none.
  int CercaLato(const PointR& p1, const PointR& p2, int escludi = -1) const;
  // Among edges 0 ... n - 1 - aperto of non-zero length onto which P projects
  // (ends included), the one nearest to P (first on ties); -1 and 1e20 when none.
  int LatoPiuVicino(const PointR& p, double* distanza = nullptr, int aperto = 0) const;
  // Point in polygon (0 for an empty polygon); bordoInterno says whether the
  // outline counts as inside, *suBordo is set when P lies on it.
  int PuntoInterno(const PointR& p, int bordoInterno, int* suBordo = nullptr) const;
  // A reflex vertex of a counter-clockwise polygon; turns below 5e-8 are straight.
  bool VerticeConcavo(int i) const;
  // No two edges that share no vertex cross.
  bool Semplice() const;
  // More than 2 vertices and a signed area above AREA_MINIMA.
  bool Valido() const;
  // No edge crosses segment AB; with ignoraEstremi, edges with an end exactly
  // at A or B are not tested.
  bool NonIntersecaSegmento(const PointR& a, const PointR& b, int ignoraEstremi) const;
  // Every crossing of edge i (i < n - aperto) with an edge j (j < m - aperto)
  // of the other, i outer and j inner, appended to *out when given (the list
  // grows as needed); returns their number.
  int IntersezioniLati(const cPoligono& altro, std::vector<PointR>* out, int aperto = 0) const;
  // The outlines cross in at most one distinct point and every vertex lies
  // inside or on the other.
  bool ContenutoIn(const cPoligono& altro) const;
  // Crossings of segment AB with the edges (0 ... n - 1 - aperto), vertices
  // within TOLL_INCROCI of A or B included; with two or more, sorted, merged
  // (TOLL_INCROCI) and ordered from A towards B. Returns their number.
  int IntersezioniSegmento(const PointR& a, const PointR& b, std::vector<PointR>* out, int aperto = 0) const;
  // Crossings of the whole line P1P2 with the outline: the first and the last
  // along P1->P2 (both the same with one crossing); returns their number.
  int IntersezioniRetta(const PointR& p1, const PointR& p2, PointR* primo, PointR* ultimo) const;
  // Lengthens segment AB at both ends so that it spans the polygon.
  void EstendiSegmento(PointR* a, PointR* b) const;
  // (smallest x, smallest y) and (largest x, largest y); 1e20 / -1e20 when empty.
  PointR Minimo() const;
  PointR Massimo() const;
  // Massimo - Minimo, the two corners out when asked.
  PointR Ingombro(PointR* minimo = nullptr, PointR* massimo = nullptr) const;
  cPoligono RettangoloIngombro() const;
  // The lowest (highest) y among the vertices within 1e-6 of abscissa x, with
  // its index; 1e20 (-1e20) and -1 when none.
  double MinimoInAscissa(double x, int* indice = nullptr) const;
  double MassimoInAscissa(double x, int* indice = nullptr) const;
  // The x and y values of vertices i to j (i < 0: 0; j < 0: the last; j < i
  // wraps past the last vertex), in the frame O->X when both are given, each
  // list sorted with values closer than TOLL_INCROCI merged. The caller gives
  // room for the vertices walked; returns their number.
  int CoordinateDistinte(double* xs, double* ys, int* nx, int* ny, const PointR* o = nullptr,
                         const PointR* x = nullptr, int i = 0, int j = -1) const;

  // --- Measures ---
  // Signed area (positive counter-clockwise, 0 below 3 vertices); the centroid
  // (0, 0 when the area is 0) and the first moments (Sx, Sy) out when asked.
  // With a corner treatment the treated outline is measured.
  double Area(PointR* baricentro = nullptr, PointR* momenti = nullptr) const;
  // (Ixx, Iyy, Ixy) as the sums of x², y² and xy over the area, about R moved
  // by rispetto: R is the centroid when `baricentro` is asked (and written),
  // else *polo when rispetto is set, else the origin; rispetto = 0 always
  // measures about the origin. `momenti` gets the first moments about the same point.
  cPoint3D MomentiSecondoOrdine(PointR* baricentro = nullptr, PointR* momenti = nullptr,
                                const PointR* polo = nullptr, int rispetto = 0) const;

  // --- Corner treatment ---
  // Replaces each corner (each reflex corner with soloConcavi) whose edges are
  // at least r long by n points on an arc of radius r.
  void RaccordaVertici(double r, int soloConcavi, int n);
  // Replaces each corner (only corner k unless k is -1) by two points d from it.
  void SmussaVertici(double d, int soloConcavi, int k);
  // A copy without corner treatment, treated as tipoAngoli and raggioAngoli say.
  cPoligono ContornoEffettivo() const;

  // --- Drawing ---
  // The filled polygon, origine + vertex·scala in the context's logical
  // units (the treated outline when there is a corner treatment). A given pen
  // or brush becomes the context's; the pen is red when highlighted and is
  // put back afterwards (the brush is not).
  void Disegna(QV_Dxf* dc, double scala, const PointR& origine, const TPen* penna = nullptr,
               const TBrush* pennello = nullptr) const;
  // The outline as an open line through vertex·scala, without the closing
  // edge; nothing below 2 vertices.
  void DisegnaLinea(QV_Dxf* dc, double scala) const;

  // --- Storage ---
  // Binary form: int32 n, n points, int16 tipoAngoli, int16 soloConcavi,
  // int16 conDati, double raggioAngoli, then n 32-byte records when conDati.
  int Scrivi(ScrittoreBinario& w) const;
  // Reads the binary form; vertices go through the closing rule (records
  // follow their vertices). 0 on a truncated or corrupt stream, the polygon
  // then unchanged; else 1. `evidenziato` keeps its value.
  int Leggi(LettoreBinario& r);
  // Text form: "%d\n", then n times "%lf  %lf  ", then "\n"; vertices stored
  // as read. 0 when the text is short or malformed, the polygon unchanged.
  int LeggiTesto(FILE* f);

  // --- Set operations and cuts (OperazioniPoligoni*.cpp) ---
  // The pieces of segment AB (of its whole line with retta set) inside the
  // polygon or on its outline, in order from A towards B.
  std::vector<cSegmento> SegmentiInterni(const PointR& a, const PointR& b, int retta = 0) const;
  // The midpoints of the pieces SegmentiInterni gives for the segment's ends.
  LPointR PuntiMediInterni(const cSegmento& s, int retta = 0) const;
  // Splits the polygon along the chord that segment AB (its line with retta)
  // draws inside it: the chord's ends are first put onto this polygon's
  // outline, then DividiTraVertici between them. None when AB misses the
  // polygon or a chord end cannot be put onto the outline.
  std::vector<cPoligono> DividiConSegmento(const PointR& a, const PointR& b, int retta = 0);
  // Cut by segment AB: empty when AB does not cross the outline; a copy with
  // the crossing on its outline when it crosses once; else the first part of
  // DividiConSegmento, the second into *secondo when given (empty when the
  // split fails).
  cPoligono TagliaConSegmento(const PointR& a, const PointR& b, cPoligono* secondo = nullptr) const;
  // The part on the left of (or on) the directed line P1->P2; the part on the
  // right into *destra when given. Points on the line belong to both.
  cPoligono TagliaConRetta(const PointR& p1, const PointR& p2, cPoligono* destra = nullptr) const;
  // The strip of width d on the left of the directed line P1->P2.
  cPoligono TagliaStriscia(const PointR& p1, const PointR& p2, double d) const;
  // The polygon cut to the bounds of the rectangle (its angle is not used);
  // empty when fewer than 3 vertices or a signed area below areaMinima remain.
  cPoligono TagliaRettangolo(const TQVRect& r, double areaMinima) const;
  // The side of the directed line the polygon lies on: 1 left (touching
  // allowed, and for an empty polygon), -1 right, 0 both, -2 on the line.
  int LatoRetta(const PointR& p1, const PointR& p2) const;
  // Two polygons: vertices i ... j and j ... i (wrapping), built with the closing rule.
  std::vector<cPoligono> DividiTraVertici(int i, int j) const;
  // The parts of the polygon on the right of the open polyline of n points
  // (below it when it runs towards +x); none for fewer than 2 points.
  std::vector<cPoligono> ParteSottoLinea(const PointR* punti, int n) const;

private:
  // Vertex edits that keep the records parallel.
  void Accoda(const PointR& p) {
    vertici_.push_back(p);
    if (conDati_) dati_.emplace_back();
  }
  // AggiungiVertice with the closing rule on a polygon with vertices.
  int AggiungiOChiudi(const PointR& p);
  void Inserisci(int i, const PointR& p);
  void Rimuovi(int primo, int ultimo);
  // Keeps the vertices whose flag is set (and their records).
  void Tieni(const std::vector<char>& tieni);

  VerticiPoligono vertici_;
  // Parallel to vertici_ whenever conDati_ is set; empty otherwise.
  std::vector<DatoVertice> dati_;
  int16_t conDati_ = 0;
};
