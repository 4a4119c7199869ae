#include "displacement/EsecuzioneGiornale.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "displacement/FileDiLavoro.h"
#include "displacement/GestioneModelli.h"

namespace fs = std::filesystem;

namespace {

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

bool Guarda(const fs::path& p, ImprontaFile& i, std::string* errore) {
  i = ImprontaDellaVoce(p);
  if (!i.errore) return true;
  *errore = "Impossibile leggere il file " + p.string() + ": " + MotivoErrore(i.errore);
  return false;
}

bool MettiDaParte(const fs::path& percorso, const fs::path& giornale, fs::path* dove, std::string* errore) {
  const FileDiLavoro f = FileDeiGiornali(percorso);
  if (f.errore) {
    *errore = "Impossibile leggere la cartella " + CartellaDi(percorso).string() + ": " + MotivoErrore(f.errore);
    return false;
  }
  std::vector<fs::path> voci = f.temporaneiCoppia;
  const fs::path portati = CartellaFilePortati(percorso);
  ImprontaFile p;
  if (!Guarda(portati, p, errore)) return false;
  if (p.presente) voci.push_back(portati);
  // The journal last: while it stays, so does everything it names.
  voci.push_back(giornale);
  *dove = NuovaCartellaDaParte(percorso, errore);
  if (dove->empty()) return false;
  // Renames move links and pipes as they are, following nothing.
  std::vector<fs::path> spostati;
  for (const fs::path& v : voci) {
    if (std::rename(v.c_str(), (*dove / v.filename()).c_str()) == 0) {
      spostati.push_back(v);
      continue;
    }
    *errore = "Impossibile spostare il file " + v.string() + ": " + MotivoErrore(errno);
    std::vector<std::string> rimasti;
    for (auto it = spostati.rbegin(); it != spostati.rend(); ++it)
      if (std::rename((*dove / it->filename()).c_str(), it->c_str()) != 0) rimasti.push_back(it->filename().string());
    if (rimasti.empty()) {
      std::error_code ec;
      fs::remove(*dove, ec);
      *errore += "; nulla è stato spostato";
    } else {
      *errore += "; questi file sono rimasti nella cartella " + dove->string() + ":" + ElencoFile(rimasti);
    }
    SincronizzaCartella(CartellaDi(percorso));
    return false;
  }
  SincronizzaCartella(*dove);
  SincronizzaCartella(CartellaDi(percorso));
  return true;
}

EsecuzioneGiornale::EsecuzioneGiornale(fs::path percorso, fs::path file, const Giornale& g, bool proprio,
                                       bool salvataggio)
    : percorso_(std::move(percorso)),
      cartella_(CartellaDi(percorso_)),
      file_(std::move(file)),
      g_(g),
      proprio_(proprio),
      salvataggio_(salvataggio) {}

bool EsecuzioneGiornale::EsaminaPasso(Stato& s, bool cartellaValida, std::string* errore) const {
  // The same bytes: by the inode, for a file this folder's save wrote and
  // nothing replaced since; by the signature, read, for any other.
  const auto suo = [&](const fs::path& p, const ImprontaFile& i, bool& si) {
    si = false;
    if (!i.FileComune()) return true;
    if ((proprio_ || salvataggio_) && i.inode == s.inode) {
      si = true;
      return true;
    }
    if (salvataggio_ || static_cast<uint64_t>(i.dimensione) != s.firma.dimensione) return true;
    FirmaContenuto f;
    if (!FirmaDelFile(p, f, errore)) return false;
    si = f == s.firma;
    return true;
  };
  ImprontaFile t;
  if (cartellaValida && !Guarda(s.temporaneo, t, errore)) return false;
  if (!Guarda(s.destinazione, s.posto, errore)) return false;
  bool si = false;
  if (t.presente) {
    if (!suo(s.temporaneo, t, si)) return false;
    s.passo = Passo::Attende;
    s.attuale = t.inode;
    if (si) return true;
  }
  // Something else under the temporary name does not tell the step undone:
  // its place may hold the file already.
  if (!suo(s.destinazione, s.posto, si)) return false;
  s.passo = si ? Passo::Fatto : t.presente ? Passo::Alterato : Passo::Perso;
  s.attuale = s.posto.inode;
  return true;
}

void EsecuzioneGiornale::RendiProprio(Giornale& g) const {
  g.inodeElenco = passi_[0].attuale;
  g.inodeProgetto = passi_[1].attuale;
  if (!g.cartellaPortati.empty()) g.inodeCartellaPortati = ImprontaDellaVoce(cartella_ / g.cartellaPortati).inode;
  for (size_t k = 0; k < g.portati.size(); ++k) {
    g.portati[k].inode = passi_[k + 2].attuale;
    g.portati[k].sostituito = passi_[k + 2].posto;
  }
  for (Giornale::Sostituito& s : g.sostituiti) s.impronta = ImprontaDellaVoce(cartella_ / s.nome);
}

bool EsecuzioneGiornale::Esamina(std::string* errore) {
  passi_.clear();
  cartellaNonValida_.clear();
  const auto passo = [&](fs::path temporaneo, fs::path destinazione, uint64_t inode, const FirmaContenuto& firma) {
    Stato s;
    s.temporaneo = std::move(temporaneo);
    s.destinazione = std::move(destinazione);
    s.inode = inode;
    s.firma = firma;
    passi_.push_back(std::move(s));
  };
  passo(cartella_ / g_.temporaneoElenco, NomeFileElencoModelli(percorso_), g_.inodeElenco, g_.firmaElenco);
  passo(cartella_ / g_.temporaneoProgetto, percorso_, g_.inodeProgetto, g_.firmaProgetto);
  bool cartellaValida = true;
  if (!g_.cartellaPortati.empty()) {
    // What waits is looked for only in the folder the save made, never through a link.
    const fs::path nascosta = cartella_ / g_.cartellaPortati;
    ImprontaFile n;
    if (!Guarda(nascosta, n, errore)) return false;
    cartellaValida = !n.presente || (n.Cartella() && (!proprio_ || n.inode == g_.inodeCartellaPortati));
    if (!cartellaValida)
      cartellaNonValida_ = "la cartella " + nascosta.string() + " non è quella che il salvataggio aveva creato";
    for (const Giornale::Portato& p : g_.portati)
      passo(nascosta / p.nome, cartella_ / p.nome, p.inode, p.firma);
  }
  for (size_t k = 0; k < passi_.size(); ++k)
    if (!EsaminaPasso(passi_[k], k < 2 || cartellaValida, errore)) return false;
  esaminato_ = true;
  return true;
}

bool EsecuzioneGiornale::NienteFatto() const {
  return esaminato_ && passi_[0].passo != Passo::Fatto && passi_[0].passo != Passo::Perso &&
         passi_[1].passo != Passo::Fatto && passi_[1].passo != Passo::Perso;
}

bool EsecuzioneGiornale::CoppiaFatta() const {
  return esaminato_ && passi_[0].passo == Passo::Fatto && passi_[1].passo == Passo::Fatto;
}

bool EsecuzioneGiornale::Completabile(std::string* perche) const {
  if (!esaminato_) return false;
  if (!cartellaNonValida_.empty()) {
    *perche = cartellaNonValida_;
    return false;
  }
  for (const Stato& s : passi_) {
    switch (s.passo) {
      case Passo::Fatto: continue;
      case Passo::Alterato:
        *perche = "il file " + s.temporaneo.string() + " non è quello che il salvataggio aveva scritto";
        return false;
      case Passo::Perso:
        *perche = "il file " + s.temporaneo.string() + " non c'è più, e al suo posto " + s.destinazione.string() +
                  (s.posto.presente ? " c'è un altro file" : " non c'è nulla");
        return false;
      case Passo::Attende:
        // A folder or a link in the place would refuse the file, or be replaced by it, midway.
        if (s.posto.presente && !s.posto.FileComune()) {
          *perche = "impossibile scrivere il file " + s.destinazione.string() +
                    (s.posto.Cartella() ? ": è una cartella" : ": al suo posto c'è qualcosa che non è un file comune");
          return false;
        }
        continue;
    }
  }
  return true;
}

bool EsecuzioneGiornale::Rinomina(Stato& s, std::string* errore) {
  const int err = std::rename(s.temporaneo.c_str(), s.destinazione.c_str()) == 0 ? 0 : errno;
  if (err) {
    *errore = NonScritto(s.destinazione, err);
    SincronizzaCartella(cartella_);
    return false;
  }
  s.passo = Passo::Fatto;
  return true;
}

bool EsecuzioneGiornale::MettiCoppia(std::string* errore) {
  for (int quale : {0, 1}) {
    Stato& s = passi_[static_cast<size_t>(quale)];
    // What is in place already stays; the pair is never put in place by half.
    if (s.passo == Passo::Fatto) continue;
    if (s.passo != Passo::Attende) {
      *errore = "Impossibile scrivere il file " + s.destinazione.string() + ": il file " + s.temporaneo.string() +
                " non è più quello che il salvataggio aveva scritto";
      return false;
    }
    if (!Rinomina(s, errore)) return false;
  }
  SincronizzaCartella(cartella_);
  return true;
}

bool EsecuzioneGiornale::MettiPortati(std::string* errore) {
  for (size_t k = 0; k < g_.portati.size(); ++k) {
    const Giornale::Portato& p = g_.portati[k];
    Stato& s = passi_[k + 2];
    if (s.passo == Passo::Fatto) continue;
    if (s.passo != Passo::Attende) {
      *errore = "Impossibile scrivere il file " + s.destinazione.string() + ": il file " + s.temporaneo.string() +
                " non è più quello che il salvataggio aveva scritto";
      SincronizzaCartella(cartella_);
      return false;
    }
    // A folder or a link there would be replaced by the file, or refuse it.
    if (s.posto.presente && !s.posto.FileComune()) {
      *errore = "Impossibile scrivere il file " + s.destinazione.string() +
                (s.posto.Cartella() ? ": è una cartella" : ": al suo posto c'è qualcosa che non è un file comune");
      SincronizzaCartella(cartella_);
      return false;
    }
    // A file written in its place since the save was left half done is the user's.
    if (proprio_ && s.posto.presente && !StessaImpronta(s.posto, p.sostituito)) {
      lasciati_.push_back(p.nome + ": modificato dopo il salvataggio interrotto, resta com'è");
      continue;
    }
    if (!Rinomina(s, errore)) return false;
  }
  SincronizzaCartella(cartella_);
  return true;
}

std::vector<std::string> EsecuzioneGiornale::Portati(Passo passo) const {
  std::vector<std::string> nomi;
  for (size_t k = 0; k < g_.portati.size() && k + 2 < passi_.size(); ++k)
    if (passi_[k + 2].passo == passo) nomi.push_back(g_.portati[k].nome);
  return nomi;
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
    const int err = ::unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    if (err) lasciati_.push_back(s.nome + ": impossibile eliminarlo (" + MotivoErrore(err) + ")");
  }
  SincronizzaCartella(cartella_);
}

bool EsecuzioneGiornale::TogliCartellaPortati(std::string* errore) {
  if (g_.cartellaPortati.empty()) return true;
  const fs::path nascosta = cartella_ / g_.cartellaPortati;
  const ImprontaFile n = ImprontaDellaVoce(nascosta);
  if (!n.Cartella()) {
    RimuoviCartellaPortati(nascosta);
    return true;
  }
  // An empty folder goes; one that still holds a file brought is set aside whole.
  std::error_code ec;
  if (fs::is_empty(nascosta, ec) && !ec && fs::remove(nascosta, ec)) return true;
  const fs::path dove = NuovaCartellaDaParte(percorso_, errore);
  if (dove.empty()) return false;
  if (std::rename(nascosta.c_str(), (dove / nascosta.filename()).c_str()) != 0) {
    *errore = "Impossibile spostare la cartella " + nascosta.string() + ": " + MotivoErrore(errno);
    fs::remove(dove, ec);
    return false;
  }
  SincronizzaCartella(cartella_);
  lasciati_.push_back("i file portati che non sono stati messi al loro posto sono stati messi da parte nella "
                      "cartella " + (dove / nascosta.filename()).string());
  return true;
}

bool EsecuzioneGiornale::TogliGiornale(std::string* errore, bool* durevole) const {
  const int err = ::unlink(file_.c_str()) == 0 || errno == ENOENT ? 0 : errno;
  if (err) {
    *errore = "Impossibile eliminare il file " + file_.string() + ": " + MotivoErrore(err);
    return false;
  }
  // Gone for good before anything it named goes.
  const bool sincronizzata = SincronizzaCartella(cartella_);
  if (durevole) *durevole = sincronizzata;
  return true;
}
