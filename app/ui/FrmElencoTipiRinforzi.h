#pragma once
// "Tipologie rinforzi": the reinforcement types of the project in a read-only
// grid, with the commands that add, edit and delete them. Modeless, one at a
// time (`frmElencoTipiRinforzi`), freed when closed. The rows are counted
// again whenever the window is shown or activated and after a change of the
// units, so that they follow the project in use.
#include <QPointer>
#include <QWidget>

class QPushButton;
class QVGrid;

class TfrmElencoTipiRinforzi : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 16;

  explicit TfrmElencoTipiRinforzi(QWidget* owner);
  ~TfrmElencoTipiRinforzi() override;

  QVGrid* Griglia() const { return griglia_; }
  // The rows, the units and the buttons from the project.
  void Aggiorna();

  void Aggiungi();
  void Modifica();
  void Elimina();

protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void CellaCaricata(int colonna, int riga, QVariant& valore);

  QVGrid* griglia_;
  QPushButton* elimina_;
};

extern QPointer<TfrmElencoTipiRinforzi> frmElencoTipiRinforzi;

// The command "Elenco Tipologie Rinforzi": the open window shown again, or a new one.
void ComandoElencoTipiRinforzi(QWidget* principale);
