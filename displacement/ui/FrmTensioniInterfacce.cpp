/*
 * Lists the interface stresses of the current model for one variant, static or dynamic, fixed when
 * the window is built. The rows, cells, texts and step come from dati_; after dati_ changes,
 * Mostra brings the caption, the error line, the time, the grid and the two lines about the
 * selected row up to date. Each variant has its own global pointer, so a static and a dynamic
 * window can be open together. The step buttons also move the graphics window.
 */
#include "displacement/ui/FrmTensioniInterfacce.h"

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
#include "displacement/ui/FrmSforziRinforziModello.h"
#include "displacement/ui/PannelloSelettore.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/StatusFile.h"
#include "platform/Help.h"

QPointer<TfrmTensioniInterfacce> frmTensioniInterfacceStat;
QPointer<TfrmTensioniInterfacce> frmTensioniInterfacceDin;

namespace {

constexpr int CONTESTO_HELP_STATICA = 73;
constexpr int CONTESTO_HELP_DINAMICA = 78;

}  // namespace

TfrmTensioniInterfacce::TfrmTensioniInterfacce(QWidget* owner, int variante, const int* passo)
    : QWidget(owner, Qt::Window), dati_(StatusFile.percorsoFile, variante, passo ? *passo : 0) {
  setAttribute(Qt::WA_DeleteOnClose);
  const bool dinamica = variante == 1;
  // The variant decides the object name and, in the next statement, which of the two global
  // pointers receives this window.
  setObjectName(dinamica ? "frmTensioniInterfacceDin" : "frmTensioniInterfacceStat");
  (dinamica ? frmTensioniInterfacceDin : frmTensioniInterfacceStat) = this;
  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  selettore_ = new PannelloSelettore(this, variante, [this] { Aggiorna(); });
  colonna->addWidget(selettore_);
  // The grid asks dati_ for a cell whenever it needs one, so it shows the new step once dati_ has
  // changed and the grid is refreshed.
  QVGrid1 = CreaGrigliaRisultati(this, ColonneTensioni(), ColonnaTensioni, [this](int c, int r) { return dati_.Cella(c, r); });
  QVGrid1->OnRowChanged = [this](QVGrid*, int, int r) { QVGrid1RowChanged(r); };
  colonna->addWidget(QVGrid1, 1);

  auto* basso = new QWidget(this);
  auto* g = new QGridLayout(basso);
  g->setContentsMargins(6, 4, 6, 4);
  Label1 = new QLabel(basso);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(basso);
  Label2->setObjectName("Label2");
  const BarraPassi passi = CreaBarraPassi(basso, "SpeedButton3", dati_.tempo, 1000.0);
  SpeedButton3 = passi.indietro;
  SpeedButton2 = passi.avanti;
  QVEdit1 = passi.tempo;
  auto* help = new QPushButton("Help", basso);
  help->setObjectName("btHelp");
  passi.riga->addSpacing(8);
  passi.riga->addWidget(help);
  messaggio = new QLabel(basso);
  messaggio->setObjectName("messaggio");
  messaggio->setWordWrap(true);
  messaggio->setStyleSheet("QLabel { color: red; }");
  messaggio->hide();
  g->addWidget(Label1, 0, 0);
  g->addWidget(Label2, 1, 0);
  // The bar starts at row 0 of column 1 and spans two rows, so it is centred beside both text
  // lines.
  g->addLayout(passi.riga, 0, 1, 2, 1, Qt::AlignVCenter);
  g->addWidget(messaggio, 2, 0, 1, 2);
  g->setColumnStretch(0, 1);
  colonna->addWidget(basso);
  // The static variant hides the step controls but still creates them, so Mostra and the
  // connections below need no test of the variant.
  if (!dinamica) {
    SpeedButton2->hide();
    SpeedButton3->hide();
    QVEdit1->hide();
  }

  connect(SpeedButton2, &QToolButton::clicked, this, &TfrmTensioniInterfacce::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TfrmTensioniInterfacce::SpeedButton3Click);
  connect(QVEdit1, &TQVEdit::OnExit, this, &TfrmTensioniInterfacce::QVEdit1Exit);
  const int contesto = dinamica ? CONTESTO_HELP_DINAMICA : CONTESTO_HELP_STATICA;
  // The context number is captured by value because the local variable is gone by the time the
  // button is clicked.
  connect(help, &QPushButton::clicked, this, [contesto] { ApriHelp(contesto); });
  resize(676, 359);
  IscriviFinestraModello(this, dinamica ? RANGO_TENSIONI_DINAMICA : RANGO_TENSIONI_STATICA, [this] { Aggiorna(); });
  Aggiorna();
  QVGrid1->setFocus();
}

TfrmTensioniInterfacce::~TfrmTensioniInterfacce() = default;

void TfrmTensioniInterfacce::Aggiorna() {
  // Closed now, deleted later: the rest still follows whatever is current.
  if (!ModelloConRisultati(dati_.Variante())) close();
  selettore_->Seleziona();
  dati_.Aggiorna();
  Mostra();
}

void TfrmTensioniInterfacce::Mostra() {
  setWindowTitle(QString::fromStdString(dati_.Titolo()));
  const std::string errore = dati_.Errore();
  messaggio->setText(QString::fromStdString(errore));
  messaggio->setVisible(!errore.empty());
  QVEdit1->Aggiorna();
  QVGrid1->SetDataRowCount(dati_.Righe());
  QVGrid1->RefreshData();
  // The selected row may be the same while its data differ, so the two lines are rewritten here
  // without waiting for a row change. A current row of 0 or less becomes 1, while 3 stays 3. With
  // an empty table the value passed is still 1, so the two text functions are also called with a
  // row beyond the table.
  QVGrid1RowChanged(std::max(QVGrid1->CurrentDataRow(), 1));
}

void TfrmTensioniInterfacce::QVGrid1RowChanged(int r) {
  Label1->setText(QString::fromStdString(dati_.RigaGeometria(r)));
  Label2->setText(QString::fromStdString(dati_.RigaRisultante(r)));
}

void TfrmTensioniInterfacce::DiAllaGrafica() {
  if (frmGrafica) frmGrafica->ImpostaPasso(dati_.Passo());
}

void TfrmTensioniInterfacce::SpeedButton2Click() {
  // A refused advance changes nothing, so neither the grid nor the graphics window is touched.
  if (!dati_.Avanti()) return;
  Mostra();
  DiAllaGrafica();
}

void TfrmTensioniInterfacce::SpeedButton3Click() {
  dati_.Indietro();
  Mostra();
  DiAllaGrafica();
}

void TfrmTensioniInterfacce::QVEdit1Exit() {
  // Goes to the time held in dati_, then shows the outcome; the graphics window is not told.
  dati_.VaiATempo();
  Mostra();
}

void ApriTensioniInterfacce(QWidget* owner, int modo) {
  // Only 1 selects the dynamic variant; any other value, 2 for example, opens the static one.
  const int variante = modo == 1 ? 1 : 0;
  if (!ModelloConRisultati(variante)) return;
  // This must be a reference to the global pointer: the constructor fills that pointer, and f then
  // sees the new window. A copy would still be null at f->show().
  QPointer<TfrmTensioniInterfacce>& f = variante == 1 ? frmTensioniInterfacceDin : frmTensioniInterfacceStat;
  if (!f) new TfrmTensioniInterfacce(owner, variante, nullptr);
  f->show();
  f->raise();
}
