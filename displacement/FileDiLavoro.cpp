/*
 * Builds the names used by a project's saves, recognises them, and finds them in the project's
 * folder. NomiSalvataggio derives its prefixes once from the project's path, and its methods join
 * or match names against them; only the two that deal with set-aside folders touch the disk.
 * FileDeiGiornali reads the folder once and sorts the entries into lists with those tests.
 */
#include "displacement/FileDiLavoro.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "displacement/GestioneModelli.h"
#include "platform/File.h"

namespace fs = std::filesystem;

namespace {

// What every file of work of `file` begins with.
std::string PrefissoLavoro(const fs::path& file) { return "." + file.filename().string() + "."; }

constexpr std::string_view MessoDaParte = "messo-da-parte.";
// A key, a dot and a key: the temporary of a journal's own write.
constexpr size_t Chiave = 6;

}  // namespace

namespace {

// A journal's own write: a dot, the journal's name, a dot and a key.
bool TemporaneoDiGiornale(std::string_view nome, const NomiSalvataggio& nomi) {
  // The length test comes first because the index of the second dot, counted from the end, would
  // otherwise run below zero.
  if (nome.size() < 2 + Chiave || !nome.starts_with('.') || nome[nome.size() - 1 - Chiave] != '.') return false;
  // "..muro.vlm.salvataggio.Ab12Cd.Ef34Gh" loses its first dot and its last seven characters,
  // leaving the journal's name ".muro.vlm.salvataggio.Ab12Cd".
  return ChiaveTemporaneo(nome.substr(nome.size() - Chiave)) &&
         nomi.NomeDiGiornale(nome.substr(1, nome.size() - 2 - Chiave));
}

}  // namespace

// Members are built in the order of their declaration: `elenco` must stay before prefissoElenco_,
// and prefissoProgetto_ before prefissoGiornale_, which are made from them.
NomiSalvataggio::NomiSalvataggio(const fs::path& p)
    : progetto(p),
      elenco(NomeFileElencoModelli(p)),
      cartella(CartellaDi(p)),
      prefissoProgetto_(PrefissoLavoro(p)),
      prefissoElenco_(PrefissoLavoro(elenco)),
      prefissoGiornale_(prefissoProgetto_ + "salvataggio") {
  blocco = cartella / (prefissoProgetto_ + "blocco-salvataggio");
  portati = cartella / (prefissoProgetto_ + "file-portati");
}

fs::path NomiSalvataggio::Giornale(std::string_view chiave) const {
  return cartella / (prefissoGiornale_ + "." + std::string(chiave));
}

std::string_view NomiSalvataggio::Chiave(std::string_view temporaneo) {
  // A name shorter than a key is returned whole. The result is a view into the caller's string and
  // lives no longer than it.
  return temporaneo.size() < ::Chiave ? temporaneo : temporaneo.substr(temporaneo.size() - ::Chiave);
}

bool NomiSalvataggio::NomeDiGiornale(std::string_view nome) const {
  return nome.size() == prefissoGiornale_.size() + 1 + ::Chiave && nome.starts_with(prefissoGiornale_) &&
         nome[prefissoGiornale_.size()] == '.' && ChiaveTemporaneo(nome.substr(prefissoGiornale_.size() + 1));
}

bool NomiSalvataggio::TemporaneoDellaCoppia(std::string_view nome) const {
  const auto di = [&](const std::string& prefisso) {
    // For "muro.vlm", ".muro.vlm.Ab12Cd" has the right length, 10 + 6; the lock
    // ".muro.vlm.blocco-salvataggio" is too long and is refused.
    return nome.size() == prefisso.size() + ::Chiave && nome.starts_with(prefisso) &&
           ChiaveTemporaneo(nome.substr(prefisso.size()));
  };
  return di(prefissoProgetto_) || di(prefissoElenco_);
}

bool NomiSalvataggio::DiLavoro(std::string_view nome) const {
  return nome.starts_with(prefissoProgetto_) || nome.starts_with(prefissoElenco_);
}

fs::path NomiSalvataggio::NuovaCartellaDaParte(std::string* errore) const {
  std::string modello = (cartella / (prefissoProgetto_ + std::string(MessoDaParte) + "XXXXXX")).string();
  // mkdtemp writes the final name over the six X's, so `modello` must be writable and end with
  // them.
  if (!::mkdtemp(modello.data())) {
    *errore = "Impossibile creare una cartella in " + cartella.string() + ": " + MotivoErrore(errno);
    return {};
  }
  return modello;
}

std::vector<fs::path> NomiSalvataggio::CartelleMesseDaParte() const {
  std::vector<fs::path> cartelle;
  const std::string prefisso = prefissoProgetto_ + std::string(MessoDaParte);
  std::error_code ec;
  for (fs::directory_iterator i(cartella, ec), fine; !ec && i != fine; i.increment(ec))
    if (i->path().filename().string().starts_with(prefisso)) cartelle.push_back(i->path());
  return cartelle;
}

bool FileDiLavoroDelProgetto(std::string_view nome, std::string_view base) {
  if (base.empty() || !nome.starts_with('.')) return false;
  while (nome.starts_with('.')) nome.remove_prefix(1);
  while (base.starts_with('.')) base.remove_prefix(1);
  // ".muro2.vlm.Ab12Cd" is not a file of "muro": the character after the base is "2". The strict
  // size test keeps that index valid.
  return nome.size() > base.size() && nome.starts_with(base) && (nome[base.size()] == '.' || nome[base.size()] == '_');
}

FileDiLavoro FileDeiGiornali(const NomiSalvataggio& nomi) {
  FileDiLavoro f;
  std::error_code ec;
  for (fs::directory_iterator i(nomi.cartella, ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    if (nomi.NomeDiGiornale(nome)) {
      f.giornali.push_back(i->path());
    } else if (TemporaneoDiGiornale(nome, nomi)) {
      // A folder or a link with such a name goes into no list at all.
      if (ImprontaDellaVoce(i->path()).FileComune()) f.temporaneiGiornali.push_back(i->path());
    } else if (nomi.TemporaneoDellaCoppia(nome)) {
      f.temporaneiCoppia.push_back(i->path());
    }
  }
  // A folder that is not there holds none.
  if (ec && ec != std::errc::no_such_file_or_directory) f.errore = ec.value();
  return f;
}

std::vector<fs::path> GiornaliSalvataggio(const fs::path& percorso) {
  return FileDeiGiornali(NomiSalvataggio(percorso)).giornali;
}
