/*
 * Turns the record of a save into lines of text and back: the temporaries that hold the new list
 * and project, the files brought in and those displaced, each with its inode, signature or state.
 * `ScriviGiornale` and `LeggiGiornale` share one fixed order of lines, and most fields have a
 * writing and a reading helper, so both sides must change together. Reading checks the text
 * against the names of the project, not against the inodes on disk. That comparison is left to
 * `ProvenienzaGiornale`, which needs the `Giornale` that a successful reading has filled.
 */
#include "displacement/GiornaleSalvataggio.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <set>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "displacement/FileDiLavoro.h"

namespace fs = std::filesystem;

namespace {

// The third form signs the pair it replaces too; a journal of an earlier form
// is of another folder's program, and is set aside unread.
constexpr std::string_view Intestazione = "velmo salvataggio 3";
// Far more than the lines of a folder of thousands of files.
constexpr size_t DimensioneMassima = size_t{64} << 20;

// The pair, or a file of work of the saves of either of its files.
bool DellaCoppia(const std::string& nome, const NomiSalvataggio& nomi) {
  return nome == nomi.progetto.filename().string() || nome == nomi.elenco.filename().string() || nomi.DiLavoro(nome);
}

std::string Numero(uint64_t n) { return std::to_string(n); }

// The state of a file as the journal keeps it; "-" when there was none.
std::string TestoImpronta(const ImprontaFile& i) {
  // Inode, size and time of writing, as in "812:4096:17000": the same three values that
  // `StessaImpronta` compares, so a state read back can be matched with one on disk.
  if (!i.presente) return "-";
  return Numero(i.inode) + ":" + std::to_string(i.dimensione) + ":" + std::to_string(i.modificato);
}

template <class T>
bool LeggiNumero(std::string_view testo, T& n) {
  // Twenty characters hold the longest 64-bit value, either 20 digits unsigned or a minus and 19
  // digits.
  if (testo.empty() || testo.size() > 20) return false;
  const auto [fine, err] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
  // The number must take up the whole text: "12x" is refused, and so is a value too large for `T`.
  return err == std::errc() && fine == testo.data() + testo.size();
}

bool LeggiImpronta(std::string_view testo, ImprontaFile& i) {
  i = {};
  if (testo == "-") return true;
  std::string_view parti[3];
  for (int k = 0; k < 3; ++k) {
    // The last part takes all that remains, so a third colon ends up inside it and `LeggiNumero`
    // refuses it.
    const size_t fine = k < 2 ? testo.find(':') : testo.size();
    if (fine == std::string_view::npos) return false;
    parti[k] = testo.substr(0, fine);
    testo.remove_prefix(k < 2 ? fine + 1 : fine);
  }
  i.presente = true;
  return LeggiNumero(parti[0], i.inode) && LeggiNumero(parti[1], i.dimensione) &&
         LeggiNumero(parti[2], i.modificato);
}

// A file of the pair before the save: "-" absent, "?" not read, or its signature.
std::string TestoPrima(const Giornale::Prima& p) {
  // The signature is written when there is one; "?" keeps a file that existed but could not be
  // read distinct from one that was absent.
  return !p.presente ? "-" : !p.firmato ? "?" : p.firma.Testo();
}

bool LeggiPrima(std::string_view testo, Giornale::Prima& p) {
  p = {};
  if (testo == "-") return true;
  p.presente = true;
  if (testo == "?") return true;
  p.firmato = true;
  return FirmaContenuto::DaTesto(testo, p.firma);
}

// A line of the journal: `campi` words, each followed by one space, then a name.
struct Riga {
  // Views into the line that was split: they hold as long as its text lives and until the next
  // `DividiRiga` on the same `Riga`. The name is a copy.
  std::vector<std::string_view> campi;
  std::string nome;
};

bool DividiRiga(std::string_view riga, size_t campi, Riga& r, bool conNome) {
  r.campi.clear();
  r.nome.clear();
  for (size_t k = 0; k < campi; ++k) {
    // Without a name the last field runs to the end of the line, so a stray trailing space stays
    // in it and fails the number check.
    const bool ultimo = k + 1 == campi && !conNome;
    const size_t fine = ultimo ? riga.size() : riga.find(' ');
    // A space at position 0 means an empty field, as two spaces in a row would give.
    if (fine == std::string_view::npos || fine == 0) return false;
    r.campi.push_back(riga.substr(0, fine));
    riga.remove_prefix(ultimo ? fine : fine + 1);
  }
  // The name comes last because it may contain spaces: after its fields, "- 812:4096:17000 my
  // file.mgr" leaves "my file.mgr".
  if (conNome) r.nome = std::string(riga);
  return !conNome || NomeNelGiornale(r.nome);
}

}  // namespace

bool NomeNelGiornale(const std::string& nome) {
  // A newline in a name would break the journal's lines, and a slash would lead out of the folder.
  // The explicit length 3 keeps the zero byte in the searched set, which a plain literal would
  // lose.
  return !nome.empty() && nome.size() <= 255 && nome != "." && nome != ".." &&
         nome.find_first_of(std::string_view("/\n\0", 3)) == std::string::npos;
}

bool StessaImpronta(const ImprontaFile& a, const ImprontaFile& b) {
  if (a.presente != b.presente) return false;
  // Two absent files are equal whatever their other fields hold.
  return !a.presente || (a.inode == b.inode && a.dimensione == b.dimensione && a.modificato == b.modificato);
}

bool ScriviGiornale(const fs::path& file, const NomiSalvataggio& nomi, Giornale& g, std::string* errore) {
  FileSostitutivo f(file);
  if (!f.Apri(errore)) return false;
  // Its own inode is the temporary's, which the rename keeps.
  const ImprontaFile se = ImprontaDellaVoce(f.Temporaneo());
  const ImprontaFile cartella = ImprontaDelFile(nomi.cartella);
  // Set in the caller's `g` as well, so after writing it carries the same identities as the file.
  g.inodeGiornale = se.inode;
  g.inodeCartella = cartella.inode;
  std::string t = std::string(Intestazione) + "\n";
  t += "cartella " + Numero(g.inodeCartella) + "\n";
  t += "giornale " + Numero(g.inodeGiornale) + "\n";
  t += "elenco " + Numero(g.inodeElenco) + " " + g.firmaElenco.Testo() + " " + TestoPrima(g.elencoPrima) + " " +
       g.temporaneoElenco + "\n";
  t += "progetto " + Numero(g.inodeProgetto) + " " + g.firmaProgetto.Testo() + " " + TestoPrima(g.progettoPrima) +
       " " + g.temporaneoProgetto + "\n";
  // Without a folder name neither list is written, so `cartellaPortati` must be set whenever
  // `portati` or `sostituiti` has items.
  if (!g.cartellaPortati.empty()) {
    t += "portati " + Numero(g.inodeCartellaPortati) + " " + g.cartellaPortati + "\n";
    for (const Giornale::Portato& p : g.portati)
      t += "+ " + Numero(p.inode) + " " + p.firma.Testo() + " " + TestoImpronta(p.sostituito) + " " + p.nome + "\n";
    for (const Giornale::Sostituito& s : g.sostituiti) t += "- " + TestoImpronta(s.impronta) + " " + s.nome + "\n";
  }
  // A look that failed is said as such, not by whatever errno holds.
  for (const auto& [i, p] : {std::pair{&se, fs::path(f.Temporaneo())}, std::pair{&cartella, nomi.cartella}})
    if (!i->presente) {
      // Nothing has been written to the temporary yet; it is dropped and `file` keeps its former
      // content.
      f.Annulla();
      if (errore)
        *errore = "Impossibile leggere il file " + p.string() + ": " + MotivoErrore(i->errore ? i->errore : ENOENT);
      return false;
    }
  // A short write reaches `Conferma` as false, so that an incomplete journal is not confirmed.
  return f.Conferma(std::fwrite(t.data(), 1, t.size(), f.File()) == t.size(), errore);
}

LetturaGiornale LeggiGiornale(const fs::path& file, const NomiSalvataggio& nomi, Giornale& g, std::string* errore) {
  g = {};
  std::vector<uint8_t> dati;
  bool nonComune = false;
  if (!LeggiFileComune(file, dati, errore, DimensioneMassima, &nonComune)) {
    // Something other than a plain file is no journal at all. For the other failures a second look
    // at the entry tells a file that is there but unreadable from one that has gone.
    if (nonComune) return LetturaGiornale::NonValido;
    const ImprontaFile ora = ImprontaDellaVoce(file);
    return ora.presente || ora.errore ? LetturaGiornale::Illeggibile : LetturaGiornale::Sparito;
  }
  // The lines and fields below are views into this string, which therefore has to outlive them.
  const std::string testo(dati.begin(), dati.end());
  const auto danneggiato = [&] {
    if (errore) *errore = "Il file " + file.string() + " non è un giornale di salvataggio valido";
    return LetturaGiornale::NonValido;
  };
  std::vector<std::string_view> righe;
  for (std::string_view resto = testo; !resto.empty();) {
    const size_t fine = resto.find('\n');
    // The last line needs its newline too, so a text cut off in the middle of a line is refused.
    if (fine == std::string_view::npos) return danneggiato();
    righe.push_back(resto.substr(0, fine));
    resto.remove_prefix(fine + 1);
  }
  // Five lines are the least: heading, folder, journal, list and project. An empty file fails
  // here, having no lines.
  if (righe.size() < 5 || righe[0] != Intestazione) return danneggiato();
  Riga r;
  // Fills the shared `r`, so its fields must be used before the next call. `campi` counts the key
  // word: "cartella 77" has 2.
  const auto intestata = [&](std::string_view riga, const char* chiave, size_t campi, bool conNome) {
    return DividiRiga(riga, campi, r, conNome) && r.campi[0] == chiave;
  };
  if (!intestata(righe[1], "cartella", 2, false) || !LeggiNumero(r.campi[1], g.inodeCartella)) return danneggiato();
  if (!intestata(righe[2], "giornale", 2, false) || !LeggiNumero(r.campi[1], g.inodeGiornale)) return danneggiato();
  // Besides its shape, the line must name a temporary of this project's list; one belonging to
  // another file refuses the journal.
  if (!intestata(righe[3], "elenco", 4, true) || !LeggiNumero(r.campi[1], g.inodeElenco) ||
      !FirmaContenuto::DaTesto(r.campi[2], g.firmaElenco) || !LeggiPrima(r.campi[3], g.elencoPrima) ||
      !TemporaneoDi(r.nome, nomi.elenco))
    return danneggiato();
  g.temporaneoElenco = r.nome;
  if (!intestata(righe[4], "progetto", 4, true) || !LeggiNumero(r.campi[1], g.inodeProgetto) ||
      !FirmaContenuto::DaTesto(r.campi[2], g.firmaProgetto) || !LeggiPrima(r.campi[3], g.progettoPrima) ||
      !TemporaneoDi(r.nome, nomi.progetto))
    return danneggiato();
  g.temporaneoProgetto = r.nome;
  size_t k = 5;
  // Exactly five lines are a complete journal of a save that brought and displaced nothing.
  if (righe.size() == k) return LetturaGiornale::Letto;

  const std::string portati = nomi.portati.filename().string();
  if (!intestata(righe[k], "portati", 2, true) || !LeggiNumero(r.campi[1], g.inodeCartellaPortati) ||
      r.nome != portati)
    return danneggiato();
  g.cartellaPortati = r.nome;
  // A name twice would have one line undo another.
  std::set<std::string> visti;
  // Starts after the "portati" line. The two kinds of line may come in any order, and there may be
  // none.
  for (++k; k < righe.size(); ++k) {
    const std::string_view riga = righe[k];
    if (riga.starts_with("+ ")) {
      Giornale::Portato p;
      if (!DividiRiga(riga, 4, r, true) || !LeggiNumero(r.campi[1], p.inode) ||
          !FirmaContenuto::DaTesto(r.campi[2], p.firma) || !LeggiImpronta(r.campi[3], p.sostituito))
        return danneggiato();
      p.nome = r.nome;
      g.portati.push_back(std::move(p));
    } else if (riga.starts_with("- ")) {
      Giornale::Sostituito s;
      if (!DividiRiga(riga, 2, r, true) || !LeggiImpronta(r.campi[1], s.impronta)) return danneggiato();
      s.nome = r.nome;
      g.sostituiti.push_back(std::move(s));
    } else {
      return danneggiato();
    }
    // One set serves both kinds, so a name cannot be brought in by one line and displaced by
    // another. `r.nome` is still whole here because the branches copy it.
    if (DellaCoppia(r.nome, nomi) || !visti.insert(r.nome).second) return danneggiato();
  }
  return LetturaGiornale::Letto;
}

Provenienza ProvenienzaGiornale(const fs::path& file, const NomiSalvataggio& nomi, const Giornale& g,
                                std::string* errore) {
  const ImprontaFile se = ImprontaDellaVoce(file);
  const ImprontaFile cartella = ImprontaDelFile(nomi.cartella);
  // A failed look is settled first, since it must not pass for a mismatch. `errore` is written
  // without a test and has to point to a string.
  for (const auto& [i, p] : {std::pair{&se, file}, std::pair{&cartella, nomi.cartella}})
    if (i->errore) {
      *errore = "Impossibile leggere il file " + p.string() + ": " + MotivoErrore(i->errore);
      return Provenienza::Ignota;
    }
  // A copied journal has another inode than the one written in it, and a copied folder differs
  // from the recorded folder. The other conditions ask for a plain file of the effective user with
  // a single link.
  return se.FileComune() && se.proprietario == static_cast<uint32_t>(::geteuid()) && se.collegamenti == 1 &&
                 se.inode == g.inodeGiornale && cartella.presente && cartella.inode == g.inodeCartella
             ? Provenienza::Propria
             : Provenienza::Estranea;
}
