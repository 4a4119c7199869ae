#pragma once
// "Descrizione terreni": the project's soils, one row each, with the soils in
// use marked " [A]"; soils are added, edited in their editor and deleted here.
// Stays on top, is not modal, frees itself when closed. At most one is open:
// `frmTerreni`.
#include <QPointer>
#include <QWidget>

class QPushButton;
class QVGrid;

class TfrmTerreni : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 12;

  explicit TfrmTerreni(QWidget* owner);
  ~TfrmTerreni() override;

  void Aggiorna();
  QVGrid* Griglia() const { return griglia_; }

protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void Cella(int colonna, int riga, QVariant& valore);
  void Aggiungi();
  void Modifica();
  void Elimina();
  void AbilitaPulsanti();

  QVGrid* griglia_;
  QPushButton* modifica_;
  QPushButton* elimina_;
};

extern QPointer<TfrmTerreni> frmTerreni;

// The command "Elenco terreni": the open list shown again, or a new one.
void ComandoElencoTerreni(QWidget* principale);
