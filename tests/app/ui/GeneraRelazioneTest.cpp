// "Genera relazione" from the main window on each kind of sample project: the
// dialog of the calculation type, the file chosen there, the report written,
// announced, opened with the desktop and read back by a word processor.
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "report/OpzFormato.h"
#include "report/ui/FrmGenRel2.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoCampione.h"
#include "support/StatoFile.h"
#include "support/TestoDaRtf.h"
#include "support/ui/Finestre.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

TEST(GeneraRelazione, DalMenuSuOgniCampione) {
  // The dialog works on these two globals, and each pass resets the report options, so both are
  // copied here and put back after the loop.
  const cOpzFormato formato = OpzFormato;
  const cRelazione opzioni = OpzioniRelazione;
  AboutMostrato = 1;
  AzzeraStatoFile();
  CartellaTemporanea cartella;
  const struct {
    const char* nome;
    int struttura;
    int calcolo;
    bool progetto;  // the design dialog expected
  } casi[] = {
      {"spinta-verifica", STRUTTURA_SPINTA, 0, false},
      {"spinta-progetto", STRUTTURA_SPINTA, 1, true},
      {"colate-verifica", STRUTTURA_IMPATTO_COLATE, 0, false},
  };
  // Filled in the order of casi: file[k], and later testi[k], belong to casi[k], so index 1 is
  // "spinta-progetto".
  std::vector<fs::path> file;
  {
    // The inner block destroys the window before the deferred deletions are delivered and the
    // shared state is reset.
    TfrmMain finestra;
    std::vector<QString> aperti;
    // Stands in for the desktop: it records the path and reports success, so no viewer starts.
    finestra.apriConShell = [&](const QString& p) {
      aperti.push_back(p);
      return true;
    };
    Progetto salvato = std::move(ProgettoCorrente);
    for (const auto& c : casi) {
      SCOPED_TRACE(c.nome);
      ProgettoCorrente = campione::Crea({.tipoStruttura = c.struttura});
      DatiProgetto.tipoCalcolo = c.calcolo;
      // Default flags on every pass, so nothing chosen for one case carries over to the next.
      OpzioniRelazione = cRelazione{};
      file.push_back(cartella / (std::string(c.nome) + ".rtf"));
      // A fresh recorder for each case, so the count of one message below covers this report
      // alone.
      MessaggiRegistrati messaggi;
      bool progetto = false;
      // Must be registered before the command is triggered, because the modal dialog runs inside
      // trigger(). A failed ASSERT here leaves only the lambda.
      QuandoAppareModale([&](QWidget* w) {
        auto* d = qobject_cast<FrmGenRelBase*>(w);
        ASSERT_NE(d, nullptr);
        progetto = qobject_cast<TfrmGenRel2*>(d) != nullptr;
        d->sceltaFile = [&] { return std::optional<fs::path>(file.back()); };
        d->Button9Click();
        d->btGenClick();
      });
      QAction* comando = finestra.Azione("Generarelazione1");
      ASSERT_TRUE(comando->isEnabled());
      comando->trigger();
      EXPECT_EQ(progetto, c.progetto);
      EXPECT_TRUE(fs::exists(file.back()));
      EXPECT_EQ(QApplication::overrideCursor(), nullptr);
      ASSERT_EQ(messaggi.mostrati.size(), 1u);
      // rfind from position 0 tests for a prefix; the path after it changes with the temporary
      // folder.
      EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Relazione generata nel file ", 0), 0u) << messaggi.mostrati[0].testo;
      ASSERT_FALSE(aperti.empty());
      EXPECT_EQ(aperti.back(), QString::fromStdString(file.back().string()));
    }
    ProgettoCorrente = std::move(salvato);
  }
  // No event loop is running here, so objects released with deleteLater go only when these events
  // are sent by hand.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  AzzeraStatoFile();
  OpzioniRelazione = opzioni;
  OpzFormato = formato;

  // The skip returns from the test, so it comes after the globals are restored and the dialog
  // checks are done.
  if (!ConvertitoriPresenti()) GTEST_SKIP() << "soffice o pdftotext non installati: conversione non provata";
  std::string errore;
  const std::vector<std::string> testi = TestiDaRtf(file, errore);
  // Fatal, because the loop uses one index for testi, casi and file.
  ASSERT_EQ(testi.size(), file.size()) << errore;
  for (size_t k = 0; k < testi.size(); ++k) {
    EXPECT_NE(testi[k].find("Muro di prova"), std::string::npos) << casi[k].nome;
    if (const char* binari = std::getenv("VELMO_BINARY_DIR"))
      fs::copy_file(fs::path(file[k]).replace_extension(".pdf"), fs::path(binari) / (std::string(casi[k].nome) + ".pdf"),
                    fs::copy_options::overwrite_existing);
  }
  // The design report with the default flags keeps the chapters it has no box for.
  EXPECT_NE(testi[1].find("Dichiarazioni"), std::string::npos);
}

}  // namespace SPAZIO_PROVA
}  // namespace
