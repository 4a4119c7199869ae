// The windows of the compound, double-wedge and slip-surface results over a
// small sample whose values are checked by hand, and their lifetime when the
// results are discarded under them.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/ui/FinestreSuperfici.h"
#include "app/ui/FrmDettagliSuperficie.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmResRinforziCerchio.h"
#include "app/ui/FrmRisStrisce.h"
#include "app/ui/FrmRisultatiComposti.h"
#include "app/ui/FrmSintesiSuperfici.h"
#include "app/ui/FrmVerificheDoppioCuneo.h"
#include "app/ui/FrmVisValue.h"
#include "app/ui/GrigliaSuperfici.h"
#include "app/Principale.h"
#include "controls/ui/QVGrid.h"
#include "model/Combinazione.h"
#include "model/Progetto.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/Risultati.h"
#include "platform/TipoMsg.h"
#include "support/ProgettoAperto.h"
#include "support/RisultatiCompostiCampione.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Griglia.h"
#include "support/ui/Schermata.h"
#include "support/ui/StampaQString.h"

namespace {
namespace SPAZIO_PROVA {

// Opens the result windows over a small sample and compares their cells and labels with known
// values. The functions that show a window keep it in a global pointer, which becomes null once
// the closed window is freed. Combinations are numbered from 0 in the calls and from 1 on screen,
// and the cell helpers take the column before the row. The later tests discard the results or
// change the combination types to see how the windows cope.
QString Q(const char* s) { return QString::fromUtf8(s); }

// The match is exact, case included: "Sforzo Rinforzi >>" and "Sforzo rinforzi >>" are buttons of
// different windows.
void Premi(QWidget* w, const QString& testo) {
  for (auto* b : w->findChildren<QPushButton*>())
    if (b->text() == testo) return b->click();
  ADD_FAILURE() << "no button " << testo.toStdString();
}

// Until the windows closed meanwhile are freed.
void Libera() {
  // processEvents does not deliver deferred deletions, so they are sent by type first; the call
  // after it handles what else is waiting.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

// Loads the sample for each test. TearDown closes and frees the windows while the project and the
// units still exist, since members are destroyed only after it.
class FinestreSuperfici : public ::testing::Test {
protected:
  void SetUp() override { composti::Apri(); }
  void TearDown() override {
    ChiudiFinestreSuperfici();
    Libera();
  }
  ProgettoAperto progetto;
  UnitaIniziali unita;
};

TEST_F(FinestreSuperfici, RisultatiCompostiPerCombinazione) {
  MostraRisultatiComposti(nullptr);
  TfrmRisultatiComposti* f = frmRisultatiComposti;
  ASSERT_TRUE(f);
  MostraRisultatiComposti(nullptr);
  EXPECT_EQ(frmRisultatiComposti, f);  // shown again, not duplicated
  EXPECT_EQ(f->windowTitle(), "Risultati Verifiche composte");
  QVGrid* g = f->QVGrid1;
  EXPECT_EQ(g->DataRowCount(), 3);
  EXPECT_EQ(g->TestoIntestazione(3), "xc [m]");
  EXPECT_EQ(TestoCella(g, 2, 2), "Piede");
  // The font colour belongs to the column and reflects the cell read last, so each colour check
  // must directly follow the reading of its cell: row 1 gives 1.25 and red, row 2 gives 1.50 and
  // black.
  EXPECT_EQ(TestoCella(g, 8, 1), "1.25");
  EXPECT_EQ(g->Colonna(8)->ColoreFont, RGB(255, 0, 0));  // below 1.3
  EXPECT_EQ(TestoCella(g, 8, 2), "1.50");
  EXPECT_EQ(g->Colonna(8)->ColoreFont, clBlack);
  EXPECT_EQ(f->pnCombinazione->text(), "1 - A1-M1");
  EXPECT_EQ(f->lbMinimoComb->text(), "1.25");
  EXPECT_EQ(f->lbRichiesti->text(), "1.30");
  EXPECT_EQ(f->lbMinimoAssoluto->text(), "1.00 (Comb. 2)");
  EXPECT_EQ(f->shIndicatore->palette().color(QPalette::Window), QColor(255, 0, 0));
  SalvaSchermata(f, "risultati_composti.png");

  Premi(f, ">>");
  EXPECT_EQ(f->Combinazione(), 1);
  // The required factor depends on the combination: 1.20 would fail against 1.30 but passes
  // against 1.10, hence the black text and the green indicator.
  EXPECT_EQ(f->lbRichiesti->text(), "1.10");  // seismic
  EXPECT_EQ(TestoCella(g, 8, 1), "1.20");
  EXPECT_EQ(g->Colonna(8)->ColoreFont, clBlack);
  EXPECT_EQ(f->shIndicatore->palette().color(QPalette::Window), QColor(0, 128, 0));
  // The sample has three combinations, and index 2 is the EQU one. Going forward from 1 therefore
  // passes over 2 and wraps to 0, and going back from 0 passes over 2 again and lands on 1.
  Premi(f, ">>");  // EQU is skipped
  EXPECT_EQ(f->Combinazione(), 0);
  Premi(f, "<<");
  EXPECT_EQ(f->Combinazione(), 1);
}

TEST_F(FinestreSuperfici, SforzoRinforziSegueLaRigaEsiChiudeConLaFinestra) {
  MostraRisultatiComposti(nullptr);
  // A QPointer turns null when the window is deleted, so it can still be tested after the close; a
  // plain pointer would dangle.
  QPointer<TfrmRisultatiComposti> f = frmRisultatiComposti.data();
  Premi(f, "Sforzo Rinforzi >>");
  ASSERT_TRUE(frmResRinforziCerchio);
  TfrmResRinforziCerchio* r = frmResRinforziCerchio;
  EXPECT_EQ(r->windowTitle(), "Sforzo nei rinforzi");
  EXPECT_EQ(TestoCella(r->QVGrid1, 3, 2), "200.00");  // surface 1, combination 1
  EXPECT_EQ(r->lbSomma1->text(), "F= 1000.00");
  EXPECT_EQ(r->lbValoreRapporto->text(), "1.50");
  SalvaSchermata(r, "sforzo_rinforzi.png");

  // A click in row 2 selects the second surface. The forces window must be the same object with
  // new contents, so the first force becomes 100.00.
  ClicCella(f->QVGrid1, 1, 2);  // the row moves the open window
  EXPECT_EQ(frmResRinforziCerchio, r);
  EXPECT_EQ(TestoCella(r->QVGrid1, 3, 1), "100.00");
  EXPECT_EQ(r->lbSomma2->text(), "R= 1500.00");

  // Only the results window is closed here; the forces window depends on it and must go with it.
  f->close();
  Libera();
  EXPECT_FALSE(f);
  EXPECT_FALSE(frmResRinforziCerchio);
}

TEST_F(FinestreSuperfici, SforzoRinforziSiChiudeSenzaFattore) {
  ASSERT_TRUE(MostraSforzoRinforzi(nullptr, &SuperficiComposte[0], 1));
  // The refused call does more than return null: it also closes the window that the call before it
  // opened.
  EXPECT_FALSE(MostraSforzoRinforzi(nullptr, &SuperficiComposte[0], 2));  // factor 0
  EXPECT_FALSE(frmResRinforziCerchio);
  // No surface: the planar wedge's resistances.
  TfrmResRinforziCerchio* r = MostraSforzoRinforzi(nullptr, nullptr, 2);
  // With a null surface the same window shows resistances: column 3 has another heading, column 5
  // holds dashes and the ratio label is empty.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->QVGrid1->TestoIntestazione(3), "Rsfi[kg]");
  EXPECT_EQ(TestoCella(r->QVGrid1, 5, 2), "--");
  EXPECT_EQ(r->lbSomma1->text(), "Rsf= 1601.00");
  EXPECT_EQ(r->lbRapporto->text(), "");
}

TEST_F(FinestreSuperfici, DoppioCuneoESintesi) {
  // The last argument picks the content, 0 for the double wedge and 1 for the compound summary.
  // Both use the same class but have separate global pointers, so they can be open together.
  MostraVerificheDoppioCuneo(nullptr, 0);
  ASSERT_TRUE(frmVerificheDoppioCuneo);
  TfrmVerificheDoppioCuneo* d = frmVerificheDoppioCuneo;
  EXPECT_EQ(d->windowTitle(), "Risultati Verifiche doppio cuneo");
  EXPECT_EQ(d->QVGrid1->DataRowCount(), 3);
  // Column 1 exists in both windows and is only hidden in this one.
  EXPECT_TRUE(d->QVGrid1->isColumnHidden(1));  // "Ns"
  EXPECT_EQ(TestoCella(d->QVGrid1, 4, 3), "2200.00");
  SalvaSchermata(d, "doppio_cuneo.png");

  MostraVerificheDoppioCuneo(nullptr, 1);
  ASSERT_TRUE(frmVerificheDoppioCuneo2);
  TfrmVerificheDoppioCuneo* s = frmVerificheDoppioCuneo2;
  EXPECT_NE(s, d);
  EXPECT_EQ(s->windowTitle(), "Verifiche composte (sintesi)");
  EXPECT_FALSE(s->QVGrid1->isColumnHidden(1));
  ASSERT_EQ(s->QVGrid1->DataRowCount(), 2);
  // A row number is not a combination number here: row 2 holds combination 3 with surface 2. The
  // click below must therefore take both from the table, and 102.00 confirms that it does.
  EXPECT_EQ(TestoCella(s->QVGrid1, 1, 2), "3");
  EXPECT_EQ(TestoCella(s->QVGrid1, 2, 2), "2");
  ClicCella(s->QVGrid1, 1, 2);
  Premi(s, "Sforzo rinforzi >>");
  ASSERT_TRUE(frmResRinforziCerchio);
  EXPECT_EQ(TestoCella(frmResRinforziCerchio->QVGrid1, 3, 1), "102.00");  // surface 2, combination 3
  s->close();
  Libera();
  EXPECT_FALSE(frmVerificheDoppioCuneo2);
  EXPECT_FALSE(frmResRinforziCerchio);
  // Closing the summary takes the forces window with it but leaves the other window of the same
  // class open.
  EXPECT_TRUE(frmVerificheDoppioCuneo);
}

TEST_F(FinestreSuperfici, MeccanismiCritici) {
  MostraSintesiSuperfici(nullptr);
  ASSERT_TRUE(frmSintesiSuperfici);
  QVGrid* g = frmSintesiSuperfici->QVGrid1;
  EXPECT_EQ(g->DataRowCount(), 3);
  EXPECT_EQ(TestoCella(g, 1, 1), "Circolare");
  // EQU is listed here, although the buttons of the compound results pass over it.
  EXPECT_EQ(TestoCella(g, 3, 2), "3 - EQU");
  EXPECT_EQ(TestoCella(g, 4, 3), "1410.00");
  SalvaSchermata(frmSintesiSuperfici, "meccanismi_critici.png");
}

TEST_F(FinestreSuperfici, DettagliStrisceEValori) {
  TfrmDettagliSuperficie* d = MostraDettagliSuperficie(nullptr, SuperficiComposte[2], 0);
  EXPECT_EQ(d->lbForma->text(), "Forma Spirale logaritmica");
  EXPECT_EQ(d->lbValori[5]->text(), "Fs = 1.400");
  // The second call reuses the open window and replaces its contents. Labels that do not apply to
  // a double wedge must be emptied, or they would still show the values of the spiral.
  MostraDettagliSuperficie(nullptr, SuperficiDoppioCuneo[0], 0);
  EXPECT_EQ(frmDettagliSuperficie, d);
  EXPECT_EQ(d->lbCentro->text(), "");
  EXPECT_EQ(d->lbValori[3]->text(), "");
  SalvaSchermata(d, "dettagli_superficie.png");

  // A reference, so the slices are written into the sample itself. Each is one unit wide: slice i
  // runs from i to i + 1, and row 3 (i = 2) reads "2.00; 3.00".
  cSuperficieScorrimento& s = SuperficiComposte[1];
  s.strisce.resize(3);
  for (size_t i = 0; i < 3; ++i) {
    s.strisce[i].xMin = static_cast<double>(i);
    s.strisce[i].xMax = static_cast<double>(i) + 1.0;
    s.strisce[i].peso = 500.0;
  }
  TfrmRisStrisce* t = MostraRisultatiStrisce(nullptr, &s, 2);
  EXPECT_EQ(t->QVGrid1->DataRowCount(), 3);
  EXPECT_EQ(TestoCella(t->QVGrid1, 2, 3), "2.00; 3.00");
  EXPECT_EQ(t->lbFs->text(), "FS = 1.600");
  SalvaSchermata(t, "risultati_strisce.png");

  TfrmVisValueCuneo2* c = MostraValoriDoppioCuneo(nullptr, 1);
  EXPECT_EQ(c->windowTitle(), "Meccanismo doppio cuneo");
  EXPECT_EQ(c->Label[2]->text(), "Rrinf req= 2100.00 kg");
  SalvaSchermata(c, "valori_doppio_cuneo.png");
  const PointR punto{0.5, -1.0};
  // Only slice 0 gets an outline. The point lies on its side from (0, 0) to (1, -2), which at x =
  // 0.5 is at y = -1.
  s.strisce[0].contorno = composti::Triangolo(PointR{0.0, 0.0}, PointR{1.0, -2.0}, PointR{1.0, 0.0});
  TfrmVisValueStriscia* v = MostraValoriStriscia(nullptr, 6, s, 1, punto);
  EXPECT_EQ(v->Label[0]->text(), Q("Striscia n° 1    [ Cerchio n°2 ]"));
  SalvaSchermata(v, "valori_striscia.png");
  // With no data and index -1 the window still opens, with its first label empty.
  TfrmVisValue* p = MostraValoriPressione(nullptr, 1, nullptr, -1);
  EXPECT_EQ(p->Label[0]->text(), "");
}

TEST_F(FinestreSuperfici, StrisceTagliateDallaSuperficie) {
  // What the graphics window does before it shows the slices of a surface:
  // they are worked out into a copy of it.
  cSuperficieScorrimento s = SuperficiGlobali[0];
  s.Calcola(0);
  ASSERT_FALSE(s.strisce.empty());
  TfrmRisStrisce* t = MostraRisultatiStrisce(nullptr, &s, 0);
  EXPECT_EQ(t->QVGrid1->DataRowCount(), static_cast<int>(s.strisce.size()));
  const cStriscia& prima = s.strisce[0];
  // The slices are computed, not fixed by the sample, so the expected text is built from them with
  // the program's own formatter. The weight column shows the slice's weight less the vertical part
  // of its load.
  EXPECT_EQ(TestoCella(t->QVGrid1, 3, 1).toStdString(), FormattaValore(prima.peso - prima.carico.y, FORZA1, 2));
  EXPECT_EQ(TestoCella(t->QVGrid1, 2, 1).toStdString(),
            FormattaValore(prima.xMin, LUNG1, 2) + "; " + FormattaValore(prima.xMax, LUNG1, 2));
}

TEST_F(FinestreSuperfici, RisultatiAzzeratiSottoLeFinestre) {
  AboutMostrato = 1;
  TfrmMain principale;  // it starts a new project: the sample comes after
  composti::Apri();
  ASSERT_EQ(DatiProgetto.risultatiPresenti, 1);
  // The commands depend on the results being present, so their state is refreshed after the sample
  // is loaded.
  principale.AggiornaStatoComandi();
  for (const char* comando : {"Tuttelesuperfici1", "SintesiComposte1", "VerificheDoppioCuneo1",
                              "Meccanismiecombinazionicritiche1"}) {
    QAction* a = principale.Azione(comando);
    ASSERT_TRUE(a && a->isEnabled()) << comando;
    a->trigger();
  }
  ASSERT_TRUE(frmRisultatiComposti && frmVerificheDoppioCuneo && frmVerificheDoppioCuneo2 && frmSintesiSuperfici);
  // The forces, slices and details windows are not among the four menu commands above; they are
  // opened here so that the closing is checked on all seven windows.
  Premi(frmRisultatiComposti, "Sforzo Rinforzi >>");
  MostraRisultatiStrisce(nullptr, &SuperficiComposte[1], 0);
  MostraDettagliSuperficie(nullptr, SuperficiComposte[1], 0);
  ASSERT_TRUE(frmResRinforziCerchio);

  // Discarding the results closes every result window.
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA);
  // The surfaces are emptied as soon as the message is sent, but the window pointers become null
  // only after the flush that follows.
  ASSERT_TRUE(SuperficiComposte.empty());
  Libera();
  EXPECT_FALSE(frmRisultatiComposti || frmVerificheDoppioCuneo || frmVerificheDoppioCuneo2 || frmSintesiSuperfici ||
               frmResRinforziCerchio || frmRisStrisce || frmDettagliSuperficie);
  Libera();
}

TEST_F(FinestreSuperfici, RisultatiAzzeratiConLeFinestreAperte) {
  MostraRisultatiComposti(nullptr);
  ASSERT_TRUE(frmRisultatiComposti);
  Premi(frmRisultatiComposti, "Sforzo Rinforzi >>");
  ASSERT_TRUE(frmResRinforziCerchio);
  ASSERT_EQ(TestoCella(frmRisultatiComposti->QVGrid1, 8, 1), "1.25");

  // No main window to close them: what they still draw reads nothing.
  AzzeraAnalisi(0, 0);
  ASSERT_TRUE(SuperficiComposte.empty());
  ASSERT_TRUE(frmRisultatiComposti && frmResRinforziCerchio);
  // grab() paints the window at once, so the drawing code runs while the surfaces are already
  // gone.
  EXPECT_FALSE(frmRisultatiComposti->grab().isNull());
  EXPECT_FALSE(frmResRinforziCerchio->grab().isNull());
  EXPECT_EQ(TestoCella(frmRisultatiComposti->QVGrid1, 8, 1), "");
  EXPECT_EQ(TestoCella(frmResRinforziCerchio->QVGrid1, 3, 1), "");
  // The buttons must cope with empty results too: changing combination or asking for the forces
  // again gives blank cells, not a read past the end of the vector.
  Premi(frmRisultatiComposti, ">>");
  EXPECT_EQ(TestoCella(frmRisultatiComposti->QVGrid1, 8, 1), "");
  Premi(frmRisultatiComposti, "Sforzo Rinforzi >>");
  ASSERT_TRUE(frmResRinforziCerchio);
  EXPECT_EQ(TestoCella(frmResRinforziCerchio->QVGrid1, 3, 1), "");
}

TEST_F(FinestreSuperfici, UnicaCombinazioneValidaTraEquEStab) {
  // EQU, A, STAB: ">>" and "<<" stay on the only A combination.
  const int tipi[3] = {COMBINAZIONE_EQU, 2, COMBINAZIONE_STAB};
  for (size_t c = 0; c < 3; ++c) CombinazioniCalcolo[c].tipo = tipi[c];
  MostraRisultatiComposti(nullptr);
  TfrmRisultatiComposti* f = frmRisultatiComposti;
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Combinazione(), 1);
  Premi(f, ">>");
  EXPECT_EQ(f->Combinazione(), 1);
  EXPECT_EQ(TestoCella(f->QVGrid1, 8, 1), "1.20");
  Premi(f, "<<");
  EXPECT_EQ(f->Combinazione(), 1);
}

}  // namespace SPAZIO_PROVA
}  // namespace
