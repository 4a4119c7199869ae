#include "displacement/SalvataggioCoppia.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "displacement/EsecuzioneGiornale.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/GestioneModelli.h"
#include "displacement/GiornaleSalvataggio.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NonSalvato = "\nIl progetto non è stato salvato.";

bool ScriviTemporaneo(FileSostitutivo& f, const std::vector<uint8_t>& dati, std::string* errore) {
  if (!f.Apri(errore)) return false;
  const bool scritto = dati.empty() || std::fwrite(dati.data(), 1, dati.size(), f.File()) == dati.size();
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

const std::string ErroreElenco = "Impossibile salvare l'elenco dei modelli numerici.\n";
const std::string ErroreProgetto = "Impossibile salvare il progetto.\n";

// One save of the pair, one method per step in the order they run. A step
// that ends the save returns its outcome; one that goes on returns nothing.
class ScritturaCoppia {
public:
  ScritturaCoppia(const fs::path& percorso, const std::vector<uint8_t>& progetto, const std::vector<uint8_t>& elenco,
                  const FilePortati* portati, std::string* messaggio, std::vector<std::string>* avvisi)
      : percorso_(percorso),
        cartella_(CartellaDi(percorso)),
        fileElenco_(NomeFileElencoModelli(percorso)),
        progetto_(progetto),
        elenco_(elenco),
        portati_(portati),
        messaggio_(messaggio),
        avvisi_(avvisi),
        nuovoElenco_(fileElenco_),
        nuovoProgetto_(percorso) {}

  EsitoCoppia Esegui() {
    if (auto fine = Prepara()) return *fine;
    if (auto fine = ScriviTemporanei()) return *fine;
    if (auto fine = ScriviIlGiornale()) return *fine;
    if (auto fine = MettiCoppia()) return *fine;
    return MettiPortati();
  }

private:
  using Fine = std::optional<EsitoCoppia>;

  EsitoCoppia NonScritta(const std::string& causa) {
    nuovoElenco_.Annulla();
    nuovoProgetto_.Annulla();
    *messaggio_ = causa + NonSalvato;
    return EsitoCoppia::NonScritta;
  }
  // The journal stays, and with it every file it names.
  EsitoCoppia AMeta(const std::string& causa) {
    nuovoElenco_.Abbandona();
    nuovoProgetto_.Abbandona();
    *messaggio_ = causa;
    return EsitoCoppia::AMeta;
  }
  Fine Prepara() {
    // A folder in place of either file would refuse its rename only once the
    // other file was replaced.
    if (fs::is_directory(fileElenco_, ec_)) return NonScritta(ErroreElenco + SpiegaCartella(fileElenco_));
    if (fs::is_directory(percorso_, ec_)) return NonScritta(ErroreProgetto + SpiegaCartella(percorso_));
    // The old list, to be put back should the project refuse its place once
    // the new list is in (a share, or another program holding the file, may
    // refuse a rename).
    const ImprontaFile vecchio = ImprontaDellaVoce(fileElenco_);
    elencoPresente_ = vecchio.presente || vecchio.errore;
    elencoLetto_ = elencoPresente_ && LeggiFileComune(fileElenco_, elencoVecchio_);
    return {};
  }

  Fine ScriviTemporanei() {
    // The list is written first: when it fails, nothing was saved.
    if (!ScriviTemporaneo(nuovoElenco_, elenco_, &errore_)) return NonScritta(ErroreElenco + errore_);
    if (!ScriviTemporaneo(nuovoProgetto_, progetto_, &errore_)) return NonScritta(ErroreProgetto + errore_);
    return {};
  }

  // From here on the new pair is the saved one: a kill is completed at the
  // next open or save. The journal takes its name from the project's
  // temporary, which no other save can hold at the same time.
  Fine ScriviIlGiornale() {
    if (!GiornaleDi(nuovoElenco_, nuovoProgetto_, elenco_, progetto_, portati_, cartella_, g_, &errore_))
      return NonScritta(ErroreProgetto + errore_);
    file_ = GiornaleSalvataggio(percorso_, g_.temporaneoProgetto.substr(g_.temporaneoProgetto.size() - 6));
    if (!ScriviGiornale(file_, percorso_, g_, &errore_)) return NonScritta(ErroreProgetto + errore_);
    // This journal carries the earlier one's work: that one goes before
    // anything is renamed, as a completion that found both would drop it.
    conPrecedente_ = portati_ && portati_->precedente;
    if (conPrecedente_ && ::unlink(portati_->filePrecedente.c_str()) == 0) SincronizzaCartella(cartella_);
    esecuzione_.emplace(percorso_, file_, g_, true, true);
    temporaneoElenco_ = nuovoElenco_.Temporaneo();
    aMetaGiornale_ = "\nIl file " + file_.string() + " che lo completa resta accanto al progetto.";
    return {};
  }

  // The list first, then the project.
  Fine MettiCoppia() {
    if (!nuovoElenco_.RinominaOConserva(&errore_)) return Annulla(ErroreElenco + errore_, false);
    if (!nuovoProgetto_.RinominaOConserva(&errore_)) return RimettiElenco(ErroreProgetto + errore_);
    return {};
  }

  // The project refused its place: the old list goes back, so that the old
  // pair stands whole. The new list goes back to its temporary, which the
  // journal names, before the old one takes the list's place. The old list
  // is written before the new one moves back, or its write would clear
  // that temporary away as a killed write's. Should any of it fail, the
  // journal completes the new pair.
  EsitoCoppia RimettiElenco(const std::string& causa) {
    FileSostitutivo vecchio(fileElenco_);
    std::string perche;
    bool rimesso = !elencoPresente_ || (elencoLetto_ && ScriviTemporaneo(vecchio, elencoVecchio_, &perche));
    if (elencoPresente_ && !elencoLetto_) perche = "l'elenco dei modelli numerici precedente non si può rileggere";
    if (rimesso && std::rename(fileElenco_.c_str(), temporaneoElenco_.c_str()) != 0) {
      perche = "Impossibile spostare il file " + fileElenco_.string() + ": " + MotivoErrore(errno);
      rimesso = false;
    }
    if (rimesso && elencoPresente_ && !vecchio.Rinomina(&perche)) rimesso = false;
    // Why the old pair could not be put back, beside why the new one could not be put in place.
    if (!rimesso) return AMeta(causa + "\nImpossibile rimettere a posto l'elenco dei modelli numerici precedente: " + perche);
    return Annulla(causa, true);
  }

  // Nothing is in place, or what was is back: the journal goes first, the
  // temporaries it names after it. A journal that cannot go leaves the save
  // to be completed, as it says.
  EsitoCoppia Annulla(const std::string& causa, bool elencoRimesso) {
    // The files the earlier save still brings are named by this journal alone now.
    if (conPrecedente_) return AMeta(causa + aMetaGiornale_);
    std::string motivo;
    bool durevole = true;
    if (!esecuzione_->TogliGiornale(&motivo, &durevole)) return AMeta(causa + "\n" + motivo + aMetaGiornale_);
    // A journal whose removal may not have reached the disk could come back
    // after a power cut: what it names stays, for the next open or save to clear.
    if (!durevole) {
      nuovoElenco_.Abbandona();
      nuovoProgetto_.Abbandona();
    } else if (elencoRimesso) {
      fs::remove(temporaneoElenco_, ec_);
    }
    return NonScritta(causa);
  }

  // The pair is in place: what comes and what goes, then the journal.
  EsitoCoppia MettiPortati() {
    EsecuzioneGiornale& e = *esecuzione_;
    if (!e.Esamina(&errore_) || !e.MettiPortati(&errore_)) return AMeta(ErroreProgetto + errore_);
    e.TogliSostituiti();
    if (!e.TogliCartellaPortati(&errore_)) return AMeta(ErroreProgetto + errore_ + aMetaGiornale_);
    // Every file is in place: what is left is the journal's removal.
    if (!e.TogliGiornale(&errore_))
      return AMeta("I file del progetto sono al loro posto, ma il salvataggio non è concluso.\n" + errore_ +
                   aMetaGiornale_);
    if (avvisi_ && !e.Lasciati().empty())
      avvisi_->push_back("Il progetto è stato salvato, ma questi file della cartella " + cartella_.string() +
                         " sono rimasti come erano:" + ElencoFile(e.Lasciati()));
    return EsitoCoppia::Scritta;
  }

  const fs::path percorso_, cartella_, fileElenco_;
  const std::vector<uint8_t>& progetto_;
  const std::vector<uint8_t>& elenco_;
  const FilePortati* portati_;
  std::string* messaggio_;
  std::vector<std::string>* avvisi_;
  FileSostitutivo nuovoElenco_, nuovoProgetto_;
  std::error_code ec_;
  std::string errore_;
  // The old list, as it was before the save.
  std::vector<uint8_t> elencoVecchio_;
  bool elencoPresente_ = false, elencoLetto_ = false;
  // The journal, once written.
  Giornale g_;
  fs::path file_;
  bool conPrecedente_ = false;
  std::optional<EsecuzioneGiornale> esecuzione_;
  fs::path temporaneoElenco_;
  std::string aMetaGiornale_;
};

}  // namespace

EsitoCoppia ScriviCoppia(const fs::path& percorso, const std::vector<uint8_t>& progetto,
                         const std::vector<uint8_t>& elenco, const FilePortati* portati, std::string* messaggio,
                         std::vector<std::string>* avvisi) {
  return ScritturaCoppia(percorso, progetto, elenco, portati, messaggio, avvisi).Esegui();
}
