#pragma once
// Internal to the side files of the displacement models: the field lists of
// their fixed records, shared by the readers and the writers, and the
// counted sequences of records.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "displacement/LimitiRecord.h"
#include "platform/FlussoBinario.h"
#include "geometry/Lista.h"
#include "geometry/PointR.h"
#include "geometry/Segmento.h"
#include "platform/Campi.h"

class Vettore;
class cPolilinea;

namespace record {

template <class P, class V>
void Punto(P& p, V& v) {
  v(p.x);
  v(p.y);
}

template <class S, class V>
void Segmento(S& s, V& v) {
  Punto(s.A, v);
  Punto(s.B, v);
}

// `n` records of a fixed size, checked against the bytes there before the
// array is allocated; false (the array untouched) on a short stream.
template <class T, class F>
bool LeggiArray(LettoreBinario& r, int32_t n, size_t dimensione, std::vector<T>& dest, F campi) {
  if (!r.ContoValido(n, dimensione)) return false;
  std::vector<T> letti(static_cast<size_t>(n));
  campi::Lettore l(r);
  for (T& t : letti) campi(t, l);
  if (!r.Ok()) return false;
  dest = std::move(letti);
  return true;
}

template <class T, class F>
void ScriviArray(ScrittoreBinario& w, const std::vector<T>& v, F campi) {
  campi::Scrittore s(w);
  for (const T& t : v) campi(t, s);
}

// The `Vettore` form: int32 n, n doubles.
void ScriviVettore(ScrittoreBinario& w, const Vettore& v);
// A list of triples: int32 n, three doubles each.
template <int N>
void ScriviTriple(ScrittoreBinario& w, const Lista<cPoint3D, N>& l) {
  l.Scrivi(w);
}
template <int N>
bool LeggiTriple(LettoreBinario& r, Lista<cPoint3D, N>& l) {
  return l.Leggi(r);
}

// Records with a reader of their own, `n` of them (each at least
// `byteMinimi` bytes): the count is checked before the array is sized.
template <class T, class L>
bool LeggiRecord(LettoreBinario& r, int32_t n, size_t byteMinimi, std::vector<T>& dest, L leggi) {
  if (!r.ContoValido(n, byteMinimi)) return false;
  std::vector<T> letti(static_cast<size_t>(n));
  for (T& t : letti)
    if (!leggi(t)) return false;
  dest = std::move(letti);
  return true;
}

// `n` records of `T::Dimensione` bytes each, checked as one block, each
// built where it lies by T(bytes, m), which gives every field its value
// once: a record first made with its defaults and then decoded over is
// written twice (the bytes read might, for all the compiler knows, be the
// record's own), and one built aside and copied stalls on every record.
// `dest` takes exactly the n records; false when any has an index beyond
// `l` (all are built all the same: one test at the end, no branch per record).
template <class T, class M>
bool CostruisciFissi(LettoreBinario& r, int32_t n, M* m, const Limiti& l, std::vector<T>& dest) {
  if (!r.ContoValido(n, T::Dimensione)) return false;
  const uint8_t* p = r.Blocco(static_cast<size_t>(n) * T::Dimensione);
  if (!p) return false;
  dest.clear();
  dest.reserve(static_cast<size_t>(n));
  bool ok = true;
  for (int32_t i = 0; i < n; ++i, p += T::Dimensione) ok &= dest.emplace_back(p, m).IndiciEntro(l);
  return ok;
}

// `n` records of at least `byteMinimi` bytes appended to `dest`, each built
// in its place from its fixed part of `fissi` bytes by T(bytes, m), then the
// rest read into it by resto(item, bytes); false as soon as one fails, with
// `dest` then holding a part to be dropped.
template <class T, class M, class R>
bool CostruisciInPosto(LettoreBinario& r, int32_t n, size_t byteMinimi, size_t fissi, M* m, std::vector<T>& dest,
                       R resto) {
  if (!r.ContoValido(n, byteMinimi)) return false;
  dest.reserve(dest.size() + static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const uint8_t* p = r.Blocco(fissi);
    if (!p || !resto(dest.emplace_back(p, m), p)) return false;
  }
  return true;
}

// One such record into `dest`, which stays as it was on false.
template <class T, class M, class R>
bool CostruisciUno(LettoreBinario& r, size_t fissi, M* m, T& dest, R resto) {
  const uint8_t* p = r.Blocco(fissi);
  if (!p) return false;
  T t(p, m);
  if (!resto(t, p)) return false;
  dest = std::move(t);
  return true;
}

}  // namespace record
