#pragma once
// The rule of the modal editors that change the project's records in place:
// copy the records before the dialog opens; on Cancel put the copies back; when
// confirmed, announce a change to the main window only if a record differs
// from its copy. The records need copying and operator==.
//
// The dialog must be destroyed before Concludi: a bound field commits its typed
// text when it goes, and that text would otherwise land after the restore or
// the comparison.
//
//   ModificaProtetta modifica(DatiColata, ModelloImpatto);
//   bool accettato;
//   { TfrmDatiColata d(this); accettato = d.exec() == QDialog::Accepted; }
//   modifica.Concludi(accettato);
#include <tuple>

#include "platform/TipoMsg.h"

// All four change bits: what a confirmed editor announces.
inline constexpr int MSG_TUTTI = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM;

template <class... R>
class ModificaProtetta {
public:
  explicit ModificaProtetta(R&... record) : record_(record...), copie_(record...) {}
  // Left without a conclusion (an exception, an early return): as cancelled.
  ~ModificaProtetta() {
    if (!concluso_) record_ = copie_;
  }
  ModificaProtetta(const ModificaProtetta&) = delete;
  ModificaProtetta& operator=(const ModificaProtetta&) = delete;

  // Cancelled: the records are put back. Confirmed: `bits` go to the main
  // window when a record differs from its copy. True when they were sent.
  bool Concludi(bool accettato, int bits = MSG_TUTTI) {
    if (concluso_) return false;
    concluso_ = true;
    if (!accettato) {
      record_ = copie_;
      return false;
    }
    if (record_ == copie_) return false;
    InviaTipoMsg(bits);
    return true;
  }

private:
  std::tuple<R&...> record_;
  std::tuple<R...> copie_;
  bool concluso_ = false;
};

template <class... R>
ModificaProtetta(R&...) -> ModificaProtetta<R...>;
