#pragma once
// The canvas on Qt's painter: the screen (a painter inside a paint event, or
// an image the window shows), printers and images. Fonts go through
// FontQt.h; lines are not antialiased, so pixels are those of the mapping and
// the inverting raster operation restores them exactly.
#include <QImage>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Canvas.h"

class QPainter;
class QPaintDevice;

class TCanvasQt : public TCanvas {
public:
  // Over an active painter, not owned; `numeroColori` as GetDeviceCaps(NUMCOLORS).
  explicit TCanvasQt(QPainter& painter, int numeroColori = -1);
  // Over a device, with a painter of its own. A printer in grey scale, or a
  // one-bit image, counts as a two-colour device.
  explicit TCanvasQt(QPaintDevice* dispositivo);
  ~TCanvasQt() override;

  QPainter& Painter() { return *painter_; }

protected:
  void DisegnaLinee(const std::vector<PuntoD>& punti) override;
  void DisegnaPoligono(const std::vector<PuntoD>& punti, bool contorno) override;
  void DisegnaEllisse(PuntoD a, PuntoD b) override;
  void DisegnaArco(PuntoD a, PuntoD b, double inizio, double ampiezza) override;
  void DisegnaTesto(const TestoD& testo) override;
  MisuraTesto MisuraD(const TFont& font, double altezza, std::string_view testo) override;
  int NumeroColori() const override { return numeroColori_; }
  TSize DimensionePixel() const override;
  int PixelPerPollice() const override;

private:
  void Prepara(bool penna, bool pennello);
  void Inizia();

  std::unique_ptr<QPainter> proprio_;
  QPainter* painter_;
  int numeroColori_;
  bool operazioniRaster_ = false;
};

// An image to draw on, white (or the given colour) at the start.
class TCanvasImmagine final : public TCanvasQt {
public:
  TCanvasImmagine(int larghezza, int altezza, TColor sfondo = clWhite);
  ~TCanvasImmagine() override;
  // The picture so far; drawing may go on.
  const QImage& Immagine() const { return *immagine_; }

private:
  TCanvasImmagine(std::unique_ptr<QImage> immagine);
  std::unique_ptr<QImage> immagine_;
};

// Image files, written safely; false with the reason in Italian on failure.
bool SalvaBmp(const QImage& immagine, const std::filesystem::path& percorso, std::string* errore = nullptr);
// JPEG through libjpeg at its default quality.
bool SalvaJpeg(const QImage& immagine, const std::filesystem::path& percorso, std::string* errore = nullptr);
