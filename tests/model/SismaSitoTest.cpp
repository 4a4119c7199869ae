/*
 * Tests the full site calculation, from coordinates to the four limit states, with the message,
 * colour and text lines that go with the result. CalcolaParametriSito is tried on an island zone
 * with fixed values, without a database, with four grid points and with three. The grid tests set
 * the path and open the database first, and close it as soon as the result is in hand, since the
 * result carries its own points. SchizzoPunti then turns those points into pixel positions.
 */
#include "model/SismaSito.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "model/SismaCalcolo.h"
#include "model/SismaDatabase.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

std::filesystem::path DatabaseCostruito() {
  const char* dir = std::getenv("VELMO_BINARY_DIR");
  return dir ? std::filesystem::path(dir) / NOME_DATABASE_SISMA : std::filesystem::path();
}

TEST(SismaSito, VitaDiRiferimento) {
  struct Caso {
    int VN, classe, VR;
  } casi[] = {{50, 2, 75}, {10, 2, 15}, {50, 0, 35}, {35, 0, 25}, {50, 1, 50}, {100, 3, 200}, {50, 9, 50}, {0, 3, 0}};
  // VR is VN times 0.7, 1.0, 1.5 or 2.0 for class index 0 to 3. 35 · 0.7 = 24.5 becomes 25, so no
  // minimum of 35 years is applied, and an unknown class such as 9 counts as 1.0.
  for (const Caso& c : casi) EXPECT_EQ(VitaRiferimento(c.VN, c.classe), c.VR) << c.VN << " " << c.classe;
  EXPECT_EQ(VitaNominaleTipoOpera(0), 10);
  EXPECT_EQ(VitaNominaleTipoOpera(1), 50);
  EXPECT_EQ(VitaNominaleTipoOpera(2), 100);
}

// Ventotene: the zone's fixed values, no database needed.
TEST(SismaSito, ZonaIsolana) {
  cParSisma s;
  s.Latitudine = 40.9;
  s.Longitudine = 13.3;
  const RISULTATO_SITO r = CalcolaParametriSito(s);
  EXPECT_EQ(r.zona, 2);
  EXPECT_EQ(r.stato, SITO_CORRETTO);
  EXPECT_EQ(r.messaggio, "Dati rilevati correttamente.");
  EXPECT_EQ(r.colore, -1);
  EXPECT_EQ(r.righePunti, (std::array<std::string, 4>{"Zona Ventotene, Santo Stefano.", "", "", ""}));
  EXPECT_TRUE(r.punti.empty());
  EXPECT_EQ(s.IDPunti[0], -1);
  // SLV with VR 50: TR = -50 / ln 0.9, between the zone's 201 and 475 years.
  const double TR = -50 / std::log(0.9);
  const double t = std::log10(TR / 201) / std::log10(475.0 / 201);
  EXPECT_NEAR(r.stati[SLV].TR, TR, 1e-9);
  EXPECT_NEAR(r.stati[SLV].ag, std::pow(10, std::log10(0.481) + std::log10(0.600 / 0.481) * t), 1e-12);
  // ag is in tenths of g, so one unit is 0.980665 m/s².
  EXPECT_NEAR(r.stati[SLV].agMS2, r.stati[SLV].ag * 0.980665, 1e-15);
  EXPECT_NEAR(r.stati[SLV].F0, std::pow(10, std::log10(2.71) + std::log10(2.92 / 2.71) * t), 1e-12);
  // The same interpolation written as a power: TR 30.107 lies just above 30 years, so ag is about
  // 0.2394, close to the 0.239 of that period.
  EXPECT_NEAR(r.stati[SLO].ag, 0.239 * std::pow(0.303 / 0.239, std::log10(-50 / std::log(0.19) / 30) / std::log10(50.0 / 30)),
              1e-12);
}

TEST(SismaSito, SenzaDatabaseNessunPunto) {
  MessaggiRegistrati box;
  // The connection is shared by the tests of this program, so it is closed here in case an earlier
  // one left it open.
  ChiudiDatabaseSisma();
  cParSisma s;
  s.Latitudine = 42.35;
  s.Longitudine = 13.4;
  s.IDPunti[0] = 7;
  const RISULTATO_SITO r = CalcolaParametriSito(s);
  EXPECT_EQ(r.stato, SITO_NON_RILEVATO);
  EXPECT_EQ(r.messaggio, "Dati sismici non rilevati.");
  EXPECT_EQ(r.colore, COLORE_SITO_ROSSO);
  EXPECT_EQ(r.righePunti[0], "Punto 1 non trovato");
  EXPECT_EQ(r.righePunti[3], "Punto 4 non trovato");
  EXPECT_EQ(s.IDPunti[0], -1);
  for (const PARAMETRI_SISMICI& p : r.stati) EXPECT_EQ(p.TR + p.ag + p.agMS2 + p.F0 + p.Tc, 0.0);
  // The failure is reported through the returned message and colour; no message box is opened.
  EXPECT_TRUE(box.mostrati.empty());
}

// L'Aquila, VN 50 class II: values worked out independently from the rows of grid2008.csv.
TEST(SismaSito, QuattroPuntiDellaGriglia) {
  MessaggiRegistrati box;
  ImpostaPercorsoDatabaseSisma(DatabaseCostruito());
  ASSERT_EQ(ApriDatabaseSisma(), 1);
  CercaComuni("L'Aquila");
  // Exactly one match is required, because the coordinates are taken from the first entry of the
  // list.
  ASSERT_EQ(NumComuni(), 1);
  cParSisma s;
  s.Latitudine = ElencoComuni[0].Latitudine;
  s.Longitudine = ElencoComuni[0].Longitudine;
  const RISULTATO_SITO r = CalcolaParametriSito(s);
  // From here on the checks use only r and s, so the shared state can be reset before an ASSERT
  // has a chance to leave the test.
  ChiudiDatabaseSisma();
  ImpostaPercorsoDatabaseSisma({});
  ElencoComuni.clear();

  EXPECT_EQ(r.stato, SITO_CORRETTO);
  EXPECT_EQ(r.messaggio, "Dati sismici rilevati correttamente.");
  EXPECT_EQ(r.colore, COLORE_SITO_VERDE);
  EXPECT_EQ(r.righePunti, (std::array<std::string, 4>{"ID Punto 1 = 26528", "ID Punto 2 = 26306", "ID Punto 3 = 26305",
                                                       "ID Punto 4 = 26527"}));
  ASSERT_EQ(r.punti.size(), 4u);
  const double atteso[4][4] = {{30.10722012, 0.7893183652, 2.399537578, 0.2721754974},
                               {50.2890477, 1.041594324, 2.332019988, 0.2810880947},
                               {474.5610791, 2.606526589, 2.363492606, 0.3464880543},
                               {974.7862873, 3.340481523, 2.399828557, 0.3638243166}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(r.stati[k].TR, atteso[k][0], 1e-7) << k;
    EXPECT_NEAR(r.stati[k].ag, atteso[k][1], 1e-8) << k;
    EXPECT_NEAR(r.stati[k].agMS2, atteso[k][1] * 0.980665, 1e-8) << k;
    EXPECT_NEAR(r.stati[k].F0, atteso[k][2], 1e-8) << k;
    EXPECT_NEAR(r.stati[k].Tc, atteso[k][3], 1e-8) << k;
  }
  EXPECT_TRUE(box.mostrati.empty());

  // The sketch: north up, the westernmost point on the left margin, the site among the points.
  const std::vector<PUNTO_SCHIZZO> schizzo = SchizzoPunti(r.punti, s.PuntoPiano, 179, 98);
  ASSERT_EQ(schizzo.size(), 5u);
  // Starts above any coordinate in a 179 by 98 sketch, so the loop finds the true minimum.
  int xmin = 1000, ymin = 1000;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(schizzo[i].ID, r.punti[i].ID);
    xmin = std::min(xmin, schizzo[i].x);
    ymin = std::min(ymin, schizzo[i].y);
  }
  EXPECT_EQ(xmin, 17);
  EXPECT_EQ(ymin, 9);
  // The site is added after the grid points and is marked with ID -1.
  EXPECT_EQ(schizzo[4].ID, -1);
  EXPECT_GT(schizzo[4].x, 17);
  // A cell side of 5.5 km is 66 pixels at this scale, so 70 leaves a little slack.
  EXPECT_LT(schizzo[4].x, 17 + 70);  // within a cell of 5.5 km at 12 pixels per km
  // Pixel rows grow downwards, so a larger y means the site lies south of the northernmost point.
  EXPECT_GT(schizzo[4].y, 9);
  EXPECT_TRUE(SchizzoPunti({}, s.PuntoPiano, 179, 98).empty());
}

// Off the coast of the Marche, one corner of the cell has no grid point.
TEST(SismaSito, TrePuntiDellaGriglia) {
  MessaggiRegistrati box;
  ImpostaPercorsoDatabaseSisma(DatabaseCostruito());
  ASSERT_EQ(ApriDatabaseSisma(), 1);
  cParSisma s;
  s.Latitudine = 43.50;
  s.Longitudine = 13.72;
  const RISULTATO_SITO r = CalcolaParametriSito(s);
  ChiudiDatabaseSisma();
  ImpostaPercorsoDatabaseSisma({});

  EXPECT_EQ(r.stato, SITO_TRE_PUNTI);
  EXPECT_EQ(r.messaggio, "Dati sismici rilevati su 3 punti.");
  EXPECT_EQ(r.colore, COLORE_SITO_ARANCIO);
  EXPECT_EQ(r.righePunti, (std::array<std::string, 4>{"ID Punto 1 = 21426", "ID Punto 2 = 21427", "Punto 3 non trovato",
                                                       "ID Punto 4 = 21204"}));
  // The text lines keep the corner numbers, with a gap at 3, while punti holds just the points
  // found. An index into punti is therefore not a corner number: its third entry is corner 4.
  ASSERT_EQ(r.punti.size(), 3u);
  // SLV (TR 474.6) lies within the three points' values at 475 years.
  double minimo = 1e9, massimo = 0;
  for (const cPuntoSismico& p : r.punti) {
    minimo = std::min(minimo, p.Valori[6].ag);
    massimo = std::max(massimo, p.Valori[6].ag);
  }
  // TR 474.56 is slightly below the 475 years of Valori[6], so ag can fall a little under the
  // smallest of the three values; the margin of 0.01 allows for that.
  EXPECT_GT(r.stati[SLV].ag, minimo - 0.01);
  EXPECT_LT(r.stati[SLV].ag, massimo + 0.01);
  EXPECT_GT(r.stati[SLO].ag, 0.0);
  EXPECT_TRUE(box.mostrati.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
