#pragma once
// Drop-down list bound to an int item index. When the user picks an item (even
// the one already chosen) the index is written and the bits of `tipomsg` (tag 0)
// go to the main window or the own form; then OnChange. Code that selects an
// item writes nothing.
#include <QComboBox>

class TQVCombo : public QComboBox {
  Q_OBJECT

public:
  explicit TQVCombo(QWidget* parent = nullptr);

  // Binds and selects item *var; an index outside the list selects nothing.
  void SetVar(int* var, int toMain);

  int tipomsg = 0;  // tpm bits

signals:
  void OnChange();

private:
  void Scelto(int indice);

  int* var_ = nullptr;
  bool toMain_ = false;
};
