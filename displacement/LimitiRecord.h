#pragma once
// What every index of a displacement model's records must lie within, known
// from the geometry and the model's counts before the first record is read:
// each record is checked as it is read, the model never walked twice.
#include <cstdint>

namespace record {

struct Limiti {
  int32_t punti = 0, blocchi = 0, interfacce = 0, nodi = 0, materiali = 0, travi = 0;
};

// i in [0, n); unsigned, so one comparison takes the negatives too.
inline bool Dentro(int32_t i, int32_t n) { return static_cast<uint32_t>(i) < static_cast<uint32_t>(n); }
// -1 ("none") or i in [0, n).
inline bool DentroOAssente(int32_t i, int32_t n) {
  return static_cast<uint32_t>(i) + 1u <= static_cast<uint32_t>(n);
}

}  // namespace record
