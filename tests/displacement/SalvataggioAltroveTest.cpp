// Saves stopped and then met elsewhere: in a copy, by another user, by a
// file that refuses its place, by a save under another name. The folder
// opens as Q whole, as P saved as Q whole, or not at all, saying why; never
// a mix (displacement/Salvataggio.h, rules 4 to 12).
#include "displacement/Salvataggio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "displacement/FileDiLavoro.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "platform/Messaggi.h"
#include "support/ContenutoCartella.h"
#include "support/FileImmutabile.h"
#include "tests/displacement/SalvataggioPQ.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
using namespace salvataggio;
using namespace guasti;
using Op = Operazione;

class SalvataggioAltrove : public SalvataggioTest {};

// A save killed at each step, its folder then copied with cp or tar (or
// opened first by another user): the copy opens as Q whole, as P saved as Q
// whole, or not at all, saying why; never a mix. "No" reads Q only where
// nothing of the save is in place; "Sì" completes the save.
TEST_F(SalvataggioAltrove, CopiataAMetaApreUnProgettoIntero) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const Passo passi[] = {Passo::Giornale, Passo::ElencoSostituito, Passo::ProgettoSostituito,
                         Passo::PortatiInPosto};
  for (const Passo passo : passi)
    for (const std::string come : {"cp", "tar"}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(passo) << " " << come);
      RimettiQ();
      ASSERT_EQ(SalvaUccisoAl(passo), 0);
      const fs::path no = dir / "copia-no", si = dir / "copia-si";
      CopiaCon(come, q.parent_path(), no);
      CopiaCon(come, q.parent_path(), si);
      const auto primaNo = AlberoSenzaBlocco(no);

      messaggi.mostrati.clear();
      const int letto = LeggiProgetto(no / "Q.vlm");
      ASSERT_GE(messaggi.mostrati.size(), 2u);
      EXPECT_EQ(messaggi.mostrati[0].flags & 0x0F, MB_YESNO);
      // The question names what would change: a file already in place is not named (rule 7).
      const std::string& domanda = messaggi.mostrati[0].testo;
      EXPECT_EQ(Contiene(domanda, "sostituirebbe questi file:\n  Q.vlm\n  Q.mds\n"), passo == Passo::Giornale)
          << domanda;
      EXPECT_EQ(Contiene(domanda, "sostituirebbe questi file:\n  Q.vlm\n  sisma.acc\n"),
                passo == Passo::ElencoSostituito)
          << domanda;
      if (passo == Passo::Giornale) {
        EXPECT_EQ(letto, 1);
        EXPECT_EQ(ElencoModelli.ID.Numero(), 3);
        EXPECT_EQ(ContenutoCartella(no), primaQ);
      } else {
        EXPECT_EQ(letto, 0);
        EXPECT_EQ(AlberoSenzaBlocco(no), primaNo);
        EXPECT_TRUE(Contiene(messaggi.mostrati.back().testo, "riaprendo il progetto e rispondendo Sì"))
            << messaggi.mostrati.back().testo;
      }

      messaggi.mostrati.clear();
      messaggi.Rispondi(IDYES);
      ASSERT_EQ(LeggiProgetto(si / "Q.vlm"), 1);
      EXPECT_EQ(messaggi.mostrati.size(), 1u);
      EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
      EXPECT_EQ(ContenutoCartella(si), nuovoQ);
      for (const auto& e : fs::directory_iterator(si))
        EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
    }
}

// The same for a "Salva" of the open project in its own folder (its title
// changed, a model dropped), killed once its new list is in place: the copy
// never opens the old project file with the new list.
TEST_F(SalvataggioAltrove, SalvaCopiataAMetaApreUnProgettoIntero) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(LeggiProgetto(p), 1);
  const Coppia prima = SuDisco(p);
  ProgettoCorrente = campione::Crea({.rinforzi = 7, .risultati = false});
  ElencoModelli.Azzera();
  ElencoModelli.AggiungiModello(1, -1, 0);
  const EsitoSorvegliato ucciso =
      sistema.InUnFiglio([&] { return ScriviProgetto(p) == 1 ? 1 : 2; }, UccisoDopo(Passo::ElencoSostituito, p));
  ASSERT_TRUE(ucciso.ucciso) << ucciso.stato;
  const fs::path si = CopiaNoESi(p);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 1);
  const Coppia dopo = SuDisco(si / "P.vlm");
  EXPECT_NE(dopo.progetto, prima.progetto);
  EXPECT_NE(dopo.elenco, prima.elenco);
  EXPECT_TRUE(GiornaliSalvataggio(si / "P.vlm").empty());
}

// Another user opens a shared folder first, where a save was killed with
// part of it in place: that user is asked, and "No" leaves every file where
// it is; the save's own user then opens the project saved whole, unasked.
TEST_F(SalvataggioAltrove, UnAltroUtenteAprePrima) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  if (geteuid() != 0) GTEST_SKIP() << "switching to a second user (uid 65534) needs a test run as root";
  ASSERT_EQ(SalvaUccisoAl(Passo::ElencoSostituito), 0);
  for (const fs::path& c : {dir.Percorso(), q.parent_path().parent_path(), q.parent_path()})
    fs::permissions(c, fs::perms::all);
  LeggibileDaTutti(q.parent_path());
  const auto prima = AlberoSenzaBlocco(q.parent_path());
  const EsitoFiglio altro = InAltroProcesso([&] {
    if (setgid(65534) != 0 || setuid(65534) != 0) return 98;
    return LeggiProgetto(q);
  });
  if (altro.stato == 98) GTEST_SKIP() << "this machine refuses to switch to user 65534";
  EXPECT_EQ(altro.stato, 0);
  EXPECT_TRUE(Contiene(altro.messaggi, "Progetto non letto.")) << altro.messaggi;
  EXPECT_EQ(AlberoSenzaBlocco(q.parent_path()), prima);

  messaggi.mostrati.clear();
  ASSERT_EQ(LeggiProgetto(q), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  CartellaQ(nuovoQ);
}

// "Sì" to a copied folder's save, and the program killed at each step of
// the completion that follows: the next open completes it without asking.
TEST_F(SalvataggioAltrove, SiUccisoAOgniPasso) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::ElencoSostituito), 0);
  const fs::path copia = dir / "copia";
  for (int passo = 1;; ++passo) {
    SCOPED_TRACE(passo);
    CopiaCon("cp", q.parent_path(), copia);
    // Each rename or removal of the completion, once "Sì" made the journal
    // this folder's own, is a step.
    const EsitoSorvegliato e = sistema.InUnFiglio(
        [&] {
          MessaggiRegistrati risposte;
          risposte.Rispondi(IDYES);
          return LeggiProgetto(copia / "Q.vlm") == 1 ? 7 : 1;
        },
        Dopo(Di(Tipo::Rinomina) && In(copia) && DelGiornale(copia / "Q.vlm"),
             UccidiA(Di(Tipo::Rinomina) || Di(Tipo::Rimozione), passo)));
    const int stato = e.ucciso ? 0 : e.stato;
    ASSERT_NE(stato, 1);
    messaggi.mostrati.clear();
    ASSERT_EQ(LeggiProgetto(copia / "Q.vlm"), 1) << messaggi.mostrati.back().testo;
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(ContenutoCartella(copia), nuovoQ);
    if (stato == 7) break;
    ASSERT_LT(passo, 40);
  }
}

// A file of the folder that only changed its state (an attribute, its
// permissions) was not written (rule 9): the save left half done by it is
// completed over it at the next open, and the model the project lists is the
// project's own.
TEST_F(SalvataggioAltrove, SoloLoStatoCambiatoNonEUnaScrittura) {
  const fs::path modello = NomeFileModello(q, 1);
  FileImmutabile fermo(modello);
  if (!fermo.Attivo()) GTEST_SKIP() << "making a file immutable (chattr +i) needs root on ext4";
  ASSERT_EQ(Salva(), EsitoSalvataggio::AMeta) << messaggio;
  EXPECT_TRUE(Contiene(messaggio, modello.string())) << messaggio;
  fermo.Togli();
  fs::permissions(modello, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(modello, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
  messaggi.mostrati.clear();
  ApreQ(true);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// A save left half done that cannot be finished (a file it brings is
// refused its place): a "Salva" of the project into that folder is refused
// and changes nothing (rule 4), saying that "Salva con nome" saves it, which
// it does (rule 12). Once the cause is gone, the folder opens as the stopped
// save's project whole: completed without a word for its owner, asked about
// in a copy and by another user, whose "No" changes nothing.
TEST_F(SalvataggioAltrove, UnSalvaSopraUnSalvataggioFermoERifiutato) {
  const fs::path modello = NomeFileModello(q, 1);
  FileImmutabile fermo(modello);
  if (!fermo.Attivo()) GTEST_SKIP() << "making a file immutable (chattr +i) needs root on ext4";
  ASSERT_EQ(Salva(), EsitoSalvataggio::AMeta) << messaggio;
  const auto prima = AlberoSenzaBlocco(q.parent_path());

  // Its title changed, P is saved again where it lives now.
  ProgettoCorrente = campione::Crea({.rinforzi = 7, .risultati = false});
  const RisultatoSalvataggio salva = SalvaProgetto({.file = q});
  EXPECT_EQ(salva.esito, EsitoSalvataggio::NonSalvato);
  ASSERT_FALSE(salva.messaggi.empty());
  const std::string& perche = salva.messaggi.back();
  EXPECT_TRUE(perche.starts_with("Impossibile salvare il progetto.\nImpossibile completare il salvataggio "
                                 "interrotto del progetto " + q.string()))
      << perche;
  EXPECT_TRUE(Contiene(perche, modello.string())) << perche;
  EXPECT_TRUE(perche.ends_with(std::string(NonSalvato) +
                               " Per salvarlo, usare \"Salva con nome\" e scegliere un'altra cartella."))
      << perche;
  EXPECT_EQ(AlberoSenzaBlocco(q.parent_path()), prima);

  const fs::path r = dir / "R" / "R.vlm";
  fs::create_directories(r.parent_path());
  ASSERT_EQ(Salva(r, q, false), EsitoSalvataggio::Salvato) << messaggio;
  EXPECT_TRUE(messaggio.starts_with("Il progetto è stato salvato in " + r.string() + ".\nNella cartella " +
                                    q.parent_path().string() + " resta, com'era, il salvataggio interrotto"))
      << messaggio;
  for (int id : {0, 1}) {
    EXPECT_EQ(LeggiTesto(NomeFileModello(r, id)), "P modello " + std::to_string(id));
    EXPECT_EQ(LeggiTesto(NomeFileRisultati(r, id, 0)), "P risultati " + std::to_string(id));
  }
  EXPECT_EQ(LeggiTesto(r.parent_path() / "sisma.acc"), "accelerogramma di P");
  EXPECT_FALSE(fs::exists(NomeFileModello(r, 2)));
  EXPECT_EQ(AlberoSenzaBlocco(q.parent_path()), prima);
  fermo.Togli();

  // A copy: "No" changes nothing and reads nothing, "Sì" completes it.
  EXPECT_EQ(ContenutoCartella(CopiaNoESi(q)), nuovoQ);

  // Another user first, then its owner.
  if (geteuid() == 0) {
    for (const fs::path& c : {dir.Percorso(), q.parent_path().parent_path(), q.parent_path()})
      fs::permissions(c, fs::perms::all);
    LeggibileDaTutti(q.parent_path());
    const EsitoFiglio altro = InAltroProcesso([&] {
      if (setgid(65534) != 0 || setuid(65534) != 0) return 98;
      return LeggiProgetto(q);
    });
    if (altro.stato != 98) {
      EXPECT_EQ(altro.stato, 0) << altro.messaggi;
      EXPECT_EQ(AlberoSenzaBlocco(q.parent_path()), prima);
    }
  }
  messaggi.mostrati.clear();
  ApreQ(true);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// A copied folder's save whose journal cannot be set aside (a file it names
// refuses to move): nothing is moved, and none of its files is deleted then
// or at any later open; "No" reads the project as it stands, which is whole.
TEST_F(SalvataggioAltrove, MessaDaParteFallitaNonTogliNulla) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::Giornale), 0);
  const fs::path copia = dir / "copia";
  CopiaCon("tar", q.parent_path(), copia);
  const FileImmutabile fermo(copia / ".Q.vlm.file-portati");
  if (!fermo.Attivo()) GTEST_SKIP() << "making a file immutable (chattr +i) needs root on ext4";
  const auto prima = AlberoSenzaBlocco(copia);
  for (int volta = 0; volta < 2; ++volta) {
    SCOPED_TRACE(volta);
    messaggi.mostrati.clear();
    ASSERT_EQ(LeggiProgetto(copia / "Q.vlm"), 1);
    EXPECT_EQ(ElencoModelli.ID.Numero(), 3);
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[0].flags & 0x0F, MB_YESNO);
    EXPECT_TRUE(Contiene(messaggi.mostrati[1].testo, "nulla è stato spostato")) << messaggi.mostrati[1].testo;
    EXPECT_EQ(AlberoSenzaBlocco(copia), prima);
  }
}

// A copied folder that this user may not write (unpacked read-only, a
// share): its save can be neither completed nor set aside. Where nothing of
// it is in place, the project before it is read as it stands; otherwise
// nothing is read. Nothing changes either way.
TEST_F(SalvataggioAltrove, CartellaDiSolaLetturaConUnSalvataggioAMeta) {
  if (geteuid() != 0) GTEST_SKIP() << "switching to a second user (uid 65534) needs a test run as root";
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  for (const fs::path& c : {dir.Percorso(), q.parent_path().parent_path(), q.parent_path()})
    fs::permissions(c, fs::perms::all);
  // With the lock file the killed save left, which anybody may lock, or
  // without, when nobody can (rule 11).
  for (const bool conBlocco : {true, false})
  for (const Passo passo : {Passo::Giornale, Passo::ElencoSostituito}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(passo) << (conBlocco ? " con blocco" : " senza blocco"));
    RimettiQ();
    ASSERT_EQ(SalvaUccisoAl(passo), 0);
    const fs::path copia = dir / "copia";
    CopiaCon("tar", q.parent_path(), copia);
    if (!conBlocco) fs::remove(NomiSalvataggio(copia / "Q.vlm").blocco);
    LeggibileDaTutti(copia);
    fs::permissions(copia, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    const auto prima = AlberoSenzaBlocco(copia);
    const EsitoFiglio altro = InAltroProcesso([&] {
      if (setgid(65534) != 0 || setuid(65534) != 0) return 98;
      return LeggiProgetto(copia / "Q.vlm") == 1 ? static_cast<int>(ElencoModelli.ID.Numero()) : 0;
    });
    if (altro.stato == 98) GTEST_SKIP() << "this machine refuses to switch to user 65534";
    if (passo == Passo::Giornale) {
      EXPECT_EQ(altro.stato, 3) << altro.messaggi;
      EXPECT_TRUE(Contiene(altro.messaggi, "il progetto è letto com'è su disco")) << altro.messaggi;
    } else {
      EXPECT_EQ(altro.stato, 0) << altro.messaggi;
      EXPECT_TRUE(Contiene(altro.messaggi, "Progetto non letto.")) << altro.messaggi;
    }
    EXPECT_EQ(AlberoSenzaBlocco(copia), prima);
  }
}

// A file to carry that cannot be looked at stops the save under another
// name, which names it and writes nothing.
TEST_F(SalvataggioAltrove, UnFileCheNonSiPuoGuardareFermaIlSalvataggio) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  const fs::path modello = NomeFileModello(p, 0);
  const fs::path r = dir / "R" / "R.vlm";
  fs::create_directories(r.parent_path());
  EsitoSalvataggio esito = EsitoSalvataggio::Salvato;
  ASSERT_TRUE(sistema.SulFilo([&] { esito = Salva(r, p, false); }, EsameRifiutato(modello)));
  ASSERT_EQ(esito, EsitoSalvataggio::NonSalvato);
  EXPECT_TRUE(Contiene(messaggio, "Impossibile leggere il file " + modello.string() +
                                      ": errore di lettura o scrittura del disco"))
      << messaggio;
  EXPECT_TRUE(messaggio.ends_with(NonSalvato)) << messaggio;
  EXPECT_TRUE(fs::is_empty(r.parent_path()));
}

// A step is told by the bytes it signed (rule 5), in a copy taken midway
// through a save (nothing in place yet, or the list's rename caught half):
// a temporary gone with something else of the same size in its place is no
// step done, a temporary altered to the same size no step waiting, and the
// folder holds the project before the save only where both places hold the
// pair the save replaced. None of these can be completed, so no question is
// asked: the copy is read as Q where the pair before stands, and otherwise
// nothing is read and nothing changes.
TEST_F(SalvataggioAltrove, UnPassoSiRiconosceDaiByteFirmati) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::Giornale), 0);
  const Giornale g = GiornaleDi(q);
  const fs::path copia = dir / "copia";
  const fs::path elenco = copia / "Q.mds";
  const fs::path temporaneoElenco = copia / g.temporaneoElenco, temporaneoProgetto = copia / g.temporaneoProgetto;
  // The same bytes but one.
  const auto alterato = [](Byte b) {
    b.at(b.size() / 2) ^= 0x5a;
    return b;
  };
  const struct {
    const char* caso;
    std::function<void()> copiaAMeta;
    bool letto;  // as Q before the save
  } casi[] = {
      {"l'elenco tolto dal temporaneo, al suo posto un altro della stessa dimensione",
       [&] {
         ScriviTuttoIlFile(elenco, alterato(LeggiTuttoIlFile(temporaneoElenco)));
         fs::remove(temporaneoElenco);
       },
       false},
      {"il progetto temporaneo alterato, della stessa dimensione",
       [&] { ScriviTuttoIlFile(temporaneoProgetto, alterato(LeggiTuttoIlFile(temporaneoProgetto))); }, true},
      {"l'elenco tolto dal temporaneo, al suo posto quello di prima", [&] { fs::remove(temporaneoElenco); }, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    CopiaCon("tar", q.parent_path(), copia);
    c.copiaAMeta();
    fs::remove(NomiSalvataggio(copia / "Q.vlm").blocco);
    const auto prima = AlberoCartella(copia);
    messaggi.mostrati.clear();
    messaggi.Rispondi(IDYES);
    EXPECT_EQ(LeggiProgetto(copia / "Q.vlm"), c.letto ? 1 : 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].flags & 0x0F, MB_YESNO) << messaggi.mostrati[0].testo;
    messaggi.Rispondi(IDNO);
    if (c.letto) {
      EXPECT_EQ(ElencoModelli.ID.Numero(), 3);
      EXPECT_EQ(ContenutoCartella(copia), primaQ);
      EXPECT_TRUE(GiornaliSalvataggio(copia / "Q.vlm").empty());
    } else {
      EXPECT_TRUE(Contiene(messaggi.mostrati[0].testo, "che era già stato fatto in parte"))
          << messaggi.mostrati[0].testo;
      EXPECT_EQ(AlberoCartella(copia), prima);
    }
  }
}

// "No" to a copy's save with nothing in place, whose set-aside fails midway
// and whose undo fails too (rule 8): the project before it is whole on disk,
// and is read as it stands, then and at every open after, the notice naming
// what stayed where.
TEST_F(SalvataggioAltrove, MessaDaParteERitornoRifiutatiIlProgettoSiLegge) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::Giornale), 0);
  const fs::path copia = dir / "copia";
  CopiaCon("tar", q.parent_path(), copia);
  const auto daParte = [](const fs::path& p) {
    return p.parent_path().filename().string().starts_with(".Q.vlm.messo-da-parte.");
  };
  const Filtro verso = [&](const Chiamata& c) { return c.tipo == Tipo::Rinomina && daParte(c.destinazione); };
  const Filtro indietro = [&](const Chiamata& c) { return c.tipo == Tipo::Rinomina && daParte(c.percorso); };
  // The second file refuses to go, and the first to come back.
  const Regola guasto = Insieme({ErroreA(verso, EIO, 2), ErroreA(indietro, EIO)});
  for (int volta = 0; volta < 3; ++volta) {
    SCOPED_TRACE(volta);
    messaggi.mostrati.clear();
    int letto = -1;
    ASSERT_TRUE(sistema.SulFilo([&] { letto = LeggiProgetto(copia / "Q.vlm"); }, volta == 0 ? guasto : nullptr));
    EXPECT_EQ(letto, 1);
    EXPECT_EQ(ElencoModelli.ID.Numero(), 3);
    EXPECT_EQ(SuDisco(copia / "Q.vlm"), (Coppia{primaQ.at("Q.vlm"), primaQ.at("Q.mds")}));
    if (volta == 0) {
      ASSERT_EQ(messaggi.mostrati.size(), 2u);
      EXPECT_TRUE(Contiene(messaggi.mostrati[1].testo, "questi file sono rimasti nella cartella"))
          << messaggi.mostrati[1].testo;
      EXPECT_TRUE(Contiene(messaggi.mostrati[1].testo, "il progetto è letto com'è su disco"))
          << messaggi.mostrati[1].testo;
    }
  }
  EXPECT_TRUE(GiornaliSalvataggio(copia / "Q.vlm").empty());
}

// A project read as it stands past another folder's save that cannot be set
// aside (its journal immutable, or the folder another user's to read only)
// is saved under another name elsewhere (rule 12): the old folder is not
// written, and the new one holds the project as it was read.
TEST_F(SalvataggioAltrove, UnProgettoLettoComeStaSiSalvaAltrove) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::Giornale), 0);
  const fs::path copia = dir / "copia";
  CopiaCon("tar", q.parent_path(), copia);
  fs::remove(NomiSalvataggio(copia / "Q.vlm").blocco);
  const std::vector<fs::path> giornali = GiornaliSalvataggio(copia / "Q.vlm");
  ASSERT_EQ(giornali.size(), 1u);
  // Opened as it stands, then saved as R: Q's models, under R's name.
  const auto apriESalva = [&](const fs::path& r) {
    if (LeggiProgetto(copia / "Q.vlm") != 1 || ElencoModelli.ID.Numero() != 3) return 1;
    fs::create_directories(r.parent_path());
    const RisultatoSalvataggio esito =
        SalvaProgetto({.file = r, .vecchioFile = copia / "Q.vlm", .vecchiaCartella = copia, .altroNome = true});
    if (esito.esito != EsitoSalvataggio::Salvato) return 2;
    for (int id : {0, 1, 2})
      if (LeggiTesto(NomeFileModello(r, id)) != "Q modello " + std::to_string(id)) return 3;
    return LeggiTesto(r.parent_path() / "sisma.acc") == "accelerogramma di Q" ? 0 : 4;
  };
  const auto prima = AlberoCartella(copia);
  {
    SCOPED_TRACE("il giornale immutabile");
    FileImmutabile fermo(giornali[0]);
    if (!fermo.Attivo()) GTEST_SKIP() << "making a file immutable (chattr +i) needs root on ext4";
    EXPECT_EQ(apriESalva(dir / "R" / "R.vlm"), 0) << (messaggi.mostrati.empty() ? "" : messaggi.mostrati.back().testo);
    EXPECT_EQ(AlberoCartella(copia), prima);
  }
  SCOPED_TRACE("la cartella di sola lettura per un altro utente");
  for (const fs::path& c : {dir.Percorso(), copia}) fs::permissions(c, fs::perms::all);
  LeggibileDaTutti(copia);
  fs::permissions(copia, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  fs::create_directories(dir / "S");
  fs::permissions(dir / "S", fs::perms::all);
  const EsitoFiglio altro = InAltroProcesso([&] {
    if (setgid(65534) != 0 || setuid(65534) != 0) return 98;
    return apriESalva(dir / "S" / "S" / "S.vlm");
  });
  if (altro.stato == 98) GTEST_SKIP() << "this machine refuses to switch to user 65534";
  EXPECT_EQ(altro.stato, 0) << altro.messaggi;
  EXPECT_EQ(AlberoCartella(copia), prima);
}

// A file brought that cannot take its place (it refuses to move where it
// waits): the open says which file, where it waits and where it goes, and
// reads nothing; once it can move, the open completes the save.
TEST_F(SalvataggioAltrove, UnFilePortatoCheNonSiSpostaDetto) {
  if (SenzaGuasti()) GTEST_SKIP() << GuastiImpossibili();
  ASSERT_EQ(SalvaUccisoAl(Passo::ProgettoSostituito), 0);
  const fs::path attende = NomiSalvataggio(q).portati / "Q_0001.mgr";
  FileImmutabile fermo(attende);
  if (!fermo.Attivo()) GTEST_SKIP() << "making a file immutable (chattr +i) needs root on ext4";
  messaggi.mostrati.clear();
  EXPECT_EQ(LeggiProgetto(q), 0);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "Impossibile completare il salvataggio interrotto del progetto " + q.string() +
                ".\nImpossibile mettere al suo posto, " + NomeFileModello(q, 1).string() +
                ", il file Q_0001.mgr che il salvataggio ha portato e che attende in " +
                NomiSalvataggio(q).portati.string() + ": permesso negato.\nProgetto non letto.");
  fermo.Togli();
  messaggi.mostrati.clear();
  ApreQ(true);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
