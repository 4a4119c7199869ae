/*
 * Shows the element counts and the volume and weight text worked out from the current model. The
 * constructor lays out the rows, hands `Aggiorna` over as the window's refresh callback and runs
 * it once. `ApriInfoModello` keeps to one window at a time through the global pointer.
 */
#include "displacement/ui/FrmInfoModello.h"

#include <QFormLayout>
#include <QLabel>

#include "displacement/InfoModello.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"

QPointer<TfrmInfoModello> frmInfoModello;

TfrmInfoModello::TfrmInfoModello(QWidget* owner)
    : QWidget(owner, Qt::Window), blocchi_(new QLabel(this)), travi_(new QLabel(this)),
      winkler_(new QLabel(this)), interfacce_(new QLabel(this)), Label9(new QLabel(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The window records itself here, so `ApriInfoModello` can drop the result of `new`; the pointer
  // turns null when closing deletes the window.
  frmInfoModello = this;
  auto* f = new QFormLayout(this);
  for (auto [testo, valore] : {std::pair{"N° blocchi", blocchi_}, std::pair{"N° elementi trave", travi_},
                               std::pair{"N° elementi Winkler", winkler_},
                               std::pair{"N° elementi interfaccia", interfacce_}})
    f->addRow(QString::fromUtf8(testo), valore);
  Label9->setToolTip("Volume e peso complessivo");
  f->addRow(Label9);
  IscriviFinestraModello(this, RANGO_INFO_MODELLO, [this] { Aggiorna(); });
  Aggiorna();
}

TfrmInfoModello::~TfrmInfoModello() = default;

void ApriInfoModello(QWidget* owner) {
  if (!ModelloCorrente) return;
  if (!frmInfoModello) new TfrmInfoModello(owner);
  frmInfoModello->show();
  frmInfoModello->raise();
}

void TfrmInfoModello::Aggiorna() {
  // With no current model an empty one is measured, so every label is rewritten instead of keeping
  // the figures of the previous model.
  const cModello vuoto;
  const InfoModello i = CalcolaInfoModello(ModelloCorrente ? *ModelloCorrente : vuoto);
  setWindowTitle(QString::fromStdString(ModelloCorrente ? i.titolo : "Informazioni Modello"));
  blocchi_->setText(QString::number(i.blocchi));
  travi_->setText(QString::number(i.travi));
  winkler_->setText(QString::number(i.winkler));
  interfacce_->setText(QString::number(i.interfacce));
  Label9->setText(QString::fromStdString(i.volumePeso));
}
