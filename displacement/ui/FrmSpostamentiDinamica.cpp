/*
 * Shows the dynamic displacements one step at a time. The step, its displacement vector and the
 * texts live in passi_; the handlers change passi_ first, then Mostra copies it into the labels,
 * the time field and the grid. The two step buttons also pass the new step to the graphics window.
 * A step arriving through SpostamentiDinamicaMostraPasso is only displayed, not sent on, so the
 * two windows do not keep calling each other.
 */
#include "displacement/ui/FrmSpostamentiDinamica.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmSpostamentiBlocchi.h"
#include "displacement/ui/PannelloSelettore.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/StatusFile.h"
#include "platform/Help.h"

QPointer<TfrmSpostamentiDinamica> frmSpostamentiDinamica;

namespace {

constexpr int CONTESTO_HELP = 76;

}  // namespace

// The path and the starting step go into passi_ before any widget is built, since the grid and the
// time field below are connected to its members.
TfrmSpostamentiDinamica::TfrmSpostamentiDinamica(QWidget* owner, const int* passo)
    : QWidget(owner, Qt::Window), passi_(StatusFile.percorsoFile, passo ? *passo : 0) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmSpostamentiDinamica");
  setWindowTitle("Spostamenti dinamica");
  frmSpostamentiDinamica = this;
  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);

  Panel2 = new QLabel(this);
  Panel2->setObjectName("Panel2");
  Panel2->setFixedHeight(34);
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Raised);
  colonna->addWidget(Panel2);
  // A new choice in the selector passes -1, so the same step number is read again for the newly
  // chosen data.
  selettore_ = new PannelloSelettore(this, 1, [this] { Aggiorna(-1); });
  colonna->addWidget(selettore_);
  // The address is that of a member of passi_, so it is not null and stays the same from step to
  // step; only the contents of the vector change.
  QVGrid1 = CreaGrigliaSpostamenti(this, TabellaSpostamenti::Dinamica, [this] { return &passi_.spostamentiPasso; });
  colonna->addWidget(QVGrid1, 1);

  auto* basso = new QWidget(this);
  auto* g = new QGridLayout(basso);
  g->setContentsMargins(6, 4, 6, 0);
  Label1 = new QLabel(basso);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(basso);
  Label2->setObjectName("Label2");
  Label3 = new QLabel(basso);
  Label3->setObjectName("Label3");
  messaggio = new QLabel(basso);
  messaggio->setObjectName("messaggio");
  messaggio->setWordWrap(true);
  messaggio->setStyleSheet("QLabel { color: red; }");
  messaggio->hide();
  const BarraPassi passi = CreaBarraPassi(basso, "SpeedButton1", passi_.tempo, 10000.0);
  SpeedButton1 = passi.indietro;
  SpeedButton2 = passi.avanti;
  QVEdit1 = passi.tempo;
  QVEdit1->SetVmin(-1.0);
  // Here the field takes the width the labels beside it leave.
  QVEdit1->setMinimumWidth(72);
  // QWIDGETSIZE_MAX is Qt's value for no maximum, which lets the stretch factor set next widen the
  // field.
  QVEdit1->setMaximumWidth(QWIDGETSIZE_MAX);
  passi.riga->setStretchFactor(QVEdit1, 1);
  g->addWidget(Label1, 0, 0);
  g->addLayout(passi.riga, 0, 1);
  g->addWidget(Label2, 1, 0);
  g->addWidget(Label3, 1, 1, Qt::AlignRight);
  g->addWidget(messaggio, 2, 0, 1, 2);
  g->setColumnStretch(0, 1);
  colonna->addWidget(basso);
  QPushButton* help = nullptr;
  colonna->addWidget(CreaLegendaSpostamenti(this, &help));

  // The pressed signal moves the step as soon as the button goes down, without waiting for its
  // release.
  connect(SpeedButton1, &QToolButton::pressed, this, &TfrmSpostamentiDinamica::SpeedButton1MouseDown);
  connect(SpeedButton2, &QToolButton::pressed, this, &TfrmSpostamentiDinamica::SpeedButton2MouseDown);
  connect(QVEdit1, &TQVEdit::OnExit, this, &TfrmSpostamentiDinamica::QVEdit1Exit);
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  resize(396, 481);
  IscriviFinestraModello(this, RANGO_SPOSTAMENTI_DINAMICA, [this] { Aggiorna(-1); });
  // Passes the starting step explicitly, while the refreshes registered above pass -1 and keep the
  // one reached.
  Aggiorna(passi_.Passo());
}

TfrmSpostamentiDinamica::~TfrmSpostamentiDinamica() = default;

void TfrmSpostamentiDinamica::Aggiorna(int passo) {
  // Closed now, deleted later: the rest still follows whatever is current.
  if (!ModelloCorrente || !ModelloCorrente->dinamica) close();
  selettore_->Seleziona();
  // The step has to be read before Mostra, which takes its texts and cells from passi_ and reads
  // nothing by itself.
  passi_.Aggiorna(passo);
  Mostra();
}

void TfrmSpostamentiDinamica::Mostra() {
  Panel2->setText(QString::fromStdString(passi_.TitoloPannello()));
  Label1->setText(QString::fromStdString(passi_.RigaPasso()));
  // setText only schedules a redraw; repaint draws the step line at once, before the rest of this
  // method refills the grid.
  Label1->repaint();
  Label2->setText(QString::fromStdString(passi_.RigaStoria()));
  Label3->setText(QString::fromStdString(passi_.RigaNumeroPassi()));
  const std::string errore = passi_.Errore();
  messaggio->setText(QString::fromStdString(errore));
  messaggio->setVisible(!errore.empty());
  QVEdit1->Aggiorna();
  AggiornaGrigliaSpostamenti(QVGrid1);
}

void TfrmSpostamentiDinamica::DiAllaGrafica() {
  if (frmGrafica) frmGrafica->ImpostaPasso(passi_.Passo());
}

void TfrmSpostamentiDinamica::SpeedButton2MouseDown() {
  // When there is no step to advance to, the display and the graphics window are left alone.
  // Indietro reports nothing back, so the other button refreshes both regardless.
  if (!passi_.Avanti()) return;
  Mostra();
  DiAllaGrafica();
}

void TfrmSpostamentiDinamica::SpeedButton1MouseDown() {
  passi_.Indietro();
  Mostra();
  DiAllaGrafica();
}

void TfrmSpostamentiDinamica::QVEdit1Exit() {
  // Takes no argument: the typed time is already in passi_. Unlike the buttons, this leaves the
  // graphics window at its own step.
  passi_.VaiATempo();
  Mostra();
}

void ApriSpostamentiDinamica(QWidget* owner, const int* passo) {
  if (!ModelloCorrente || !ModelloCorrente->dinamica) return;
  if (!frmSpostamentiDinamica) new TfrmSpostamentiDinamica(owner, passo);
  frmSpostamentiDinamica->show();
  frmSpostamentiDinamica->raise();
}

void SpostamentiDinamicaMostraPasso(int passo) {
  if (frmSpostamentiDinamica) frmSpostamentiDinamica->Aggiorna(passo);
}
