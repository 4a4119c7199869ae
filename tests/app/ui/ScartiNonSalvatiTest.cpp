// Edits that discard the displacement models or an accelerogram's dynamic
// results, made through the main window on a saved project with three models,
// result files and an accelerogram with results: "No" at the save question
// leaves every file of the last save as it was and the project reopens whole;
// a save deletes what the saved pair no longer names; a model made after the
// discard never finds the results of a discarded one.
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FinestraPrincipaleProva.h"
#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmTerreni.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmElencoAccelerogrammi.h"
#include "displacement/ui/FrmGestioneModelli.h"
#include "model/Accelerogrammi.h"
#include "support/CartellaTemporanea.h"
#include "support/ContenutoCartella.h"
#include "support/DomandaChiusura.h"
#include "support/MessaggiRegistrati.h"
#include "support/StatoFile.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/Trova.h"
#include "tests/displacement/TreModelliMuro.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

using principale_prova::EliminaDifferite;
using principale_prova::ProvaFinestraPrincipale;

// The model and accelerogram side files of a folder, by name.
ContenutoFile FileAccessori(const fs::path& cartella) {
  ContenutoFile c = ContenutoCartella(cartella);
  std::erase_if(c, [](const auto& f) {
    const std::string estensione = fs::path(f.first).extension().string();
    return estensione != ".mgr" && estensione != ".rmd" && estensione != ".din" && estensione != ".acc";
  });
  return c;
}

// The wall saved as muro/muro.vlm with the three default models, the first
// two with static results, and the accelerogram "sisma" whose dynamic
// results the second model holds, as the solver leaves them; the files
// beside it are then those of the last save.
struct ScartiNonSalvati : ProvaFinestraPrincipale {
  void SetUp() override {
    ProvaFinestraPrincipale::SetUp();
    ASSERT_NO_FATAL_FAILURE(SalvaIlMuro());
    ASSERT_NO_FATAL_FAILURE(GeneraModelliDefault());
    tre_modelli::ScriviStatica(0, {});
    tre_modelli::ScriviStatica(1, {});
    ElencoModelli.RisultatiPresenti = 1;
    ScriviTesto(cartella / "sisma.txt", "0 0 0 0\n0.01 100 50 10\n0.02 -100 -50 -10\n");
    Accelerogrammi([](TfrmElencoAccelerogrammi& f) { f.Importa("sisma.txt"); });
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 1);
    ElencoAccelerogrammi->Risultati(0) = 1;
    for (const char* n : {"muro_0000_Res0.rmd", "muro_0001_Res0.rmd", "muro_0001_Res1.rmd",
                          "muro_0001_Disp_A0001.din", "muro_0001_Soll_A0001.din"})
      ScriviTesto(cartella / n, n);
    Esegui("Salva1");
    RisultatiInMemoria();
    salvati = ContenutoCartella(cartella);
    ASSERT_EQ(FileAccessori(cartella).size(), 9u);
    messaggi.mostrati.clear();
  }

  // The project of the last save as it reopens: its three models, the two
  // with results, and its accelerogram's results.
  void RiapreIntero() {
    EXPECT_EQ(NomeFileProgetto, file);
    ASSERT_EQ(ElencoModelli.ID.Numero(), 3);
    EXPECT_EQ(std::vector<int>(ElencoModelli.Statici.begin(), ElencoModelli.Statici.end()),
              (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(ModelloCorrente);
    ASSERT_TRUE(ElencoAccelerogrammi);
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 1);
    EXPECT_EQ(ElencoAccelerogrammi->Selezionato(0), 1);
    EXPECT_EQ(ElencoAccelerogrammi->Risultati(0), 1);
  }

  ContenutoFile salvati;
};

struct Caso {
  const char* nome;
  std::function<void(ScartiNonSalvati&)> scarta;
  // Leaves the project with "No" to the save question, and opens the file again.
  std::function<void(ScartiNonSalvati&)> esceERiapre;
};

void AzzeraModelliDalMenu(ScartiNonSalvati& t) {
  t.messaggi.Rispondi(IDYES);  // "Azzerare i modelli presenti ?"
  t.Esegui("Azzeramodelli1");
}

void AzzeraAnalisiDalMenu(ScartiNonSalvati& t) {
  t.messaggi.Rispondi(IDYES);  // "Azzerare l'analisi ?"
  t.Esegui("Azzeraanalisi1");
}

// The elastic modulus of the wall's soil, through "Elenco terreni".
void CambiaModuloE(ScartiNonSalvati& t) {
  t.Esegui("Elencoterreni1");
  ASSERT_TRUE(frmTerreni);
  frmTerreni->Griglia()->SetCurrentDataRow(TerraArmata.strati[0].terreno + 1);
  QuandoAppareModale([](QWidget* w) {
    Digita(CampoDi(w, "Modulo elastico  E"), "200", false);
    PulsanteDi(w, "Accetta")->click();
  });
  PulsanteDi(frmTerreni, "Modifica")->click();
  frmTerreni->close();
  EliminaDifferite();
}

void EliminaModelloDalGestore(ScartiNonSalvati& t) {
  t.Esegui("GestioneModelli1");
  ASSERT_TRUE(frmGestioneModelli);
  frmGestioneModelli->Button2->click();
  ASSERT_EQ(ElencoModelli.ID.Numero(), 2);
}

void DeselezionaAccelerogramma(ScartiNonSalvati& t) {
  t.Accelerogrammi([](TfrmElencoAccelerogrammi& f) { f.Elenco()->item(0)->setCheckState(Qt::Unchecked); });
  ASSERT_EQ(ElencoAccelerogrammi->Risultati(0), 0);
}

void NuovoPoiApri(ScartiNonSalvati& t) {
  t.messaggi.Rispondi(IDNO);
  t.Esegui("Nuovo1");
  t.Apri(t.file);
}

void NoEApri(ScartiNonSalvati& t) {
  t.messaggi.Rispondi(IDNO);
  t.Apri(t.file);
}

void Recente(ScartiNonSalvati& t) {
  t.messaggi.Rispondi(IDNO);
  t.ApriRecente();
}

void ChiudePoiApri(ScartiNonSalvati& t) {
  t.messaggi.Rispondi(IDNO);
  ChiudiFinestreModello();
  ASSERT_TRUE(t.finestra->close());
  EliminaDifferite();
  t.finestra.reset();
  ChiudiLavoro();
  InizializzaLavoro();
  t.CreaFinestra();
  t.Apri(t.file);
}

const Caso casi[] = {
    {"AzzeraModelliENuovo", AzzeraModelliDalMenu, NuovoPoiApri},
    {"AzzeraAnalisiEApri", AzzeraAnalisiDalMenu, NoEApri},
    {"ModuloEERecente", CambiaModuloE, Recente},
    {"EliminaModelloEChiusura", EliminaModelloDalGestore, ChiudePoiApri},
    {"DeselezionaEApri", DeselezionaAccelerogramma, NoEApri},
};

class NoAllaDomanda : public ScartiNonSalvati, public ::testing::WithParamInterface<Caso> {};

TEST_P(NoAllaDomanda, LasciaIFileDellUltimoSalvataggio) {
  GetParam().scarta(*this);
  // Until a save nothing on disk changes.
  EXPECT_EQ(ContenutoCartella(cartella), salvati);
  GetParam().esceERiapre(*this);
  ASSERT_FALSE(messaggi.mostrati.empty());
  EXPECT_EQ(messaggi.mostrati.back().testo, DomandaSalva);
  EXPECT_EQ(ContenutoCartella(cartella), salvati);
  RiapreIntero();
}

INSTANTIATE_TEST_SUITE_P(Scarti, NoAllaDomanda, ::testing::ValuesIn(casi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// Saved after the discards, the side files the pair no longer names go:
// every model's, and the deselected accelerogram's results; its .acc stays,
// as do the files of another project in the folder. A model made afterwards
// takes an ID free again and starts without results.
TEST_F(ScartiNonSalvati, IlSalvataggioCancellaCioCheNonENominato) {
  ScriviTesto(cartella / "altro_0000.mgr", "altro");
  ScriviTesto(cartella / "altro_0001_Disp_A0001.din", "altro");
  AzzeraAnalisiDalMenu(*this);
  DeselezionaAccelerogramma(*this);
  EXPECT_EQ(ContenutoCartella(cartella).size(), salvati.size() + 2);
  Esegui("Salva1");
  const ContenutoFile rimasti = FileAccessori(cartella);
  EXPECT_EQ(rimasti.size(), 3u);
  EXPECT_TRUE(rimasti.contains("sisma.acc"));
  EXPECT_TRUE(rimasti.contains("altro_0000.mgr"));
  EXPECT_TRUE(rimasti.contains("altro_0001_Disp_A0001.din"));

  Apri(file);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 0);
  EXPECT_EQ(ElencoAccelerogrammi->Risultati(0), 0);
  EXPECT_EQ(DomandaAllaChiusura(), DomandaEsci);
}

// Models generated while the discarded ones' files wait take other IDs:
// none finds their results, and "No" still leaves the last save whole.
TEST_F(ScartiNonSalvati, IModelliNuoviNonTrovanoIRisultatiInAttesa) {
  AzzeraModelliDalMenu(*this);
  ASSERT_NO_FATAL_FAILURE(GeneraModelliDefault());
  EXPECT_EQ(std::vector<int>(ElencoModelli.ID.begin(), ElencoModelli.ID.end()), (std::vector<int>{3, 4, 5}));
  ASSERT_TRUE(ModelloCorrente);
  EXPECT_EQ(ModelloCorrente->statica, 0);
  EXPECT_EQ(ModelloCorrente->risultati, nullptr);
  for (const auto& [nome, dati] : salvati) EXPECT_EQ(LeggiTuttoIlFile(cartella / nome), dati) << nome;

  NoEApri(*this);
  for (const auto& [nome, dati] : salvati) EXPECT_EQ(LeggiTuttoIlFile(cartella / nome), dati) << nome;
  RiapreIntero();

  // Saved, the old IDs are free again: a model that takes one of them starts
  // without the old results.
  RisultatiInMemoria();
  AzzeraModelliDalMenu(*this);
  Esegui("Salva1");
  RisultatiInMemoria();
  Esegui("GestioneModelli1");
  ASSERT_TRUE(frmGestioneModelli);
  frmGestioneModelli->Button5->click();
  EXPECT_EQ(*ElencoModelli.ID[0], 0);
  for (int id : ElencoModelli.ID) EXPECT_FALSE(fs::exists(NomeFileRisultati(file, id, 0))) << id;
  ASSERT_TRUE(ModelloCorrente);
  EXPECT_EQ(ModelloCorrente->statica, 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
