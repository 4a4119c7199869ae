#pragma once
// "Profilo terreno": the points of the upstream ground profile, with the
// inclination of the segment ending at each, and the downstream ground. A
// point the profile cannot take is put back. Under a barrier only the
// downstream ground is shown. Stays on top, is not modal, frees itself when
// closed. At most one is open: `frmProfilo`.
#include <QPointer>
#include <QWidget>

class QGroupBox;
class QPushButton;
class QVGrid;

class TfrmProfilo : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 20;

  explicit TfrmProfilo(QWidget* owner);
  ~TfrmProfilo() override;

  // After the profile changed: the table shown again, the change announced,
  // the strata's labels to be placed against the new ground.
  void Aggiorna();
  QVGrid* Griglia() const { return griglia_; }
  QGroupBox* GruppoMonte() const { return monte_; }

private:
  void Cella(int colonna, int riga, QVariant& valore);
  void Modificata(int colonna, int riga);

  QGroupBox* monte_;
  QVGrid* griglia_;
};

extern QPointer<TfrmProfilo> frmProfilo;

// The command "Profilo terreno": the window of the structure type, the open
// one shown again or a new one.
void ComandoProfiloTerreno(QWidget* principale);
