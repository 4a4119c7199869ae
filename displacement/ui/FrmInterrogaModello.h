#pragma once
// "Interroga Modello": the data of the node, block, beam element or interface
// face the user clicked in a model view of the graphics window. Its mode
// (result views, model view, interface views) is fixed when it is created;
// later picks are shown in it as they come, and what a pick does not write
// keeps its previous text. It reads the current model at each pick and holds
// nothing of it.
#include <QPointer>
#include <QWidget>

#include "displacement/InterrogaModello.h"

class QGroupBox;
class QLabel;
class TfrmInterrogaModello;
class Vettore;

extern QPointer<TfrmInterrogaModello> frmInterrogaModello;

class TfrmInterrogaModello : public QWidget {
  Q_OBJECT

public:
  // Result views (modo 0) or model view (modo 1): the picks that are not null,
  // block, element, then node.
  TfrmInterrogaModello(QWidget* owner, int modo, const int* blocco, const int* elemento, const int* nodo,
                       const Vettore* spostamenti);
  // Interface views.
  TfrmInterrogaModello(QWidget* owner, const int* faccia);
  ~TfrmInterrogaModello() override;

  void MostraPunto(int nodo, const Vettore* spostamenti);
  void MostraBlocco(int blocco);
  void MostraElemento(int elemento);
  void MostraFaccia(int faccia);

  int Modo() const { return modo_; }
  QGroupBox* GroupBox1;
  QLabel* Label[10];  // Label[0] is Label1

private:
  void Costruisci();
  void Scrivi(const TestiInterroga& t);

  int modo_;
};
