// The small windows of the main window: About, styles, background, reading options.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Principale.h"
#include "app/Sfondo.h"
#include "app/ui/FrmAbout.h"
#include "app/ui/FrmChangeTheme.h"
#include "app/ui/FrmColorForm.h"
#include "app/ui/FrmOpzLettura.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "model/FileProgetto.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

// Tests four small windows directly, without the main window. The About, style and reading-options
// tests touch state shared by the whole process, so each of them notes the starting value and puts
// it back at the end; the background test works on a local gradient. Buttons are found by their
// visible text, and a missing one is recorded as a failure.
void Premi(QWidget* finestra, const QString& testo) {
  for (auto* b : finestra->findChildren<QPushButton*>())
    if (b->text() == testo) return b->click();
  ADD_FAILURE() << "no button " << testo.toStdString();
}

TEST(FrmAbout, VersioneERilascio) {
  MessaggiRegistrati messaggi;
  const INTESTAZIONE_FILE prima = IntestazioneFile;
  TfrmAbout about(nullptr);
  EXPECT_EQ(about.LabelVersione()->text(), "vers. 14.01 B");
  // Before any file was read the file's release is the program's own.
  QTest::mouseClick(about.LabelVersione(), Qt::LeftButton);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "release file: 20190131 * release software: 20190131");
  IntestazioneFile.versione = 20170418;  // as after reading a file of that version
  QTest::mouseClick(about.LabelVersione(), Qt::LeftButton);
  // The recorder keeps the earlier messages too, so the newest is read from the back.
  EXPECT_EQ(messaggi.mostrati.back().testo, "release file: 20170418 * release software: 20190131");
  IntestazioneFile = prima;
}

TEST(FrmChangeTheme, ElencaEApplicaGliStili) {
  const QString iniziale = QApplication::style()->name();
  {
    TfrmChangeTheme d(nullptr);
    ASSERT_EQ(d.Stili()->count(), QStyleFactory::keys().size());
    EXPECT_EQ(d.Stili()->currentText().toLower(), iniziale.toLower());
    // The pointer is kept, not the name: applying the same style again through a new object would
    // leave the name equal but change the pointer.
    QStyle* attivo = QApplication::style();
    Premi(&d, "Accetta");  // the active style again: nothing changes
    EXPECT_EQ(QApplication::style(), attivo);
  }
  // Drops only the starting style, ignoring case because the active name and the factory keys may
  // differ in it: with "fusion" the key "Fusion" goes and "Windows" stays.
  const QStringList altri = QStyleFactory::keys().filter(QRegularExpression("^(?!" + iniziale + "$)",
                                                                             QRegularExpression::CaseInsensitiveOption));
  if (altri.isEmpty()) GTEST_SKIP() << "one style only";
  {
    TfrmChangeTheme d(nullptr);
    d.Stili()->setCurrentText(altri.front());
    Premi(&d, "Annulla");
    EXPECT_EQ(QApplication::style()->name(), iniziale);
  }
  {
    TfrmChangeTheme d(nullptr);
    d.Stili()->setCurrentText(altri.front());
    Premi(&d, "Accetta");
    EXPECT_EQ(QApplication::style()->name().toLower(), altri.front().toLower());
  }
  // A new object is needed, since setStyle deletes the style it replaces.
  QApplication::setStyle(QStyleFactory::create(iniziale));
}

TEST(FrmColorForm, NumeroOndeTraUnoECento) {
  MessaggiRegistrati messaggi;
  // The form writes into this gradient, so the test reads s to see what was accepted. It starts
  // with 4 bands, the value that a refused entry must leave.
  GradienteSfondo s{RGB(1, 2, 3), clWhite, 0, 4, 0};
  TfrmColorForm d(nullptr, s);
  // These are the nearest values outside the range, 0 and 101; each is refused with one message.
  // The limits themselves, 1 and 100, are accepted below.
  for (const char* rifiutato : {"0", "101"}) {
    d.NumeroOnde()->SetValue(rifiutato);
    EXPECT_EQ(s.NumeroBande, 4) << rifiutato;
  }
  EXPECT_EQ(messaggi.mostrati.size(), 2u);
  for (const auto& [testo, valore] : {std::pair{"1", 1}, {"100", 100}}) {
    d.NumeroOnde()->SetValue(testo);
    EXPECT_EQ(s.NumeroBande, valore);
  }
}

TEST(FrmOpzLettura, LeCaselleScrivonoSubito) {
  const OPZIONI_LETTURA prima = OpzioniLettura;
  TfrmOpzLettura d(nullptr);
  const auto caselle = d.findChildren<TQVCheck*>();
  ASSERT_EQ(caselle.size(), 3);
  for (TQVCheck* c : caselle) EXPECT_TRUE(c->isChecked());
  // All three boxes start checked, so a click turns the option off. The middle one is left alone
  // to show that each box writes only its own option, and no button is pressed to confirm.
  caselle[0]->click();
  caselle[2]->click();
  EXPECT_EQ(OpzioniLettura.leggiRisultati, 0);
  EXPECT_EQ(OpzioniLettura.apriGrafica, 1);
  EXPECT_EQ(OpzioniLettura.leggiModelli, 0);
  OpzioniLettura = prima;
}

}  // namespace SPAZIO_PROVA
}  // namespace
