/*
 * Lists slip surfaces in a read-only grid, with one window class serving two modes that differ in
 * row source, title, help page and global pointer. RigaDoppioCuneo turns a grid row into a surface
 * with its combination, and the cells, the button and the row-change handler all go through it, so
 * they agree on what a row means. Selecting a row also updates the reinforcement-force window and
 * the drawing, if they are open.
 */
#include "app/ui/FrmVerificheDoppioCuneo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CelleComposte.h"
#include "app/ui/FrmResRinforziCerchio.h"
#include "app/ui/GrigliaSuperfici.h"
#include "controls/ui/QVGrid.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/Risultati.h"
#include "model/TerraArmata.h"
#include "platform/Help.h"

QPointer<TfrmVerificheDoppioCuneo> frmVerificheDoppioCuneo;
QPointer<TfrmVerificheDoppioCuneo> frmVerificheDoppioCuneo2;

namespace {

constexpr int CONTESTO_HELP_DOPPIO_CUNEO = 53;
constexpr int CONTESTO_HELP_SINTESI = 55;

}  // namespace

// Any modo other than 1 counts as 0, the same test MostraVerificheDoppioCuneo uses to pick the
// pointer, so window and pointer match.
TfrmVerificheDoppioCuneo::TfrmVerificheDoppioCuneo(QWidget* owner, int modo)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      modo_(modo == 1 ? 1 : 0) {
  setAttribute(Qt::WA_DeleteOnClose);
  if (modo_ == 1) {
    setWindowTitle("Verifiche composte (sintesi)");
    // Must run before the row count is taken, since in mode 1 the grid has one row per pair in
    // coppie_.
    SuperficiCritichePiede(coppie_, NumeroCombinazioniRisultati(), TerraArmata);
    frmVerificheDoppioCuneo2 = this;
  } else {
    setWindowTitle("Risultati Verifiche doppio cuneo");
    frmVerificheDoppioCuneo = this;
  }
  const int righe = modo_ == 1 ? coppie_.Numero() : static_cast<int>(SuperficiDoppioCuneo.size());
  QVGrid1 = CreaGrigliaSuperfici(this, righe);
  ColonnaTesto(QVGrid1, 1, "N°", "Indice combinazione", UDIM, 40, ALLINEA_CENTRO);
  ColonnaTesto(QVGrid1, 2, "Ns", "Indice superficie", UDIM, 80, ALLINEA_CENTRO);
  ColonnaTesto(QVGrid1, 3, "Volume [mc]", "", UDIM, 100, ALLINEA_DESTRA);
  ColonnaTesto(QVGrid1, 4, "Rr ", "Resistenza richiesta", FORZA1, 100, ALLINEA_DESTRA);
  ColonnaTesto(QVGrid1, 5, "Rd ", "Resistenza disponibile", FORZA1, 100, ALLINEA_DESTRA);
  ColonnaTesto(QVGrid1, 6, "FS", "Fattore di sicurezza", UDIM, 80, ALLINEA_DESTRA);
  // Mode 0 does not use the surface index column; the window width below leaves out its 80 pixels
  // too.
  if (modo_ == 0) QVGrid1->SetWidthCol(2, -1);
  CaricaCelle(QVGrid1, [this](int c, int r) { return CellaDoppioCuneo(RigaDoppioCuneo(modo_, r, coppie_), c); });
  // The grid reports rows from 1, while RigaCambiata and RigaDoppioCuneo count from 0.
  QVGrid1->OnRowChanged = [this](QVGrid*, int, int nuova) { RigaCambiata(nuova - 1); };

  btSforzo = new QPushButton("Sforzo rinforzi >>", this);
  QFont f = btSforzo->font();
  f.setBold(true);
  btSforzo->setFont(f);
  btHelp = new QPushButton("Help", this);
  auto* basso = new QHBoxLayout;
  basso->addStretch(1);
  basso->addWidget(btSforzo);
  basso->addWidget(btHelp);
  auto* l = new QVBoxLayout(this);
  l->addWidget(QVGrid1, 1);
  l->addLayout(basso);
  connect(btSforzo, &QPushButton::clicked, this, &TfrmVerificheDoppioCuneo::SforzoRinforzi);
  const int contesto = modo_ == 1 ? CONTESTO_HELP_SINTESI : CONTESTO_HELP_DOPPIO_CUNEO;
  connect(btHelp, &QPushButton::clicked, this, [contesto] { ApriHelp(contesto); });
  // Sum of the column widths plus 40 pixels to spare: 480 in mode 0, 560 in mode 1 with its extra
  // column.
  resize(20 + 40 + (modo_ == 1 ? 80 : 0) + 3 * 100 + 80 + 40, 320);
}

TfrmVerificheDoppioCuneo::~TfrmVerificheDoppioCuneo() { Libera(); }

// Run on close and again on destruction. Each pointer is cleared only if it still designates this
// window, so a successor opened in between is kept.
void TfrmVerificheDoppioCuneo::Libera() {
  if (frmVerificheDoppioCuneo == this) frmVerificheDoppioCuneo = nullptr;
  if (frmVerificheDoppioCuneo2 == this) frmVerificheDoppioCuneo2 = nullptr;
}

void TfrmVerificheDoppioCuneo::closeEvent(QCloseEvent* e) {
  Libera();
  if (frmResRinforziCerchio) frmResRinforziCerchio->close();
  QWidget::closeEvent(e);
}

void TfrmVerificheDoppioCuneo::SforzoRinforzi() {
  const RigaSuperficie r = RigaDoppioCuneo(modo_, QVGrid1->CurrentDataRow() - 1, coppie_);
  if (r.superficie) MostraSforzoRinforzi(this, r.superficie, r.combinazione);
}

// A row without a surface changes nothing. The reinforcement window is updated only if already
// open, and the drawing only while it shows the view of this mode. Mode 0 passes the row itself as
// both arguments, mode 1 the combination and surface index of the pair.
void TfrmVerificheDoppioCuneo::RigaCambiata(int riga) {
  const RigaSuperficie r = RigaDoppioCuneo(modo_, riga, coppie_);
  if (!r.superficie) return;
  if (frmResRinforziCerchio) MostraSforzoRinforzi(this, r.superficie, r.combinazione);
  if (!frmGrafica) return;
  if (modo_ == 0 && frmGrafica->GetVista() == VISTA_DOPPIO_CUNEO)
    frmGrafica->ImpostaCombinazioneSuperficie(riga, riga);
  else if (modo_ == 1 && frmGrafica->GetVista() == VISTA_COMPOUND)
    frmGrafica->ImpostaCombinazioneSuperficie(r.combinazione, r.indice);
}

void MostraVerificheDoppioCuneo(QWidget* principale, int modo) {
  // Has to be a reference to the global: the constructor sets that global, and f is used right
  // after it.
  QPointer<TfrmVerificheDoppioCuneo>& f = modo == 1 ? frmVerificheDoppioCuneo2 : frmVerificheDoppioCuneo;
  if (!f) new TfrmVerificheDoppioCuneo(principale, modo);
  f->show();
  f->raise();
}
