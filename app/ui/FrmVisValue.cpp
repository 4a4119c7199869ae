/*
 * Fills small tool windows with lines of text computed elsewhere for a point, a combination or a
 * surface. Each window type has its own global pointer, set by the constructor and cleared on
 * close or destruction. The Mostra functions at the end are the entry points: they replace a
 * window of another kind or view, create one if none is registered, feed it the new values and
 * then show it.
 */
#include "app/ui/FrmVisValue.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/TestiPopup.h"
#include "model/SuperficieScorrimento.h"

QPointer<TfrmVisValue> frmVisValue;
QPointer<TfrmVisValueCuneo2> frmVisValueCuneo2;
QPointer<TfrmVisValueStriscia> frmVisValueStriscia;

namespace {

constexpr Qt::WindowFlags STRUMENTO = Qt::Tool | Qt::WindowStaysOnTopHint;

// N is deduced from the window's Label array, so 3, 7 or 14 labels are created. The array holds
// uninitialized pointers until this runs, so each constructor calls it before any text is written.
template <size_t N>
void Linee(QWidget* w, std::array<QLabel*, N>& labels) {
  auto* pannello = new QVBoxLayout(w);
  pannello->setSpacing(2);
  for (QLabel*& l : labels) {
    l = new QLabel(w);
    pannello->addWidget(l);
  }
  w->setMinimumWidth(220);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The comparison keeps an old window, deleted after its close, from clearing the pointer of the
// one that replaced it.
template <class T>
void Libera(QPointer<T>& globale, T* w) {
  if (globale == w) globale = nullptr;
}

// Showing without activation leaves the keyboard focus where it was, so the pop-up does not take
// it from the drawing while the mouse moves.
void Mostra(QWidget* w) {
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  w->show();
}

}  // namespace

// --- Pressures ---

TfrmVisValue::TfrmVisValue(QWidget* owner, int tipo) : QWidget(owner, STRUMENTO), tipo_(tipo) {
  setAttribute(Qt::WA_DeleteOnClose);
  frmVisValue = this;
  Linee(this, Label);
}

TfrmVisValue::~TfrmVisValue() { Libera(frmVisValue, this); }

// The pointer is cleared during close(), before the deferred deletion; MostraValoriPressione
// relies on this when it closes a window and tests the pointer on the next line.
void TfrmVisValue::closeEvent(QCloseEvent* e) {
  Libera(frmVisValue, this);
  QWidget::closeEvent(e);
}

void TfrmVisValue::Scrivi(const std::string& titolo, const std::array<std::string, 3>& righe) {
  setWindowTitle(Q(titolo));
  for (size_t i = 0; i < Label.size(); ++i) Label[i]->setText(Q(righe[i]));
}

// Foundation pressures are worked out from the point on each call. The other kinds go through a
// vertex kept in vertice_, so a call without a point can still show the same vertex for a
// different combination.
void TfrmVisValue::AggiornaValori(const PointR* punto, int combinazione) {
  combinazione_ = combinazione;
  if (tipo_ == VIS_PRESSIONI_FONDAZIONE) {
    if (punto) {
      const LineePressione l = TestiPressioneFondazione(*punto, combinazione_);
      Scrivi(l.titolo, l.righe);
    } else {
      // The empty braces give three empty strings, which blank the labels while the title stays.
      Scrivi("Pressioni sulla fondazione", {});
    }
    return;
  }
  // The vertex is looked up only with both a point and a combination; otherwise the last one found
  // is kept, -1 at the start.
  if (punto && combinazione_ != -1) vertice_ = VerticeSottoPunto(tipo_, *punto);
  // Without a combination the lines are cleared, but the title and the kept vertex remain for the
  // next call.
  if (combinazione_ == -1) {
    for (QLabel* l : Label) l->clear();
    return;
  }
  const LineePressione l = TestiPressione(tipo_, combinazione_, vertice_);
  Scrivi(l.titolo, l.righe);
}

// --- Double wedge ---

TfrmVisValueCuneo2::TfrmVisValueCuneo2(QWidget* owner) : QWidget(owner, STRUMENTO) {
  setAttribute(Qt::WA_DeleteOnClose);
  frmVisValueCuneo2 = this;
  Linee(this, Label);
}

TfrmVisValueCuneo2::~TfrmVisValueCuneo2() { Libera(frmVisValueCuneo2, this); }

void TfrmVisValueCuneo2::closeEvent(QCloseEvent* e) {
  Libera(frmVisValueCuneo2, this);
  QWidget::closeEvent(e);
}

void TfrmVisValueCuneo2::MostraMeccanismo(int indice) {
  const auto righe = TestiDoppioCuneo(indice);
  if (!righe) return;
  setWindowTitle("Meccanismo doppio cuneo");
  for (size_t i = 0; i < Label.size(); ++i) Label[i]->setText(Q((*righe)[i]));
}

// --- Slices ---

TfrmVisValueStriscia::TfrmVisValueStriscia(QWidget* owner, int vista) : QWidget(owner, STRUMENTO), vista_(vista) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Caratteristiche strisce");
  frmVisValueStriscia = this;
  Linee(this, Label);
}

TfrmVisValueStriscia::~TfrmVisValueStriscia() { Libera(frmVisValueStriscia, this); }

void TfrmVisValueStriscia::closeEvent(QCloseEvent* e) {
  Libera(frmVisValueStriscia, this);
  QWidget::closeEvent(e);
}

void TfrmVisValueStriscia::MostraStriscia(const cSuperficieScorrimento& superficie, int numero,
                                          const PointR& punto) {
  const cStriscia* s = superficie.StrisciaInPunto(punto);
  if (!s) return;
  // Pointer subtraction gives the slice's index, which requires s to point into
  // superficie.strisce: a pointer to its fourth element gives 3.
  const int indice = static_cast<int>(s - superficie.strisce.data());
  const auto righe = TestiStriscia(*s, indice, numero);
  // An entry without a value leaves its label with the text it had.
  for (size_t i = 0; i < Label.size(); ++i)
    if (righe[i]) Label[i]->setText(Q(*righe[i]));
}

// --- Commands of the graphics window ---

TfrmVisValue* MostraValoriPressione(QWidget* owner, int tipo, const PointR* punto, int combinazione) {
  // The kind is fixed at construction, so another kind needs a new window. close() clears the
  // global, which makes the next test create it.
  if (frmVisValue && frmVisValue->Tipo() != tipo) frmVisValue->close();
  if (!frmVisValue) new TfrmVisValue(owner, tipo);
  frmVisValue->AggiornaValori(punto, combinazione);
  Mostra(frmVisValue);
  return frmVisValue;
}

TfrmVisValueCuneo2* MostraValoriDoppioCuneo(QWidget* owner, int indice) {
  // There is no kind or view to compare here, so an open window is reused for any surface.
  if (!frmVisValueCuneo2) new TfrmVisValueCuneo2(owner);
  frmVisValueCuneo2->MostraMeccanismo(indice);
  Mostra(frmVisValueCuneo2);
  return frmVisValueCuneo2;
}

TfrmVisValueStriscia* MostraValoriStriscia(QWidget* owner, int vista, const cSuperficieScorrimento& superficie,
                                           int numero, const PointR& punto) {
  // As with the pressure kinds, a change of view closes the window so that a new one is built.
  if (frmVisValueStriscia && frmVisValueStriscia->Vista() != vista) frmVisValueStriscia->close();
  if (!frmVisValueStriscia) new TfrmVisValueStriscia(owner, vista);
  frmVisValueStriscia->MostraStriscia(superficie, numero, punto);
  Mostra(frmVisValueStriscia);
  return frmVisValueStriscia;
}
