#pragma once
// "Genera relazione": the report file, its format, the chapters and what the
// result chapters print. Every check box writes the report options at once,
// so "Annulla" only closes without generating: the choices are the defaults
// of the next report. `FrmGenRelBase` holds what the verification and the
// design dialogs share.
#include "controls/ui/DialogoModale.h"

#include <filesystem>
#include <functional>
#include <optional>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class TQVCheck;

class FrmGenRelBase : public DialogoModale {
  Q_OBJECT

public:
  // The save dialog; tests script it.
  std::function<std::optional<std::filesystem::path>()> sceltaFile;
  // Opens the written report; by default with the desktop. False when
  // nothing opened it.
  std::function<bool(const QString&)> apri;

  void Button9Click();
  void Button11Click();
  void btGenClick();

protected:
  explicit FrmGenRelBase(QWidget* parent);
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

  // A check box bound to `campo`, in the panel's cell; `nome` finds it.
  TQVCheck* Casella(const char* nome, const QString& testo, int32_t& campo, int riga, int colonna);
  QPushButton* Bottone(const char* nome, const QString& testo, int riga, int colonna);
  void MostraNomeFile();

  virtual void CollegaControlli() = 0;
  virtual void AggiornaAbilitazioni() = 0;
  void Panel2DblClick();

  QFrame* Panel2;
  QGridLayout* griglia_;

private:
  QLabel* LNomef;
};

// The dialog of a verification project.
class TfrmGenRel : public FrmGenRelBase {
  Q_OBJECT

public:
  explicit TfrmGenRel(QWidget* parent = nullptr);

  void Button4Click();
  void Button1Click();
  void Button3Click();
  void Button5Click();

private:
  void CollegaControlli() override;
  void AggiornaAbilitazioni() override;

  TQVCheck *QVCheck1, *QVCheck2, *QVCheck3, *QVCheck4, *QVCheck12, *QVCheck5, *QVCheck6, *QVCheck7, *QVCheck8,
      *QVCheck9, *QVCheck13, *QVCheck18, *QVCheck14, *QVCheck19, *QVCheck10, *QVCheck15, *QVCheck16, *QVCheck17,
      *QVCheck20, *QVCheck11;
  QPushButton *Button4, *Button1, *Button3, *Button5;
};
