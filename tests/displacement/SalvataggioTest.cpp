// A project P (two models with their results, an accelerogram, a note) saved
// under another name as Q, into the folder of another project Q (three
// models, an accelerogram of the same name and one of its own) that the user
// agreed to overwrite. Stopped or failed at any step, the folder opens either
// as Q, every file as it was, or as P saved as Q, whole.
#include "displacement/FileDiLavoro.h"
#include "displacement/Salvataggio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "displacement/GestioneModelli.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "platform/Messaggi.h"
#include "support/ContenutoCartella.h"
#include "tests/displacement/SalvataggioPQ.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
using namespace salvataggio;
using namespace guasti;
using Op = Operazione;

TEST_F(SalvataggioTest, SalvatoSostituisceIlProgettoDellaCartella) {
  ASSERT_EQ(Salva(), EsitoSalvataggio::Salvato) << messaggio;
  EXPECT_TRUE(avvisi.empty());
  CartellaQ(nuovoQ);
  ApreQ(true);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Killed after each step: before the journal the folder is Q's, after it P's,
// completed at the next open without a word (rules 2, 3 and 6).
TEST_F(SalvataggioTest, InterrottoAOgniPasso) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const Passo passi[] = {Passo::ElencoPronto,       Passo::ProgettoPronto, Passo::Giornale,
                         Passo::ElencoSostituito,   Passo::ProgettoSostituito, Passo::PortatiInPosto};
  for (const Passo passo : passi) {
    SCOPED_TRACE(static_cast<int>(passo));
    RimettiQ();
    EXPECT_EQ(SalvaUccisoAl(passo), 0);
    ApreQ(passo >= Passo::Giornale);
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Killed at each call to the system that changes the disk, whichever it is:
// Q's folder opens, without a word, as Q whole or as P saved as Q whole
// (rules 1 to 3 and 6).
TEST_F(SalvataggioTest, UccisoAOgniChiamataCheScrive) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const auto salva = [&] {
    Salva();
    return 1;
  };
  const Filtro scrive = Di(Tipo::Scrittura) || Di(Tipo::Sincronizzazione) || Di(Tipo::Rinomina) ||
                        Di(Tipo::Rimozione) || Di(Tipo::NuovaCartella) || Creazione();
  const std::vector<Chiamata> tutte = sistema.Elenca(salva);
  const int n = static_cast<int>(std::count_if(tutte.begin(), tutte.end(), scrive));
  ASSERT_GT(n, 20);
  int nuovi = 0;
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(testing::Message() << "ucciso alla chiamata " << i << " di " << n);
    RimettiQ();
    const EsitoSorvegliato e = sistema.InUnFiglio(salva, UccidiA(scrive, i));
    ASSERT_TRUE(e.ucciso) << Testo(e.chiamate.back());
    messaggi.mostrati.clear();
    ASSERT_EQ(LeggiProgetto(q), 1);
    const bool nuovo = ElencoModelli.ID.Numero() == 2;
    nuovi += nuovo;
    CartellaQ(nuovo ? nuovoQ : primaQ);
    EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati.front().testo;
  }
  // Both ends were met: the old project before the journal, the new after.
  EXPECT_GT(nuovi, 0);
  EXPECT_LT(nuovi, n);
}

// Failures before anything is in place: Q's folder stays as it was, and the
// message says why and, at its end, that nothing was saved (rules 1 and 3).
TEST_F(SalvataggioTest, FallitoLasciaLaCartellaComEra) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const fs::path daParte = q.parent_path().parent_path() / "Q.vlm.da-parte";
  const std::string disco = ": errore di lettura o scrittura del disco";
  std::unique_ptr<BloccoFile> altro;
  const struct {
    const char* caso;
    std::function<void()> prima, dopo;
    Regola guasto;
    std::string motivo;
  } casi[] = {
      {"un altro programma sta salvando Q",
       [&] {
         altro = std::make_unique<BloccoFile>(NomiSalvataggio(q).blocco);
         EXPECT_TRUE(altro->Preso());
       },
       [&] { altro.reset(); }, nullptr, "Il progetto è in corso di salvataggio da parte di un altro programma"},
      {"Q.vlm non si lascia sostituire", nullptr, [&] { LiberaProgetto(q, daParte); },
       ProgettoInsostituibile(q, daParte), "Impossibile scrivere il file "},
      {"una cartella al posto di un file portato", [&] { fs::create_directory(q.parent_path() / "appunti.txt"); },
       [&] { fs::remove(q.parent_path() / "appunti.txt"); }, nullptr, "appunti.txt: al suo posto c'è una cartella"},
      {"l'elenco temporaneo", nullptr, nullptr, GuastoA(Op::ScritturaElenco, q),
       "Impossibile salvare l'elenco dei modelli numerici.\nImpossibile scrivere il file " +
           NomeFileElencoModelli(q).string() + disco},
      {"il progetto temporaneo", nullptr, nullptr, GuastoA(Op::ScritturaProgetto, q),
       "Impossibile salvare il progetto.\nImpossibile scrivere il file " + q.string() + disco},
      // Rule 1: what is not on the disk whole is not put in place.
      {"il progetto temporaneo non arriva sul disco", nullptr, nullptr,
       ErroreA(Di(Tipo::Sincronizzazione) && Nome([&](const std::string& n) { return TemporaneoDi(n, q); }), EIO),
       "Impossibile salvare il progetto.\nImpossibile scrivere il file " + q.string() + disco},
      {"un file portato non arriva sul disco", nullptr, nullptr,
       ErroreA(Di(Tipo::Sincronizzazione) && Su(NomiSalvataggio(q).portati / "Q_0001.mgr"), EIO),
       "Impossibile scrivere il file " + (NomiSalvataggio(q).portati / "Q_0001.mgr").string() + disco},
      {"il giornale", nullptr, nullptr, GuastoA(Op::ScritturaGiornale, q),
       "Impossibile salvare il progetto.\nImpossibile scrivere il file " +
           (q.parent_path() / ".Q.vlm.salvataggio.").string()},
      {"l'elenco al suo posto", nullptr, nullptr, GuastoA(Op::RinominaElenco, q),
       "Impossibile salvare l'elenco dei modelli numerici.\nImpossibile scrivere il file " +
           NomeFileElencoModelli(q).string() + disco},
      {"il progetto al suo posto", nullptr, nullptr, GuastoA(Op::RinominaProgetto, q),
       "Impossibile salvare il progetto.\nImpossibile scrivere il file " + q.string() + disco},
      {"un file portato che non si può esaminare", nullptr, nullptr,
       EsameRifiutato(NomiSalvataggio(q).portati / "Q_0000.mgr"),
       "Impossibile leggere il file " + (NomiSalvataggio(q).portati / "Q_0000.mgr").string() + disco},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    if (c.prima) c.prima();
    EXPECT_EQ(SalvaCon(c.guasto), EsitoSalvataggio::NonSalvato);
    if (c.dopo) c.dopo();
    EXPECT_EQ(avvisi.size(), 1u);
    EXPECT_TRUE(Contiene(messaggio, c.motivo)) << messaggio;
    EXPECT_TRUE(messaggio.ends_with(std::string("\n") + NonSalvato)) << messaggio;
    CartellaQ(primaQ);
    ApreQ(false);
    CambiaProgetto();
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// A step past the journal fails, and then the undo is killed at each of its
// steps, or fails a second time: nothing the journal names goes before it
// does, so the folder opens as Q whole, or as P saved as Q whole; and a
// journal that cannot go is said to complete the save, never that nothing
// was saved.
TEST_F(SalvataggioTest, FallimentoSeguitoDaUnaUccisioneODaUnAltroGuasto) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const struct {
    Op guasto;
    fs::path rifiutato;               // the file whose rename fails
    std::vector<Passo> annullamento;  // the steps of the undo, each followed by a kill
    std::vector<Op> secondo;          // a second failure of the undo
  } casi[] = {
      {Op::RinominaElenco, NomeFileElencoModelli(q), {Passo::Annullamento, Passo::GiornaleTolto},
       {Op::RimozioneGiornale}},
      {Op::RinominaProgetto, q,
       {Passo::Annullamento, Passo::ElencoRimesso, Passo::GiornaleTolto},
       {Op::RipristinoElenco, Op::RimozioneGiornale}},
  };
  for (const auto& c : casi) {
    for (const Passo passo : c.annullamento) {
      SCOPED_TRACE(testing::Message() << "guasto " << static_cast<int>(c.guasto) << ", ucciso al passo "
                                      << static_cast<int>(passo));
      RimettiQ();
      EXPECT_EQ(SalvaUccisoAl(passo, GuastoA(c.guasto, q), c.rifiutato), 0);
      // Killed before its journal went, the save is completed; after, it never happened.
      ApreQ(passo != Passo::GiornaleTolto);
    }
    for (const Op secondo : c.secondo) {
      SCOPED_TRACE(testing::Message() << "guasto " << static_cast<int>(c.guasto) << ", poi "
                                      << static_cast<int>(secondo));
      RimettiQ();
      EXPECT_EQ(SalvaCon(Insieme({GuastoA(c.guasto, q), GuastoA(secondo, q)})), EsitoSalvataggio::AMeta);
      EXPECT_FALSE(Contiene(messaggio, NonSalvato)) << messaggio;
      EXPECT_TRUE(messaggio.ends_with(" è rimasto a metà: il prossimo salvataggio del progetto, o la prossima "
                                      "apertura del file, proveranno a completarlo."))
          << messaggio;
      ApreQ(true);
    }
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The same with the system itself refusing the rename (the file made
// immutable, as a share or another program holding it would refuse it): the
// save says why and nothing was saved; killed at each step of its undo, the
// folder opens as Q whole, or as P saved as Q whole, once the file can be
// replaced again.
TEST_F(SalvataggioTest, RinominaRifiutataDalSistemaSeguitaDaUnaUccisione) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const struct {
    fs::path rifiuta;
    std::vector<Passo> annullamento;
  } casi[] = {
      {NomeFileElencoModelli(q), {Passo::Annullamento, Passo::GiornaleTolto}},
      {q, {Passo::Annullamento, Passo::ElencoRimesso, Passo::GiornaleTolto}},
  };
  for (const auto& c : casi) {
    {
      SCOPED_TRACE(c.rifiuta.filename().string() + " rifiutato");
      RimettiQ();
      const FileImmutabile rifiutato(c.rifiuta);
      if (!rifiutato.Attivo()) GTEST_SKIP() << "making a file immutable (chattr +i) needs root on ext4";
      EXPECT_EQ(Salva(), EsitoSalvataggio::NonSalvato);
      EXPECT_TRUE(Contiene(messaggio, "Impossibile scrivere il file " + c.rifiuta.string() + ": permesso negato"))
          << messaggio;
      EXPECT_TRUE(messaggio.ends_with(std::string("\n") + NonSalvato)) << messaggio;
    }
    ApreQ(false);
    for (const Passo passo : c.annullamento) {
      SCOPED_TRACE(testing::Message() << c.rifiuta.filename().string() << " rifiutato, ucciso al passo "
                                      << static_cast<int>(passo));
      RimettiQ();
      {
        const FileImmutabile rifiutato(c.rifiuta);
        ASSERT_TRUE(rifiutato.Attivo());
        EXPECT_EQ(SalvaUccisoAl(passo, nullptr, c.rifiuta), 0);
      }
      // Killed before its journal went, the save is completed; after, it never happened.
      ApreQ(passo != Passo::GiornaleTolto);
    }
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Failures once the journal is written that cannot be undone: the journal
// stays, the message says so, and once the cause is gone the next open
// completes the new project.
TEST_F(SalvataggioTest, AMetaCompletatoAllaProssimaApertura) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const fs::path intralcio = q.parent_path() / "appunti.txt";
  const fs::path daParte = q.parent_path().parent_path() / "Q.vlm.da-parte";
  std::vector<fs::path> cartelle;
  const struct {
    const char* caso;
    Passo passo;
    std::function<void()> ostacolo;
  } casi[] = {
      {"un file portato rifiutato dopo la coppia", Passo::ProgettoSostituito, [&] { cartelle.push_back(intralcio); }},
      // The project refuses its place, and the list of before cannot go back:
      // a folder where the new list would return to its temporary.
      {"né la coppia nuova né l'elenco di prima", Passo::ElencoSostituito,
       [&] {
         fs::rename(q, daParte);
         cartelle.push_back(q);
         cartelle.push_back(q.parent_path() / GiornaleDi(q).temporaneoElenco);
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    cartelle.clear();
    const auto ostacola = [&](const Chiamata&) {
      c.ostacolo();
      for (const fs::path& d : cartelle) fs::create_directory(d);
      return Esegui();
    };
    EXPECT_EQ(SalvaCon(AlPasso(c.passo, q, ostacola)), EsitoSalvataggio::AMeta);
    EXPECT_TRUE(Contiene(messaggio, "Impossibile ")) << messaggio;
    EXPECT_TRUE(Contiene(messaggio, cartelle.front().string() + ", il file ") ||
                Contiene(messaggio, "Impossibile scrivere il file " + cartelle.front().string()))
        << messaggio;
    EXPECT_TRUE(messaggio.ends_with("Il salvataggio in " + q.string() +
                                    " è rimasto a metà: il prossimo salvataggio del progetto, o la prossima apertura "
                                    "del file, proveranno a completarlo."))
        << messaggio;
    EXPECT_EQ(GiornaliSalvataggio(q).size(), 1u);
    for (const fs::path& d : cartelle) fs::remove(d);
    fs::remove(daParte);
    ApreQ(true);
    RimettiQ();
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Left half done, the save is met at the next open by a failure to look at
// a file it names, to list the folder or to read the journal: nothing is
// taken for absent, the journal stays with all it names, and the open says
// why and reads nothing; once the cause is gone, the open completes the save.
TEST_F(SalvataggioTest, GuastoAlCompletamentoNonPerdeNulla) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const fs::path cartella = q.parent_path();
  // Every look at the file's name, which is known once the save is left.
  const auto impronta = [](const std::function<fs::path()>& quale) {
    return [=] { return EsameRifiutato(quale()); };
  };
  const auto guasto = [&](Op o) { return [o, this] { return GuastoA(o, q); }; };
  const struct {
    const char* caso;
    std::function<Regola()> guasto;
    std::string motivo;
  } casi[] = {
      {"il progetto temporaneo", impronta([&] { return cartella / GiornaleDi(q).temporaneoProgetto; }),
       "Impossibile leggere il file " + (cartella / ".Q.vlm.").string()},
      {"l'elenco al suo posto", impronta([&] { return NomeFileElencoModelli(q); }),
       "Impossibile leggere il file " + NomeFileElencoModelli(q).string()},
      {"un file portato", impronta([&] { return NomiSalvataggio(q).portati / "Q_0001.mgr"; }),
       "Impossibile leggere il file " + (NomiSalvataggio(q).portati / "Q_0001.mgr").string()},
      // The look at its name that tells whose the journal is: the second, as
      // the open reads it first, after a look of its own.
      {"il giornale",
       [&] { return ErroreA(Di(Tipo::Esame) && PerNome() && Su(GiornaliSalvataggio(q).at(0)), EIO, 2); },
       "Impossibile leggere il file " + (cartella / ".Q.vlm.salvataggio.").string()},
      {"la cartella", guasto(Op::LetturaCartella), "Impossibile leggere la cartella " + cartella.string()},
      {"la lettura del giornale", guasto(Op::LetturaGiornale),
       "Errore di lettura del file " + (cartella / ".Q.vlm.salvataggio.").string()},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    RimettiQ();
    ASSERT_EQ(SalvaUccisoAl(Passo::ElencoSostituito), 0);
    const std::vector<fs::path> giornali = GiornaliSalvataggio(q);
    ASSERT_EQ(giornali.size(), 1u);
    const Regola regola = c.guasto();
    messaggi.mostrati.clear();
    int letto = -1;
    ASSERT_TRUE(sistema.SulFilo([&] { letto = LeggiProgetto(q); }, regola));
    EXPECT_EQ(letto, 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const std::string& testo = messaggi.mostrati[0].testo;
    EXPECT_TRUE(Contiene(testo, c.motivo)) << testo;
    EXPECT_TRUE(testo.ends_with("errore di lettura o scrittura del disco.\nProgetto non letto.")) << testo;
    EXPECT_EQ(GiornaliSalvataggio(q), giornali);
    EXPECT_TRUE(NomiSalvataggio(q).CartelleMesseDaParte().empty());
    messaggi.mostrati.clear();
    ApreQ(true);
    EXPECT_TRUE(messaggi.mostrati.empty());
  }
}

// The same with a journal that the system refuses to read (no permission,
// for a user who may write in the folder): the journal stays with all it
// names, and the open says why and reads nothing.
TEST_F(SalvataggioTest, GiornaleIlleggibileNonPerdeNulla) {
  if (geteuid() != 0) GTEST_SKIP() << "switching to a second user (uid 65534) needs a test run as root";
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::ElencoSostituito), 0);
  const std::vector<fs::path> giornali = GiornaliSalvataggio(q);
  ASSERT_EQ(giornali.size(), 1u);
  // The lock file that the killed save left goes with the first open that takes the lock.
  const auto senzaBlocco = [&](ContenutoFile c) {
    c.erase(NomiSalvataggio(q).blocco.filename().string());
    return c;
  };
  const ContenutoFile cartella = senzaBlocco(ContenutoCartella(q.parent_path()));
  const ContenutoFile portati = ContenutoCartella(NomiSalvataggio(q).portati);
  for (const fs::path& c : {dir.Percorso(), q.parent_path().parent_path(), q.parent_path()})
    fs::permissions(c, fs::perms::all);
  const fs::perms permessi = fs::status(giornali[0]).permissions();
  fs::permissions(giornali[0], fs::perms::none);
  const EsitoFiglio esito = InAltroProcesso([&] {
    if (setgid(65534) != 0 || setuid(65534) != 0) return 98;
    return LeggiProgetto(q);
  });
  std::error_code ec;
  fs::permissions(giornali[0], permessi, ec);
  if (esito.stato == 98) GTEST_SKIP() << "this machine refuses to switch to user 65534";
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.messaggi, "Impossibile completare il salvataggio interrotto del progetto " + q.string() +
                                ".\nImpossibile aprire il file " + giornali[0].string() +
                                ": permesso negato.\nProgetto non letto.\n---\n");
  EXPECT_EQ(GiornaliSalvataggio(q), giornali);
  EXPECT_EQ(senzaBlocco(ContenutoCartella(q.parent_path())), cartella);
  EXPECT_TRUE(NomiSalvataggio(q).CartelleMesseDaParte().empty());
  ASSERT_TRUE(fs::is_directory(NomiSalvataggio(q).portati));
  EXPECT_EQ(ContenutoCartella(NomiSalvataggio(q).portati), portati);
  ApreQ(true);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// A journal whose files brought along were partly put in place already (a
// completion killed midway): the rest follows, nothing is brought twice.
TEST_F(SalvataggioTest, CompletamentoRipresoAMeta) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::ProgettoSostituito), 0);
  fs::rename(NomiSalvataggio(q).portati / "Q_0000.mgr", q.parent_path() / "Q_0000.mgr");
  fs::remove(q.parent_path() / "altro.acc");
  ApreQ(true);
}

// A journal of this folder's save in which a file it brings or removes is
// named twice (one line would undo another) is no journal a save writes: it
// is set aside with what it names, and the folder opens as Q.
TEST_F(SalvataggioTest, GiornaleConUnNomeDueVolteMessoDaParte) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  // Brought; brought in place of Q's file of that name; Q's, to go.
  for (const char* nome : {"Q_0000.mgr", "sisma.acc", "altro.acc"}) {
    SCOPED_TRACE(nome);
    RimettiQ();
    ASSERT_EQ(SalvaUccisoAl(Passo::Giornale), 0);
    const std::vector<fs::path> giornali = GiornaliSalvataggio(q);
    ASSERT_EQ(giornali.size(), 1u);
    // The line that names the file, twice; the journal keeps its identity.
    std::vector<std::string> righe;
    std::istringstream testo(LeggiTesto(giornali[0]));
    for (std::string r; std::getline(testo, r);) righe.push_back(r);
    const auto nominano = [&](const std::string& r) { return r.ends_with(std::string(" ") + nome); };
    ASSERT_EQ(std::count_if(righe.begin(), righe.end(), nominano), 1);
    const auto riga = std::find_if(righe.begin(), righe.end(), nominano);
    righe.insert(riga, *riga);
    std::string doppio;
    for (const std::string& r : righe) doppio += r + "\n";
    ScriviTesto(giornali[0], doppio);

    messaggi.mostrati.clear();
    ASSERT_EQ(LeggiProgetto(q), 1);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const std::string& avviso = messaggi.mostrati[0].testo;
    EXPECT_TRUE(Contiene(avviso, "che non è un giornale di salvataggio valido")) << avviso;
    const std::vector<fs::path> daParte = NomiSalvataggio(q).CartelleMesseDaParte();
    ASSERT_EQ(daParte.size(), 1u);
    EXPECT_TRUE(Contiene(avviso, "messi da parte nella cartella " + daParte[0].string())) << avviso;
    EXPECT_TRUE(fs::exists(daParte[0] / giornali[0].filename()));
    fs::remove_all(daParte[0]);
    EXPECT_EQ(ElencoModelli.ID.Numero(), 3);
    CartellaQ(primaQ);
    EXPECT_EQ(ContenutoCartella(p.parent_path()), primaP);
  }
}

// Half done, and the user works on meanwhile: a file brought whose place
// was written since, and a file that was to go and was written since, stay
// as the user left them; a file that was to go and cannot be removed stays,
// and neither keeps the project from opening or from being saved. Each is
// named in a message.
TEST_F(SalvataggioTest, IlCompletamentoNonToccaCioCheEStatoScrittoDopo) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::ProgettoSostituito), 0);
  const fs::path cartella = q.parent_path();
  ScriviFileAtomico(cartella / "sisma.acc", std::vector<uint8_t>{'n', 'u', 'o', 'v', 'o'});
  ScriviTesto(cartella / "altro.acc", "cambiato");
  int letto = -1;
  ASSERT_TRUE(sistema.SulFilo([&] { letto = LeggiProgetto(q); }, GuastoA(Op::RimozioneSostituito, q)));
  ASSERT_EQ(letto, 1);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  const std::string& testo = messaggi.mostrati[0].testo;
  EXPECT_TRUE(Contiene(testo, "Il salvataggio interrotto del progetto " + q.string() + " è stato completato")) << testo;
  EXPECT_TRUE(Contiene(testo, "\n  sisma.acc: modificato dopo il salvataggio interrotto, resta com'è")) << testo;
  EXPECT_TRUE(Contiene(testo, "\n  altro.acc: modificato dopo il salvataggio interrotto, resta com'è")) << testo;
  EXPECT_TRUE(Contiene(testo, "\n  Q_0002.mgr: impossibile eliminarlo (errore di lettura o scrittura del disco)"))
      << testo;
  ContenutoFile atteso = nuovoQ;
  atteso["sisma.acc"] = {'n', 'u', 'o', 'v', 'o'};
  atteso["altro.acc"] = {'c', 'a', 'm', 'b', 'i', 'a', 't', 'o'};
  for (const char* n : {"Q_0002.mgr", "Q_0002_Res0.rmd"}) atteso[n] = primaQ.at(n);
  EXPECT_EQ(ContenutoCartella(cartella), atteso);
  EXPECT_TRUE(GiornaliSalvataggio(q).empty());
  // The copy brought and kept out of its place is set aside, never deleted, and said.
  const std::vector<fs::path> daParte = NomiSalvataggio(q).CartelleMesseDaParte();
  ASSERT_EQ(daParte.size(), 1u);
  EXPECT_EQ(LeggiTesto(daParte[0] / ".Q.vlm.file-portati" / "sisma.acc"), "accelerogramma di P");
  EXPECT_TRUE(Contiene(testo, "messi da parte nella cartella " + (daParte[0] / ".Q.vlm.file-portati").string()))
      << testo;
  messaggi.mostrati.clear();
  EXPECT_EQ(ScriviProgetto(q), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The same at the save itself: a file of the folder that cannot go stays,
// the save is done, and a notice names the file.
TEST_F(SalvataggioTest, FileCheNonSiLasciaEliminareDetto) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaCon(GuastoA(Op::RimozioneSostituito, q)), EsitoSalvataggio::Salvato);
  ASSERT_EQ(avvisi.size(), 1u);
  EXPECT_TRUE(avvisi[0].starts_with("Il progetto è stato salvato, ma questi file della cartella ")) << avvisi[0];
  EXPECT_TRUE(Contiene(avvisi[0], "\n  altro.acc: impossibile eliminarlo")) << avvisi[0];
  EXPECT_TRUE(fs::exists(q.parent_path() / "altro.acc"));
  EXPECT_TRUE(GiornaliSalvataggio(q).empty());
  ASSERT_EQ(LeggiProgetto(q), 1);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Saved as Q and left half done, the project is saved again under another
// name, R (rule 12): R gets every model of its list, those Q's journal
// still brings from where they wait, and Q's folder stays as it was, to be
// completed at its own next open. While another program saves Q, nothing
// is copied from it.
TEST_F(SalvataggioTest, SalvataggioDaUnaCartellaAMetaNonLaTocca) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::ProgettoSostituito), 0);
  ASSERT_EQ(GiornaliSalvataggio(q).size(), 1u);
  // The lock file aside, which the killed save left and any holder removes as it lets go.
  const auto albero = [&] {
    auto a = AlberoCartella(q.parent_path());
    a.erase(NomiSalvataggio(q).blocco.filename().string());
    return a;
  };
  const auto primaQ = albero();
  const fs::path r = dir / "R" / "R.vlm";
  fs::create_directories(r.parent_path());

  {
    BloccoFile tenuto(NomiSalvataggio(q).blocco);
    ASSERT_EQ(Salva(r, q, false), EsitoSalvataggio::NonSalvato);
    EXPECT_TRUE(Contiene(messaggio, "Impossibile copiare i file del progetto " + q.string())) << messaggio;
    EXPECT_TRUE(messaggio.ends_with(NonSalvato)) << messaggio;
    EXPECT_TRUE(fs::is_empty(r.parent_path()));
  }
  ASSERT_EQ(Salva(r, q, false), EsitoSalvataggio::Salvato) << messaggio;
  EXPECT_EQ(messaggio, "Il progetto è stato salvato in " + r.string() + ".\nNella cartella " +
                           q.parent_path().string() +
                           " resta, com'era, il salvataggio interrotto del progetto Q.vlm: i file del progetto sono "
                           "stati presi da dove sono, al loro posto o tra quelli che quel salvataggio doveva ancora "
                           "mettere al loro posto.");
  for (int id : {0, 1}) {
    EXPECT_EQ(LeggiTesto(NomeFileModello(r, id)), "P modello " + std::to_string(id));
    EXPECT_EQ(LeggiTesto(NomeFileRisultati(r, id, 0)), "P risultati " + std::to_string(id));
  }
  EXPECT_FALSE(fs::exists(NomeFileModello(r, 2)));
  EXPECT_EQ(LeggiTesto(r.parent_path() / "sisma.acc"), "accelerogramma di P");
  EXPECT_EQ(albero(), primaQ);
  messaggi.mostrati.clear();
  ApreQ(true);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The folder to be emptied cannot be listed (this user may enter it and
// write in it, but not read it): the save cannot know what goes, and saves
// nothing.
TEST_F(SalvataggioTest, CartellaIlleggibileNonSalvaNulla) {
  if (geteuid() != 0) GTEST_SKIP() << "switching to a second user (uid 65534) needs a test run as root";
  fs::permissions(dir.Percorso(), fs::perms::all);
  for (const fs::path& c : {p.parent_path(), q.parent_path().parent_path()}) fs::permissions(c, fs::perms::all);
  fs::permissions(q.parent_path(), fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                       fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec);
  const EsitoFiglio esito = InAltroProcesso([&] {
    if (setgid(65534) != 0 || setuid(65534) != 0) return 98;
    return Salva() == EsitoSalvataggio::NonSalvato && avvisi.size() == 1 &&
                   avvisi[0] == "Impossibile salvare il progetto.\nImpossibile leggere la cartella " +
                                    q.parent_path().string() + ": permesso negato.\nIl progetto non è stato salvato."
               ? 0
               : 1;
  });
  fs::permissions(q.parent_path(), fs::perms::owner_all);
  if (esito.stato == 98) GTEST_SKIP() << "this machine refuses to switch to user 65534";
  EXPECT_EQ(esito.stato, 0);
  CartellaQ(primaQ);
}

// The model list cut short at the open: the models stay on disk. Saved
// under another name into their own folder, which the user agreed to
// empty, the save leaves the list, the project it belongs to and its
// models' files where they are; the models generated since the open, which
// the new list names, come along; and once the list is whole again, the
// project opens with every model.
TEST_F(SalvataggioTest, ElencoNonLettoNonPerdeIModelli) {
  const fs::path elenco = NomeFileElencoModelli(p);
  const std::vector<unsigned char> intero = LeggiTuttoIlFile(elenco);
  ScriviTuttoIlFile(elenco, std::vector<unsigned char>(intero.begin(), intero.begin() + 6));
  const ContenutoFile prima = ContenutoCartella(p.parent_path());
  ASSERT_EQ(LeggiProgetto(p), 1);
  ASSERT_EQ(ElencoModelli.ID.Numero(), 0);
  ASSERT_EQ(ElencoNonLetto(), elenco);
  // Generated since: IDs past those whose files wait.
  ElencoModelli.ProssimoIdLibero(p);
  for (int i = 0; i < 2; ++i) ElencoModelli.AggiungiModello(1, -1, 5 + i);
  for (int id : ElencoModelli.ID) ScriviTesto(NomeFileModello(p, id), "generato " + std::to_string(id));
  ASSERT_EQ(std::vector<int>(ElencoModelli.ID.begin(), ElencoModelli.ID.end()), (std::vector<int>{2, 3}));

  const fs::path altro = p.parent_path() / "Altro.vlm";
  ASSERT_EQ(Salva(altro, p, true), EsitoSalvataggio::Salvato) << messaggio;
  const ContenutoFile dopo = ContenutoCartella(p.parent_path());
  for (const auto& [nome, dati] : prima) EXPECT_EQ(dopo.count(nome) ? dopo.at(nome) : Byte{}, dati) << nome;
  for (int id : {2, 3}) EXPECT_EQ(LeggiTesto(NomeFileModello(altro, id)), "generato " + std::to_string(id));
  for (int id : {0, 1}) EXPECT_FALSE(fs::exists(NomeFileModello(altro, id))) << id;

  const fs::path p2 = dir / "P2" / "P2.vlm";
  fs::create_directories(p2.parent_path());
  ASSERT_EQ(Salva(p2, p, false), EsitoSalvataggio::Salvato) << messaggio;
  for (int id : {2, 3}) EXPECT_EQ(LeggiTesto(NomeFileModello(p2, id)), "generato " + std::to_string(id));
  for (int id : {0, 1}) EXPECT_FALSE(fs::exists(NomeFileModello(p2, id))) << id;

  ScriviTuttoIlFile(elenco, intero);
  ASSERT_EQ(LeggiProgetto(p), 1);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
  EXPECT_TRUE(messaggi.mostrati.size() == 1) << messaggi.mostrati.back().testo;
}

// The model list cannot even be looked at when the open comes to it (the
// folder let nobody in the moment after the project file was opened): the
// open says the list was not read, rather than finding no list, and the save
// that follows would replace it, so it saves nothing and the models stay.
TEST_F(SalvataggioTest, ElencoCheNonSiPuoEsaminareNonPerdeIModelli) {
  if (geteuid() != 0) GTEST_SKIP() << "switching to a second user (uid 65534) needs a test run as root";
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const fs::path cartella = p.parent_path();
  const fs::path elenco = NomeFileElencoModelli(p);
  fs::permissions(dir.Percorso(), fs::perms::all);
  LeggibileDaTutti(cartella);
  // The other user's folder, which that user may close to all.
  ASSERT_EQ(chown(cartella.c_str(), 65534, 65534), 0);
  const EsitoFiglio esito = InAltroProcesso([&] {
    if (setgid(65534) != 0 || setuid(65534) != 0) return 98;
    std::error_code ec;
    int letto = -1;
    if (!sistema.SulFilo([&] { letto = LeggiProgetto(p); },
                         TraLeDueLetture(p, [&] { fs::permissions(cartella, fs::perms::none, ec); })))
      return 97;
    fs::permissions(cartella, fs::perms::owner_all, ec);
    if (letto != 1 || ElencoModelli.ID.Numero() != 0 || ElencoNonLetto() != elenco) return 1;
    CambiaProgetto();
    return ScriviProgetto(p) == 0 ? 0 : 2;
  });
  ASSERT_EQ(chown(cartella.c_str(), 0, 0), 0);
  if (esito.stato == 98) GTEST_SKIP() << "this machine refuses to switch to user 65534";
  EXPECT_EQ(esito.stato, 0) << esito.messaggi;
  EXPECT_TRUE(esito.messaggi.starts_with("Elenco dei modelli numerici non letto.\nImpossibile aprire il file " +
                                         elenco.string() + ": permesso negato\n"))
      << esito.messaggi;
  EXPECT_TRUE(Contiene(esito.messaggi, "l'elenco dei modelli numerici " + elenco.string() +
                                           " non è stato letto all'apertura"))
      << esito.messaggi;
  ASSERT_EQ(LeggiProgetto(p), 1);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
  EXPECT_EQ(ContenutoCartella(cartella), primaP);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// A listed model whose file is not there, or is no model, says so when it
// is made current, at the open as when the user chooses it.
TEST_F(SalvataggioTest, ModelloElencatoIlleggibileDetto) {
  CambiaProgetto();
  ElencoModelli.ModelliPresenti = 1;
  ElencoModelli.IDCorrente = 1;
  ASSERT_EQ(ScriviProgetto(p), 1);
  fs::remove(NomeFileModello(p, 1));
  const std::string manca =
      "Impossibile caricare il modello numerico.\nIl file " + NomeFileModello(p, 1).string() + " non c'è.";
  ASSERT_EQ(LeggiProgetto(p), 1);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, manca);
  const struct {
    int id;
    std::string testo;
  } casi[] = {{1, manca},
              {0, "Impossibile caricare il modello numerico.\nIl file non contiene un modello numerico valido"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.id);
    messaggi.mostrati.clear();
    ModelloElencatoCorrente(p, c.id);
    EXPECT_EQ(ModelloCorrente, nullptr);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(messaggi.mostrati[0].testo.starts_with(c.testo)) << messaggi.mostrati[0].testo;
  }
}

// Into a folder made for it nothing goes but what it brings; a folder to
// bring from that is no longer there brings nothing.
TEST_F(SalvataggioTest, CartellaNuovaESenzaFileDaPortare) {
  const fs::path r = dir / "r" / "r.vlm";
  fs::create_directories(r.parent_path());
  ASSERT_EQ(Salva(r, dir / "via" / "via.vlm", false), EsitoSalvataggio::Salvato) << messaggio;
  const ContenutoFile c = ContenutoCartella(r.parent_path());
  EXPECT_EQ(c.size(), 2u);
  EXPECT_TRUE(c.contains("r.vlm") && c.contains("r.mds"));
  EXPECT_FALSE(fs::exists(NomiSalvataggio(r).portati));
}

// A link where a file brought goes: the save refuses before it writes
// anything, rather than stop half done once the pair is in place; the link
// and what it leads to stay as they were.
TEST_F(SalvataggioTest, UnCollegamentoDoveVaUnFilePortatoNonSalvaNulla) {
  const fs::path collegamento = q.parent_path() / "sisma.acc";
  ScriviTesto(dir / "fuori.acc", "fuori");
  fs::remove(collegamento);
  fs::create_symlink(dir / "fuori.acc", collegamento);
  const auto prima = AlberoCartella(q.parent_path());
  ASSERT_EQ(Salva(), EsitoSalvataggio::NonSalvato);
  EXPECT_TRUE(Contiene(messaggio, collegamento.string() + ": al suo posto c'è un collegamento simbolico")) << messaggio;
  EXPECT_TRUE(messaggio.ends_with(NonSalvato)) << messaggio;
  EXPECT_EQ(AlberoCartella(q.parent_path()), prima);
  EXPECT_EQ(LeggiTesto(dir / "fuori.acc"), "fuori");
}

// A save undone after its journal, whose removal of the journal may not
// have reached the disk (the folder's flush failed): the temporaries it
// named stay, so that a journal back after a power cut finds them; the next
// open clears them and reads Q as it was.
TEST_F(SalvataggioTest, GiornaleToltoNonSincronizzatoLasciaITemporanei) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaCon(Insieme({GuastoA(Op::RinominaElenco, q), GuastoA(Op::SincronizzaGiornaleTolto, q)})),
            EsitoSalvataggio::NonSalvato);
  EXPECT_TRUE(messaggio.ends_with(NonSalvato)) << messaggio;
  EXPECT_TRUE(GiornaliSalvataggio(q).empty());
  int temporanei = 0;
  for (const auto& e : fs::directory_iterator(q.parent_path()))
    temporanei += TemporaneoDi(e.path().filename().string(), q) ||
                  TemporaneoDi(e.path().filename().string(), NomeFileElencoModelli(q));
  EXPECT_EQ(temporanei, 2);
  ApreQ(false);
}

}  // namespace SPAZIO_PROVA
}  // namespace
