/*
 * Edits a list of 0/1 entries and a mode that belong to the caller, through references that must
 * outlive the form. Row k of the list widget stands for entry k throughout. A tick made by hand
 * stays in the widget until Button1Click copies it to the entries, while a change of mode writes
 * at once.
 */
#include "report/ui/FrmRelOpzSelezione.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "controls/ui/RadioG.h"
#include "platform/Messaggi.h"

namespace {
// A third mode, 2, matches neither constant.
constexpr int TUTTE = 0, SELEZIONA = 1;
}

FrmRelOpzSelezione::FrmRelOpzSelezione(QWidget* parent, const QString& titolo, const QString& gruppo,
                                       const QStringList& modi, const QString& voce, Lista<int>& selezione,
                                       int32_t& modo, const char* nessuna)
    : DialogoModale(parent, titolo, -1, DialogoModale::PulsantiPropri{}), lista_(new QListWidget(this)), RadioGroup2(new TRadioG(this)), selezione_(selezione),
      modo_(modo), nessuna_(nessuna) {
  auto* tutto = new QHBoxLayout(this);
  tutto->addWidget(lista_, 1);
  corpo_ = new QVBoxLayout;
  tutto->addLayout(corpo_);
  RadioGroup2->setTitle(gruppo);
  RadioGroup2->SetItems(modi);
  corpo_->addWidget(RadioGroup2);
  auto* accetta = new QPushButton("Accetta", this);
  auto* annulla = new QPushButton("Annulla", this);
  auto* bottoni = new QHBoxLayout;
  bottoni->addWidget(accetta);
  bottoni->addWidget(annulla);
  corpo_->addStretch();
  corpo_->addLayout(bottoni);

  for (int k = 0; k < selezione_.Numero(); ++k) {
    auto* riga = new QListWidgetItem(voce + QString::number(k + 1), lista_);
    riga->setFlags(riga->flags() | Qt::ItemIsUserCheckable);
    riga->setCheckState(*selezione_[k] != 0 ? Qt::Checked : Qt::Unchecked);
  }
  RadioGroup2->SetVar(&modo_, 0);
  Abilita();
  // Connected after SetVar, so binding a stored "Seleziona" cannot run RadioGroup2Click and wipe
  // the stored selection.
  connect(RadioGroup2, &TRadioG::OnClick, this, &FrmRelOpzSelezione::RadioGroup2Click);
  connect(accetta, &QPushButton::clicked, this, &FrmRelOpzSelezione::Button1Click);
  connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmRelOpzSelezione::Abilita() {
  const bool seleziona = modo_ == SELEZIONA;
  lista_->setEnabled(seleziona);
  QPalette p = lista_->palette();
  p.setColor(QPalette::Base, palette().color(seleziona ? QPalette::Base : QPalette::Button));
  lista_->setPalette(p);
}

void FrmRelOpzSelezione::Spunta(bool tutte) {
  for (int k = 0; k < selezione_.Numero(); ++k) {
    *selezione_[k] = tutte ? 1 : 0;
    lista_->item(k)->setCheckState(tutte ? Qt::Checked : Qt::Unchecked);
  }
}

void FrmRelOpzSelezione::RadioGroup2Click() {
  if (modo_ == TUTTE) Spunta(true);
  // "Seleziona" starts from an empty selection; mode 2 leaves entries and ticks as they are until
  // "Accetta".
  if (modo_ == SELEZIONA) Spunta(false);
  Abilita();
}

void FrmRelOpzSelezione::Button1Click() {
  bool una = false;
  for (int k = 0; k < selezione_.Numero(); ++k) {
    int& v = *selezione_[k];
    // With items 1 and 3 of three ticked, mode 1 stores 1, 0, 1, mode 0 stores 1, 1, 1 and mode 2
    // stores 0, 0, 0.
    v = modo_ == TUTTE ? 1 : modo_ == SELEZIONA ? lista_->item(k)->checkState() == Qt::Checked : 0;
    una = una || v != 0;
  }
  // The warning does not hold the form open: the empty selection is accepted.
  if (modo_ == SELEZIONA && !una) Messaggio(nessuna_);
  accept();
}
