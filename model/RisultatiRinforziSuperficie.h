#pragma once
// `RisultatiRinforziSuperficie`: the per-reinforcement results of one slip
// surface, one row of `NumeroRinforzi()` records per result slot, all rows in
// one array in slot order (the order of the file). One array per surface, not
// one per slot: a large project holds thousands of rows, and reading or
// freeing each as its own block was most of the heap work of an open.
//
// The slot count is kept apart from the records: a surface with slots and no
// reinforcement still has its (empty) rows.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "model/RinforzoRisultati.h"

class RisultatiRinforziSuperficie {
public:
  RisultatiRinforziSuperficie() = default;

  // Number of slots (rows).
  size_t size() const { return slot_; }
  bool empty() const { return slot_ == 0; }
  size_t NumeroRinforzi() const { return rinforzi_; }

  // The row of a slot; the slot must be below size().
  std::span<RisultatoRinforzoSuperficie> operator[](size_t slot) {
    return {valori_.data() + slot * rinforzi_, rinforzi_};
  }
  std::span<const RisultatoRinforzoSuperficie> operator[](size_t slot) const {
    return {valori_.data() + slot * rinforzi_, rinforzi_};
  }
  // The result of one reinforcement in a slot; null outside the rows.
  const RisultatoRinforzoSuperficie* Risultato(int slot, int rinforzo) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slot_ || rinforzo < 0 || static_cast<size_t>(rinforzo) >= rinforzi_)
      return nullptr;
    return &valori_[static_cast<size_t>(slot) * rinforzi_ + static_cast<size_t>(rinforzo)];
  }
  RisultatoRinforzoSuperficie* Risultato(int slot, int rinforzo) {
    return const_cast<RisultatoRinforzoSuperficie*>(std::as_const(*this).Risultato(slot, rinforzo));
  }
  // Every record, slot after slot.
  std::span<RisultatoRinforzoSuperficie> Tutti() { return valori_; }
  std::span<const RisultatoRinforzoSuperficie> Tutti() const { return valori_; }

  // Zeroed rows: `slot` of `rinforzi` records.
  void Alloca(size_t slot, size_t rinforzi) {
    valori_.assign(slot * rinforzi, RisultatoRinforzoSuperficie{});
    slot_ = slot;
    rinforzi_ = rinforzi;
  }
  // A row added at the end; false, nothing added, when its length is not
  // that of the rows already there.
  bool AggiungiSlot(std::span<const RisultatoRinforzoSuperficie> riga) {
    if (slot_ > 0 && riga.size() != rinforzi_) return false;
    valori_.insert(valori_.end(), riga.begin(), riga.end());
    rinforzi_ = riga.size();
    ++slot_;
    return true;
  }
  // Takes the records already built, `slot` rows of `rinforzi`; false,
  // nothing changed, when their number is not slot x rinforzi.
  bool Imposta(size_t slot, size_t rinforzi, std::vector<RisultatoRinforzoSuperficie>&& valori) {
    if (valori.size() != slot * rinforzi) return false;
    valori_ = std::move(valori);
    slot_ = slot;
    rinforzi_ = rinforzi;
    return true;
  }
  void clear() {
    valori_.clear();
    slot_ = rinforzi_ = 0;
  }

private:
  std::vector<RisultatoRinforzoSuperficie> valori_;
  size_t slot_ = 0;
  size_t rinforzi_ = 0;
};
