/*
 * Edits one entry of the global Condizioni list through fields bound to the record's own members.
 * The type decides whether the ψ factors, the group and the table button can be used, and
 * TipoScelto applies that at opening and after each choice. ImpostaPsi exchanges the three factors
 * with the table dialog through the shared array PsiSelezionati.
 */
#include "model/ui/FrmNomeCond.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "model/CarichiModifica.h"
#include "model/Progetto.h"
#include "model/ui/FrmCoeffPsi.h"

namespace {

constexpr int LUNGHEZZA_NOME = 62;

}  // namespace

// The index is not checked here, so it must name an existing entry. The title shows indice - 1:
// entry 2 reads "nr.1".
TfrmNomeCond::TfrmNomeCond(QWidget* owner, int indice)
    : DialogoModale(owner, QString("Condizione nr.%1").arg(indice - 1), CONTESTO_HELP), indice_(indice) {
  CondizioneCarico& c = Condizioni[static_cast<size_t>(indice)];
  auto* nome = new QWidget(this);
  auto* n = new QFormLayout(nome);
  n->setContentsMargins(0, 0, 0, 0);
  TQVEdit* campoNome = RigaCampo(n, "Nome condizione", UDIM, 0, 0, 0, false);
  campoNome->SetVar(c.nome, nullptr, nullptr, 1);
  campoNome->setMaxLength(LUNGHEZZA_NOME);

  tipo_ = new TRadioG(this);
  tipo_->setTitle("Tipo");
  tipo_->SetItems({"Permanente", "Permanente non strutturale", "Variabile", "Variabile da traffico"});

  auto* coefficienti = new QGroupBox("Coeff. di combinazione", this);
  auto* k = new QFormLayout(coefficienti);
  const char* nomiPsi[] = {"\u03C80", "\u03C81", "\u03C82"};
  // Same order as the captions, since one index picks both the label and the factor it edits.
  double* valori[] = {&c.psi0, &c.psi1, &c.psi2};
  for (int i = 0; i < 3; ++i) {
    psi_[i] = RigaCampo(k, QString::fromUtf8(nomiPsi[i]), UDIM, 2, 0, 100, false);
    psi_[i]->SetVar(*valori[i], nullptr, nullptr, 1);
  }
  auto* g = new QWidget(this);
  auto* gl = new QFormLayout(g);
  gl->setContentsMargins(0, 0, 0, 0);
  gruppo_ = RigaCampo(gl, "Indice gruppo di appartenenza", UDIM, 0, 0, 1000, false);
  gruppo_->setToolTip("Inserire un valore>0 per generazione delle combinqazioni a gruppi");
  gruppo_->SetVar(c.gruppo, nullptr, nullptr, 1);
  etichettaGruppo_ = qobject_cast<QLabel*>(gl->labelForField(gruppo_));

  imposta_ = new QPushButton("Imposta >>", this);
  // Keeps Enter from pressing this button in place of the dialog's default one.
  imposta_->setAutoDefault(false);
  connect(imposta_, &QPushButton::clicked, this, &TfrmNomeCond::ImpostaPsi);

  Corpo()->addWidget(nome);
  Corpo()->addWidget(tipo_);
  Corpo()->addWidget(coefficienti);
  Corpo()->addWidget(imposta_, 0, Qt::AlignRight);
  Corpo()->addWidget(g);

  connect(tipo_, &TRadioG::OnClick, this, &TfrmNomeCond::TipoScelto);
  tipo_->SetItemIndex(c.tipo);
  tipo_->SetVar(&c.tipo, 1);
  // Sets the enabled state for the type the condition already has, without relying on SetItemIndex
  // to emit OnClick.
  TipoScelto();
}

// Reads the type from the record, not from the radio group, so the bound variable must hold the
// new choice before OnClick arrives.
void TfrmNomeCond::TipoScelto() {
  const bool variabile = CondizioneVariabile(Condizioni[static_cast<size_t>(indice_)]);
  gruppo_->setEnabled(variabile);
  if (etichettaGruppo_) etichettaGruppo_->setEnabled(variabile);
  for (TQVEdit* e : psi_) e->setEnabled(variabile);
  imposta_->setEnabled(variabile);
}

void TfrmNomeCond::ImpostaPsi() {
  // Must precede the copy below, so that a factor just typed is the one the table starts from.
  AcquisisciValoriEdit(this);
  const CondizioneCarico& prima = Condizioni[static_cast<size_t>(indice_)];
  PsiSelezionati[0] = prima.psi0;
  PsiSelezionati[1] = prima.psi1;
  PsiSelezionati[2] = prima.psi2;
  const QPoint angolo = mapToGlobal(QPoint(0, height()));
  bool scelto;
  {
    TfrmCoeffPsi tabella(this, angolo.x(), angolo.y());
    scelto = tabella.exec() == QDialog::Accepted;
  }
  // The condition is looked up again: no reference into the list outlives the table.
  if (!scelto || indice_ >= static_cast<int>(Condizioni.size())) return;
  CondizioneCarico& c = Condizioni[static_cast<size_t>(indice_)];
  c.psi0 = PsiSelezionati[0];
  c.psi1 = PsiSelezionati[1];
  c.psi2 = PsiSelezionati[2];
  // The record was changed behind the bound fields, so they have to reload their text.
  for (TQVEdit* e : psi_) e->Aggiorna();
}
