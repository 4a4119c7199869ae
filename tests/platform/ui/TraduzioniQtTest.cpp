#include "platform/ui/TraduzioniQt.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

// Qt's own windows speak Italian once the translations are installed: the
// standard buttons and the labels of the file chooser.
TEST(TraduzioniQt, FinestreDiQtInItaliano) {
  std::unique_ptr<QTranslator> traduttore(InstallaTraduzioniQt());
  ASSERT_TRUE(traduttore) << "Qt's Italian translations are not installed";
  QDialogButtonBox pulsanti(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(pulsanti.button(QDialogButtonBox::Cancel)->text(), "Annulla");
  QFileDialog scelta(nullptr, "Apri file Velmo");
  scelta.setOption(QFileDialog::DontUseNativeDialog);
  auto* cercaIn = scelta.findChild<QLabel*>("lookInLabel");
  ASSERT_TRUE(cercaIn);
  EXPECT_EQ(cercaIn->text(), "Cerca in:");
  Mostra(&scelta);
  SalvaSchermata(&scelta, "SceltaFileInItaliano.png");
  scelta.reject();
  // Gone with the translator: the rest of the tests see Qt's own texts.
  traduttore.reset();
  QDialogButtonBox inglese(QDialogButtonBox::Cancel);
  EXPECT_EQ(inglese.button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

}  // namespace SPAZIO_PROVA
}  // namespace
