/*
 * Turns a drawing into an image or a file and handles the save dialog and the clipboard. The
 * file's name alone selects the format: DXF and metafiles go to their own exporters, while BMP and
 * JPEG are first painted by ImmagineDisegno at the requested size. Failures to write an image or
 * fill the clipboard are shown to the user here.
 */
#include "drawing/ui/UscitaDisegno.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include <algorithm>
#include <string>

#include "geometry/QV_Dxf.h"
#include "platform/Messaggi.h"
#include "platform/ui/CanvasQt.h"

namespace fs = std::filesystem;

QImage ImmagineDisegno(const DisegnoEsportato& disegno, QSize dimensione, TColor sfondo) {
  ModoDisegnoTemporaneo modo(MODO_IMMAGINE);
  // An empty client area still gets a canvas of 1 by 1 pixel.
  TCanvasImmagine canvas(std::max(dimensione.width(), 1), std::max(dimensione.height(), 1), sfondo);
  // The mapping goes onto the canvas before anything is drawn through it.
  disegno.mappa(&canvas);
  {
    // The inner block ends the drawing context before the picture is copied.
    QV_Dxf dc(&canvas);
    disegno.disegna(&dc);
  }
  // The canvas owns the picture it paints on.
  return canvas.Immagine().copy();
}

bool EsportaFileDisegno(const DisegnoEsportato& disegno, const fs::path& nome, QSize dimensione, TColor sfondo) {
  const TipoFileGrafica tipo = TipoFileDaNome(nome);
  switch (tipo) {
    case TipoFileGrafica::Dxf:
      return EsportaDxf(disegno, nome);
    case TipoFileGrafica::Metafile:
    case TipoFileGrafica::MetafileLogico:
      // The flag is true for Metafile and false for MetafileLogico.
      return EsportaMetafile(disegno, nome, tipo == TipoFileGrafica::Metafile);
    case TipoFileGrafica::Bitmap:
    case TipoFileGrafica::Jpeg: {
      const QImage immagine = ImmagineDisegno(disegno, dimensione, sfondo);
      std::string errore;
      const bool scritto =
          tipo == TipoFileGrafica::Bitmap ? SalvaBmp(immagine, nome, &errore) : SalvaJpeg(immagine, nome, &errore);
      if (!scritto) Messaggio(errore.empty() ? "Impossibile scrivere il file \"" + nome.string() + "\"." : errore);
      return scritto;
    }
  }
  return false;
}

std::optional<fs::path> ChiediFileDisegno(QWidget* padre, const SceltaFileDisegno& scelta) {
  if (scelta) return scelta();
  QFileDialog d(padre, "Salva disegno", "disegno",
                "File DXF (*.dxf);;File BMP (*.bmp);;Windows Metafile (*.wmf);;Immagine JPEG (*.jpg)");
  d.setAcceptMode(QFileDialog::AcceptSave);
  // Added to a name typed without an extension, and so decides its format: "pendio" is saved as
  // DXF.
  d.setDefaultSuffix("dxf");
  d.setOption(QFileDialog::ReadOnly, false);
  if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
    return fs::path(d.selectedFiles().front().toStdString());
  return std::nullopt;
}

bool CopiaImmagineAppunti(const QImage& immagine) {
  QClipboard* appunti = QGuiApplication::clipboard();
  if (!immagine.isNull() && appunti) {
    appunti->setImage(immagine);
    // setImage returns no result, so reading the picture back is how a failure is noticed.
    if (!appunti->image().isNull()) return true;
  }
  Messaggio("Copiatura negli Appunti fallita!");
  return false;
}
