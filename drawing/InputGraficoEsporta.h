#pragma once
// Output of the graphical input window's drawing to DXF and metafile files,
// drawn onto a canvas of their own in the output mode of each kind, which is
// put back on every exit. The kind of file comes from TipoFileDaNome.
#include <filesystem>

#include "drawing/EsportaGrafica.h"

class InputGrafico;

// False when nothing or an incomplete file was written (reported).
bool EsportaInputDxf(InputGrafico& ig, const std::filesystem::path& nome, const AreaGrafica& area);
// Mapped as on the window (`mappato`), or in raw logical units.
bool EsportaInputMetafile(InputGrafico& ig, const std::filesystem::path& nome, const AreaGrafica& area, bool mappato);
