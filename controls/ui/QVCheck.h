#pragma once
// Check box bound to an int, a byte or one bit of an int. Every change of the
// check mark, by the user or by code, writes the variable at once and sends the
// bits of `tipomsg` (tag 0) to the main window or the own form; then OnClick.
//
// Bind with the typed forms. The void* SetVar takes the kind from Itype, which
// must have been set with SetItype first; without it the binding is refused
// (an assertion in debug builds) and the box never writes.
#include <QCheckBox>

#include <cstdint>

enum TipoIng : int {
  T_INT = 0,   // int: non-zero is checked, stored as 1 or 0
  T_BOOL = 1,  // one byte: non-zero is checked, stored as 1 or 0
  T_BIT = 2,   // bit IBit (0..30) of an int; the other bits stay
};

class TQVCheck : public QCheckBox {
  Q_OBJECT

public:
  static constexpr int BIT_MASSIMO = 30;

  explicit TQVCheck(QWidget* parent = nullptr);

  // Sets the check mark from the variable, then binds it: a binding that
  // changes the mark runs OnClick but writes and sends nothing.
  void SetVar(int32_t& var, int toMain) { Collega(&var, T_INT, toMain); }
  void SetVar(uint8_t& var, int toMain) { Collega(&var, T_BOOL, toMain); }
  void SetVar(void* var, int toMain);
  // Binds bit `bit` (0 .. BIT_MASSIMO) of an int (Itype becomes T_BIT).
  void SetVarBit(int32_t& var, int bit, int toMain) { SetVarBit(static_cast<void*>(&var), bit, toMain); }
  void SetVarBit(void* var, int bit, int toMain);

  TipoIng Itype() const { return itype_; }
  void SetItype(TipoIng tipo) {
    itype_ = tipo;
    tipoImpostato_ = true;
  }
  int IBit() const { return ibit_; }
  void SetIBit(int bit) { ibit_ = bit; }

  int tipomsg = 0;  // tpm bits

signals:
  void OnClick();

private:
  void Collega(void* var, TipoIng tipo, int toMain);
  bool LeggiVariabile(const void* var) const;
  void Cambiato(bool spuntato);

  TipoIng itype_ = T_INT;
  int ibit_ = -1;
  void* var_ = nullptr;
  bool toMain_ = false;
  bool tipoImpostato_ = false;  // SetItype was called: the void* form may bind
};
