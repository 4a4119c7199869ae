#pragma once
// The Windows drawing calls of libEMF, in this program's plain types. libEMF's
// header declares the Windows types and macros; only EmfGdi.cpp includes it,
// so they never meet the canvas's own names. Coordinates are device pixels of
// a 96 dpi reference (MM_TEXT, y down); colours 0x00BBGGRR.
#include <cstdint>
#include <cstdio>
#include <string>

struct FontEmf {
  int altezza = 0;     // pixels, sign as in a logical font
  int escapement = 0;  // tenths of a degree, counter-clockwise as seen
  int peso = 400;
  bool corsivo = false, sottolineato = false, barrato = false;
  int set = 1;
  std::string faccia;
  bool operator==(const FontEmf&) const = default;
};

class ScrittoreEmf {
public:
  ScrittoreEmf() = default;
  ~ScrittoreEmf();
  ScrittoreEmf(const ScrittoreEmf&) = delete;
  ScrittoreEmf& operator=(const ScrittoreEmf&) = delete;

  // Starts a metafile written into `f` when it is closed. A frame of
  // `larghezza` x `altezza` pixels, or the extent of the drawing when 0.
  bool Apri(FILE* f, int larghezza, int altezza);
  // Completes the metafile into the stream given to Apri.
  bool Chiudi();
  bool Aperto() const { return dc_ != 0; }

  // Pen styles, brush hatches and the rest as in the Windows calls: pen style
  // 0-6; brush 0 solid, 1 none, 2 hatched with `tratteggio` 0-5.
  void Penna(int stile, int larghezza, int32_t colore);
  void Pennello(int stile, int tratteggio, int32_t colore);
  void Font(const FontEmf& f);
  void ModoSfondo(int modo);
  void ColoreSfondo(int32_t colore);
  void ColoreTesto(int32_t colore);
  void AllineamentoTesto(int allineamento);

  // xy holds x0, y0, x1, y1, ...
  void Polilinea(const int* xy, int n);
  void Poligono(const int* xy, int n);
  void Ellisse(int x1, int y1, int x2, int y2);
  void Arco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Testo(int x, int y, const std::u16string& testo);

private:
  void Sostituisci(uintptr_t& corrente, uintptr_t nuovo);
  uintptr_t dc_ = 0;
  uintptr_t penna_ = 0, pennello_ = 0, font_ = 0;
};
