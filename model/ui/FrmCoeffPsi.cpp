/*
 * Shows the rows of TabellaPsi in a read-only grid and copies the three factors of the chosen row
 * into the global PsiSelezionati. The caller reads that array after the dialog has been accepted;
 * closing it any other way leaves the array as it was.
 */
#include "model/ui/FrmCoeffPsi.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/QVGrid.h"
#include "model/CarichiModifica.h"

// Outlives the dialog, so it keeps the last choice until someone writes it again.
double PsiSelezionati[3] = {0.0, 0.0, 0.0};

namespace {

constexpr int LARGHEZZA_CATEGORIA = 315;
constexpr int LARGHEZZA_PSI = 65;

}  // namespace

TfrmCoeffPsi::TfrmCoeffPsi(QWidget* owner, int left, int top) : DialogoModale(owner, "Coefficienti Psi", -1, DialogoModale::PulsantiPropri{}) {
  setWindowFlag(Qt::Tool);
  griglia_ = new QVGrid(this);
  auto* seleziona = new QPushButton("Seleziona  e  Accetta", this);
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(griglia_, 1);
  colonna->addWidget(seleziona, 0, Qt::AlignRight);

  const auto righe = TabellaPsi();
  griglia_->SetReadOnly(true);
  griglia_->SetDataRowCount(static_cast<int>(righe.size()));
  griglia_->SetVarCol(1, DATO_STRINGA, UDIM, 2, 0, 100);
  griglia_->SetColHeader(1, "Categoria/Azione varizbile", ALLINEA_CENTRO);
  griglia_->SetWidthCol(1, LARGHEZZA_CATEGORIA);
  griglia_->SetColTextAlign(1, ALLINEA_SINISTRA);
  const char* nomi[] = {"psi0", "psi1", "psi2"};
  // Columns 2 to 4 hold the factors, hence nomi[c - 2]: column 2 is psi0.
  for (int c = 2; c <= 4; ++c) {
    griglia_->SetVarCol(c, DATO_DOUBLE, UDIM, 2, 0, 100);
    griglia_->SetColHeader(c, nomi[c - 2], ALLINEA_CENTRO);
    griglia_->SetWidthCol(c, LARGHEZZA_PSI);
    griglia_->SetColTextAlign(c, ALLINEA_DESTRA);
  }
  griglia_->SetWidthCol0(20);
  griglia_->SetFont("Arial", 9, 9, clBlack, clBlack);
  // Captures nothing and asks for the table again at each cell, so it does not depend on the
  // constructor's local righe.
  griglia_->OnCellLoaded = [](QVGrid*, int c, int r, QVariant& v) {
    const auto righe = TabellaPsi();
    if (r < 1 || r > static_cast<int>(righe.size())) return;
    const RigaPsi& riga = righe[static_cast<size_t>(r - 1)];
    switch (c) {
      case 1: v = QString::fromUtf8(riga.categoria); break;
      case 2: v = riga.psi0; break;
      case 3: v = riga.psi1; break;
      case 4: v = riga.psi2; break;
      default: break;
    }
  };
  connect(seleziona, &QPushButton::clicked, this, &TfrmCoeffPsi::Seleziona);
  resize(LARGHEZZA_CATEGORIA + 3 * LARGHEZZA_PSI + 60, 340);
  move(left, top);
}

// With no valid row selected it returns without accepting, and the dialog stays open. The array is
// filled before accept(), so the caller finds it ready.
void TfrmCoeffPsi::Seleziona() {
  const auto righe = TabellaPsi();
  const int r = griglia_->CurrentDataRow();
  if (r < 1 || r > static_cast<int>(righe.size())) return;
  const RigaPsi& riga = righe[static_cast<size_t>(r - 1)];
  PsiSelezionati[0] = riga.psi0;
  PsiSelezionati[1] = riga.psi1;
  PsiSelezionati[2] = riga.psi2;
  accept();
}
