#pragma once
// One soil of the project. Strata and fill layers refer to a soil by its index
// in the project's array of soils.
//
// The record is stored whole in the project file as a 360-byte image whose
// layout is fixed by the file format (offsets in the comments below). In memory
// it is an ordinary struct: `Scrivi`/`Leggi` move it field by field, so the
// in-memory padding and pointer size never reach the file.
//
// Units are the internal ones: unit weights of kind PESO, cohesion, adhesion and
// moduli of kind PRESS1, angles in degrees, Vs in m/s.
#include <cstdint>

class LettoreBinario;
class ScrittoreBinario;

struct TERRENO {
  // Size of the record in the project file; frozen by the file format.
  static constexpr int DIMENSIONE_FILE = 360;
  static constexpr int LUNGHEZZA_NOME = 64;

  char nome[LUNGHEZZA_NOME] = {};  //   0  zero-terminated, at most 63 characters
  double peso = 1800;              //  64  unit weight
  double pesoSaturo = 2000;        //  72  saturated unit weight
  double fi = 30;                  //  80  friction angle
  double delta = 0;                //  88  soil-wall friction angle, at most fi
  double coesione = 0;             //  96
  double adesione = 0;             // 104  at most the cohesion
  double valore112 = 0;            // 112  stored and copied, not shown
  double moduloE = 0;              // 120  elastic modulus
  double valore128 = 0;            // 128
  double moduloG = 0;              // 136  shear modulus
  double poisson = 0;              // 144  below 0.5
  double vs = 0;                   // 152  shear-wave velocity
  double valori160[5] = {};        // 160  [0] is carried into the design values
  int32_t intero200 = 0;           // 200
  uint8_t riservato204[4] = {};    // 204  never copied
  double valore208 = 0.4;          // 208
  double valore216 = 0;            // 216
  int32_t colore = 32768;          // 224  fill colour (red in the low byte): green
  uint8_t fillatura = 0;           // 228  brush style 0-7: solid, clear, horizontal,
                                   //      vertical, /, \, cross, diagonal cross
  uint8_t riservato229[3] = {};    // 229  never copied
  double valori232[12] = {};       // 232
  // 328, 332: run-time links, meaningless outside this run: null after every
  // copy, written as zeros and null after reading.
  void* collegamento1 = nullptr;
  void* collegamento2 = nullptr;
  uint8_t datiEsecuzione[20] = {};  // 336  zero after every copy
  // 356: four bytes of padding, written as zeros.

  TERRENO();
  TERRENO(const TERRENO& altro);
  TERRENO& operator=(const TERRENO& altro);

  // The 360-byte image. `Leggi` leaves the record untouched and returns false
  // when the bytes are not there.
  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r);
  // Every stored value that a copy carries: the reserved bytes, the links and
  // the run-time bytes do not count.
  bool operator==(const TERRENO& t) const;

private:
  void CopiaDa(const TERRENO& altro);
};
