#pragma once
// "Stratigrafia": the strata under the block (thickness, inclination, soil)
// with the main values of the soil of the current stratum. Under a barrier
// only the soil of the single stratum is chosen ("Terreno di base"). Stays on
// top, is not modal, frees itself when closed. At most one is open:
// `frmStratigrafia`.
#include <QPointer>
#include <QWidget>

class PannelloTerreno;
class QPushButton;
class QVGrid;

class TfrmStratigrafia : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 14;

  explicit TfrmStratigrafia(QWidget* owner);
  ~TfrmStratigrafia() override;

  void Aggiorna();
  void MostraTerreno(int strato);
  QVGrid* Griglia() const { return griglia_; }
  PannelloTerreno* Pannello() const { return pannello_; }

private:
  void Cella(int colonna, int riga, QVariant& valore);
  void Modificata(int colonna, int riga);
  void Cambiati(bool ricollocare);

  QVGrid* griglia_;
  PannelloTerreno* pannello_;
  QPushButton* aggiungi_;
  QPushButton* inserisci_;
  QPushButton* elimina_;
  bool soloTerreno_;
};

extern QPointer<TfrmStratigrafia> frmStratigrafia;

// The command "Stratigrafia": the open window shown again, or a new one.
void ComandoStratigrafia(QWidget* principale);
