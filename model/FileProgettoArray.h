#pragma once
// Internal to the project-file reader: arrays whose count an earlier record
// gave. The count is checked against the bytes left before anything is
// allocated, and the array grows only as its items prove to be there, so a
// damaged count can neither exhaust memory nor read past the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/FlussoBinario.h"

namespace file_progetto {

// n items read one by one with `leggi`; `dest` is replaced only when all are read.
template <class T, class F>
bool LeggiArray(LettoreBinario& r, int32_t n, size_t minimo, std::vector<T>& dest, F leggi) {
  if (!r.ContoValido(n, minimo)) return false;
  std::vector<T> letti;
  // Room for the items of any sound file at once; a damaged count gets no more.
  letti.reserve(std::min<size_t>(static_cast<size_t>(n), 4096));
  // Each item is read in its place: on failure the whole array goes.
  for (int32_t i = 0; i < n; ++i)
    if (!leggi(letti.emplace_back()) || !r.Ok()) return false;
  dest = std::move(letti);
  return true;
}

}  // namespace file_progetto
