/*
 * Exercises the ground profile window: its point grid with the add, insert and delete buttons, and
 * the fields for the downstream ground. Edits act on the global ProfiloMonte and DatiProgetto at
 * once, and the window then brings the dependent data into line, namely label positions, load
 * levels and geometry, and announces the change to the main receiver. ComandoProfiloTerreno picks
 * one of two windows by structure type, so the tests reach the result through the globals
 * frmProfilo and frmProfilo2. Grid rows count from 1 while the vectors count from 0.
 */
#include "app/ui/FrmProfilo.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "CelleGriglia.h"
#include "RiletturaProgetto.h"
#include "app/ui/FinestreTerreno.h"
#include "app/ui/FrmProfilo2.h"
#include "controls/ui/QVEdit.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

// A plain vector copy, so the whole profile can be compared with a literal list in one
// expectation.
std::vector<PointR> Profilo() { return std::vector<PointR>(ProfiloMonte.begin(), ProfiloMonte.end()); }

class FrmProfilo : public ::testing::Test {
protected:
  void SetUp() override {
    ProfiloMonte.Svuota();
    ProfiloMonte.Aggiungi(5, 0);
    ProfiloMonte.Aggiungi(10, 2);
    // Gives the stratum labels a placed position, so that a reset to PUNTO_NON_COLLOCATO can be
    // seen.
    for (cSuperficie& s : Strati) s.puntoLontano = {300, 400};
  }
  // Runs before the fixture's members are destroyed, so the windows are gone while the project and
  // the receiver still exist.
  void TearDown() override { ChiudiFinestreTerreno(); }

  // Returns whichever window the command opened; frmProfilo2 is used only when frmProfilo is null.
  QWidget* Apri() {
    ComandoProfiloTerreno(nullptr);
    QWidget* w = frmProfilo ? static_cast<QWidget*>(frmProfilo) : frmProfilo2;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  // Registers the recorder and remembers the receiver it replaces, which the destructor puts back.
  // principale has to be declared first.
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~FrmProfilo() override { ImpostaRicevitorePrincipale(prima); }
};

TEST_F(FrmProfilo, AggiungiInserisciElimina) {
  Apri();
  QVGrid* g = frmProfilo->Griglia();
  // The added point lies one metre beyond the last one at the same height: (10, 2) gives (11, 2).
  PulsanteDi(frmProfilo, "Aggiungi")->click();
  EXPECT_EQ(Profilo(), (std::vector<PointR>{{5, 0}, {10, 2}, {11, 2}}));
  g->SetCurrentDataRow(1);
  // A point is inserted halfway to the one before. Row 1 has none, so the origin stands in:
  // between (0, 0) and (5, 0) comes (2.5, 0).
  PulsanteDi(frmProfilo, "Inserisci")->click();  // with the origin
  EXPECT_EQ(Profilo(), (std::vector<PointR>{{2.5, 0}, {5, 0}, {10, 2}, {11, 2}}));
  EXPECT_EQ(g->DataRowCount(), 4);
  EXPECT_EQ(Strati[0].puntoLontano.x, PUNTO_NON_COLLOCATO);
  // Row 2 is now (5, 0), because the insertion moved the points down by one.
  g->SetCurrentDataRow(2);
  PulsanteDi(frmProfilo, "Elimina")->click();
  EXPECT_EQ(Profilo(), (std::vector<PointR>{{2.5, 0}, {10, 2}, {11, 2}}));
  EXPECT_EQ(principale.ricevuti, (Messaggi{{15, 0}, {15, 0}, {15, 0}}));
  EXPECT_TRUE(RiapreUguale());

  // Never the last point; nothing before a point at the block.
  ProfiloMonte.Svuota();
  ProfiloMonte.Aggiungi(0.01, 0);
  // The profile was changed behind the window's back, so the grid must be reloaded before a row is
  // selected.
  frmProfilo->Aggiorna();
  principale.ricevuti.clear();
  g->SetCurrentDataRow(1);
  PulsanteDi(frmProfilo, "Elimina")->click();
  PulsanteDi(frmProfilo, "Inserisci")->click();
  EXPECT_EQ(Profilo(), (std::vector<PointR>{{0.01, 0}}));
  EXPECT_TRUE(principale.ricevuti.empty());
}

// A point the profile cannot take is put back; the inclination follows the points.
TEST_F(FrmProfilo, PuntiModificatiEControllati) {
  // With this unit the cells are in centimetres while the model stays in metres: "-300" is stored
  // as -3.
  UnitaCorrenti.L1 = 1;
  // Seen from the origin, (5, -5) falls 5 over 5, which the inclination column shows as -45
  // degrees and -100 percent.
  ProfiloMonte[0]->y = -5;
  Apri();
  QVGrid* g = frmProfilo->Griglia();
  QVariant v;
  g->OnCellLoaded(g, 4, 1, v);
  EXPECT_EQ(v.toString(), "-45.00 (-100.00)");
  ScriviCella(g, 3, 1, "-300");
  EXPECT_EQ(Profilo(), (std::vector<PointR>{{5, -3}, {10, 2}}));
  ScriviCella(g, 3, 1, "-500");  // below the block
  ScriviCella(g, 2, 2, "400");   // left of the point before
  EXPECT_EQ(Profilo(), (std::vector<PointR>{{5, -3}, {10, 2}}));
  ASSERT_EQ(box.mostrati.size(), 2u);  // each refused point is told, not just put back
  EXPECT_EQ(box.mostrati[0].testo, "Il punto n° 1 del profilo del terreno non è valido.");
  EXPECT_EQ(box.mostrati[1].testo, "Il punto n° 2 del profilo del terreno non è valido.");
  // The column's own limit stops this value before the profile check, but it still gives a message
  // and still counts as a finished edit. That makes four announcements for four edits, three of
  // them refused.
  ScriviCella(g, 2, 1, "10000000");  // refused by the column
  ASSERT_EQ(box.mostrati.size(), 3u);
  EXPECT_EQ(Profilo(), (std::vector<PointR>{{5, -3}, {10, 2}}));
  EXPECT_EQ(principale.ricevuti.size(), 4u);  // every finished edit refreshes and announces
  EXPECT_TRUE(RiapreUguale());
}

// The loads stand on the ground: every change of it moves their stored level.
TEST_F(FrmProfilo, QuoteDeiCarichiSeguonoIlTerreno) {
  UnitaCorrenti.L1 = 1;
  CaricoProfilo monte;  // on the upstream profile
  monte.tipo = 1;
  monte.x = 7.5;
  monte.fv = 10;
  CaricoProfilo valle = monte;  // on the downstream ground, left of the toe
  valle.x = -5;
  Carichi = {monte, valle};
  // The number of loads is stored apart from the vector, so it is set to match by hand.
  DatiProgetto.numeroCarichi = 2;
  QWidget* f = Apri();
  QVGrid* g = frmProfilo->Griglia();
  // Puts an impossible level in the loads, so a case passes only if its action really computed
  // them again.
  const auto stale = [] {
    for (CaricoProfilo& c : Carichi) c.quota = -99;
  };
  // The cases build on one another: each starts from the profile the previous one left, so their
  // order matters. With (5, 0) and (10, 4) the load at 7.5 stands at 2.0. Once only (10, 4) is
  // left, the line from the origin gives 4 * 7.5 / 10 = 3.0. Raising the downstream ground by 1.5
  // lifts the other load from -4.0 to -2.5.
  struct Caso {
    const char* nome;
    std::function<void()> azione;
    double monte, valle;
  } casi[] = {
      {"riga modificata", [&] { ScriviCella(g, 3, 2, "400"); }, 2.0, -4.0},       // (5, 0) (10, 4)
      {"punto rifiutato", [&] { ScriviCella(g, 2, 2, "400"); }, 2.0, -4.0},       // put back, levels still set
      {"Inserisci", [&] {
         g->SetCurrentDataRow(2);
         PulsanteDi(frmProfilo, "Inserisci")->click();                             // (7.5, 2) added
       }, 2.0, -4.0},
      {"Elimina", [&] {
         g->SetCurrentDataRow(1);
         PulsanteDi(frmProfilo, "Elimina")->click();                               // (7.5, 2) (10, 4)
       }, 2.0, -4.0},
      {"Elimina il punto del carico", [&] {
         g->SetCurrentDataRow(1);
         PulsanteDi(frmProfilo, "Elimina")->click();                               // (10, 4) from the origin
       }, 3.0, -4.0},
      {"quota a valle", [&] { Digita(CampoDi(f, "Quota terreno rispetto al piano di posa"), "150"); }, 3.0, -2.5},
  };
  for (const Caso& c : casi) {
    stale();
    c.azione();
    EXPECT_NEAR(Carichi[0].quota, c.monte, 1e-9) << c.nome;
    EXPECT_NEAR(Carichi[1].quota, c.valle, 1e-9) << c.nome;
  }
  EXPECT_EQ(Profilo(), (std::vector<PointR>{{10, 4}}));
}

TEST_F(FrmProfilo, TerrenoAValle) {
  UnitaCorrenti.L1 = 1;
  QWidget* f = Apri();
  // Kept as a copy, since the field edit below is expected to move the global point.
  const PointR inizio = PuntoInizioValle;
  Digita(CampoDi(f, "Quota terreno rispetto al piano di posa"), "150");
  EXPECT_EQ(DatiProgetto.quotaValle, 1.5);
  EXPECT_NE(PuntoInizioValle, inizio);  // the geometry follows
  Digita(CampoDi(f, "Inclinazione terreno valle [\u00B0]"), "10");
  EXPECT_EQ(DatiProgetto.inclinazioneValle, 10.0);
  EXPECT_EQ(principale.ricevuti, (Messaggi{{MSG_TUTTI, 0}, {MSG_TUTTI, 0}}));
  // Out of range, so the earlier 10 stays. The announcements were compared before this edit and do
  // not include it.
  Digita(CampoDi(f, "Inclinazione terreno valle [\u00B0]"), "101");
  EXPECT_EQ(DatiProgetto.inclinazioneValle, 10.0);
  const char* cartella = std::getenv("VELMO_BINARY_DIR");
  EXPECT_TRUE(f->grab().toImage().save(QDir(cartella ? cartella : ".").filePath("FrmProfilo.png")));
  HelpRegistrato help;
  PulsanteDi(f, "Help")->click();
  EXPECT_EQ(help.contesti, (std::vector<int>{20}));
}

TEST_F(FrmProfilo, FinestraSecondoLaStruttura) {
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_MASSI;
  Apri();
  ASSERT_NE(frmProfilo, nullptr);
  EXPECT_FALSE(frmProfilo->GruppoMonte()->isVisible());
  // The first window has to be closed, or frmProfilo would still be set when the other structure
  // type is checked.
  ChiudiFinestreTerreno();
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  QWidget* f = Apri();
  EXPECT_EQ(frmProfilo, nullptr);
  ASSERT_EQ(f, frmProfilo2);
  EXPECT_NE(CampoDi(f, "Quota terreno rispetto al piano di posa"), nullptr);
  const char* cartella = std::getenv("VELMO_BINARY_DIR");
  EXPECT_TRUE(f->grab().toImage().save(QDir(cartella ? cartella : ".").filePath("FrmProfilo2.png")));
}

}  // namespace SPAZIO_PROVA
}  // namespace
