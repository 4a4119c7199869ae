#include "platform/Campi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <vector>

namespace {
namespace SPAZIO_PROVA {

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

// Slots the image and the comparison treat differently, and an object that
// stores itself.
struct Lista3 {
  std::vector<int32_t> v;
  void Scrivi(ScrittoreBinario& w) const {
    w.Int(static_cast<int32_t>(v.size()));
    for (int32_t x : v) w.Int(x);
  }
  bool Leggi(LettoreBinario& r) {
    const int32_t n = r.Conteggio(4, 3);
    std::vector<int32_t> t(static_cast<size_t>(n));
    for (int32_t& x : t) x = r.Int();
    if (!r.Ok()) return false;
    v = t;
    return true;
  }
  bool operator==(const Lista3&) const = default;
};

constexpr int32_t DATA_NUOVO = 20200101;

struct Speciale {
  int32_t nuovo = 5;     // only in files after DATA_NUOVO
  int32_t indice = 1;    // stored, not compared
  double memoria = 0;    // compared, not stored
  double angolo = 12.7;  // stored in whole units
  double serie[2] = {1, 2};
  Lista3 lista;
};

auto campiSpeciale = [](auto& r, auto& v) {
  if (v.Dopo(DATA_NUOVO)) v(r.nuovo);
  v.NonConfrontato(r.indice);
  v.SoloInMemoria(r.memoria);
  v.template Come<int32_t>(r.angolo, [](double a) { return static_cast<int32_t>(a); });
  v.Pad(8);
  v(r.serie);
  v(r.lista);
};

TEST(Campi, SlotSpeciali) {
  Speciale a;
  a.lista.v = {4, 5};
  ScrittoreBinario w;
  campi::Scrivi(w, a, campiSpeciale);
  ASSERT_EQ(w.Dimensione(), 4u + 4u + 4u + 8u + 16u + 12u);
  const std::vector<uint8_t> immagine = w.Dati();

  Speciale b;
  LettoreBinario r(immagine);
  ASSERT_TRUE(campi::Leggi(r, b, campiSpeciale));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(b.angolo, 12.0);
  EXPECT_EQ(b.lista.v, a.lista.v);
  EXPECT_TRUE(campi::Uguali(a, b, campiSpeciale));  // 12.7 and 12 are both stored as 12
  b.indice = 9;
  EXPECT_TRUE(campi::Uguali(a, b, campiSpeciale));
  b.memoria = 1;
  EXPECT_FALSE(campi::Uguali(a, b, campiSpeciale));
  b.memoria = 0;
  b.lista.v.push_back(6);
  EXPECT_FALSE(campi::Uguali(a, b, campiSpeciale));

  // An older file lacks the slot: the rest is read from where it stands, the slot keeps its value.
  Speciale vecchio;
  vecchio.nuovo = -1;
  LettoreBinario senza(immagine.data() + 4, immagine.size() - 4);
  ASSERT_TRUE(campi::Leggi(senza, vecchio, campiSpeciale, DATA_NUOVO));
  EXPECT_EQ(vecchio.nuovo, -1);
  EXPECT_EQ(vecchio.lista.v, a.lista.v);

  // An object that refuses its bytes fails the read; the record stays.
  std::vector<uint8_t> guasto = immagine;
  guasto[immagine.size() - 12] = 9;  // a list of 9 items where 3 at most may stand
  Speciale intatto;
  LettoreBinario rg(guasto);
  EXPECT_FALSE(campi::Leggi(rg, intatto, campiSpeciale));
  EXPECT_TRUE(intatto.lista.v.empty());
}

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

// A fixed record read from one checked block gives what the slot-by-slot
// reader gives; a block one byte short is refused and leaves the record and
// the bytes after it alone.
TEST(Campi, RecordFissoDaUnBlocco) {
  struct Fisso {
    Interno interno;
    int32_t serie[3] = {};
    double fine = 0;
  };
  const auto campiFisso = [](auto& r, auto& v) {
    v(r.interno);
    v(r.serie);
    v.template Come<int32_t>(r.fine, [](double x) { return static_cast<int32_t>(x); });
    v.Pad(8);
  };
  constexpr size_t dimensione = 16 + 12 + 4 + 8;
  Fisso a;
  a.interno = {7, -2.5};
  a.serie[0] = 1;
  a.serie[2] = -3;
  a.fine = 9;
  ScrittoreBinario w;
  campi::Scrivi(w, a, campiFisso);
  ASSERT_EQ(w.Dimensione(), dimensione);

  Fisso daBlocco, daCampi;
  LettoreBinario r(w.Dati()), s(w.Dati());
  ASSERT_TRUE(campi::LeggiBlocco(r, daBlocco, campiFisso, dimensione));
  ASSERT_TRUE(campi::Leggi(s, daCampi, campiFisso));
  EXPECT_TRUE(campi::Uguali(daBlocco, daCampi, campiFisso));
  EXPECT_TRUE(campi::Uguali(daBlocco, a, campiFisso));
  EXPECT_TRUE(r.Finito());

  const std::vector<uint8_t> corto(w.Dati().begin(), w.Dati().end() - 1);
  LettoreBinario c(corto);
  Fisso intatto;
  EXPECT_FALSE(campi::LeggiBlocco(c, intatto, campiFisso, dimensione));
  EXPECT_FALSE(c.Ok());
  EXPECT_TRUE(campi::Uguali(intatto, Fisso{}, campiFisso));
}

}  // namespace SPAZIO_PROVA
}  // namespace
