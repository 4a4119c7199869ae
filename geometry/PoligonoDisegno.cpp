// cPoligono: drawing through the drawing context.
#include <vector>

#include "geometry/Disegno.h"
#include "geometry/Poligono.h"
#include "geometry/QV_Dxf.h"

void cPoligono::Disegna(QV_Dxf* dc, double scala, const PointR& origine, const TPen* penna,
                        const TBrush* pennello) const {
  if (Vuoto() || !dc) return;
  // ContornoEffettivo returns a copy whose tipoAngoli is 0, so this recursion goes one level deep
  // and the copy draws the points of its worked corners.
  if (tipoAngoli != 0) {
    ContornoEffettivo().Disegna(dc, scala, origine, penna, pennello);
    return;
  }
  PreparaPennaContorno(dc, penna, pennello, evidenziato);
  std::vector<PointR> punti(vertici_.size());
  for (size_t i = 0; i < punti.size(); ++i) punti[i] = origine + vertici_[i] * scala;
  dc->PoligonoR(punti.data(), NumeroVertici(), 1.0);
  RipristinaPennaPennello(dc, 0, 1);
}

// Joins the stored vertices as an open line: n points give n - 1 segments with no closing edge,
// and corner treatment is not applied.
void cPoligono::DisegnaLinea(QV_Dxf* dc, double scala) const {
  if (NumeroVertici() < 2 || !dc) return;
  std::vector<PointR> punti(vertici_.size());
  for (size_t i = 0; i < punti.size(); ++i) punti[i] = vertici_[i] * scala;
  dc->PolilineaR(punti.data(), NumeroVertici() - 1, 1.0);
}
