#pragma once
// Checks a plain record against a table of its slots written down from the
// record's published layout: byte offset, kind, start-up value and the field
// that holds it. One table serves the size, the offsets, the defaults, the
// binary round trip and the text forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "support/Byte.h"

namespace tracciato {

enum class Tipo { Int, Double, Byte };

template <class T>
struct Campo {
  size_t offset;
  Tipo tipo;
  double iniziale;
  std::function<double(const T&)> leggi;
};

template <class M>
constexpr Tipo TipoDi() {
  if constexpr (std::is_same_v<M, double>) return Tipo::Double;
  else if constexpr (std::is_same_v<M, uint8_t>) return Tipo::Byte;
  else return Tipo::Int;
}

// CAMPO(offset, field, start-up value) inside a function where `R` names the record type.
#define CAMPO(off, membro, valore)                                                         \
  tracciato::Campo<R> {                                                                    \
    off, tracciato::TipoDi<std::remove_cvref_t<decltype(std::declval<R&>().membro)>>(),    \
        static_cast<double>(valore), [](const R& r) { return static_cast<double>(r.membro); } \
  }

inline size_t Larghezza(Tipo t) { return t == Tipo::Double ? 8 : t == Tipo::Int ? 4 : 1; }

inline double Decodifica(const std::vector<uint8_t>& b, size_t off, Tipo t) {
  if (t == Tipo::Double) return DoubleA(b, off);
  if (t == Tipo::Byte) return b.at(off);
  return IntA(b, off);
}

inline void Codifica(std::vector<uint8_t>& b, size_t off, Tipo t, double v) {
  if (t == Tipo::Double) {
    std::memcpy(&b[off], &v, 8);
  } else if (t == Tipo::Byte) {
    b[off] = static_cast<uint8_t>(v);
  } else {
    const auto i = static_cast<int32_t>(v);
    std::memcpy(&b[off], &i, 4);
  }
}

// A value per slot that no other slot holds, exact in both kinds.
inline double Distinto(size_t k, Tipo t) {
  if (t == Tipo::Double) return 1000.25 + 3.0 * static_cast<double>(k);
  if (t == Tipo::Byte) return static_cast<double>(100 + k % 100);
  return -700.0 - static_cast<double>(k);
}

template <class T>
std::vector<uint8_t> Immagine(const T& r) {
  ScrittoreBinario w;
  r.Scrivi(w);
  return w.Dati();
}

template <class T>
std::vector<uint8_t> ImmagineDistinta(const std::vector<Campo<T>>& campi) {
  std::vector<uint8_t> b(T::Dimensione, 0);
  for (size_t k = 0; k < campi.size(); ++k)
    Codifica(b, campi[k].offset, campi[k].tipo, Distinto(k, campi[k].tipo));
  return b;
}

// Size, start-up values at their offsets and in their fields, zero fillers,
// the round trip of an image with a different value in every slot, and a
// truncated image that is refused with the record left as it was.
template <class T>
void VerificaTracciato(const std::vector<Campo<T>>& campi, const T& iniziale = T{}) {
  const std::vector<uint8_t> img = Immagine(iniziale);
  ASSERT_EQ(img.size(), T::Dimensione);
  std::vector<bool> coperto(T::Dimensione, false);
  for (const auto& c : campi) {
    SCOPED_TRACE("offset " + std::to_string(c.offset));
    ASSERT_LE(c.offset + Larghezza(c.tipo), T::Dimensione);
    EXPECT_EQ(Decodifica(img, c.offset, c.tipo), c.iniziale);
    EXPECT_EQ(c.leggi(iniziale), c.iniziale);
    for (size_t i = 0; i < Larghezza(c.tipo); ++i) {
      EXPECT_FALSE(coperto[c.offset + i]) << "overlapping slots";
      coperto[c.offset + i] = true;
    }
  }
  for (size_t i = 0; i < T::Dimensione; ++i)
    if (!coperto[i]) {
      EXPECT_EQ(img[i], 0) << "filler byte " << i;
    }

  const std::vector<uint8_t> distinta = ImmagineDistinta(campi);
  T letto = iniziale;
  LettoreBinario r(distinta);
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_TRUE(r.Finito());
  for (size_t k = 0; k < campi.size(); ++k)
    EXPECT_EQ(campi[k].leggi(letto), Distinto(k, campi[k].tipo)) << "offset " << campi[k].offset;
  EXPECT_EQ(Immagine(letto), distinta);

  const std::vector<uint8_t> corta(distinta.begin(), distinta.end() - 1);
  T intatto = iniziale;
  LettoreBinario rc(corta);
  EXPECT_FALSE(intatto.Leggi(rc));
  EXPECT_EQ(Immagine(intatto), img);
}

// A text made of lines of slots (by offset), each slot written with the value
// `valori` gives for it; ints as "%d", doubles exactly.
template <class T>
std::string Testo(const std::vector<Campo<T>>& campi, const std::vector<std::vector<size_t>>& righe,
                  const std::map<size_t, double>& valori) {
  std::map<size_t, Tipo> tipi;
  for (const auto& c : campi) tipi[c.offset] = c.tipo;
  std::string s;
  for (const auto& riga : righe) {
    for (size_t i = 0; i < riga.size(); ++i) {
      const double v = valori.at(riga[i]);
      if (i) s += ' ';
      s += tipi.at(riga[i]) == Tipo::Double ? FormatoC("%.17g", v) : FormatoC("%d", static_cast<int>(v));
    }
    s += '\n';
  }
  return s;
}

// Distinct values for the slots the text holds.
template <class T>
std::map<size_t, double> ValoriTesto(const std::vector<Campo<T>>& campi,
                                     const std::vector<std::vector<size_t>>& righe) {
  std::map<size_t, double> v;
  for (size_t k = 0; k < campi.size(); ++k)
    for (const auto& riga : righe)
      for (size_t off : riga)
        if (off == campi[k].offset) v[off] = Distinto(k, campi[k].tipo);
  return v;
}

// The image of `base` with the given slots replaced.
template <class T>
std::vector<uint8_t> ImmagineCon(const std::vector<Campo<T>>& campi, const T& base,
                                 const std::map<size_t, double>& valori) {
  std::vector<uint8_t> b = Immagine(base);
  for (const auto& c : campi)
    if (auto it = valori.find(c.offset); it != valori.end()) Codifica(b, c.offset, c.tipo, it->second);
  return b;
}

// A read-only FILE over a string, closed on destruction.
class FileTesto {
public:
  explicit FileTesto(const std::string& s) : testo_(s), f_(fmemopen(testo_.data(), testo_.size(), "r")) {}
  ~FileTesto() {
    if (f_) std::fclose(f_);
  }
  FileTesto(const FileTesto&) = delete;
  FileTesto& operator=(const FileTesto&) = delete;
  operator FILE*() const { return f_; }

private:
  std::string testo_;
  FILE* f_;
};

// The text of the slots in `righe`, read into a new record by `leggi`: those
// slots take their values and the others keep their start-up ones. The same
// text without its last number is refused and leaves the record as it was.
template <class T, class F>
void VerificaTesto(const std::vector<Campo<T>>& campi, const std::vector<std::vector<size_t>>& righe, F leggi) {
  const auto valori = ValoriTesto(campi, righe);
  const std::string testo = Testo(campi, righe, valori);
  T letto;
  {
    FileTesto f(testo);
    ASSERT_TRUE(leggi(letto, f));
  }
  EXPECT_EQ(Immagine(letto), ImmagineCon(campi, T{}, valori));
  T intatto;
  FileTesto corto(testo.substr(0, testo.rfind(' ')));
  EXPECT_FALSE(leggi(intatto, corto));
  EXPECT_EQ(Immagine(intatto), Immagine(T{}));
}

}  // namespace tracciato
