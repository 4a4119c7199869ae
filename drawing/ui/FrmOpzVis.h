#pragma once
// "Opzioni": the view options of the check views (page 0) and of the
// displacement-model views (page 1). Modeless and on top; one at a time, kept
// in frmOpzVis. Every control writes its variable and tells the main window to
// redraw the drawings.
#include <QPointer>
#include <QWidget>

class QTabWidget;
class TQVCheck;
class TQVEdit;
class TRadioG;

class TfrmOpzVis : public QWidget {
  Q_OBJECT
public:
  // `strisce`: the caller's switch that shows the slices.
  TfrmOpzVis(QWidget* genitore, int pagina, int* strisce);
  ~TfrmOpzVis() override;

  QTabWidget* pagine;
  TRadioG* RadioG1;
  TQVCheck* QVCheck1;
  TQVEdit* QVEdit1;
  TQVEdit* QVEdit2;
  TQVEdit* QVEdit3;
  TQVEdit* QVEdit5;
  TQVCheck* QVCheck3;
  TQVCheck* QVCheck2;
  TQVEdit* QVEdit4;
};

extern QPointer<TfrmOpzVis> frmOpzVis;

// Shows the window, creating it when there is none; the page of model views
// for views from 12 up.
TfrmOpzVis* MostraOpzioniVista(QWidget* genitore, int vista, int* strisce);
