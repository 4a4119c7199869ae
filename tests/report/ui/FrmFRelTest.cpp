/*
 * Drives the report format form and checks that it shows and edits the global OpzFormato directly.
 * Controls are found through the label that names them on a given tab page, and from there the
 * description, alignment and colour widgets that share the same parent. Font and colour dialogs
 * are answered by handlers armed just before the click that opens them. The fixture starts each
 * test from default-constructed formats and restores the saved ones.
 */
#include "report/ui/FrmFRel.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/ui/PanelColor.h"
#include "controls/ui/RadioG.h"
#include "report/OpzFormato.h"
#include "support/ui/Finestre.h"

namespace {
namespace SPAZIO_PROVA {

class FrmFRel : public ::testing::Test {
protected:
  void SetUp() override {
    salvati_ = OpzFormato;
    // Starting afresh makes the first test meaningful: the styles it finds set come from opening
    // the form.
    OpzFormato = cOpzFormato{};
  }
  void TearDown() override { OpzFormato = salvati_; }

  // The control whose label reads `etichetta` on page `pagina`.
  static QWidget* Controllo(TfrmFRel& d, int pagina, const QString& etichetta) {
    // The search stays within one page and follows the label's buddy. Null means that no label has
    // exactly this text.
    QWidget* p = d.findChild<QTabWidget*>()->widget(pagina);
    for (QLabel* l : p->findChildren<QLabel*>())
      if (l->text() == etichetta) return l->buddy();
    return nullptr;
  }
  // The description shown beside the font button of that label.
  static std::string Descrizione(TfrmFRel& d, int pagina, const QString& etichetta) {
    // The control must exist, as its parent is used without a check; the first test asserts that
    // beforehand.
    return Controllo(d, pagina, etichetta)->parentWidget()->findChild<QLabel*>("descrizione")->text().toStdString();
  }

private:
  cOpzFormato salvati_;
};

TEST_F(FrmFRel, PrimaAperturaMostraIPredefiniti) {
  TfrmFRel d;
  EXPECT_EQ(d.windowTitle(), "Formato relazione");
  EXPECT_TRUE(OpzFormato.StiliImpostati());
  const struct {
    int pagina;
    const char* etichetta;
    const char* descrizione;
  } casi[] = {
      {0, "Titolo:", "Tahoma - Grassetto - 10"},
      {0, "Paragrafo:", "Tahoma - Normale - Sottolineato - 10"},
      {0, "Corpo del testo:", "Tahoma - Normale - 8"},
      {0, "Simbologia:", "Tahoma - Normale - 6"},
      {1, "Testata:", "Tahoma - Grassetto - 6"},
      {1, "Unità di misura:", "Tahoma - Corsivo - 6"},
      {2, "Verifiche non soddisfatte:", "Tahoma - Normale - 6"},
  };
  for (const auto& c : casi) {
    ASSERT_NE(Controllo(d, c.pagina, c.etichetta), nullptr) << c.etichetta;
    EXPECT_EQ(Descrizione(d, c.pagina, c.etichetta), c.descrizione) << c.etichetta;
  }
  auto* bordi = qobject_cast<TPanelColor*>(Controllo(d, 1, "Colore bordi tabella"));
  ASSERT_NE(bordi, nullptr);
  // 13158600 is 0xC8C8C8, a grey with 200 in each channel.
  EXPECT_EQ(bordi->Colore(), 13158600);

  // A look at each page, kept where the build lives.
  const char* binari = std::getenv("VELMO_BINARY_DIR");
  d.show();
  // The three pages are saved as formato-relazione-0.png to -2.png, in the current folder if the
  // variable is not set.
  for (int p = 0; p < 3; ++p) {
    d.findChild<QTabWidget*>()->setCurrentIndex(p);
    const QImage img = d.grab().toImage();
    EXPECT_FALSE(img.isNull());
    img.save(QString("%1/formato-relazione-%2.png").arg(binari ? binari : ".").arg(p));
  }
}

TEST_F(FrmFRel, ScelteSubitoNeiStiliEAnnullaNonLeToglie) {
  TFont font = FontBaseRelazione();
  OpzFormato.ImpostaStiliDefault(font);
  // Style 3 is made unlike its default, so that a form resetting the styles on opening would be
  // noticed.
  OpzFormato.ImpostaStile(3, font, 20, fsItalic, 0, 0);
  {
    TfrmFRel d;
    d.show();
    // Styles already set are kept as they are.
    EXPECT_EQ(OpzFormato.DescrizioneStile(3), "Tahoma - Corsivo - 20");

    // The click below blocks inside the modal dialog, so its answer has to be ready first.
    QuandoAppareModale([](QWidget* w) {
      auto* f = qobject_cast<QFontDialog*>(w);
      ASSERT_NE(f, nullptr);
      // The dialog opens on the title's present font, whose default size is 10.
      EXPECT_EQ(f->currentFont().pointSize(), 10);
      QFont scelto("Liberation Serif");
      scelto.setPointSize(14);
      scelto.setItalic(true);
      f->setCurrentFont(scelto);
      f->accept();
    });
    qobject_cast<QPushButton*>(Controllo(d, 0, "Titolo:"))->click();
    EXPECT_EQ(Descrizione(d, 0, "Titolo:"), "Liberation Serif - Corsivo - 14");

    // Cancelling must leave this style alone; it is number 19, checked at the end.
    QuandoAppareModale([](QWidget* w) { qobject_cast<QFontDialog*>(w)->reject(); });
    qobject_cast<QPushButton*>(Controllo(d, 2, "Verifiche non soddisfatte:"))->click();

    // The fourth button of the title's group stores alignment 3 in style 0.
    Controllo(d, 0, "Titolo:")->parentWidget()->findChild<TRadioG*>()->Bottone(3)->click();

    QuandoAppareModale([](QWidget* w) {
      auto* c = qobject_cast<QColorDialog*>(w);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->currentColor(), QColor(185, 225, 255));
      c->setCurrentColor(QColor(1, 2, 3));
      c->accept();
    });
    d.findChild<QTabWidget*>()->setCurrentIndex(1);
    auto* testata = Controllo(d, 1, "Testata:")->parentWidget()->findChild<TPanelColor*>();
    // The press alone opens the colour dialog, and returns once the handler has accepted it.
    QTest::mousePress(testata, Qt::LeftButton);
    // Colours are stored with red in the lowest byte: red 1, green 2, blue 3 give 0x030201.
    EXPECT_EQ(testata->Colore(), 0x030201);

    // The spaces around the title belong to it and are needed for the match.
    for (TRadioG* g : d.findChildren<TRadioG*>())
      if (g->title() == " Formato stampa per colonne ") g->Bottone(0)->click();
    d.reject();
  }
  // The form has been rejected and destroyed by now, so these values can only come from writes
  // made at the moment of each choice.
  EXPECT_EQ(OpzFormato.DescrizioneStile(0), "Liberation Serif - Corsivo - 14");
  EXPECT_EQ(OpzFormato.stili[0].font.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(OpzFormato.DescrizioneStile(19), "Tahoma - Normale - 6");
  EXPECT_EQ(OpzFormato.stili[16].coloreSfondo, 0x030201);
  EXPECT_EQ(OpzFormato.stili[0].allineamento, 3);
  EXPECT_EQ(OpzFormato.layoutColonne, 0);
  EXPECT_EQ(OpzFormato.DescrizioneStile(3), "Tahoma - Corsivo - 20");
}

}  // namespace SPAZIO_PROVA
}  // namespace
