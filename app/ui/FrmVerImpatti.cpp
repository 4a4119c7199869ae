/*
 * Builds a result window from a text grid and a label under it. The grid stores no results: it
 * asks CellaImpatto for each cell as it loads, and a change of row rewrites the label through
 * TestoPassoColata. The constructor registers the window in the global pointer, and closing or
 * destroying it clears that pointer, which is how MostraRisultatiImpatti knows whether to reuse a
 * window or create one.
 */
#include "app/ui/FrmVerImpatti.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/VerificheImpattiTesti.h"
#include "app/ui/FrmVerBarra.h"
#include "controls/ui/QVGrid.h"

QPointer<TfrmRisultatiImpatti> frmRisultatiImpatti;

TfrmRisultatiImpatti::TfrmRisultatiImpatti(QWidget* owner) : QWidget(owner, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmRisultatiImpatti");
  setWindowTitle("Risultati");
  frmRisultatiImpatti = this;
  auto* colonna = new QVBoxLayout(this);
  griglia_ = new QVGrid(this);
  griglia_->setObjectName("QVGrid1");
  QVGrid& g = *griglia_;
  struct Colonna {
    const char* intestazione;
    const char* suggerimento;
    TipoUnita unita;
    int larghezza;
  };
  static const Colonna Colonne[7] = {{"N°", "", UDIM, 40},
                                     {"Ex ", "Azione orizzontale alla quota di verifica", FORZA1, 80},
                                     {"Rx ", "Resistenza allo scorrimento", FORZA1, 80},
                                     {"FSs", "Fattore di sicurezza allo scorrimento", UDIM, 80},
                                     {"Mrib ", "Momento ribaltante", MOMENTO, 80},
                                     {"Mstab ", "Momento stabilizzante", MOMENTO, 80},
                                     {"FSr", "Fattore di sicurezza al ribaltamento", UDIM, 80}};
  // Grid columns count from 1 and the table from 0, so column 4 takes Colonne[3], "FSs".
  for (int c = 1; c <= 7; ++c) {
    const Colonna& k = Colonne[c - 1];
    g.SetVarCol(c, DATO_STRINGA, k.unita, 2, 0, 100);
    if (*k.suggerimento)
      g.SetColHeader(c, QString::fromUtf8(k.intestazione), QString::fromUtf8(k.suggerimento), ALLINEA_CENTRO);
    else
      g.SetColHeader(c, QString::fromUtf8(k.intestazione), ALLINEA_CENTRO);
    g.SetWidthCol(c, k.larghezza);
    g.SetColTextAlign(c, ALLINEA_CENTRO);
  }
  g.SetWidthCol0(20);
  ImpostaGrigliaVerifiche(griglia_);
  // Grid rows start at 1 and CellaImpatto's at 0. The font colour is set per column, not per cell,
  // so black is set explicitly too; otherwise red from one row could carry over to the next cell
  // loaded in that column.
  g.OnCellLoaded = [](QVGrid* q, int c, int r, QVariant& v) {
    const CellaVerifica cella = CellaImpatto(c, r - 1);
    v = QString::fromStdString(cella.testo);
    q->SetColorFont(c, cella.rosso ? RGB(255, 0, 0) : clBlack);
  };
  // Unlike the cells, TestoPassoColata takes the grid's row number unshifted, hence the 1 for the
  // initial text below.
  g.OnRowChanged = [this](QVGrid*, int, int riga) {
    pannello_->setText(QString::fromStdString(TestoPassoColata(riga)));
  };
  g.SetDataRowCount(RigheImpatti());
  colonna->addWidget(griglia_, 1);

  pannello_ = new QLabel(this);
  pannello_->setObjectName("Panel1");
  pannello_->setAlignment(Qt::AlignCenter);
  pannello_->setFrameShape(QFrame::Panel);
  pannello_->setFrameShadow(QFrame::Sunken);
  pannello_->setText(QString::fromStdString(TestoPassoColata(1)));
  colonna->addWidget(pannello_);
  resize(620, 260);
}

// Forgotten at once: the window is only deleted later.
void TfrmRisultatiImpatti::closeEvent(QCloseEvent* e) {
  if (frmRisultatiImpatti == this) frmRisultatiImpatti = nullptr;
  QWidget::closeEvent(e);
}

// Also covers deletion without a close event. The comparison matters after a close: a new window
// may have registered itself before this one is deleted, and its pointer must stay.
TfrmRisultatiImpatti::~TfrmRisultatiImpatti() {
  if (frmRisultatiImpatti == this) frmRisultatiImpatti = nullptr;
}

void MostraRisultatiImpatti(QWidget* principale) {
  // The result of new is not stored because the constructor sets the global, which is therefore
  // valid on the next line.
  if (!frmRisultatiImpatti) new TfrmRisultatiImpatti(principale);
  frmRisultatiImpatti->show();
  frmRisultatiImpatti->raise();
}
