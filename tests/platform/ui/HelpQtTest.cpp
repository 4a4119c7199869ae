/*
 * Checks that opening the help hands the file to the desktop as a local URL, caught here by a
 * handler for the "file" scheme. Handler, viewer and help file are global, so all three are reset
 * before the checks, where a failed ASSERT would leave the test early.
 */
#include "platform/ui/HelpQt.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

// Takes the place of the desktop's handler of local files.
class GestoreFile : public QObject {
  Q_OBJECT
public:
  QList<QUrl> aperti;
public slots:
  void Apri(const QUrl& url) { aperti << url; }
};

TEST(HelpQt, IlFileVaAlVisualizzatoreDelDesktop) {
  CartellaTemporanea cartella;
  ScriviTesto(cartella / "VELMO.chm", "guida");
  GestoreFile gestore;
  // Qt finds Apri by its name at run time, so it must stay a slot that takes a QUrl.
  QDesktopServices::setUrlHandler("file", &gestore, "Apri");
  InstallaHelpQt();
  MessaggiRegistrati messaggi;
  ImpostaFileHelp((cartella / "VELMO.chm").string());
  ApriHelp(86);
  QDesktopServices::unsetUrlHandler("file");
  ImpostaVisualizzatoreHelp(nullptr);
  ImpostaFileHelp("");
  ASSERT_EQ(gestore.aperti.size(), 1);
  EXPECT_EQ(gestore.aperti[0].toLocalFile().toStdString(), (cartella / "VELMO.chm").string());
  EXPECT_TRUE(messaggi.mostrati.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace

#include "HelpQtTest.moc"
