/*
 * Lists the slices of a slip surface from a private copy, so the caller's surface can change or
 * disappear while the window is open. ImpostaSuperficie replaces the copy, sets one row per slice
 * and rewrites the safety factor line; the constructor ends with the same call, so a new window
 * and a reused one are filled in the same way. MostraRisultatiStrisce decides between the two.
 */
#include "app/ui/FrmRisStrisce.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/CelleSuperficie.h"
#include "app/ui/GrigliaSuperfici.h"
#include "controls/ui/QVGrid.h"
#include "model/SuperficieScorrimento.h"

QPointer<TfrmRisStrisce> frmRisStrisce;

TfrmRisStrisce::TfrmRisStrisce(QWidget* owner, const cSuperficieScorrimento* superficie, int combinazione)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Risultati Strisce");
  frmRisStrisce = this;
  QVGrid1 = CreaGrigliaSuperfici(this, 0);
  struct Colonna {
    const char* intestazione;
    const char* suggerimento;
    TipoUnita unita;
  };
  // The texts pass through fromUtf8 below because the first heading holds a character outside
  // ASCII. The order of the entries is the column order that CellaStriscia is asked for.
  static constexpr Colonna colonne[10] = {{"n°", "", UDIM},
                                          {"X ", "Ascisse striscia", LUNG1},
                                          {"W ", "Peso striscia", FORZA1},
                                          {"Qy ", "Carichi striscia", FORZA1},
                                          {"a [°]", "Angolo alla base", UDIM},
                                          {"phi [°]", "Angolo di attrito terreno di base", UDIM},
                                          {"c ", "Coesione terreno di base", PRESS1},
                                          {"u ", "Pressione neutra", PRESS1},
                                          {"Rt ", "Contributo rinforzi", FORZA1},
                                          {"El, Er ", "Forze di interstriscia", FORZA1}};
  for (int c = 1; c <= 10; ++c) {
    const Colonna& k = colonne[c - 1];
    ColonnaTesto(QVGrid1, c, QString::fromUtf8(k.intestazione), QString::fromUtf8(k.suggerimento), k.unita,
                 c == 1 ? 40 : 80, c == 1 ? ALLINEA_CENTRO : ALLINEA_DESTRA);
  }
  // Superficie() is called for each cell, so the callback follows the copy when it is replaced.
  CaricaCelle(QVGrid1, [this](int c, int r) { return CellaStriscia(Superficie(), c, r); });
  lbFs = new QLabel(this);
  QFont f = lbFs->font();
  f.setBold(true);
  lbFs->setFont(f);
  auto* l = new QVBoxLayout(this);
  l->addWidget(QVGrid1, 1);
  l->addWidget(lbFs);
  resize(20 + 40 + 9 * 80 + 40, 360);
  // Comes last because it uses both the grid, created with no rows, and the label.
  ImpostaSuperficie(superficie, combinazione);
}

TfrmRisStrisce::~TfrmRisStrisce() {
  if (frmRisStrisce == this) frmRisStrisce = nullptr;
}

void TfrmRisStrisce::closeEvent(QCloseEvent* e) {
  // Cleared at closing, not just at destruction, so that a request arriving before the deferred
  // deletion builds a new window instead of reviving this one.
  if (frmRisStrisce == this) frmRisStrisce = nullptr;
  QWidget::closeEvent(e);
}

void TfrmRisStrisce::ImpostaSuperficie(const cSuperficieScorrimento* superficie, int combinazione) {
  if (superficie)
    superficie_ = *superficie;
  else
    superficie_.reset();
  combinazione_ = combinazione;
  // Taken from the stored copy, not from the parameter, so that the row count and the cells come
  // from the same object. With no surface the table has zero rows and TestoFsStrisce receives
  // null.
  const cSuperficieScorrimento* s = Superficie();
  QVGrid1->SetDataRowCount(s ? static_cast<int>(s->strisce.size()) : 0);
  QVGrid1->RefreshData();
  lbFs->setText(QString::fromStdString(TestoFsStrisce(s, combinazione_)));
}

TfrmRisStrisce* MostraRisultatiStrisce(QWidget* owner, const cSuperficieScorrimento* superficie, int combinazione) {
  if (!frmRisStrisce)
    new TfrmRisStrisce(owner, superficie, combinazione);
  else
    frmRisStrisce->ImpostaSuperficie(superficie, combinazione);
  frmRisStrisce->show();
  frmRisStrisce->raise();
  return frmRisStrisce;
}
