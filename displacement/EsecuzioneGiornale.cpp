/*
 * Examines the files named by a save's journal, then puts them in place, deletes what they
 * displaced and clears up. Esamina fills passi_ with one state per file, told by inode or by
 * signature, and the later renames read those states by position: 0 is the list, 1 the project, k
 * + 2 the k-th file brought. Completa runs the changes in order and removes the journal last, so a
 * step that stops with an error leaves the journal to be found again. What is left alone on the
 * way gathers as lines in lasciati_. MettiDaParte instead moves a journal and its files away,
 * undoing its moves if one fails.
 */
#include "displacement/EsecuzioneGiornale.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string NonScritto(const fs::path& p, int err) {
  return "Impossibile scrivere il file " + p.string() + ": " + MotivoErrore(err);
}

// The end of a message whose start names the file. Callers ask for it only once the place is known
// to hold something that is not a plain file.
std::string NonComune(const ImprontaFile& posto) {
  return posto.Cartella() ? ": è una cartella" : ": al suo posto c'è qualcosa che non è un file comune";
}

}  // namespace

// With 23 lines the first 20 are written and then "... e altri 3"; with exactly 20 there is no
// closing line.
std::string ElencoFile(const std::vector<std::string>& righe) {
  constexpr size_t massimo = 20;
  std::string testo;
  for (size_t i = 0; i < righe.size() && i < massimo; ++i) testo += "\n  " + righe[i];
  if (righe.size() > massimo) testo += "\n  ... e altri " + std::to_string(righe.size() - massimo);
  return testo;
}

// Best effort: an error ends in `ec` and is not passed on, and an absent entry is left at that.
void RimuoviCartellaPortati(const fs::path& cartella) {
  std::error_code ec;
  const ImprontaFile c = ImprontaDellaVoce(cartella);
  // remove_all removes the links inside as links, and follows none.
  if (c.Cartella()) fs::remove_all(cartella, ec);
  else if (c.presente) fs::remove(cartella, ec);
}

// True means only that the look succeeded, so callers still test `presente`. On failure `i` keeps
// the error code, which TogliSostituiti uses for its own message.
bool Guarda(const fs::path& p, ImprontaFile& i, std::string* errore) {
  i = ImprontaDellaVoce(p);
  if (!i.errore) return true;
  *errore = "Impossibile leggere il file " + p.string() + ": " + MotivoErrore(i.errore);
  return false;
}

bool MettiDaParte(const NomiSalvataggio& nomi, const fs::path& giornale, const Giornale* g, fs::path* dove,
                  std::string* errore) {
  // What this journal names and nothing else: another journal's files stay its own.
  std::vector<fs::path> voci;
  if (g) {
    for (const std::string& t : {g->temporaneoElenco, g->temporaneoProgetto, g->cartellaPortati}) {
      // Joined to the folder, an empty name would give the project's folder itself, which would
      // then be listed for moving.
      if (t.empty()) continue;
      ImprontaFile i;
      // Every look comes before the new folder is made, so a failure here returns with nothing
      // created and nothing moved.
      if (!Guarda(nomi.cartella / t, i, errore)) return false;
      if (i.presente) voci.push_back(nomi.cartella / t);
    }
  }
  // The journal last: while it stays, so does everything it names.
  voci.push_back(giornale);
  *dove = nomi.NuovaCartellaDaParte(errore);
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
    // Undone newest first. The journal is never among these: it is the last of `voci`, so once it
    // has moved no rename is left to fail.
    for (auto it = spostati.rbegin(); it != spostati.rend(); ++it)
      if (std::rename((*dove / it->filename()).c_str(), it->c_str()) != 0) rimasti.push_back(it->filename().string());
    // The new folder is removed only when everything went back; otherwise it holds the files named
    // in the message and has to stay.
    if (rimasti.empty()) {
      std::error_code ec;
      fs::remove(*dove, ec);
      *errore += "; nulla è stato spostato";
    } else {
      *errore += "; questi file sono rimasti nella cartella " + dove->string() + ":" + ElencoFile(rimasti);
    }
    SincronizzaCartella(nomi.cartella);
    return false;
  }
  // Each rename changed two folders, so both are flushed: first the one that gained the entries,
  // then the one that lost them.
  SincronizzaCartella(*dove);
  SincronizzaCartella(nomi.cartella);
  return true;
}

// `nomi` and `g` are held by reference and must outlive this object; the path and the two flags
// are its own.
EsecuzioneGiornale::EsecuzioneGiornale(const NomiSalvataggio& nomi, fs::path file, const Giornale& g, bool proprio,
                                       bool salvataggio)
    : nomi_(nomi), file_(std::move(file)), g_(g), proprio_(proprio), salvataggio_(salvataggio) {}

// Fills one Stato from what is on disk. With `cartellaValida` false the temporary is not looked
// at, and the destination still is.
bool EsecuzioneGiornale::EsaminaPasso(Stato& s, bool cartellaValida, const Giornale::Prima* prima,
                                      std::string* errore) const {
  ImprontaFile t;
  if (cartellaValida && !Guarda(s.temporaneo, t, errore)) return false;
  if (!Guarda(s.destinazione, s.posto, errore)) return false;
  s.temporaneoPresente = t.presente;
  // Whether the plain file `i` holds the bytes signed `f`: read only where
  // the size matches, and the place read once.
  std::optional<FirmaContenuto> firmaPosto;
  // `tiene` returns false both for other bytes and for a file that could not be read. This flag
  // tells the two apart, so that a read error makes the whole look fail instead of passing for a
  // lost file.
  bool letto = true;
  const auto tiene = [&](const fs::path& p, const ImprontaFile& i, const FirmaContenuto& f, bool posto) {
    if (!i.FileComune() || static_cast<uint64_t>(i.dimensione) != f.dimensione) return false;
    // The place may be compared twice, with the new signature and with the one from before the
    // save; the second comparison uses the signature kept from the first.
    if (posto && firmaPosto) return *firmaPosto == f;
    FirmaContenuto letta;
    if (!FirmaDelFile(p, letta, errore)) {
      letto = false;
      return false;
    }
    if (posto) firmaPosto = letta;
    return letta == f;
  };
  // Rule 5. The signed bytes: by the inode, for a file this folder's save wrote and
  // nothing replaced since; by the signature, read, for any other. The save
  // itself reads nothing again.
  const auto suo = [&](const fs::path& p, const ImprontaFile& i, bool posto) {
    if (!i.FileComune()) return false;
    // An inode number means something only on the file system where it was recorded. For a journal
    // from elsewhere, carried out by a completion, both flags are false and the signature alone
    // decides.
    if ((proprio_ || salvataggio_) && i.inode == s.inode) return true;
    return !salvataggio_ && tiene(p, i, s.firma, posto);
  };
  // The place is judged first. If it already holds the signed bytes the step is done, and a
  // temporary still lying there is not read.
  const bool fatto = suo(s.destinazione, s.posto, true);
  const bool attende = !fatto && letto && t.presente && suo(s.temporaneo, t, false);
  if (!letto) return false;
  s.passo = fatto ? Passo::Fatto : attende ? Passo::Attende : Passo::Perso;
  // The inode of the temporary while it waits, otherwise that of whatever the place holds.
  // RendiProprio copies it into the journal.
  s.attuale = attende ? t.inode : s.posto.inode;
  if (prima && !salvataggio_) {
    // A place that held a file must hold the same signed bytes, so one recorded without a
    // signature never counts as unchanged. A place that was empty must still be empty.
    s.comePrima = prima->presente ? prima->firmato && tiene(s.destinazione, s.posto, prima->firma, true)
                                  : !s.posto.presente;
    if (!letto) return false;
  }
  return true;
}

// `g` must list the same brought files in the same order as the journal examined, because its k-th
// entry is filled from passi_[k + 2].
void EsecuzioneGiornale::RendiProprio(Giornale& g) const {
  g.inodeElenco = passi_[0].attuale;
  g.inodeProgetto = passi_[1].attuale;
  if (!g.cartellaPortati.empty()) g.inodeCartellaPortati = ImprontaDellaVoce(nomi_.cartella / g.cartellaPortati).inode;
  for (size_t k = 0; k < g.portati.size(); ++k) {
    g.portati[k].inode = passi_[k + 2].attuale;
    g.portati[k].sostituito = passi_[k + 2].posto;
  }
  // Esamina does not look at the files to be deleted, so their state is taken here, at the moment
  // of the call.
  for (Giornale::Sostituito& s : g.sostituiti) s.impronta = ImprontaDellaVoce(nomi_.cartella / s.nome);
}

bool EsecuzioneGiornale::Esamina(std::string* errore) {
  // Emptied first, so that a second look replaces the first one's steps instead of adding to them
  // and shifting the positions.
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
  passo(nomi_.cartella / g_.temporaneoElenco, nomi_.elenco, g_.inodeElenco, g_.firmaElenco);
  passo(nomi_.cartella / g_.temporaneoProgetto, nomi_.progetto, g_.inodeProgetto, g_.firmaProgetto);
  bool cartellaValida = true;
  if (!g_.cartellaPortati.empty()) {
    // What waits is looked for only in the folder the save made, never through a link.
    const fs::path nascosta = nomi_.cartella / g_.cartellaPortati;
    ImprontaFile n;
    if (!Guarda(nascosta, n, errore)) return false;
    // An absent folder is accepted, since its files may all have been put in place already. One
    // that is present must be a real folder and, for a journal of this folder, the very one
    // recorded by inode.
    cartellaValida = !n.presente || (n.Cartella() && (!proprio_ || n.inode == g_.inodeCartellaPortati));
    if (!cartellaValida)
      cartellaNonValida_ = "la cartella " + nascosta.string() + " non è quella che il salvataggio aveva creato";
    for (const Giornale::Portato& p : g_.portati) passo(nascosta / p.nome, nomi_.cartella / p.nome, p.inode, p.firma);
  }
  const Giornale::Prima* prima[] = {&g_.elencoPrima, &g_.progettoPrima};
  // The pair's temporaries lie directly in the project's folder, so a wrong hidden folder does not
  // affect them. Only the pair has an earlier state to compare with; brought files get null.
  for (size_t k = 0; k < passi_.size(); ++k)
    if (!EsaminaPasso(passi_[k], k < 2 || cartellaValida, k < 2 ? prima[k] : nullptr, errore)) return false;
  esaminato_ = true;
  return true;
}

// False before a successful Esamina, and also when the save itself runs the journal, because
// comePrima is not worked out then.
bool EsecuzioneGiornale::Intatto() const { return esaminato_ && passi_[0].comePrima && passi_[1].comePrima; }

bool EsecuzioneGiornale::UnicaCopia() const { return Intatto() && !g_.progettoPrima.presente; }

// Meant for a step that is Perso; the callers have ruled out the other two states.
std::string EsecuzioneGiornale::NonPiuComeScritto(const Stato& s) const {
  return s.temporaneoPresente ? "il file " + s.temporaneo.string() + " non è quello che il salvataggio aveva scritto"
                              : "il file " + s.temporaneo.string() + " non c'è più, e al suo posto " +
                                    s.destinazione.string() +
                                    (s.posto.presente ? " c'è un altro file" : " non c'è nulla");
}

bool EsecuzioneGiornale::Completabile(std::string* perche) const {
  if (!esaminato_) return false;
  // Refuses even if every brought file is already in place: a folder that is not the save's stops
  // the completion as a whole.
  if (!cartellaNonValida_.empty()) {
    *perche = cartellaNonValida_;
    return false;
  }
  for (const Stato& s : passi_) {
    if (s.passo == Passo::Perso) {
      *perche = NonPiuComeScritto(s);
      return false;
    }
    // A folder or a link in the place would refuse the file, or be replaced by it, midway.
    if (s.passo == Passo::Attende && s.posto.presente && !s.posto.FileComune()) {
      *perche = "impossibile scrivere il file " + s.destinazione.string() + NonComune(s.posto);
      return false;
    }
  }
  return true;
}

bool EsecuzioneGiornale::Rinomina(Stato& s, std::string* errore) {
  if (std::rename(s.temporaneo.c_str(), s.destinazione.c_str()) != 0) {
    // Saved at once, because building the message below may change errno.
    const int err = errno;
    // A file brought waits where the user does not look: both names are said.
    *errore = s.temporaneo.parent_path() == nomi_.cartella
                  ? NonScritto(s.destinazione, err)
                  : "Impossibile mettere al suo posto, " + s.destinazione.string() + ", il file " +
                        s.destinazione.filename().string() + " che il salvataggio ha portato e che attende in " +
                        s.temporaneo.parent_path().string() + ": " + MotivoErrore(err);
    // Earlier renames of the same run may have succeeded, and they are flushed although this one
    // failed.
    SincronizzaCartella(nomi_.cartella);
    return false;
  }
  // Marks the step as done, so a later call skips it and does not look for a temporary that has
  // moved.
  s.passo = Passo::Fatto;
  return true;
}

bool EsecuzioneGiornale::MettiCoppia(std::string* errore) {
  for (size_t quale : {0u, 1u}) {
    Stato& s = passi_[quale];
    // What is in place already stays; the pair is never put in place by half.
    if (s.passo == Passo::Fatto) continue;
    if (s.passo != Passo::Attende) {
      *errore = "Impossibile scrivere il file " + s.destinazione.string() + ": " + NonPiuComeScritto(s);
      return false;
    }
    if (!Rinomina(s, errore)) return false;
  }
  SincronizzaCartella(nomi_.cartella);
  return true;
}

bool EsecuzioneGiornale::MettiPortati(std::string* errore) {
  for (size_t k = 0; k < g_.portati.size(); ++k) {
    const Giornale::Portato& p = g_.portati[k];
    Stato& s = passi_[k + 2];
    if (s.passo == Passo::Fatto) continue;
    std::string perche;
    if (s.passo != Passo::Attende) perche = ": " + NonPiuComeScritto(s);
    // A folder or a link there would be replaced by the file, or refuse it.
    else if (s.posto.presente && !s.posto.FileComune()) perche = NonComune(s.posto);
    if (!perche.empty()) {
      *errore = "Impossibile scrivere il file " + s.destinazione.string() + perche;
      SincronizzaCartella(nomi_.cartella);
      return false;
    }
    // A file written in its place since the save was left half done is the user's.
    if (proprio_ && s.posto.presente && !StessaImpronta(s.posto, p.sostituito)) {
      lasciati_.push_back(p.nome + ": modificato dopo il salvataggio interrotto, resta com'è");
      // The step stays Attende and its file stays in the hidden folder. TogliCartellaPortati then
      // finds that folder not empty and sets it aside whole.
      continue;
    }
    if (!Rinomina(s, errore)) return false;
  }
  SincronizzaCartella(nomi_.cartella);
  return true;
}

std::vector<std::string> EsecuzioneGiornale::Portati(Passo passo) const {
  std::vector<std::string> nomi;
  // Before Esamina passi_ is empty, and the second bound keeps the index inside it.
  for (size_t k = 0; k < g_.portati.size() && k + 2 < passi_.size(); ++k)
    if (passi_[k + 2].passo == passo) nomi.push_back(g_.portati[k].nome);
  return nomi;
}

EsecuzioneGiornale::Cambiamenti EsecuzioneGiornale::Cambia() const {
  Cambiamenti c;
  const auto passo = [&](const Stato& s) {
    // A step already done changes nothing and is left out. Of the others, a place that holds
    // something counts as replaced and an empty one as added.
    if (s.passo != Passo::Fatto) (s.posto.presente ? c.sostituiti : c.aggiunti).push_back(s.destinazione.filename().string());
  };
  // The project first, as the user knows it.
  passo(passi_[1]);
  passo(passi_[0]);
  for (size_t k = 2; k < passi_.size(); ++k) passo(passi_[k]);
  for (const Giornale::Sostituito& s : g_.sostituiti)
    if (ImprontaDellaVoce(nomi_.cartella / s.nome).presente) c.eliminati.push_back(s.nome);
  return c;
}

// Has no result to return: a file that cannot be removed becomes a line in lasciati_ and the loop
// goes on with the next.
void EsecuzioneGiornale::TogliSostituiti() {
  for (const Giornale::Sostituito& s : g_.sostituiti) {
    const fs::path file = nomi_.cartella / s.nome;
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
    // ENOENT means the file went between the look and the removal, which is the result wanted.
    // unlink removes a link itself, not what it points to.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
      lasciati_.push_back(s.nome + ": impossibile eliminarlo (" + MotivoErrore(errno) + ")");
  }
  SincronizzaCartella(nomi_.cartella);
}

bool EsecuzioneGiornale::TogliCartellaPortati(std::string* errore) {
  if (g_.cartellaPortati.empty()) return true;
  const fs::path nascosta = nomi_.cartella / g_.cartellaPortati;
  const ImprontaFile n = ImprontaDellaVoce(nascosta);
  // Covers an absent entry as well as a link or a file with that name; none of them holds files
  // brought.
  if (!n.Cartella()) {
    RimuoviCartellaPortati(nascosta);
    return true;
  }
  // An empty folder goes; one that still holds a file brought is set aside whole.
  std::error_code ec;
  // fs::remove takes only an empty folder. Should a file appear after the test, the removal fails
  // and the folder is set aside below.
  if (fs::is_empty(nascosta, ec) && !ec && fs::remove(nascosta, ec)) return true;
  const fs::path dove = nomi_.NuovaCartellaDaParte(errore);
  if (dove.empty()) return false;
  if (std::rename(nascosta.c_str(), (dove / nascosta.filename()).c_str()) != 0) {
    *errore = "Impossibile spostare la cartella " + nascosta.string() + ": " + MotivoErrore(errno);
    // The rename failed, so the folder just made is still empty and can go.
    fs::remove(dove, ec);
    return false;
  }
  SincronizzaCartella(nomi_.cartella);
  lasciati_.push_back("i file portati che non sono stati messi al loro posto sono stati messi da parte nella "
                      "cartella " + (dove / nascosta.filename()).string());
  return true;
}

bool EsecuzioneGiornale::TogliGiornale(std::string* errore, bool* durevole) const {
  if (::unlink(file_.c_str()) != 0 && errno != ENOENT) {
    *errore = "Impossibile eliminare il file " + file_.string() + ": " + MotivoErrore(errno);
    return false;
  }
  // Gone for good before anything it named goes.
  const bool sincronizzata = SincronizzaCartella(nomi_.cartella);
  // A failed flush does not make the call fail: the entry is gone, and only `durevole` says that
  // this may not have reached the disk.
  if (durevole) *durevole = sincronizzata;
  return true;
}

bool EsecuzioneGiornale::Completa(std::string* errore) {
  // Displaced files are deleted only after every rename has had its turn without an error, so a
  // refusal here leaves them all.
  if (!MettiCoppia(errore) || !MettiPortati(errore)) return false;
  TogliSostituiti();
  // If the hidden folder can be neither removed nor set aside, the journal stays, since it still
  // names the files in there.
  return TogliCartellaPortati(errore) && TogliGiornale(errore);
}
