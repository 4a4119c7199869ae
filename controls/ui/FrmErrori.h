#pragma once
// The window "Errori": the coded analysis errors of the results in use, one per
// line in the colour of its kind, with a "Help" button that opens the help topic
// of the selected error (or a fixed topic given at construction). Stays on top,
// is not modal, frees itself when closed. At most one is open: `frmErrori`.
#include <QPointer>
#include <QWidget>

#include "controls/ui/CarFont.h"

class QPushButton;
class QVGrid;

class TfrmErrori : public QWidget {
  Q_OBJECT

public:
  // The window's own help topic, opened by F1.
  static constexpr int CONTESTO_HELP_FINESTRA = 950;

  // helpContext: the topic of "Help", or -1 for the selected error's code;
  // showHelp = 0 hides the button. The rows are counted now, from the store in use.
  TfrmErrori(QWidget* owner, int helpContext, int showHelp);
  ~TfrmErrori() override;

  QVGrid* Griglia() const { return griglia_; }
  QPushButton* BottoneHelp() const { return help_; }

protected:
  void keyPressEvent(QKeyEvent* e) override;

private:
  void CellaCaricata(int riga, QVariant& valore);
  void Help();

  QVGrid* griglia_ = nullptr;
  QPushButton* help_ = nullptr;
  cCarFont fontTesto_;
  int contestoHelp_;
};

// The open error window, or null.
extern QPointer<TfrmErrori> frmErrori;

// The command "Visualizza errori": the open window shown again, or a new one
// (topic of the selected error, "Help" shown) when there are stored errors.
void VisualizzaErrori(QWidget* principale);
