#pragma once
// The stored image of a record: the bytes its writer puts in the file. Two
// records with the same image are the same to the file, whatever their own
// `==` says (some leave out a name, a colour or the order of a polygon's
// vertices); two with different images are not, so an edit that changes the
// image must reach the file.
//
// A record is written by its `Scrivi(w)`; a record whose writer has another
// name gives a free `ScriviImmagine(w, record)` beside its type. A vector is
// its size and its elements; a number its bytes. Anything else has no stored
// form (a setting kept outside the project): `immagine::Salvato` says which.
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/FlussoBinario.h"

namespace immagine {

template <class T>
struct Vettore : std::false_type {};
template <class T, class A>
struct Vettore<std::vector<T, A>> : std::true_type {};

template <class T>
concept Numero = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <class T>
concept ConScrivi = requires(const T& r, ScrittoreBinario& w) { r.Scrivi(w); };
template <class T>
concept ConScriviImmagine = requires(const T& r, ScrittoreBinario& w) { ScriviImmagine(w, r); };

template <class T>
constexpr bool Salvato() {
  if constexpr (Vettore<T>::value) return Salvato<typename T::value_type>();
  else return Numero<T> || ConScrivi<T> || ConScriviImmagine<T>;
}

template <class T>
void Scrivi(ScrittoreBinario& w, const T& r) {
  if constexpr (Vettore<T>::value) {
    w.Int(static_cast<int32_t>(r.size()));
    for (const auto& x : r) Scrivi(w, x);
  } else if constexpr (Numero<T>) {
    w.Bytes(&r, sizeof r);
  } else if constexpr (ConScriviImmagine<T>) {
    ScriviImmagine(w, r);
  } else {
    r.Scrivi(w);
  }
}

}  // namespace immagine

template <class T>
  requires(immagine::Salvato<T>())
std::vector<uint8_t> ImmagineSalvata(const T& r) {
  ScrittoreBinario w;
  immagine::Scrivi(w, r);
  return w.Prendi();
}

// True when the two records would leave the same bytes in the file.
template <class T>
  requires(immagine::Salvato<T>())
bool StessaImmagine(const T& a, const T& b) {
  return ImmagineSalvata(a) == ImmagineSalvata(b);
}
