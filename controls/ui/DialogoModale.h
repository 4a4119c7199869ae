#pragma once
// The base of every modal dialog: the dialog's body above the Italian button
// box ("Accetta", "Annulla", "Help"); Help and F1 open the dialog's help
// context; accepting first commits the field that has the focus, so that a
// value typed and confirmed with Enter is checked while the dialog is still
// on screen. A dialog with buttons of its own ("Chiudi", "OK", ...) makes
// them itself and keeps F1, Esc and the commit on accepting.
#include <QDialog>

class QDialogButtonBox;
class QPushButton;
class QVBoxLayout;

class DialogoModale : public QDialog {
  Q_OBJECT

public:
  // contestoHelp < 0: "Help" and F1 open nothing.
  DialogoModale(QWidget* parent, const QString& titolo, int contestoHelp);
  // No button box and no layout: the dialog lays out its body and its own
  // buttons; Accetta(), Annulla(), Help() and Corpo() are null.
  struct PulsantiPropri {};
  DialogoModale(QWidget* parent, const QString& titolo, int contestoHelp, PulsantiPropri);

  int ContestoHelp() const { return contestoHelp_; }
  QPushButton* Accetta() const { return accetta_; }
  QPushButton* Annulla() const { return annulla_; }
  QPushButton* Help() const { return help_; }

  void accept() override;

protected:
  // Where the derived dialog lays out its controls.
  QVBoxLayout* Corpo() const { return corpo_; }
  void keyPressEvent(QKeyEvent* evento) override;
  // What "Help" and F1 do: opens the dialog's help context.
  void ApriContesto();

private:
  int contestoHelp_;
  QVBoxLayout* corpo_ = nullptr;
  QPushButton* accetta_ = nullptr;
  QPushButton* annulla_ = nullptr;
  QPushButton* help_ = nullptr;
};
