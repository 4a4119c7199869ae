#pragma once
// Single-line edit bound to a program variable. A dialog binds it once with
// SetVar; from then on the field shows the variable in the display unit of its
// kind, lets through only the keys that can make a valid entry, and when it is
// left (or GetValue is called, or it is destroyed while edited) writes the typed
// value back in internal units, checked against the limits. A value outside the
// limits is refused with a message and the variable keeps its value. When the
// stored value changed, the bits of `tipomsg` go to the main window (toMain) or
// to the field's own form, before the commit returns.
//
// Bind with the typed forms: the kind of the variable comes from its C++ type.
// The void* forms take the kind from Vtype, which must have been set with
// SetVtype first; without it they refuse the binding (an assertion in debug
// builds) and the field never writes. Bind only fields of fixed records: a row
// of an array moves when the array grows, so rows go through QVGrid, or the
// field is bound again after every resize.
//
// Re-typing a value as shown (within 10^-VNumDec in fixed notation) writes
// nothing, so a variable keeps the precision the field cannot show.
#include <QLineEdit>

#include <cstddef>
#include <cstdint>
#include <string>

#include "controls/Unita.h"

class QLabel;

// Kind of the bound variable.
enum TipoEdit : int {
  TDOUBLE = 0,  // double
  TINT = 1,     // int
  TFLOAT = 2,   // float
  TSTRING = 3,  // std::string, UTF-8
  TCHARP = 4,   // fixed char buffer, UTF-8, NUL-terminated
};

enum TipoNotazione : int { _DECIMALE = 0, _ESPONENZIALE = 1 };

class TQVEdit : public QLineEdit {
  Q_OBJECT

public:
  // Colour of a disabled field (Windows colour value: red in the low byte).
  static constexpr int COLORE_DISABILITATO = 0xF0F0E6;

  explicit TQVEdit(QWidget* parent = nullptr);
  ~TQVEdit() override;

  // Binds the field and shows the variable. pMin and pMax, when given, are
  // limits in internal units read again at every commit. toMain != 0 sends the
  // change bits to the main window. The decimals shown are VNumDec adjusted to
  // the display unit.
  void SetVar(double& var, const double* pMin, const double* pMax, int toMain);
  void SetVar(int32_t& var, const double* pMin, const double* pMax, int toMain);
  void SetVar(float& var, const double* pMin, const double* pMax, int toMain);
  void SetVar(std::string& var, const double* pMin, const double* pMax, int toMain);
  // A text longer than the buffer is cut at a character boundary to fit, NUL included.
  template <size_t N>
  void SetVar(char (&buffer)[N], const double* pMin, const double* pMax, int toMain) {
    capacita_ = N;
    Collega(buffer, TCHARP, pMin, pMax, toMain);
  }
  // The kind by Vtype, set before with SetVtype (TCHARP only through the array form).
  void SetVar(void* var, void* pMin, void* pMax, int toMain);

  // Shows another variable of the same kind, keeping limits and target. A
  // variable of another kind is refused.
  void SetNewInd(double& var) { Ricollega(&var, TDOUBLE); }
  void SetNewInd(int32_t& var) { Ricollega(&var, TINT); }
  void SetNewInd(float& var) { Ricollega(&var, TFLOAT); }
  void SetNewInd(std::string& var) { Ricollega(&var, TSTRING); }
  template <size_t N>
  void SetNewInd(char (&buffer)[N]) {
    if (vtype_ == TCHARP) capacita_ = N;
    Ricollega(buffer, TCHARP);
  }
  void SetNewInd(void* var);

  // Re-reads the bound variable after code changed it, and shows it.
  void Aggiorna();
  // Commits the current text now, as leaving the field would.
  void GetValue();
  // Puts `testo` in the field and commits it, as typing it and leaving would.
  void SetValue(const QString& testo);
  // Shows the working value (or the bound text).
  void Update();

  TipoEdit Vtype() const { return vtype_; }
  void SetVtype(TipoEdit tipo) {
    vtype_ = tipo;
    tipoImpostato_ = true;
  }
  TipoUnita VUnita() const { return vunita_; }
  double VMinimo() const { return vminimo_; }
  double VMassimo() const { return vmassimo_; }
  int VNumDec() const { return vnumdec_; }
  TipoNotazione VNotaz() const { return vnotaz_; }

  // Property writers: store when different and redisplay. SetVuni keeps the
  // factor taken at binding; Setndec also sets the decimals the next binding
  // adjusts to the unit.
  void SetVuni(TipoUnita tipo);
  void SetVmin(double v);
  void SetVmax(double v);
  void Setndec(int n);
  // Exponent notation on (1) or off (0), real kinds only.
  void SetExp(int esponenziale);
  // From fixed to exponent notation, real kinds only.
  void ChangeNotazione();
  // Whether Up and Down move the focus to the next or previous control.
  void SetSposta(int sposta) { sposta_ = sposta; }

  // The label that gets the unit label at binding.
  void SetLabelAss(QLabel* etichetta) { vlabelAss_ = etichetta; }
  QLabel* VLabelAss() const { return vlabelAss_; }
  // Writes "caption [unit]" into VLabelAss.
  void SetLabel();

  int tipomsg = 0;  // tpm bits sent when the stored value changes
  int Tag = 0;      // sent with the bits

signals:
  // The form's handlers, after the field's own handling.
  void OnEnter();
  void OnExit();
  // The text changed (typed, deleted or pasted).
  void OnChange();
  // A character key after the filter: the character let through, null when refused.
  void OnKeyPress(QChar tasto);
  // Every key pressed but Up and Down that moved the focus.
  void OnKeyDown(int tasto, Qt::KeyboardModifiers modificatori);

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
  bool Numerico() const { return vtype_ == TDOUBLE || vtype_ == TINT || vtype_ == TFLOAT; }
  void Collega(void* var, TipoEdit tipo, const double* pMin, const double* pMax, int toMain);
  void Ricollega(void* var, TipoEdit tipo);
  void Lega(void* var);
  void Conferma();
  void Filtra(QKeyEvent* evento);
  double LeggiVariabile() const;
  double ADisplay(double interno) const;
  double AInterno(double mostrato) const;
  void AggiornaLimiti();
  bool ControllaLimiti(double interno);
  bool LeggiTesto(const QString& testo, double* mostrato);
  void Ripristina();
  void ScriviBuffer(const QString& testo);
  void TestoModificato(const QString& testo);
  void ColoreAbilitazione();

  TipoEdit vtype_ = TDOUBLE;
  TipoUnita vunita_ = LUNG1;
  double vminimo_ = 0;
  double vmassimo_ = 100;
  int vnumdec_ = 2;
  TipoNotazione vnotaz_ = _DECIMALE;
  QLabel* vlabelAss_ = nullptr;
  QString didascaliaBase_;   // the label's own caption
  QString didascaliaScritta_;  // what SetLabel last wrote into it

  void* var_ = nullptr;
  size_t capacita_ = 0;  // TCHARP: bytes of the buffer
  const double* pMin_ = nullptr;
  const double* pMax_ = nullptr;
  bool tipoImpostato_ = false;  // SetVtype was called: the void* forms may bind
  bool toMain_ = false;
  bool angolo_ = false;    // bound as an angle: ConvertiAngolo instead of a factor
  double valore_ = 0;      // working value, display units
  double fattore_ = 1;     // taken at binding
  double ingresso_ = 0;    // the variable's value when bound or focused, display units
  int numDecBase_ = 2;     // decimals before the unit adjusts them
  bool editato_ = false;   // typed since the field took the focus, not yet committed
  int sposta_ = 1;
};
