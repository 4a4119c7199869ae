#pragma once
// "Risultati Verifiche esterne": the external checks of the block for one
// design combination at a time, on five pages (safety factors, thrust, forces,
// resultants, global-stability circles), with "dettagli >>" opening the
// bearing-capacity factors. Stays on top, frees itself when closed; at most
// one, `frmRisultatiEsterni`. It only reads results: whoever discards them
// closes it first (ChiudiFinestreVerifiche).
#include <QPointer>
#include <QWidget>

#include <array>

#include "app/VerificheEsterneTesti.h"

class BarraVerifiche;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVGrid;

class TfrmRisultatiEsterni : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 50;

  // `combinazione` null: the first combination.
  TfrmRisultatiEsterni(QWidget* owner, const int* combinazione);
  ~TfrmRisultatiEsterni() override;

  // Another combination, as the graphics window asks; the detail window is left alone.
  void ImpostaCombinazione(int combinazione);
  void MostraRisultati();
  void ColoraIndicatori();
  void ImpostaPagine();

  int Combinazione() const { return comb_; }
  QTabWidget* Pagine() const { return pagine_; }
  QVGrid* Cerchi() const { return cerchi_; }
  BarraVerifiche* Barra() const { return barra_; }
  // The label of a value by its object name (e.g. "valoreSpintaStatica").
  QLabel* Etichetta(const QString& nome) const;
  // The colour of indicator 0 ... 3 as shown.
  QColor ColoreIndicatore(int i) const;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void Sposta(int direzione);
  void Dettagli();
  void CellaCerchio(int colonna, int riga, QVariant& valore);

  int comb_ = 0;
  TestiVerificheEsterne testi_;
  QTabWidget* pagine_;
  BarraVerifiche* barra_;
  QLabel* labelF_;
  QVGrid* cerchi_;
  QGroupBox* falda_;
  QGroupBox* carichi_;
  QPushButton* dettagli_;
  std::array<QFrame*, 4> indicatori_{};
  std::array<QLabel*, 4> didascalieFattori_{};
  std::array<QLabel*, 4> calcolati_{};
  std::array<QLabel*, 4> richiesti_{};
  std::array<QLabel*, 4> minimi_{};
  QLabel* titoloRichiesti_;
  QLabel* titoloMinimi_;
  std::array<QLabel*, 3> didascalieFalda_{};
  QLabel* didascaliaPassiva_;
};

extern QPointer<TfrmRisultatiEsterni> frmRisultatiEsterni;

// The command "Verifiche Esterne": the open window shown again, or a new one
// at the first combination.
void MostraRisultatiEsterni(QWidget* principale);
// The graphics window's results button: the open window moved to the
// combination, or a new one at it.
void MostraRisultatiEsterni(QWidget* principale, int combinazione);
// The graphics window's combination changed: the open window follows.
void ImpostaCombinazioneRisultatiEsterni(int combinazione);
