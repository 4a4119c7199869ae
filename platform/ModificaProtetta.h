#pragma once
// The rule of the modal editors that change the project's records in place:
// copy the records before the dialog opens; on Cancel put the copies back; when
// confirmed, send the given change bits when a record differs from its copy by
// its own operator==, and mark the project modified whenever a record's stored
// image differs (platform/ImmagineSalvata.h): a rename or a colour that the
// record's == leaves out is still an edit the file must keep.
//
// Each record's writer must be in view where the edit is made: a record with
// no stored image there does not compile.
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
#include <utility>

#include "platform/ImmagineSalvata.h"
#include "platform/TipoMsg.h"

// All four change bits: what a confirmed editor announces.
inline constexpr int MSG_TUTTI = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM;

template <class... R>
class ModificaProtetta {
  // A record whose writer is not in view here would compare equal whatever
  // changed, and an edit would go unannounced: it must not compile.
  static_assert((immagine::Salvato<R>() && ...),
                "ModificaProtetta over a record with no stored image: include the header that declares its "
                "writer (Scrivi, or ScriviImmagine beside its type)");

public:
  explicit ModificaProtetta(R&... record) : record_(record...), copie_(record...) {}
  // Left without a conclusion (an exception, an early return): as cancelled.
  ~ModificaProtetta() {
    if (!concluso_) record_ = copie_;
  }
  ModificaProtetta(const ModificaProtetta&) = delete;
  ModificaProtetta& operator=(const ModificaProtetta&) = delete;

  // Cancelled: the records are put back. Confirmed: `bits` go to the main
  // window when a record differs from its copy, MSG_DATACNG with them when a
  // stored image differs, unless `giaSegnato` (another protected edit of the
  // same command has just marked the project modified). True when something
  // was sent.
  bool Concludi(bool accettato, int bits = MSG_TUTTI, bool giaSegnato = false) {
    if (concluso_) return false;
    concluso_ = true;
    if (!accettato) {
      record_ = copie_;
      return false;
    }
    int inviati = UgualiPerParte(std::index_sequence_for<R...>{}) ? 0 : bits;
    if (!giaSegnato && !StesseImmagini(std::index_sequence_for<R...>{})) inviati |= MSG_DATACNG;
    if (inviati == 0) return false;
    InviaTipoMsg(inviati);
    return true;
  }

private:
  // A record without == of its own differs when its image does.
  template <class T>
  static bool Uguali(const T& a, const T& b) {
    if constexpr (requires { a == b; }) return a == b;
    else return StessaImmagine(a, b);
  }
  template <size_t... I>
  bool UgualiPerParte(std::index_sequence<I...>) const {
    return (Uguali(std::get<I>(record_), std::get<I>(copie_)) && ...);
  }
  template <size_t... I>
  bool StesseImmagini(std::index_sequence<I...>) const {
    return (StessaImmagine(std::get<I>(record_), std::get<I>(copie_)) && ...);
  }

  std::tuple<R&...> record_;
  std::tuple<R...> copie_;
  bool concluso_ = false;
};

template <class... R>
ModificaProtetta(R&...) -> ModificaProtetta<R...>;
