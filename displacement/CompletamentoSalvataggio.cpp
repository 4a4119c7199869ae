// The completion of the saves left half done, at an open and before a save.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "displacement/EsecuzioneGiornale.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/GestioneModelli.h"
#include "displacement/GiornaleSalvataggio.h"
#include "displacement/SalvataggioCoppia.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

namespace {

fs::path Cartella(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

std::string PrefissoMessiDaParte(const fs::path& percorso) {
  return "." + percorso.filename().string() + ".messo-da-parte.";
}

// Moves the journal, the temporaries of the pair and the folder of the files
// brought along into a hidden folder of their own beside the project, where
// no clean-up takes them. False, with the reason, when the journal cannot be
// moved: then nothing was.
bool MettiDaParte(const fs::path& percorso, const fs::path& giornale, fs::path* dove, std::string* errore) {
  const fs::path cartella = Cartella(percorso);
  std::string modello = (cartella / (PrefissoMessiDaParte(percorso) + "XXXXXX")).string();
  if (!::mkdtemp(modello.data())) {
    *errore = "Impossibile creare una cartella in " + cartella.string() + ": " + MotivoErrore(errno);
    return false;
  }
  *dove = modello;
  if (std::rename(giornale.c_str(), (*dove / giornale.filename()).c_str()) != 0) {
    *errore = "Impossibile spostare il file " + giornale.string() + ": " + MotivoErrore(errno);
    std::error_code ec;
    fs::remove(*dove, ec);
    return false;
  }
  // Renames move links and pipes as they are, following nothing.
  for (const fs::path& t : FileDeiGiornali(percorso).temporaneiCoppia)
    std::rename(t.c_str(), (*dove / t.filename()).c_str());
  const fs::path portati = CartellaFilePortati(percorso);
  if (ImprontaDellaVoce(portati).presente) std::rename(portati.c_str(), (*dove / portati.filename()).c_str());
  SincronizzaCartella(cartella);
  return true;
}

bool Esegui(EsecuzioneGiornale& e, std::string* errore) {
  if (!e.MettiCoppia(errore) || !e.MettiPortati(errore)) return false;
  e.TogliSostituiti();
  e.TogliCartellaPortati();
  return e.TogliGiornale(errore);
}

std::string Lasciati(const fs::path& percorso, const EsecuzioneGiornale& e) {
  return "Il salvataggio interrotto del progetto " + percorso.string() +
         " è stato completato, ma questi file sono rimasti com'erano:" + ElencoFile(e.Lasciati());
}

// Why a journal of another folder's save is not completed.
std::string NonDiQuestaCartella(const fs::path& percorso) {
  return "Nella cartella " + Cartella(percorso).string() + " c'era un salvataggio interrotto del progetto " +
         percorso.filename().string() +
         " che non è stato fatto in questa cartella (per esempio perché la cartella è stata copiata o estratta da "
         "un archivio)";
}

bool MettiDaParteConAvviso(const fs::path& percorso, const fs::path& giornale, const std::string& perche,
                           Completamento& c) {
  fs::path dove;
  std::string errore;
  if (!MettiDaParte(percorso, giornale, &dove, &errore)) {
    c.errore = perche + ", che non è stato possibile mettere da parte: " + errore;
    return false;
  }
  c.avvisi.push_back(perche + ".\nNon è stato completato: i file del progetto restano come sono su disco, e i file "
                              "di quel salvataggio sono stati messi da parte nella cartella " +
                     dove.string() + ".");
  return true;
}

std::string Domanda(const fs::path& percorso, const Giornale& g) {
  const fs::path cartella = Cartella(percorso);
  std::vector<std::string> sostituiti = {percorso.filename().string(),
                                         NomeFileElencoModelli(percorso).filename().string()};
  for (const Giornale::Portato& p : g.portati)
    if (ImprontaDellaVoce(cartella / p.nome).presente) sostituiti.push_back(p.nome);
  std::vector<std::string> eliminati;
  for (const Giornale::Sostituito& s : g.sostituiti)
    if (ImprontaDellaVoce(cartella / s.nome).presente) eliminati.push_back(s.nome);
  std::string testo = "Nella cartella " + cartella.string() + " c'è un salvataggio interrotto del progetto " +
                      percorso.filename().string() +
                      " che non è stato fatto in questa cartella (per esempio perché la cartella è stata copiata o "
                      "estratta da un archivio).\nCompletarlo sostituirebbe questi file:" +
                      ElencoFile(sostituiti);
  if (!eliminati.empty()) testo += "\ne eliminerebbe questi:" + ElencoFile(eliminati);
  return testo +
         "\nCompletare il salvataggio interrotto ?\nRispondendo No, i file di quel salvataggio saranno messi da parte "
         "e il progetto sarà letto com'è su disco.";
}

void Mostra(const std::vector<std::string>& avvisi) {
  for (const std::string& a : avvisi) Messaggio(a);
}

}  // namespace

std::vector<fs::path> CartelleMesseDaParte(const fs::path& percorso) {
  std::vector<fs::path> cartelle;
  const std::string prefisso = PrefissoMessiDaParte(percorso);
  std::error_code ec;
  for (fs::directory_iterator i(Cartella(percorso), ec), fine; !ec && i != fine; i.increment(ec))
    if (i->path().filename().string().starts_with(prefisso)) cartelle.push_back(i->path());
  return cartelle;
}

void LiberaFileBlocco(const fs::path& percorso, std::vector<std::string>& avvisi) {
  const fs::path blocco = FileBloccoSalvataggio(percorso);
  const ImprontaFile prima = ImprontaDellaVoce(blocco);
  if (!prima.presente || prima.FileComune() || GiornaliSalvataggio(percorso).empty()) return;
  const fs::path cartella = Cartella(percorso);
  std::string modello = (cartella / (PrefissoMessiDaParte(percorso) + "XXXXXX")).string();
  if (!::mkdtemp(modello.data())) return;
  const fs::path dove = modello;
  const fs::path spostato = dove / blocco.filename();
  std::error_code ec;
  // A rename moves a link, a pipe or a folder as it is, following nothing.
  if (std::rename(blocco.c_str(), spostato.c_str()) != 0) {
    fs::remove(dove, ec);
    return;
  }
  // Another program that set it aside a moment before has put its own lock
  // file in its place since: that one goes back, to whoever holds it.
  if (ImprontaDellaVoce(spostato).FileComune()) {
    if (::renameat2(AT_FDCWD, spostato.c_str(), AT_FDCWD, blocco.c_str(), RENAME_NOREPLACE) == 0) fs::remove(dove, ec);
    return;
  }
  SincronizzaCartella(cartella);
  const std::string cosa = prima.Collegamento() ? "un collegamento simbolico"
                           : prima.Cartella()   ? "una cartella"
                                                : "un file che non è un file comune";
  avvisi.push_back("Nella cartella " + cartella.string() + ", al posto del file di blocco dei salvataggi del progetto " +
                   percorso.filename().string() + " (" + blocco.filename().string() + "), c'era " + cosa +
                   ", che impediva di completare un salvataggio interrotto.\nÈ stato messo da parte nella cartella " +
                   dove.string() + ".");
}

// Only with the lock held: then every journal there is of a save that was
// killed or failed, every temporary that no write still locks was left by a
// kill, and so were the files brought along that no journal names. The
// pair's temporaries and those files go only once no journal wants them.
bool CompletaGiornali(const fs::path& percorso, const BloccoFile& blocco, ModoCompletamento modo, Completamento& c) {
  if (!blocco.Preso()) return true;
  const FileDiLavoro f = FileDeiGiornali(percorso);
  // A folder not read whole may hide a journal: nothing is done on half a look.
  if (f.errore) {
    c.errore = "Impossibile leggere la cartella " + Cartella(percorso).string() + ": " + MotivoErrore(f.errore);
    return false;
  }
  RimuoviTemporaneiAbbandonati(f.temporaneiGiornali);
  // This folder's first: setting another aside takes every temporary with it.
  struct Altro {
    fs::path giornale;
    std::string perche;
  };
  std::vector<Altro> altri;
  for (const fs::path& giornale : f.giornali) {
    Giornale g;
    std::string perche;
    switch (LeggiGiornale(giornale, percorso, g, &perche)) {
      case LetturaGiornale::Letto: break;
      case LetturaGiornale::Sparito: continue;
      case LetturaGiornale::Illeggibile: c.errore = NonCompletato(percorso) + perche; return false;
      case LetturaGiornale::NonValido:
        altri.push_back({giornale, "Nella cartella " + Cartella(percorso).string() + " c'era il file " +
                                       giornale.filename().string() +
                                       ", che non è un giornale di salvataggio valido (" + perche + ")"});
        continue;
    }
    const Provenienza provenienza = ProvenienzaGiornale(giornale, percorso, g, &perche);
    if (provenienza == Provenienza::Ignota) {
      c.errore = NonCompletato(percorso) + perche;
      return false;
    }
    EsecuzioneGiornale e(percorso, giornale, g, provenienza == Provenienza::Propria, false);
    const EsecuzioneGiornale::Completabile completabile = e.CoppiaCompletabile(&perche);
    if (completabile == EsecuzioneGiornale::Completabile::Ignoto) {
      c.errore = NonCompletato(percorso) + perche;
      return false;
    }
    if (provenienza == Provenienza::Estranea) {
      // The user is asked only about a pair that is all there.
      if (modo == ModoCompletamento::Apertura && c.estraneo.empty() &&
          completabile == EsecuzioneGiornale::Completabile::Si) {
        c.estraneo = giornale;
        c.improntaEstraneo = ImprontaDellaVoce(giornale);
        c.domanda = Domanda(percorso, g);
      } else {
        altri.push_back({giornale, NonDiQuestaCartella(percorso)});
      }
      continue;
    }
    if (completabile == EsecuzioneGiornale::Completabile::No) {
      altri.push_back({giornale, "Il salvataggio interrotto del progetto " + percorso.string() +
                                     " non si può completare: " + perche});
      continue;
    }
    if (!Esegui(e, &perche)) {
      c.errore = NonCompletato(percorso) + perche;
      return false;
    }
    if (!e.Lasciati().empty()) c.avvisi.push_back(Lasciati(percorso, e));
  }
  // Nothing more until the user has answered.
  if (!c.estraneo.empty()) return true;
  for (const Altro& a : altri)
    if (!MettiDaParteConAvviso(percorso, a.giornale, a.perche, c)) return false;
  // What killed saves left, once the folder is seen whole and no journal wants it.
  const FileDiLavoro resto = FileDeiGiornali(percorso);
  if (resto.errore || !resto.giornali.empty()) return true;
  RimuoviTemporaneiAbbandonati(resto.temporaneiCoppia);
  RimuoviCartellaPortati(CartellaFilePortati(percorso));
  return true;
}

namespace {

// The journal asked about, if it is still the one the user saw: completed
// when the user agreed, set aside otherwise.
bool RispostaEstraneo(const fs::path& percorso, const BloccoFile& blocco, const Completamento& domanda, bool si,
                      Completamento& c) {
  const ImprontaFile ora = ImprontaDellaVoce(domanda.estraneo);
  if (!blocco.Preso() || !ora.FileComune() || !StessaImpronta(ora, domanda.improntaEstraneo)) return true;
  Giornale g;
  std::string perche;
  if (si) {
    const LetturaGiornale lettura = LeggiGiornale(domanda.estraneo, percorso, g, &perche);
    if (lettura == LetturaGiornale::Illeggibile) {
      c.errore = NonCompletato(percorso) + perche;
      return false;
    }
    if (lettura == LetturaGiornale::Letto) {
      EsecuzioneGiornale e(percorso, domanda.estraneo, g, false, false);
      switch (e.CoppiaCompletabile(&perche)) {
        case EsecuzioneGiornale::Completabile::Ignoto: c.errore = NonCompletato(percorso) + perche; return false;
        case EsecuzioneGiornale::Completabile::No: break;
        case EsecuzioneGiornale::Completabile::Si:
          if (!Esegui(e, &perche)) {
            c.errore = NonCompletato(percorso) + perche;
            return false;
          }
          if (!e.Lasciati().empty()) c.avvisi.push_back(Lasciati(percorso, e));
          return true;
      }
    }
  }
  return MettiDaParteConAvviso(percorso, domanda.estraneo, NonDiQuestaCartella(percorso), c);
}

}  // namespace

bool CompletaSalvataggioInterrotto(const fs::path& percorso) {
  // One question for each journal of another folder; past that many, the rest are set aside unasked.
  constexpr int domandeMassime = 8;
  for (int giro = 0;; ++giro) {
    const FileDiLavoro f = FileDeiGiornali(percorso);
    // Most opens find nothing to do, and take no lock (nor create its file).
    const ImprontaFile portati = ImprontaDellaVoce(CartellaFilePortati(percorso));
    if (!f.errore && f.Nessuno() && !portati.presente && !portati.errore) return true;
    Completamento c;
    LiberaFileBlocco(percorso, c.avvisi);
    // A journal of a save still running is removed by that save, before it lets go.
    BloccoFile blocco(FileBloccoSalvataggio(percorso));
    // What a killed write left without a journal is only clutter, left for the next time.
    if (!blocco.Preso() && !f.giornali.empty()) {
      Mostra(c.avvisi);
      if (blocco.Stato() == BloccoFile::Esito::Occupato) {
        Messaggio(SpiegaBlocco(blocco) + "\nProgetto non letto.");
        return false;
      }
      // Who cannot lock may see the journal of a save that has ended since.
      if (GiornaliSalvataggio(percorso).empty()) return true;
      Messaggio(NonCompletato(percorso) + SpiegaBlocco(blocco) + "\nProgetto non letto.");
      return false;
    }
    const ModoCompletamento modo =
        giro < domandeMassime ? ModoCompletamento::Apertura : ModoCompletamento::Salvataggio;
    const bool completati = CompletaGiornali(percorso, blocco, modo, c);
    // No message, and no question, keeps the lock.
    blocco.Rilascia();
    Mostra(c.avvisi);
    if (!completati) {
      Messaggio(c.errore + ".\nProgetto non letto.");
      return false;
    }
    if (c.estraneo.empty()) return true;
    const bool si = MessaggioConRisposta(c.domanda, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    Completamento risposta;
    LiberaFileBlocco(percorso, risposta.avvisi);
    BloccoFile ancora(FileBloccoSalvataggio(percorso));
    if (!ancora.Preso()) {
      Mostra(risposta.avvisi);
      Messaggio(NonCompletato(percorso) + SpiegaBlocco(ancora) + "\nProgetto non letto.");
      return false;
    }
    const bool fatto = RispostaEstraneo(percorso, ancora, c, si, risposta);
    ancora.Rilascia();
    Mostra(risposta.avvisi);
    if (!fatto) {
      Messaggio(risposta.errore + ".\nProgetto non letto.");
      return false;
    }
  }
}
