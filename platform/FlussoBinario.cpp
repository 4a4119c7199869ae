/*
 * Moves values and text to and from a binary stream through one buffer at each end. The writer
 * appends at fine_ and, when it has a sink, empties its window there and advances base_, so the
 * positions callers give remain positions in the whole stream. The reader serves what lies between
 * pos_ and fine_ and calls Porta when that is not enough; a shortage or a failed source clears ok_
 * for good. Text is Windows-1252 on file and UTF-8 in memory.
 */
#include "platform/FlussoBinario.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/Utf8.h"
#include "platform/Windows1252.h"

void ScrittoreBinario::Riserva(size_t n) {
  if (!pozzo_ && dati_.size() - fine_ < n) dati_.resize(fine_ + n);
}

void ScrittoreBinario::Scarica() {
  if (!pozzo_ || fine_ == 0) return;
  pozzo_->Ricevi(dati_.data(), fine_);
  base_ += fine_;
  fine_ = 0;
}

// Doubling keeps the copies of a long write to about its own size; with a
// sink the window is emptied instead.
void ScrittoreBinario::Cresci(size_t n) {
  // Once emptied, the window only has to hold this block: a window of 512 bytes asked for 600
  // becomes 600.
  if (pozzo_) {
    Scarica();
    if (dati_.size() < n) dati_.resize(std::max(n, finestra_));
    return;
  }
  dati_.resize(std::max({fine_ + n, 2 * dati_.size(), size_t{4096}}));
}

void ScrittoreBinario::Bytes(const void* dati, size_t n) {
  if (n) std::memcpy(Spazio(n), dati, n);
}

void ScrittoreBinario::Doubles(const double* v, size_t n) {
  uint8_t* p = Spazio(8 * n);
  for (size_t i = 0; i < n; ++i, p += 8) std::memcpy(p, Codifica(std::bit_cast<uint64_t>(v[i])).data(), 8);
}

// The limit applies to the converted bytes, so an accented letter of two UTF-8 bytes takes one in
// the field.
void ScrittoreBinario::Campo(std::string_view testo, size_t campo) {
  const std::string byte = Windows1252DaUtf8(testo);
  const size_t len = std::min(byte.size(), campo);
  Bytes(byte.data(), len);
  Zeri(campo - len);
}

// A buffer of the field's size holds at most `campo` bytes.
void ScrittoreBinario::Testo(const char* s, size_t campo) { Campo(s ? std::string_view(s, strnlen(s, campo)) : "", campo); }

void ScrittoreBinario::Testo(const std::string& s, size_t campo) { Campo(s.c_str(), campo); }

void ScrittoreBinario::Zeri(size_t n) {
  if (n) std::memset(Spazio(n), 0, n);
}

void ScrittoreBinario::IntA(size_t posizione, int32_t v) { BytesA(posizione, Codifica(static_cast<uint32_t>(v)).data(), 4); }

void ScrittoreBinario::BytesA(size_t posizione, const void* dati, size_t n) {
  if (posizione >= Dimensione()) return;
  n = std::min(n, Dimensione() - posizione);
  const auto* p = static_cast<const uint8_t*>(dati);
  // The sink cannot give bytes back, so the part it already has is skipped: with base_ 100, four
  // bytes for position 98 lose their first two and the others land at the window's start.
  if (posizione < base_) {
    riscritto_ = true;
    const size_t presi = std::min(n, base_ - posizione);
    p += presi;
    posizione += presi;
    n -= presi;
  }
  if (n) std::memcpy(dati_.data() + (posizione - base_), p, n);
}

void ScrittoreBinario::Tronca(size_t posizione) {
  if (posizione < base_) {
    riscritto_ = true;
    // Moving base_ back makes Dimensione() equal the cut position, with nothing left in the
    // window.
    base_ = posizione;
    fine_ = 0;
  } else {
    fine_ = std::min(fine_, posizione - base_);
  }
}

bool LettoreBinario::Bytes(void* dest, size_t n) {
  const uint8_t* p = Prendi(n);
  if (!p) {
    if (n) std::memset(dest, 0, n);
    return false;
  }
  if (n) std::memcpy(dest, p, n);
  return true;
}

void LettoreBinario::Testo(char* dest, size_t campo) {
  if (campo == 0) return;
  CopiaInBuffer(dest, campo, Testo(campo));
}

std::string LettoreBinario::Testo(size_t campo) {
  std::string s(campo, '\0');
  if (!Bytes(s.data(), campo)) return {};
  s.resize(strnlen(s.c_str(), campo));
  return Utf8DaWindows1252(s);
}

bool LettoreBinario::Salta(size_t n) {
  if (!ok_ || n > n_ - pos_) {
    ok_ = false;
    return false;
  }
  pos_ += n;
  // Skipped past the window: nothing is in hand until the next read.
  if (pos_ > fine_) inizio_ = fine_ = pos_;
  return true;
}

bool LettoreBinario::Porta(size_t n) {
  if (!ok_ || n > n_ - pos_ || !sorgente_) {
    ok_ = false;
    return false;
  }
  // The unread bytes in hand move to the front; the window fills up to its
  // size, which grows to hold the largest block asked for.
  const size_t tenuti = fine_ - pos_;
  // With 10 bytes unread, n 100, a window of 64 and 1000 bytes left, voluti is 100 and only the 90
  // missing are read.
  const size_t voluti = std::min(n_ - pos_, std::max({n, finestraMinima_, capacita_}));
  const uint8_t* da = Qui();
  if (capacita_ < voluti) {
    auto nuova = std::make_unique_for_overwrite<uint8_t[]>(voluti);
    if (tenuti) std::memcpy(nuova.get(), da, tenuti);
    finestra_ = std::move(nuova);
    capacita_ = voluti;
  } else if (tenuti) {
    // Both ranges lie in the same window and may overlap, which memcpy does not allow.
    std::memmove(finestra_.get(), da, tenuti);
  }
  dati_ = finestra_.get();
  inizio_ = pos_;
  fine_ = pos_ + tenuti;
  if (!sorgente_->Leggi(fine_, finestra_.get() + tenuti, voluti - tenuti)) {
    ok_ = false;
    return false;
  }
  fine_ = pos_ + voluti;
  return true;
}
