/*
 * Sends one drawing, given as a pair of mapping and drawing functions, to a DXF file or an
 * enhanced metafile. Both exports set the output mode for their own scope, make a private canvas,
 * map it where the output calls for it, wrap it in a QV_Dxf context and run the drawing function
 * on that. The view overloads turn a VistaGrafica into such a pair with DisegnoVista and forward
 * it.
 */
#include "drawing/EsportaGrafica.h"

#include <algorithm>
#include <cctype>

#include "geometry/QV_Dxf.h"
#include "platform/CanvasEmf.h"
#include "platform/CanvasVuoto.h"
#include "platform/Messaggi.h"

TipoFileGrafica TipoFileDaNome(const std::filesystem::path& nome) {
  std::string e = nome.extension().string();
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (e == ".DXF") return TipoFileGrafica::Dxf;
  if (e == ".WMF") return TipoFileGrafica::Metafile;
  if (e == ".IMP") return TipoFileGrafica::MetafileLogico;
  if (e == ".BMP") return TipoFileGrafica::Bitmap;
  return TipoFileGrafica::Jpeg;
}

bool EsportaDxf(const DisegnoEsportato& disegno, const std::filesystem::path& nome) {
  ModoDisegnoTemporaneo modo(MODO_DXF);
  // DXF needs no picture: the entities are written by the primitives alone.
  TCanvasVuoto canvas;
  disegno.mappa(&canvas);
  QV_Dxf dc(&canvas);
  if (!dc.ApriDxf(nome)) return false;
  disegno.disegna(&dc);
  return dc.ChiudiDxf();
}

bool EsportaMetafile(const DisegnoEsportato& disegno, const std::filesystem::path& nome, bool mappato) {
  ModoDisegnoTemporaneo modo(mappato ? MODO_IMMAGINE : MODO_SCHERMO);
  TCanvasEmf canvas(nome);
  if (mappato) disegno.mappa(&canvas);
  {
    // The inner block ends the context's life before the canvas is closed, because the context was
    // built on a pointer to it.
    QV_Dxf dc(&canvas);
    disegno.disegna(&dc);
  }
  std::string errore;
  if (canvas.Chiudi(&errore)) return true;
  Messaggio(errore.empty() ? "Impossibile scrivere il file \"" + nome.string() + "\"." : errore);
  return false;
}

DisegnoEsportato DisegnoVista(VistaGrafica& vista, const AreaGrafica& area) {
  // The view is captured by reference and must outlive the returned pair; the area is captured by
  // value.
  return {[&vista, area](TCanvas* canvas) { vista.ImpostaMappatura(canvas, area); },
          [&vista](QV_Dxf* dc) { vista.DisegnaVista(dc); }};
}

bool EsportaDxf(VistaGrafica& vista, const std::filesystem::path& nome, const AreaGrafica& area) {
  return EsportaDxf(DisegnoVista(vista, area), nome);
}

bool EsportaMetafile(VistaGrafica& vista, const std::filesystem::path& nome, const AreaGrafica& area, bool mappato) {
  return EsportaMetafile(DisegnoVista(vista, area), nome, mappato);
}
