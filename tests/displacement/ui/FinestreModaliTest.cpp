// The eigenvalues window, the diagram window and the query window over a
// generated wall model and the small sample model, with modal and static
// results written by the program's own writers; and these windows left open
// while the current model changes under them.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "controls/FormatoNumeri.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVGrid.h"
#include "displacement/GeneraModello.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/DisegnoModelloBlocco.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmAutovalori.h"
#include "displacement/ui/FrmDiagrammaRinforzo.h"
#include "displacement/ui/FrmInterrogaModello.h"
#include "displacement/ui/PannelloSelettore.h"
#include "geometry/Disegno.h"
#include "model/ProgettoCarichi.h"
#include "model/RinforzoRisultati.h"
#include "model/StatusFile.h"
#include "model/TerraArmata.h"
#include "platform/CanvasVuoto.h"
#include "platform/TipoMsg.h"
#include "support/CartellaTemporanea.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Schermata.h"
#include "tests/displacement/MeccanismiCampione.h"
#include "tests/displacement/ModelloCampione.h"
#include "tests/displacement/ui/FinestreModelloProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

using finestre_modello::Cella;
using finestre_modello::EliminaDifferite;
using finestre_modello::Scegli;

void Muovi(QWidget* w, QPoint p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Rotella(QWidget* w, int delta) {
  const QPointF c = w->rect().center();
  QWheelEvent e(c, w->mapToGlobal(c), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

class FinestreModali : public finestre_modello::ProgettoMuro {
protected:
  void SetUp() override {
    AscoltaPrincipale();
    Apri({});

    // Row 0: the wall's double wedge, generated, with static and modal results.
    const cPoligono corpo = meccanismi::DoppioCuneo(muro);
    ASSERT_EQ(GeneraModello(0, 2, 0, &corpo, meccanismi::Piede(muro), meccanismi::Uscita(muro)), 1);
    cModello& m = *ModelloCorrente;
    m.statica = m.modale = 1;
    m.risultati = std::make_unique<RISULTATI_MODELLO>(&m);
    RISULTATI_MODELLO& r = *m.risultati;
    const double autovalori[] = {25.0, 400.0, 0.0, -4.0};
    r.autovalori = Vettore(4);
    for (int i = 0; i < 4; ++i) *r.autovalori[i] = autovalori[i];
    r.partecipazione.Aggiungi(cPoint3D(0.4567, 0.10, 0.05));
    r.partecipazione.Aggiungi(cPoint3D(0.30, 0.60, 0.10));
    r.partecipazione.Aggiungi(cPoint3D(0.10, 0.05, 0.20));
    r.partecipazione.Aggiungi(cPoint3D(0.05, 0.10, 0.40));
    m.spostamenti = Vettore(3 * (m.nBlocchi() + m.nNodi()));
    *m.spostamenti[m.nodi[0].gdl[0]] = 0.0123;
    *m.blocchi[0].spostamenti[0] = 0.004;
    for (size_t i = 0; i < m.elementi.size(); ++i) {
      m.elementi[i].forze = Vettore(6);
      *m.elementi[i].forze[0] = 100.0 * static_cast<double>(i + 1);
      *m.elementi[i].forze[3] = 80.0 * static_cast<double>(i + 1);
    }
    for (cSeam& s : m.interfacce) {
      if (s.tipo == 0) continue;
      const double L = s.Lunghezza();
      s.tensioniN = cPolilinea();
      s.tensioniN.Aggiungi({0.0, -2000.0});
      s.tensioniN.Aggiungi({L, -5000.0});
      s.tensioniT = cPolilinea();
      s.tensioniT.Aggiungi({0.0, 800.0});
      s.tensioniT.Aggiungi({L, -300.0});
    }
    ASSERT_EQ(ScriviModello(progetto), 1);
    *ElencoModelli.Statici[0] = 1;
    *ElencoModelli.Modali[0] = 1;

    // Row 1: the small sample model, two modes and one participation.
    ElencoModelli.AggiungiModello(2, 0, 1);
    auto piccolo = campione_modello::Modello();
    piccolo->ID = *ElencoModelli.ID[1];
    piccolo->tipo = 2;
    piccolo->superficie = 0;
    piccolo->modale = 1;
    *piccolo->risultati->autovalori[0] = 9.0;
    Scrivi(NomeFileModello(progetto, piccolo->ID), campione_modello::FileModello(*campione_modello::Geometria(), *piccolo));
    *ElencoModelli.Modali[1] = 1;

    // Row 2: the sample model without modal results.
    ElencoModelli.AggiungiModello(2, 0, 2);
    piccolo->ID = *ElencoModelli.ID[2];
    piccolo->combinazione = 2;
    piccolo->modale = 0;
    Scrivi(NomeFileModello(progetto, piccolo->ID), campione_modello::FileModello(*campione_modello::Geometria(), *piccolo));

    Rendi(0);
  }
  void TearDown() override {
    ChiudiInterrogaModello();
    if (frmDiagrammaRinforzo) frmDiagrammaRinforzo->close();
    ProgettoMuro::TearDown();
  }
};

TEST_F(FinestreModali, Autovalori) {
  ApriAutovalori(nullptr);
  QPointer<TfrmAutovalori> f = frmAutovalori.data();
  ASSERT_TRUE(f);
  Mostra(f);
  EXPECT_EQ(f->windowTitle(), "Autovalori");
  QVGrid* g = f->QVGrid1;
  EXPECT_EQ(g->TestoIntestazione(2), "Lamda");
  EXPECT_EQ(g->TestoIntestazione(6), "Part X (%)");
  EXPECT_EQ(g->DataRowCount(), 4);
  EXPECT_EQ(Cella(g, 1, 2), "2");
  EXPECT_EQ(Cella(g, 3, 1), "5.000000");
  EXPECT_EQ(Cella(g, 4, 1), "1.256637");
  EXPECT_EQ(Cella(g, 5, 2), "3.183099");
  EXPECT_EQ(Cella(g, 3, 4), "0.000000");
  EXPECT_EQ(Cella(g, 4, 4), "99999.900000");
  EXPECT_EQ(Cella(g, 6, 1), "45.67");
  EXPECT_EQ(f->Label2->text(), "X=  90.67 %");
  EXPECT_EQ(f->Label3->text(), "Y=  85.00 %");
  EXPECT_EQ(f->Label4->text(), "R=  75.00 %");
  SalvaSchermata(f, "FrmAutovalori.png");

  // The small model through the selector: its two modes, one participation.
  Scegli(f->Selettore(), 1);
  EXPECT_EQ(ModelloCorrente->ID, *ElencoModelli.ID[1]);
  EXPECT_EQ(g->DataRowCount(), 2);
  EXPECT_EQ(Cella(g, 3, 1), "3.000000");
  EXPECT_EQ(Cella(g, 6, 1), "10.00");
  EXPECT_EQ(Cella(g, 6, 2), "");
  EXPECT_EQ(f->Label2->text(), "X=  10.00 %");
  SalvaSchermata(f, "FrmAutovaloriPartecipazioneCorta.png");

  // A model without modal results closes it.
  Rendi(2);
  AggiornaFinestreModello();
  EliminaDifferite();
  EXPECT_FALSE(f);
  EXPECT_EQ(frmAutovalori, nullptr);
  ApriAutovalori(nullptr);
  EXPECT_EQ(frmAutovalori, nullptr);
}

TEST_F(FinestreModali, DiagrammaBloccoERinforzo) {
  // Kind 2: the block three times, "--" whatever the mouse does.
  DiagrammaRinforzoMostra(nullptr, 1, -1, DIAGRAMMA_BLOCCO_MODELLO);
  QPointer<TfrmDiagrammaRinforzo> f = frmDiagrammaRinforzo.data();
  ASSERT_TRUE(f);
  Mostra(f);
  EXPECT_EQ(f->windowTitle(), "Diagramma tensioni interfaccia blocco n° 2  [tangenziali e normali]");
  Muovi(f, f->rect().center());
  EXPECT_EQ(f->Label1->text(), "--");
  SalvaSchermata(f, "FrmDiagrammaRinforzoBlocco.png");
  f->resize(700, 300);
  SalvaSchermata(f, "FrmDiagrammaRinforzoBloccoLargo.png");

  // The wheel: towards the user the block grows, away it shrinks.
  const int x = f->Vista().estensione[0];
  Rotella(f, -120);
  EXPECT_LT(f->Vista().estensione[0], x);
  Rotella(f, 120);
  Rotella(f, 120);
  EXPECT_GT(f->Vista().estensione[0], x);

  // Kind 1 on the same window: the model's forces along reinforcement 3.
  TerraArmata.CalcolaRinforzi(-1);
  DiagrammaRinforzoMostra(nullptr, 3, 0, DIAGRAMMA_RINFORZO_MODELLO);
  EXPECT_EQ(f->windowTitle(), "Diagramma rinforzo n° 4 - y = -1.75");
  EXPECT_GT(f->Vista().pMax.x - f->Vista().pMin.x, 300);
  EXPECT_DOUBLE_EQ(f->ScalaForze(), ScalaForzeModello(TerraArmata, 0.0));
  SalvaSchermata(f, "FrmDiagrammaRinforzoModello.png");
  Muovi(f, {1, 1});
  EXPECT_EQ(f->Label1->text(), "--");
}

TEST_F(FinestreModali, DiagrammaDeiRisultatiPoiDelModello) {
  // Opened on the project's results: no model scale yet.
  TerraArmata.CalcolaRinforzi(-1);
  DiagrammiRinforzi.assign(TerraArmata.rinforzi.size(), DiagrammiRinforzo{});
  const PointR forze[3] = {{-4, 300}, {-1, 300}, {0, 100}};
  DiagrammiRinforzi[0].statici[ClasseCombinazione(CombinazioniCalcolo[0].tipo)] = cPolilinea(forze, 3);
  DiagrammaRinforzoMostra(nullptr, 0, 0, DIAGRAMMA_RISULTATI);
  QPointer<TfrmDiagrammaRinforzo> f = frmDiagrammaRinforzo.data();
  ASSERT_TRUE(f);
  Mostra(f);
  EXPECT_EQ(f->ScalaForze(), 0.0);
  EXPECT_EQ(f->windowTitle(), "Diagramma rinforzo n° 1 - y = -0.25");
  // The read-out over the layer, "--" away from it.
  TCanvasVuoto c;
  f->Vista().Mappa(c, f->width(), f->height());
  const cPoligono& striscia = TerraArmata.rinforzi[0].contorno;
  TPoint sopra = ((striscia.Minimo() + striscia.Massimo()) * 0.5).PuntoSchermo(ScalaDisegno);
  c.LPtoDP(&sopra, 1);
  Muovi(f, {sopra.x, sopra.y});
  EXPECT_TRUE(f->Label1->text().startsWith("x = -")) << f->Label1->text().toStdString();
  EXPECT_TRUE(f->Label1->text().endsWith("  -  R = 300.00 [kg]")) << f->Label1->text().toStdString();
  Muovi(f, {sopra.x, 2});
  EXPECT_EQ(f->Label1->text(), "--");
  SalvaSchermata(f, "FrmDiagrammaRinforzoRisultati.png");

  // The model's forces in the same window are drawn to the model's scale, not flat.
  DiagrammaRinforzoMostra(nullptr, 0, 0, DIAGRAMMA_RINFORZO_MODELLO);
  EXPECT_GT(f->ScalaForze(), 0.0);
  EXPECT_DOUBLE_EQ(f->ScalaForze(), ScalaForzeModello(TerraArmata, 0.0));
  DiagrammiRinforzi.clear();
}

TEST_F(FinestreModali, InterrogaNeiTreModi) {
  // The model view: a block shows its vertices and area; the mode stays for later picks.
  InterrogaModelloMostra(nullptr, INTERROGA_MODELLO, 0, -1, -1, nullptr);
  QPointer<TfrmInterrogaModello> f = frmInterrogaModello.data();
  ASSERT_TRUE(f);
  Mostra(f);
  EXPECT_EQ(f->windowTitle(), "Interroga Modello");
  EXPECT_EQ(f->GroupBox1->title(), "  Blocco n° 1  ");
  EXPECT_EQ(f->Label[1]->text(), "n° nodi");
  SalvaSchermata(f, "FrmInterrogaModelloBlocco.png");
  const Vettore u(3);
  InterrogaModelloMostra(nullptr, INTERROGA_RISULTATI, -1, -1, 0, &u);
  EXPECT_EQ(f->Modo(), INTERROGA_MODELLO);
  EXPECT_EQ(f->GroupBox1->title(), "  Punto n° 1  ");
  EXPECT_EQ(f->Label[5]->text(), "");
  ChiudiInterrogaModello();
  EliminaDifferite();
  EXPECT_FALSE(f);

  // The result views: a node with the model's own displacements and its spring.
  InterrogaModelloMostra(nullptr, INTERROGA_RISULTATI, -1, -1, 0, nullptr);
  f = frmInterrogaModello.data();
  ASSERT_TRUE(f);
  Mostra(f);
  EXPECT_EQ(f->Label[5]->text(), "1.230000");
  EXPECT_EQ(f->Label[8]->text(), "Scorrimento");
  EXPECT_TRUE(f->Label[9]->text().startsWith(" NO  F(Kg)= "));
  SalvaSchermata(f, "FrmInterrogaModelloPunto.png");
  InterrogaModelloMostra(nullptr, INTERROGA_RISULTATI, -1, 0, -1, nullptr);
  EXPECT_EQ(f->GroupBox1->title(), "  Elemento n° 1  ");
  EXPECT_EQ(f->Label[6]->text(), "100.00");
  SalvaSchermata(f, "FrmInterrogaModelloElemento.png");
  ChiudiInterrogaModello();
  EliminaDifferite();

  // The interface views.
  int attiva = 0;
  while (ModelloCorrente->interfacce[static_cast<size_t>(attiva)].tipo == 0) ++attiva;
  InterrogaModelloFaccia(nullptr, attiva);
  f = frmInterrogaModello.data();
  ASSERT_TRUE(f);
  Mostra(f);
  EXPECT_EQ(f->Modo(), INTERROGA_INTERFACCE);
  EXPECT_EQ(f->Label[5]->text(), "-2000.00");
  EXPECT_EQ(f->Label[6]->text(), "-5000.00");
  EXPECT_EQ(f->Label[9]->text(), "-300.00");
  SalvaSchermata(f, "FrmInterrogaModelloFaccia.png");
}

// The three windows stay open while the user chooses another model, and the
// models are then freed: nothing of the model before is read again.
TEST_F(FinestreModali, CambioDiModelloConLeFinestreAperte) {
  const int ultimoBlocco = ModelloCorrente->nBlocchi() - 1;
  ASSERT_GT(ultimoBlocco, 2);
  ApriAutovalori(nullptr);
  QPointer<TfrmAutovalori> a = frmAutovalori.data();
  DiagrammaRinforzoMostra(nullptr, ultimoBlocco, -1, DIAGRAMMA_BLOCCO_MODELLO);
  QPointer<TfrmDiagrammaRinforzo> d = frmDiagrammaRinforzo.data();
  InterrogaModelloMostra(nullptr, INTERROGA_RISULTATI, ultimoBlocco, -1, -1, nullptr);
  QPointer<TfrmInterrogaModello> q = frmInterrogaModello.data();
  ASSERT_TRUE(a && d && q);
  for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(d), static_cast<QWidget*>(q)}) Mostra(w);

  // Another model becomes current behind the eigenvalues window's back: the
  // grid asks before any refresh, and must not read the freed results.
  Rendi(1);
  EXPECT_EQ(Cella(a->QVGrid1, 2, 3), "");
  EXPECT_EQ(Cella(a->QVGrid1, 6, 4), "");
  for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(d), static_cast<QWidget*>(q)}) w->grab();
  AggiornaFinestreModello();
  EXPECT_EQ(a->QVGrid1->DataRowCount(), 2);

  // Through the selector, and back.
  Scegli(a->Selettore(), 0);
  EXPECT_EQ(a->QVGrid1->DataRowCount(), 4);
  Scegli(a->Selettore(), 1);
  d->update();
  SalvaSchermata(d, "FrmDiagrammaRinforzoBloccoAssente.png");
  InterrogaModelloMostra(nullptr, INTERROGA_RISULTATI, 1, -1, -1, nullptr);
  EXPECT_EQ(q->GroupBox1->title(), "  Blocco n° 2  ");

  // The models discarded: the windows paint and refresh with no model at all.
  LiberaModelloCorrente();
  for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(d), static_cast<QWidget*>(q)}) w->grab();
  EXPECT_EQ(Cella(a->QVGrid1, 2, 1), "");
  InterrogaModelloMostra(nullptr, INTERROGA_RISULTATI, 0, 0, 0, nullptr);
  DiagrammaRinforzoMostra(nullptr, 0, -1, DIAGRAMMA_BLOCCO_MODELLO);
  d->grab();
  AggiornaFinestreModello();
  EliminaDifferite();
  EXPECT_FALSE(a);
}

}  // namespace SPAZIO_PROVA
}  // namespace
