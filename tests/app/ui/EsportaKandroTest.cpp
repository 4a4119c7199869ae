// "Esporta dati KANDRO" from the main window's menu: the file chosen, the
// sheet written there, the message and the file opened with the desktop.
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "model/ProgettoRelazione.h"
#include "report/OpzFormato.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/StatoFile.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Triggers the export command twice on a real main window: first with the chooser giving no file,
// then with a path in a temporary folder. Lambdas over local variables stand in for the chooser
// and the desktop, so the test decides the answers and sees what would be opened. The global
// format and report options are copied at the start and put back at the end.
TEST(EsportaKandro, DalMenuRelazione) {
  const cOpzFormato formato = OpzFormato;
  const cRelazione opzioni = OpzioniRelazione;
  AboutMostrato = 1;
  AzzeraStatoFile();
  CartellaTemporanea cartella;
  MessaggiRegistrati messaggi;
  {
    TfrmMain finestra;
    const fs::path file = cartella / "Terra Armata.rtf";
    std::optional<fs::path> scelta;
    // Captured by reference: giving scelta a path later changes the answer for the second trigger.
    finestra.sceltaFileScheda = [&] { return scelta; };
    std::vector<QString> aperti;
    finestra.apriConShell = [&](const QString& p) {
      aperti.push_back(p);
      return true;
    };
    QAction* comando = finestra.Azione("EsportadatiKANDRO1");
    ASSERT_TRUE(comando->isEnabled());

    comando->trigger();  // cancelled
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_FALSE(fs::exists(file));

    scelta = file;
    comando->trigger();
    EXPECT_TRUE(fs::exists(file));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              "Relazione <Terra Armata.rtf> generata nella cartella " + cartella.Percorso().string() + "/");
    EXPECT_EQ(messaggi.mostrati[0].titolo, "VELMO");
    EXPECT_EQ(aperti, std::vector<QString>{QString::fromStdString(file.string())});
  }
  // The window is already destroyed here; deletions it left queued run before the globals are
  // restored.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  AzzeraStatoFile();
  OpzioniRelazione = opzioni;
  OpzFormato = formato;
}

}  // namespace SPAZIO_PROVA
}  // namespace
