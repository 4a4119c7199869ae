#include "displacement/CompletamentoSalvataggio.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "displacement/ElencoRisposta.h"
#include "displacement/EsecuzioneGiornale.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/GestioneModelli.h"
#include "displacement/GiornaleSalvataggio.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

namespace {

bool Esegui(EsecuzioneGiornale& e, std::string* errore) {
  if (!e.MettiCoppia(errore) || !e.MettiPortati(errore)) return false;
  e.TogliSostituiti();
  return e.TogliCartellaPortati(errore) && e.TogliGiornale(errore);
}

std::string Lasciati(const fs::path& percorso, const EsecuzioneGiornale& e) {
  return "Il salvataggio interrotto del progetto " + percorso.string() +
         " è stato completato, ma questi file sono rimasti com'erano:" + ElencoFile(e.Lasciati());
}

// Why a journal of another folder's save is not completed.
std::string NonDiQuestaCartella(const fs::path& percorso) {
  return "Nella cartella " + CartellaDi(percorso).string() + " c'era un salvataggio interrotto del progetto " +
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

// For a journal none of whose files is in place: the project before it is
// whole on disk, and is read as it stands even when the journal cannot be
// set aside (it is then asked about again at the next open).
void MettiDaParteOLeggiComeSta(const fs::path& percorso, const fs::path& giornale, const std::string& perche,
                               Completamento& c) {
  Completamento tentativo;
  if (MettiDaParteConAvviso(percorso, giornale, perche, tentativo)) {
    c.avvisi.insert(c.avvisi.end(), tentativo.avvisi.begin(), tentativo.avvisi.end());
    return;
  }
  c.avvisi.push_back(tentativo.errore + ".\nNon è stato completato: il progetto è letto com'è su disco, e alla "
                                        "prossima apertura la domanda sarà ripetuta.");
  c.comeSta = true;
}

// A journal of another folder's save that put some of its files in place:
// the folder holds neither project whole, and nothing is read.
std::string FattoInParte(const fs::path& percorso, const std::string& perche) {
  return NonDiQuestaCartella(percorso) + ", che era già stato fatto in parte e non si può completare: " + perche +
         ".\nI file della cartella restano come sono: una parte è di quel salvataggio e una parte del progetto di "
         "prima, e nessuno dei due progetti è intero";
}

std::string Domanda(const fs::path& percorso, const Giornale& g, bool nienteFatto) {
  const fs::path cartella = CartellaDi(percorso);
  std::vector<std::string> sostituiti = {percorso.filename().string(),
                                         NomeFileElencoModelli(percorso).filename().string()};
  for (const Giornale::Portato& p : g.portati)
    if (ImprontaDellaVoce(cartella / p.nome).presente) sostituiti.push_back(p.nome);
  std::vector<std::string> eliminati;
  for (const Giornale::Sostituito& s : g.sostituiti)
    if (ImprontaDellaVoce(cartella / s.nome).presente) eliminati.push_back(s.nome);
  const ListeRisposta liste = ElencoRisposta(percorso, sostituiti, eliminati);
  std::string testo = "Nella cartella " + cartella.string() + " c'è un salvataggio interrotto del progetto " +
                      percorso.filename().string() +
                      " che non è stato fatto in questa cartella (per esempio perché la cartella è stata copiata o "
                      "estratta da un archivio).\nCompletarlo sostituirebbe questi file:" +
                      liste.sostituiti;
  if (!eliminati.empty()) testo += "\ned eliminerebbe questi:" + liste.eliminati;
  testo += "\nCompletare il salvataggio interrotto ?";
  if (nienteFatto)
    return testo + "\nRispondendo No, i file di quel salvataggio saranno messi da parte e il progetto sarà letto "
                   "com'è su disco.";
  return testo + "\nQuel salvataggio era già stato fatto in parte: rispondendo No, i file restano come sono e il "
                 "progetto non sarà letto, perché non è intero né com'era prima né com'era dopo.";
}

void Mostra(const std::vector<std::string>& avvisi) {
  for (const std::string& a : avvisi) Messaggio(a);
}

}  // namespace

std::string NonCompletato(const fs::path& percorso) {
  return "Impossibile completare il salvataggio interrotto del progetto " + percorso.string() + ".\n";
}

std::string SpiegaBlocco(const BloccoFile& blocco) {
  if (blocco.Stato() == BloccoFile::Esito::Occupato)
    return "Il progetto è in corso di salvataggio da parte di un altro programma: riprovare più tardi.";
  return blocco.Motivo() + ".";
}

void LiberaFileBlocco(const fs::path& percorso, std::vector<std::string>& avvisi) {
  const fs::path blocco = FileBloccoSalvataggio(percorso);
  const ImprontaFile prima = ImprontaDellaVoce(blocco);
  if (!prima.presente || prima.FileComune() || GiornaliSalvataggio(percorso).empty()) return;
  const fs::path cartella = CartellaDi(percorso);
  std::string errore;
  const fs::path dove = NuovaCartellaDaParte(percorso, &errore);
  if (dove.empty()) return;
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
    c.errore = "Impossibile leggere la cartella " + CartellaDi(percorso).string() + ": " + MotivoErrore(f.errore);
    return false;
  }
  RimuoviTemporaneiAbbandonati(f.temporaneiGiornali);
  // This folder's first: setting another aside takes every temporary with it.
  struct Altro {
    fs::path giornale;
    std::string perche;
    bool intero = false;  // none of its files in place: the project before it is whole
  };
  std::vector<Altro> altri;
  // A journal of this folder's own save that carries an earlier one's work
  // (a save over a save left half done) supersedes it: the earlier goes
  // first, as that save would have removed it next.
  std::set<fs::path> superati;
  for (const fs::path& giornale : f.giornali) {
    Giornale g;
    std::string perche;
    if (LeggiGiornale(giornale, percorso, g, &perche) == LetturaGiornale::Letto && !g.precedente.empty() &&
        ProvenienzaGiornale(giornale, percorso, g, &perche) == Provenienza::Propria)
      superati.insert(giornale.parent_path() / g.precedente);
  }
  for (const fs::path& giornale : f.giornali) {
    if (superati.contains(giornale)) {
      if (::unlink(giornale.c_str()) == 0) SincronizzaCartella(CartellaDi(percorso));
      continue;
    }
    Giornale g;
    std::string perche;
    switch (LeggiGiornale(giornale, percorso, g, &perche)) {
      case LetturaGiornale::Letto: break;
      case LetturaGiornale::Sparito: continue;
      case LetturaGiornale::Illeggibile: c.errore = NonCompletato(percorso) + perche; return false;
      case LetturaGiornale::NonValido:
        altri.push_back({giornale, "Nella cartella " + CartellaDi(percorso).string() + " c'era il file " +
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
    if (!e.Esamina(&perche)) {
      c.errore = NonCompletato(percorso) + perche;
      return false;
    }
    const bool completabile = e.Completabile(&perche);
    if (provenienza == Provenienza::Estranea) {
      if (modo == ModoCompletamento::Apertura) {
        // One question at a time: the others wait for the next round.
        if (!c.estraneo.empty()) continue;
        if (completabile) {
          c.estraneo = giornale;
          c.improntaEstraneo = ImprontaDellaVoce(giornale);
          c.domanda = Domanda(percorso, g, e.NienteFatto());
          continue;
        }
        if (!e.NienteFatto()) {
          c.errore = FattoInParte(percorso, perche);
          return false;
        }
      }
      // A save replaces the whole pair: what that save had put in place goes under it.
      altri.push_back({giornale,
                       NonDiQuestaCartella(percorso) +
                           (completabile ? std::string() : ", e non si può completare: " + perche),
                       e.NienteFatto()});
      continue;
    }
    if (!completabile) {
      if (!e.NienteFatto()) {
        c.errore = NonCompletato(percorso) + "Era già stato fatto in parte, e " + perche +
                   ". I file della cartella restano come sono";
        return false;
      }
      altri.push_back({giornale,
                       "Il salvataggio interrotto del progetto " + percorso.string() + " non si può completare: " +
                           perche,
                       true});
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
  for (const Altro& a : altri) {
    if (a.intero && modo == ModoCompletamento::Apertura) MettiDaParteOLeggiComeSta(percorso, a.giornale, a.perche, c);
    else if (!MettiDaParteConAvviso(percorso, a.giornale, a.perche, c)) return false;
  }
  if (c.comeSta) return true;
  // What killed saves left, once the folder is seen whole and no journal wants it.
  const FileDiLavoro resto = FileDeiGiornali(percorso);
  if (resto.errore || !resto.giornali.empty()) return true;
  RimuoviTemporaneiAbbandonati(resto.temporaneiCoppia);
  RimuoviCartellaPortati(CartellaFilePortati(percorso));
  return true;
}

namespace {

// The journal asked about, if it is still the one the user saw: completed
// when the user agreed, as this folder's own from its first step on (a kill
// midway is completed by the next open without asking again); otherwise set
// aside where no file of it is in place yet, and left with every file where
// it is where some are.
bool RispostaEstraneo(const fs::path& percorso, const BloccoFile& blocco, const Completamento& domanda, bool si,
                      Completamento& c) {
  const ImprontaFile ora = ImprontaDellaVoce(domanda.estraneo);
  if (!blocco.Preso() || !ora.FileComune() || ora != domanda.improntaEstraneo) return true;
  Giornale g;
  std::string perche;
  switch (LeggiGiornale(domanda.estraneo, percorso, g, &perche)) {
    case LetturaGiornale::Letto: break;
    case LetturaGiornale::Sparito: return true;
    case LetturaGiornale::Illeggibile: c.errore = NonCompletato(percorso) + perche; return false;
    case LetturaGiornale::NonValido: return MettiDaParteConAvviso(percorso, domanda.estraneo, perche, c);
  }
  EsecuzioneGiornale e(percorso, domanda.estraneo, g, false, false);
  if (!e.Esamina(&perche)) {
    c.errore = NonCompletato(percorso) + perche;
    return false;
  }
  const bool completabile = e.Completabile(&perche);
  if (si && completabile) {
    e.RendiProprio(g);
    if (!ScriviGiornale(domanda.estraneo, percorso, g, &perche)) {
      c.errore = NonCompletato(percorso) + perche;
      return false;
    }
    EsecuzioneGiornale proprio(percorso, domanda.estraneo, g, true, false);
    if (!proprio.Esamina(&perche) || !Esegui(proprio, &perche)) {
      c.errore = NonCompletato(percorso) + perche;
      return false;
    }
    if (!proprio.Lasciati().empty()) c.avvisi.push_back(Lasciati(percorso, proprio));
    return true;
  }
  if (!e.NienteFatto()) {
    c.errore = completabile ? NonDiQuestaCartella(percorso) +
                                  ", che era già stato fatto in parte, e non è stato completato.\nI file della "
                                  "cartella restano come sono: riaprendo il progetto e rispondendo Sì, il salvataggio "
                                  "sarà completato"
                            : FattoInParte(percorso, perche);
    return false;
  }
  // The project before that save is whole on disk: it is read as it stands,
  // whether the journal could be set aside or not.
  MettiDaParteOLeggiComeSta(percorso, domanda.estraneo, NonDiQuestaCartella(percorso), c);
  return true;
}

}  // namespace

bool NullaAlSuoPosto(const fs::path& percorso) {
  const FileDiLavoro f = FileDeiGiornali(percorso);
  if (f.errore) return false;
  for (const fs::path& giornale : f.giornali) {
    Giornale g;
    std::string perche;
    if (LeggiGiornale(giornale, percorso, g, &perche) != LetturaGiornale::Letto) return false;
    EsecuzioneGiornale e(percorso, giornale, g, false, false);
    if (!e.Esamina(&perche) || !e.NienteFatto()) return false;
  }
  return true;
}

bool CompletaSalvataggioInterrotto(const fs::path& percorso, bool* comeSta) {
  if (comeSta) *comeSta = false;
  // Each round completes, sets aside or asks about one journal at least; a
  // folder whose journals come back as fast is given up.
  constexpr int giriMassimi = 32;
  for (int giro = 0; giro < giriMassimi; ++giro) {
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
      if (NullaAlSuoPosto(percorso)) {
        Messaggio("Nella cartella " + CartellaDi(percorso).string() + " c'è un salvataggio interrotto del progetto " +
                  percorso.filename().string() + ", che non si può né completare né mettere da parte: " +
                  SpiegaBlocco(blocco) +
                  "\nNessun file di quel salvataggio è al suo posto: il progetto è letto com'è su disco.");
        if (comeSta) *comeSta = true;
        return true;
      }
      Messaggio(NonCompletato(percorso) + SpiegaBlocco(blocco) + "\nProgetto non letto.");
      return false;
    }
    const bool completati = CompletaGiornali(percorso, blocco, ModoCompletamento::Apertura, c);
    // No message, and no question, keeps the lock.
    blocco.Rilascia();
    Mostra(c.avvisi);
    if (!completati) {
      Messaggio(c.errore + ".\nProgetto non letto.");
      return false;
    }
    if (c.comeSta && comeSta) *comeSta = true;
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
    if (risposta.comeSta) {
      if (comeSta) *comeSta = true;
      return true;
    }
  }
  Messaggio(NonCompletato(percorso) + "Nella cartella continuano a comparire salvataggi interrotti.\nProgetto non letto.");
  return false;
}
