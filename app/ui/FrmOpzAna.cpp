/*
 * Lets the user edit the analysis options and open the dialog of the advanced ones. The controls
 * are bound straight to the global records, apart from the shape of the slip surface, which is
 * edited in forma_ and written back by done. FormaScelta and StabilitaScelta keep the circle and
 * Janbu's method from being chosen together. ComandoOpzioniAnalisi guards the records, so a cancel
 * undoes the edits made in place, those of the nested dialog included.
 */
#include "app/ui/FrmOpzAna.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/FrmOpzAvanzate.h"
#include "controls/ui/Form.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "controls/ui/Scelte.h"
#include "model/Progetto.h"
#include "model/SuperficieScorrimento.h"
#include "platform/ModificaProtetta.h"

namespace {

// The shape values match the numbering of the shape group, which is made to start at 1; JANBU
// instead counts from 0 in the stability group.
constexpr int FORMA_CERCHIO = 1;
constexpr int FORMA_SPIRALE = 2;
constexpr int JANBU = 2;

}  // namespace

TfrmOpzAna::TfrmOpzAna(QWidget* owner) : DialogoModale(owner, "Opzioni analisi", CONTESTO_HELP) {
  const int32_t superficie = OpzioniAnalisi.formaSuperficie;
  // A stored 0 becomes -1, no shape chosen; 1 is the circle and any other value the spiral.
  forma_ = superficie == 0 ? -1 : (superficie == 1 ? FORMA_CERCHIO : FORMA_SPIRALE);

  TRadioG* portanza = GruppoScelte(this, " Calcolo della portanza ", {"Terzaghi", "Meyerhof", "Hansen", "Vesic"});
  portanza->SetVar(&OpzioniAnalisi.metodoPortanza, 1);
  stabilita_ = GruppoScelte(this, " Stabilit\u00E0 ", {"Fellenius", "Bishop", "Janbu"});
  stabilita_->SetVar(&OpzioniAnalisi.metodoStabilita, 1);
  auto* falda = new TQVCheck(this);
  falda->setText("Falda presente");
  falda->SetVar(DatiProgetto.faldaPresente, 1);
  // With fewer than two entries in ProfiloFalda the box cannot be changed, but the stored option
  // is left as it is.
  falda->setEnabled(ProfiloFalda.Numero() > 1);

  auto* interne = new QGroupBox(" Verifiche interne alla terra armata ", this);
  auto* i = new QFormLayout(interne);
  const std::pair<const char*, double*> fattori[] = {
      {"FS sfilamento rinforzi", &OpzioniRinforzi.fsSfilamento},
      {"FS scorrimento diretto rinforzi", &OpzioniRinforzi.fsScorrimentoDiretto},
      {"FS trazione rinforzi", &OpzioniRinforzi.fsTrazione},
      {"FS scorrimento risvolto", &OpzioniRinforzi.fsScorrimentoRisvolto},
  };
  for (const auto& [etichetta, campo] : fattori) RigaCampo(i, etichetta, UDIM, 2, 1, 100, false)->SetVar(*campo, nullptr, nullptr, 1);

  auto* composte = new QGroupBox(" Verifiche composte ", this);
  auto* c = new QVBoxLayout(composte);
  auto* cf = new QFormLayout;
  RigaCampo(cf, "Coefficiente di sicurezza stabilit\u00E0 globale", UDIM, 2, 1, 100, false)
      ->SetVar(OpzioniAnalisi.fsComposta, nullptr, nullptr, 1);
  RigaCampo(cf, "Coefficiente di sicurezza stabilit\u00E0 globale sismico", UDIM, 2, 1, 100, false)
      ->SetVar(OpzioniAnalisi.fsCompostaSismica, nullptr, nullptr, 1);
  c->addLayout(cf);
  RigaSpunta(composte, c, QString::fromUtf8("Incrementa numero superfici da calcolare con la profondit\u00E0"), OpzioniAnalisi.incrementaSuperfici);
  escludi_ = RigaSpunta(composte, c, QString::fromUtf8("Escludi cerchi passanti primo rinforzo dall'alto"), OpzioniAnalisi.escludiPrimoRinforzo);

  auto* meccanismi = new QGroupBox(" Meccanismi da analizzare ", this);
  auto* m = new QVBoxLayout(meccanismi);
  RigaSpunta(meccanismi, m, QString::fromUtf8("Meccanismo planare (cuneo)"), OpzioniAnalisi.meccanismoPlanare);
  TQVCheck* doppio = RigaSpunta(meccanismi, m, QString::fromUtf8("Meccanismo doppio cuneo"), OpzioniAnalisi.meccanismoDoppioCuneo);
  TQVCheck* rotazionale = RigaSpunta(meccanismi, m, QString::fromUtf8("Meccanismo Rotazionale"), OpzioniAnalisi.meccanismoRotazionale);
  formaGruppo_ = GruppoScelte(this, " Forma ", {"Circolare", "Spirale Logarit."});
  formaGruppo_->SetInitItem(1);
  formaGruppo_->SetVar(&forma_, 1);
  // For any structure type but 0 the planar wedge is the one mechanism that can still be switched;
  // the disabled controls keep their stored values.
  if (DatiProgetto.tipoStruttura != 0) {
    for (QWidget* w : {static_cast<QWidget*>(doppio), static_cast<QWidget*>(rotazionale),
                       static_cast<QWidget*>(formaGruppo_)})
      w->setEnabled(false);
  }

  auto* dettagli = new QPushButton("Dettagli >>", this);
  // Keeps Enter in a field from pressing this button, as Qt may do with an auto-default one in a
  // dialog.
  dettagli->setAutoDefault(false);
  connect(dettagli, &QPushButton::clicked, this, [this] {
    TfrmOpzAvanzate d(this);
    d.exec();
  });

  auto* griglia = new QGridLayout;
  griglia->addWidget(portanza, 0, 0);
  griglia->addWidget(stabilita_, 0, 1);
  griglia->addWidget(falda, 1, 0, 1, 2);
  griglia->addWidget(interne, 2, 0, 1, 2);
  griglia->addWidget(composte, 3, 0, 1, 2);
  griglia->addWidget(meccanismi, 4, 0);
  griglia->addWidget(formaGruppo_, 4, 1);
  Corpo()->addLayout(griglia);
  Corpo()->addWidget(dettagli, 0, Qt::AlignRight);

  connect(formaGruppo_, &TRadioG::OnClick, this, &TfrmOpzAna::FormaScelta);
  connect(stabilita_, &TRadioG::OnClick, this, &TfrmOpzAna::StabilitaScelta);
  // Both run once by hand, to apply the stored choices before any click.
  FormaScelta();
  StabilitaScelta();
}

// With the circle (1) the exclusion option opens and Janbu closes; with the spiral (2) or no shape
// (-1) it is the reverse.
void TfrmOpzAna::FormaScelta() {
  escludi_->setEnabled(forma_ == FORMA_CERCHIO);
  stabilita_->Bottone(JANBU)->setEnabled(forma_ != FORMA_CERCHIO);
}

void TfrmOpzAna::StabilitaScelta() {
  formaGruppo_->Bottone(0)->setEnabled(OpzioniAnalisi.metodoStabilita != JANBU);
}

// In Qt both accept and reject end here, so the shape is written on a cancel too, and the guard in
// ComandoOpzioniAnalisi then restores it. With forma_ at -1 neither test holds and the stored
// shape is not touched.
void TfrmOpzAna::done(int risultato) {
  if (forma_ == FORMA_CERCHIO) OpzioniAnalisi.formaSuperficie = SUPERFICIE_CERCHIO;
  if (forma_ == FORMA_SPIRALE) OpzioniAnalisi.formaSuperficie = SUPERFICIE_SPIRALE;
  DialogoModale::done(risultato);
}

bool ComandoOpzioniAnalisi(QWidget* principale) {
  ModificaProtetta modifica(OpzioniAnalisi, OpzioniRinforzi, OpzioniAvanzate, DatiProgetto.faldaPresente);
  bool accettato;
  {
    // The inner block destroys the dialog before Concludi compares the records, so nothing can
    // still be writing to them by then.
    TfrmOpzAna d(principale);
    accettato = d.exec() == QDialog::Accepted;
  }
  return modifica.Concludi(accettato);
}
