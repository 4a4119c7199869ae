/*
 * Edits one load on the ground profile, either distributed or concentrated, with a page of fields
 * for each kind. The fields are bound to the caller's load, so typed values go straight into it;
 * the radio group sets its type, which decides the page shown. Two buttons recompute the ends of a
 * distributed load from `ProfiloMonte`, and the load is checked as a whole only on confirmation.
 */
#include "model/ui/FrmCarProf.h"

#include <QFormLayout>
#include <QPushButton>
#include <QStackedWidget>

#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "model/CarichiModifica.h"
#include "model/Progetto.h"
#include "platform/Messaggi.h"

namespace {

constexpr double ASCISSA_MIN = -999, ASCISSA_MAX = 9999;
constexpr double CARICO_MAX = 99999;

}  // namespace

// The title is left empty because `TipoScelto` sets it. The load is held by reference and must
// outlive the dialog.
TfrmCarProf::TfrmCarProf(QWidget* owner, CaricoProfilo& carico)
    : DialogoModale(owner, QString(), CONTESTO_HELP), carico_(carico) {
  setSizeGripEnabled(false);
  tipo_ = new TRadioG(this);
  tipo_->setTitle(" Tipo ");
  tipo_->SetItems({"Distribuito", "Concentrato"});
  pagine_ = new QStackedWidget(this);

  auto* distribuito = new QWidget(pagine_);
  auto* d = new QFormLayout(distribuito);
  // Only the two end fields are kept as members: code changes their values as well as the user,
  // and they must then be refreshed.
  xi_ = RigaCampo(d, "Xi: ascissa iniziale", LUNG1, 2, ASCISSA_MIN, ASCISSA_MAX, true);
  xi_->SetVar(carico.xi, nullptr, nullptr, 1);
  xf_ = RigaCampo(d, "Xf: ascissa finale", LUNG1, 2, ASCISSA_MIN, ASCISSA_MAX, true);
  xf_->SetVar(carico.xf, nullptr, nullptr, 1);
  RigaCampo(d, "Qi: valore iniziale ", QLINEARE, 2, 0, CARICO_MAX, true)->SetVar(carico.qi, nullptr, nullptr, 1);
  RigaCampo(d, "Qf: valore finale", QLINEARE, 2, 0, CARICO_MAX, true)->SetVar(carico.qf, nullptr, nullptr, 1);
  auto* profilo = new QPushButton("Estendi carico profilo", distribuito);
  auto* tratto = new QPushButton("Estendi carico tratto", distribuito);
  profilo->setAutoDefault(false);
  tratto->setAutoDefault(false);
  d->addRow(profilo);
  d->addRow(tratto);
  // The call changes the load, not the fields, hence the refresh after it.
  connect(profilo, &QPushButton::clicked, this, [this] {
    EstendiCaricoProfilo(carico_, ProfiloMonte);
    AggiornaAscisse();
  });
  connect(tratto, &QPushButton::clicked, this, [this] {
    AcquisisciValoriEdit(this);  // the midpoint of what is typed
    EstendiCaricoTratto(carico_, ProfiloMonte);
    AggiornaAscisse();
  });

  auto* concentrato = new QWidget(pagine_);
  auto* c = new QFormLayout(concentrato);
  RigaCampo(c, "Punto di applicazione X", LUNG1, 2, ASCISSA_MIN, ASCISSA_MAX, true)
      ->SetVar(carico.x, nullptr, nullptr, 1);
  RigaCampo(c, "Componente forza verticale ", FORZA1, 2, 0, CARICO_MAX, true)->SetVar(carico.fv, nullptr, nullptr, 1);
  // The horizontal component may be negative, to act in either direction; the vertical one starts
  // from 0.
  RigaCampo(c, "Componente forza orizzontale", FORZA1, 2, -CARICO_MAX, CARICO_MAX, true)
      ->SetVar(carico.fh, nullptr, nullptr, 1);
  // Index 0 is distributed and 1 concentrated, as in the radio items and in `carico.tipo`.
  pagine_->addWidget(distribuito);
  pagine_->addWidget(concentrato);

  Corpo()->addWidget(tipo_);
  Corpo()->addWidget(pagine_);
  // Connected once both pages exist, since the handler resizes them. It reads the type from the
  // load, not from the group, so the provisional item 0 set next cannot mislead it.
  connect(tipo_, &TRadioG::OnClick, this, &TfrmCarProf::TipoScelto);
  tipo_->SetItemIndex(0);
  tipo_->SetVar(&carico.tipo, 1);
  // Called directly as well, because binding a type of 0 leaves the item unchanged and may run no
  // handler.
  TipoScelto();
}

void TfrmCarProf::TipoScelto() {
  // Any type other than 1 is shown as distributed.
  const bool concentrato = carico_.tipo == 1;
  setWindowTitle(concentrato ? "Carico Concentrato" : "Carico Distribuito");
  pagine_->setCurrentIndex(concentrato ? 1 : 0);
  // Only the page shown takes room.
  for (int i = 0; i < pagine_->count(); ++i)
    pagine_->widget(i)->setSizePolicy(i == pagine_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                      i == pagine_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
  // Comes after the size policies, which let the dialog shrink to the visible page.
  adjustSize();
}

void TfrmCarProf::AggiornaAscisse() {
  xi_->Aggiorna();
  xf_->Aggiorna();
}

// The ends are ordered only here: ordered on leaving a field, a new load's Xi
// would meet the Xf of 0 not yet typed and be exchanged with it.
void TfrmCarProf::accept() {
  // Takes in the field still being edited, so that the check sees what is on screen.
  AcquisisciValoriEdit(this);
  const char* errore = ErroreConfermaCarico(carico_);
  // Done before the error is looked at, because the check may have exchanged the ends: the fields
  // then match the load even when it is refused.
  AggiornaAscisse();
  // Null means the load is accepted; otherwise the dialog stays open for correction.
  if (errore) {
    Messaggio(errore);
    return;
  }
  DialogoModale::accept();
}
