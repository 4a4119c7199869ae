// cPoligono: drawing through the drawing context.
#include <vector>

#include "geometry/Disegno.h"
#include "geometry/Poligono.h"
#include "geometry/QV_Dxf.h"

namespace {

// The colour of a highlighted outline.
constexpr TColor ROSSO_EVIDENZIATO = 255;

}  // namespace

void cPoligono::Disegna(QV_Dxf* dc, double scala, const PointR& origine, const TPen* penna,
                        const TBrush* pennello) const {
  if (Vuoto() || !dc) return;
  if (tipoAngoli != 0) {
    ContornoEffettivo().Disegna(dc, scala, origine, penna, pennello);
    return;
  }
  if (penna && dc->Pen) *dc->Pen = *penna;
  if (pennello && dc->Brush) *dc->Brush = *pennello;
  if (dc->Pen) {
    const TPen attuale = *dc->Pen;
    ImpostaPenna(dc, evidenziato ? ROSSO_EVIDENZIATO : attuale.Color, attuale.Style, attuale.Width, 1);
  }
  std::vector<PointR> punti(vertici_.size());
  for (size_t i = 0; i < punti.size(); ++i) punti[i] = origine + vertici_[i] * scala;
  dc->PoligonoR(punti.data(), NumeroVertici(), 1.0);
  if (dc->Pen) RipristinaPennaPennello(dc, 0, 1);
}

void cPoligono::DisegnaLinea(QV_Dxf* dc, double scala) const {
  if (NumeroVertici() < 2 || !dc) return;
  std::vector<PointR> punti(vertici_.size());
  for (size_t i = 0; i < punti.size(); ++i) punti[i] = vertici_[i] * scala;
  dc->PolilineaR(punti.data(), NumeroVertici() - 1, 1.0);
}
