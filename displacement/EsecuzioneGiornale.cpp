#include "displacement/EsecuzioneGiornale.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "displacement/GestioneModelli.h"

namespace fs = std::filesystem;

std::function<bool(OperazioneSalvataggio)> GuastoSalvataggio;

bool Guasto(OperazioneSalvataggio operazione) { return GuastoSalvataggio && GuastoSalvataggio(operazione); }

namespace {

fs::path CartellaDi(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// 0, or the reason the rename was refused.
int Rinomina(const fs::path& da, const fs::path& a, OperazioneSalvataggio operazione) {
  if (Guasto(operazione)) return EIO;
  return std::rename(da.c_str(), a.c_str()) == 0 ? 0 : errno;
}

std::string NonScritto(const fs::path& p, int err) {
  return "Impossibile scrivere il file " + p.string() + ": " + MotivoErrore(err);
}

}  // namespace

std::string ElencoFile(const std::vector<std::string>& righe) {
  constexpr size_t massimo = 20;
  std::string testo;
  for (size_t i = 0; i < righe.size() && i < massimo; ++i) testo += "\n  " + righe[i];
  if (righe.size() > massimo) testo += "\n  ... e altri " + std::to_string(righe.size() - massimo);
  return testo;
}

void RimuoviCartellaPortati(const fs::path& cartella) {
  std::error_code ec;
  const ImprontaFile c = ImprontaDellaVoce(cartella);
  // remove_all removes the links inside as links, and follows none.
  if (c.Cartella()) fs::remove_all(cartella, ec);
  else if (c.presente) fs::remove(cartella, ec);
}

EsecuzioneGiornale::EsecuzioneGiornale(fs::path percorso, fs::path file, const Giornale& g, bool proprio,
                                       bool salvataggio)
    : percorso_(std::move(percorso)),
      cartella_(CartellaDi(percorso_)),
      file_(std::move(file)),
      g_(g),
      proprio_(proprio),
      salvataggio_(salvataggio) {}

bool Guarda(const fs::path& p, ImprontaFile& i, std::string* errore) {
  i = ImprontaDellaVoce(p);
  if (!i.errore) return true;
  *errore = "Impossibile leggere il file " + p.string() + ": " + MotivoErrore(i.errore);
  return false;
}

EsecuzioneGiornale::StatoTemporaneo EsecuzioneGiornale::Stato(int quale, std::string* errore) const {
  const std::string& nome = quale == 0 ? g_.temporaneoElenco : g_.temporaneoProgetto;
  const uint64_t inode = quale == 0 ? g_.inodeElenco : g_.inodeProgetto;
  ImprontaFile t, d;
  if (!Guarda(cartella_ / nome, t, errore)) return StatoTemporaneo::Ignoto;
  if (t.FileComune() && (!proprio_ || t.inode == inode)) return StatoTemporaneo::DaMettere;
  if (!Guarda(quale == 0 ? NomeFileElencoModelli(percorso_) : percorso_, d, errore)) return StatoTemporaneo::Ignoto;
  if (proprio_ && d.FileComune() && d.inode == inode) return StatoTemporaneo::InPosto;
  return t.presente ? StatoTemporaneo::Estraneo : StatoTemporaneo::Mancante;
}

EsecuzioneGiornale::Completabile EsecuzioneGiornale::CoppiaCompletabile(std::string* perche) const {
  // What waits is looked for only in the folder the save made, never through a link.
  if (!g_.cartellaPortati.empty()) {
    ImprontaFile n;
    if (!Guarda(cartella_ / g_.cartellaPortati, n, perche)) return Completabile::Ignoto;
    if (n.presente && !(n.Cartella() && (!proprio_ || n.inode == g_.inodeCartellaPortati))) {
      *perche = "la cartella " + (cartella_ / g_.cartellaPortati).string() +
                " non è quella che il salvataggio aveva creato";
      return Completabile::No;
    }
  }
  for (int quale : {0, 1}) {
    const StatoTemporaneo s = Stato(quale, perche);
    if (s == StatoTemporaneo::Ignoto) return Completabile::Ignoto;
    if (s == StatoTemporaneo::DaMettere || s == StatoTemporaneo::InPosto) continue;
    const fs::path t = cartella_ / (quale == 0 ? g_.temporaneoElenco : g_.temporaneoProgetto);
    *perche = "il file " + t.string() +
              (s == StatoTemporaneo::Estraneo ? " non è quello che il salvataggio aveva scritto" : " non c'è più");
    return Completabile::No;
  }
  return Completabile::Si;
}

bool EsecuzioneGiornale::MettiCoppia(std::string* errore) {
  const fs::path destinazioni[] = {NomeFileElencoModelli(percorso_), percorso_};
  const OperazioneSalvataggio operazioni[] = {OperazioneSalvataggio::RinominaElenco,
                                              OperazioneSalvataggio::RinominaProgetto};
  for (int quale : {0, 1}) {
    const fs::path temporaneo = cartella_ / (quale == 0 ? g_.temporaneoElenco : g_.temporaneoProgetto);
    const StatoTemporaneo s = Stato(quale, errore);
    // What is in place already stays; the pair is never put in place by half.
    if (s == StatoTemporaneo::InPosto) continue;
    if (s == StatoTemporaneo::Ignoto) return false;
    if (s != StatoTemporaneo::DaMettere) {
      *errore = "Impossibile scrivere il file " + destinazioni[quale].string() + ": il file " + temporaneo.string() +
                " non è più quello che il salvataggio aveva scritto";
      return false;
    }
    if (const int err = Rinomina(temporaneo, destinazioni[quale], operazioni[quale])) {
      *errore = NonScritto(destinazioni[quale], err);
      SincronizzaCartella(cartella_);
      return false;
    }
  }
  SincronizzaCartella(cartella_);
  return true;
}

bool EsecuzioneGiornale::MettiPortati(std::string* errore) {
  if (g_.cartellaPortati.empty()) return true;
  const fs::path nascosta = cartella_ / g_.cartellaPortati;
  ImprontaFile n;
  if (!Guarda(nascosta, n, errore)) return false;
  // Never a link: what waits is looked for only in the folder the save made.
  const bool cartellaValida = n.Cartella() && (!proprio_ || n.inode == g_.inodeCartellaPortati);
  for (const Giornale::Portato& p : g_.portati) {
    const fs::path destinazione = cartella_ / p.nome;
    ImprontaFile s, d;
    if ((cartellaValida && !Guarda(nascosta / p.nome, s, errore)) || !Guarda(destinazione, d, errore)) {
      SincronizzaCartella(cartella_);
      return false;
    }
    if (s.FileComune() && (!proprio_ || s.inode == p.inode)) {
      // A file written in its place since the save was left half done is the user's.
      if (proprio_ && !salvataggio_ && d.presente && !StessaImpronta(d, p.sostituito)) {
        lasciati_.push_back(p.nome + ": modificato dopo il salvataggio interrotto, resta com'è");
        continue;
      }
      if (const int err = Rinomina(nascosta / p.nome, destinazione, OperazioneSalvataggio::RinominaPortato)) {
        *errore = NonScritto(destinazione, err);
        SincronizzaCartella(cartella_);
        return false;
      }
    } else if (!(proprio_ && d.FileComune() && d.inode == p.inode)) {
      lasciati_.push_back(p.nome + ": non portato, perché la sua copia non c'è più");
    }
  }
  SincronizzaCartella(cartella_);
  return true;
}

void EsecuzioneGiornale::TogliSostituiti() {
  for (const Giornale::Sostituito& s : g_.sostituiti) {
    const fs::path file = cartella_ / s.nome;
    ImprontaFile d;
    std::string motivo;
    if (!Guarda(file, d, &motivo)) {
      lasciati_.push_back(s.nome + ": impossibile eliminarlo (" + MotivoErrore(d.errore) + ")");
      continue;
    }
    if (!d.presente) continue;
    if (d.Cartella()) {
      lasciati_.push_back(s.nome + ": è una cartella, resta com'è");
      continue;
    }
    if (proprio_ && !StessaImpronta(d, s.impronta)) {
      lasciati_.push_back(s.nome + ": modificato dopo il salvataggio interrotto, resta com'è");
      continue;
    }
    const int err = Guasto(OperazioneSalvataggio::RimozioneSostituito) ? EIO
                    : ::unlink(file.c_str()) == 0 || errno == ENOENT ? 0
                                                                     : errno;
    if (err) lasciati_.push_back(s.nome + ": impossibile eliminarlo (" + MotivoErrore(err) + ")");
  }
  SincronizzaCartella(cartella_);
}

void EsecuzioneGiornale::TogliCartellaPortati() const {
  if (!g_.cartellaPortati.empty()) RimuoviCartellaPortati(cartella_ / g_.cartellaPortati);
}

bool EsecuzioneGiornale::TogliGiornale(std::string* errore) const {
  const int err = Guasto(OperazioneSalvataggio::RimozioneGiornale) ? EIO
                  : ::unlink(file_.c_str()) == 0 || errno == ENOENT ? 0
                                                                    : errno;
  if (err) {
    *errore = "Impossibile eliminare il file " + file_.string() + ": " + MotivoErrore(err);
    return false;
  }
  // Gone for good before anything it named goes.
  SincronizzaCartella(cartella_);
  return true;
}
