#pragma once
// Each stored record lists its slots once, in file order, in a function
// template `Campi(record, visitatore)`; the binary writer, the reader and the
// field-by-field comparison all walk that one list, so a layout is written
// down in exactly one place.
//
// A slot is an int32, a double, a byte, a NUL-padded character field or a block of
// reserved bytes; `Pad()` is the 4-byte filler that keeps the next double on
// an 8-byte boundary: written as zeros, skipped on reading, never compared.
#include "platform/FlussoBinario.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace campi {

class Scrittore {
public:
  explicit Scrittore(ScrittoreBinario& w) : w_(w) {}
  void operator()(const int32_t& v) { w_.Int(v); }
  void operator()(const double& v) { w_.Double(v); }
  void operator()(const uint8_t& v) { w_.Byte(v); }
  template <size_t N>
  void operator()(const char (&s)[N]) { w_.Testo(s, N); }
  template <size_t N>
  void operator()(const uint8_t (&b)[N]) { w_.Bytes(b, N); }
  void Pad() { w_.Zeri(4); }

private:
  ScrittoreBinario& w_;
};

class Lettore {
public:
  explicit Lettore(LettoreBinario& r) : r_(r) {}
  void operator()(int32_t& v) { v = r_.Int(); }
  void operator()(double& v) { v = r_.Double(); }
  void operator()(uint8_t& v) { v = r_.Byte(); }
  template <size_t N>
  void operator()(char (&s)[N]) { r_.Testo(s, N); }
  template <size_t N>
  void operator()(uint8_t (&b)[N]) { r_.Bytes(b, N); }
  void Pad() { r_.Salta(4); }

private:
  LettoreBinario& r_;
};

// Collects the values of every slot but the fillers, for comparisons.
struct Raccoglitore {
  std::vector<int32_t> interi;
  std::vector<double> reali;
  std::vector<std::string> testi;
  void operator()(const int32_t& v) { interi.push_back(v); }
  void operator()(const double& v) { reali.push_back(v); }
  void operator()(const uint8_t& v) { interi.push_back(v); }
  template <size_t N>
  void operator()(const char (&s)[N]) { testi.emplace_back(s, N); }
  template <size_t N>
  void operator()(const uint8_t (&b)[N]) { testi.emplace_back(reinterpret_cast<const char*>(b), N); }
  void Pad() {}
  // Doubles compare with ==, as the program compares them.
  bool operator==(const Raccoglitore&) const = default;
};

template <class T, class F>
void Scrivi(ScrittoreBinario& w, const T& r, F campi) {
  Scrittore s(w);
  campi(r, s);
}

// Reads into a copy and commits only a complete read: a short or failed stream
// leaves the record as it was.
template <class T, class F>
bool Leggi(LettoreBinario& r, T& dest, F campi) {
  T tmp = dest;
  Lettore l(r);
  campi(tmp, l);
  if (!r.Ok()) return false;
  dest = tmp;
  return true;
}

template <class T, class F>
bool Uguali(const T& a, const T& b, F campi) {
  Raccoglitore ra, rb;
  campi(a, ra);
  campi(b, rb);
  return ra == rb;
}

}  // namespace campi
