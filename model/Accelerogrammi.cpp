#include "model/Accelerogrammi.h"

#include <algorithm>
#include <system_error>

#include "model/Accelerogramma.h"
#include "platform/FlussoBinario.h"

namespace fs = std::filesystem;

fs::path cElencoAccelerogrammi::FileAccelerogramma(int i) const { return cartella_ / (Nome(i) + ".acc"); }

int cElencoAccelerogrammi::Aggiungi(cAccelerogramma& a, std::string* errore) {
  const int32_t massimo = id_.empty() ? 0 : *std::max_element(id_.begin(), id_.end());
  a.id = massimo + 1;
  nomi_.push_back(a.nome);
  selezionato_.push_back(1);
  id_.push_back(a.id);
  risultati_.push_back(0);
  riserva_.push_back(0);
  Salva(a, errore);
  return GetCount() - 1;
}

int cElencoAccelerogrammi::Elimina(int i) {
  if (i < 0 || i >= GetCount()) return GetCount();
  if (risultati_[static_cast<size_t>(i)]) EliminaRisultati(i);
  std::error_code ec;
  fs::remove(FileAccelerogramma(i), ec);
  const auto k = static_cast<std::ptrdiff_t>(i);
  nomi_.erase(nomi_.begin() + k);
  selezionato_.erase(selezionato_.begin() + k);
  id_.erase(id_.begin() + k);
  risultati_.erase(risultati_.begin() + k);
  riserva_.erase(riserva_.begin() + k);
  return GetCount();
}

void cElencoAccelerogrammi::EliminaRisultati(int i) {
  if (i < 0 || i >= GetCount()) return;
  std::error_code ec;
  fs::remove(cartella_ / ("dinamica" + std::to_string(Id(i)) + ".din"), ec);
}

void cElencoAccelerogrammi::EliminaRisultatiNonSelezionati() {
  for (int i = 0; i < GetCount(); ++i) {
    if (Selezionato(i) || !Risultati(i)) continue;
    EliminaRisultati(i);
    Risultati(i) = 0;
  }
}

std::unique_ptr<cAccelerogramma> cElencoAccelerogrammi::Carica(int i) const {
  if (i < 0 || i >= GetCount()) return nullptr;
  auto a = std::make_unique<cAccelerogramma>();
  if (!LeggiFileAccelerogramma(FileAccelerogramma(i), *a)) return nullptr;
  return a;
}

bool cElencoAccelerogrammi::Salva(const cAccelerogramma& a, std::string* errore) const {
  return ScriviFileAccelerogramma(cartella_ / (a.nome + ".acc"), a, errore);
}

std::string cElencoAccelerogrammi::NomeDaId(int id, int* nonTrovato) const {
  *nonTrovato = 1;
  // A missing or damaged file only hides its own entry: the search goes on.
  for (int i = 0; i < GetCount(); ++i) {
    cAccelerogramma a;
    if (!LeggiFileAccelerogramma(FileAccelerogramma(i), a) || a.id != id) continue;
    *nonTrovato = 0;
    return a.nome;
  }
  return {};
}

void cElencoAccelerogrammi::Svuota() {
  nomi_.clear();
  selezionato_.clear();
  id_.clear();
  risultati_.clear();
  riserva_.clear();
}

bool cElencoAccelerogrammi::Scrivi(ScrittoreBinario& w) const {
  for (const std::string& n : nomi_)
    if (n.size() > static_cast<size_t>(LunghezzaMassimaNome)) return false;
  w.Int(GetCount());
  if (nomi_.empty()) return true;
  for (const std::string& n : nomi_) {
    w.Int(static_cast<int32_t>(n.size()));
    w.Bytes(n.data(), n.size());
  }
  for (const auto* v : {&selezionato_, &id_, &risultati_, &riserva_})
    for (int32_t x : *v) w.Int(x);
  return true;
}

bool cElencoAccelerogrammi::Leggi(LettoreBinario& r) {
  // Each entry takes at least its length and its four ints.
  const int32_t n = r.Conteggio(4 + 4 * 4);
  cElencoAccelerogrammi letto;
  for (int32_t i = 0; i < n && r.Ok(); ++i) {
    const int32_t lunghezza = r.Conteggio(1, LunghezzaMassimaNome);
    std::string nome(static_cast<size_t>(lunghezza), '\0');
    r.Bytes(nome.data(), nome.size());
    if (!NomeAccelerogrammaValido(nome)) r.Fallisci();
    letto.nomi_.push_back(std::move(nome));
  }
  for (auto* v : {&letto.selezionato_, &letto.id_, &letto.risultati_, &letto.riserva_}) {
    v->resize(static_cast<size_t>(n));
    for (int32_t& x : *v) x = r.Int();
  }
  if (!r.Ok()) return false;
  nomi_ = std::move(letto.nomi_);
  selezionato_ = std::move(letto.selezionato_);
  id_ = std::move(letto.id_);
  risultati_ = std::move(letto.risultati_);
  riserva_ = std::move(letto.riserva_);
  return true;
}
