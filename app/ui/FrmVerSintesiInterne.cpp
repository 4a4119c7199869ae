/*
 * Shows two grids and a navigation bar that all depend on one selected combination, comb_. The
 * cell callbacks read comb_ each time a cell loads, so changing it and calling Aggiorna is enough
 * to switch the whole window. The bar is given the address of comb_ and a callback to Aggiorna.
 * The constructor registers the window in the global pointer, which is cleared on close or
 * destruction, so at most one is reused by MostraSintesiVerificheInterne.
 */
#include "app/ui/FrmVerSintesiInterne.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/VerificheInterneTesti.h"
#include "app/ui/FrmVerBarra.h"
#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"
#include "platform/Help.h"

QPointer<TfrmSintesiRisultatiInterni> frmSintesiRisultatiInterni;

namespace {

constexpr TColor ROSSO = RGB(255, 0, 0);
// Backgrounds of the sliding, pull-out, tension and wrap-around columns.
constexpr TColor SFONDI[4] = {RGB(180, 255, 180), RGB(255, 190, 159), RGB(151, 221, 255), RGB(255, 210, 255)};

// Shared by both grids. The colour belongs to the column, so it is set for every cell, black
// included, to keep a red value from colouring the cells loaded after it.
void Cella(QVGrid* g, int colonna, const CellaVerifica& c, QVariant& valore) {
  valore = QString::fromStdString(c.testo);
  g->SetColorFont(colonna, c.rosso ? ROSSO : clBlack);
}

}  // namespace

// CustomizeWindowHint drops the default title-bar controls, so the title, system menu and close
// button are requested one by one; minimize and maximize are left out.
TfrmSintesiRisultatiInterni::TfrmSintesiRisultatiInterni(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmSintesiRisultatiInterni");
  setWindowTitle("Risultati Verifiche interne (sintesi)");
  frmSintesiRisultatiInterni = this;
  auto* colonna = new QVBoxLayout(this);

  rinforzi_ = new QVGrid(this);
  rinforzi_->setObjectName("QVGrid1");
  QVGrid& g = *rinforzi_;
  g.SetVarCol(1, DATO_STRINGA, UDIM, 2, 0, 100);
  g.SetColHeader(1, QString::fromUtf8("n°"), ALLINEA_CENTRO);
  g.SetColTextAlign(1, ALLINEA_CENTRO);
  static const char* const Intestazioni[4][2] = {
      {"FS_sc", "Fattore di sicurezza a scorrimento calcolato"},
      {"FS_sf", "Fattore di sicurezza a sfilamento calcolato"},
      {"FS_tr", "Fattore di sicurezza a trazione calcolato"},
      {"FS_sfr", "Fattore di sicurezza a sfilamento risvolto calcolato"}};
  // Columns 2 to 5 use table entries 0 to 3: column 4 gets "FS_tr" and the third background.
  for (int c = 2; c <= 5; ++c) {
    g.SetVarCol(c, DATO_STRINGA, UDIM, 2, 0, 100);
    g.SetColHeader(c, Intestazioni[c - 2][0], Intestazioni[c - 2][1], ALLINEA_CENTRO);
    g.SetColTextAlign(c, ALLINEA_DESTRA);
    g.SetColor(c, SFONDI[c - 2], clBlack);
  }
  for (int c = 1; c <= 5; ++c) g.SetWidthCol(c, 80);
  ImpostaGrigliaVerifiche(rinforzi_);
  g.OnCellLoaded = [this](QVGrid* q, int c, int r, QVariant& v) {
    Cella(q, c, CellaSintesiRinforzo(c, r - 1, comb_), v);
  };
  // The row count is read once, here; Aggiorna reloads the cells but does not count the
  // reinforcements again.
  g.SetDataRowCount(TerraArmata.NumeroRinforzi());
  colonna->addWidget(rinforzi_, 1);

  riepilogo_ = new QVGrid(this);
  riepilogo_->setObjectName("QVGrid2");
  QVGrid& s = *riepilogo_;
  // Columns 2 to 5 repeat the backgrounds and the 80-pixel width of the grid above, so each value
  // sits under its mechanism.
  for (int c = 1; c <= 5; ++c) {
    s.SetVarCol(c, DATO_STRINGA, UDIM, 2, 0, 100);
    s.SetColHeader(c, c == 1 ? "Valori" : " ", ALLINEA_CENTRO);
    s.SetWidthCol(c, 80);
    s.SetColTextAlign(c, c == 1 ? ALLINEA_SINISTRA : ALLINEA_DESTRA);
    if (c > 1) s.SetColor(c, SFONDI[c - 2], clBlack);
  }
  ImpostaGrigliaVerifiche(riepilogo_);
  // The summary passes the grid row as it is, 1 to 3, whereas the reinforcement grid subtracts 1.
  s.OnCellLoaded = [this](QVGrid* q, int c, int r, QVariant& v) { Cella(q, c, CellaSintesiRiepilogo(c, r, comb_), v); };
  s.SetDataRowCount(3);
  // Room for the header and the three data rows, the frame on both sides and 4 spare pixels: with
  // 20-pixel rows and a 1-pixel frame, 80 + 2 + 4 = 86.
  s.setFixedHeight(s.verticalHeader()->defaultSectionSize() * 4 + 2 * s.frameWidth() + 4);
  colonna->addWidget(riepilogo_);

  barra_ = new BarraVerifiche(this, "Pcomb", true);
  colonna->addWidget(barra_);
  barra_->MostraNavigazione(CombinazioniCalcolo.size() > 1);
  CollegaCombinazioni(barra_, this, &comb_, [this] { Aggiorna(); });
  connect(barra_->help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });

  resize(560, 380);
  // Done last because Aggiorna uses the bar and both grids, which must exist by then.
  comb_ = PrimaCombinazioneVerifiche();
  Aggiorna();
}

// Forgotten at once: the window is only deleted later.
void TfrmSintesiRisultatiInterni::closeEvent(QCloseEvent* e) {
  if (frmSintesiRisultatiInterni == this) frmSintesiRisultatiInterni = nullptr;
  QWidget::closeEvent(e);
}

// Handles deletion without a close event; after a close, the test spares a newer window that has
// taken over the pointer.
TfrmSintesiRisultatiInterni::~TfrmSintesiRisultatiInterni() {
  if (frmSintesiRisultatiInterni == this) frmSintesiRisultatiInterni = nullptr;
}

// Call after any change of comb_: the bar text is rebuilt, and both grids fetch their cells again
// for the new combination.
void TfrmSintesiRisultatiInterni::Aggiorna() {
  barra_->ImpostaTesto(QString::fromStdString(PannelloCombinazioneVerifiche(comb_, false)));
  rinforzi_->RefreshData();
  riepilogo_->RefreshData();
}

void MostraSintesiVerificheInterne(QWidget* principale) {
  if (!frmSintesiRisultatiInterni) new TfrmSintesiRisultatiInterni(principale);
  frmSintesiRisultatiInterni->show();
  frmSintesiRisultatiInterni->raise();
}
