#include "drawing/EsportaGrafica.h"

#include <algorithm>
#include <cctype>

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

TipoFileGrafica TipoFileDaNome(const std::filesystem::path& nome) {
  std::string e = nome.extension().string();
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (e == ".DXF") return TipoFileGrafica::Dxf;
  if (e == ".WMF") return TipoFileGrafica::Metafile;
  if (e == ".IMP") return TipoFileGrafica::MetafileLogico;
  if (e == ".BMP") return TipoFileGrafica::Bitmap;
  return TipoFileGrafica::Jpeg;
}

bool EsportaDxf(VistaGrafica& vista, const std::filesystem::path& nome, const AreaGrafica& area) {
  ModoDisegnoTemporaneo modo(MODO_DXF);
  CanvasVuoto canvas;
  vista.ImpostaMappatura(&canvas, area);
  QV_Dxf dc(&canvas);
  if (!dc.ApriDxf(nome)) return false;
  vista.DisegnaVista(&dc);
  return dc.ChiudiDxf();
}

bool EsportaMetafile(VistaGrafica& vista, const std::filesystem::path& nome, const AreaGrafica& area, bool mappato) {
  ModoDisegnoTemporaneo modo(mappato ? MODO_IMMAGINE : MODO_SCHERMO);
  TCanvasEmf canvas(nome);
  if (mappato) vista.ImpostaMappatura(&canvas, area);
  {
    QV_Dxf dc(&canvas);
    vista.DisegnaVista(&dc);
  }
  std::string errore;
  if (canvas.Chiudi(&errore)) return true;
  Messaggio(errore.empty() ? "Impossibile scrivere il file \"" + nome.string() + "\"." : errore);
  return false;
}
