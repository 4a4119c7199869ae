#include "platform/Campi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

namespace {

struct Interno {
  int32_t n = 1;
  double x = 2;
};

template <class R, class V>
  requires std::is_same_v<std::remove_const_t<R>, Interno>
void CampiDi(R& r, V& v) {
  v(r.n);
  v.Pad();
  v(r.x);
}

struct Esterno {
  char nome[8] = "a";
  Interno interno;
  double dopo = 3;
};

auto campiEsterno = [](auto& r, auto& v) {
  v(r.nome);
  v(r.interno);
  v(r.dopo);
};

}  // namespace

// A record inside a record takes its own slots, fillers included, in place.
TEST(Campi, RecordAnnidato) {
  Esterno e;
  e.interno.n = 7;
  e.interno.x = 0.5;
  ScrittoreBinario w;
  campi::Scrivi(w, e, campiEsterno);
  ASSERT_EQ(w.Dimensione(), 8u + 16u + 8u);
  Esterno letto;
  LettoreBinario r(w.Dati());
  ASSERT_TRUE(campi::Leggi(r, letto, campiEsterno));
  EXPECT_EQ(letto.interno.n, 7);
  EXPECT_EQ(letto.interno.x, 0.5);
  EXPECT_TRUE(campi::Uguali(e, letto, campiEsterno));
  letto.interno.x = 1;
  EXPECT_FALSE(campi::Uguali(e, letto, campiEsterno));
  // A short stream leaves the record as it was.
  LettoreBinario corto(w.Dati().data(), w.Dimensione() - 1);
  Esterno intatto;
  EXPECT_FALSE(campi::Leggi(corto, intatto, campiEsterno));
  EXPECT_EQ(intatto.interno.n, 1);
}
