#pragma once
// The point editor of a reinforcement type's force-strain diagram: a grid of
// the points beside a line chart of them, editing the given list in place.
#include "controls/ui/DialogoModale.h"

class LPointR;
class QChart;
class QLineSeries;
class QValueAxis;
class QVGrid;

// The diagrams of a type; only the force-strain one is offered.
enum ModoDiagrammaTipo : int { DIAGRAMMA_FORZA_DEFORMAZIONE = 0 };

class TfrmDiagramma : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 18;

  TfrmDiagramma(QWidget* owner, int modo, LPointR& punti);

  QVGrid* Griglia() const { return griglia_; }
  QChart* Grafico() const { return grafico_; }
  QLineSeries* Serie() const { return serie_; }
  QValueAxis* AsseForze() const { return asseY_; }

  void AggiungiPunto();
  void EliminaPunto();

private:
  void CellaCaricata(int colonna, int riga, QVariant& valore);
  void CellaModificata(int colonna, int riga);
  void Aggiorna();

  LPointR& punti_;
  QVGrid* griglia_;
  QChart* grafico_;
  QLineSeries* serie_;
  QValueAxis* asseX_;
  QValueAxis* asseY_;
};
