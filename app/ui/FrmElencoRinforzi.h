#pragma once
// "Elenco Rinforzi": the reinforcement layers of the block, read only.
// Modeless, one at a time (`frmElencoRinforzi`), freed when closed; the rows
// are counted again whenever the window is shown or activated and after a
// change of the units, so that they follow the project in use.
#include <QPointer>
#include <QWidget>

class QVGrid;

class TfrmElencoRinforzi : public QWidget {
  Q_OBJECT

public:
  explicit TfrmElencoRinforzi(QWidget* owner);
  ~TfrmElencoRinforzi() override;

  QVGrid* Griglia() const { return griglia_; }
  void Aggiorna();

protected:
  bool event(QEvent* e) override;

private:
  void CellaCaricata(int colonna, int riga, QVariant& valore);

  QVGrid* griglia_;
};

extern QPointer<TfrmElencoRinforzi> frmElencoRinforzi;

// The command "Elenco rinforzi": the open window shown again, or a new one.
void ComandoElencoRinforzi(QWidget* principale);
