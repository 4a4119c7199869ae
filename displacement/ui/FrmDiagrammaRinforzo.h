#pragma once
// "Diagramma": one object picked in the graphics window, enlarged and painted
// by code: a reinforcement of the project with its force diagram for a design
// combination (kind 0, read off under the mouse), a reinforcement with the
// beam forces of the current model (kind 1), or a block of the current model
// drawn three times with its normal, tangential and combined interface
// diagrams (kind 2). It holds indices only; what they no longer name draws
// nothing.
#include <QPointer>
#include <QWidget>

#include "displacement/VistaDiagramma.h"

class QLabel;
class TCanvas;
class TfrmDiagrammaRinforzo;

extern QPointer<TfrmDiagrammaRinforzo> frmDiagrammaRinforzo;

class TfrmDiagrammaRinforzo : public QWidget {
  Q_OBJECT

public:
  // `conModello`: the model's force scale is taken now (there is a model).
  TfrmDiagrammaRinforzo(QWidget* owner, int conModello);
  ~TfrmDiagrammaRinforzo() override;

  void SetDiagramma(int indice, int combinazione, int modo);

  const VistaDiagramma& Vista() const { return vista_; }
  double ScalaForze() const { return scalaForze_; }
  int Modo() const { return modo_; }
  int Indice() const { return indice_; }
  int Combinazione() const { return combinazione_; }
  QLabel* Label1;

protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  void ImpostaVista();
  void Disegna(TCanvas& c);
  void PrendiScalaForze();

  VistaDiagramma vista_;
  double scalaForze_ = 0.0;
  int indice_ = -1;
  int combinazione_ = -1;
  int modo_ = DIAGRAMMA_RISULTATI;
};
