#pragma once
// "Coeff. partecipazione": the factors of the items of one base combination,
// beside the base-combinations editor. Stays on top; at most one exists:
// `frmPartecipazione`.
#include <QPointer>
#include <QWidget>

#include <functional>

class QVGrid;

class TfrmPartecipazione : public QWidget {
  Q_OBJECT

public:
  TfrmPartecipazione(QWidget* owner, int indice);
  ~TfrmPartecipazione() override;

  // Shows base combination `indice`.
  void Aggiorna(int indice);

  QVGrid* Griglia() const { return griglia_; }
  // Called after each factor stored.
  std::function<void()> FattoreCambiato;

private:
  void CellaCaricata(int colonna, int riga, QVariant& valore);
  void CellaModificata(int colonna, int riga);

  int indice_ = 0;
  QVGrid* griglia_;
};

extern QPointer<TfrmPartecipazione> frmPartecipazione;
