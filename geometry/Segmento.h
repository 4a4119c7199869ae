#pragma once
// Directed 2-D segment from A to B: polygon edges, reinforcement lines, pieces
// of a line inside a polygon, load bases. A plain value passed by value.
//
// Local frame: abscissa s along the unit direction d = (B - A)/|B - A| from A,
// ordinate t = d × (P - A), positive on the left of A→B. The normal is the
// right-hand one, (d.y, -d.x).
//
// A degenerate segment (A = B) has no direction: `Direzione` is then (0, 0)
// and what divides by the length is not finite. Callers test `Degenere` first
// where it matters.
#include <vector>

#include "geometry/PointR.h"

// Tolerances fixed by the geometry of the system.
inline constexpr double SEG_TOLL_DEGENERE = 1e-6;     // shorter: degenerate
inline constexpr double SEG_TOLL_FUORI_LINEA = 1e-6;  // Contiene: |t| allowed
inline constexpr double SEG_TOLL_ASCISSA_ZERO = 1e-8;  // Contiene: s taken as 0
inline constexpr double SEG_TOLL_FINE = 1e-10;         // Contiene: s taken as L
inline constexpr double SEG_TOLL_PROIEZIONE = 1e-4;    // ProiezioneInterna beyond B
inline constexpr double SEG_TOLL_COLLINEARE = 1e-8;
inline constexpr double SEG_TOLL_CONCORDE = 1e-9;
inline constexpr double SEG_TOLL_ANGOLO = 1e-8;        // Angolo: smaller is 0
// Graded subdivision: more parts than this are refused (see SuddividiGraduato).
inline constexpr int SEG_MAX_PARTI = 100000;
// Distance of a point that does not project onto the segment.
inline constexpr double SEG_NESSUNA_PROIEZIONE = 1e30;

class QV_Dxf;

class cSegmento {
public:
  PointR A;
  PointR B;

  cSegmento() = default;
  cSegmento(const PointR& a, const PointR& b) : A(a), B(b) {}
  // B = A + lunghezza·(cos angolo, sin angolo), angle in radians.
  cSegmento(const PointR& a, double lunghezza, double angolo);

  double Lunghezza() const { return (B - A).Modulo(); }
  double Modulo() const { return Lunghezza(); }
  PointR Direzione() const { return (B - A).Versore(); }
  PointR Normale() const { return (B - A).Normale(); }
  void Inverti() { Scambia(A, B); }
  // Moves the segment by `dist` to its left.
  void SpostaParallelo(double dist);
  // A moves back by a, B forward by b, along the direction before the moves.
  void Allunga(double a, double b);
  // 0: A, 1: B; any other index shows "Errore indici segmento" and gives A.
  PointR& Estremo(int i);
  const PointR& Estremo(int i) const;
  PointR PuntoFrazione(double f) const;
  PointR PuntoMedio() const { return PuntoFrazione(0.5); }
  // n + 1 equally spaced points from A to B; just A when n < 1.
  std::vector<PointR> Suddividi(int n) const;
  // Points from A whose gaps grow linearly from `primo` to `ultimo`, their
  // count found by stepping up and down from length / mean part until the
  // sum matches the length within 1e-8 of it (see the .cpp for the tie-break);
  // *nPunti (when given) is the number of points. When not even one part fits
  // (the length is below the mean part, the mean part is not positive, or
  // more than SEG_MAX_PARTI would be needed) the result is the two ends A and B.
  std::vector<PointR> SuddividiGraduato(double primo, double ultimo, int* nPunti = nullptr) const;
  // Direction angle in [0, 2π).
  double Angolo() const;
  // A line from A to B at the scale, with the context's pen.
  void Disegna(QV_Dxf* dc, double scala) const;

  // (s, t) of P in the local frame, and back.
  PointR CoordinatePunto(const PointR& P) const;
  PointR PuntoDaCoordinate(const PointR& st) const;
  // daMezzo 0: abscissa from A; 1: signed abscissa of P's projection from the midpoint.
  double Ascissa(const PointR& P, int daMezzo = 0) const;
  // The same over the length (0 at A, 1 at B), or over half of it (-1 at A, 1 at B).
  double AscissaNormalizzata(const PointR& P, int daMezzo = 0) const;
  // va at A, vb at B, linear at P's projection and extrapolated beyond the ends.
  double InterpolaLineare(double va, double vb, const PointR& P) const;
  // Distance from the line, positive on the left; 0 below 1e-9.
  double DistanzaConSegno(const PointR& P) const;
  // P's projection lies between A and B + 1e-4.
  bool ProiezioneInterna(const PointR& P) const;
  // |DistanzaConSegno| when P projects onto the segment, else SEG_NESSUNA_PROIEZIONE.
  double Distanza(const PointR& P) const;

  bool Contiene(const PointR& P) const;
  bool Degenere() const { return Lunghezza() < SEG_TOLL_DEGENERE; }
  // Parallel in either direction and on the same line.
  bool Collineare(const cSegmento& altro) const;
  // Same direction and both ends of `altro` on this segment.
  bool ContieneConcorde(const cSegmento& altro) const;
  // Either direction and both ends of `altro` on this segment.
  bool ContieneSegmento(const cSegmento& altro) const;

  // Resultant of a load varying linearly from qa at A to qb at B, drawn on the
  // left for positive values: the signed area of the load diagram (negative
  // for loads on the right); *punto (when given) receives the projection of
  // its centroid onto the line.
  double RisultanteTrapezio(double qa, double qb, PointR* punto = nullptr) const;

};

// The common part of two collinear segments, oriented like S1; the zero
// segment (both ends (0, 0)) when they are not collinear or do not overlap.
cSegmento SovrapposizioneSegmenti(const cSegmento& S1, const cSegmento& S2);

// Binary image: A then B, 32 bytes.
void ScriviSegmento(ScrittoreBinario& w, const cSegmento& s);
cSegmento LeggiSegmento(LettoreBinario& r);
