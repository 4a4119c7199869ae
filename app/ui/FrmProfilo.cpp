/*
 * Edits the upstream ground profile directly in ProfiloMonte. The grid asks Cella for the content
 * of its cells, and Modificata writes a typed value back into the point and then validates it. The
 * buttons and the cell edits end in Aggiorna, which resizes and refreshes the table and announces
 * the change to the rest of the program. Rows are counted from 1 in the grid and from 0 in the
 * profile, so row 3 is point 2. ComandoProfiloTerreno chooses between this window and the one
 * without upstream points.
 */
#include "app/ui/FrmProfilo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/FrmProfilo2.h"
#include "app/ui/GrigliaNumerata.h"
#include "app/ui/GruppoValle.h"
#include "controls/ui/QVGrid.h"
#include "model/CarichiGeometria.h"
#include "model/ControlliInput.h"
#include "model/ModificaProfili.h"
#include "model/Progetto.h"
#include "platform/Help.h"
#include "platform/Messaggi.h"
#include "platform/ModificaProtetta.h"

QPointer<TfrmProfilo> frmProfilo;

namespace {

constexpr int COLONNA_X = 2;
constexpr int COLONNA_Y = 3;
constexpr int COLONNA_INCLINAZIONE = 4;

}  // namespace

TfrmProfilo::TfrmProfilo(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Profilo terreno");
  frmProfilo = this;

  monte_ = new QGroupBox(" Definizione profilo terreno a monte ", this);
  griglia_ = new QVGrid(monte_);
  ColonnaCoordinata(griglia_, COLONNA_X, "X ", 0, 99999, 80);
  ColonnaCoordinata(griglia_, COLONNA_Y, "Y ", -99999, 99999, 80);
  griglia_->SetVarCol(COLONNA_INCLINAZIONE, DATO_STRINGA, UDIM, 2, 0, 100);
  griglia_->SetColHeader(COLONNA_INCLINAZIONE, "A [\u00B0]", ALLINEA_CENTRO);
  griglia_->SetWidthCol(COLONNA_INCLINAZIONE, 80);
  // The inclination is worked out from the points, so it cannot be typed. Modificata relies on
  // this, because it treats a column other than X as Y.
  griglia_->SetColEnabled(COLONNA_INCLINAZIONE, false);
  ImpostaGrigliaNumerata(griglia_);
  griglia_->setMinimumSize(20 + 40 + 3 * 80 + 30, 200);
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { Cella(c, r, v); };
  griglia_->OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { Modificata(c, r); };
  auto* aggiungi = new QPushButton("Aggiungi", monte_);
  auto* inserisci = new QPushButton("Inserisci", monte_);
  auto* elimina = new QPushButton("Elimina", monte_);
  auto* pulsanti = new QHBoxLayout;
  for (QPushButton* b : {aggiungi, inserisci, elimina}) pulsanti->addWidget(b);
  pulsanti->addStretch();
  auto* m = new QVBoxLayout(monte_);
  m->addWidget(griglia_, 1);
  m->addLayout(pulsanti);

  auto* help = new QPushButton("Help", this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(monte_, 1);
  layout->addWidget(GruppoValle(this));
  layout->addWidget(help, 0, Qt::AlignRight);
  // Under a barrier the upstream ground is not edited.
  monte_->setVisible(DatiProgetto.tipoStruttura == STRUTTURA_SPINTA);

  connect(aggiungi, &QPushButton::clicked, this, [this] {
    AggiungiPuntoProfilo(ProfiloMonte);
    Aggiorna();
  });
  // The loads stand on the ground: their levels follow before the change is announced.
  connect(inserisci, &QPushButton::clicked, this, [this] {
    // When the insertion is refused nothing has changed, so neither the loads are moved nor a
    // change is announced.
    if (!InserisciPuntoProfilo(ProfiloMonte, griglia_->CurrentDataRow())) return;
    AggiornaQuoteCarichi(ProgettoCorrente);
    Aggiorna();
  });
  connect(elimina, &QPushButton::clicked, this, [this] {
    if (!EliminaPuntoProfilo(ProfiloMonte, griglia_->CurrentDataRow())) return;
    AggiornaQuoteCarichi(ProgettoCorrente);
    Aggiorna();
  });
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  // Sets just the number of rows instead of calling Aggiorna, because opening the window must not
  // announce a change.
  griglia_->SetDataRowCount(ProfiloMonte.Numero());
}

TfrmProfilo::~TfrmProfilo() {
  if (frmProfilo == this) frmProfilo = nullptr;
}

// The row count is set before the refresh, so that the cells are asked for the profile as it now
// is after a point was added or removed.
void TfrmProfilo::Aggiorna() {
  griglia_->SetDataRowCount(ProfiloMonte.Numero());
  griglia_->RefreshData();
  InviaTipoMsg(MSG_TUTTI);
  StratiDaCollocare(Strati);
}

void TfrmProfilo::Cella(int colonna, int riga, QVariant& v) {
  // CellaNumero goes first and ends the call when it has dealt with the cell. A row outside the
  // profile leaves v untouched.
  if (CellaNumero(colonna, riga, v) || riga < 1 || riga > ProfiloMonte.Numero()) return;
  const PointR& p = *ProfiloMonte[riga - 1];
  switch (colonna) {
    case COLONNA_X: v = p.x; break;
    case COLONNA_Y: v = p.y; break;
    case COLONNA_INCLINAZIONE: v = QString::fromStdString(TestoInclinazioneProfilo(ProfiloMonte, riga - 1)); break;
    default: break;
  }
}

void TfrmProfilo::Modificata(int colonna, int riga) {
  if (riga < 1 || riga > ProfiloMonte.Numero()) return;
  PointR& p = *ProfiloMonte[riga - 1];
  // GetDataCol receives a pointer into the profile itself and overwrites the coordinate before it
  // is checked, so the whole point is copied first.
  const PointR prima = p;
  griglia_->GetDataCol(colonna, colonna == COLONNA_X ? &p.x : &p.y);
  if (!ControllaPuntoProfilo(riga - 1, p)) {
    // The old point goes back before the message appears, so the refused value is no longer in the
    // profile while the user reads it. The steps below still run, and the refresh shows the old
    // coordinate again in the cell.
    p = prima;
    Messaggio(MessaggioPuntoProfilo(riga - 1));
  }
  AggiornaQuoteCarichi(ProgettoCorrente);
  Aggiorna();
}

// A new window needs no assignment to its global here, since its constructor registers it there.
void ComandoProfiloTerreno(QWidget* principale) {
  QWidget* w = nullptr;
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE)
    w = frmProfilo2 ? static_cast<QWidget*>(frmProfilo2) : new TfrmProfilo2(principale);
  else
    w = frmProfilo ? static_cast<QWidget*>(frmProfilo) : new TfrmProfilo(principale);
  w->show();
  w->raise();
  w->activateWindow();
}
