/*
 * Lists the surfaces in SuperficiComposte with their safety factors for one combination at a time,
 * and sums up below how the minimum compares with the required value. The current combination
 * drives everything shown: Passo moves it to a neighbouring one and calls Aggiorna, which reloads
 * the cells, the summary and the coloured indicator. The selected row can be opened in the window
 * of the reinforcement forces, which then follows the selection while it stays open and is closed
 * together with this one.
 */
#include "app/ui/FrmRisultatiComposti.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CelleComposte.h"
#include "app/VerificheTesti.h"
#include "app/ui/FrmResRinforziCerchio.h"
#include "app/ui/GrigliaSuperfici.h"
#include "controls/ui/QVGrid.h"
#include "model/Risultati.h"
#include "platform/CanvasTipi.h"
#include "platform/Help.h"

QPointer<TfrmRisultatiComposti> frmRisultatiComposti;

namespace {

constexpr int CONTESTO_HELP = 52;

QPushButton* Bottone(const QString& testo, QWidget* parent, bool grassetto = false) {
  auto* b = new QPushButton(testo, parent);
  if (grassetto) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
  }
  return b;
}

}  // namespace

TfrmRisultatiComposti::TfrmRisultatiComposti(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Risultati Verifiche composte");
  frmRisultatiComposti = this;

  QVGrid1 = CreaGrigliaSuperfici(this, static_cast<int>(SuperficiComposte.size()));
  ColonnaTesto(QVGrid1, 1, "Nr.", "", UDIM, 40, ALLINEA_CENTRO);
  ColonnaTesto(QVGrid1, 2, "IR", "Indice rinforzo", UDIM, 40, ALLINEA_CENTRO);
  ColonnaTesto(QVGrid1, 3, "xc ", "Ascissa centro", LUNG1, 80, ALLINEA_DESTRA);
  ColonnaTesto(QVGrid1, 4, "yc ", "Ordinata centro", LUNG1, 80, ALLINEA_DESTRA);
  ColonnaTesto(QVGrid1, 5, "R ", "Raggio", LUNG1, 80, ALLINEA_DESTRA);
  ColonnaTesto(QVGrid1, 6, "Xv ", "Ascissa intersezione profilo valle", LUNG1, 80, ALLINEA_DESTRA);
  ColonnaTesto(QVGrid1, 7, "Xm ", "Ascissa intersezione profilo monte", LUNG1, 80, ALLINEA_DESTRA);
  ColonnaTesto(QVGrid1, 8, "Fs", "Fattore di sicurezza", UDIM, 80, ALLINEA_DESTRA);
  QVGrid1->OnCellLoaded = [this](QVGrid* g, int c, int r, QVariant& v) {
    // The grid counts rows from 1 and CellaComposta takes the index from 0, so row 1 asks for
    // surface 0.
    const CellaRisultato cella = CellaComposta(c, r - 1, combinazione_);
    // The colour is set on the column, not on the single cell, so it has to be chosen again for
    // each row; without the return to black, a red value would colour the ones loaded after it.
    if (c == 8) g->SetColorFont(8, cella.rosso ? RGB(255, 0, 0) : clBlack);
    v = QString::fromStdString(cella.testo);
  };
  QVGrid1->OnRowChanged = [this](QVGrid*, int, int) {
    // Moving through the rows updates a reinforcement window that is already open but does not
    // open one.
    if (frmResRinforziCerchio) SforzoRinforzi();
  };

  auto* gruppo = new QGroupBox("Coefficiente di sicurezza (compound)", this);
  QFont grassetto = gruppo->font();
  grassetto.setBold(true);
  gruppo->setFont(grassetto);
  auto* g = new QGridLayout(gruppo);
  const char* titoli[3] = {"MINIMO COMB.", "RICHIESTI", "MINIMO ASSOLUTO"};
  // Addresses of the label members, so that the loop below can create each label and store it in
  // its member.
  QLabel** valori[3] = {&lbMinimoComb, &lbRichiesti, &lbMinimoAssoluto};
  // Only the caption of the group is bold.
  QFont normale = font();
  for (int i = 0; i < 3; ++i) {
    auto* titolo = new QLabel(titoli[i], gruppo);
    titolo->setFont(normale);
    g->addWidget(titolo, 0, i, Qt::AlignCenter);
    *valori[i] = new QLabel("---", gruppo);
    (*valori[i])->setFont(normale);
    (*valori[i])->setAlignment(Qt::AlignCenter);
    g->addWidget(*valori[i], 1, i);
  }
  shIndicatore = new QFrame(gruppo);
  shIndicatore->setObjectName("shIndicatore");
  shIndicatore->setFixedSize(20, 20);
  shIndicatore->setFrameShape(QFrame::Box);
  // Aggiorna colours the square through the Window colour of its palette, which a child widget
  // paints only when it fills its own background.
  shIndicatore->setAutoFillBackground(true);
  g->addWidget(shIndicatore, 0, 3, 2, 1, Qt::AlignCenter);

  auto* basso = new QHBoxLayout;
  btPrecedente = Bottone("<<", this);
  pnCombinazione = new QLabel(this);
  pnCombinazione->setFrameShape(QFrame::Panel);
  pnCombinazione->setAlignment(Qt::AlignCenter);
  btSuccessiva = Bottone(">>", this);
  btSforzo = Bottone("Sforzo Rinforzi >>", this, true);
  btHelp = Bottone("Help", this);
  basso->addWidget(btPrecedente);
  basso->addWidget(pnCombinazione, 1);
  basso->addWidget(btSuccessiva);
  basso->addWidget(btSforzo);
  basso->addWidget(btHelp);
  auto* l = new QVBoxLayout(this);
  l->addWidget(QVGrid1, 1);
  l->addWidget(gruppo);
  l->addLayout(basso);
  connect(btPrecedente, &QPushButton::clicked, this, [this] { Passo(-1); });
  connect(btSuccessiva, &QPushButton::clicked, this, [this] { Passo(1); });
  connect(btSforzo, &QPushButton::clicked, this, &TfrmRisultatiComposti::SforzoRinforzi);
  connect(btHelp, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  // Two columns of 40 and six of 80 make 560, plus 60 for the rest: 620.
  resize(20 + 2 * 40 + 6 * 80 + 40, 420);

  // Must precede Aggiorna, which reads it for the cells and the summary. A negative value means no
  // combination, and then Passo and SforzoRinforzi do nothing.
  combinazione_ = PrimaCombinazioneVerifiche();
  Aggiorna();
}

TfrmRisultatiComposti::~TfrmRisultatiComposti() {
  if (frmRisultatiComposti == this) frmRisultatiComposti = nullptr;
}

void TfrmRisultatiComposti::closeEvent(QCloseEvent* e) {
  if (frmRisultatiComposti == this) frmRisultatiComposti = nullptr;
  // The other window closes whoever opened it; its own closeEvent clears its global.
  if (frmResRinforziCerchio) frmResRinforziCerchio->close();
  QWidget::closeEvent(e);
}

void TfrmRisultatiComposti::Aggiorna() {
  QVGrid1->RefreshData();
  // The labels and the indicator come from one summary, so the colour and the figures beside it
  // refer to the same combination.
  const SommarioComposte s = CalcolaSommarioComposte(combinazione_);
  lbMinimoComb->setText(QString::fromStdString(s.minimoCombinazione));
  lbRichiesti->setText(QString::fromStdString(s.richiesto));
  lbMinimoAssoluto->setText(QString::fromStdString(s.minimoAssoluto));
  pnCombinazione->setText(QString::fromStdString(s.combinazione));
  QPalette p = shIndicatore->palette();
  p.setColor(QPalette::Window, s.verificato ? QColor(0, 128, 0) : QColor(255, 0, 0));
  shIndicatore->setPalette(p);
}

void TfrmRisultatiComposti::Passo(int direzione) {
  if (combinazione_ < 0) return;
  combinazione_ = CombinazioneVerificheVicina(combinazione_, direzione);
  Aggiorna();
}

void TfrmRisultatiComposti::SforzoRinforzi() {
  // From the grid's row to the index of the surface: row 3 gives 2, while a current row of 0 gives
  // -1 and is refused below, as is an index past the end of the list.
  const int r = QVGrid1->CurrentDataRow() - 1;
  if (r < 0 || static_cast<size_t>(r) >= SuperficiComposte.size() || combinazione_ < 0) return;
  // Passes the address of the element in the list, not a copy. The receiving window checks it
  // against the project at each use, because the list can change while that window is open.
  MostraSforzoRinforzi(this, &SuperficiComposte[static_cast<size_t>(r)], combinazione_);
}

void MostraRisultatiComposti(QWidget* principale) {
  // The constructor stores the new window in the global, which the next lines use.
  if (!frmRisultatiComposti) new TfrmRisultatiComposti(principale);
  frmRisultatiComposti->show();
  frmRisultatiComposti->raise();
}
