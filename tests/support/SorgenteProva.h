#pragma once
// Bytes in memory served to a LettoreBinario as a file serves them, a window
// at a time; past `limite` they are not there, as in a file that shrank while
// it was read.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/FlussoBinario.h"

class SorgenteProva final : public SorgenteBinaria {
public:
  explicit SorgenteProva(const std::vector<uint8_t>& b, size_t limite = SIZE_MAX) : b_(b), limite_(limite) {}

  bool Leggi(size_t posizione, uint8_t* dest, size_t n) override {
    ++letture;
    if (posizione > b_.size() || n > b_.size() - posizione || posizione + n > limite_) return false;
    if (n) std::memcpy(dest, b_.data() + posizione, n);
    return true;
  }
  size_t Dimensione() const { return b_.size(); }

  int letture = 0;

private:
  const std::vector<uint8_t>& b_;
  size_t limite_;
};
