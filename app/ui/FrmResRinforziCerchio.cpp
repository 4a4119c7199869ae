/*
 * Shows one row per reinforcement and, below, the sums and their ratio, all worked out by
 * functions that take the surface and the combination. The window keeps a plain pointer to a
 * surface it does not own, so its methods go through Superficie(), which checks the pointer
 * against the project at each use. MostraSforzoRinforzi builds the window or retargets the open
 * one with ImpostaSuperficie; both ways set the headings first and finish with Aggiorna for the
 * sums.
 */
#include "app/ui/FrmResRinforziCerchio.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/CelleSuperficie.h"
#include "app/ui/GrigliaSuperfici.h"
#include "controls/ui/QVGrid.h"
#include "model/TerraArmata.h"

QPointer<TfrmResRinforziCerchio> frmResRinforziCerchio;

namespace {

// A sum drawn as a maroon sigma with the number of reinforcements under it.
QLabel* Sigma(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setTextFormat(Qt::RichText);
  l->setText(QStringLiteral("<span style=\"color:#800000;font-size:14pt\">&Sigma;</span><sub>%1</sub>")
                 .arg(TerraArmata.NumeroRinforzi()));
  return l;
}

}  // namespace

TfrmResRinforziCerchio::TfrmResRinforziCerchio(QWidget* owner, int combinazione, cSuperficieScorrimento* superficie)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), combinazione_(combinazione), superficie_(superficie) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Sforzo nei rinforzi");
  frmResRinforziCerchio = this;

  QVGrid1 = CreaGrigliaSuperfici(this, TerraArmata.NumeroRinforzi());
  Intestazioni();
  // The lambda reads the surface and the combination when a cell is asked for, so after a change
  // of either a RefreshData is enough and the callback stays in place.
  CaricaCelle(QVGrid1, [this](int c, int r) { return CellaRinforzo(Superficie(), combinazione_, c, r); });

  auto* pannello = new QWidget(this);
  auto* g = new QGridLayout(pannello);
  lbSomma1 = new QLabel(pannello);
  lbSomma2 = new QLabel(pannello);
  lbRapporto = new QLabel("F/R =", pannello);
  lbValoreRapporto = new QLabel(pannello);
  g->addWidget(Sigma(pannello), 0, 0);
  g->addWidget(lbSomma1, 0, 1);
  g->addWidget(Sigma(pannello), 0, 2);
  g->addWidget(lbSomma2, 0, 3);
  g->addWidget(lbRapporto, 0, 4);
  g->addWidget(lbValoreRapporto, 0, 5);
  if (!superficie_) {
    lbSomma1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbSomma2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  auto* l = new QVBoxLayout(this);
  l->addWidget(QVGrid1, 1);
  l->addWidget(pannello);
  // The width is the five columns set in Intestazioni, 40 + 70 + 90 + 82 + 76 = 358, plus 60 for
  // the rest, 418 in all. A changed column width has to be changed here too.
  resize(20 + 40 + 70 + 90 + 82 + 76 + 40, 320);
  Aggiorna();
}

TfrmResRinforziCerchio::~TfrmResRinforziCerchio() {
  // After closeEvent has cleared the global, another window may register before this one is freed;
  // the test keeps that registration.
  if (frmResRinforziCerchio == this) frmResRinforziCerchio = nullptr;
}

void TfrmResRinforziCerchio::closeEvent(QCloseEvent* e) {
  // A closing window is not reused while it waits to be freed.
  if (frmResRinforziCerchio == this) frmResRinforziCerchio = nullptr;
  QWidget::closeEvent(e);
}

cSuperficieScorrimento* TfrmResRinforziCerchio::Superficie() const {
  // Null stands both for the planar wedge and for a surface the project no longer recognises. Code
  // that must tell them apart compares with the pointer it was given, as ImpostaSuperficie does.
  return SuperficieDelProgetto(superficie_) ? superficie_ : nullptr;
}

void TfrmResRinforziCerchio::Intestazioni() {
  // The heading texts depend on whether the surface has values for the combination, so they are
  // set again whenever either changes.
  const bool con = ConValoriSuperficie(Superficie(), combinazione_);
  struct Colonna {
    TipoUnita unita;
    int larghezza;
    int allineamento;
  };
  static constexpr Colonna colonne[5] = {{UDIM, 40, ALLINEA_CENTRO},
                                         {LUNG1, 70, ALLINEA_DESTRA},
                                         {FORZA1, 90, ALLINEA_DESTRA},
                                         {FORZA1, 82, ALLINEA_DESTRA},
                                         {LUNG1, 76, ALLINEA_DESTRA}};
  for (int c = 1; c <= 5; ++c) {
    const auto testi = IntestazioneRinforzi(c, con);
    // Grid columns count from 1 and the array from 0: column 3 takes colonne[2], a force 90 wide.
    const Colonna& k = colonne[c - 1];
    ColonnaTesto(QVGrid1, c, QString::fromStdString(testi[0]), QString::fromStdString(testi[1]), k.unita, k.larghezza,
                 k.allineamento);
  }
}

bool TfrmResRinforziCerchio::ImpostaSuperficie(int combinazione, cSuperficieScorrimento* superficie) {
  combinazione_ = combinazione;
  superficie_ = superficie;
  // The second test catches a surface that was given but is not recognised by the project. Without
  // it Superficie() would be null and the window would pass off the planar wedge's values as that
  // surface's.
  if (!SuperficieDaMostrare(Superficie(), combinazione_) || (superficie && !Superficie())) {
    // Qt defers the deletion requested by WA_DeleteOnClose, so the object still exists when this
    // returns, but the global is already null through closeEvent.
    close();
    return false;
  }
  Intestazioni();
  // The number of reinforcements may have changed while the window was open.
  QVGrid1->SetDataRowCount(TerraArmata.NumeroRinforzi());
  QVGrid1->RefreshData();
  Aggiorna();
  return true;
}

void TfrmResRinforziCerchio::Aggiorna() {
  const SommeRinforzi s = CalcolaSommeRinforzi(Superficie(), combinazione_);
  lbSomma1->setText(QString::fromStdString(s.somma1));
  lbSomma2->setText(QString::fromStdString(s.somma2));
  lbRapporto->setText(QString::fromStdString(s.rapporto));
  lbValoreRapporto->setText(QString::fromStdString(s.valoreRapporto));
}

TfrmResRinforziCerchio* MostraSforzoRinforzi(QWidget* owner, cSuperficieScorrimento* superficie, int combinazione) {
  if (!frmResRinforziCerchio)
    new TfrmResRinforziCerchio(owner, combinazione, superficie);
  else if (!frmResRinforziCerchio->ImpostaSuperficie(combinazione, superficie))
    return nullptr;
  frmResRinforziCerchio->show();
  frmResRinforziCerchio->raise();
  return frmResRinforziCerchio;
}
