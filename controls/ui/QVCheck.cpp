/*
 * Moves one value between a variable and the check mark. Binding reads the variable and sets the
 * mark; from then on the toggled signal drives Cambiato, which writes by kind, notifies, then
 * emits OnClick. Both directions share itype_ and ibit_, so these must match var_.
 */
#include "controls/ui/QVCheck.h"

#include <cassert>
#include <cstdint>

#include "controls/ui/NotificaTipoMsg.h"

namespace {

// Bit 31 is left out, which keeps the shift and the mask clear of the int's sign bit.
bool BitValido(int bit) { return bit >= 0 && bit <= TQVCheck::BIT_MASSIMO; }

}  // namespace

TQVCheck::TQVCheck(QWidget* parent) : QCheckBox(parent) {
  resize(70, 20);
  connect(this, &QCheckBox::toggled, this, &TQVCheck::Cambiato);
}

bool TQVCheck::LeggiVariabile(const void* var) const {
  switch (itype_) {
    case T_INT: return *static_cast<const int*>(var) != 0;
    case T_BOOL: return *static_cast<const uint8_t*>(var) != 0;
    case T_BIT:
      assert(BitValido(ibit_));
      return BitValido(ibit_) && ((*static_cast<const int*>(var) >> ibit_) & 1);
  }
  return false;
}

void TQVCheck::Collega(void* var, TipoIng tipo, int toMain) {
  itype_ = tipo;
  setChecked(LeggiVariabile(var));
  var_ = var;
  toMain_ = toMain != 0;
}

void TQVCheck::SetVar(void* var, int toMain) {
  assert(tipoImpostato_ && "SetVar(void*): SetItype first, or bind with the typed forms");
  if (!tipoImpostato_) return;
  Collega(var, itype_, toMain);
}

void TQVCheck::SetVarBit(void* var, int bit, int toMain) {
  ibit_ = bit;
  Collega(var, T_BIT, toMain);
}

void TQVCheck::Cambiato(bool spuntato) {
  if (var_) {
    switch (itype_) {
      case T_INT: *static_cast<int*>(var_) = spuntato ? 1 : 0; break;
      case T_BOOL: *static_cast<uint8_t*>(var_) = spuntato ? 1 : 0; break;
      case T_BIT:
        if (BitValido(ibit_)) {
          const unsigned maschera = 1u << ibit_;
          unsigned v = static_cast<unsigned>(*static_cast<int*>(var_));
          // Only the chosen bit changes: with bit 3, checking turns 5 into 13 and unchecking turns
          // 13 back into 5.
          v = spuntato ? (v | maschera) : (v & ~maschera);
          *static_cast<int*>(var_) = static_cast<int>(v);
        }
        break;
    }
    NotificaTipoMsg(this, tipomsg, 0, toMain_);
  }
  emit OnClick();
}
