#pragma once
// "Elenco Didascalie": the captions of a window as a table (view, text,
// anchor, rotation, font), with the switch that shows them, "Aggiungi" and
// "Elimina". Modeless and on top; one at a time, kept in frmElencoDida. The
// owner window is repainted after every change.
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "model/Didascalia.h"

class QPushButton;
class QVGrid;
class TQVCheck;

class TfrmElencoDida : public QWidget {
  Q_OBJECT
public:
  // `attiva`: the owner's switch that shows the captions; `viste`: the names
  // of the owner's views, by view number.
  TfrmElencoDida(QWidget* proprietario, int inglese, int contestoHelp, int* attiva, const QStringList& viste,
                 Lista<DIDASCALIA>* lista);
  ~TfrmElencoDida() override;

  // The rows follow the list again.
  void Aggiorna();
  void Aggiungi();
  void Elimina();

  QVGrid* QVGrid1;
  TQVCheck* QVCheck1;
  QPushButton* btAggiungi;
  QPushButton* btElimina;

private:
  void Carica(int colonna, int riga, QVariant& valore);
  void Modificata(int colonna, int riga);
  void ScegliFontRiga(int riga, QVariant& valore);
  void Ridisegna();

  QPointer<QWidget> proprietario_;
  int inglese_;
  int contestoHelp_;
  QStringList viste_;
  Lista<DIDASCALIA>* lista_;
};

extern QPointer<TfrmElencoDida> frmElencoDida;

// Shows the open list, or opens one for the window's captions (Italian,
// help context 0).
TfrmElencoDida* MostraElencoDidascalie(QWidget* proprietario, int* attiva, const QStringList& viste,
                                       Lista<DIDASCALIA>* lista);
