// "Salva con nome" under another name, through the main window, of a project
// opened with three displacement models, two of them with static and dynamic
// results as the solver leaves them: the new project reopens with every model
// and all its results, and the folder it came from stays as it was. A model
// deleted before the save stays behind; a file that cannot be carried over
// saves nothing.
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FinestraPrincipaleProva.h"
#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "controls/ui/QVGrid.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FrmGestioneModelli.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/FileProgetto.h"
#include "model/StatusFile.h"
#include "platform/File.h"
#include "support/CartellaTemporanea.h"
#include "support/ContenutoCartella.h"
#include "support/GuastiDiSistema.h"
#include "support/LimiteFile.h"
#include "support/MessaggiRegistrati.h"
#include "support/ui/Finestre.h"
#include "support/ui/Griglia.h"
#include "tests/displacement/RisultatiModelloCompleti.h"
#include "tests/displacement/SalvataggioProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

using principale_prova::ProvaFinestraPrincipale;

bool FileDiModello(const std::string& nome) {
  const std::string estensione = fs::path(nome).extension().string();
  return estensione == ".mgr" || estensione == ".rmd" || estensione == ".din";
}

// Nothing of a save's work is left in the folder: its lock, journals and
// temporaries, and the folder of what it brings, are all hidden.
void SenzaFileDiLavoro(const fs::path& cartella) {
  for (const auto& e : fs::directory_iterator(cartella))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
}

// The wall saved as muro/muro.vlm with the accelerograms "Tolmezzo" (1) and
// "Friuli" (2) and the three default models; the first two have static
// results and the dynamic results of accelerogram 1.
class SalvaConNome : public ProvaFinestraPrincipale {
protected:
  void SetUp() override {
    ProvaFinestraPrincipale::SetUp();
    ASSERT_NO_FATAL_FAILURE(SalvaIlMuro());

    if (!ElencoAccelerogrammi) ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
    ElencoAccelerogrammi->SetCartella(cartella / "");
    for (const char* nome : {"Tolmezzo", "Friuli"}) {
      cAccelerogramma a;
      a.nome = nome;
      ASSERT_GE(ElencoAccelerogrammi->Aggiungi(a), 0);
    }
    ElencoAccelerogrammi->Risultati(0) = 1;
    ASSERT_NO_FATAL_FAILURE(GeneraModelliDefault());
    for (int riga : {0, 1}) {
      ASSERT_NO_FATAL_FAILURE(RendiCorrente(riga));
      risultati_completi::Scrivi(NomeFileProgetto, riga, 20);
    }
    ElencoModelli.RisultatiPresenti = 1;
    Esegui("Salva1");
    ContenutoFile accessori = ContenutoCartella(cartella);
    std::erase_if(accessori, [](const auto& f) { return !FileDiModello(f.first); });
    ASSERT_EQ(accessori.size(), 13u);
    messaggi.mostrati.clear();
  }

  // The project at `file` opened again: its models, each loaded in the model
  // manager with its results, and the dynamic view of the graphics window.
  void RiapreConIRisultati(const fs::path& file, const std::vector<int>& id) {
    // Choosing the current model is an edit: "No" at the save question.
    if (LavoroDaSalvare()) messaggi.Rispondi(IDNO);
    Apri(file);
    messaggi.mostrati.clear();
    RisultatiInMemoria();
    ASSERT_EQ(std::vector<int>(ElencoModelli.ID.begin(), ElencoModelli.ID.end()), id);
    Esegui("GestioneModelli1");
    ASSERT_TRUE(frmGestioneModelli);
    for (int riga = 0; riga < ElencoModelli.ID.Numero(); ++riga) {
      SCOPED_TRACE(riga);
      const bool risultati = *ElencoModelli.ID[riga] < 2;
      EXPECT_EQ(frmGestioneModelli->Tabella().SommaCalcolata(riga), risultati);
      ClicCella(frmGestioneModelli->QVGrid1, 1, riga + 1);
      ASSERT_TRUE(ModelloCorrente);
      EXPECT_EQ(ModelloCorrente->ID, *ElencoModelli.ID[riga]);
      EXPECT_EQ(frmGestioneModelli->Label3->text(), QString::number(ModelloCorrente->nBlocchi()));
      if (!risultati) continue;
      EXPECT_EQ(frmGestioneModelli->Label5->text(), "OK");
      EXPECT_EQ(frmGestioneModelli->Label7->text(), "OK [2 acc.]");
      std::string errore;
      Vettore u;
      for (int fase : {0, 1}) EXPECT_EQ(ModelloCorrente->LeggiRisultati(fase, u, nullptr, file, &errore), 1) << errore;
      EXPECT_EQ(ModelloCorrente->CaricaRisultati(1, 1, file, &errore), 1) << errore;
      for (int tipo : {0, 1}) EXPECT_EQ(LeggiTestataDinamica(file, tipo, &errore), 1) << errore;
      EXPECT_EQ(TestataSpostamentiDinamica.nPassi, 20);
    }
    ClicCella(frmGestioneModelli->QVGrid1, 1, 1);
    ASSERT_TRUE(frmGrafica);
    QAction* dinamica = frmGrafica->findChild<QAction*>("btDinamica");
    ASSERT_NE(dinamica, nullptr);
    ASSERT_TRUE(dinamica->isEnabled());
    dinamica->trigger();
    Dipingi();
    EXPECT_EQ(frmGrafica->GetVista(), VISTA_SPOSTAMENTI_DINAMICI);
    for (const auto& m : messaggi.mostrati) ADD_FAILURE() << m.testo;
  }
};

struct Caso {
  const char* nome;
  const char* cartella;  // where the project muro.vlm is opened from, under dir
  const char* scelto;    // the name chosen, under dir
  const char* nuovo;     // the project written, under dir
};

// Into the folder it was opened from the project goes only when that folder
// is named after the new file, and the question to overwrite it comes first.
const Caso casi[] = {
    {"AltraCartella", "muro", "muro2.vlm", "muro2/muro2.vlm"},
    {"Sottocartella", "muro", "muro/muro2.vlm", "muro/muro2/muro2.vlm"},
    {"StessaCartella", "lavoro", "lavoro.vlm", "lavoro/lavoro.vlm"},
};

class SalvaConAltroNome : public SalvaConNome, public ::testing::WithParamInterface<Caso> {};

TEST_P(SalvaConAltroNome, PortaIModelliEIRisultati) {
  const Caso& c = GetParam();
  const fs::path cartella = dir / c.cartella;
  if (cartella != dir / "muro") fs::rename(dir / "muro", cartella);
  Apri(cartella / "muro.vlm");
  ASSERT_TRUE(messaggi.mostrati.empty());
  const ContenutoFile prima = ContenutoCartella(cartella);
  const fs::path nuovo = dir / c.nuovo;
  const bool stessa = cartella == nuovo.parent_path();

  if (stessa) messaggi.Rispondi(IDYES);  // "La cartella selezionata già esiste. ..."
  scelte.push_back(dir / c.scelto);
  Esegui("Salvaconnome1");
  ASSERT_EQ(NomeFileProgetto, nuovo);
  ASSERT_EQ(messaggi.mostrati.size(), stessa ? 1u : 0u);

  // Each side file of the old project under the new name, with its bytes
  // (but the current model's, which the save writes again); the
  // accelerograms as they are; nothing under the old name.
  const std::string base = nuovo.stem().string();
  const ContenutoFile dopo = ContenutoCartella(nuovo.parent_path());
  int portati = 0;
  for (const auto& [nome, dati] : prima) {
    if (FileDiModello(nome)) {
      const std::string rinominato = base + nome.substr(4);
      EXPECT_FALSE(dopo.contains(nome)) << nome;
      if (!dopo.contains(rinominato)) continue;
      if (!nome.ends_with(".mgr")) {
        EXPECT_EQ(dopo.at(rinominato), dati) << nome;
      }
      ++portati;
    } else if (nome.ends_with(".acc")) {
      EXPECT_EQ(dopo.at(nome), dati) << nome;
    }
  }
  EXPECT_EQ(portati, 13);
  EXPECT_FALSE(dopo.contains("muro.vlm"));
  EXPECT_FALSE(dopo.contains("muro.mds"));
  SenzaFileDiLavoro(nuovo.parent_path());
  if (!stessa) {
    EXPECT_EQ(ContenutoCartella(cartella), prima);
  }
  EXPECT_EQ(ElencoAccelerogrammi->Cartella(), nuovo.parent_path() / "");

  RiapreConIRisultati(nuovo, {0, 1, 2});
  if (!stessa) RiapreConIRisultati(cartella / "muro.vlm", {0, 1, 2});
}

INSTANTIATE_TEST_SUITE_P(SalvaConNome, SalvaConAltroNome, ::testing::ValuesIn(casi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The second model deleted in the model manager before the save: its files
// wait for the next save of the old project, and the new one never has them.
TEST_F(SalvaConNome, IlModelloEliminatoResta) {
  const fs::path vecchio = dir / "muro" / "muro.vlm";
  Apri(vecchio);
  const ContenutoFile prima = ContenutoCartella(vecchio.parent_path());
  RisultatiInMemoria();
  Esegui("GestioneModelli1");
  ASSERT_TRUE(frmGestioneModelli);
  ClicCella(frmGestioneModelli->QVGrid1, 1, 2);
  ASSERT_EQ(ModelloCorrente->ID, 1);
  frmGestioneModelli->Button2->click();
  ASSERT_EQ(ElencoModelli.ID.Numero(), 2);

  scelte.push_back(dir / "muro2.vlm");
  Esegui("Salvaconnome1");
  ASSERT_EQ(NomeFileProgetto, dir / "muro2" / "muro2.vlm");
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(messaggi.mostrati[0].testo.starts_with("I risultati dell'analisi non corrispondono più ai dati"));
  for (const auto& [nome, dati] : ContenutoCartella(dir / "muro2"))
    EXPECT_FALSE(nome.starts_with("muro2_0001")) << nome;
  EXPECT_TRUE(fs::exists(dir / "muro2" / "muro2_0000_Disp_A0001.din"));
  EXPECT_EQ(ContenutoCartella(vecchio.parent_path()), prima);
  RiapreConIRisultati(NomeFileProgetto, {0, 2});
}

// A side file that cannot be copied (its copy outgrows the largest file the
// program may write, a limit that holds for root too): the user is told
// which, and nothing is saved: the open project keeps its file, the folder it
// came from is as it was, and no folder is left where the project would have
// gone. Saved into its own folder, which is to be emptied, that folder too is
// as it was.
TEST_F(SalvaConNome, CopiaFallitaNonSalvaNulla) {
  // The limit lies a megabyte above every other file of the folder, and so
  // above anything the save writes before its copies; one results file alone
  // goes beyond it.
  const std::string grande = "muro_0000_Disp_A0001.din";
  uintmax_t limite = 0;
  for (const auto& e : fs::directory_iterator(cartella))
    if (e.is_regular_file()) limite = std::max(limite, e.file_size());
  limite += 1 << 20;
  fs::resize_file(cartella / grande, limite + 1);
  for (const bool stessa : {false, true}) {
    SCOPED_TRACE(stessa ? "stessa cartella" : "altra cartella");
    const fs::path vecchia = dir / (stessa ? "lavoro" : "muro");
    if (stessa) fs::rename(dir / "muro", vecchia);
    const fs::path vecchio = vecchia / "muro.vlm";
    const fs::path nuova = dir / (stessa ? "lavoro" : "muro2");
    Apri(vecchio);
    const ContenutoFile prima = ContenutoCartella(vecchia);
    const cStatusFile stato = StatusFile;
    messaggi.mostrati.clear();
    if (stessa) messaggi.Rispondi(IDYES);  // "La cartella selezionata già esiste. ..."
    scelte.push_back(dir / (nuova.filename().string() + ".vlm"));
    {
      LimiteDimensioneFile limitato(limite);
      ASSERT_TRUE(limitato.Attivo());
      Esegui("Salvaconnome1");
    }
    ASSERT_EQ(messaggi.mostrati.size(), stessa ? 2u : 1u);
    EXPECT_EQ(messaggi.mostrati.back().testo, "Impossibile copiare il file " + (vecchia / grande).string() +
                                                  " con il nome " + nuova.filename().string() + grande.substr(4) +
                                                  ": file troppo grande\nIl progetto non è stato salvato.");
    EXPECT_EQ(NomeFileProgetto, vecchio);
    EXPECT_EQ(StatusFile.percorsoFile, stato.percorsoFile);
    EXPECT_EQ(StatusFile.cartellaProgetto, stato.cartellaProgetto);
    EXPECT_EQ(DatiModificati, 0);
    EXPECT_EQ(ContenutoCartella(vecchia), prima);
    EXPECT_EQ(fs::exists(nuova), stessa);
    SenzaFileDiLavoro(vecchia);
  }
}

// The project that cannot be written (a folder in place of its model list)
// into a folder the user agreed to overwrite: the folder keeps what it held,
// the old project's own files among them when it is its folder, and nothing
// the save carried is left there.
TEST_F(SalvaConNome, ScritturaFallitaLasciaLaCartella) {
  for (const bool stessa : {true, false}) {
    SCOPED_TRACE(stessa ? "stessa cartella" : "altra cartella");
    const fs::path cartella = dir / (stessa ? "lavoro" : "muro");
    if (stessa) fs::rename(dir / "muro", cartella);
    const fs::path vecchio = cartella / "muro.vlm";
    const fs::path nuova = stessa ? cartella : dir / "muro2";
    fs::create_directories(nuova / (nuova.filename().string() + ".mds"));
    if (!stessa) ScriviTesto(nuova / "appunti.txt", "del progettista");
    if (LavoroDaSalvare()) messaggi.Rispondi(IDNO);
    Apri(vecchio);
    const ContenutoFile prima = ContenutoCartella(cartella), primaNuova = ContenutoCartella(nuova);
    messaggi.mostrati.clear();
    messaggi.Rispondi(IDYES);  // "La cartella selezionata già esiste. ..."
    scelte.push_back(dir / (nuova.filename().string() + ".vlm"));
    Esegui("Salvaconnome1");
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_TRUE(messaggi.mostrati.back().testo.starts_with("Impossibile salvare l'elenco dei modelli numerici"))
        << messaggi.mostrati.back().testo;
    EXPECT_EQ(NomeFileProgetto, vecchio);
    EXPECT_EQ(ContenutoCartella(cartella), prima);
    EXPECT_EQ(ContenutoCartella(nuova), primaNuova);
    fs::remove(nuova / (nuova.filename().string() + ".mds"));
    RiapreConIRisultati(vecchio, {0, 1, 2});
    if (stessa) fs::rename(cartella, dir / "muro");
  }
}

// The longest wait for a lock back as it was.
struct AttesaDiPrima {
  ~AttesaDiPrima() { AttesaMassimaBlocco = attesa; }
  const std::chrono::milliseconds attesa = AttesaMassimaBlocco;
};

// The wall saved over another project Q, in nuovo/Q, whose folder the user
// agreed to overwrite. Q is the wall saved there before with its second
// model deleted, and an accelerogram file of its own. A save that another
// program's save keeps waiting, or whose project file refuses its place,
// leaves Q's folder as it was, and Q opens with its own models; once nothing
// stands in the way, Q's folder holds the wall whole.
TEST_F(SalvaConNome, SuUnAltroProgettoFallitaLoLasciaComEra) {
  if (!guasti::GuastiImpossibili().empty()) GTEST_SKIP() << guasti::GuastiImpossibili();
  AttesaDiPrima ripristino;
  const fs::path q = dir / "nuovo" / "Q" / "Q.vlm";
  Apri(file);
  scelte.push_back(dir / "nuovo" / "Q.vlm");
  Esegui("Salvaconnome1");
  ASSERT_EQ(NomeFileProgetto, q);
  RisultatiInMemoria();
  Esegui("GestioneModelli1");
  ASSERT_TRUE(frmGestioneModelli);
  ClicCella(frmGestioneModelli->QVGrid1, 1, 2);
  frmGestioneModelli->Button2->click();
  ASSERT_EQ(ElencoModelli.ID.Numero(), 2);
  Esegui("Salva1");
  ScriviTesto(q.parent_path() / "sisma.acc", "di Q");
  ScriviTesto(cartella / "sisma.acc", "del muro");
  const ContenutoFile primaQ = ContenutoCartella(q.parent_path());

  const fs::path daParte = dir / "nuovo" / "Q.vlm.da-parte";
  std::unique_ptr<BloccoFile> altro;
  // A save whose calls are held runs, with what follows it, in a program of
  // its own, on its main thread as the window's commands.
  const guasti::GuastiDiSistema sistema(dir.Percorso());
  const struct {
    const char* caso;
    std::function<void()> prima, dopo;
    guasti::Regola guasto;
    const char* motivo;
  } casi[] = {
      {"un altro programma salva Q",
       [&] {
         AttesaMassimaBlocco = std::chrono::milliseconds(300);
         altro = std::make_unique<BloccoFile>(NomiSalvataggio(q).blocco);
         ASSERT_TRUE(altro->Preso());
       },
       [&] { altro.reset(); }, nullptr,
       "Il progetto è in corso di salvataggio da parte di un altro programma: riprovare più tardi."},
      {"Q.vlm non si lascia sostituire", [] {}, [&] { salvataggio::LiberaProgetto(q, daParte); },
       salvataggio::ProgettoInsostituibile(q, daParte), ": è una cartella"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    if (LavoroDaSalvare()) messaggi.Rispondi(IDNO);
    Apri(file);
    messaggi.mostrati.clear();
    c.prima();
    const auto salva = [&] {
      messaggi.Rispondi(IDYES);  // "La cartella selezionata già esiste. ..."
      scelte.push_back(dir / "nuovo" / "Q.vlm");
      Esegui("Salvaconnome1");
      c.dopo();
      ASSERT_EQ(messaggi.mostrati.size(), 2u);
      const std::string& testo = messaggi.mostrati.back().testo;
      EXPECT_NE(testo.find(c.motivo), std::string::npos) << testo;
      EXPECT_TRUE(testo.ends_with("Il progetto non è stato salvato.")) << testo;
      EXPECT_EQ(NomeFileProgetto, file);
      EXPECT_EQ(ContenutoCartella(q.parent_path()), primaQ);
      SenzaFileDiLavoro(q.parent_path());
    };
    if (c.guasto) {
      sistema.ProvaNelFiglio(salva, c.guasto);
    } else {
      salva();
    }
  }
  RiapreConIRisultati(q, {0, 2});

  if (LavoroDaSalvare()) messaggi.Rispondi(IDNO);
  Apri(file);
  messaggi.mostrati.clear();
  messaggi.Rispondi(IDYES);
  scelte.push_back(dir / "nuovo" / "Q.vlm");
  Esegui("Salvaconnome1");
  ASSERT_EQ(NomeFileProgetto, q);
  EXPECT_EQ(LeggiTesto(q.parent_path() / "sisma.acc"), "del muro");
  SenzaFileDiLavoro(q.parent_path());
  RiapreConIRisultati(q, {0, 1, 2});
}

// Into a new folder, the project refuses its place once the new list is in,
// and the new list cannot make way for the old one (none there): the save
// stays half done, and the folder holds no project file that "Apri" could
// choose. The user is told that the next save completes it, and it does: the
// open project is the new one, and "Salva" writes it there.
TEST_F(SalvaConNome, AMetaLoCompletaIlProssimoSalva) {
  if (!guasti::GuastiImpossibili().empty()) GTEST_SKIP() << guasti::GuastiImpossibili();
  AttesaDiPrima ripristino;
  const fs::path r = dir / "r" / "r.vlm";
  std::vector<fs::path> intralci;
  const auto intralcia = [&](const guasti::Chiamata&) {
    intralci = {r, r.parent_path() / salvataggio::GiornaleDi(r).temporaneoElenco};
    for (const fs::path& d : intralci) fs::create_directory(d);
    return guasti::Esegui();
  };
  Apri(file);
  messaggi.mostrati.clear();
  // The save, and all that follows in the state it leaves, in a program of
  // its own, on its main thread as the window's commands.
  guasti::GuastiDiSistema(dir.Percorso()).ProvaNelFiglio(
      [&] {
        scelte.push_back(dir / "r.vlm");
        Esegui("Salvaconnome1");
        ASSERT_EQ(messaggi.mostrati.size(), 1u);
        const std::string& testo = messaggi.mostrati[0].testo;
        EXPECT_TRUE(testo.ends_with("Il salvataggio in " + r.string() +
                                    " è rimasto a metà: il prossimo salvataggio del progetto, o la prossima apertura del "
                                    "file, proveranno a completarlo."))
            << testo;
        EXPECT_EQ(NomeFileProgetto, r);
        EXPECT_TRUE(LavoroDaSalvare());
        EXPECT_EQ(ContenutoCartella(cartella).count("muro.vlm"), 1u);

        for (const fs::path& d : intralci) fs::remove(d);
        messaggi.mostrati.clear();
        Esegui("Salva1");
        EXPECT_TRUE(messaggi.mostrati.empty());
        EXPECT_FALSE(LavoroDaSalvare());
        SenzaFileDiLavoro(r.parent_path());
        RiapreConIRisultati(r, {0, 1, 2});
      },
      salvataggio::AlPasso(salvataggio::Passo::ElencoSostituito, r, intralcia));
}

// The open project's own file chosen is that project, saved in place; a
// plain file where the new folder goes is told at once, without the question.
TEST_F(SalvaConNome, IlFileScelto) {
  Apri(file);
  // The chooser itself promises nothing about a file chosen over: the save asks.
  finestra->sceltaFile = nullptr;
  bool chiede = true;
  QuandoAppareModale([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    chiede = !d->testOption(QFileDialog::DontConfirmOverwrite);
    d->reject();
  });
  Esegui("Salvaconnome1");
  EXPECT_FALSE(chiede);
  finestra->sceltaFile = SceltePreparate(scelte);

  // Another project beside the open one, and a file of the user's: the
  // open project's own file chosen is saved as "Salva" saves it, with no
  // question, and they stay.
  for (const char* f : {".vlm", ".mds", "_0000.mgr", "_0000_Res0.rmd"})
    fs::copy_file(cartella / (std::string("muro") + f), cartella / (std::string("muro_v2") + f));
  ScriviTesto(cartella / "relazione.docx", "del progettista");
  ContenutoFile altri = ContenutoCartella(cartella);
  std::erase_if(altri, [](const auto& f) { return !f.first.starts_with("muro_v2") && f.first != "relazione.docx"; });
  messaggi.mostrati.clear();
  scelte.push_back(file);
  Esegui("Salvaconnome1");
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(NomeFileProgetto, file);
  EXPECT_FALSE(fs::exists(cartella / "muro"));
  EXPECT_EQ(DatiModificati, 0);
  for (const auto& [nome, dati] : altri) EXPECT_EQ(LeggiTuttoIlFile(cartella / nome), dati) << nome;
  EXPECT_EQ(VerificaFileProgetto(cartella / "muro_v2.vlm"), 1);

  ScriviTesto(dir / "blocco", "del progettista");
  messaggi.mostrati.clear();
  scelte.push_back(dir / "blocco.vlm");
  Esegui("Salvaconnome1");
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Non riesco a creare la cartella " + (dir / "blocco").string() +
                                            ": al suo posto c'è un file con lo stesso nome.\n"
                                            "Il progetto non è stato salvato.");
  EXPECT_EQ(NomeFileProgetto, file);
  EXPECT_EQ(LeggiTesto(dir / "blocco"), "del progettista");
  RiapreConIRisultati(file, {0, 1, 2});
}

// The model list damaged on disk (cut short) at "Apri": the project shows no
// models and says that it cannot be saved under its name until the list is
// read. "Salva" refuses, and leaves the list and the models' files as they
// are; under another name the project takes none of the listed models (none
// was generated since the open); once the list is whole again, the project
// opens with every model.
TEST_F(SalvaConNome, ElencoNonLettoNonSiPerde) {
  const fs::path elenco = cartella / "muro.mds";
  const std::vector<unsigned char> intero = LeggiTuttoIlFile(elenco);
  ScriviTuttoIlFile(elenco, std::vector<unsigned char>(intero.begin(), intero.begin() + 6));
  const ContenutoFile prima = ContenutoCartella(cartella);
  Apri(file);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "Elenco dei modelli numerici non letto.\nIl file non contiene un elenco di modelli valido: " +
                elenco.string() +
                "\nI modelli numerici restano su disco come sono. Finché il loro elenco non sarà letto il progetto "
                "non potrà essere salvato con lo stesso nome: per ritrovarli, riaprirlo dopo aver riparato l'elenco "
                "o rimosso la causa dell'errore. Salvato con un altro nome, il progetto porterà con sé solo i modelli "
                "numerici generati dopo questa apertura.");
  EXPECT_EQ(ElencoModelli.ID.Numero(), 0);

  messaggi.mostrati.clear();
  Esegui("Salva1");
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "Impossibile salvare il progetto nel file " + file.string() + ": l'elenco dei modelli numerici " +
                elenco.string() +
                " non è stato letto all'apertura, e il salvataggio lo sostituirebbe perdendo i modelli. Per "
                "ritrovarli, riaprire il progetto dopo aver riparato l'elenco o rimosso la causa dell'errore. Salvato "
                "con un altro nome, il progetto porterà con sé solo i modelli numerici generati dopo l'apertura.\n"
                "Il progetto non è stato salvato.");
  EXPECT_EQ(ContenutoCartella(cartella), prima);

  messaggi.mostrati.clear();
  scelte.push_back(dir / "altro.vlm");
  Esegui("Salvaconnome1");
  EXPECT_TRUE(messaggi.mostrati.empty());
  ASSERT_EQ(NomeFileProgetto, dir / "altro" / "altro.vlm");
  for (const auto& [nome, dati] : ContenutoCartella(dir / "altro")) EXPECT_FALSE(FileDiModello(nome)) << nome;
  EXPECT_TRUE(fs::exists(dir / "altro" / "Tolmezzo.acc"));
  EXPECT_EQ(ContenutoCartella(cartella), prima);

  ScriviTuttoIlFile(elenco, intero);
  RiapreConIRisultati(file, {0, 1, 2});
}

}  // namespace SPAZIO_PROVA
}  // namespace
