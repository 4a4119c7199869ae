#pragma once
// A canvas that records an enhanced metafile (EMF) file. The drawing is mapped
// by the canvas itself and stored in device pixels of a 96 dpi reference, with
// y down, so any viewer shows what the screen shows; texts keep their face
// names ("Arial"), alignment and background for the viewer to lay them out.
// Nothing reaches the file until Chiudi succeeds; the old file survives a failure.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Canvas.h"
#include "platform/EmfGdi.h"

class TCanvasEmf final : public TCanvas {
public:
  // `dimensione` is the picture's frame in pixels; {0, 0} takes the extent of the drawing.
  explicit TCanvasEmf(std::filesystem::path percorso, TSize dimensione = {0, 0});
  ~TCanvasEmf() override;

  // Completes the metafile and writes the file; false, with the reason in
  // Italian, when nothing could be written. Drawing after it draws nothing.
  bool Chiudi(std::string* errore = nullptr);

protected:
  void DisegnaLinee(const std::vector<PuntoD>& punti) override;
  void DisegnaPoligono(const std::vector<PuntoD>& punti, bool contorno) override;
  void DisegnaEllisse(PuntoD a, PuntoD b) override;
  void DisegnaArco(PuntoD a, PuntoD b, double inizio, double ampiezza) override;
  void DisegnaTesto(const TestoD& testo) override;
  TSize DimensionePixel() const override { return dimensione_; }

private:
  void AggiornaPenna(bool visibile);
  void AggiornaPennello(bool visibile);
  void AggiornaSfondo(int modo, TColor colore);

  std::filesystem::path percorso_;
  TSize dimensione_;
  char* memoria_ = nullptr;
  size_t lunghezza_ = 0;
  FILE* flusso_ = nullptr;
  std::unique_ptr<ScrittoreEmf> emf_;
  // What the metafile holds now, to write each change once.
  struct Penna {
    int stile = -1, larghezza = -1;
    TColor colore = -1;
  } penna_;
  struct Pennello {
    int stile = -1;
    TColor colore = -1;
  } pennello_;
  int modoSfondo_ = -1;
  TColor coloreSfondo_ = -1;
  FontEmf font_;
  bool fontScritto_ = false;
  TColor coloreTesto_ = -1;
  int allineamento_ = -1;
};
