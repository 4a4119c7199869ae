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
#include "displacement/GiornaleSalvataggio.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NonSalvato = "\nIl progetto non è stato salvato.";
const std::string ErroreElenco = "Impossibile salvare l'elenco dei modelli numerici.\n";
const std::string ErroreProgetto = "Impossibile salvare il progetto.\n";

bool ScriviTemporaneo(FileSostitutivo& f, const std::vector<uint8_t>& dati, std::string* errore) {
  if (!f.Apri(errore)) return false;
  const bool scritto = dati.empty() || std::fwrite(dati.data(), 1, dati.size(), f.File()) == dati.size();
  return f.Chiudi(scritto, errore);
}

std::string SpiegaCartella(const fs::path& p) {
  return "Impossibile scrivere il file " + p.string() + ": al suo posto c'è una cartella";
}

// The project file this program put in place last, as it stood then, and
// its signature: the next save of it, when nothing has touched it since,
// need not read it again to sign it.
struct ProgettoMesso {
  fs::path file;
  ImprontaFile impronta;
  FirmaContenuto firma;
};
ProgettoMesso ultimoMesso;

// The file of the pair that the save replaces, as the journal keeps it
// (rule 2): signed from the bytes read (`letto`), from the last save's
// signature when it is still that file, or from the file.
Giornale::Prima PrimaDi(const fs::path& file, const std::vector<uint8_t>* letto) {
  const ImprontaFile i = ImprontaDellaVoce(file);
  Giornale::Prima p;
  p.presente = i.presente || i.errore;
  if (!i.FileComune()) return p;
  p.firmato = true;
  if (letto) p.firma = FirmaDi(letto->data(), letto->size());
  else if (ultimoMesso.file == file && ultimoMesso.impronta == i) p.firma = ultimoMesso.firma;
  else p.firmato = FirmaDelFile(file, p.firma);
  return p;
}

// What the journal of this save holds: the temporaries, the pair before it,
// and what comes and what goes as it stands now. False, with the reason,
// when a file cannot be looked at: the journal would not know it.
bool GiornaleDi(const NomiSalvataggio& nomi, const FileSostitutivo& elenco, const FileSostitutivo& progetto,
                const std::vector<uint8_t>& datiElenco, const std::vector<uint8_t>& datiProgetto,
                const FilePortati* portati, Giornale& g, std::string* errore) {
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
  g.cartellaPortati = nomi.portati.filename().string();
  if (!inode(nomi.portati, g.inodeCartellaPortati)) return false;
  for (size_t k = 0; k < portati->nomi.size(); ++k) {
    const std::string& n = portati->nomi[k];
    Giornale::Portato p;
    p.nome = n;
    p.firma = portati->firme.at(k);
    if (!inode(nomi.portati / n, p.inode) || !Guarda(nomi.cartella / n, p.sostituito, errore)) return false;
    g.portati.push_back(std::move(p));
  }
  for (const std::string& n : portati->sostituiti) {
    Giornale::Sostituito s;
    s.nome = n;
    if (!Guarda(nomi.cartella / n, s.impronta, errore)) return false;
    g.sostituiti.push_back(std::move(s));
  }
  return true;
}

// One save of the pair, one method per step in the order they run. A step
// that ends the save returns its outcome; one that goes on returns nothing.
class ScritturaCoppia {
public:
  ScritturaCoppia(const NomiSalvataggio& nomi, const std::vector<uint8_t>& progetto,
                  const std::vector<uint8_t>& elenco, const FilePortati* portati, std::vector<std::string>& messaggi)
      : nomi_(nomi),
        progetto_(progetto),
        elenco_(elenco),
        portati_(portati),
        messaggi_(messaggi),
        nuovoElenco_(nomi.elenco),
        nuovoProgetto_(nomi.progetto) {}

  EsitoSalvataggio Esegui() {
    if (auto fine = Prepara()) return *fine;
    if (auto fine = ScriviTemporanei()) return *fine;
    if (auto fine = ScriviIlGiornale()) return *fine;
    if (auto fine = MettiCoppia()) return *fine;
    return MettiPortati();
  }

private:
  using Fine = std::optional<EsitoSalvataggio>;

  EsitoSalvataggio NonScritta(const std::string& causa) {
    nuovoElenco_.Annulla();
    nuovoProgetto_.Annulla();
    messaggi_.push_back(causa + NonSalvato);
    return EsitoSalvataggio::NonSalvato;
  }
  // The journal stays, and with it every file it names.
  EsitoSalvataggio AMeta(const std::string& causa) {
    nuovoElenco_.Abbandona();
    nuovoProgetto_.Abbandona();
    messaggi_.push_back(causa + "\nIl file " + file_.string() + " che lo completa resta accanto al progetto.");
    return EsitoSalvataggio::AMeta;
  }

  Fine Prepara() {
    // A folder in place of either file would refuse its rename only once the
    // other file was replaced.
    if (fs::is_directory(nomi_.elenco, ec_)) return NonScritta(ErroreElenco + SpiegaCartella(nomi_.elenco));
    if (fs::is_directory(nomi_.progetto, ec_)) return NonScritta(ErroreProgetto + SpiegaCartella(nomi_.progetto));
    // The old list, to be put back should the project refuse its place once
    // the new list is in (a share, or another program holding the file, may
    // refuse a rename); signed, with the old project, for the journal.
    const ImprontaFile elenco = ImprontaDellaVoce(nomi_.elenco);
    elencoPresente_ = elenco.presente || elenco.errore;
    elencoLetto_ = elencoPresente_ && LeggiFileComune(nomi_.elenco, elencoVecchio_);
    g_.elencoPrima = PrimaDi(nomi_.elenco, elencoLetto_ ? &elencoVecchio_ : nullptr);
    g_.progettoPrima = PrimaDi(nomi_.progetto, nullptr);
    return {};
  }

  Fine ScriviTemporanei() {
    // Whole and flushed before any takes its place (rule 1); the list first:
    // when it fails, nothing was saved.
    if (!ScriviTemporaneo(nuovoElenco_, elenco_, &errore_)) return NonScritta(ErroreElenco + errore_);
    if (!ScriviTemporaneo(nuovoProgetto_, progetto_, &errore_)) return NonScritta(ErroreProgetto + errore_);
    return {};
  }

  // From here on the new pair is the saved one (rule 2): a kill is completed
  // at the next open or save. The journal takes its name from the project's
  // temporary, which no other save can hold at the same time.
  Fine ScriviIlGiornale() {
    if (!GiornaleDi(nomi_, nuovoElenco_, nuovoProgetto_, elenco_, progetto_, portati_, g_, &errore_))
      return NonScritta(ErroreProgetto + errore_);
    file_ = nomi_.Giornale(NomiSalvataggio::Chiave(g_.temporaneoProgetto));
    if (!ScriviGiornale(file_, nomi_, g_, &errore_)) return NonScritta(ErroreProgetto + errore_);
    esecuzione_.emplace(nomi_, file_, g_, true, true);
    temporaneoElenco_ = nuovoElenco_.Temporaneo();
    return {};
  }

  // The list first, then the project (rule 3).
  Fine MettiCoppia() {
    if (!nuovoElenco_.RinominaOConserva(&errore_)) return Annulla(ErroreElenco + errore_, false);
    if (!nuovoProgetto_.RinominaOConserva(&errore_)) return RimettiElenco(ErroreProgetto + errore_);
    ultimoMesso = {nomi_.progetto, ImprontaDellaVoce(nomi_.progetto), g_.firmaProgetto};
    return {};
  }

  // The project refused its place: the old list goes back, so that the old
  // pair stands whole. The new list goes back to its temporary, which the
  // journal names, before the old one takes the list's place. The old list
  // is written before the new one moves back, or its write would clear
  // that temporary away as a killed write's. Should any of it fail, the
  // journal completes the new pair.
  EsitoSalvataggio RimettiElenco(const std::string& causa) {
    FileSostitutivo vecchio(nomi_.elenco);
    std::string perche;
    bool rimesso = !elencoPresente_ || (elencoLetto_ && ScriviTemporaneo(vecchio, elencoVecchio_, &perche));
    if (elencoPresente_ && !elencoLetto_) perche = "l'elenco dei modelli numerici precedente non si può rileggere";
    if (rimesso && std::rename(nomi_.elenco.c_str(), temporaneoElenco_.c_str()) != 0) {
      perche = "Impossibile spostare il file " + nomi_.elenco.string() + ": " + MotivoErrore(errno);
      rimesso = false;
    }
    if (rimesso && elencoPresente_ && !vecchio.Rinomina(&perche)) rimesso = false;
    // Why the old pair could not be put back, beside why the new one could not be put in place.
    if (!rimesso) return AMeta(causa + "\nImpossibile rimettere a posto l'elenco dei modelli numerici precedente: " + perche);
    return Annulla(causa, true);
  }

  // Nothing is in place, or what was is back: the journal goes first, the
  // temporaries it names after it (rule 3). A journal that cannot go leaves
  // the save to be completed, as it says.
  EsitoSalvataggio Annulla(const std::string& causa, bool elencoRimesso) {
    std::string motivo;
    bool durevole = true;
    if (!esecuzione_->TogliGiornale(&motivo, &durevole)) return AMeta(causa + "\n" + motivo);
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
  EsitoSalvataggio MettiPortati() {
    EsecuzioneGiornale& e = *esecuzione_;
    if (!e.Esamina(&errore_) || !e.MettiPortati(&errore_)) return AMeta(ErroreProgetto + errore_);
    e.TogliSostituiti();
    if (!e.TogliCartellaPortati(&errore_)) return AMeta(ErroreProgetto + errore_);
    // Every file is in place: what is left is the journal's removal.
    if (!e.TogliGiornale(&errore_))
      return AMeta("I file del progetto sono al loro posto, ma il salvataggio non è concluso.\n" + errore_);
    if (!e.Lasciati().empty())
      messaggi_.push_back("Il progetto è stato salvato, ma questi file della cartella " + nomi_.cartella.string() +
                          " sono rimasti come erano:" + ElencoFile(e.Lasciati()));
    return EsitoSalvataggio::Salvato;
  }

  const NomiSalvataggio& nomi_;
  const std::vector<uint8_t>& progetto_;
  const std::vector<uint8_t>& elenco_;
  const FilePortati* portati_;
  std::vector<std::string>& messaggi_;
  FileSostitutivo nuovoElenco_, nuovoProgetto_;
  std::error_code ec_;
  std::string errore_;
  // The old list, as it was before the save.
  std::vector<uint8_t> elencoVecchio_;
  bool elencoPresente_ = false, elencoLetto_ = false;
  // The journal, once written.
  Giornale g_;
  fs::path file_;
  std::optional<EsecuzioneGiornale> esecuzione_;
  fs::path temporaneoElenco_;
};

}  // namespace

EsitoSalvataggio ScriviCoppia(const NomiSalvataggio& nomi, const std::vector<uint8_t>& progetto,
                              const std::vector<uint8_t>& elenco, const FilePortati* portati,
                              std::vector<std::string>& messaggi) {
  return ScritturaCoppia(nomi, progetto, elenco, portati, messaggi).Esegui();
}
