/*
 * Builds the report dialog of a design project and ties each check box to its flag in
 * OpzioniRelazione. Which controls are enabled is worked out from those same flags, the number of
 * combinations, the presence of results and the design code. Opening the dialog already changes
 * the options, since the constructor clears nine flags.
 */
#include "report/ui/FrmGenRel2.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "controls/ui/QVCheck.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoRelazione.h"
#include "report/SelezioniRelazione.h"
#include "report/ui/FrmRelOpzVerifiche.h"

TfrmGenRel2::TfrmGenRel2(QWidget* parent) : FrmGenRelBase(parent) {
  auto& r = OpzioniRelazione;
  // None of these nine flags has a check box here, so a value left over from another project could
  // not be unticked by the user.
  for (int32_t* f : {&r.CapModelloStatico, &r.CapModelloModale, &r.CapModelloDinamico, &r.StatSpostBlocchi,
                     &r.StatSpostNodi, &r.StatSforzoRinforzi, &r.DinSpostBlocchi, &r.DinSpostNodi,
                     &r.DinSforzoRinforzi})
    *f = 0;
  griglia_->addWidget(new QLabel("Dati", Panel2), 0, 0);
  griglia_->addWidget(new QLabel("Risultati", Panel2), 0, 1);
  QVCheck1 = Casella("QVCheck1", "Dati generali", r.CapDatiGenerali, 1, 0);
  QVCheck3 = Casella("QVCheck3", "Metodi di analisi", r.CapMetodi, 2, 0);
  QVCheck4 = Casella("QVCheck4", "Dati", r.CapDati, 3, 0);
  QVCheck5 = Casella("QVCheck5", "Verifiche esterne", r.CapVerificheEsterne, 1, 1);
  Button1 = Bottone("Button1", "Opzioni verifiche esterne", 2, 1);
  QVCheck6 = Casella("QVCheck6", "Verifiche rinforzi", r.CapVerificheRinforzi, 3, 1);
  // Button1 depends on the options, so a click on QVCheck5 has to recompute the enabling.
  connect(QVCheck5, &TQVCheck::OnClick, this, &TfrmGenRel2::AggiornaAbilitazioni);
  connect(Button1, &QPushButton::clicked, this, &TfrmGenRel2::Button1Click);

  PreparaSelezioni(r, ConteggiCorrenti(), false);
  MostraNomeFile();
  AggiornaAbilitazioni();
}

void TfrmGenRel2::CollegaControlli() {
  // The pairs of box and field must stay the same as in the constructor.
  auto& r = OpzioniRelazione;
  QVCheck1->SetVar(r.CapDatiGenerali, 0);
  QVCheck3->SetVar(r.CapMetodi, 0);
  QVCheck4->SetVar(r.CapDati, 0);
  QVCheck5->SetVar(r.CapVerificheEsterne, 0);
  QVCheck6->SetVar(r.CapVerificheRinforzi, 0);
}

void TfrmGenRel2::AggiornaAbilitazioni() {
  const auto a = CalcolaAbilitazioniRelazione(OpzioniRelazione, ConteggiCorrenti().combinazioni,
                                              DatiProgetto.risultatiPresenti != 0, DatiProgetto.normativa);
  Button1->setEnabled(a.opzioniEsterne);
  // Both result chapters follow one condition.
  QVCheck5->setEnabled(a.capitoliRisultati);
  QVCheck6->setEnabled(a.capitoliRisultati);
}

void TfrmGenRel2::Button1Click() {
  // The form writes into OpzioniRelazione itself, so the result of exec is not needed.
  TfrmRelOpzVerificheE d(this);
  d.exec();
}
