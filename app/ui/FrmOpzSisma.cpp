/*
 * Edits the seismic options in place, with the limit states SLU and SLE side by side, and
 * recomputes derived values as their inputs change. Leaving a changed ag or F0 field recalculates
 * the Ss of that limit state, choosing a soil or topographic category recalculates Ss or St, and
 * these paths end by refreshing the Kh labels. Remembered values of ag and F0 tell a real change
 * from a mere pass through a field, so a typed Ss survives. Acceleration is held both in m/s² and
 * in percent of gravity, and the destructor settles the two before ComandoOpzSisma compares the
 * records.
 */
#include "app/ui/FrmOpzSisma.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FormatoNumeri.h"
#include "controls/ui/Form.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "model/Progetto.h"
#include "model/SismaCoefficienti.h"
#include "model/ui/FrmCalcSisma.h"
#include "model/ui/FrmLocalitaSisma.h"
#include "platform/ModificaProtetta.h"

namespace {

// Kept at namespace scope because the fields are given their addresses as limits. BETAM_MINIMO
// keeps a typed βm above zero.
const double ZERO = 0, CENTO = 100, UNO = 1, BETAM_MINIMO = 0.01;
constexpr int LARGHEZZA_CAMPO = 70;

QString Fisso(double v, int decimali) { return QString::fromStdString(FormatoFisso(v, decimali)); }

QLabel* Etichetta(QGridLayout* g, int riga, const QString& testo) {
  auto* l = new QLabel(testo, g->parentWidget());
  g->addWidget(l, riga, 0);
  return l;
}

}  // namespace

// The saved copies are taken before the body overwrites ms2 from the percent form: a percent of 25
// opens as a quarter of GRAVITA_SISMA. ms2Aperto stays as the reference for "unchanged", while
// ricordato moves on with each edit.
TfrmOpzSisma::Ag::Ag(double& valore, double& percentuale)
    : ms2(valore), percento(percentuale), ms2Salvato(valore), percentoSalvato(percentuale) {
  ms2 = percento * GRAVITA_SISMA * 0.01;
  ms2Aperto = ricordato = ms2;
}

// An ag equal to the one opened gives back the original percent exactly, with no rounding from
// converting there and back. Otherwise it is converted: half of GRAVITA_SISMA gives 50.
void TfrmOpzSisma::Ag::Percento() { percento = ms2 == ms2Aperto ? percentoSalvato : ms2 / GRAVITA_SISMA * 100; }

// Percento must run first: once ms2 has its stored value back, it may no longer equal ms2Aperto
// and would be converted. An untouched ag thus leaves both forms exactly as they were.
void TfrmOpzSisma::Ag::Chiudi() {
  Percento();
  if (ms2 == ms2Aperto) ms2 = ms2Salvato;
}

// The two Ag members are built before any field, so the fields open on the ag derived from the
// percent.
TfrmOpzSisma::TfrmOpzSisma(QWidget* owner)
    : DialogoModale(owner, "Opzioni sisma", CONTESTO_HELP),
      agSLUVal_(OpzioniSisma.agSLU, OpzioniSisma.agSuGSLU),
      agSLEVal_(OpzioniSisma.agSLE, OpzioniSisma.agSuGSLE) {
  OPZIONI_SISMA& o = OpzioniSisma;
  f0SLU_ = o.f0SLU;
  f0SLE_ = o.f0SLE;

  dm96_ = new QGroupBox(" D.M. 1996 ", this);
  auto* fd = new QFormLayout(dm96_);
  RigaCampo(fd, "Coefficiente di intensit\u00E0 sismica [%]", UDIM, 2, 0, 100, false)
      ->SetVar(OpzioniAnalisi.coeffIntensitaSismica, nullptr, nullptr, 1);
  Corpo()->addWidget(dm96_);

  ntc_ = new QGroupBox(this);
  auto* g = new QGridLayout(ntc_);
  g->addWidget(new QLabel("SLU", ntc_), 0, 2, Qt::AlignCenter);
  g->addWidget(new QLabel("SLE", ntc_), 0, 3, Qt::AlignCenter);
  int r = 1;
  Etichetta(g, r, "Accelerazione al suolo  ag [m/s^2]")->setBuddy(agSLU_ = Campo(ntc_, "agSLU", o.agSLU, 3, &ZERO, &CENTO));
  agSLE_ = Campo(ntc_, "agSLE", o.agSLE, 3, &ZERO, &CENTO);
  g->addWidget(agSLU_, r, 2);
  g->addWidget(agSLE_, r, 3);
  Etichetta(g, ++r, "Accelerazione al suolo  ag [%di g]");
  g->addWidget(agSuGSLU_ = new QLabel(ntc_), r, 2, Qt::AlignRight);
  g->addWidget(agSuGSLE_ = new QLabel(ntc_), r, 3, Qt::AlignRight);
  agSuGSLU_->setObjectName("agSuGSLU");
  agSuGSLE_->setObjectName("agSuGSLE");
  Etichetta(g, ++r, "Massimo fattore amplificazione spettro orizzontale  F0")
      ->setBuddy(f0SLUEdit_ = Campo(ntc_, "f0SLU", o.f0SLU, 3, &ZERO, &CENTO));
  f0SLEEdit_ = Campo(ntc_, "f0SLE", o.f0SLE, 3, &ZERO, &CENTO);
  g->addWidget(f0SLUEdit_, r, 2);
  g->addWidget(f0SLEEdit_, r, 3);
  Etichetta(g, ++r, "Periodo inizio tratto spettro a velocit\u00E0 costante  Tc*")
      ->setBuddy(tcSLU_ = Campo(ntc_, "tcSLU", o.tcSLU, 3, &ZERO, &CENTO));
  tcSLE_ = Campo(ntc_, "tcSLE", o.tcSLE, 3, &ZERO, &CENTO);
  g->addWidget(tcSLU_, r, 2);
  g->addWidget(tcSLE_, r, 3);
  Etichetta(g, ++r, "Tipo di sottosuolo - Coefficiente stratigrafico Ss")
      ->setBuddy(ssSLU_ = Campo(ntc_, "ssSLU", o.ssSLU, 3, &ZERO, &CENTO));
  suolo_ = new TQVCombo(ntc_);
  suolo_->setObjectName("categoriaSuolo");
  suolo_->addItems({"Tipo A", "Tipo B", "Tipo C", "Tipo D", "Tipo E"});
  suolo_->SetVar(&o.categoriaSuolo, 1);
  ssSLE_ = Campo(ntc_, "ssSLE", o.ssSLE, 3, &ZERO, &CENTO);
  for (TQVEdit* ss : {ssSLU_, ssSLE_}) ss->setToolTip("Valore in funzione di F0 e Ag");
  g->addWidget(suolo_, r, 1);
  g->addWidget(ssSLU_, r, 2);
  g->addWidget(ssSLE_, r, 3);
  Etichetta(g, ++r, "Coefficiente di riduzione \u03B2m")
      ->setBuddy(betamSLU_ = Campo(ntc_, "betamSLU", o.betamSLU, 2, &BETAM_MINIMO, &UNO));
  betamSLE_ = Campo(ntc_, "betamSLE", o.betamSLE, 2, &BETAM_MINIMO, &UNO);
  // Calls Betam, which overwrites both βm fields; they can also be typed, between 0.01 and 1.
  auto* c = new QPushButton("C", ntc_);
  g->addWidget(c, r, 1, Qt::AlignRight);
  g->addWidget(betamSLU_, r, 2);
  g->addWidget(betamSLE_, r, 3);
  Etichetta(g, ++r, "Coefficiente amplificazione topografica  St")->setBuddy(st_ = Campo(ntc_, "st", o.st, 2, &ZERO, &CENTO));
  topografia_ = new TQVCombo(ntc_);
  topografia_->setObjectName("categoriaTopografica");
  topografia_->addItems({"T1", "T2", "T3", "T4"});
  topografia_->SetVar(&o.categoriaTopografica, 1);
  g->addWidget(topografia_, r, 1);
  g->addWidget(st_, r, 2);
  // By this formula, ag/g 0.2, Ss 1.2, St 1 and βm 0.5 give a Kh of 0.12, that is 12 %.
  Etichetta(g, ++r, "Kh = ag/g * Ss * St * \u03B2m");
  Etichetta(g, ++r, "Coeff. di intensita sismica orizzontale Kh [%]");
  g->addWidget(khSLU_ = new QLabel(ntc_), r, 2, Qt::AlignRight);
  g->addWidget(khSLE_ = new QLabel(ntc_), r, 3, Qt::AlignRight);
  khSLU_->setObjectName("khSLU");
  khSLE_->setObjectName("khSLE");
  TQVEdit* rapporto = Campo(ntc_, "rapportoVerticale", o.rapportoVerticale, 2, &ZERO, &UNO);
  Etichetta(g, ++r, "Intensit\u00E0 sismica     Verticale/Orizzontale")->setBuddy(rapporto);
  g->addWidget(rapporto, r, 2);
  auto* forma = new TRadioG(ntc_);
  forma->setTitle(" Forma diagramma incremento sismico ");
  forma->SetItems({"Rettangolare", "Stessa forma diagramma statico"});
  forma->SetVar(&o.formaDiagramma, 1);
  g->addWidget(forma, ++r, 0, 1, 4);
  Corpo()->addWidget(ntc_);
  // The site's details can be seen under any code: the button stays out of the N.T.C. group.
  importa_ = new QPushButton("<< Importa parametri sismici >>", this);
  auto* dettagli = new QPushButton("Dettagli >>", this);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(importa_);
  pulsanti->addWidget(dettagli);
  pulsanti->addStretch(1);
  Corpo()->addLayout(pulsanti);

  connect(suolo_, &TQVCombo::OnChange, this, &TfrmOpzSisma::CategoriaSuolo);
  connect(topografia_, &TQVCombo::OnChange, this, &TfrmOpzSisma::CategoriaTopografica);
  connect(agSLU_, &TQVEdit::OnExit, this, &TfrmOpzSisma::AgSLU);
  connect(agSLE_, &TQVEdit::OnExit, this, &TfrmOpzSisma::AgSLE);
  connect(f0SLUEdit_, &TQVEdit::OnExit, this, &TfrmOpzSisma::F0SLU);
  connect(f0SLEEdit_, &TQVEdit::OnExit, this, &TfrmOpzSisma::F0SLE);
  for (TQVEdit* e : {st_, ssSLU_, ssSLE_}) connect(e, &TQVEdit::OnExit, this, &TfrmOpzSisma::MostraKh);
  connect(c, &QPushButton::clicked, this, &TfrmOpzSisma::Betam);
  connect(importa_, &QPushButton::clicked, this, &TfrmOpzSisma::Importa);
  connect(dettagli, &QPushButton::clicked, this, &TfrmOpzSisma::Dettagli);

  MostraAg();
  Abilita();
  MostraKh();
}

// Whatever closes the dialog, the rest of the program reads ag from its percent form.
TfrmOpzSisma::~TfrmOpzSisma() {
  // Takes in a value still being typed before the two forms of ag are settled; the child fields
  // still exist while the destructor's body runs.
  AcquisisciValoriEdit(this);
  agSLUVal_.Chiudi();
  agSLEVal_.Chiudi();
}

TQVEdit* TfrmOpzSisma::Campo(QWidget* padre, const char* nome, double& variabile, int decimali, const double* minimo,
                             const double* massimo) {
  auto* e = new TQVEdit(padre);
  e->setObjectName(nome);
  e->setMinimumWidth(LARGHEZZA_CAMPO);
  e->SetVuni(UDIM);
  e->Setndec(decimali);
  e->SetVar(variabile, minimo, massimo, 1);
  return e;
}

// Codes below 2 open the D.M. 1996 group, the others the N.T.C. group and the import. The title
// names 2018 for code 4 alone, so 2008 also stands on the disabled group under codes 0 and 1.
void TfrmOpzSisma::Abilita() {
  const int c = DatiProgetto.normativa;
  dm96_->setEnabled(c < 2);
  ntc_->setEnabled(c >= 2);
  importa_->setEnabled(c >= 2);
  ntc_->setTitle(c == 4 ? " N.T.C. 2018 " : " N.T.C. 2008 ");
}

void TfrmOpzSisma::MostraKh() {
  const int c = DatiProgetto.normativa;
  if (c < 2) {
    khSLU_->setText("--");
    khSLE_->setText("--");
    return;
  }
  khSLU_->setText(Fisso(CalcolaKh(OpzioniSisma, COMBINAZIONE_KH_SLU, c, OpzioniAnalisi), 2));
  khSLE_->setText(Fisso(CalcolaKh(OpzioniSisma, COMBINAZIONE_KH_SLE, c, OpzioniAnalisi), 2));
}

void TfrmOpzSisma::MostraAg() {
  agSuGSLU_->setText(Fisso(OpzioniSisma.agSLU / GRAVITA_SISMA, 3));
  agSuGSLE_->setText(Fisso(OpzioniSisma.agSLE / GRAVITA_SISMA, 3));
}

void TfrmOpzSisma::CategoriaSuolo() {
  // Pending edits come in first, because both Ss are computed from the record and not from the
  // fields.
  AcquisisciValoriEdit(this);
  OPZIONI_SISMA& o = OpzioniSisma;
  o.ssSLU = CalcolaSsSLU(o);
  o.ssSLE = CalcolaSsSLE(o);
  ssSLU_->Aggiorna();
  ssSLE_->Aggiorna();
  // Ss now reflects the current F0, so remembering it stops the next exit from the F0 field from
  // overwriting an Ss typed meanwhile.
  f0SLU_ = o.f0SLU;
  f0SLE_ = o.f0SLE;
  AggiornaCcTc(o);
  MostraKh();
}

// The coefficient of the category replaces any St typed before, though St can be typed again
// afterwards.
void TfrmOpzSisma::CategoriaTopografica() {
  OpzioniSisma.st = CoefficienteSt(OpzioniSisma.categoriaTopografica);
  st_->Aggiorna();
  MostraKh();
}

// On a real change Ss is recalculated over whatever was typed, and the percent form follows. The
// remembered F0 is refreshed too, since the new Ss has already taken it into account.
void TfrmOpzSisma::AgSLU() {
  OPZIONI_SISMA& o = OpzioniSisma;
  if (o.agSLU == agSLUVal_.ricordato) return;  // left without a change: a typed Ss stays
  agSLUVal_.ricordato = o.agSLU;
  o.ssSLU = CalcolaSsSLU(o);
  ssSLU_->Aggiorna();
  agSLUVal_.Percento();
  f0SLU_ = o.f0SLU;
  MostraAg();
  MostraKh();
}

void TfrmOpzSisma::AgSLE() {
  OPZIONI_SISMA& o = OpzioniSisma;
  if (o.agSLE == agSLEVal_.ricordato) return;
  agSLEVal_.ricordato = o.agSLE;
  o.ssSLE = CalcolaSsSLE(o);
  ssSLE_->Aggiorna();
  agSLEVal_.Percento();
  f0SLE_ = o.f0SLE;
  MostraAg();
  MostraKh();
}

void TfrmOpzSisma::F0SLU() {
  if (OpzioniSisma.f0SLU == f0SLU_) return;
  OpzioniSisma.ssSLU = CalcolaSsSLU(OpzioniSisma);
  ssSLU_->Aggiorna();
  f0SLU_ = OpzioniSisma.f0SLU;
  MostraKh();
}

void TfrmOpzSisma::F0SLE() {
  if (OpzioniSisma.f0SLE == f0SLE_) return;
  OpzioniSisma.ssSLE = CalcolaSsSLE(OpzioniSisma);
  ssSLE_->Aggiorna();
  f0SLE_ = OpzioniSisma.f0SLE;
  MostraKh();
}

void TfrmOpzSisma::Betam() {
  // Both βm are computed from the record, so values still being typed have to be in it first.
  AcquisisciValoriEdit(this);
  OpzioniSisma.betamSLU = CalcolaBetam(OpzioniSisma, DatiProgetto.normativa);
  OpzioniSisma.betamSLE = CalcolaBetamSLE(OpzioniSisma, DatiProgetto.normativa);
  betamSLU_->Aggiorna();
  betamSLE_->Aggiorna();
  MostraKh();
}

void TfrmOpzSisma::Importa() {
  // The site is chosen on a copy and comes in with its values, so that the
  // command's "Annulla" takes both back together.
  cParSisma sito = ParSisma;
  bool accettato;
  {
    TfrmCalcSisma d(this, &sito);
    accettato = d.exec() == QDialog::Accepted;
  }
  if (!accettato) return;
  // ImportaParametriSito is given ParSisma, so the accepted copy is stored there first.
  ParSisma = sito;
  ImportaParametriSito(OpzioniSisma, ParSisma);
  // The values now in the record become the reference, so a later exit from ag or F0 without an
  // edit does not recalculate Ss.
  agSLUVal_.ricordato = OpzioniSisma.agSLU;
  agSLEVal_.ricordato = OpzioniSisma.agSLE;
  f0SLU_ = OpzioniSisma.f0SLU;
  f0SLE_ = OpzioniSisma.f0SLE;
  Ricarica();
}

void TfrmOpzSisma::Dettagli() { MostraLocalitaSisma(this, &ParSisma); }

// For use after the record has changed behind the fields: each one rereads its variable, and the
// labels, bound to nothing, are rewritten by hand.
void TfrmOpzSisma::Ricarica() {
  for (TQVEdit* e : {agSLU_, agSLE_, f0SLUEdit_, f0SLEEdit_, tcSLU_, tcSLE_, ssSLU_, ssSLE_, betamSLU_, betamSLE_, st_})
    e->Aggiorna();
  MostraAg();
  MostraKh();
}

void TfrmOpzSisma::accept() {
  // The order counts: typed text reaches the record first, then the percent forms are derived from
  // it, and the check comes last.
  AcquisisciValoriEdit(this);
  agSLUVal_.Percento();
  agSLEVal_.Percento();
  const bool chiudi = ConfermaOpzioniSisma(OpzioniSisma, DatiProgetto.normativa, OpzioniAnalisi);
  // Runs whether or not the check agrees, so a dialog that stays open shows what the record now
  // holds.
  Ricarica();
  if (chiudi) DialogoModale::accept();
}

bool ComandoOpzSisma(QWidget* principale) {
  // The site has no bits of its own: changed, it marks the project modified.
  ModificaProtetta sito(ParSisma);
  ModificaProtetta modifica(OpzioniAnalisi, OpzioniSisma);
  bool accettato;
  {
    TfrmOpzSisma d(principale);
    accettato = d.exec() == QDialog::Accepted;
  }  // destroyed here: the percent forms of ag are set before the records are compared
  const bool inviato = modifica.Concludi(accettato);
  // sito.Concludi stands on the left of || so that it always runs; behind a true inviato it would
  // be skipped and the site's guard left unconcluded.
  return sito.Concludi(accettato, 0, inviato) || inviato;
}
