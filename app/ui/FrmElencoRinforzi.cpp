/*
 * Lists the reinforcement layers of TerraArmata in a read-only grid. The window stores no layer:
 * Aggiorna sets the row count and the length units, and the grid then gets its contents through
 * CellaCaricata, which reads the project at that moment. Both the window events and
 * ComandoElencoRinforzi lead to Aggiorna, which changes no project data and can therefore be
 * repeated freely.
 */
#include "app/ui/FrmElencoRinforzi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/NomiTipologie.h"
#include "controls/ui/FrmUmisura.h"
#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"

QPointer<TfrmElencoRinforzi> frmElencoRinforzi;

namespace {

enum Colonna : int { COL_N = 1, COL_Y = 2, COL_TIPO = 3, COL_L = 4, COL_LRV = 5, COL_LRO = 6, COL_COLORE = 7 };
constexpr TColor SFONDO_LUNGHEZZA = RGB(255, 255, 204);

}  // namespace

TfrmElencoRinforzi::TfrmElencoRinforzi(QWidget* owner) : QWidget(owner, Qt::Window), griglia_(new QVGrid(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Elenco Rinforzi");
  frmElencoRinforzi = this;
  auto* help = new QPushButton("Help", this);  // opens nothing
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(griglia_, 1);
  auto* riga = new QHBoxLayout;
  riga->addWidget(help);
  riga->addStretch(1);
  colonna->addLayout(riga);

  griglia_->SetFont("Arial", 9, 8, clMaroon, clBlack);
  griglia_->SetVarCol(COL_N, DATO_INT, UDIM, 0, 0, 1e9);
  griglia_->SetColHeader(COL_N, QString::fromUtf8("N\u00B0"));
  griglia_->SetVarCol(COL_TIPO, DATO_STRINGA, UDIM, 0, 0, 0);
  griglia_->SetColHeader(COL_TIPO, "rinforzo");
  for (auto [c, testo] : {std::pair{COL_Y, "y"}, {COL_L, "L"}, {COL_LRV, "Lrv"}, {COL_LRO, "Lro"}}) {
    griglia_->SetVarCol(c, DATO_DOUBLE, LUNG1, 2, -1e20, 1e20);
    griglia_->SetColHeader(c, testo);
    griglia_->SetWidthCol(c, 70);
  }
  griglia_->SetVarCol(COL_COLORE, DATO_CHARP, UDIM, 0, 0, 0);
  griglia_->SetColHeader(COL_COLORE, "colore");
  griglia_->SetWidthCol(COL_N, 40);
  griglia_->SetWidthCol(COL_TIPO, 140);
  griglia_->SetWidthCol(COL_COLORE, 50);
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { CellaCaricata(c, r, v); };
  resize(620, 300);
  Aggiorna();
}

TfrmElencoRinforzi::~TfrmElencoRinforzi() {
  if (frmElencoRinforzi == this) frmElencoRinforzi = nullptr;
}

void TfrmElencoRinforzi::Aggiorna() {
  // The conversion is set again at each refresh because the length unit may have changed since the
  // constructor defined the columns.
  for (int c : {COL_Y, COL_L, COL_LRV, COL_LRO}) griglia_->SetColFactConv(c, LUNG1, 2);
  griglia_->SetDataRowCount(TerraArmata.NumeroRinforzi());
  griglia_->SetReadOnly(true);
  griglia_->RefreshData();
}

void TfrmElencoRinforzi::CellaCaricata(int c, int r, QVariant& v) {
  // The layers can become fewer between two refreshes, so the row is checked against the present
  // count and not against the one given to the grid.
  if (r < 1 || r > TerraArmata.NumeroRinforzi()) return;
  const cRinforzo& x = TerraArmata.rinforzi[static_cast<size_t>(r - 1)];
  // The type of a layer is a position in TipologieRinforzo counted from 0. With three types, 0 to
  // 2 are valid; for -1 or 3 the name and colour are left out, while the lengths of the layer are
  // still shown.
  const bool tipoValido = x.tipologia >= 0 && x.tipologia < static_cast<int>(TipologieRinforzo.size());
  switch (c) {
    case COL_N: v = r; break;
    case COL_Y: v = x.y; break;
    case COL_TIPO:
      if (tipoValido) v = NomeTipologia(TipologieRinforzo[static_cast<size_t>(x.tipologia)]);
      break;
    case COL_L: griglia_->SetDataCol(c, x.L, v, &SFONDO_LUNGHEZZA); break;
    case COL_LRV: v = x.Lrv; break;
    case COL_LRO: v = x.Lro; break;
    case COL_COLORE:
      if (tipoValido) {
        const TColor colore = TipologieRinforzo[static_cast<size_t>(x.tipologia)].colore;
        // The cell has no text: the colour of the type is passed in the place where the L column
        // passes its background.
        griglia_->SetDataCol(c, QString(), v, &colore);
      }
      break;
    default: break;
  }
}

bool TfrmElencoRinforzi::event(QEvent* e) {
  // The refresh does not consume the event, which still goes to QWidget for its normal handling.
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show || e->type() == EventoUnitaCambiate())
    Aggiorna();
  return QWidget::event(e);
}

void ComandoElencoRinforzi(QWidget* principale) {
  // The constructor stores the new window in frmElencoRinforzi, which is why the result of new is
  // not kept.
  if (!frmElencoRinforzi) new TfrmElencoRinforzi(principale);
  frmElencoRinforzi->Aggiorna();
  frmElencoRinforzi->show();
  frmElencoRinforzi->raise();
  frmElencoRinforzi->activateWindow();
}
