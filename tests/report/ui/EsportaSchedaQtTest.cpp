/*
 * Exports the seismic data sheet through the user interface's entry point and checks the file, the
 * message shown and the path handed to the desktop. The file picker and the opener are passed in
 * as functions, so most tests need neither a dialog nor another program; only the save dialog test
 * drives a real QFileDialog. The fixture swaps in an empty project and restores the project,
 * options and styles afterwards, since an export changes that global state.
 */
#include "report/ui/EsportaSchedaQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <gtest/gtest.h>

#include <utility>

#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "report/OpzFormato.h"
#include "report/Relazione.h"
#include "support/CartellaTemporanea.h"
#include "support/CasaEProgetto.h"
#include "support/MessaggiRegistrati.h"
#include "support/ui/Finestre.h"
#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

class EsportaSchedaQt : public ::testing::Test {
protected:
  void SetUp() override {
    formato_ = OpzFormato;
    opzioni_ = OpzioniRelazione;
    progetto_ = std::exchange(ProgettoCorrente, Progetto{});
  }
  void TearDown() override {
    ProgettoCorrente = std::move(progetto_);
    OpzioniRelazione = opzioni_;
    OpzFormato = formato_;
  }

  CartellaTemporanea cartella;
  MessaggiRegistrati messaggi;
  std::vector<QString> aperti;
  // Stands in for the desktop: it records the path and opens nothing.
  std::function<void(const QString&)> apri = [this](const QString& f) { aperti.push_back(f); };

private:
  cOpzFormato formato_;
  cRelazione opzioni_;
  Progetto progetto_;
};

TEST_F(EsportaSchedaQt, ScriveAnnunciaEApre) {
  const fs::path file = cartella / "Terra Armata.rtf";
  // The picker answers with an optional path; an empty one means the user cancelled.
  EXPECT_TRUE(EsportaSchedaSismaQt(nullptr, [&] { return std::optional(file); }, apri));
  // A null override cursor shows that the wait cursor was taken off again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "Relazione <Terra Armata.rtf> generata nella cartella " + cartella.Percorso().string() + "/");
  EXPECT_EQ(messaggi.mostrati[0].titolo, "VELMO");
  EXPECT_EQ(messaggi.mostrati[0].flags, MB_OK);
  EXPECT_EQ(aperti, std::vector<QString>{QString::fromStdString(file.string())});
  // The exported sheet also becomes the current report file name.
  EXPECT_EQ(FileRelazione(), file.string());
  EXPECT_TRUE(OpzFormato.StiliImpostati());
}

TEST_F(EsportaSchedaQt, AnnullatoOFileNonScrivibile) {
  EXPECT_FALSE(EsportaSchedaSismaQt(nullptr, [] { return std::optional<fs::path>(); }, apri));
  EXPECT_TRUE(messaggi.mostrati.empty());

  // The folder "manca" is never created, so the file cannot be opened for writing. The picker did
  // answer, so this time a message is due.
  EXPECT_FALSE(EsportaSchedaSismaQt(nullptr, [&] { return std::optional(cartella / "manca" / "s.rtf"); }, apri));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // One message in all: the cancelled export above added none.
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "File già aperto");
  EXPECT_TRUE(aperti.empty());
}

// The default name is proposed beside the project's file, or in the home
// folder while the project has none: never in the folder the program was
// started from.
TEST_F(EsportaSchedaQt, DialogoDiSalvataggio) {
  const fs::path casa = cartella / "casa", progetto = cartella / "Muro" / "Muro.vlm";
  fs::create_directories(casa);
  fs::create_directories(progetto.parent_path());
  // The empty path is the case of a project not saved yet.
  for (const fs::path& p : {progetto, fs::path()}) {
    const CasaEProgetto luogo(casa, p);
    QString filtro, proposto;
    // Armed before the dialog is asked for, because ChiediFileScheda does not return until the
    // dialog is closed.
    QuandoAppareModale([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      // Copied out here, while the dialog exists, and compared after it has closed.
      filtro = d->nameFilters().join(";");
      proposto = d->selectedFiles().value(0);
      EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
      EXPECT_EQ(d->defaultSuffix(), "rtf");
      SalvaSchermata(d, "esporta-scheda-dialogo.png");
      // Rejecting ends the modal loop and makes the function return an empty optional.
      d->reject();
    });
    EXPECT_FALSE(ChiediFileScheda(nullptr).has_value());
    EXPECT_EQ(filtro, "formato RTF (*.rtf)");
    const fs::path cartellaAttesa = p.empty() ? casa : p.parent_path();
    EXPECT_EQ(proposto.toStdString(), (cartellaAttesa / "Terra Armata.rtf").string());
  }
}

// A relative name is taken in the project's folder, and the desktop is given
// the file there.
TEST_F(EsportaSchedaQt, NomeRelativoNellaCartellaDelProgetto) {
  const fs::path progetto = cartella / "Muro" / "Muro.vlm", file = cartella / "Muro" / "Terra Armata.rtf";
  fs::create_directories(progetto.parent_path());
  // Home is set to the parent of the project's folder, so a file found in "Muro" proves that the
  // project's folder was used and not home.
  const CasaEProgetto luogo(cartella.Percorso(), progetto);
  EXPECT_TRUE(EsportaSchedaSismaQt(nullptr, [] { return std::optional<fs::path>("Terra Armata.rtf"); }, apri));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(aperti, std::vector<QString>{QString::fromStdString(file.string())});
}

}  // namespace SPAZIO_PROVA
}  // namespace
