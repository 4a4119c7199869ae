/*
 * Edits point lists by row number and checks the whole list after each step. Row numbers given to
 * the insert and delete calls start at 1, and the origin acts as an implied point before row 1.
 * Refused edits must leave the list as it was.
 */
#include "model/ModificaProfili.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Superficie.h"

namespace {
namespace SPAZIO_PROVA {

LPointR Punti(std::initializer_list<PointR> punti) {
  LPointR l;
  for (const PointR& p : punti) l.Aggiungi(p);
  return l;
}

std::vector<PointR> Vettore(const LPointR& l) { return std::vector<PointR>(l.begin(), l.end()); }

TEST(ModificaProfili, RigheDelProfilo) {
  LPointR l = Punti({{5, 0}, {8, 2}});
  AggiungiPuntoProfilo(l);
  // The appended point lies one unit to the right of the last one at the same height: (8, 2) gives
  // (9, 2).
  EXPECT_EQ(Vettore(l), (std::vector<PointR>{{5, 0}, {8, 2}, {9, 2}}));
  ASSERT_TRUE(InserisciPuntoProfilo(l, 1));  // with the origin
  EXPECT_EQ(*l[0], (PointR{2.5, 0}));
  // The list is now (2.5, 0), (5, 0), (8, 2), (9, 2), so row 3 is (8, 2) and its midpoint with (5,
  // 0) is (6.5, 1).
  ASSERT_TRUE(InserisciPuntoProfilo(l, 3));
  EXPECT_EQ(*l[2], (PointR{6.5, 1}));
  EXPECT_FALSE(InserisciPuntoProfilo(l, 0));
  EXPECT_FALSE(InserisciPuntoProfilo(l, 6));

  LPointR vicino = Punti({{0.01, 0}});
  EXPECT_FALSE(InserisciPuntoProfilo(vicino, 1));
  EXPECT_EQ(vicino.Numero(), 1);
  // The last point is never deleted.
  EXPECT_FALSE(EliminaPuntoProfilo(vicino, 1));
  EXPECT_EQ(vicino.Numero(), 1);
  LPointR due = Punti({{1, 0}, {2, 0}});
  EXPECT_FALSE(EliminaPuntoProfilo(due, 3));
  EXPECT_TRUE(EliminaPuntoProfilo(due, 1));
  EXPECT_EQ(Vettore(due), (std::vector<PointR>{{2, 0}}));
  LPointR vuoto;
  AggiungiPuntoProfilo(vuoto);
  EXPECT_EQ(Vettore(vuoto), (std::vector<PointR>{{1, 0}}));
}

TEST(ModificaProfili, Inclinazione) {
  const LPointR l = Punti({{5, -5}, {7, -3}, {9, -3}, {9, 1}});
  // The index here starts at 0, and segment 0 runs from the origin to (5, -5).
  EXPECT_EQ(TestoInclinazioneProfilo(l, 0), "-45.00 (-100.00)");
  EXPECT_EQ(TestoInclinazioneProfilo(l, 1), "45.00 (100.00)");
  EXPECT_EQ(TestoInclinazioneProfilo(l, 2), "0.00 (0.00)");
  // A vertical segment has no finite percentage, hence the dashes.
  EXPECT_EQ(TestoInclinazioneProfilo(l, 3), "90.00 (---)");
  EXPECT_EQ(TestoInclinazioneProfilo(l, 4), "");
}

TEST(ModificaProfili, RigheDellaFalda) {
  LPointR f;
  EXPECT_FALSE(EliminaPuntoFalda(f, 1));
  InserisciPuntoFalda(f, 1);
  EXPECT_EQ(Vettore(f), (std::vector<PointR>{{1, 0}}));
  f = Punti({{4, -2}, {10, -4}});
  InserisciPuntoFalda(f, 1);
  InserisciPuntoFalda(f, 3);
  EXPECT_EQ(Vettore(f), (std::vector<PointR>{{2, -1}, {4, -2}, {7, -3}, {10, -4}}));
  EXPECT_TRUE(EliminaPuntoFalda(f, 4));
  EXPECT_EQ(f.Numero(), 3);
}

TEST(ModificaProfili, StratiDaCollocare) {
  std::vector<cSuperficie> s(2);
  s[0].puntoLontano = {3, 4};
  s[1].puntoLontano = {5, 6};
  StratiDaCollocare(s);
  // Only x takes the marker; y keeps its value.
  EXPECT_EQ(s[0].puntoLontano.x, PUNTO_NON_COLLOCATO);
  EXPECT_EQ(s[1].puntoLontano.x, PUNTO_NON_COLLOCATO);
  EXPECT_EQ(s[1].puntoLontano.y, 6);
}

}  // namespace SPAZIO_PROVA
}  // namespace
