/*
 * Puts the current model's modal results in a read-only grid, with the participating-mass totals
 * below it. The constructor builds the selector panel, the grid and the labels, enrols the window
 * for the shared refresh, then fills it. Cell values are fetched through a grid callback that
 * looks up the current model at that moment, while a change of row travels the other way, to the
 * graphics window. Aggiorna is the common refresh path for the selector, the enrolment and the
 * constructor.
 */
#include "displacement/ui/FrmAutovalori.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/QVGrid.h"
#include "displacement/Autovalori.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/PannelloSelettore.h"
#include "drawing/ui/FrmGrafica.h"
#include "platform/Help.h"

QPointer<TfrmAutovalori> frmAutovalori;

namespace {

constexpr int CONTESTO_HELP = 74;
constexpr int ALTEZZA_RIGA = 18;
constexpr TColor COLORE_INTESTAZIONI = 0x00000080;

bool ConModale() { return ModelloCorrente && ModelloCorrente->modale; }

}  // namespace

TfrmAutovalori::TfrmAutovalori(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmAutovalori");
  setWindowTitle("Autovalori");
  frmAutovalori = this;
  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  // The callback runs Aggiorna, which uses the grid and the labels created further down, so it
  // must not fire before the constructor has built them.
  selettore_ = new PannelloSelettore(this, 2, [this] { Aggiorna(); });
  colonna->addWidget(selettore_);

  QVGrid1 = new QVGrid(this);
  QVGrid1->setObjectName("QVGrid1");
  // Columns count from 1. The description is dereferenced unchecked, so ColonnaTabellaAutovalori
  // must return one for each number up to COLONNE_AUTOVALORI.
  for (int c = 1; c <= COLONNE_AUTOVALORI; ++c) {
    const ColonnaAutovalori& k = *ColonnaTabellaAutovalori(c);
    QVGrid1->SetVarCol(c, k.tipoDato, UDIM, k.decimali, 0, 100);
    QVGrid1->SetColHeader(c, QString::fromUtf8(k.intestazione), ALLINEA_CENTRO);
    QVGrid1->SetWidthCol(c, k.larghezza);
    QVGrid1->SetColTextAlign(c, k.allineamento);
  }
  QVGrid1->SetWidthCol0(20);
  QVGrid1->SetFont("Arial", 9, 8, COLORE_INTESTAZIONI, clBlack);
  QVGrid1->SetReadOnly(true);
  QVGrid1->verticalHeader()->setDefaultSectionSize(ALTEZZA_RIGA);
  // The value is cleared first, so a cell that is neither integer nor real, or a grid left without
  // a model, comes out blank.
  QVGrid1->OnCellLoaded = [](QVGrid* g, int c, int r, QVariant& v) {
    v = QVariant();
    if (!ModelloCorrente) return;
    const CellaAutovalori cella = CellaTabellaAutovalori(*ModelloCorrente, c, r);
    if (cella.tipo == CellaAutovalori::INTERO)
      g->SetDataCol(c, static_cast<int>(cella.valore), v);
    else if (cella.tipo == CellaAutovalori::REALE)
      g->SetDataCol(c, cella.valore, v);
  };
  // Data rows count from 1 and modes from 0: selecting data row 3 asks for mode 2. Row 0 selects
  // no mode.
  QVGrid1->OnRowChanged = [](QVGrid* g, int, int r) {
    if (r != 0 && frmGrafica) frmGrafica->MostraModo(g->CurrentDataRow() - 1);
  };
  colonna->addWidget(QVGrid1, 1);

  auto* barra = new QWidget(this);
  auto* riga = new QHBoxLayout(barra);
  riga->setContentsMargins(6, 4, 6, 4);
  riga->addWidget(new QLabel("Masse partecipanti", barra));
  riga->addSpacing(12);
  for (QLabel** l : {&Label2, &Label3, &Label4}) {
    *l = new QLabel(barra);
    (*l)->setMinimumWidth(110);
    riga->addWidget(*l);
  }
  Label2->setObjectName("Label2");
  Label3->setObjectName("Label3");
  Label4->setObjectName("Label4");
  riga->addStretch();
  auto* help = new QPushButton("Help", barra);
  help->setObjectName("btHelp");
  riga->addWidget(help);
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  colonna->addWidget(barra);

  resize(658, 300);
  move(406, 405);
  IscriviFinestraModello(this, RANGO_AUTOVALORI, [this] { Aggiorna(); });
  Aggiorna();
}

TfrmAutovalori::~TfrmAutovalori() = default;

void TfrmAutovalori::AggiornaTotali() {
  const auto testi = TestiMassePartecipanti(ModelloCorrente.get());
  Label2->setText(QString::fromStdString(testi[0]));
  Label3->setText(QString::fromStdString(testi[1]));
  Label4->setText(QString::fromStdString(testi[2]));
}

void TfrmAutovalori::Aggiorna() {
  // Closed now, deleted later: what follows still reads whatever is current.
  if (!ConModale()) close();
  selettore_->Seleziona();
  // The rows and totals of the model now current: the one of before and its
  // results may be gone.
  QVGrid1->SetDataRowCount(ModelloCorrente ? RigheAutovalori(*ModelloCorrente) : 0);
  AggiornaTotali();
  QVGrid1->RefreshData();
}

void ApriAutovalori(QWidget* owner) {
  // Tested before creating the window, because the constructor's own refresh would close it at
  // once without modal results.
  if (!ConModale()) return;
  // The constructor stores the new window in frmAutovalori, which is why the pointer can be used
  // right after.
  if (!frmAutovalori) new TfrmAutovalori(owner);
  frmAutovalori->show();
  frmAutovalori->raise();
}
