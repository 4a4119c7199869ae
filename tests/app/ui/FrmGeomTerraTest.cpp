/*
 * Exercises the dialog that edits the outline of TerraArmata on a copy, reached through Blocco().
 * Three tests let ComandoGeometriaTerraArmata open the dialog and answer it from a callback, to
 * see what reaches the project; the other two build the dialog directly, for inserting and
 * deleting points and for the picture. The dialog lists the points from the toe, which it places
 * at (0, 0), while the project has the top of the back at the origin. With the block 3 m wide and
 * 4 m high, (0, 4) in the grid is therefore (-3, 0) in the project.
 */
#include "app/ui/FrmGeomTerra.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "CelleGriglia.h"
#include "RiletturaProgetto.h"
#include "app/ui/VistaContornoBlocco.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

const std::string ERRATO = "Poligono terra armata errato!";
const std::string CORRETTO = "Poligono non definito correttamente. Sono stati modificati dei punti!";

std::vector<PointR> Vertici(const cPoligono& s) {
  std::vector<PointR> v;
  for (int i = 0; i < s.NumeroVertici(); ++i) v.push_back(*s[i]);
  return v;
}

// The new project's block: (0, 0), (-3, 0), (-3, -4), (0, -4), the toe at index 2.
class FrmGeomTerra : public ::testing::Test {
protected:
  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~FrmGeomTerra() override { ImpostaRicevitorePrincipale(prima); }
};

TEST_F(FrmGeomTerra, ApreNellaSuaCorniceEAccettaSenzaCambi) {
  // Hides the fixture member of the same name in this test; the destructor still restores the
  // receiver from the member.
  const cTerraArmata prima = TerraArmata;
  QuandoAppareModale([](QWidget* w) {
    auto* d = qobject_cast<TfrmGeomTerra*>(w);
    EXPECT_EQ(Vertici(d->Blocco().contorno), (std::vector<PointR>{{0, 0}, {3, 0}, {3, 4}, {0, 4}}));
    QVGrid* g = d->Griglia();
    EXPECT_EQ(g->DataRowCount(), 4);
    QVariant v;
    // The handler is called directly. It returns the value through v and leaves the cell's colour
    // on the column, so the colour has to be read before another cell is loaded. Row 1, the toe,
    // gets a colour other than white.
    g->OnCellLoaded(g, 2, 3, v);
    EXPECT_EQ(v.toDouble(), 3.0);
    g->OnCellLoaded(g, 2, 1, v);
    EXPECT_EQ(g->Colonna(2)->ColoreCella, std::optional<TColor>(12632256));
    g->OnCellLoaded(g, 2, 2, v);
    EXPECT_EQ(g->Colonna(2)->ColoreCella, std::optional<TColor>(clWhite));
    // The toe stays where it is.
    ScriviCella(g, 2, 1, "2");
    EXPECT_EQ(d->Blocco().Punto(0), (PointR{0, 0}));
    EXPECT_FALSE(PulsanteDi(w, "Elimina")->isEnabled());
    PulsanteDi(w, "Accetta")->click();
  });
  EXPECT_FALSE(ComandoGeometriaTerraArmata(nullptr));
  EXPECT_TRUE(principale.ricevuti.empty());
  EXPECT_EQ(Vertici(TerraArmata.contorno), Vertici(prima.contorno));
  EXPECT_EQ(TerraArmata.iFondazione1, 2);
  EXPECT_EQ(TerraArmata.iSommita1, 0);
  EXPECT_TRUE(box.mostrati.empty());
}

// Outlines that break the rules keep the dialog open: a crossing one as it
// is, one against the shape rules corrected, so that a second "Accetta"
// writes it.
TEST_F(FrmGeomTerra, ContorniRifiutatiOCorretti) {
  struct Caso {
    const char* nome;
    std::function<void(QVGrid*)> modifica;
    std::vector<std::string> messaggi;  // after the first "Accetta"
    bool chiuso;                        // after the second
    std::vector<PointR> progetto;       // the block written
  } casi[] = {
      {"incrociato", [](QVGrid* g) {
         // The third point moves from (3, 4) to (-1, 4), so the side rising from (3, 0) meets the
         // closing side x = 0 at (0, 3).
         ScriviCella(g, 2, 3, "-1");
       }, {ERRATO}, false, {}},
      // The facing's top back over the toe, and the back's top down to it.
      {"facciata oltre il piede", [](QVGrid* g) {
         // The fourth point becomes (-0.5, 3.5). The correction brings its x back to 0 and lowers
         // the third point from 4 to 3.5, which gives a block 3.5 m high in the project.
         ScriviCella(g, 2, 4, "-0.5");
         ScriviCella(g, 3, 4, "3.5");
       }, {CORRETTO}, true, {{0, 0}, {-3, 0}, {-3, -3.5}, {0, -3.5}}},
      {"facciata più larga", [](QVGrid* g) {
         ScriviCella(g, 2, 4, "0.5");
       }, {}, true, {{0, 0}, {-2.5, 0}, {-3, -4}, {0, -4}}},
  };
  for (const Caso& c : casi) {
    // Each case starts from a new project, since an accepted one rewrites the block.
    ChiudiLavoro();
    InizializzaLavoro();
    box.mostrati.clear();
    principale.ricevuti.clear();
    bool chiuso = true;
    QuandoAppareModale([&](QWidget* w) {
      auto* d = qobject_cast<TfrmGeomTerra*>(w);
      c.modifica(d->Griglia());
      PulsanteDi(w, "Accetta")->click();
      EXPECT_EQ(d->isVisible(), !c.messaggi.empty()) << c.nome;
      std::vector<std::string> mostrati;
      for (const auto& b : box.mostrati) mostrati.push_back(b.testo);
      EXPECT_EQ(mostrati, c.messaggi) << c.nome;
      if (d->isVisible()) PulsanteDi(w, "Accetta")->click();
      chiuso = !d->isVisible();
      // An outline still refused at the second attempt leaves the dialog open, and the command
      // would not return without this cancel.
      if (!chiuso) PulsanteDi(w, "Annulla")->click();
    });
    const bool inviato = ComandoGeometriaTerraArmata(nullptr);
    EXPECT_EQ(chiuso, c.chiuso) << c.nome;
    if (!c.chiuso) {
      EXPECT_FALSE(inviato) << c.nome;
      continue;
    }
    EXPECT_TRUE(inviato) << c.nome;
    EXPECT_EQ(principale.ricevuti, (Messaggi{{MSG_TUTTI, 0}})) << c.nome;
    EXPECT_EQ(Vertici(TerraArmata.contorno), c.progetto) << c.nome;
    EXPECT_TRUE(RiapreUguale()) << c.nome;
  }
}

TEST_F(FrmGeomTerra, InserisciEElimina) {
  TfrmGeomTerra d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Row 2 is (3, 0) and the next point is (3, 4), so the new point (3, 2) becomes row 3, the one
  // deleted below.
  d.Griglia()->SetCurrentDataRow(2);
  PulsanteDi(&d, "Inserisci")->click();  // on the back: its midpoint
  EXPECT_EQ(Vertici(d.Blocco().contorno), (std::vector<PointR>{{0, 0}, {3, 0}, {3, 2}, {3, 4}, {0, 4}}));
  EXPECT_EQ(d.Griglia()->DataRowCount(), 5);
  EXPECT_TRUE(PulsanteDi(&d, "Elimina")->isEnabled());
  d.Griglia()->SetCurrentDataRow(3);
  PulsanteDi(&d, "Elimina")->click();
  EXPECT_EQ(d.Griglia()->DataRowCount(), 4);
  EXPECT_FALSE(PulsanteDi(&d, "Elimina")->isEnabled());
  EXPECT_TRUE(TerraArmata.NumeroPunti() == 4);  // the project's block untouched
}

// The deposit height follows a lower outline only when the outline is accepted.
TEST_F(FrmGeomTerra, AltezzaColataSoloAllaConferma) {
  for (const char* pulsante : {"Annulla", "Accetta"}) {
    ChiudiLavoro();
    InizializzaLavoro();
    DatiColata.altezza = 3.0;
    QuandoAppareModale([&](QWidget* w) {
      auto* d = qobject_cast<TfrmGeomTerra*>(w);
      // Both top points go down to 2.5, below the height of 3.0. The dialog keeps the reduced
      // height to itself, and the project's record changes after "Accetta".
      ScriviCella(d->Griglia(), 3, 3, "2.5");
      ScriviCella(d->Griglia(), 3, 4, "2.5");
      EXPECT_EQ(d->AltezzaColata(), 2.5);
      EXPECT_EQ(DatiColata.altezza, 3.0);
      PulsanteDi(w, pulsante)->click();
    });
    ComandoGeometriaTerraArmata(nullptr);
    EXPECT_EQ(DatiColata.altezza, std::string(pulsante) == "Accetta" ? 2.5 : 3.0) << pulsante;
  }
}

TEST_F(FrmGeomTerra, RotellaEImmagine) {
  TfrmGeomTerra d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  VistaContornoBlocco* v = d.Disegno();
  // One step of 120 is one notch of a common wheel. The event is sent, not posted, so the view has
  // already changed when the lambda returns.
  auto rotella = [v](int passo) {
    const QPointF p = v->rect().center();
    QWheelEvent e(p, v->mapToGlobal(p), {}, {0, passo}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &e);
  };
  // Three hundred notches each way are meant to run into the limits of the view, so that the
  // bounds are checked at the extremes.
  for (int i = 0; i < 300; ++i) rotella(-120);
  EXPECT_GE(v->Vista().wx, ESTENSIONE_MINIMA_VISTA);
  EXPECT_GE(v->Vista().wy, ESTENSIONE_MINIMA_VISTA);
  for (int i = 0; i < 300; ++i) rotella(120);
  EXPECT_LE(v->Vista().wy, ESTENSIONE_MASSIMA_VISTA);
  d.findChild<QToolButton*>("Adatta")->click();  // the picture button fits
  EXPECT_EQ(v->Vista().wx, 345);
  d.Griglia()->SetCurrentDataRow(3);
  const char* cartella = std::getenv("VELMO_BINARY_DIR");
  EXPECT_TRUE(d.grab().toImage().save(QDir(cartella ? cartella : ".").filePath("FrmGeomTerra.png")));
  HelpRegistrato help;
  PulsanteDi(&d, "Help")->click();
  EXPECT_EQ(help.contesti, (std::vector<int>{22}));
}

}  // namespace SPAZIO_PROVA
}  // namespace
