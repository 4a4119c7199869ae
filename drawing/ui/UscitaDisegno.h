#pragma once
// What the drawing windows share to send their picture out: the picture of
// the client area, the file by its extension, the save dialog and the
// clipboard.
#include <QImage>
#include <QSize>

#include <filesystem>
#include <functional>
#include <optional>

#include "drawing/EsportaGrafica.h"

class QWidget;

// The save dialog's test seam: empty means cancelled.
using SceltaFileDisegno = std::function<std::optional<std::filesystem::path>()>;

// The picture of a client area of `dimensione`, in the background colour
// where nothing is drawn, drawn in image output mode.
QImage ImmagineDisegno(const DisegnoEsportato& disegno, QSize dimensione, TColor sfondo);

// By the extension: DXF, WMF or IMP metafiles, BMP, else JPEG of the picture.
// False when nothing was written (reported).
bool EsportaFileDisegno(const DisegnoEsportato& disegno, const std::filesystem::path& nome, QSize dimensione,
                        TColor sfondo);

// "Salva disegno", or `scelta` in its place when set; empty when cancelled.
std::optional<std::filesystem::path> ChiediFileDisegno(QWidget* padre, const SceltaFileDisegno& scelta);

// The picture on the clipboard; "Copiatura negli Appunti fallita!" otherwise.
bool CopiaImmagineAppunti(const QImage& immagine);
