#include "displacement/SalvataggioCoppia.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "displacement/EsecuzioneGiornale.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/GestioneModelli.h"
#include "displacement/GiornaleSalvataggio.h"
#include "displacement/GuastiSalvataggio.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NonSalvato = "\nIl progetto non è stato salvato.";

bool ScriviTemporaneo(FileSostitutivo& f, const std::vector<uint8_t>& dati, OperazioneSalvataggio operazione,
                      std::string* errore) {
  if (!f.Apri(errore)) return false;
  const bool guasto = Guasto(operazione);
  const bool scritto = !guasto && (dati.empty() || std::fwrite(dati.data(), 1, dati.size(), f.File()) == dati.size());
  if (guasto) errno = EIO;
  return f.Chiudi(scritto, errore);
}

std::string SpiegaCartella(const fs::path& p) {
  return "Impossibile scrivere il file " + p.string() + ": al suo posto c'è una cartella";
}

// What the journal of this save holds: the temporaries, and what comes and
// what goes as it stands now. False, with the reason, when a file cannot be
// looked at: the journal would not know it.
bool GiornaleDi(const FileSostitutivo& elenco, const FileSostitutivo& progetto, const std::vector<uint8_t>& datiElenco,
                const std::vector<uint8_t>& datiProgetto, const FilePortati* portati, const fs::path& cartella,
                Giornale& g, std::string* errore) {
  ImprontaFile i;
  const auto inode = [&](const fs::path& p, uint64_t& n) {
    if (!Guarda(p, i, errore)) return false;
    n = i.inode;
    return true;
  };
  g.temporaneoElenco = fs::path(elenco.Temporaneo()).filename().string();
  g.temporaneoProgetto = fs::path(progetto.Temporaneo()).filename().string();
  if (!inode(elenco.Temporaneo(), g.inodeElenco) || !inode(progetto.Temporaneo(), g.inodeProgetto)) return false;
  g.firmaElenco = FirmaDi(datiElenco.data(), datiElenco.size());
  g.firmaProgetto = FirmaDi(datiProgetto.data(), datiProgetto.size());
  if (!portati) return true;
  g.cartellaPortati = portati->cartella.filename().string();
  if (!inode(portati->cartella, g.inodeCartellaPortati)) return false;
  for (size_t k = 0; k < portati->nomi.size(); ++k) {
    const std::string& n = portati->nomi[k];
    Giornale::Portato p;
    p.nome = n;
    p.firma = portati->firme.at(k);
    if (!inode(portati->cartella / n, p.inode) || !Guarda(cartella / n, p.sostituito, errore)) return false;
    g.portati.push_back(std::move(p));
  }
  for (const std::string& n : portati->sostituiti) {
    Giornale::Sostituito s;
    s.nome = n;
    if (!Guarda(cartella / n, s.impronta, errore)) return false;
    g.sostituiti.push_back(std::move(s));
  }
  // What the earlier save still had to do, as its journal knew it.
  if (const Giornale* p = portati->precedente) {
    g.precedente = portati->filePrecedente.filename().string();
    g.portati.insert(g.portati.end(), p->portati.begin(), p->portati.end());
    g.sostituiti.insert(g.sostituiti.end(), p->sostituiti.begin(), p->sostituiti.end());
  }
  return true;
}

}  // namespace

EsitoCoppia ScriviCoppia(const fs::path& percorso, const std::vector<uint8_t>& progetto,
                         const std::vector<uint8_t>& elenco, const FilePortati* portati, std::string* messaggio,
                         std::vector<std::string>* avvisi) {
  const std::string erroreElenco = "Impossibile salvare l'elenco dei modelli numerici.\n";
  const std::string erroreProgetto = "Impossibile salvare il progetto.\n";
  const fs::path cartella = CartellaDi(percorso);
  const fs::path fileElenco = NomeFileElencoModelli(percorso);
  FileSostitutivo nuovoElenco(fileElenco), nuovoProgetto(percorso);
  std::error_code ec;
  std::string errore;
  auto nonScritta = [&](const std::string& causa) {
    nuovoElenco.Annulla();
    nuovoProgetto.Annulla();
    *messaggio = causa + NonSalvato;
    return EsitoCoppia::NonScritta;
  };
  // The journal stays, and with it every file it names.
  auto aMeta = [&](const std::string& causa) {
    nuovoElenco.Abbandona();
    nuovoProgetto.Abbandona();
    *messaggio = causa;
    return EsitoCoppia::AMeta;
  };
  auto interrotto = [&](PassoSalvataggio passo) {
    if (!InterrompiSalvataggio || !InterrompiSalvataggio(passo)) return false;
    nuovoElenco.Abbandona();
    nuovoProgetto.Abbandona();
    return true;
  };

  // A folder in place of either file would refuse its rename only once the
  // other file was replaced.
  if (fs::is_directory(fileElenco, ec)) return nonScritta(erroreElenco + SpiegaCartella(fileElenco));
  if (fs::is_directory(percorso, ec)) return nonScritta(erroreProgetto + SpiegaCartella(percorso));
  // The old list, to be put back should the project refuse its place once
  // the new list is in (a share, or another program holding the file, may
  // refuse a rename).
  std::vector<uint8_t> elencoVecchio;
  const ImprontaFile vecchio = ImprontaDellaVoce(fileElenco);
  const bool elencoPresente = vecchio.presente || vecchio.errore;
  const bool elencoLetto = elencoPresente && LeggiFileComune(fileElenco, elencoVecchio);

  // The list is written first: when it fails, nothing was saved.
  if (!ScriviTemporaneo(nuovoElenco, elenco, OperazioneSalvataggio::ScritturaElenco, &errore))
    return nonScritta(erroreElenco + errore);
  if (interrotto(PassoSalvataggio::ElencoPronto)) return EsitoCoppia::Interrotta;
  if (!ScriviTemporaneo(nuovoProgetto, progetto, OperazioneSalvataggio::ScritturaProgetto, &errore))
    return nonScritta(erroreProgetto + errore);
  if (interrotto(PassoSalvataggio::ProgettoPronto)) return EsitoCoppia::Interrotta;

  // From here on the new pair is the saved one: a kill is completed at the
  // next open or save. The journal takes its name from the project's
  // temporary, which no other save can hold at the same time.
  Giornale g;
  if (!GiornaleDi(nuovoElenco, nuovoProgetto, elenco, progetto, portati, cartella, g, &errore))
    return nonScritta(erroreProgetto + errore);
  const fs::path file = GiornaleSalvataggio(percorso, g.temporaneoProgetto.substr(g.temporaneoProgetto.size() - 6));
  if (Guasto(OperazioneSalvataggio::ScritturaGiornale))
    return nonScritta(erroreProgetto + "Impossibile scrivere il file " + file.string() + ": " + MotivoErrore(EIO));
  if (!ScriviGiornale(file, percorso, g, &errore)) return nonScritta(erroreProgetto + errore);
  // This journal carries the earlier one's work: that one goes before
  // anything is renamed, as a completion that found both would drop it.
  const bool conPrecedente = portati && portati->precedente;
  if (conPrecedente && ::unlink(portati->filePrecedente.c_str()) == 0) SincronizzaCartella(cartella);
  if (interrotto(PassoSalvataggio::Giornale)) return EsitoCoppia::Interrotta;
  EsecuzioneGiornale esecuzione(percorso, file, g, true, true);
  const fs::path temporaneoElenco = nuovoElenco.Temporaneo();
  const std::string aMetaGiornale = "\nIl file " + file.string() + " che lo completa resta accanto al progetto.";

  // Nothing is in place, or what was is back: the journal goes first, the
  // temporaries it names after it. A journal that cannot go leaves the save
  // to be completed, as it says.
  auto annulla = [&](const std::string& causa, bool elencoRimesso) {
    if (!elencoRimesso && interrotto(PassoSalvataggio::Annullamento)) return EsitoCoppia::Interrotta;
    // The files the earlier save still brings are named by this journal alone now.
    if (conPrecedente) return aMeta(causa + aMetaGiornale);
    std::string motivo;
    if (!esecuzione.TogliGiornale(&motivo)) return aMeta(causa + "\n" + motivo + aMetaGiornale);
    if (interrotto(PassoSalvataggio::GiornaleTolto)) return EsitoCoppia::Interrotta;
    if (elencoRimesso) fs::remove(temporaneoElenco, ec);
    return nonScritta(causa);
  };

  const bool elencoRinominato = !Guasto(OperazioneSalvataggio::RinominaElenco) && nuovoElenco.RinominaOConserva(&errore);
  if (!elencoRinominato) {
    if (Guasto(OperazioneSalvataggio::RinominaElenco))
      errore = "Impossibile scrivere il file " + fileElenco.string() + ": " + MotivoErrore(EIO);
    return annulla(erroreElenco + errore, false);
  }
  if (interrotto(PassoSalvataggio::ElencoSostituito)) return EsitoCoppia::Interrotta;

  const bool progettoRinominato =
      !Guasto(OperazioneSalvataggio::RinominaProgetto) && nuovoProgetto.RinominaOConserva(&errore);
  if (!progettoRinominato) {
    if (Guasto(OperazioneSalvataggio::RinominaProgetto))
      errore = "Impossibile scrivere il file " + percorso.string() + ": " + MotivoErrore(EIO);
    const std::string causa = erroreProgetto + errore;
    if (interrotto(PassoSalvataggio::Annullamento)) return EsitoCoppia::Interrotta;
    // The project refused its place: the old list goes back, so that the old
    // pair stands whole. The new list goes back to its temporary, which the
    // journal names, before the old one takes the list's place. The old list
    // is written before the new one moves back, or its write would clear
    // that temporary away as a killed write's. Should any of it fail, the
    // journal completes the new pair.
    FileSostitutivo vecchio(fileElenco);
    std::string perche;
    bool rimesso = !elencoPresente || (elencoLetto && ScriviTemporaneo(vecchio, elencoVecchio,
                                                                       OperazioneSalvataggio::RipristinoElenco, &perche));
    if (elencoPresente && !elencoLetto) perche = "l'elenco dei modelli numerici precedente non si può rileggere";
    if (rimesso && std::rename(fileElenco.c_str(), temporaneoElenco.c_str()) != 0) {
      perche = "Impossibile spostare il file " + fileElenco.string() + ": " + MotivoErrore(errno);
      rimesso = false;
    }
    if (rimesso && elencoPresente && !vecchio.Rinomina(&perche)) rimesso = false;
    // Why the old pair could not be put back, beside why the new one could not be put in place.
    if (!rimesso) return aMeta(causa + "\nImpossibile rimettere a posto l'elenco dei modelli numerici precedente: " + perche);
    if (interrotto(PassoSalvataggio::ElencoRimesso)) return EsitoCoppia::Interrotta;
    return annulla(causa, true);
  }
  if (interrotto(PassoSalvataggio::ProgettoSostituito)) return EsitoCoppia::Interrotta;

  if (!esecuzione.Esamina(&errore) || !esecuzione.MettiPortati(&errore)) return aMeta(erroreProgetto + errore);
  esecuzione.TogliSostituiti();
  if (interrotto(PassoSalvataggio::PortatiInPosto)) return EsitoCoppia::Interrotta;
  if (!esecuzione.TogliCartellaPortati(&errore)) return aMeta(erroreProgetto + errore + aMetaGiornale);
  // Every file is in place: what is left is the journal's removal.
  if (!esecuzione.TogliGiornale(&errore))
    return aMeta("I file del progetto sono al loro posto, ma il salvataggio non è concluso.\n" + errore +
                 aMetaGiornale);
  if (avvisi && !esecuzione.Lasciati().empty())
    avvisi->push_back("Il progetto è stato salvato, ma questi file della cartella " + cartella.string() +
                      " sono rimasti come erano:" + ElencoFile(esecuzione.Lasciati()));
  return EsitoCoppia::Scritta;
}
