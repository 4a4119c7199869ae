/*
 * Moves a block's outline between two frames, repairs an edited outline and computes the view that
 * displays it. Both frame changes follow one scheme: read the reference corners, translate and
 * renumber the vertices through Ricolloca, then find the marked corners again by position, because
 * renumbering makes the old indices stale. One works on a copy and the other in place; a block
 * whose needed indices are out of range is left as it was.
 */
#include "model/ContornoBlocco.h"

#include <algorithm>

#include "geometry/Numerica.h"

namespace {

int Successivo(int i, int n) { return n > 0 ? (i + 1) % n : 0; }

// Translates the outline by -d, puts the vertex nearest to `zero` first and
// returns the outline.
void Ricolloca(cPoligono& s, const PointR& d, const PointR& zero) {
  s -= d;
  // The search runs after the translation, so `zero` counts as a point of the new frame.
  const int k = s.VerticePiuVicino(zero);
  if (k > 0) s.RuotaVertici(k);
}

}  // namespace

cTerraArmata BloccoInCorniceEditor(const cTerraArmata& progetto) {
  cTerraArmata b = progetto;
  if (b.NumeroPunti() == 0 || b.iFondazione1 < 0 || b.iFondazione1 >= b.NumeroPunti()) return b;
  const PointR piede = b.Punto(b.iFondazione1);
  const PointR p0 = b.Punto(0);
  Ricolloca(b.contorno, piede, p0);
  const int n = b.NumeroPunti();
  b.iFondazione1 = b.contorno.VerticePiuVicino(p0);
  b.iFondazione2 = Successivo(b.iFondazione1, n);
  // The project's origin, where the upstream top corner lay, is now at -piede: with the toe at
  // (-4, -6) the corner is sought at (4, 6).
  b.iSommita1 = b.contorno.VerticePiuVicino(PointR{0, 0} - piede);
  b.iSommita2 = Successivo(b.iSommita1, n);
  return b;
}

void BloccoInCorniceProgetto(cTerraArmata& b) {
  const int n = b.NumeroPunti();
  if (n == 0 || b.iSommita1 < 0 || b.iSommita1 >= n || b.iFondazione1 < 0 || b.iFondazione1 >= n) return;
  const PointR monte = b.Punto(b.iSommita1);
  const PointR piede = b.Punto(b.iFondazione1);
  const PointR zero{0, 0};
  // With the toe at the editor's origin, zero - piede is (0, 0), just where the translation puts
  // the top corner, so that corner becomes vertex 0.
  Ricolloca(b.contorno, monte, zero - piede);
  b.iFondazione1 = b.contorno.VerticePiuVicino(zero - monte);
  b.iFondazione2 = Successivo(b.iFondazione1, n);
  b.iSommita1 = b.contorno.VerticePiuVicino(zero - piede);
  b.iSommita2 = Successivo(b.iSommita1, n);
}

bool ContornoAccettabile(const cPoligono& s) { return s.NumeroVertici() >= 3 && s.Semplice() && s.Valido(); }

int CorreggiContorno(cPoligono& s, int iSommita1, int iSommita2, int iFondazione2) {
  const int n = s.NumeroVertici();
  int correzioni = 0;
  auto limita = [&](double& v, double limite, bool sopra) {
    if (sopra ? v > limite : v < limite) {
      v = limite;
      ++correzioni;
    }
  };
  for (int i = 0; i < n; ++i) {
    // p is a reference, while the neighbours are read as they stand now: the predecessor already
    // corrected, the successor not yet.
    PointR& p = *s[i];
    const PointR succ = s.VerticeSuccessivo(i);
    if (i >= iSommita2) {
      const PointR prec = s.VerticePrecedente(i);
      limita(p.x, succ.x, false);
      limita(p.x, prec.x, true);
      limita(p.y, succ.y, false);
      // Tested last, so the predecessor wins when the limits conflict: a y of 3 between a
      // predecessor at 4 and a successor at 5 is raised to 5, then lowered to 4, and counts as two
      // corrections.
      limita(p.y, prec.y, true);
    }
    if (i >= iFondazione2 && i <= iSommita1) {
      limita(p.y, succ.y, true);
      if (i != iFondazione2 && i > 0) limita(p.y, s[i - 1]->y, false);
    }
  }
  return correzioni;
}

VistaContorno CalcolaVistaContorno(const cPoligono& s, double scala) {
  VistaContorno v;
  if (s.Vuoto()) {
    v.wx = v.wy = ESTENSIONE_MINIMA_VISTA;
    return v;
  }
  const PointR mn = s.Minimo(), mx = s.Massimo();
  v.xmin = Arrotonda(mn.x * scala);
  v.xmax = Arrotonda(mx.x * scala);
  v.ymin = Arrotonda(mn.y * scala);
  v.ymax = Arrotonda(mx.y * scala);
  v.mx = Arrotonda((v.xmax - v.xmin) * 0.15);
  v.my = Arrotonda((v.ymax - v.ymin) * 0.15);
  // The margin is added once, not per side: a width of 400 has a margin of 60 and an extent of
  // 460.
  v.wx = std::max(v.xmax - v.xmin + v.mx, ESTENSIONE_MINIMA_VISTA);
  v.wy = std::max(v.ymax - v.ymin + v.my, ESTENSIONE_MINIMA_VISTA);
  return v;
}

bool ZoomVistaContorno(VistaContorno& v, int delta) {
  const double k = delta < 0 ? 1 / 1.1 : 1.1;
  if (delta >= 0 && (v.wx * 1.1 > ESTENSIONE_MASSIMA_VISTA || v.wy * 1.1 > ESTENSIONE_MASSIMA_VISTA)) return false;
  // Truncation keeps steps from being exactly reversible: 100 magnifies to 90, which reduces back
  // to 99. Both extents are tested before either is stored, so a refused step leaves the view
  // whole.
  const int wx = static_cast<int>(v.wx * k), wy = static_cast<int>(v.wy * k);
  if (wx < ESTENSIONE_MINIMA_VISTA || wy < ESTENSIONE_MINIMA_VISTA) return false;
  v.wx = wx;
  v.wy = wy;
  return true;
}
