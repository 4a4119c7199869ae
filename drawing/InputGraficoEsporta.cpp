/*
 * Writes the input window's drawing to a file by replaying DisegnaInput through a QV_Dxf context
 * on a canvas made for that one export. The output mode must be set first and the mapping before
 * the drawing, since both are in force while the entities are produced. Success is known only when
 * the file is closed.
 */
#include "drawing/InputGraficoEsporta.h"

#include "drawing/InputGrafico.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasEmf.h"
#include "platform/Messaggi.h"

namespace {

// DXF needs no picture: the entities are written by the primitives alone.
class CanvasVuoto final : public TCanvas {
protected:
  void DisegnaLinee(const std::vector<PuntoD>&) override {}
  void DisegnaPoligono(const std::vector<PuntoD>&, bool) override {}
  void DisegnaEllisse(PuntoD, PuntoD) override {}
  void DisegnaArco(PuntoD, PuntoD, double, double) override {}
  void DisegnaTesto(const TestoD&) override {}
};

}  // namespace

bool EsportaInputDxf(InputGrafico& ig, const std::filesystem::path& nome, const AreaGrafica& area) {
  ModoDisegnoTemporaneo modo(MODO_DXF);
  CanvasVuoto canvas;
  ig.ImpostaMappatura(&canvas, area);
  QV_Dxf dc(&canvas);
  if (!dc.ApriDxf(nome)) return false;
  ig.DisegnaInput(&dc);
  return dc.ChiudiDxf();
}

bool EsportaInputMetafile(InputGrafico& ig, const std::filesystem::path& nome, const AreaGrafica& area, bool mappato) {
  ModoDisegnoTemporaneo modo(mappato ? MODO_IMMAGINE : MODO_SCHERMO);
  TCanvasEmf canvas(nome);
  if (mappato) ig.ImpostaMappatura(&canvas, area);
  {
    // The inner scope ends the drawing context while its canvas still exists and before Chiudi
    // closes the file.
    QV_Dxf dc(&canvas);
    ig.DisegnaInput(&dc);
  }
  std::string errore;
  if (canvas.Chiudi(&errore)) return true;
  Messaggio(errore.empty() ? "Impossibile scrivere il file \"" + nome.string() + "\"." : errore);
  return false;
}
