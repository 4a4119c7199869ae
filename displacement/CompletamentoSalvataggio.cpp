#include "displacement/CompletamentoSalvataggio.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "displacement/ElencoRisposta.h"
#include "displacement/EsecuzioneGiornale.h"
#include "displacement/GiornaleSalvataggio.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

namespace {

std::string NonCompletato(const NomiSalvataggio& nomi) {
  return "Impossibile completare il salvataggio interrotto del progetto " + nomi.progetto.string() + ".\n";
}

// Why a journal of another folder's save is not completed without asking.
std::string NonDiQuestaCartella(const NomiSalvataggio& nomi) {
  return "Nella cartella " + nomi.cartella.string() + " c'era un salvataggio interrotto del progetto " +
         nomi.progetto.filename().string() +
         " che non è stato fatto in questa cartella (per esempio perché la cartella è stata copiata o estratta da "
         "un archivio)";
}

const std::string RestanoComeSono = ".\nI file della cartella restano come sono";

// One journal beside the project, looked at (rules 5 and 6).
struct EsameGiornale {
  fs::path file;
  Giornale g;
  bool valido = false;  // of the shape a save writes
  Provenienza provenienza = Provenienza::Estranea;
  bool completabile = false;
  std::string perche;  // why it is not valid, or cannot be completed
  std::optional<EsecuzioneGiornale> esecuzione;

  bool Proprio() const { return provenienza == Provenienza::Propria; }
  bool Intatto() const { return !valido || esecuzione->Intatto(); }
  bool UnicaCopia() const { return valido && esecuzione->UnicaCopia(); }
};

enum class Esito { Esaminato, Sparito, Ignoto };

// Looks at `e.file`: Ignoto, with the reason, when nothing can be known of it.
Esito Esamina(const NomiSalvataggio& nomi, EsameGiornale& e, std::string* errore) {
  switch (LeggiGiornale(e.file, nomi, e.g, &e.perche)) {
    case LetturaGiornale::Letto: break;
    case LetturaGiornale::Sparito: return Esito::Sparito;
    case LetturaGiornale::Illeggibile: *errore = e.perche; return Esito::Ignoto;
    case LetturaGiornale::NonValido: return Esito::Esaminato;
  }
  e.valido = true;
  e.provenienza = ProvenienzaGiornale(e.file, nomi, e.g, errore);
  if (e.provenienza == Provenienza::Ignota) return Esito::Ignoto;
  e.esecuzione.emplace(nomi, e.file, e.g, e.Proprio(), false);
  if (!e.esecuzione->Esamina(errore)) return Esito::Ignoto;
  e.completabile = e.esecuzione->Completabile(&e.perche);
  return Esito::Esaminato;
}

enum class Decisione { Completa, Chiedi, MettiDaParte, Lascia };

// Rules 4, 6, 7 and 8. `validi`: the journals of the shape a save writes.
Decisione Decidi(const EsameGiornale& e, ModoCompletamento modo, size_t validi) {
  if (validi == 1 && e.valido && e.completabile) {
    if (e.Proprio()) return Decisione::Completa;
    if (modo == ModoCompletamento::Apertura) return Decisione::Chiedi;
  }
  return e.Intatto() && !e.UnicaCopia() ? Decisione::MettiDaParte : Decisione::Lascia;
}

// Why a journal is set aside, for the notice.
std::string PercheDaParte(const NomiSalvataggio& nomi, const EsameGiornale& e, size_t validi) {
  if (!e.valido)
    return "Nella cartella " + nomi.cartella.string() + " c'era il file " + e.file.filename().string() +
           ", che non è un giornale di salvataggio valido (" + e.perche + ")";
  if (validi > 1)
    return "Nella cartella " + nomi.cartella.string() + " c'erano " + std::to_string(validi) +
           " salvataggi interrotti del progetto " + nomi.progetto.filename().string() +
           ", che un salvataggio di questo programma non lascia mai insieme";
  if (!e.Proprio()) return NonDiQuestaCartella(nomi) + (e.completabile ? "" : ", e non si può completare: " + e.perche);
  return "Il salvataggio interrotto del progetto " + nomi.progetto.string() + " non si può completare: " + e.perche;
}

// Why a journal stays, keeping the project from being read or saved.
std::string PercheResta(const NomiSalvataggio& nomi, const EsameGiornale& e, size_t validi) {
  const bool unica = e.UnicaCopia();
  const std::string cosa = unica ? "contiene l'unica copia del progetto" : "era già stato fatto in parte";
  if (validi > 1)
    return PercheDaParte(nomi, e, validi) + ": nessuno è stato completato, e uno di essi " + cosa + RestanoComeSono;
  if (e.Proprio())
    return NonCompletato(nomi) + (unica ? "Contiene l'unica copia del progetto" : "Era già stato fatto in parte") +
           ", e " + e.perche + RestanoComeSono;
  if (e.completabile)
    return NonDiQuestaCartella(nomi) + ", che " + cosa +
           ".\nI file della cartella restano come sono: riaprendo il progetto e rispondendo Sì, " +
           (unica ? "il progetto sarà aperto" : "il salvataggio sarà completato");
  return NonDiQuestaCartella(nomi) + ", che " + cosa + " e non si può completare: " + e.perche + RestanoComeSono +
         (unica ? "" : ": una parte è di quel salvataggio e una parte del progetto di prima, e nessuno dei due "
                       "progetti è intero");
}

std::string Domanda(const NomiSalvataggio& nomi, const EsameGiornale& e) {
  const EsecuzioneGiornale::Cambiamenti c = e.esecuzione->Cambia();
  const ListeRisposta liste = ElencoRisposta(nomi.progetto, c.sostituiti, c.aggiunti, c.eliminati);
  std::vector<std::string> parti;
  if (!liste.sostituiti.empty()) parti.push_back("sostituirebbe questi file:" + liste.sostituiti);
  if (!liste.aggiunti.empty()) parti.push_back("aggiungerebbe questi file:" + liste.aggiunti);
  if (!liste.eliminati.empty()) parti.push_back("eliminerebbe questi file:" + liste.eliminati);
  std::string cambia;
  for (size_t i = 0; i < parti.size(); ++i)
    cambia += (i == 0 ? "" : i + 1 == parti.size() ? "\ned " : "\n") + parti[i];
  std::string testo = "Nella cartella " + nomi.cartella.string() + " c'è un salvataggio interrotto del progetto " +
                      nomi.progetto.filename().string() +
                      " che non è stato fatto in questa cartella (per esempio perché la cartella è stata copiata o "
                      "estratta da un archivio).\nCompletarlo " +
                      (parti.empty() ? "non cambierebbe alcun file." : cambia) +
                      "\nCompletare il salvataggio interrotto ?";
  if (e.UnicaCopia())
    return testo + "\nQuel salvataggio contiene l'unica copia del progetto: rispondendo No, i suoi file restano come "
                   "sono e il progetto non sarà letto.";
  if (e.Intatto())
    return testo + "\nRispondendo No, i file di quel salvataggio saranno messi da parte e il progetto sarà letto "
                   "com'è su disco.";
  return testo + "\nQuel salvataggio era già stato fatto in parte: rispondendo No, i file restano come sono e il "
                 "progetto non sarà letto, perché non è intero né com'era prima né com'era dopo.";
}

// Sets the journal aside (rule 8). At an open, one that cannot be is read
// past: the project before it is whole on disk, and is read as it stands.
bool MettiDaParteConAvviso(const NomiSalvataggio& nomi, const EsameGiornale& e, const std::string& perche,
                  ModoCompletamento modo, Completamento& c) {
  fs::path dove;
  std::string errore;
  if (MettiDaParte(nomi, e.file, e.valido ? &e.g : nullptr, &dove, &errore)) {
    c.avvisi.push_back(perche + ".\nNon è stato completato: i file del progetto restano come sono su disco, e i file "
                                "di quel salvataggio sono stati messi da parte nella cartella " +
                       dove.string() + ".");
    return true;
  }
  const std::string fallita = perche + ", che non è stato possibile mettere da parte: " + errore;
  c.resta = true;
  if (modo == ModoCompletamento::Apertura && e.valido) {
    c.avvisi.push_back(fallita + ".\nNon è stato completato: il progetto è letto com'è su disco, e alla prossima "
                                 "apertura il salvataggio interrotto sarà esaminato di nuovo.");
    c.comeSta = true;
    return true;
  }
  c.errore = fallita;
  return false;
}

std::string Lasciati(const NomiSalvataggio& nomi, const EsecuzioneGiornale& e) {
  return "Il salvataggio interrotto del progetto " + nomi.progetto.string() +
         " è stato completato, ma questi file sono rimasti com'erano:" + ElencoFile(e.Lasciati());
}

bool Completa(const NomiSalvataggio& nomi, EsecuzioneGiornale& e, Completamento& c) {
  std::string perche;
  if (!e.Completa(&perche)) {
    c.errore = NonCompletato(nomi) + perche;
    c.resta = true;
    return false;
  }
  if (!e.Lasciati().empty()) c.avvisi.push_back(Lasciati(nomi, e));
  return true;
}

// Carries out the decision `d` on `e`.
bool Applica(const NomiSalvataggio& nomi, EsameGiornale& e, Decisione d, ModoCompletamento modo, size_t validi,
             Completamento& c) {
  switch (d) {
    case Decisione::Completa: return Completa(nomi, *e.esecuzione, c);
    case Decisione::Chiedi:
      c.estraneo = e.file;
      c.improntaEstraneo = ImprontaDellaVoce(e.file);
      c.domanda = Domanda(nomi, e);
      return true;
    case Decisione::MettiDaParte: return MettiDaParteConAvviso(nomi, e, PercheDaParte(nomi, e, validi), modo, c);
    case Decisione::Lascia:
      c.errore = PercheResta(nomi, e, validi);
      c.resta = true;
      return false;
  }
  return false;
}

void Mostra(const std::vector<std::string>& avvisi) {
  for (const std::string& a : avvisi) Messaggio(a);
}

}  // namespace

std::string SpiegaBlocco(const BloccoFile& blocco) {
  if (blocco.Stato() == BloccoFile::Esito::Occupato)
    return "Il progetto è in corso di salvataggio da parte di un altro programma: riprovare più tardi.";
  return blocco.Motivo() + ".";
}

void LiberaFileBlocco(const NomiSalvataggio& nomi, std::vector<std::string>& avvisi) {
  const fs::path& blocco = nomi.blocco;
  const ImprontaFile prima = ImprontaDellaVoce(blocco);
  if (!prima.presente || prima.FileComune() || FileDeiGiornali(nomi).giornali.empty()) return;
  std::string errore;
  const fs::path dove = nomi.NuovaCartellaDaParte(&errore);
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
  SincronizzaCartella(nomi.cartella);
  const std::string cosa = prima.Collegamento() ? "un collegamento simbolico"
                           : prima.Cartella()   ? "una cartella"
                                                : "un file che non è un file comune";
  avvisi.push_back("Nella cartella " + nomi.cartella.string() +
                   ", al posto del file di blocco dei salvataggi del progetto " + nomi.progetto.filename().string() +
                   " (" + blocco.filename().string() + "), c'era " + cosa +
                   ", che impediva di completare un salvataggio interrotto.\nÈ stato messo da parte nella cartella " +
                   dove.string() + ".");
}

// Only with the lock held: then every journal there is of a save that was
// killed or failed, every temporary that no write still locks was left by a
// kill, and so were the files brought along that no journal names.
bool CompletaGiornali(const NomiSalvataggio& nomi, const BloccoFile& blocco, ModoCompletamento modo,
                      Completamento& c) {
  if (!blocco.Preso()) return true;
  const FileDiLavoro f = FileDeiGiornali(nomi);
  // A folder not read whole may hide a journal: nothing is done on half a look.
  if (f.errore) {
    c.errore = "Impossibile leggere la cartella " + nomi.cartella.string() + ": " + MotivoErrore(f.errore);
    return false;
  }
  RimuoviTemporaneiAbbandonati(f.temporaneiGiornali);
  std::vector<std::unique_ptr<EsameGiornale>> esami;
  for (const fs::path& giornale : f.giornali) {
    auto e = std::make_unique<EsameGiornale>();
    e->file = giornale;
    std::string perche;
    const Esito esito = Esamina(nomi, *e, &perche);
    if (esito == Esito::Sparito) continue;
    if (esito == Esito::Ignoto) {
      c.errore = NonCompletato(nomi) + perche;
      return false;
    }
    esami.push_back(std::move(e));
  }
  const size_t validi = std::count_if(esami.begin(), esami.end(), [](const auto& e) { return e->valido; });
  for (const auto& e : esami)
    if (!Applica(nomi, *e, Decidi(*e, modo, validi), modo, validi, c)) return false;
  // A journal that stays keeps what it names, and the files of work with it (rule 9).
  if (!c.estraneo.empty() || c.comeSta) return true;
  const FileDiLavoro resto = FileDeiGiornali(nomi);
  if (resto.errore || !resto.giornali.empty()) return true;
  RimuoviTemporaneiAbbandonati(resto.temporaneiCoppia);
  RimuoviCartellaPortati(nomi.portati);
  return true;
}

namespace {

// The journal asked about, if it is still the one the user saw: completed
// when the user agreed, as this folder's own from its first step on (a kill
// midway is completed by the next open without asking again); otherwise
// set aside where untouched, and left with every file where it is
// elsewhere (rules 7 and 8).
bool RispostaEstraneo(const NomiSalvataggio& nomi, const BloccoFile& blocco, const Completamento& domanda, bool si,
                      Completamento& c) {
  const ImprontaFile ora = ImprontaDellaVoce(domanda.estraneo);
  if (!blocco.Preso() || !ora.FileComune() || ora != domanda.improntaEstraneo) return true;
  EsameGiornale e;
  e.file = domanda.estraneo;
  std::string perche;
  switch (Esamina(nomi, e, &perche)) {
    case Esito::Esaminato: break;
    case Esito::Sparito: return true;
    case Esito::Ignoto: c.errore = NonCompletato(nomi) + perche; return false;
  }
  if (si && e.valido && e.completabile) {
    e.esecuzione->RendiProprio(e.g);
    if (!ScriviGiornale(e.file, nomi, e.g, &perche)) {
      c.errore = NonCompletato(nomi) + perche;
      return false;
    }
    EsecuzioneGiornale proprio(nomi, e.file, e.g, true, false);
    if (!proprio.Esamina(&perche)) {
      c.errore = NonCompletato(nomi) + perche;
      return false;
    }
    return Completa(nomi, proprio, c);
  }
  if (e.Intatto() && !e.UnicaCopia())
    return MettiDaParteConAvviso(nomi, e, e.valido ? NonDiQuestaCartella(nomi) : PercheDaParte(nomi, e, 1),
                        ModoCompletamento::Apertura, c);
  c.errore = PercheResta(nomi, e, 1);
  return false;
}

}  // namespace

bool ComeStaSuDisco(const NomiSalvataggio& nomi) {
  const FileDiLavoro f = FileDeiGiornali(nomi);
  if (f.errore) return false;
  for (const fs::path& giornale : f.giornali) {
    EsameGiornale e;
    e.file = giornale;
    std::string perche;
    if (Esamina(nomi, e, &perche) != Esito::Esaminato || !e.valido || !e.Intatto() || e.UnicaCopia()) return false;
  }
  return true;
}

bool CompletaSalvataggioInterrotto(const fs::path& percorso, bool* comeSta) {
  if (comeSta) *comeSta = false;
  const NomiSalvataggio nomi(percorso);
  // Each round completes, sets aside or asks about one journal at least; a
  // folder whose journals come back as fast is given up.
  constexpr int giriMassimi = 32;
  for (int giro = 0; giro < giriMassimi; ++giro) {
    const FileDiLavoro f = FileDeiGiornali(nomi);
    // Most opens find nothing to do, and take no lock (nor create its file).
    const ImprontaFile portati = ImprontaDellaVoce(nomi.portati);
    if (!f.errore && f.Nessuno() && !portati.presente && !portati.errore) return true;
    Completamento c;
    LiberaFileBlocco(nomi, c.avvisi);
    // A journal of a save still running is removed by that save, before it lets go.
    BloccoFile blocco(nomi.blocco);
    // What a killed write left without a journal is only clutter, left for the next time.
    if (!blocco.Preso() && !f.giornali.empty()) {
      Mostra(c.avvisi);
      if (blocco.Stato() == BloccoFile::Esito::Occupato) {
        Messaggio(SpiegaBlocco(blocco) + "\nProgetto non letto.");
        return false;
      }
      // Who cannot lock may see the journal of a save that has ended since.
      if (FileDeiGiornali(nomi).giornali.empty()) return true;
      // Rule 11: without the lock a journal is only read past, where untouched.
      if (ComeStaSuDisco(nomi)) {
        Messaggio("Nella cartella " + nomi.cartella.string() + " c'è un salvataggio interrotto del progetto " +
                  percorso.filename().string() + ", che non si può né completare né mettere da parte: " +
                  SpiegaBlocco(blocco) +
                  "\nNessun file di quel salvataggio è al suo posto: il progetto è letto com'è su disco.");
        if (comeSta) *comeSta = true;
        return true;
      }
      Messaggio(NonCompletato(nomi) + SpiegaBlocco(blocco) + "\nProgetto non letto.");
      return false;
    }
    const bool completati = CompletaGiornali(nomi, blocco, ModoCompletamento::Apertura, c);
    // No message, and no question, keeps the lock.
    blocco.Rilascia();
    Mostra(c.avvisi);
    if (!completati) {
      Messaggio(c.errore + ".\nProgetto non letto.");
      return false;
    }
    if (c.comeSta) {
      if (comeSta) *comeSta = true;
      return true;
    }
    if (c.estraneo.empty()) return true;
    const bool si = MessaggioConRisposta(c.domanda, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    Completamento risposta;
    LiberaFileBlocco(nomi, risposta.avvisi);
    BloccoFile ancora(nomi.blocco);
    if (!ancora.Preso()) {
      Mostra(risposta.avvisi);
      Messaggio(NonCompletato(nomi) + SpiegaBlocco(ancora) + "\nProgetto non letto.");
      return false;
    }
    const bool fatto = RispostaEstraneo(nomi, ancora, c, si, risposta);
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
  Messaggio(NonCompletato(nomi) + "Nella cartella continuano a comparire salvataggi interrotti.\nProgetto non letto.");
  return false;
}
