#pragma once
// "Formato relazione": the fonts, alignments and background colours of the
// report styles, edited in place in the global `OpzFormato`. Every change
// applies at once, so "Annulla" undoes nothing: the next report opened takes
// what was chosen.
#include "controls/ui/DialogoModale.h"

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;
class TPanelColor;
class TRadioG;

class TfrmFRel : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmFRel(QWidget* parent = nullptr);

protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
  // One row: caption, font description, font button, and an alignment group
  // or a colour shape when the style has one.
  QWidget* Riga(const QString& etichetta, int stile, bool allineamento, bool sfondo);
  void ScegliFont(int stile);
  void ScegliSfondo(int stile);
  void AggiornaDescrizioni();

  QTabWidget* pagine_;
  std::array<QLabel*, 20> descrizioni_{};
  std::array<TPanelColor*, 20> sfondi_{};
};
