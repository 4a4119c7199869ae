#pragma once
// Output of a drawing window's picture to DXF and metafile files, drawn
// through the window's own drawing onto a canvas of their own (never as a
// side effect of a paint), in the output mode of each kind, which is put back
// on every exit. Images and the clipboard are made by the window layer.
#include <filesystem>
#include <functional>
#include <string>

#include "drawing/VistaGrafica.h"

// The kind of file by the upper-cased extension of its name, whatever filter
// was chosen: ".DXF", ".WMF", ".IMP" (a metafile in raw logical units),
// ".BMP"; any other extension, or none, a JPEG image.
enum class TipoFileGrafica { Dxf, Metafile, MetafileLogico, Bitmap, Jpeg };
TipoFileGrafica TipoFileDaNome(const std::filesystem::path& nome);

// What a window sends to a file: how it maps a canvas as on the window, and
// what it draws through the context.
struct DisegnoEsportato {
  std::function<void(TCanvas*)> mappa;
  std::function<void(QV_Dxf*)> disegna;
};

// The drawing as the window maps it, into a DXF file. A file that cannot be
// opened is reported and nothing is drawn. False when nothing or an
// incomplete file was written (reported).
bool EsportaDxf(const DisegnoEsportato& disegno, const std::filesystem::path& nome);

// The drawing into an enhanced metafile whose frame is the extent of the
// drawing: mapped as on the window (`mappato`), or in raw logical units with
// y down. False, with the reason reported in Italian, when not written.
bool EsportaMetafile(const DisegnoEsportato& disegno, const std::filesystem::path& nome, bool mappato);

// The graphics window's view as the window maps it onto `area`.
DisegnoEsportato DisegnoVista(VistaGrafica& vista, const AreaGrafica& area);
bool EsportaDxf(VistaGrafica& vista, const std::filesystem::path& nome, const AreaGrafica& area);
bool EsportaMetafile(VistaGrafica& vista, const std::filesystem::path& nome, const AreaGrafica& area, bool mappato);
