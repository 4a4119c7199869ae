#include "geometry/ListaInLinea.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "geometry/Lista.h"
#include "geometry/Polilinea.h"
#include "platform/FlussoBinario.h"

namespace {
namespace SPAZIO_PROVA {

using Corta = ListaInLinea<PointR, 3>;

Corta Serie(int n, double da) {
  Corta l;
  for (int i = 0; i < n; ++i) l.push_back({da + i, -(da + i)});
  return l;
}

std::vector<PointR> Punti(const Corta& l) { return {l.begin(), l.end()}; }

// Sizes on both sides of the three items held in place.
constexpr int MISURE[] = {0, 1, 3, 4, 20};

// Every copy, move, assignment and read between a short array (in place) and
// a long one (on the heap) keeps the items; a moved array is left empty and
// usable, and an array back within its room returns in place.
TEST(ListaInLinea, CopieSpostamentiLettureTraInPostoEHeap) {
  for (int a : MISURE) {
    for (int b : MISURE) {
      SCOPED_TRACE(std::to_string(a) + " <- " + std::to_string(b));
      const Corta sorgente = Serie(b, 100);
      const std::vector<PointR> attesi = Punti(sorgente);
      EXPECT_EQ(sorgente.InPosto(), b <= 3);

      Corta copia = Serie(a, 0);
      copia = sorgente;
      EXPECT_EQ(Punti(copia), attesi);
      EXPECT_EQ(Punti(Corta(sorgente)), attesi);

      Corta spostato = Serie(a, 0);
      Corta daSpostare(sorgente);
      spostato = std::move(daSpostare);
      EXPECT_EQ(Punti(spostato), attesi);
      EXPECT_TRUE(daSpostare.empty());
      daSpostare.push_back({1, 1});  // still usable
      EXPECT_EQ(daSpostare.size(), 1u);
      Corta costruito(std::move(spostato));
      EXPECT_EQ(Punti(costruito), attesi);
      EXPECT_TRUE(spostato.empty());

      ScrittoreBinario w;
      w.Int(b);
      for (const PointR& p : sorgente) ScriviPunto(w, p);
      LettoreBinario r(w.Dati());
      Corta letta = Serie(a, 0);
      const int32_t n = r.Int();
      ASSERT_TRUE(r.Records(static_cast<size_t>(n), 16, letta, [](const uint8_t* p) {
        return DecodificaPunto(p);
      }));
      EXPECT_EQ(Punti(letta), attesi);

      // Growing one by one from a, then shrinking back to b.
      Corta cresce = Serie(a, 0);
      for (int i = a; i < a + b; ++i) cresce.push_back({0.0 + i, -(0.0 + i)});
      EXPECT_EQ(Punti(cresce), Punti(Serie(a + b, 0)));
      cresce.resize(static_cast<size_t>(b));
      cresce.shrink_to_fit();
      EXPECT_EQ(cresce.InPosto(), b <= 3);
      EXPECT_EQ(Punti(cresce), Punti(Serie(b, 0)));
    }
  }
  Corta se = Serie(5, 1);
  const Corta& stessa = se;
  se = stessa;
  EXPECT_EQ(Punti(se), Punti(Serie(5, 1)));
}

// Inserting and removing across the room in place, with the item given being
// one of the array's own (it must survive the array moving to the heap).
TEST(ListaInLinea, InserisciRimuoviAssegnaConElementiPropri) {
  Corta l = Serie(3, 0);  // full in place
  l.insert(l.begin() + 1, l[2]);
  EXPECT_EQ(Punti(l), (std::vector<PointR>{{0, 0}, {2, -2}, {1, -1}, {2, -2}}));
  EXPECT_FALSE(l.InPosto());
  l.push_back(l[0]);
  EXPECT_EQ(l.back(), PointR(0, 0));
  l.erase(l.begin());
  l.erase(l.end() - 1);
  EXPECT_EQ(Punti(l), (std::vector<PointR>{{2, -2}, {1, -1}, {2, -2}}));
  l.assign(l.begin() + 1, l.end());
  EXPECT_EQ(Punti(l), (std::vector<PointR>{{1, -1}, {2, -2}}));
  l.assign(5, l[0]);
  EXPECT_EQ(Punti(l), std::vector<PointR>(5, PointR(1, -1)));
  l.resize(7);
  EXPECT_EQ(l[6], PointR());  // new items zero

  ListaInLinea<int32_t, 2> indici = {4, -1, 7};
  EXPECT_TRUE(indici == (std::vector<int32_t>{4, -1, 7}));
  indici = {1};
  EXPECT_TRUE(indici == (std::vector<int32_t>{1}));
  indici.clear();
  indici.shrink_to_fit();
  EXPECT_TRUE(indici.InPosto());
}

// The arrays built on it read their binary form the same on both sides of
// the room in place, and a short stream leaves them as they were.
TEST(ListaInLinea, PolilineeEListeLeggonoOltreIlPosto) {
  for (int n : {0, 1, cPolilinea::InLinea, cPolilinea::InLinea + 1, 30}) {
    SCOPED_TRACE(n);
    cPolilinea p;
    Lista<double, 2> reali;
    for (int i = 0; i < n; ++i) {
      p.Aggiungi({1.0 * i, 2.0 * i});
      reali.Aggiungi(0.5 * i);
    }
    ScrittoreBinario w;
    p.Scrivi(w);
    reali.Scrivi(w);
    LettoreBinario r(w.Dati());
    cPolilinea letta(p);  // already holding the same count: overwritten, not appended
    Lista<double, 2> lette(3);
    ASSERT_TRUE(letta.Leggi(r));
    ASSERT_TRUE(lette.Leggi(r));
    EXPECT_TRUE(r.Finito());
    ASSERT_EQ(letta.NumeroPunti(), n);
    ASSERT_EQ(lette.Numero(), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(*letta[i], *p[i]);
      EXPECT_EQ(*lette[i], *reali[i]);
    }

    std::vector<uint8_t> corto(w.Dati().begin(), w.Dati().end() - 1);
    LettoreBinario rc(corto);
    cPolilinea intatta = p;
    Lista<double, 2> intatte = reali;
    ASSERT_TRUE(intatta.Leggi(rc));
    EXPECT_FALSE(intatte.Leggi(rc));
    EXPECT_EQ(intatte.Numero(), n);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
