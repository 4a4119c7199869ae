// A project folder that comes from elsewhere (unpacked from an archive,
// copied from a share) is input: the journals in it are completed only when
// this folder's own save wrote them, or when the user agrees to a question
// that names what would go. Nothing outside the folder is ever removed,
// moved or written, and no link is followed out of it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "displacement/CompletamentoSalvataggio.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "geometry/Vettore.h"
#include "model/Accelerogramma.h"
#include "displacement/ProgettoLavoro.h"
#include "platform/File.h"
#include "platform/Firma.h"
#include "platform/Messaggi.h"
#include "support/ContenutoCartella.h"
#include "support/FileNonComuni.h"
#include "tests/displacement/SalvataggioProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
using namespace salvataggio;

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

class CompletamentoSalvataggio : public ProvaSalvataggio {
protected:
  void SetUp() override {
    ProvaSalvataggio::SetUp();
    AttesaMassimaBlocco = std::chrono::milliseconds(500);
    // The user's files around the project.
    fs::create_directories(dir / "Documenti");
    ScriviTesto(dir / "Documenti" / "tesi.docx", "la tesi");
    ScriviTesto(dir / ".profile", "il profilo");
    fs::create_directories(p.parent_path());
    CambiaProgetto();
    ASSERT_EQ(ScriviProgetto(p), 1);
    for (int id : ElencoModelli.ID) ScriviTesto(NomeFileModello(p, id), "modello " + std::to_string(id));
    ScriviTesto(cartella / "relazione.docx", "la relazione");
    ScriviTesto(cartella / "fattura.pdf", "la fattura");
    ProgettoA();
    fuori = Fuori();
    progetto = ContenutoCartella(cartella);
  }

  // What lies outside the project's folder.
  std::map<std::string, std::string> Fuori() {
    std::map<std::string, std::string> a = AlberoCartella(dir.Percorso());
    std::erase_if(a, [](const auto& f) { return f.first == "P" || f.first.starts_with("P/"); });
    return a;
  }
  // A journal as another folder's save would have written it (its
  // identity is not this folder's), naming a pair whose temporaries hold
  // the state of "ProgettoA", and the lines given after the pair.
  fs::path Giornale(const std::string& righe, bool temporanei = true, const std::string& chiave = "Ef34Gh",
                    const std::string& chiaveElenco = "Ab12Cd") {
    const Coppia a = [&] {
      const fs::path altrove = dir / "altrove" / "P.vlm";
      fs::create_directories(altrove.parent_path());
      EXPECT_EQ(ScriviProgetto(altrove), 1);
      return SuDisco(altrove);
    }();
    if (temporanei) {
      ScriviTuttoIlFile(cartella / (".P.mds." + chiaveElenco), a.elenco);
      ScriviTuttoIlFile(cartella / (".P.vlm." + chiave), a.progetto);
    }
    fs::remove_all(dir / "altrove");
    const fs::path g = NomiSalvataggio(p).Giornale(chiave);
    // The pair it replaces is the one on disk.
    const Coppia prima = SuDisco(p);
    ScriviTesto(g, "velmo salvataggio 3\ncartella 1\ngiornale 2\nelenco 3 " + Firma(a.elenco) + " " +
                       Firma(prima.elenco) + " .P.mds." + chiaveElenco + "\nprogetto 4 " + Firma(a.progetto) + " " +
                       Firma(prima.progetto) + " .P.vlm." + chiave + "\n" + righe);
    return g;
  }
  template <class T>
  static std::string Firma(const T& byte) {
    return FirmaDi(byte.data(), byte.size()).Testo();
  }
  // The line of a file brought, as `contenuto`, in place of `nome`.
  static std::string Portato(const std::string& nome, const std::string& contenuto = "") {
    return "+ 6 " + Firma(contenuto) + " - " + nome + "\n";
  }
  // Opened, the project is the pair on disk as it was, its folder as it was
  // but for what was set aside, the world outside untouched; one message
  // says where the journal went.
  void ApertoComEra(const std::string& motivo) {
    messaggi.mostrati.clear();
    ASSERT_EQ(LeggiProgetto(p), 1);
    EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
    EXPECT_EQ(Fuori(), fuori);
    ContenutoFile ora = ContenutoCartella(cartella);
    EXPECT_EQ(ora, progetto);
    EXPECT_TRUE(GiornaliSalvataggio(p).empty());
    const std::vector<fs::path> daParte = NomiSalvataggio(p).CartelleMesseDaParte();
    ASSERT_EQ(daParte.size(), 1u);
    ASSERT_GE(messaggi.mostrati.size(), 1u);
    const std::string& testo = messaggi.mostrati.back().testo;
    EXPECT_TRUE(Contiene(testo, motivo)) << testo;
    EXPECT_TRUE(Contiene(testo, "messi da parte nella cartella " + daParte[0].string())) << testo;
    fs::remove_all(daParte[0]);
  }

  const fs::path p = dir / "P" / "P.vlm";
  const fs::path cartella = dir / "P";
  std::map<std::string, std::string> fuori;
  ContenutoFile progetto;
};

constexpr const char* Estraneo = "che non è stato fatto in questa cartella";
constexpr const char* NonValido = "che non è un giornale di salvataggio valido";

// Journals crafted or damaged: no question is asked, nothing outside the
// folder changes, no link is taken, nothing of the project goes; each
// journal is set aside, and said.
TEST_F(CompletamentoSalvataggio, GiornaliEstraneiNonToccanoNulla) {
  const std::string lunghissimo(5000, 'x');
  const struct {
    const char* caso;
    std::function<void()> prepara;
    const char* motivo;
  } casi[] = {
      {"la cartella dei portati è un collegamento ai documenti",
       [&] {
         fs::create_directory_symlink("../Documenti", cartella / ".P.vlm.file-portati");
         Giornale("portati 5 .P.vlm.file-portati\n" + Portato("tesi.docx") + "- - appunti.docx\n");
       },
       Estraneo},
      {"la cartella dei portati è un collegamento alla casa",
       [&] {
         fs::create_directory_symlink("../..", cartella / ".P.vlm.file-portati");
         Giornale("portati 5 .P.vlm.file-portati\n" + Portato(".profile"));
       },
       Estraneo},
      {"il giornale è un collegamento", [&] {
         Giornale("");
         fs::remove(NomiSalvataggio(p).Giornale("Ef34Gh"));
         fs::create_symlink("../Documenti/tesi.docx", NomiSalvataggio(p).Giornale("Ef34Gh"));
       },
       NonValido},
      {"un temporaneo è un collegamento", [&] {
         Giornale("");
         fs::remove(cartella / ".P.vlm.Ef34Gh");
         fs::create_symlink("../Documenti/tesi.docx", cartella / ".P.vlm.Ef34Gh");
       },
       Estraneo},
      {"il giornale elimina il progetto", [&] { Giornale("portati 5 .P.vlm.file-portati\n- - P.vlm\n"); }, NonValido},
      {"un nome che risale", [&] { Giornale("portati 5 .P.vlm.file-portati\n- - ..\n"); }, NonValido},
      {"un nome in un'altra cartella", [&] { Giornale("portati 5 .P.vlm.file-portati\n- - ../Documenti/tesi.docx\n"); },
       NonValido},
      {"un nome troppo lungo", [&] { Giornale("portati 5 .P.vlm.file-portati\n- - " + lunghissimo + "\n"); },
       NonValido},
      {"byte qualsiasi", [&] { ScriviTesto(NomiSalvataggio(p).Giornale("Zz99Zz"), std::string("\x01\xff\0\n\n", 5)); },
       NonValido},
      {"il giornale di una versione precedente", [&] {
         ScriviTesto(NomiSalvataggio(p).Giornale("Zz99Zz"), "Altro.vlm\n../P.mds\n");
       },
       NonValido},
      {"il giornale è una pipe", [&] { ASSERT_EQ(mkfifo(NomiSalvataggio(p).Giornale("Zz99Zz").c_str(), 0600), 0); },
       NonValido},
      {"il giornale è un socket",
       [&] { ASSERT_EQ(CreaNonComune(NomiSalvataggio(p).Giornale("Zz99Zz"), NonComune::Socket), ""); }, NonValido},
      {"il giornale è un dispositivo come /dev/null",
       [&] { ASSERT_EQ(CreaNonComune(NomiSalvataggio(p).Giornale("Zz99Zz"), NonComune::DispositivoNullo), ""); },
       NonValido},
      {"il giornale è un dispositivo senza driver",
       [&] { ASSERT_EQ(CreaNonComune(NomiSalvataggio(p).Giornale("Zz99Zz"), NonComune::DispositivoSenzaDriver), ""); },
       NonValido},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    c.prepara();
    // Were a question asked, "Sì" would do the most harm.
    messaggi.Rispondi(IDYES);
    ApertoComEra(c.motivo);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].flags & 0x0F, MB_YESNO);
    // Once set aside, the project saves and opens as any other.
    EXPECT_EQ(ScriviProgetto(p), 1);
    ASSERT_EQ(LeggiProgetto(p), 1);
    EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(ContenutoCartella(cartella), progetto);
    ProgettoA();
  }
}

// Nine journals from elsewhere beside the project, each naming a pair of
// temporaries of its own, none of them in place: none is completed or asked
// about (rule 4), each goes aside with its own files only (rule 8), and the
// project is read as it stands.
TEST_F(CompletamentoSalvataggio, NoveGiornaliDaAltroveIlProgettoSiLegge) {
  for (int k = 1; k <= 9; ++k) Giornale("", true, "Ef34G" + std::to_string(k), "Ab12C" + std::to_string(k));
  messaggi.Rispondi(IDYES);
  messaggi.mostrati.clear();
  ASSERT_EQ(LeggiProgetto(p), 1);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
  EXPECT_EQ(ContenutoCartella(cartella), progetto);
  EXPECT_EQ(Fuori(), fuori);
  EXPECT_TRUE(GiornaliSalvataggio(p).empty());
  const std::vector<fs::path> daParte = NomiSalvataggio(p).CartelleMesseDaParte();
  ASSERT_EQ(daParte.size(), 9u);
  for (const fs::path& d : daParte) {
    const ContenutoFile messi = ContenutoCartella(d);
    ASSERT_EQ(messi.size(), 3u) << d;  // a journal and the two temporaries it names
    const std::string chiave = messi.rbegin()->first.substr(messi.rbegin()->first.size() - 6);
    EXPECT_TRUE(messi.contains(".P.vlm." + chiave)) << d;
  }
  EXPECT_EQ(messaggi.mostrati.size(), 9u);
  for (const auto& m : messaggi.mostrati) EXPECT_NE(m.flags & 0x0F, MB_YESNO) << m.testo;
}

// Another folder's journal whose pair is all there: the user is asked,
// with the files that would be replaced and removed named. "No" (the
// default) sets it aside and reads the project as it is on disk; "Sì"
// completes it.
TEST_F(CompletamentoSalvataggio, GiornaleEstraneoSoloSeLUtenteAcconsente) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "sì" : "no");
    ProgettoA();
    fs::create_directory(cartella / ".P.vlm.file-portati");
    ScriviTesto(cartella / ".P.vlm.file-portati" / "relazione.docx", "un'altra relazione");
    Giornale("portati 5 .P.vlm.file-portati\n" + Portato("relazione.docx", "un'altra relazione") +
             "- - fattura.pdf\n- - P_0000.mgr\n");
    if (si) messaggi.Rispondi(IDYES);
    messaggi.mostrati.clear();
    ASSERT_EQ(LeggiProgetto(p), 1);
    ASSERT_GE(messaggi.mostrati.size(), 1u);
    const MessaggiRegistrati::Box& domanda = messaggi.mostrati[0];
    EXPECT_EQ(domanda.flags & 0x0F, MB_YESNO);
    EXPECT_TRUE(Contiene(domanda.testo, Estraneo)) << domanda.testo;
    EXPECT_TRUE(Contiene(domanda.testo, "sostituirebbe questi file:\n  P.vlm\n  P.mds\n  relazione.docx\n"))
        << domanda.testo;
    EXPECT_TRUE(Contiene(domanda.testo, "ed eliminerebbe questi file:\n  fattura.pdf\n  un modello numerico del progetto\n"))
        << domanda.testo;
    EXPECT_EQ(Fuori(), fuori);
    if (!si) {
      ASSERT_EQ(messaggi.mostrati.size(), 2u);
      EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
      EXPECT_EQ(ContenutoCartella(cartella), progetto);
      ASSERT_EQ(NomiSalvataggio(p).CartelleMesseDaParte().size(), 1u);
      EXPECT_EQ(LeggiTesto(NomiSalvataggio(p).CartelleMesseDaParte()[0] / ".P.vlm.file-portati" / "relazione.docx"),
                "un'altra relazione");
      fs::remove_all(NomiSalvataggio(p).CartelleMesseDaParte()[0]);
    } else {
      EXPECT_EQ(messaggi.mostrati.size(), 1u);
      EXPECT_EQ(ElencoModelli.ID.Numero(), 0);
      EXPECT_EQ(LeggiTesto(cartella / "relazione.docx"), "un'altra relazione");
      EXPECT_FALSE(fs::exists(cartella / "fattura.pdf"));
      EXPECT_FALSE(fs::exists(cartella / "P_0000.mgr"));
      EXPECT_TRUE(NomiSalvataggio(p).CartelleMesseDaParte().empty());
    }
    EXPECT_TRUE(GiornaliSalvataggio(p).empty());
    for (const auto& e : fs::directory_iterator(cartella))
      EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
  }
}

// Another folder's journal whose brought file would go where a folder
// stands: it cannot be completed, so nothing is asked and nothing replaced;
// none of its files being in place, it is set aside and the project read as
// it is on disk.
TEST_F(CompletamentoSalvataggio, UnaCartellaDoveVaUnFilePortatoNonSiSostituisce) {
  fs::remove(cartella / "relazione.docx");
  fs::create_directory(cartella / "relazione.docx");
  fs::create_directory(cartella / ".P.vlm.file-portati");
  ScriviTesto(cartella / ".P.vlm.file-portati" / "relazione.docx", "un'altra relazione");
  Giornale("portati 5 .P.vlm.file-portati\n" + Portato("relazione.docx", "un'altra relazione"));
  ContenutoFile prima = ContenutoCartella(cartella);
  messaggi.Rispondi(IDYES);
  messaggi.mostrati.clear();
  ASSERT_EQ(LeggiProgetto(p), 1);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_NE(messaggi.mostrati[0].flags & 0x0F, MB_YESNO);
  EXPECT_TRUE(Contiene(messaggi.mostrati[0].testo, (cartella / "relazione.docx").string() + ": è una cartella"))
      << messaggi.mostrati[0].testo;
  EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
  EXPECT_TRUE(fs::is_directory(cartella / "relazione.docx"));
  // The project's files as they were; the journal's went aside.
  ContenutoFile ora = ContenutoCartella(cartella);
  for (ContenutoFile* c : {&ora, &prima}) std::erase_if(*c, [](const auto& f) { return f.first.starts_with("."); });
  EXPECT_EQ(ora, prima);
  EXPECT_EQ(Fuori(), fuori);
}

// A save of this program stopped past its journal, and its folder copied
// elsewhere (an archive, a share): in its own folder the save is completed
// without a word; the copy asks first, and "No" leaves the copy as its pair
// stands.
TEST_F(CompletamentoSalvataggio, CartellaCopiataDuranteUnSalvataggio) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  const Coppia vecchia = SuDisco(p);
  ASSERT_TRUE(sistema.InUnFiglio([&] { return ScriviProgetto(p); }, UccisoDopo(Passo::Giornale, p)).ucciso);
  const fs::path copia = dir / "copia" / "P.vlm";
  fs::copy(cartella, copia.parent_path(), fs::copy_options::recursive);

  messaggi.mostrati.clear();
  ASSERT_EQ(LeggiProgetto(copia), 1);
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_TRUE(Contiene(messaggi.mostrati[0].testo, Estraneo)) << messaggi.mostrati[0].testo;
  EXPECT_EQ(SuDisco(copia), vecchia);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 2);

  messaggi.mostrati.clear();
  ASSERT_EQ(LeggiProgetto(p), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(ElencoModelli.ID.Numero(), 0);
  EXPECT_TRUE(GiornaliSalvataggio(p).empty());
}

// A save of this program stopped past its journal, and then one thing only
// that tells the journal from the one this folder's save wrote: its owner,
// a second name, the folder it lies in, its own identity. Each alone is
// enough for the open to ask before completing it; Enter answers "No", which
// leaves the project as its pair stands.
TEST_F(CompletamentoSalvataggio, GiornaleDiventatoEstraneoChiedePrima) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  const Coppia vecchia = SuDisco(p);
  const fs::path secondoNome = dir / "secondo-nome";
  const auto giornale = [&] { return GiornaliSalvataggio(p).at(0); };
  const struct {
    const char* caso;
    std::function<bool()> cambia;  // false where it cannot be done here
  } casi[] = {
      {"un secondo nome del giornale",
       [&] {
         fs::create_hard_link(giornale(), secondoNome);
         return true;
       }},
      // As a copy that keeps every file's identity would: the folder is another.
      {"la cartella rifatta",
       [&] {
         const fs::path vecchiaCartella = dir / "P.vecchia";
         fs::rename(cartella, vecchiaCartella);
         fs::create_directory(cartella);
         for (const auto& e : fs::directory_iterator(vecchiaCartella))
           fs::rename(e.path(), cartella / e.path().filename());
         fs::remove(vecchiaCartella);
         return true;
       }},
      {"il giornale ricopiato su se stesso",
       [&] {
         const fs::path g = giornale();
         fs::copy_file(g, secondoNome);
         fs::rename(secondoNome, g);
         return true;
       }},
      // Last: the one that a test not run as root cannot do.
      {"il giornale di un altro utente",
       [&] { return geteuid() == 0 && chown(giornale().c_str(), 65534, 65534) == 0; }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    ProgettoA();
    ASSERT_TRUE(sistema.InUnFiglio([&] { return ScriviProgetto(p); }, UccisoDopo(Passo::Giornale, p)).ucciso);
    ASSERT_EQ(GiornaliSalvataggio(p).size(), 1u);
    if (!c.cambia()) GTEST_SKIP() << c.caso << ": needs a test run as root";
    messaggi.mostrati.clear();
    messaggi.Rispondi(MessaggiRegistrati::Invio);
    ASSERT_EQ(LeggiProgetto(p), 1);
    ASSERT_GE(messaggi.mostrati.size(), 1u) << "completed without asking";
    const MessaggiRegistrati::Box& domanda = messaggi.mostrati[0];
    EXPECT_EQ(domanda.flags & 0x0F, MB_YESNO);
    EXPECT_NE(domanda.flags & MB_DEFBUTTON2, 0);
    EXPECT_TRUE(Contiene(domanda.testo, Estraneo)) << domanda.testo;
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_TRUE(Contiene(messaggi.mostrati[1].testo, "messi da parte")) << messaggi.mostrati[1].testo;
    EXPECT_EQ(SuDisco(p), vecchia);
    EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
    EXPECT_TRUE(GiornaliSalvataggio(p).empty());
    for (const fs::path& d : NomiSalvataggio(p).CartelleMesseDaParte()) fs::remove_all(d);
    fs::remove(secondoNome);
    EXPECT_EQ(ContenutoCartella(cartella), progetto);
  }
}

// What stands in the lock file's place beside a journal and is no plain
// file would keep every open and save from completing the journal: it is
// set aside as it is, following nothing, with a notice that says where; the
// journal is then dealt with as any other, and the open or the save goes on.
// Nothing outside the folder changes.
TEST_F(CompletamentoSalvataggio, BloccoNonComuneAccantoAUnGiornaleMessoDaParte) {
  const fs::path blocco = NomiSalvataggio(p).blocco;
  const struct {
    const char* caso;
    std::function<void()> prepara;
    const char* messoDaParte;  // as `Albero` shows it
  } posti[] = {
      {"un collegamento ai documenti", [&] { fs::create_symlink("../Documenti/tesi.docx", blocco); },
       "-> ../Documenti/tesi.docx"},
      {"un collegamento a niente", [&] { fs::create_symlink("../manca", blocco); }, "-> ../manca"},
      {"una pipe", [&] { ASSERT_EQ(CreaNonComune(blocco, NonComune::Pipe), ""); }, "?"},
      {"una cartella", [&] { fs::create_directory(blocco); }, "/"},
  };
  const struct {
    const char* caso;
    std::function<int()> lavoro;
  } lavori[] = {{"apertura", [&] { return LeggiProgetto(p); }}, {"salvataggio", [&] { return ScriviProgetto(p); }}};
  for (const auto& l : lavori)
    for (const auto& c : posti) {
      SCOPED_TRACE(std::string(l.caso) + ", " + c.caso);
      ProgettoA();
      c.prepara();
      ScriviTesto(NomiSalvataggio(p).Giornale("Zz99Zz"), "non un giornale\n");
      messaggi.mostrati.clear();
      EXPECT_EQ(l.lavoro(), 1);
      EXPECT_EQ(Fuori(), fuori);
      EXPECT_FALSE(ImprontaDellaVoce(blocco).presente);
      EXPECT_TRUE(GiornaliSalvataggio(p).empty());
      fs::path dove;
      for (const fs::path& d : NomiSalvataggio(p).CartelleMesseDaParte())
        if (ImprontaDellaVoce(d / blocco.filename()).presente) dove = d;
      ASSERT_FALSE(dove.empty()) << "il file al posto del blocco non è stato messo da parte";
      EXPECT_EQ(AlberoCartella(dove)[blocco.filename().string()], c.messoDaParte);
      std::string testi;
      for (const auto& m : messaggi.mostrati) testi += m.testo + "\n---\n";
      EXPECT_TRUE(Contiene(testi, "messo da parte nella cartella " + dove.string())) << testi;
      for (const fs::path& d : NomiSalvataggio(p).CartelleMesseDaParte()) fs::remove_all(d);
    }
}

// A pipe in place of the model list: nothing waits on it, and the list is
// said not read.
TEST_F(CompletamentoSalvataggio, UnaPipeNonFaAttendere) {
  fs::remove(NomeFileElencoModelli(p));
  ASSERT_EQ(mkfifo(NomeFileElencoModelli(p).c_str(), 0600), 0);
  const EsitoFiglio esito = InAltroProcesso([&] { return LeggiProgetto(p); }, std::chrono::seconds(20));
  EXPECT_EQ(esito.stato, 1) << "l'apertura attende la pipe";
  EXPECT_TRUE(Contiene(esito.messaggi, "Elenco dei modelli numerici non letto.\nImpossibile leggere il file " +
                                           NomeFileElencoModelli(p).string() + ": non è un file comune"))
      << esito.messaggi;
}

// Nor does a pipe in place of the project file itself: the open, the check
// of the file and the import of a text file the user chose are answered at
// once, with a message that names the file and says why, and read nothing.
TEST_F(CompletamentoSalvataggio, UnaPipeAlPostoDelProgettoNonFaAttendere) {
  const fs::path testo = cartella / "muro.txt";
  const struct {
    const char* caso;
    fs::path file;
    std::function<int()> lavoro;
  } casi[] = {
      {"apertura", p, [&] { return LeggiProgetto(p); }},
      {"verifica", p, [&] { return VerificaFileProgetto(p); }},
      {"importazione", testo, [&] { return ImportaTestoZEF(testo); }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    fs::remove(c.file);
    ASSERT_EQ(mkfifo(c.file.c_str(), 0600), 0);
    const auto inizio = std::chrono::steady_clock::now();
    const EsitoFiglio esito = InAltroProcesso(c.lavoro, std::chrono::seconds(20));
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(1)) << "la lettura attende la pipe";
    EXPECT_EQ(esito.stato, 0);
    EXPECT_TRUE(Contiene(esito.messaggi, "Impossibile leggere il file " + c.file.string() + ": non è un file comune"))
        << esito.messaggi;
    fs::remove(c.file);
  }
}

// Nor does a pipe in place of a model's results, of the model list or of an
// accelerogram keep the window that reads it waiting: the read fails and
// says why.
TEST_F(CompletamentoSalvataggio, UnaPipeTraIFileDelProgettoNonFaAttendere) {
  const struct {
    fs::path file;
    std::function<bool(std::string*)> leggi;
  } casi[] = {
      {NomeFileElencoModelli(p), [&](std::string* e) { return LeggiElencoModelli(p, e) == 1; }},
      {cartella / "sisma.txt",
       [&](std::string* e) {
         cAccelerogramma a;
         return ImportaAccelerogramma(a, "sisma.txt", 1, cartella, e);
       }},
      {NomeFileRisultati(p, 0, 0),
       [&](std::string* e) {
         cModello m;
         m.ID = 0;
         Vettore u;
         return m.LeggiRisultati(0, u, nullptr, p, e) == 1;
       }},
      {NomeFileDinamica(p, 0, 0, 1), [&](std::string* e) { return FileDinamica().Apri(NomeFileDinamica(p, 0, 0, 1), 0, e); }},
      {cartella / "sisma.acc",
       [&](std::string* e) {
         cAccelerogramma a;
         return LeggiFileAccelerogramma(cartella / "sisma.acc", a, e);
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.file.filename().string());
    fs::remove(c.file);
    ASSERT_EQ(mkfifo(c.file.c_str(), 0600), 0);
    std::string errore;
    const EsitoFiglio esito = InAltroProcesso(
        [&] { return c.leggi(&errore) ? 1 : errore.ends_with(": non è un file comune") ? 0 : 2; },
        std::chrono::seconds(20));
    EXPECT_EQ(esito.stato, 0) << "la lettura attende la pipe, o non dice perché";
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
