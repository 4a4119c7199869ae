#pragma once
// A reinforcement line of a model's geometry: the line a reinforcement
// follows, cut by the generator into beam elements. 104 bytes in the file:
// int32 kind, 4 reserved, the segment, the stiffness, two zero doubles, the
// strength, a zero double, int32 material, int32 0, two per-end int32, int32
// reinforcement index, int32 flag bits.
#include <cstddef>
#include <cstdint>

#include "geometry/PointR.h"
#include "geometry/Segmento.h"

class ScrittoreBinario;
class LettoreBinario;

struct cTrave {
  static constexpr size_t Dimensione = 104;
  // Flag bit 1 (the anchored part, as the generator marks it): the element
  // query shows no limit force.
  static constexpr int BitSenzaLimite = 2;

  int32_t tipo = 1;
  cSegmento segmento;
  double rigidezza = 0.0;       // secant stiffness of the reinforcement type (force per unit strain)
  double valori[2] = {};
  double resistenza = 0.0;      // strength copied from the reinforcement type
  double valore72 = 0.0;
  int32_t materiale = 0;        // index in the geometry's materials
  int32_t valore84 = 0;
  int32_t estremi[2] = {};      // one value per end
  int32_t rinforzo = -1;        // index in the project's reinforcements, -1 none
  int32_t flag = 0;

  cTrave() = default;
  cTrave(const PointR& a, const PointR& b, int tipo_) : tipo(tipo_), segmento(a, b) {}

  PointR Direzione() const { return segmento.Direzione(); }
  int32_t& ValoreEstremo(int i) { return estremi[i]; }

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r);
};
