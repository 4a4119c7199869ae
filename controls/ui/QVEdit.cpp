#include "controls/ui/QVEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include <cassert>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "controls/FormatoNumeri.h"
#include "platform/Utf8.h"
#include "controls/ui/NotificaTipoMsg.h"
#include "controls/ui/PanelColor.h"
#include "controls/ui/TastoCampo.h"
#include "platform/Messaggi.h"

namespace {

// Focus moves that are no entering or leaving: another window or a popup menu
// (the message box of a refused value, the context menu) took the keyboard.
bool CambioFinestra(const QFocusEvent* e) {
  return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

}  // namespace

TQVEdit::TQVEdit(QWidget* parent) : QLineEdit(parent) {
  setText("0");
  resize(70, sizeHint().height());
  ColoreAbilitazione();
  connect(this, &QLineEdit::textEdited, this, &TQVEdit::TestoModificato);
}

TQVEdit::~TQVEdit() {
  // A value typed into the focused field is kept whichever button closed the dialog.
  if (var_ && editato_) Conferma();
}

void TQVEdit::Lega(void* var) {
  var_ = var;
  if (!Numerico()) return;
  vnumdec_ = numDecBase_;
  const double grezzo = LeggiVariabile();
  if (vtype_ == TDOUBLE && grezzo != 0 && std::fabs(grezzo) < std::pow(10.0, -vnumdec_))
    vnotaz_ = _ESPONENZIALE;
  angolo_ = vunita_ == ANGOLI;
  if (!angolo_) fattore_ = FattoreUnita(vunita_, &numDecBase_, &vnumdec_);
  valore_ = ADisplay(grezzo);
  ingresso_ = valore_;
}

void TQVEdit::Collega(void* var, TipoEdit tipo, const double* pMin, const double* pMax, int toMain) {
  vtype_ = tipo;
  Lega(var);
  pMin_ = pMin;
  pMax_ = pMax;
  toMain_ = toMain != 0;
  AggiornaLimiti();
  Update();
  if (vlabelAss_) SetLabel();
}

void TQVEdit::SetVar(double& v, const double* pMin, const double* pMax, int toMain) {
  Collega(&v, TDOUBLE, pMin, pMax, toMain);
}
void TQVEdit::SetVar(int32_t& v, const double* pMin, const double* pMax, int toMain) {
  Collega(&v, TINT, pMin, pMax, toMain);
}
void TQVEdit::SetVar(float& v, const double* pMin, const double* pMax, int toMain) {
  Collega(&v, TFLOAT, pMin, pMax, toMain);
}
void TQVEdit::SetVar(std::string& v, const double* pMin, const double* pMax, int toMain) {
  Collega(&v, TSTRING, pMin, pMax, toMain);
}

void TQVEdit::SetVar(void* var, void* pMin, void* pMax, int toMain) {
  // Vtype defaults to double: an int bound without saying so would be read
  // and written as a double, over its neighbour too.
  const bool tipoNoto = tipoImpostato_ && (vtype_ != TCHARP || capacita_ > 0);
  assert(tipoNoto && "SetVar(void*): SetVtype first, or bind with the typed forms");
  if (!tipoNoto) return;
  Collega(var, vtype_, static_cast<const double*>(pMin), static_cast<const double*>(pMax), toMain);
}

void TQVEdit::Ricollega(void* var, TipoEdit tipo) {
  assert((!var_ || tipo == vtype_) && "SetNewInd: a variable of another kind");
  if (var_ && tipo == vtype_) Lega(var);
  Update();
}

void TQVEdit::SetNewInd(void* var) {
  if (var_) Lega(var);
  Update();
}

void TQVEdit::Aggiorna() {
  if (var_ && Numerico()) {
    valore_ = ADisplay(LeggiVariabile());
    // What is shown now is the variable: leaving without typing must not write it back.
    ingresso_ = valore_;
  }
  Update();
}

void TQVEdit::GetValue() {
  // Committed once: destroying the field later must not write it again (nor
  // show a refusal twice).
  editato_ = false;
  Conferma();
}

void TQVEdit::SetValue(const QString& testo) {
  if (testo != text()) {
    setText(testo);
    setModified(true);
    TestoModificato(testo);
  }
  editato_ = false;
  Conferma();
}

double TQVEdit::LeggiVariabile() const {
  switch (vtype_) {
    case TDOUBLE: return *static_cast<const double*>(var_);
    case TINT: return *static_cast<const int*>(var_);
    case TFLOAT: return *static_cast<const float*>(var_);
    default: return 0;
  }
}

double TQVEdit::ADisplay(double interno) const {
  if (angolo_) {
    ConvertiAngolo(&interno, 1);
    return interno;
  }
  return interno / fattore_;
}

double TQVEdit::AInterno(double mostrato) const {
  if (angolo_) {
    ConvertiAngolo(&mostrato, 0);
    return mostrato;
  }
  return mostrato * fattore_;
}

void TQVEdit::AggiornaLimiti() {
  if (pMin_) vminimo_ = *pMin_;
  if (pMax_) vmassimo_ = *pMax_;
}

void TQVEdit::Update() {
  if (var_ && angolo_ && Numerico() && AngoloSenzaPendenza(LeggiVariabile()) &&
      valore_ == ADisplay(LeggiVariabile())) {
    // The variable as it is, with no slope to show; a value typed over it shows as typed.
    setText(TESTO_SENZA_PENDENZA);
  } else if (var_) {
    switch (vtype_) {
      case TDOUBLE:
      case TFLOAT:
        setText(QString::fromStdString(vnotaz_ == _ESPONENZIALE
                                           ? FormatoEsponenziale(valore_, vnumdec_)
                                           : FormatoFisso(valore_, vnumdec_)));
        break;
      case TINT:
        setText(QString::fromStdString(FormatoFisso(std::trunc(valore_), 0)));
        break;
      case TSTRING:
        setText(QString::fromStdString(*static_cast<const std::string*>(var_)));
        break;
      case TCHARP: {
        const char* b = static_cast<const char*>(var_);
        setText(QString::fromUtf8(b, static_cast<qsizetype>(strnlen(b, capacita_))));
        break;
      }
    }
  }
  update();
}

void TQVEdit::SetVuni(TipoUnita tipo) {
  if (tipo == vunita_) return;
  vunita_ = tipo;
  Update();
}

void TQVEdit::SetVmin(double v) {
  if (v == vminimo_) return;
  vminimo_ = v;
  Update();
}

void TQVEdit::SetVmax(double v) {
  if (v == vmassimo_) return;
  vmassimo_ = v;
  Update();
}

void TQVEdit::Setndec(int n) {
  numDecBase_ = n;
  if (n == vnumdec_) return;
  vnumdec_ = n;
  Update();
}

void TQVEdit::SetExp(int esponenziale) {
  if (vtype_ != TDOUBLE && vtype_ != TFLOAT) return;
  vnotaz_ = esponenziale ? _ESPONENZIALE : _DECIMALE;
  Update();
}

void TQVEdit::ChangeNotazione() {
  if (vtype_ != TDOUBLE && vtype_ != TFLOAT) return;
  if (vnotaz_ == _DECIMALE) vnotaz_ = _ESPONENZIALE;
  Update();
}

void TQVEdit::SetLabel() {
  if (!vlabelAss_) return;
  // Binding again must not repeat the unit: start from the label's own caption.
  QString base = vlabelAss_->text();
  if (base == didascaliaScritta_ && !didascaliaScritta_.isEmpty()) base = didascaliaBase_;
  didascaliaBase_ = base;
  // "Label" is in a caption nobody set.
  QString c = (base.isEmpty() || base.contains("Label")) ? QString() : base + ' ';
  c += QString::fromStdString(EtichettaUnita(vunita_));
  vlabelAss_->setText(c);
  didascaliaScritta_ = c;
}

void TQVEdit::keyPressEvent(QKeyEvent* e) {
  const int tasto = e->key();
  const bool modificatori = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  if (sposta_ && !modificatori && (tasto == Qt::Key_Up || tasto == Qt::Key_Down)) {
    focusNextPrevChild(tasto == Qt::Key_Down);
    e->accept();
    return;
  }
  QPointer<TQVEdit> vivo(this);  // a handler may close the dialog
  emit OnKeyDown(tasto, e->modifiers());
  if (!vivo) return;
  if (tasto == Qt::Key_Delete || tasto == Qt::Key_Backspace) {
    editato_ = true;
    QLineEdit::keyPressEvent(e);
    return;
  }
  Filtra(e);
}

void TQVEdit::Filtra(QKeyEvent* e) {
  const int tasto = e->key();
  // Keys that type nothing (moves, dialog keys, editing shortcuts) keep their
  // usual meaning; pasted text is checked when it is committed.
  const QString t = e->text();
  const bool carattere = !t.isEmpty() && t.at(0).isPrint();
  if (!carattere || ScorciatoiaDiModifica(e)) {
    if (!t.isEmpty() && !ScorciatoiaDiModifica(e) && tasto != Qt::Key_Return &&
        tasto != Qt::Key_Enter && tasto != Qt::Key_Escape && tasto != Qt::Key_Tab &&
        tasto != Qt::Key_Backtab) {
      e->accept();  // another control character
      return;
    }
    QLineEdit::keyPressEvent(e);
    return;
  }
  if (!Numerico()) {
    editato_ = true;
    QLineEdit::keyPressEvent(e);
    emit OnKeyPress(t.at(0));
    return;
  }

  const QChar c = t.at(0);
  AggiornaLimiti();
  const bool reale = vtype_ != TINT;
  const QChar accettato = TastoAmmesso(*this, c, {.reale = reale, .esponente = reale, .negativi = vminimo_ < 0});
  if (accettato.isNull()) {
    e->accept();
    emit OnKeyPress(QChar());
    return;
  }
  editato_ = true;
  if (accettato == c) {
    QLineEdit::keyPressEvent(e);
  } else {
    QKeyEvent sostituito(e->type(), tasto, e->modifiers(), QString(accettato), e->isAutoRepeat(),
                         static_cast<ushort>(e->count()));
    QLineEdit::keyPressEvent(&sostituito);
  }
  emit OnKeyPress(accettato);
}

void TQVEdit::TestoModificato(const QString& testo) {
  editato_ = true;
  // Half-typed entries ("-", "1E", "1E-") are no value yet: the working value
  // waits, and the text is checked when it is committed.
  if (var_) {
    switch (vtype_) {
      case TDOUBLE:
      case TFLOAT: {
        double d;
        if (LeggiReale(testo.toStdString(), &d)) valore_ = d;
        break;
      }
      case TINT: {
        int n;
        if (LeggiIntero(testo.toStdString(), &n)) valore_ = n;
        break;
      }
      case TSTRING: *static_cast<std::string*>(var_) = testo.toStdString(); break;
      case TCHARP: ScriviBuffer(testo); break;
    }
  }
  emit OnChange();
}

void TQVEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (CambioFinestra(e)) return;
  if (var_ && Numerico()) ingresso_ = vtype_ == TINT ? std::trunc(valore_) : valore_;
  editato_ = false;
  emit OnEnter();
}

void TQVEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (CambioFinestra(e)) return;
  QPointer<TQVEdit> vivo(this);  // the main window may close the dialog while it handles the change
  if (var_ && editato_) {
    // Committed once: closing the dialog later must not write this text again
    // over what code may since have put in the variable.
    editato_ = false;
    Conferma();
    if (!vivo) return;
  }
  if (var_) Update();
  emit OnExit();
}

void TQVEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!Numerico() || !DoppioClicSulValore(*this, e)) QLineEdit::mouseDoubleClickEvent(e);
}

void TQVEdit::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) ColoreAbilitazione();
}

void TQVEdit::ColoreAbilitazione() {
  QPalette p = palette();
  p.setColor(QPalette::Base, isEnabled() ? QColor(Qt::white) : ColoreQt(COLORE_DISABILITATO));
  setPalette(p);
}

void TQVEdit::ScriviBuffer(const QString& testo) {
  assert(capacita_ > 0 && "a char buffer is bound with SetVar(buffer, ...)");
  CopiaInBuffer(static_cast<char*>(var_), capacita_, testo.toStdString());
}

void TQVEdit::Ripristina() {
  if (Numerico()) valore_ = ADisplay(LeggiVariabile());
  Update();
}

// Reads a committed text in display units. Empty text or a lone "-" is no
// entry; anything else that is no number is refused with a message. Both show
// the variable again.
bool TQVEdit::LeggiTesto(const QString& testo, double* mostrato) {
  const QString t = testo.trimmed();
  if (t.isEmpty() || t == "-") {
    Ripristina();
    return false;
  }
  bool ok;
  if (vtype_ == TINT) {
    int n = 0;
    ok = LeggiIntero(t.toStdString(), &n);
    *mostrato = n;
  } else {
    ok = LeggiReale(t.toStdString(), mostrato);
  }
  if (!ok) {
    Messaggio("'" + t.toStdString() + "' non \u00E8 un valore numerico valido");
    Ripristina();
  }
  return ok;
}

// False, after the message, for a value outside the limits (or outside what
// the variable can hold).
bool TQVEdit::ControllaLimiti(double interno) {
  // A slope too steep for a double's arc tangent comes back as a right angle.
  bool fuori = interno < vminimo_ || interno > vmassimo_ || (angolo_ && AngoloSenzaPendenza(interno));
  if (vtype_ == TINT) fuori = fuori || interno < INT_MIN || interno > INT_MAX;
  if (vtype_ == TFLOAT) fuori = fuori || std::isinf(static_cast<float>(interno));
  if (!fuori) return true;
  Messaggio("Valore fuori dai limiti ammessi [" + FormatoFisso(vminimo_, 1, 12) + ".." +
            FormatoFisso(vmassimo_, 1, 12) + "]");
  Ripristina();
  return false;
}

// The commit of the text shown (see the header comment).
void TQVEdit::Conferma() {
  if (!var_) return;
  const QString testo = text();
  const double tolleranza =
      (vnumdec_ != 0 && vnotaz_ == _DECIMALE) ? std::pow(10.0, -vnumdec_) : 0.0;
  AggiornaLimiti();
  bool cambiato = false;
  double d = 0;
  switch (vtype_) {
    case TSTRING:
      *static_cast<std::string*>(var_) = testo.toStdString();
      cambiato = isModified();
      break;
    case TCHARP:
      ScriviBuffer(testo);
      cambiato = isModified();
      break;
    case TDOUBLE: {
      if (std::fabs(valore_ - ingresso_) <= tolleranza) {
        valore_ = ingresso_;
        return;
      }
      if (!LeggiTesto(testo, &d)) return;
      const double v = AInterno(d);
      if (!ControllaLimiti(v)) return;
      double& var = *static_cast<double*>(var_);
      cambiato = v != var;
      var = v;
      valore_ = ingresso_ = d;
      break;
    }
    case TINT: {
      if (!LeggiTesto(testo, &d)) return;
      const double v = std::trunc(AInterno(d));
      if (!ControllaLimiti(v)) return;
      int& var = *static_cast<int*>(var_);
      cambiato = static_cast<int>(v) != var;
      var = static_cast<int>(v);
      valore_ = ingresso_ = ADisplay(var);
      break;
    }
    case TFLOAT: {
      if (!LeggiTesto(testo, &d)) return;
      const double v = AInterno(d);
      if (!ControllaLimiti(v)) return;
      float& var = *static_cast<float*>(var_);
      cambiato = static_cast<float>(v) != var;
      var = static_cast<float>(v);
      valore_ = ingresso_ = d;
      break;
    }
  }
  if (cambiato) NotificaTipoMsg(this, tipomsg, Tag, toMain_);
}
