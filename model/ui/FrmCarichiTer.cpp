/*
 * Lets the user walk through the load conditions and edit the profile loads of the one in view.
 * The index corrente_ drives everything: AggiornaCondizione turns it into carichi_, a list of
 * positions in the global Carichi, and the grid then asks CellaCaricata for each value. The
 * editing commands go from the grid row to a position through CaricoSelezionato. New and edited
 * loads are checked before the project is touched. Since carichi_ holds positions and not loads,
 * it has to be rebuilt after an insertion or a deletion.
 */
#include "model/ui/FrmCarichiTer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/ui/QVGrid.h"
#include "model/CarichiCondizioni.h"
#include "model/CarichiGeometria.h"
#include "model/CarichiModifica.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "model/ui/FrmCarProf.h"
#include "model/ui/FrmNomeCond.h"
#include "platform/Help.h"
#include "platform/Messaggi.h"
#include "platform/ModificaProtetta.h"
#include "platform/TipoMsg.h"

// QPointer goes back to null by itself when the window is destroyed, so a test for null is enough
// to know whether a browser is open.
QPointer<TfrmCarichiTer> frmCarichiTer;

namespace {

constexpr int LARGHEZZA_NUMERO = 40;
constexpr int LARGHEZZA_VALORE = 80;
constexpr TColor COLORE_DISTRIBUITO = 0xFFC8C8;
constexpr TColor COLORE_CONCENTRATO = 0x64FFFF;
// Sent when loads are added or deleted. An edit in place sends the same set without MSG_AZZERAARM.
constexpr int TUTTI = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM;

// Heading, unit and value limits of one grid column.
struct Colonna {
  const char* intestazione;
  TipoUnita unita;
  double minimo, massimo;
};

// The order is tied to the cases of CellaCaricata and to the two captions above the grid: columns
// 2 to 5 belong to distributed loads, 6 to 8 to concentrated ones. Moving an entry means changing
// those places too.
constexpr Colonna COLONNE[] = {
    {"Nr.", UDIM, 0, 100},          {"xi ", LUNG1, 0, 9999},         {"xf ", LUNG1, 0, 9999},
    {"Qi ", QLINEARE, 0, 99999},    {"Qf ", QLINEARE, 0, 99999},     {"x ", LUNG1, 0, 9999},
    {"Fy ", FORZA1, -99999, 99999}, {"Fx ", FORZA1, -99999, 99999},
};

}  // namespace

TfrmCarichiTer::TfrmCarichiTer(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  // Closing deletes the object, so it has to be created with new, as ComandoCarichi does.
  setAttribute(Qt::WA_DeleteOnClose);
  frmCarichiTer = this;
  // The first condition shown has index 2, which needs a capacity of at least 3.
  if (CapacitaCondizioni <= 2) AmpliaCondizioni();

  auto* intestazione = new QWidget(this);
  auto* il = new QHBoxLayout(intestazione);
  // Skips the 20 of the grid's column 0 and the 40 of the number column, so that the captions, 4 x
  // 80 = 320 and 3 x 80 = 240 wide, stand over their own columns.
  il->setContentsMargins(20 + LARGHEZZA_NUMERO, 0, 0, 0);
  il->setSpacing(0);
  auto* distribuito = new QLabel("Carico Distribuito", intestazione);
  auto* concentrato = new QLabel("Carico Concentrato", intestazione);
  for (QLabel* l : {distribuito, concentrato}) {
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
  }
  distribuito->setFixedWidth(4 * LARGHEZZA_VALORE);
  concentrato->setFixedWidth(3 * LARGHEZZA_VALORE);
  il->addWidget(distribuito);
  il->addWidget(concentrato);
  il->addStretch(1);

  griglia_ = new QVGrid(this);
  griglia_->SetReadOnly(true);
  griglia_->SetFont("Arial", 9, 9, clBlack, clBlack);
  griglia_->SetWidthCol0(20);
  // Grid columns count from 1 and the array from 0: column 6 takes COLONNE[5], the abscissa "x ".
  for (int c = 1; c <= 8; ++c) {
    const Colonna& k = COLONNE[c - 1];
    griglia_->SetVarCol(c, c == 1 ? DATO_INT : DATO_DOUBLE, k.unita, 2, k.minimo, k.massimo);
    griglia_->SetColHeader(c, k.intestazione, ALLINEA_CENTRO);
    griglia_->SetWidthCol(c, c == 1 ? LARGHEZZA_NUMERO : LARGHEZZA_VALORE);
    griglia_->SetColTextAlign(c, c == 1 ? ALLINEA_CENTRO : ALLINEA_DESTRA);
    if (c >= 2) griglia_->SetColor(c, c <= 5 ? COLORE_DISTRIBUITO : COLORE_CONCENTRATO, clBlack);
  }
  // The grid is given only a row count; the values are fetched from Carichi when a cell is loaded,
  // so RefreshData is enough to show an edit.
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { CellaCaricata(c, r, v); };
  connect(griglia_, &QAbstractItemView::doubleClicked, this, &TfrmCarichiTer::ModificaCarico);

  auto* precedente = new QPushButton("<<", this);
  pannello_ = new QLabel(this);
  pannello_->setAlignment(Qt::AlignCenter);
  pannello_->setFrameShape(QFrame::Panel);
  pannello_->setFrameShadow(QFrame::Sunken);
  auto* successiva = new QPushButton(">>", this);
  auto* aggiungi = new QPushButton("Aggiungi", this);
  auto* modifica = new QPushButton("Modifica", this);
  elimina_ = new QPushButton("Elimina", this);
  auto* dettagli = new QPushButton("Dettagli >> ", this);
  auto* help = new QPushButton("Help", this);
  connect(precedente, &QPushButton::clicked, this, &TfrmCarichiTer::Precedente);
  connect(successiva, &QPushButton::clicked, this, &TfrmCarichiTer::Successiva);
  connect(aggiungi, &QPushButton::clicked, this, &TfrmCarichiTer::AggiungiCarico);
  connect(modifica, &QPushButton::clicked, this, &TfrmCarichiTer::ModificaCarico);
  connect(elimina_, &QPushButton::clicked, this, &TfrmCarichiTer::EliminaCarico);
  connect(dettagli, &QPushButton::clicked, this, &TfrmCarichiTer::DettagliCondizione);
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });

  auto* scorri = new QHBoxLayout;
  scorri->addWidget(precedente);
  scorri->addWidget(pannello_, 1);
  scorri->addWidget(successiva);
  scorri->addSpacing(12);
  scorri->addWidget(dettagli);
  auto* comandi = new QHBoxLayout;
  for (QPushButton* b : {aggiungi, modifica, elimina_}) comandi->addWidget(b);
  comandi->addStretch(1);
  comandi->addWidget(help);
  auto* colonna = new QVBoxLayout(this);
  colonna->addLayout(scorri);
  colonna->addWidget(intestazione);
  colonna->addWidget(griglia_, 1);
  colonna->addLayout(comandi);
  resize(20 + LARGHEZZA_NUMERO + 7 * LARGHEZZA_VALORE + 40, 300);
  // Has to come last: it uses griglia_, pannello_ and elimina_.
  AggiornaCondizione();
}

TfrmCarichiTer::~TfrmCarichiTer() {
  // Clears the pointer only if it still names this window, so that another browser registered
  // meanwhile is not lost.
  if (frmCarichiTer == this) frmCarichiTer = nullptr;
}

// Brings corrente_ back within the available conditions before Condizioni is indexed, then
// rebuilds the list, the captions and the grid. Called after a change of condition and after loads
// are added or deleted.
void TfrmCarichiTer::AggiornaCondizione() {
  // Another project may have come in since: its room may be smaller.
  if (corrente_ >= CapacitaCondizioni) corrente_ = 2;
  while (CapacitaCondizioni <= corrente_) AmpliaCondizioni();
  carichi_ = CarichiCondizione(ProgettoCorrente, corrente_);
  const CondizioneCarico& c = Condizioni[static_cast<size_t>(corrente_)];
  // The user sees numbers starting from 1, so index 2 is shown as condition 1.
  setWindowTitle(QString("Carichi * condizione n\u00B0 %1 (%2)").arg(corrente_ - 1).arg(QString::fromUtf8(c.nome)));
  pannello_->setText(QString("Condizione %1").arg(corrente_ - 1));
  griglia_->SetDataRowCount(static_cast<int>(carichi_.size()));
  griglia_->RefreshData();
  AbilitaElimina();
}

void TfrmCarichiTer::AbilitaElimina() { elimina_->setEnabled(!carichi_.empty()); }

// Turns the 1-based grid row into a position in Carichi: with carichi_ = {4, 9}, row 2 gives 9.
// Callers have to treat -1 as nothing to do.
int TfrmCarichiTer::CaricoSelezionato() const {
  const int r = griglia_->CurrentDataRow();
  if (r < 1 || r > static_cast<int>(carichi_.size())) return -1;
  const int i = carichi_[static_cast<size_t>(r - 1)];
  // Another window may have changed the loads since the list was made.
  return i < static_cast<int>(Carichi.size()) && Carichi[static_cast<size_t>(i)].condizione == corrente_ ? i : -1;
}

// Leaves v untouched for the columns of the other kind of load, so a distributed load (tipo 0)
// fills columns 2 to 5 and sets nothing in 6 to 8.
void TfrmCarichiTer::CellaCaricata(int colonna, int riga, QVariant& v) {
  if (riga < 1 || riga > static_cast<int>(carichi_.size())) return;
  const size_t i = static_cast<size_t>(carichi_[static_cast<size_t>(riga - 1)]);
  if (i >= Carichi.size()) return;
  const CaricoProfilo& c = Carichi[i];
  const bool distribuito = c.tipo == 0;
  switch (colonna) {
    case 1: v = riga; break;
    case 2: if (distribuito) v = c.xi; break;
    case 3: if (distribuito) v = c.xf; break;
    case 4: if (distribuito) v = c.qi; break;
    case 5: if (distribuito) v = c.qf; break;
    case 6: if (!distribuito) v = c.x; break;
    case 7: if (!distribuito) v = c.fv; break;
    case 8: if (!distribuito) v = c.fh; break;
    default: break;
  }
}

// Room is made before the index moves: with a capacity of 5 and corrente_ 4, index 5 does not
// exist yet. Moving forward does not raise the project's number of conditions; adding a load does.
void TfrmCarichiTer::Successiva() {
  if (CapacitaCondizioni - 1 < corrente_ + 1) AmpliaCondizioni();
  ++corrente_;
  AggiornaCondizione();
}

void TfrmCarichiTer::Precedente() {
  if (corrente_ <= 2) return;
  --corrente_;
  AggiornaCondizione();
}

// Builds the load in a local variable, so cancelling the dialog or failing the check leaves the
// project as it was.
void TfrmCarichiTer::AggiungiCarico() {
  CaricoProfilo carico;
  carico.condizione = corrente_;
  bool accettato;
  {
    TfrmCarProf d(this, carico);
    accettato = d.exec() == QDialog::Accepted;
  }
  if (!accettato) return;
  // A code other than zero is a refusal, and also selects the message shown.
  if (const int codice = ControlloCaricoBrowser(carico, ProfiloMonte)) {
    Messaggio(MessaggioControlloCarico(codice));
    return;
  }
  // Raises the count just enough to include this condition, and never lowers it: a load on index 4
  // in a project of 3 conditions brings it to 5.
  ImpostaNumeroCondizioni(ProgettoCorrente, std::max(corrente_ + 1, DatiProgetto.numeroCondizioni));
  // Works on the local load before it is stored, so anything it sets in carico reaches the array.
  QuotaCarico(ProgettoCorrente, carico);
  Aggiungi(ProgettoCorrente, Carichi, carico);
  AggiornaGeometria();
  InviaTipoMsg(TUTTI);
  ScaleCarichiAutomatiche(ProgettoCorrente);
  AggiornaCondizione();
  griglia_->SetCurrentDataRow(static_cast<int>(carichi_.size()));
}

void TfrmCarichiTer::ModificaCarico() {
  const int i = CaricoSelezionato();
  if (i < 0) return;
  // The editor works on a copy: no reference into the array lives across exec().
  CaricoProfilo carico = Carichi[static_cast<size_t>(i)];
  {
    TfrmCarProf d(this, carico);
    if (d.exec() != QDialog::Accepted) return;
  }
  if (const int codice = ControlloCaricoBrowser(carico, ProfiloMonte)) {
    Messaggio(MessaggioControlloCarico(codice));
    return;
  }
  // The dialog ran its own event loop, during which Carichi may have become shorter, so the
  // position is checked again before writing.
  if (static_cast<size_t>(i) >= Carichi.size()) return;
  QuotaCarico(ProgettoCorrente, carico);
  // Has to be built before the assignment, while the element still holds its old values; Concludi
  // closes the change afterwards.
  ModificaProtetta modifica(Carichi[static_cast<size_t>(i)]);
  Carichi[static_cast<size_t>(i)] = carico;
  griglia_->RefreshData();
  modifica.Concludi(true, MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA);
  ScaleCarichiAutomatiche(ProgettoCorrente);
}

// The list is rebuilt straight after the deletion, before the change is announced, because the
// positions in carichi_ no longer match Carichi.
void TfrmCarichiTer::EliminaCarico() {
  const int i = CaricoSelezionato();
  if (i < 0) return;
  Elimina(ProgettoCorrente, Carichi, static_cast<size_t>(i));
  AggiornaCondizione();
  InviaTipoMsg(TUTTI);
  ScaleCarichiAutomatiche(ProgettoCorrente);
}

// The dialog receives only the index of the condition, not a copy. The previous values and the
// protected change are therefore taken before it opens, to be compared or concluded afterwards.
void TfrmCarichiTer::DettagliCondizione() {
  if (corrente_ >= CapacitaCondizioni) AggiornaCondizione();  // the conditions shrank meanwhile
  const size_t k = static_cast<size_t>(corrente_);
  const CondizioneCarico prima = Condizioni[k];  // what the combinations were made from
  ModificaProtetta modifica(Condizioni[k]);
  bool accettato;
  {
    TfrmNomeCond d(this, corrente_);
    accettato = d.exec() == QDialog::Accepted;
  }
  if (!accettato) {
    modifica.Concludi(false);
    return;
  }
  AggiornaCondizione();
  // Decides how much is announced: a difference that matters to the combinations sends the full
  // set, any other only redraw and data change. The warning appears only if design combinations
  // exist.
  const bool perCombinazioni = CondizioneCambiataPerCombinazioni(prima, Condizioni[k]);
  if (perCombinazioni && !CombinazioniCalcolo.empty()) Messaggio(MESSAGGIO_RIGENERA_COMBINAZIONI);
  // A new name or group changes the project, not the results.
  modifica.Concludi(true, perCombinazioni ? TUTTI : MSG_GRAPH | MSG_DATACNG);
}

void TfrmCarichiTer::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    ApriHelp(CONTESTO_HELP);
    return;
  }
  QWidget::keyPressEvent(e);
}

// The result of new is not kept because the constructor registers the window in frmCarichiTer,
// which the next lines use.
void ComandoCarichi(QWidget* principale) {
  if (!frmCarichiTer) new TfrmCarichiTer(principale);
  frmCarichiTer->show();
  frmCarichiTer->raise();
  frmCarichiTer->activateWindow();
}
