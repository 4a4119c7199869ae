#pragma once
// The one way records reach and leave their files: field by field, 32-bit ints
// and IEEE doubles in little-endian order, character fields NUL-padded to their
// size. Never a raw image of a C++ struct, so the layouts stay those of the
// file whatever the compiler does with padding.
//
// The reader checks every read against the bytes actually there. A read past
// the end, a negative or impossible count, marks the reader failed; from then
// on every read gives zero and `Ok()` stays false, so a caller may read a whole
// record and check once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ScrittoreBinario {
public:
  void Int(int32_t v);
  void Double(double v);
  void Byte(uint8_t v);
  void Bytes(const void* dati, size_t n);
  // A character field of exactly `campo` bytes: the UTF-8 text up to its first
  // NUL or the field's size, in Windows-1252 as files hold text, then NULs.
  void Testo(const char* s, size_t campo);
  // A string may take more bytes than the field in memory and still fit on file.
  void Testo(const std::string& s, size_t campo);
  // Zero bytes: fillers and pointer slots, which are never written as they are in memory.
  void Zeri(size_t n);
  // Overwrites an int already written (counts known only at the end).
  void IntA(size_t posizione, int32_t v);

  size_t Dimensione() const { return dati_.size(); }
  const std::vector<uint8_t>& Dati() const { return dati_; }
  std::vector<uint8_t>&& Prendi() { return std::move(dati_); }

private:
  void Campo(std::string_view testo, size_t campo);

  std::vector<uint8_t> dati_;
};

class LettoreBinario {
public:
  LettoreBinario(const uint8_t* dati, size_t n) : dati_(dati), n_(n) {}
  explicit LettoreBinario(const std::vector<uint8_t>& v) : dati_(v.data()), n_(v.size()) {}
  // The reader keeps a pointer into the bytes: a temporary would die under it.
  explicit LettoreBinario(std::vector<uint8_t>&&) = delete;

  int32_t Int();
  double Double();
  uint8_t Byte();
  // Copies n bytes, or zero-fills the destination and fails when fewer are left.
  bool Bytes(void* dest, size_t n);
  // A character field of `campo` bytes, Windows-1252 on file, as UTF-8 into a
  // buffer of the same size: a text that grows past it is cut at a character
  // boundary, and the last byte is always NUL.
  void Testo(char* dest, size_t campo);
  // The same as a string, which may take more bytes than the field: it still
  // fits the field once written.
  std::string Testo(size_t campo);
  bool Salta(size_t n);
  // A count that must lie in [0, massimo] and leave room for that many items
  // of at least `byteMinimi` bytes each; otherwise the reader fails and 0 is returned.
  int32_t Conteggio(size_t byteMinimi, int32_t massimo = INT32_MAX);
  // The same check of a count read elsewhere (an earlier record gave it):
  // false, and the reader failed, when it does not hold; false too on a
  // reader that had failed already.
  bool ContoValido(int64_t n, size_t byteMinimi, int64_t massimo = INT32_MAX);

  bool Ok() const { return ok_; }
  void Fallisci() { ok_ = false; }
  size_t Posizione() const { return pos_; }
  size_t Rimanenti() const { return ok_ ? n_ - pos_ : 0; }
  bool Finito() const { return pos_ == n_; }

private:
  bool Prendi(void* dest, size_t n);

  const uint8_t* dati_;
  size_t n_;
  size_t pos_ = 0;
  bool ok_ = true;
};
