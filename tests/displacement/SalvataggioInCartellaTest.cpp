// A project P (two models with their results, an accelerogram, a note) saved
// under another name as Q, into the folder of another project Q (three
// models, an accelerogram of the same name and one of its own) that the user
// agreed to overwrite. Stopped or failed at any step, the folder opens either
// as Q, every file as it was, or as P saved as Q, whole.
#include "displacement/SalvataggioInCartella.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "displacement/GestioneModelli.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "support/ContenutoCartella.h"
#include "tests/displacement/SalvataggioProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
using namespace salvataggio;

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// The side files of the listed models: each model's own and its static results.
void FileDeiModelli(const fs::path& progetto, const std::string& chi) {
  for (int id : ElencoModelli.ID) {
    ScriviTesto(NomeFileModello(progetto, id), chi + " modello " + std::to_string(id));
    ScriviTesto(NomeFileRisultati(progetto, id, 0), chi + " risultati " + std::to_string(id));
  }
}

class SalvataggioInCartellaTest : public ProvaSalvataggio {
protected:
  void SetUp() override {
    ProvaSalvataggio::SetUp();
    AttesaMassimaBlocco = std::chrono::milliseconds(200);
    // Q, with three models.
    fs::create_directories(q.parent_path());
    ElencoModelli.Azzera();
    for (int i = 0; i < 3; ++i) ElencoModelli.AggiungiModello(1, -1, i);
    ASSERT_EQ(ScriviProgetto(q), 1);
    FileDeiModelli(q, "Q");
    ScriviTesto(q.parent_path() / "sisma.acc", "accelerogramma di Q");
    ScriviTesto(q.parent_path() / "altro.acc", "solo di Q");
    primaQ = ContenutoCartella(q.parent_path());

    // P, the open project, with two models; and P saved as Q where nothing
    // was, for what Q's folder holds once the save is done.
    fs::create_directories(p.parent_path());
    CambiaProgetto();
    ASSERT_EQ(ScriviProgetto(p), 1);
    FileDeiModelli(p, "P");
    ScriviTesto(p.parent_path() / "sisma.acc", "accelerogramma di P");
    ScriviTesto(p.parent_path() / "appunti.txt", "appunti di P");
    primaP = ContenutoCartella(p.parent_path());
    const fs::path rif = dir / "rif" / "Q" / "Q.vlm";
    fs::create_directories(rif.parent_path());
    ASSERT_EQ(SalvaInCartella({.file = rif, .vecchioFile = p, .vecchiaCartella = p.parent_path()}, &messaggio),
              EsitoSalvataggioInCartella::Salvato)
        << messaggio;
    nuovoQ = ContenutoCartella(rif.parent_path());
    ASSERT_EQ(nuovoQ.size(), 8u);
    ASSERT_EQ(LeggiTesto(rif.parent_path() / "Q_0001.mgr"), "P modello 1");
    messaggi.mostrati.clear();
  }

  EsitoSalvataggioInCartella Salva() {
    messaggio.clear();
    return SalvaInCartella({.file = q, .vecchioFile = p, .vecchiaCartella = p.parent_path(), .svuota = true},
                           &messaggio);
  }
  // Q's folder as it is, and nothing of a save's work there.
  void CartellaQ(const ContenutoFile& attesa) {
    EXPECT_EQ(ContenutoCartella(q.parent_path()), attesa);
    for (const auto& e : fs::directory_iterator(q.parent_path()))
      EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
  }
  // Opened, Q's folder holds Q as it was or P saved as Q.
  void ApreQ(bool nuovo) {
    ASSERT_EQ(LeggiProgetto(q), 1);
    CartellaQ(nuovo ? nuovoQ : primaQ);
    EXPECT_EQ(ElencoModelli.ID.Numero(), nuovo ? 2 : 3);
    EXPECT_EQ(ContenutoCartella(p.parent_path()), primaP);
  }

  const fs::path p = dir / "P" / "P.vlm";
  const fs::path q = dir / "nuovo" / "Q" / "Q.vlm";
  ContenutoFile primaQ, primaP, nuovoQ;
  std::string messaggio;
};

TEST_F(SalvataggioInCartellaTest, SalvatoSostituisceIlProgettoDellaCartella) {
  ASSERT_EQ(Salva(), EsitoSalvataggioInCartella::Salvato) << messaggio;
  EXPECT_TRUE(messaggio.empty());
  CartellaQ(nuovoQ);
  ApreQ(true);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Stopped after each step as a kill would, in this process or in a program
// truly killed: before the journal the folder is Q's, after it P's.
TEST_F(SalvataggioInCartellaTest, InterrottoAOgniPasso) {
  const PassoSalvataggio passi[] = {PassoSalvataggio::ElencoPronto,     PassoSalvataggio::ProgettoPronto,
                                    PassoSalvataggio::Giornale,         PassoSalvataggio::ElencoSostituito,
                                    PassoSalvataggio::ProgettoSostituito, PassoSalvataggio::PortatiInPosto};
  for (const bool ucciso : {false, true})
    for (const PassoSalvataggio passo : passi) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(passo) << (ucciso ? " ucciso" : ""));
      fs::remove_all(q.parent_path());
      fs::create_directories(q.parent_path());
      for (const auto& [nome, dati] : primaQ) ScriviTuttoIlFile(q.parent_path() / nome, dati);
      CambiaProgetto();
      if (ucciso) {
        EXPECT_EQ(InAltroProcesso([&] {
                    InterrompiSalvataggio = [passo](PassoSalvataggio x) {
                      if (x == passo) _exit(0);
                      return false;
                    };
                    Salva();
                    return 1;
                  }).stato,
                  0);
      } else {
        InterrompiSalvataggio = [passo](PassoSalvataggio x) { return x == passo; };
        EXPECT_EQ(Salva(), EsitoSalvataggioInCartella::NonSalvato);
        InterrompiSalvataggio = nullptr;
      }
      ApreQ(passo >= PassoSalvataggio::Giornale);
    }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Failures before anything is in place: Q's folder stays as it was, and the
// message says that nothing was saved.
TEST_F(SalvataggioInCartellaTest, FallitoLasciaLaCartellaComEra) {
  const fs::path daParte = q.parent_path().parent_path() / "Q.vlm.da-parte";
  const struct {
    const char* caso;
    std::function<void()> prima, dopo;
    const char* motivo;
  } casi[] = {
      {"un altro programma sta salvando Q", nullptr, nullptr,
       "Il progetto è in corso di salvataggio da parte di un altro programma"},
      {"Q.vlm non si lascia sostituire", [&] { ProgettoInsostituibile(q, daParte); },
       [&] { LiberaProgetto(q, daParte); }, "Impossibile scrivere il file "},
      {"una cartella al posto di un file portato", [&] { fs::create_directory(q.parent_path() / "appunti.txt"); },
       [&] { fs::remove(q.parent_path() / "appunti.txt"); }, "appunti.txt: al suo posto c'è una cartella"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    std::unique_ptr<BloccoFile> altro;
    if (c.prima) {
      c.prima();
    } else {
      altro = std::make_unique<BloccoFile>(FileBloccoSalvataggio(q));
      ASSERT_TRUE(altro->Preso());
    }
    EXPECT_EQ(Salva(), EsitoSalvataggioInCartella::NonSalvato);
    InterrompiSalvataggio = nullptr;
    altro.reset();
    if (c.dopo) c.dopo();
    EXPECT_TRUE(Contiene(messaggio, c.motivo)) << messaggio;
    EXPECT_TRUE(messaggio.ends_with("Il progetto non è stato salvato.")) << messaggio;
    CartellaQ(primaQ);
    ApreQ(false);
    CambiaProgetto();
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Failures once the journal is written that cannot be undone: the journal
// stays, the message says so, and once the cause is gone the next open
// completes the new project.
TEST_F(SalvataggioInCartellaTest, AMetaCompletatoAllaProssimaApertura) {
  const fs::path intralcio = q.parent_path() / "appunti.txt";
  const fs::path daParte = q.parent_path().parent_path() / "Q.vlm.da-parte";
  std::vector<fs::path> cartelle;
  const struct {
    const char* caso;
    PassoSalvataggio passo;
    std::function<void()> ostacolo;
    const char* motivo;
  } casi[] = {
      {"un file portato rifiutato dopo la coppia", PassoSalvataggio::ProgettoSostituito,
       [&] { cartelle.push_back(intralcio); }, "Impossibile scrivere il file "},
      // The project refuses its place, and the list of before cannot go back:
      // a folder where the new list would return to its temporary.
      {"né la coppia nuova né l'elenco di prima", PassoSalvataggio::ElencoSostituito,
       [&] {
         fs::rename(q, daParte);
         cartelle.push_back(q);
         const std::string testo = LeggiTesto(GiornaliSalvataggio(q).at(0));
         cartelle.push_back(q.parent_path() / testo.substr(0, testo.find('\n')));
       },
       "Impossibile scrivere il file "},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    cartelle.clear();
    InterrompiSalvataggio = [&](PassoSalvataggio x) {
      if (x == c.passo) {
        c.ostacolo();
        for (const fs::path& d : cartelle) fs::create_directory(d);
      }
      return false;
    };
    EXPECT_EQ(Salva(), EsitoSalvataggioInCartella::AMeta);
    InterrompiSalvataggio = nullptr;
    EXPECT_TRUE(Contiene(messaggio, c.motivo)) << messaggio;
    EXPECT_TRUE(messaggio.ends_with("Il salvataggio in " + q.string() +
                                    " è rimasto a metà: il prossimo salvataggio del progetto proverà a completarlo."))
        << messaggio;
    EXPECT_EQ(GiornaliSalvataggio(q).size(), 1u);
    for (const fs::path& d : cartelle) fs::remove(d);
    fs::remove(daParte);
    ApreQ(true);
    // Back to Q for the next case.
    for (const auto& [nome, dati] : ContenutoCartella(q.parent_path())) fs::remove(q.parent_path() / nome);
    for (const auto& [nome, dati] : primaQ) ScriviTuttoIlFile(q.parent_path() / nome, dati);
    CambiaProgetto();
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// A journal whose files brought along were partly put in place already (a
// completion killed midway): the rest follows, nothing is brought twice.
TEST_F(SalvataggioInCartellaTest, CompletamentoRipresoAMeta) {
  InterrompiSalvataggio = [](PassoSalvataggio x) { return x == PassoSalvataggio::ProgettoSostituito; };
  ASSERT_EQ(Salva(), EsitoSalvataggioInCartella::NonSalvato);
  InterrompiSalvataggio = nullptr;
  fs::rename(CartellaFilePortati(q) / "Q_0000.mgr", q.parent_path() / "Q_0000.mgr");
  fs::remove(q.parent_path() / "altro.acc");
  ApreQ(true);
}

// Into a folder made for it nothing goes but what it brings; a folder to
// bring from that is no longer there brings nothing.
TEST_F(SalvataggioInCartellaTest, CartellaNuovaESenzaFileDaPortare) {
  const fs::path r = dir / "r" / "r.vlm";
  fs::create_directories(r.parent_path());
  ASSERT_EQ(SalvaInCartella({.file = r, .vecchioFile = dir / "via" / "via.vlm", .vecchiaCartella = dir / "via"},
                            &messaggio),
            EsitoSalvataggioInCartella::Salvato)
      << messaggio;
  const ContenutoFile c = ContenutoCartella(r.parent_path());
  EXPECT_EQ(c.size(), 2u);
  EXPECT_TRUE(c.contains("r.vlm") && c.contains("r.mds"));
  EXPECT_FALSE(fs::exists(CartellaFilePortati(r)));
}

}  // namespace SPAZIO_PROVA
}  // namespace
