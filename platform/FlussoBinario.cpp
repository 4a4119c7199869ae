#include "platform/FlussoBinario.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/Utf8.h"
#include "platform/Windows1252.h"

namespace {

template <typename U>
void AccodaLE(std::vector<uint8_t>& v, U x) {
  for (size_t i = 0; i < sizeof(U); ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

template <typename U>
U DecodificaLE(const uint8_t* p) {
  U x = 0;
  for (size_t i = 0; i < sizeof(U); ++i) x |= static_cast<U>(p[i]) << (8 * i);
  return x;
}

}  // namespace

void ScrittoreBinario::Int(int32_t v) { AccodaLE(dati_, static_cast<uint32_t>(v)); }

void ScrittoreBinario::Double(double v) { AccodaLE(dati_, std::bit_cast<uint64_t>(v)); }

void ScrittoreBinario::Byte(uint8_t v) { dati_.push_back(v); }

void ScrittoreBinario::Bytes(const void* dati, size_t n) {
  const auto* p = static_cast<const uint8_t*>(dati);
  dati_.insert(dati_.end(), p, p + n);
}

void ScrittoreBinario::Campo(std::string_view testo, size_t campo) {
  const std::string byte = Windows1252DaUtf8(testo);
  const size_t len = std::min(byte.size(), campo);
  Bytes(byte.data(), len);
  Zeri(campo - len);
}

// A buffer of the field's size holds at most `campo` bytes.
void ScrittoreBinario::Testo(const char* s, size_t campo) { Campo(s ? std::string_view(s, strnlen(s, campo)) : "", campo); }

void ScrittoreBinario::Testo(const std::string& s, size_t campo) { Campo(s.c_str(), campo); }

void ScrittoreBinario::Zeri(size_t n) { dati_.insert(dati_.end(), n, 0); }

void ScrittoreBinario::IntA(size_t posizione, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (size_t i = 0; i < 4 && posizione + i < dati_.size(); ++i)
    dati_[posizione + i] = static_cast<uint8_t>(u >> (8 * i));
}

bool LettoreBinario::Prendi(void* dest, size_t n) {
  if (!ok_ || n > n_ - pos_) {
    ok_ = false;
    std::memset(dest, 0, n);
    return false;
  }
  std::memcpy(dest, dati_ + pos_, n);
  pos_ += n;
  return true;
}

int32_t LettoreBinario::Int() {
  uint8_t b[4];
  return Prendi(b, 4) ? static_cast<int32_t>(DecodificaLE<uint32_t>(b)) : 0;
}

double LettoreBinario::Double() {
  uint8_t b[8];
  return Prendi(b, 8) ? std::bit_cast<double>(DecodificaLE<uint64_t>(b)) : 0.0;
}

uint8_t LettoreBinario::Byte() {
  uint8_t b = 0;
  Prendi(&b, 1);
  return b;
}

bool LettoreBinario::Bytes(void* dest, size_t n) { return Prendi(dest, n); }

void LettoreBinario::Testo(char* dest, size_t campo) {
  if (campo == 0) return;
  CopiaInBuffer(dest, campo, Testo(campo));
}

std::string LettoreBinario::Testo(size_t campo) {
  std::string s(campo, '\0');
  if (!Prendi(s.data(), campo)) return {};
  s.resize(strnlen(s.c_str(), campo));
  return Utf8DaWindows1252(s);
}

bool LettoreBinario::Salta(size_t n) {
  if (!ok_ || n > n_ - pos_) {
    ok_ = false;
    return false;
  }
  pos_ += n;
  return true;
}

int32_t LettoreBinario::Conteggio(size_t byteMinimi, int32_t massimo) {
  const int32_t n = Int();
  return ContoValido(n, byteMinimi, massimo) ? n : 0;
}

bool LettoreBinario::ContoValido(int64_t n, size_t byteMinimi, int64_t massimo) {
  if (!ok_) return false;
  if (n < 0 || n > massimo || (byteMinimi > 0 && static_cast<uint64_t>(n) > (n_ - pos_) / byteMinimi)) ok_ = false;
  return ok_;
}
