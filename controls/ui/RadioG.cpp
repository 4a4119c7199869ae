/*
 * Keeps radio buttons whose ids in the button group are their item indexes, so the checked id is
 * the selection. A button turning on reaches Selezionato, which writes the bound variable before
 * notifying and emitting OnClick.
 */
#include "controls/ui/RadioG.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/ui/NotificaTipoMsg.h"

TRadioG::TRadioG(QWidget* parent)
    : QGroupBox(parent), gruppo_(new QButtonGroup(this)), colonna_(new QVBoxLayout(this)) {
  connect(gruppo_, &QButtonGroup::idToggled, this, &TRadioG::Selezionato);
}

void TRadioG::SetItems(const QStringList& voci) {
  for (QAbstractButton* b : gruppo_->buttons()) {
    gruppo_->removeButton(b);
    delete b;
  }
  for (const QString& v : voci) AggiungiItem(v);
}

void TRadioG::AggiungiItem(const QString& voce) {
  auto* b = new QRadioButton(voce, this);
  gruppo_->addButton(b, Count());
  colonna_->addWidget(b);
}

int TRadioG::Count() const { return static_cast<int>(gruppo_->buttons().size()); }

QRadioButton* TRadioG::Bottone(int indice) const {
  return qobject_cast<QRadioButton*>(gruppo_->button(indice));
}

int TRadioG::ItemIndex() const { return gruppo_->checkedId(); }

void TRadioG::SetItemIndex(int indice) {
  if (QAbstractButton* b = gruppo_->button(indice)) {
    b->setChecked(true);
    return;
  }
  if (QAbstractButton* scelto = gruppo_->checkedButton()) {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // briefly.
    gruppo_->setExclusive(false);
    scelto->setChecked(false);
    gruppo_->setExclusive(true);
  }
}

void TRadioG::SetVar(int* var, int toMain) {
  var_ = var;
  // Widened so that the subtraction cannot overflow. With InitItem 1, a value of 3 selects item 2.
  const long long indice = static_cast<long long>(*var) - initItem_;
  SetItemIndex(indice >= 0 && indice < Count() ? static_cast<int>(indice) : -1);
  toMain_ = toMain != 0;
}

void TRadioG::Selezionato(int indice, bool selezionato) {
  // The button being turned off reports too.
  if (!selezionato) return;
  if (var_) {
    *var_ = indice + initItem_;
    NotificaTipoMsg(this, tipomsg, 0, toMain_);
  }
  emit OnClick();
}
