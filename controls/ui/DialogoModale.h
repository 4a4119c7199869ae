#pragma once
// The base of every modal editor: the dialog's body above the Italian button
// box ("Accetta", "Annulla", "Help"); Help and F1 open the dialog's help
// context; accepting first commits the field that has the focus, so that a
// value typed and confirmed with Enter is checked while the dialog is still
// on screen.
#include <QDialog>

class QDialogButtonBox;
class QPushButton;
class QVBoxLayout;

class DialogoModale : public QDialog {
  Q_OBJECT

public:
  // contestoHelp < 0: "Help" opens nothing.
  DialogoModale(QWidget* parent, const QString& titolo, int contestoHelp);

  int ContestoHelp() const { return contestoHelp_; }
  QPushButton* Accetta() const { return accetta_; }
  QPushButton* Annulla() const { return annulla_; }
  QPushButton* Help() const { return help_; }

  void accept() override;

protected:
  // Where the derived dialog lays out its controls.
  QVBoxLayout* Corpo() const { return corpo_; }
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void ApriContesto();

  int contestoHelp_;
  QVBoxLayout* corpo_;
  QPushButton* accetta_;
  QPushButton* annulla_;
  QPushButton* help_;
};
