// "Salva con nome" of the wall into a new folder Q, killed once its journal
// was written: the folder holds dotted files only, and Q.vlm is not there.
// The chooser of "Apri" takes that name, offered in the name box or typed,
// and the open completes the save and reads Q.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "FinestraPrincipaleProva.h"
#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "displacement/GestioneModelli.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/ImmagineSalvata.h"
#include "model/StatusFile.h"
#include "support/GuastiDiSistema.h"
#include "support/MessaggiRegistrati.h"
#include "support/ui/Finestre.h"
#include "support/ui/Schermata.h"
#include "tests/displacement/SalvataggioProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

using principale_prova::ProvaFinestraPrincipale;

class ApriSalvataggioInterrotto : public ProvaFinestraPrincipale {
protected:
  void SetUp() override {
    if (!guasti::GuastiImpossibili().empty()) GTEST_SKIP() << guasti::GuastiImpossibili();
    ProvaFinestraPrincipale::SetUp();
    ASSERT_NO_FATAL_FAILURE(SalvaIlMuro());
    ASSERT_NO_FATAL_FAILURE(GeneraModelliDefault());
    Esegui("Salva1");
    messaggi.mostrati.clear();
  }
  // The wall, open, saved as Q by a program killed there.
  void SalvaComeQInterrotto() {
    fs::remove_all(q.parent_path());
    if (NomeFileProgetto != file) {
      if (LavoroDaSalvare()) messaggi.Rispondi(IDNO);
      ASSERT_NO_FATAL_FAILURE(Apri(file));
    }
    const guasti::EsitoSorvegliato e = guasti::GuastiDiSistema(dir.Percorso())
                                           .InUnFiglio(
                                               [&] {
                                                 scelte.push_back(dir / "Q.vlm");
                                                 Esegui("Salvaconnome1");
                                                 return 1;
                                               },
                                               salvataggio::UccisoDopo(salvataggio::Passo::Giornale, q));
    ASSERT_TRUE(e.ucciso) << e.stato << e.messaggi;
    for (const auto& e : fs::directory_iterator(q.parent_path()))
      ASSERT_TRUE(e.path().filename().string().starts_with(".")) << e.path();
    ASSERT_EQ(GiornaliSalvataggio(q).size(), 1u);
    messaggi.mostrati.clear();
  }

  // "Apri" through the real chooser, where `scegli` picks or types a name
  // and clicks the chooser's "Apri"; what the chooser itself says (a name it
  // refuses) is kept in `rifiuto`, and the chooser is then cancelled.
  void ApriConIlSelettore(const std::function<void(QFileDialog&, QLineEdit&)>& scegli) {
    finestra->sceltaFile = nullptr;
    if (LavoroDaSalvare()) messaggi.Rispondi(IDNO);
    rifiuto.clear();
    bool scelto = false;
    QuandoAppareModale([&](QWidget* w) {
      // A box of the chooser's own, shown over it, is answered and kept.
      SuOgniModale avvisi([&](QWidget* m) {
        if (auto* b = qobject_cast<QMessageBox*>(m)) {
          rifiuto = b->text().toStdString();
          b->reject();
        }
      });
      auto* d = qobject_cast<QFileDialog*>(w);
      [&] {
        ASSERT_NE(d, nullptr);
        auto* nome = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nome, nullptr);
        scegli(*d, *nome);
        QPushButton* apri = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        ASSERT_NE(apri, nullptr);
        ASSERT_TRUE(apri->isEnabled());
        apri->click();
        scelto = true;
      }();
      // Refused or not reached, the chooser is cancelled.
      if (w->isVisible()) w->close();
    });
    Esegui("Apri1");
    finestra->sceltaFile = SceltePreparate(scelte);
    EXPECT_TRUE(scelto);
  }

  const fs::path q = dir / "Q" / "Q.vlm";
  std::string rifiuto;
};

// Entered in the chooser, the folder lists nothing, and its project's name
// is offered in the name box (withdrawn in a folder with none, never over a
// name the user typed): "Apri" reads Q whole, with its three models. Typed
// whole from elsewhere, the name opens it alike.
TEST_F(ApriSalvataggioInterrotto, DalSelettore) {
  const QString cartellaQ = QString::fromStdString(q.parent_path().string());
  const QString cartellaMuro = QString::fromStdString(cartella.string());
  const struct {
    const char* caso;
    std::function<void(QFileDialog&, QLineEdit&)> scegli;
  } casi[] = {
      {"proposto",
       [&](QFileDialog& d, QLineEdit& nome) {
         const auto in = [&](const QString& c) {
           d.setDirectory(c);
           return nome.text().toStdString();
         };
         EXPECT_EQ(in(cartellaQ), "Q.vlm");
         // Withdrawn in a folder with none; a name the user typed stays.
         EXPECT_EQ(in(cartellaMuro), "");
         nome.setText("altro.vlm");
         EXPECT_EQ(in(cartellaQ), "altro.vlm");
         nome.clear();
         in(cartellaMuro);
         EXPECT_EQ(in(cartellaQ), "Q.vlm");
         SalvaSchermata(&d, "ApriSalvataggioInterrotto.png");
       }},
      {"scritto",
       [&](QFileDialog& d, QLineEdit& nome) {
         d.setDirectory(QString::fromStdString(dir.Percorso().string()));
         nome.setText(QString::fromStdString(q.string()));
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    ASSERT_NO_FATAL_FAILURE(SalvaComeQInterrotto());
    ApriConIlSelettore(c.scegli);
    EXPECT_EQ(rifiuto, "");
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(NomeFileProgetto, q);
    EXPECT_EQ(ElencoModelli.ID.Numero(), 3);
    EXPECT_FALSE(LavoroDaSalvare());
    for (const auto& e : fs::directory_iterator(q.parent_path()))
      EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
  }
}

// A folder with no save of a project waiting offers nothing, and a name
// typed there that is no file is said to be missing: the open project
// stays, with its windows.
TEST_F(ApriSalvataggioInterrotto, NomeInesistente) {
  const fs::path manca = cartella / "manca.vlm";
  ApriConIlSelettore([&](QFileDialog& d, QLineEdit& nome) {
    d.setDirectory(QString::fromStdString(cartella.string()));
    EXPECT_EQ(nome.text().toStdString(), "");
    nome.setText("manca.vlm");
  });
  EXPECT_EQ(rifiuto, "");
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "File inesistente: " + manca.string());
  EXPECT_EQ(NomeFileProgetto, file);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 3);
  EXPECT_FALSE(fs::exists(manca));
}

}  // namespace SPAZIO_PROVA
}  // namespace
