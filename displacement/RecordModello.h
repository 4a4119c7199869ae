#pragma once
// Internal to the side files of the displacement models: the field lists of
// their fixed records, shared by the readers and the writers, and the
// counted sequences of records.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/FlussoBinario.h"
#include "geometry/Lista.h"
#include "geometry/PointR.h"
#include "geometry/Segmento.h"
#include "platform/Campi.h"

class Vettore;
class cPolilinea;

namespace record {

// What every index of a model's records must lie within: the sizes of the
// model's arrays and of the geometry's materials and reinforcement lines,
// all known before the first record is read.
struct Limiti {
  int32_t punti = 0, blocchi = 0, interfacce = 0, nodi = 0, materiali = 0, travi = 0;
};

// i in [0, n); unsigned, so one comparison takes the negatives too.
inline bool Dentro(int32_t i, int32_t n) { return static_cast<uint32_t>(i) < static_cast<uint32_t>(n); }
// -1 ("none") or i in [0, n).
inline bool DentroOAssente(int32_t i, int32_t n) {
  return static_cast<uint32_t>(i) + 1u <= static_cast<uint32_t>(n);
}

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

// `n` records of `dimensione` bytes each, checked as one block, each
// decoded in its place by decodifica(item, reader), which says whether the
// record is sound: one built aside and copied over stalls on every record.
// `dest` takes exactly the n records; false when any is not sound (all are
// decoded all the same: one test at the end instead of a branch per record).
template <class T, class D>
bool LeggiFissiInPosto(LettoreBinario& r, int32_t n, size_t dimensione, std::vector<T>& dest, D decodifica) {
  if (!r.ContoValido(n, dimensione)) return false;
  const uint8_t* p = r.Blocco(static_cast<size_t>(n) * dimensione);
  if (!p) return false;
  dest.clear();
  dest.resize(static_cast<size_t>(n));
  bool ok = true;
  for (T& t : dest) {
    campi::LettoreBlocco l(p);
    ok &= decodifica(t, l);
    p += dimensione;
  }
  return ok;
}

// `n` records of at least `byteMinimi` bytes appended to `dest`, each read in
// its place by leggi(item).
template <class T, class L>
bool LeggiInPosto(LettoreBinario& r, int32_t n, size_t byteMinimi, std::vector<T>& dest, L leggi) {
  if (!r.ContoValido(n, byteMinimi)) return false;
  dest.reserve(dest.size() + static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i)
    if (!leggi(dest.emplace_back())) return false;
  return true;
}

}  // namespace record
