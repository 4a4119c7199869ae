/*
 * Ties the controls of a modal dialog directly to the caller's background record. A colour is
 * written as soon as it is picked, while the direction, band count and tool-bar controls are bound
 * to their own fields. The click handlers keep a reference to the record, so it must outlive the
 * dialog. Nothing here restores the old values on cancel.
 */
#include "app/ui/FrmColorForm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Sfondo.h"
#include "controls/ui/Form.h"
#include "controls/ui/PanelColor.h"
#include "platform/ui/ColoriQt.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"

namespace {

// The colour goes through QColor, whose name has the #rrggbb form that a style sheet accepts.
void MostraColore(QPushButton* bottone, int colore) {
  bottone->setStyleSheet(QStringLiteral("QPushButton { background: %1; min-width: 80px; }").arg(ColoreQt(colore).name()));
}

}  // namespace

TfrmColorForm::TfrmColorForm(QWidget* owner, GradienteSfondo& sfondo)
    : DialogoModale(owner, "Select Color", -1, DialogoModale::PulsantiPropri{}),
      ondeMinime_(GradienteSfondo::BandeMinime),
      ondeMassime_(GradienteSfondo::BandeMassime) {
  setObjectName("frmColorForm");
  auto* campi = new QFormLayout;

  colore1_ = new QPushButton(this);
  colore2_ = new QPushButton(this);
  MostraColore(colore1_, sfondo.Colore1);
  MostraColore(colore2_, sfondo.Colore2);
  connect(colore1_, &QPushButton::clicked, this, [this, &sfondo] { ScegliColoreDi(colore1_, &sfondo.Colore1); });
  connect(colore2_, &QPushButton::clicked, this, [this, &sfondo] { ScegliColoreDi(colore2_, &sfondo.Colore2); });
  campi->addRow("Start color", colore1_);
  campi->addRow("End Color", colore2_);

  gradiente_ = new TRadioG(this);
  gradiente_->setTitle("Gradiente");
  gradiente_->SetItems({"Orizzontale", "Verticale"});
  gradiente_->SetVar(&sfondo.Direzione, 0);

  onde_ = new TQVEdit(this);
  onde_->SetVtype(TINT);
  onde_->SetVuni(UDIM);
  // The limits are passed by address, which is why they are copied into members that outlast this
  // constructor and are not locals.
  onde_->SetVar(&sfondo.NumeroBande, &ondeMinime_, &ondeMassime_, 0);
  campi->addRow("Numero onde", onde_);

  barra_ = new TQVCheck(this);
  barra_->setText("Applica Barra Menu");
  barra_->SetVar(sfondo.ApplicaBarra, 0);

  auto* bottoni = new QDialogButtonBox(this);
  bottoni->addButton("Accetta", QDialogButtonBox::AcceptRole);
  bottoni->addButton("Annulla", QDialogButtonBox::RejectRole);
  connect(bottoni, &QDialogButtonBox::accepted, this, &TfrmColorForm::Accetta);
  connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colonna = new QVBoxLayout(this);
  colonna->addLayout(campi);
  colonna->addWidget(gradiente_);
  colonna->addWidget(barra_);
  colonna->addWidget(bottoni);
}

void TfrmColorForm::ScegliColoreDi(QPushButton* bottone, int* colore) {
  // The button is recoloured only when the picker returns true; otherwise it keeps the colour it
  // already shows.
  if (ScegliColore(colore, this)) MostraColore(bottone, *colore);
}

void TfrmColorForm::Accetta() {
  // Text still being typed is taken into the record before the dialog closes, so the caller finds
  // the final values when exec returns.
  AcquisisciValoriEdit(this);
  accept();
}
