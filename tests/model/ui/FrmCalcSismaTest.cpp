/*
 * Drives the seismic site wizard through its widgets, found by caption or object name, and checks
 * what reaches the cParSisma record it works on. The fixture owns that record and passes its
 * address to the dialogs it opens, so a test seeds fields before Apri and reads them back
 * afterwards. Coordinates, VN and VR arrive in the record while the dialog is still open; names
 * and limit states are expected there only after Accetta. The database path is global, so it is
 * set before and cleared after each fixture test. The closing test covers a separate window that
 * shows such a record as labels.
 */
#include "model/ui/FrmCalcSisma.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/FormatoNumeri.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "model/SismaDatabase.h"
#include "model/ui/FrmLocalitaSisma.h"
#include "support/MessaggiRegistrati.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

// getenv gives null when the variable is unset, and a path cannot be built from null; the working
// directory is used then, so the database has to be there.
std::filesystem::path Cartella() {
  const char* dir = std::getenv("VELMO_BINARY_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(".");
}

QString Fisso(double v, int decimali) { return QString::fromStdString(FormatoFisso(v, decimali)); }

// The wizard on a site of its own, over the database built from data/seismic.
class FrmCalcSisma : public ::testing::Test {
protected:
  // Must run before a dialog opens. SenzaDatabase replaces this path in its own body, and TearDown
  // clears either one.
  void SetUp() override { ImpostaPercorsoDatabaseSisma(Cartella() / NOME_DATABASE_SISMA); }
  void TearDown() override { ImpostaPercorsoDatabaseSisma({}); }

  // The caller owns the dialog, which points at sito rather than at a copy. It is shown without
  // blocking, so the test can go on clicking. The wait uses EXPECT because ASSERT returns void and
  // cannot be used in a function that returns a value.
  std::unique_ptr<TfrmCalcSisma> Apri() {
    auto d = std::make_unique<TfrmCalcSisma>(nullptr, &sito);
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
  }
  // The name must belong to an existing label: findChild gives null otherwise, and the result is
  // dereferenced at once.
  static QString Testo(QWidget* d, const char* nome) { return d->findChild<QLabel*>(nome)->text(); }
  static void Cerca(QWidget* d, const QString& testo) { Digita(CampoDi(d, "Ricerca il Comune"), testo, false); }
  static void Avanti(QWidget* d) { PulsanteDi(d, "Avanti  >>")->click(); }

  UnitaIniziali unita;
  MessaggiRegistrati box;
  // Outlives the dialogs that point at it, since those are locals of a test body and the fixture
  // is destroyed later.
  cParSisma sito;
};

// L'Aquila, VN 50, class II: the values worked out independently from grid2008.csv.
TEST_F(FrmCalcSisma, CercaLAquilaEAccetta) {
  auto d = Apri();
  EXPECT_EQ(d->Pagina(), 1);
  EXPECT_FALSE(d->Accetta()->isEnabled());
  Cerca(d.get(), "L'Aquila");
  EXPECT_EQ(d->Griglia()->DataRowCount(), 1);
  EXPECT_EQ(qobject_cast<TQVEdit*>(CampoDi(d.get(), "Comune"))->text(), "L'Aquila");
  EXPECT_EQ(sito.Comune[0], 0) << "names reach the site only on Accetta";
  // Unlike the names, the coordinates are written as soon as the search picks a municipality.
  EXPECT_NE(sito.Latitudine, 0.0);
  Avanti(d.get());
  SalvaSchermata(d.get(), "FrmCalcSismaOpera.png");
  Avanti(d.get());
  ASSERT_EQ(d->Pagina(), 3);
  EXPECT_TRUE(d->Accetta()->isEnabled());
  EXPECT_FALSE(PulsanteDi(d.get(), "Avanti  >>")->isEnabled());
  EXPECT_EQ(d->Stato(), SITO_CORRETTO);
  // 474.56 years shown without decimals reads 475.
  EXPECT_EQ(Testo(d.get(), "TR_SLV"), Fisso(475, 0));
  // The label shows the acceleration already converted: 2.6065 x 0.980665 = 2.5561, hence 2.556.
  EXPECT_EQ(Testo(d.get(), "ag_SLV"), Fisso(2.556, 3));  // 2.6065 g/10
  EXPECT_EQ(Testo(d.get(), "F0_SLD"), Fisso(2.332, 3));
  EXPECT_EQ(Testo(d.get(), "Tc_SLC"), Fisso(0.364, 3));
  // Stepping back from the results must disable Accetta again, and the next Avanti must bring it
  // back.
  PulsanteDi(d.get(), "<< Indietro")->click();
  EXPECT_EQ(d->Pagina(), 2);
  EXPECT_FALSE(d->Accetta()->isEnabled());
  Avanti(d.get());
  SalvaSchermata(d.get(), "FrmCalcSisma.png");
  PulsanteDi(d.get(), "Accetta")->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);

  EXPECT_STREQ(sito.Comune, "L'Aquila");
  EXPECT_STREQ(sito.Provincia, "L'Aquila");
  EXPECT_STREQ(sito.Regione, "Abruzzo");
  EXPECT_EQ(sito.IDPunti[0], 26528);
  // Rows follow the index of StatiLimite and columns are TR, ag in tenths of g, F0 and Tc. The
  // labels checked above tie row 1 to SLD, row 2 to SLV and row 3 to SLC.
  const double atteso[4][4] = {{30.10722012, 0.7893183652, 2.399537578, 0.2721754974},
                               {50.2890477, 1.041594324, 2.332019988, 0.2810880947},
                               {474.5610791, 2.606526589, 2.363492606, 0.3464880543},
                               {974.7862873, 3.340481523, 2.399828557, 0.3638243166}};
  for (int k = 0; k < 4; ++k) {
    // The tolerance is wider than for the other columns because the expected TR has only seven
    // decimals in its larger values, so its own rounding can reach 5e-8.
    EXPECT_NEAR(sito.StatiLimite[k].TR, atteso[k][0], 1e-7) << k;
    EXPECT_NEAR(sito.StatiLimite[k].ag, atteso[k][1], 1e-8) << k;
    EXPECT_NEAR(sito.StatiLimite[k].agMS2, atteso[k][1] * 0.980665, 1e-8) << k;
    EXPECT_NEAR(sito.StatiLimite[k].F0, atteso[k][2], 1e-8) << k;
    EXPECT_NEAR(sito.StatiLimite[k].Tc, atteso[k][3], 1e-8) << k;
  }
  EXPECT_TRUE(box.mostrati.empty());
}

// An accented capital finds the municipality; the first of the list is taken.
TEST_F(FrmCalcSisma, CercaForliConLaMaiuscolaAccentata) {
  auto d = Apri();
  Cerca(d.get(), QString::fromUtf8("FORL\u00CC"));
  EXPECT_EQ(d->Griglia()->DataRowCount(), 2);
  SalvaSchermata(d.get(), "FrmCalcSismaRicerca.png");
  Avanti(d.get());
  Avanti(d.get());
  PulsanteDi(d.get(), "Accetta")->click();
  // Compares bytes, so the record has to hold the name in UTF-8, where the accented letter takes
  // two of them.
  EXPECT_STREQ(sito.Comune, "Forl\u00EC");
  EXPECT_STREQ(sito.Provincia, "Forl\u00EC-Cesena");
  EXPECT_STREQ(sito.Regione, "Emilia-Romagna");
  // Exact comparison: any rounding of the coordinate between the database and the record would
  // fail here.
  EXPECT_EQ(sito.Latitudine, 44.222728);
  EXPECT_EQ(sito.Longitudine, 12.041273);
  EXPECT_EQ(d->Stato(), SITO_CORRETTO);
  EXPECT_GT(sito.StatiLimite[SLV].agMS2, 0.0);
}

// The record is seeded with a name and a latitude first, so that a search without matches can be
// seen to leave both alone instead of clearing them.
TEST_F(FrmCalcSisma, RicercaVuotaNonCambiaNulla) {
  std::strcpy(sito.Comune, "Prima");
  sito.Latitudine = 45;
  auto d = Apri();
  Cerca(d.get(), "Xq");  // no name begins with X, so not even the first key finds one
  EXPECT_EQ(d->Griglia()->DataRowCount(), 0);
  EXPECT_EQ(d->Griglia()->RowCount(), 2);  // one empty row
  EXPECT_TRUE(d->Griglia()->ReadOnly());
  EXPECT_EQ(qobject_cast<TQVEdit*>(CampoDi(d.get(), "Comune"))->text(), "Prima");
  EXPECT_EQ(sito.Latitudine, 45.0);
}

// A coordinate of zero counts as not defined. Each case zeroes just one of the two, so the message
// shows which check stopped the wizard on page 1.
TEST_F(FrmCalcSisma, SenzaCoordinateNonSiAvanza) {
  struct Caso {
    double lat, lon;
    const char* messaggio;
  } casi[] = {{0, 13, "Definire la Latitudine!"}, {42, 0, "Definire la Longitudine!"}};
  for (const Caso& c : casi) {
    sito.Latitudine = c.lat;
    sito.Longitudine = c.lon;
    box.mostrati.clear();
    auto d = Apri();
    Avanti(d.get());
    EXPECT_EQ(d->Pagina(), 1);
    ASSERT_EQ(box.mostrati.size(), 1u);
    EXPECT_EQ(box.mostrati[0].testo, c.messaggio);
  }
}

// Type of works and use class give VN and VR at once; a typed VN gives VR when left.
TEST_F(FrmCalcSisma, VitaNominaleEDiRiferimento) {
  // VR is VN times the factor of the use class: 50 x 1.5 = 75, 10 x 1.5 = 15, 50 x 0.7 = 35. The
  // last case gives 35 x 0.7 = 24.5, expected as 25, so halves go up and no minimum of 35 is
  // applied.
  struct Caso {
    const char* tipo;
    const char* classe;
    const char* vn;  // typed and left, or null
    int VN, VR;
  } casi[] = {
      {"Opere ordinarie, opere infrastrutturali di importanza normale", "III -  Affollamenti significativi, industrie pericolose", nullptr, 50, 75},
      {"Opere provvisorie", "III -  Affollamenti significativi, industrie pericolose", nullptr, 10, 15},
      {"Opere ordinarie, opere infrastrutturali di importanza normale", "I   -  Presenza occasionale di persone", nullptr, 50, 35},
      {"Grandi opere di importanza strategica", "I   -  Presenza occasionale di persone", "35", 35, 25},
  };
  // Without both coordinates Avanti would not leave page 1. The record is not reset between cases,
  // so each one starts from the values the previous one left.
  sito.Latitudine = 42;
  sito.Longitudine = 13;
  for (const Caso& c : casi) {
    auto d = Apri();
    Avanti(d.get());
    ASSERT_EQ(d->Pagina(), 2);
    PulsanteDi(d.get(), c.tipo)->click();
    PulsanteDi(d.get(), c.classe)->click();
    // Typed after the type of works is clicked, because that click sets VN itself and would
    // overwrite the typed value.
    if (c.vn) Digita(d->findChild<TQVEdit*>("VN"), c.vn);
    EXPECT_EQ(sito.VN, c.VN) << c.tipo << c.classe;
    EXPECT_EQ(sito.VR, c.VR) << c.tipo << c.classe;
    EXPECT_EQ(d->findChild<QLabel*>("VR")->text(), QString::number(c.VR));
  }
}

// Opening on a provisional work sets its VN; an ordinary one keeps its own.
TEST_F(FrmCalcSisma, AperturaApplicaIlTipoDiOpera) {
  sito.TipoOpera = 0;
  sito.ClasseUso = 0;
  sito.VN = 35;
  { auto d = Apri(); }
  EXPECT_EQ(sito.VN, 10);
  // 10 x 0.7 = 7: VR is worked out from the VN that opening has just put in place of 35.
  EXPECT_EQ(sito.VR, 7);
  sito.TipoOpera = 1;
  sito.ClasseUso = 1;
  sito.VN = 35;
  sito.VR = 35;
  { auto d = Apri(); }
  EXPECT_EQ(sito.VN, 35);
  EXPECT_EQ(sito.VR, 35);
}

// Without the database: an island zone is still a result Accetta keeps; a
// mainland site is an error, where Accetta is disabled and nothing reaches the
// site (it never names one place and holds another's values).
TEST_F(FrmCalcSisma, SenzaDatabase) {
  // Replaces the path from SetUp and has to come before Apri, since the database's message is
  // already expected when the dialog has opened.
  ImpostaPercorsoDatabaseSisma(Cartella() / "nessun-database.sqlite");
  struct Caso {
    double lat, lon;
    StatoSito stato;
    const char* messaggio;
    const char* punto1;
    const char* punto4;
  } casi[] = {
      {40.9, 13.3, SITO_CORRETTO, "Dati rilevati correttamente.", "Zona Ventotene, Santo Stefano.", ""},
      {42.35, 13.4, SITO_NON_RILEVATO, "Dati sismici non rilevati.", "Punto 1 non trovato", "Punto 4 non trovato"},
  };
  for (const Caso& c : casi) {
    sito = cParSisma{};
    sito.Latitudine = c.lat;
    sito.Longitudine = c.lon;
    // A marker value: if it is still 9.9 at the end, the refused Accetta wrote no limit states.
    sito.StatiLimite[SLV].agMS2 = 9.9;
    box.mostrati.clear();
    auto d = Apri();
    EXPECT_EQ(box.mostrati.size(), 1u) << "the database's own message";
    Avanti(d.get());
    Avanti(d.get());
    EXPECT_EQ(d->Stato(), c.stato);
    // Compares two truth values, so the dashes must appear in the error case and must be absent in
    // the other.
    EXPECT_EQ(d->findChild<QLabel*>("TR_SLV")->text() == "---", c.stato == SITO_NON_RILEVATO);
    QStringList etichette;
    for (QLabel* l : d->findChildren<QLabel*>()) etichette << l->text();
    EXPECT_TRUE(etichette.contains(c.messaggio)) << c.messaggio;
    EXPECT_TRUE(etichette.contains(c.punto1)) << c.punto1;
    EXPECT_TRUE(etichette.contains(c.punto4)) << c.punto4;
    if (c.stato == SITO_NON_RILEVATO) SalvaSchermata(d.get(), "FrmCalcSismaErrore.png");
    EXPECT_EQ(d->Accetta()->isEnabled(), c.stato != SITO_NON_RILEVATO);
    // Written after the wizard has read the record, so that a refused Accetta can be seen to leave
    // the name alone.
    std::strcpy(sito.Comune, "Prima");
    d->Accetta()->click();
    // Bypasses the button. Qt ignores click() on a disabled button, so only this call shows that
    // the dialog itself refuses to accept.
    d->accept();  // as the Enter key would
    if (c.stato == SITO_CORRETTO) {
      EXPECT_EQ(d->result(), QDialog::Accepted);
      EXPECT_EQ(Fisso(sito.StatiLimite[SLV].agMS2, 3), d->findChild<QLabel*>("ag_SLV")->text());
      EXPECT_GT(sito.StatiLimite[SLO].TR, 0.0);
    } else {
      EXPECT_NE(d->result(), QDialog::Accepted);
      EXPECT_STREQ(sito.Comune, "Prima");
      EXPECT_EQ(sito.StatiLimite[SLV].agMS2, 9.9);
    }
  }
}

// Only names and limit states are checked: the search writes the coordinates straight into the
// record, before Annulla is pressed.
TEST_F(FrmCalcSisma, AnnullaNonPortaNomiNeStati) {
  auto d = Apri();
  Cerca(d.get(), "L'Aquila");
  Avanti(d.get());
  Avanti(d.get());
  PulsanteDi(d.get(), "Annulla")->click();
  EXPECT_EQ(d->result(), QDialog::Rejected);
  EXPECT_EQ(sito.Comune[0], 0);
  EXPECT_EQ(sito.StatiLimite[SLV].TR, 0.0);
}

// A name longer than the record's 63 bytes is cut there, never inside a character.
TEST_F(FrmCalcSisma, NomiLunghiTagliatiAlCampo) {
  sito.Latitudine = 42;
  sito.Longitudine = 13;
  auto d = Apri();
  // 62 one-byte letters and two letters of two bytes make 66 bytes. A cut at 63 would split the
  // first accented letter, so 62 bytes are expected.
  const QString lungo = QString(62, 'a') + QString::fromUtf8("\u00E8\u00E8");
  Digita(CampoDi(d.get(), "Regione"), lungo);
  Avanti(d.get());
  Avanti(d.get());
  PulsanteDi(d.get(), "Accetta")->click();
  EXPECT_EQ(std::string(sito.Regione), std::string(62, 'a'));
}

TEST(FrmLocalitaSisma, MostraIlRecordUnaVolta) {
  UnitaIniziali unita;
  cParSisma s;
  s.TipoOpera = 2;
  s.ClasseUso = 7;  // outside the list
  s.VN = 100;
  s.VR = 100;
  std::strcpy(s.Comune, "Forl\u00EC");
  s.Latitudine = 44.222728;
  s.Longitudine = 12.041273;
  QWidget padre;
  MostraLocalitaSisma(&padre, &s);
  ASSERT_NE(frmLocalitaSisma, nullptr);
  TfrmLocalitaSisma* primo = frmLocalitaSisma;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(primo));
  auto valore = [&](const char* nome) { return primo->findChild<QLabel*>(nome)->text(); };
  EXPECT_EQ(valore("Tipo di Opera"), "Opera di importanza strategica");
  EXPECT_EQ(valore("Classe d'Uso"), "");
  EXPECT_EQ(valore("Vita Nominale"), "100 anni");
  EXPECT_EQ(valore("Comune"), QString::fromUtf8("Forl\u00EC"));
  EXPECT_EQ(valore("Latitudine"), "44.222728");
  EXPECT_EQ(valore("Longitudine"), "12.041273");
  EXPECT_EQ(primo->size(), QSize(352, 225));
  SalvaSchermata(primo, "FrmLocalitaSisma.png");
  // Changed while the window is open: the second call must return the same window with its old
  // text, so "100 anni" stays.
  s.VN = 5;
  MostraLocalitaSisma(&padre, &s);  // the open one again, unchanged
  EXPECT_EQ(frmLocalitaSisma, primo);
  EXPECT_EQ(valore("Vita Nominale"), "100 anni");
  primo->close();
  // Closing only schedules the deletion, and no event loop runs here to carry it out. Sending the
  // deferred deletes by hand destroys the window, after which the global pointer must be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmLocalitaSisma, nullptr);
}

}  // namespace SPAZIO_PROVA
}  // namespace
