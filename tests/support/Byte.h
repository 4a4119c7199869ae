#pragma once
// Reading values back out of a written record image, for offset checks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/FlussoBinario.h"

inline int32_t IntA(const std::vector<uint8_t>& b, size_t offset) {
  if (offset + 4 > b.size()) return INT32_MIN;
  LettoreBinario r(b.data() + offset, 4);
  return r.Int();
}

inline double DoubleA(const std::vector<uint8_t>& b, size_t offset) {
  if (offset + 8 > b.size()) return -1e300;
  LettoreBinario r(b.data() + offset, 8);
  return r.Double();
}
