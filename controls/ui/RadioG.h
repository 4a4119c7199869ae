#pragma once
// Radio group bound to an int: the value is the item index plus InitItem.
// Every change of the selected item, by the user or by code, writes the value
// and sends the bits of `tipomsg` (tag 0) to the main window or the own form;
// then OnClick.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

class TRadioG : public QGroupBox {
  Q_OBJECT

public:
  explicit TRadioG(QWidget* parent = nullptr);

  void SetItems(const QStringList& voci);
  void AggiungiItem(const QString& voce);
  int Count() const;
  QRadioButton* Bottone(int indice) const;

  // -1 or an index outside the items: nothing selected.
  int ItemIndex() const;
  void SetItemIndex(int indice);

  int InitItem() const { return initItem_; }
  void SetInitItem(int v) { initItem_ = v; }

  // Binds the variable, then selects item *var - InitItem, then takes toMain:
  // a binding that moves the selection writes the same value back, runs
  // OnClick and notifies as the group was bound before (its own form at the
  // first binding). A value with no item selects nothing and writes nothing.
  void SetVar(int* var, int toMain);

  int tipomsg = 0;  // tpm bits

signals:
  void OnClick();

private:
  void Selezionato(int indice, bool selezionato);

  QButtonGroup* gruppo_;
  QVBoxLayout* colonna_;
  int initItem_ = 0;
  int* var_ = nullptr;
  bool toMain_ = false;
};
