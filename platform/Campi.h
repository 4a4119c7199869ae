#pragma once
// Each stored record lists its slots once, in file order, in a function
// template `Campi(record, visitatore)`; the binary writer, the reader and the
// field-by-field comparison all walk that one list, so a layout is written
// down in exactly one place.
//
// A slot is an int32, a double, a byte, a NUL-padded character field, a block
// of reserved bytes or an array of slots; `Pad(n)` is n filler bytes (4 by
// default, the filler that keeps the next double on an 8-byte boundary):
// written as zeros, skipped on reading, never compared.
// A nested record (a point, a record inside a record) is a slot too when a
// function template `CampiDi(record, visitatore)`, found beside its type,
// lists its own slots. An object with its own binary form (`Scrivi(w)`,
// `Leggi(r)`) and its own `==` (a polygon, a point list) is a slot that is
// written, read and compared as that object does it.
//
// Slots the stored image and the comparison treat differently:
//   v.NonConfrontato(x)  stored, not compared;
//   v.SoloInMemoria(x)   compared, not stored (or stored by other code);
//   v.Come<T>(x, f)      stored as T = f(x) and read back into x as a T;
//   if (v.Dopo(data))    the slots a file holds only when it was written after
//                        that date: the reader asks the version it was given,
//                        the writer (always the current layout) and the
//                        comparison take them.
#include "platform/FlussoBinario.h"

#include <cassert>
#include <cstddef>
#include <climits>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace campi {

template <class R, class V>
concept ConCampi = requires(R& r, V& v) { CampiDi(r, v); };

// An object that stores and compares itself.
template <class R>
concept Oggetto = !std::is_array_v<R> && requires(const R& r, R& m, ScrittoreBinario& w, LettoreBinario& l) {
  r.Scrivi(w);
  { m.Leggi(l) } -> std::convertible_to<bool>;
  { r == r } -> std::convertible_to<bool>;
};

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
  template <class T, size_t N>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, uint8_t>)
  void operator()(const T (&a)[N]) {
    for (const T& x : a) (*this)(x);
  }
  template <class R>
    requires ConCampi<const R, Scrittore>
  void operator()(const R& r) { CampiDi(r, *this); }
  template <class R>
    requires(Oggetto<R> && !ConCampi<const R, Scrittore>)
  void operator()(const R& r) { r.Scrivi(w_); }
  void Pad(size_t n = 4) { w_.Zeri(n); }
  template <class T>
  void NonConfrontato(const T& x) { (*this)(x); }
  template <class T>
  void SoloInMemoria(const T&) {}
  template <class T, class U, class F>
  void Come(const U& x, F converti) { (*this)(static_cast<T>(converti(x))); }
  bool Dopo(int32_t) const { return true; }

private:
  ScrittoreBinario& w_;
};

// What both readers do alike with the slots they read as another type or
// do not read at all.
template <class D>
class LetturaComune {
public:
  template <class T>
  void NonConfrontato(T& x) { Io()(x); }
  template <class T>
  void SoloInMemoria(T&) {}
  template <class T, class U, class F>
  void Come(U& x, F) {
    T t{};
    Io()(t);
    x = static_cast<U>(t);
  }

private:
  D& Io() { return static_cast<D&>(*this); }
};

class Lettore : public LetturaComune<Lettore> {
public:
  // `versione`: the date of the file being read; the latest layout by default.
  explicit Lettore(LettoreBinario& r, int32_t versione = INT32_MAX) : r_(r), versione_(versione) {}
  void operator()(int32_t& v) { v = r_.Int(); }
  void operator()(double& v) { v = r_.Double(); }
  void operator()(uint8_t& v) { v = r_.Byte(); }
  template <size_t N>
  void operator()(char (&s)[N]) { r_.Testo(s, N); }
  template <size_t N>
  void operator()(uint8_t (&b)[N]) { r_.Bytes(b, N); }
  template <class T, size_t N>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, uint8_t>)
  void operator()(T (&a)[N]) {
    for (T& x : a) (*this)(x);
  }
  template <class R>
    requires ConCampi<R, Lettore>
  void operator()(R& r) { CampiDi(r, *this); }
  template <class R>
    requires(Oggetto<R> && !ConCampi<R, Lettore>)
  void operator()(R& r) {
    if (r_.Ok() && !r.Leggi(r_)) r_.Fallisci();
  }
  void Pad(size_t n = 4) { r_.Salta(n); }
  bool Dopo(int32_t data) const { return versione_ > data; }

private:
  LettoreBinario& r_;
  int32_t versione_;
};

// Decodes the slots of a fixed-size record from bytes already checked, with
// no check per value: int32, double, byte, arrays and nested records of them,
// fillers. A text or an object with its own binary form has no place here.
class LettoreBlocco : public LetturaComune<LettoreBlocco> {
public:
  explicit LettoreBlocco(const uint8_t* p) : p_(p) {}
  void operator()(int32_t& v) {
    v = LettoreBinario::DecodificaInt(p_);
    p_ += sizeof(int32_t);
  }
  void operator()(double& v) {
    v = LettoreBinario::DecodificaDouble(p_);
    p_ += sizeof(double);
  }
  void operator()(uint8_t& v) { v = *p_++; }
  template <size_t N>
  void operator()(double (&a)[N]) {
    LettoreBinario::DecodificaDoubles(p_, N, a);
    p_ += N * sizeof(double);
  }
  template <class T, size_t N>
    requires(!std::is_same_v<T, char>)
  void operator()(T (&a)[N]) {
    for (T& x : a) (*this)(x);
  }
  template <class R>
    requires ConCampi<R, LettoreBlocco>
  void operator()(R& r) { CampiDi(r, *this); }
  void Pad(size_t n = 4) { p_ += n; }
  // The latest layout: every slot.
  bool Dopo(int32_t) const { return true; }
  const uint8_t* Posizione() const { return p_; }

private:
  const uint8_t* p_;
};

// Collects the values of every compared slot, for comparisons; objects are
// kept by address and compared with their own `==`.
struct Raccoglitore {
  struct Riferimento {
    const void* oggetto;
    bool (*uguali)(const void*, const void*);
  };
  std::vector<int32_t> interi;
  std::vector<double> reali;
  std::vector<std::string> testi;
  std::vector<Riferimento> oggetti;
  void operator()(const int32_t& v) { interi.push_back(v); }
  void operator()(const double& v) { reali.push_back(v); }
  void operator()(const uint8_t& v) { interi.push_back(v); }
  // A text up to its terminator, as it is written: what follows it is no data.
  template <size_t N>
  void operator()(const char (&s)[N]) { testi.emplace_back(s, strnlen(s, N)); }
  template <size_t N>
  void operator()(const uint8_t (&b)[N]) { testi.emplace_back(reinterpret_cast<const char*>(b), N); }
  template <class T, size_t N>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, uint8_t>)
  void operator()(const T (&a)[N]) {
    for (const T& x : a) (*this)(x);
  }
  template <class R>
    requires ConCampi<const R, Raccoglitore>
  void operator()(const R& r) { CampiDi(r, *this); }
  // Anything else that has its own `==` (an object, an array kept beside the record).
  template <class R>
    requires(!std::is_array_v<R> && !ConCampi<const R, Raccoglitore> && requires(const R& r) { r == r; })
  void operator()(const R& r) {
    oggetti.push_back({&r, [](const void* a, const void* b) { return *static_cast<const R*>(a) == *static_cast<const R*>(b); }});
  }
  void Pad(size_t = 4) {}
  template <class T>
  void NonConfrontato(const T&) {}
  template <class T>
  void SoloInMemoria(const T& x) { (*this)(x); }
  template <class T, class U, class F>
  void Come(const U& x, F converti) { (*this)(static_cast<T>(converti(x))); }
  bool Dopo(int32_t) const { return true; }
  // Doubles compare with ==, as the program compares them.
  bool operator==(const Raccoglitore& o) const {
    if (interi != o.interi || reali != o.reali || testi != o.testi || oggetti.size() != o.oggetti.size()) return false;
    for (size_t i = 0; i < oggetti.size(); ++i)
      if (oggetti[i].uguali != o.oggetti[i].uguali || !oggetti[i].uguali(oggetti[i].oggetto, o.oggetti[i].oggetto))
        return false;
    return true;
  }
};

template <class T, class F>
void Scrivi(ScrittoreBinario& w, const T& r, F campi) {
  Scrittore s(w);
  campi(r, s);
}

// Reads into a copy and commits only a complete read: a short or failed stream
// leaves the record as it was.
template <class T, class F>
bool Leggi(LettoreBinario& r, T& dest, F campi, int32_t versione = INT32_MAX) {
  T tmp = dest;
  Lettore l(r, versione);
  campi(tmp, l);
  if (!r.Ok()) return false;
  dest = std::move(tmp);
  return true;
}

// A record of the latest layout whose slots take exactly `dimensione` bytes:
// the bytes are checked once, then decoded straight into `dest`; a short
// stream leaves the record as it was.
template <class T, class F>
bool LeggiBlocco(LettoreBinario& r, T& dest, F campi, size_t dimensione) {
  const uint8_t* p = r.Blocco(dimensione);
  if (!p) return false;
  LettoreBlocco l(p);
  campi(dest, l);
  assert(l.Posizione() == p + dimensione);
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
