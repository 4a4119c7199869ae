// Dynamic results discarded on a saved wall whose first model holds those of
// the accelerogram "sisma" and whose second holds those of "sisma" and
// "sisma2", driven through the main window: from the discard on the model
// manager, the dynamic commands and windows and the report agree that they
// are gone and nothing looks for their files; a reopened project agrees
// after the save, and holds them whole after "No".
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "FinestraPrincipaleProva.h"
#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "controls/ui/QVGrid.h"
#include "displacement/FileDinamica.h"
#include "displacement/ProgettoModello.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmElencoAccelerogrammi.h"
#include "displacement/ui/FrmGestioneModelli.h"
#include "displacement/ui/FrmSpostamentiDinamica.h"
#include "drawing/ModelloGrafica.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/Accelerogrammi.h"
#include "model/ProgettoRelazione.h"
#include "support/CartellaTemporanea.h"
#include "support/ContenutoCartella.h"
#include "support/DomandaChiusura.h"
#include "support/MessaggiRegistrati.h"
#include "support/ui/Griglia.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

using principale_prova::EliminaDifferite;
using principale_prova::ProvaFinestraPrincipale;

std::vector<int> Valori(const Lista<int>& l) { return {l.begin(), l.end()}; }

// The sum of the connection forces that the model manager shows on a row (from 0).
QString Somma(int riga) {
  QVariant v;
  frmGestioneModelli->QVGrid1->OnCellLoaded(frmGestioneModelli->QVGrid1, 4, riga + 1, v);
  return v.toString();
}

struct RisultatiDinamiciScartati : ProvaFinestraPrincipale {
  void SetUp() override {
    ProvaFinestraPrincipale::SetUp();
    finestra->show();
    ASSERT_NO_FATAL_FAILURE(SalvaIlMuro());
    ASSERT_NO_FATAL_FAILURE(GeneraModelliDefault());
    for (const char* nome : {"sisma", "sisma2"})
      ScriviTesto(cartella / (std::string(nome) + ".txt"), "0 0 0 0\n0.01 100 50 10\n0.02 -100 -50 -10\n");
    Accelerogrammi([](TfrmElencoAccelerogrammi& f) {
      f.Importa("sisma.txt");
      f.Importa("sisma2.txt");
    });
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 2);
    ASSERT_EQ(ElencoAccelerogrammi->Id(1), 2);
    ElencoAccelerogrammi->Risultati(0) = ElencoAccelerogrammi->Risultati(1) = 1;
    Dinamica(0, {1});
    Dinamica(1, {1, 2});
    RendiCorrente(0);
    Esegui("Salva1");
    RisultatiInMemoria();
    salvati = ContenutoCartella(cartella);
    frmGestioneModelli->close();
    EliminaDifferite();
    messaggi.mostrati.clear();
  }

  bool Abilitato(const char* comando) {
    finestra->AggiornaStatoComandi();
    return finestra->Azione(comando)->isEnabled();
  }
  // The model of the row with the dynamic results of the accelerograms
  // `ids` (20 steps), as the solver leaves them.
  void Dinamica(int riga, std::initializer_list<int> ids) {
    RendiCorrente(riga);
    cModello& m = *ModelloCorrente;
    m.dinamica = 1;
    for (int id : ids) m.accelerogrammi.Aggiungi(id);
    m.accelerogrammaCorrente = *ids.begin();
    ASSERT_EQ(ScriviModello(file), 1);
    const int gdl = 3 * (m.nBlocchi() + m.nNodi());
    const auto scrivi = [](const fs::path& p, const std::vector<uint8_t>& d) {
      ScriviTuttoIlFile(p, {d.begin(), d.end()});
    };
    for (int id : ids) {
      scrivi(NomeFileDinamica(file, m.ID, 0, id), campione_modello::FileSpostamenti(20, gdl, 0.01));
      scrivi(NomeFileDinamica(file, m.ID, 1, id), campione_modello::FileSollecitazioni(m, 20, 0.01));
      scrivi(NomeFileDinamica(file, m.ID, 2, id), campione_modello::FileRisultati(m, Vettore(gdl)));
    }
    *ElencoModelli.Dinamici[riga] = 1;
  }

  // The model manager on row `riga`: what it says of the dynamic analysis.
  QString StatoDinamica(int riga) {
    Esegui("GestioneModelli1");
    if (!frmGestioneModelli) return "manca il gestore";
    ClicCella(frmGestioneModelli->QVGrid1, 1, riga + 1);
    EXPECT_EQ(IndiceModelloCorrente, riga);
    return frmGestioneModelli->Label7->text();
  }
  // "Spostamenti dinamica" for the current model: shown without a complaint.
  void SpostamentiDinamicaSenzaErrori() {
    ASSERT_TRUE(Abilitato("SpostamentiDinamica1"));
    Esegui("SpostamentiDinamica1");
    ASSERT_TRUE(frmSpostamentiDinamica);
    EXPECT_FALSE(frmSpostamentiDinamica->messaggio->isVisibleTo(frmSpostamentiDinamica))
        << frmSpostamentiDinamica->messaggio->text().toStdString();
    EXPECT_EQ(frmSpostamentiDinamica->Label3->text(), "Numero passi  20");
  }
  // Dynamic tables that a report of every model would write.
  int TabelleDinamiche() {
    ModelloCorrenteDaParte daParte;
    cRelazione r = OpzioniRelazione;
    r.SelModelli.Svuota();
    for (int i = 0; i < ElencoModelli.ID.Numero(); ++i) r.SelModelli.Aggiungi(1);
    r.CapModelloDinamico = 1;
    r.DinSpostBlocchi = 1;
    r.DinSpostNodi = r.DinSforzoRinforzi = r.DinTensioniInterfacce = 0;
    return TabelleModelloDinamico(r);
  }
  void NessunErrore() {
    for (const auto& m : messaggi.mostrati) EXPECT_EQ(m.testo.find("Impossibile"), std::string::npos) << m.testo;
  }

  ContenutoFile salvati;
};

// "sisma" deselected: the first model has no dynamic results any more, the
// second those of "sisma2" only; the window of the first model's dynamic
// displacements closes, the graphics window leaves its dynamic view for the
// model view. The same after the save, the project reopened with the
// planar model current, so that the other two are read from their files.
TEST_F(RisultatiDinamiciScartati, DeselezionatoNonEPiuDeiModelli) {
  EXPECT_EQ(StatoDinamica(0), "OK [1 acc.]");
  EXPECT_NE(Somma(0), "--");
  EXPECT_EQ(TabelleDinamiche(), 2);
  SpostamentiDinamicaSenzaErrori();
  const QPointer<TfrmSpostamentiDinamica> spostamenti = frmSpostamentiDinamica.data();
  Esegui("Grafica1");
  ASSERT_TRUE(frmGrafica);
  QAction* vistaDinamica = frmGrafica->findChild<QAction*>("btDinamica");
  ASSERT_TRUE(vistaDinamica);
  ASSERT_TRUE(vistaDinamica->isEnabled());
  vistaDinamica->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_SPOSTAMENTI_DINAMICI);
  Dipingi();
  EXPECT_EQ(ModelloInGrafica->NumeroPassi(VISTA_SPOSTAMENTI_DINAMICI), 20);

  Accelerogrammi([](TfrmElencoAccelerogrammi& f) { f.Elenco()->item(0)->setCheckState(Qt::Unchecked); });
  EliminaDifferite();
  EXPECT_EQ(frmGestioneModelli->Label7->text(), "NO");
  EXPECT_EQ(Somma(0), "--");  // no analysis left to sum
  EXPECT_NE(Somma(1), "--");
  EXPECT_FALSE(spostamenti);
  // The window is back to the model view, with no history to step through.
  Dipingi();
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_MODELLO);
  EXPECT_FALSE(vistaDinamica->isEnabled());
  EXPECT_EQ(ModelloInGrafica->NumeroPassi(VISTA_SPOSTAMENTI_DINAMICI), 0);
  for (const char* c :
       {"SintesiDinamica1", "SpostamentiDinamica1", "SforziRinforziDinamica1", "TensioniInterfacceDinamica1"})
    EXPECT_FALSE(Abilitato(c)) << c;
  EXPECT_EQ(Valori(ElencoModelli.Dinamici), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(StatoDinamica(1), "OK [1 acc.]");
  EXPECT_EQ(ModelloCorrente->accelerogrammaCorrente, 2);
  SpostamentiDinamicaSenzaErrori();
  EXPECT_EQ(StatoDinamica(0), "NO");
  EXPECT_EQ(TabelleDinamiche(), 1);
  EXPECT_EQ(ContenutoCartella(cartella), salvati);

  ChiudiFinestreModello();
  EliminaDifferite();
  RendiCorrente(2);
  Esegui("Salva1");
  EXPECT_FALSE(fs::exists(NomeFileDinamica(file, *ElencoModelli.ID[1], 0, 1)));
  EXPECT_TRUE(fs::exists(NomeFileDinamica(file, *ElencoModelli.ID[1], 0, 2)));
  ASSERT_NO_FATAL_FAILURE(Apri(file));
  RisultatiInMemoria();
  EXPECT_EQ(Valori(ElencoModelli.Dinamici), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(ElencoAccelerogrammi->Risultati(0), 0);
  EXPECT_EQ(ElencoAccelerogrammi->Risultati(1), 1);
  EXPECT_EQ(StatoDinamica(0), "NO");
  EXPECT_FALSE(Abilitato("SpostamentiDinamica1"));
  EXPECT_EQ(StatoDinamica(1), "OK [1 acc.]");
  SpostamentiDinamicaSenzaErrori();
  EXPECT_EQ(TabelleDinamiche(), 1);
  NessunErrore();
}

// Its results box unticked, and "No" to the save question: nothing on disk
// changed, and the project reopens with both models claiming "sisma".
TEST_F(RisultatiDinamiciScartati, CasellaRisultatiTolta) {
  Accelerogrammi([](TfrmElencoAccelerogrammi& f) { f.Risultati()->item(0)->setCheckState(Qt::Unchecked); });
  EXPECT_EQ(ElencoAccelerogrammi->Risultati(0), 0);
  EXPECT_EQ(StatoDinamica(0), "NO");
  EXPECT_EQ(StatoDinamica(1), "OK [1 acc.]");
  EXPECT_EQ(ContenutoCartella(cartella), salvati);

  NessunErrore();
  messaggi.mostrati.clear();
  messaggi.Rispondi(IDNO);
  ASSERT_NO_FATAL_FAILURE(Apri(file));
  ASSERT_FALSE(messaggi.mostrati.empty());
  EXPECT_EQ(messaggi.mostrati.front().testo, DomandaSalva);
  EXPECT_EQ(ContenutoCartella(cartella), salvati);
  RisultatiInMemoria();
  EXPECT_EQ(ElencoAccelerogrammi->Risultati(0), 1);
  EXPECT_EQ(Valori(ElencoModelli.Dinamici), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(StatoDinamica(0), "OK [1 acc.]");
  SpostamentiDinamicaSenzaErrori();
  EXPECT_EQ(StatoDinamica(1), "OK [2 acc.]");
  NessunErrore();
}

struct Azzeramento {
  const char* nome;
  std::function<void(RisultatiDinamiciScartati&)> azzera;
};

class SenzaModelli : public RisultatiDinamiciScartati, public ::testing::WithParamInterface<Azzeramento> {};

// With the models gone no accelerogram says it has results, in the window
// at once and in the project saved and reopened.
TEST_P(SenzaModelli, NessunAccelerogrammaHaRisultati) {
  GetParam().azzera(*this);
  ASSERT_EQ(ElencoModelli.ID.Numero(), 0);
  const auto caselle = [this] {
    std::vector<Qt::CheckState> stati;
    Accelerogrammi([&](TfrmElencoAccelerogrammi& f) {
      for (int i = 0; i < f.Risultati()->count(); ++i) stati.push_back(f.Risultati()->item(i)->checkState());
    });
    return stati;
  };
  const std::vector<Qt::CheckState> vuote{Qt::Unchecked, Qt::Unchecked};
  EXPECT_EQ(caselle(), vuote);
  Esegui("Salva1");
  ASSERT_NO_FATAL_FAILURE(Apri(file));
  EXPECT_EQ(caselle(), vuote);
  EXPECT_FALSE(fs::exists(NomeFileDinamica(file, 0, 0, 1)));
  NessunErrore();
}

INSTANTIATE_TEST_SUITE_P(
    Scarti, SenzaModelli,
    ::testing::Values(Azzeramento{"AzzeraModelli",
                                  [](RisultatiDinamiciScartati& t) {
                                    t.messaggi.Rispondi(IDYES);  // "Azzerare i modelli presenti ?"
                                    t.Esegui("Azzeramodelli1");
                                  }},
                      Azzeramento{"EliminaOgniModello",
                                  [](RisultatiDinamiciScartati& t) {
                                    t.Esegui("GestioneModelli1");
                                    for (int i = 0; i < 3; ++i) frmGestioneModelli->Button2->click();
                                  }}),
    [](const ::testing::TestParamInfo<Azzeramento>& i) { return std::string(i.param.nome); });

}  // namespace SPAZIO_PROVA
}  // namespace
