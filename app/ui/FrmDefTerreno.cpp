/*
 * Edits one soil record in place through bound fields on two tabs. Leaving the friction or
 * cohesion field checks the value that depends on it; a "C" button commits pending edits, computes
 * on the record and refreshes the fields it changed. Accepting commits once more and closes only
 * if ControllaTerreno returns no message. Nothing here restores the record on cancel, so a caller
 * that wants the old values must keep a copy.
 */
#include "app/ui/FrmDefTerreno.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QTabWidget>

#include <initializer_list>
#include <vector>

#include "app/ui/CampioneFillatura.h"
#include "app/ui/FrmColoreTerreno.h"
#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "geometry/Terreno.h"
#include "model/ModificaTerreni.h"
#include "platform/Messaggi.h"

namespace {

constexpr double PESO_MASSIMO = 9999999;
constexpr double ATTRITO_MASSIMO = 80;
constexpr double ATTRITO_PARETE_MINIMO = -60;
constexpr double COESIONE_MASSIMA = 10;

// The "C" button beside a field, named for the tests and the tool tip.
QToolButton* Calcola(QFormLayout* f, TQVEdit* campo, const char* nome, const QString& suggerimento) {
  // Takes the last row of the form to be that of the field, so it has to be called before another
  // row is added.
  const int riga = f->rowCount() - 1;
  auto* b = new QToolButton(campo->parentWidget());
  b->setText("C");
  b->setObjectName(nome);
  b->setToolTip(suggerimento);
  auto* accanto = new QWidget(campo->parentWidget());
  auto* h = new QHBoxLayout(accanto);
  h->setContentsMargins(0, 0, 0, 0);
  // removeWidget takes the field out of its cell without deleting it. The field then moves with
  // the button into a small container, which fills the same cell beside the unchanged label.
  f->removeWidget(campo);
  h->addWidget(campo);
  h->addWidget(b);
  f->setWidget(riga, QFormLayout::FieldRole, accanto);
  return b;
}

}  // namespace

TfrmDefTerreno::TfrmDefTerreno(QWidget* owner, int indice, TERRENO* terreno)
    : DialogoModale(owner, QString("Terreno n\u00B0 %1").arg(indice + 1), CONTESTO_HELP), t_(terreno) {
  TERRENO& t = *t_;
  auto* testa = new QFormLayout;
  auto* nome = new QLabel("Descrizione", this);
  auto* campoNome = new TQVEdit(this);
  nome->setBuddy(campoNome);
  // Leaves room for the terminating zero in the name array.
  campoNome->setMaxLength(TERRENO::LUNGHEZZA_NOME - 1);
  campoNome->SetVar(t.nome, nullptr, nullptr, 1);
  testa->addRow(nome, campoNome);

  auto* pagine = new QTabWidget(this);
  auto* resistenza = new QWidget(pagine);
  auto* r = new QFormLayout(resistenza);
  RigaCampo(r, "Peso di volume", PESO, 1, 0, PESO_MASSIMO, true)->SetVar(t.peso, nullptr, nullptr, 1);
  TQVEdit* saturo = RigaCampo(r, "Peso di volume saturo", PESO, 1, 0, PESO_MASSIMO, true);
  saturo->SetVar(t.pesoSaturo, nullptr, nullptr, 1);
  TQVEdit* fi = RigaCampo(r, "Angolo attrito interno (\u00B0)", UDIM, 2, 0, ATTRITO_MASSIMO, false);
  fi->SetVar(t.fi, nullptr, nullptr, 1);
  delta_ = RigaCampo(r, "Angolo attrito terreno-parete (\u00B0)", UDIM, 2, ATTRITO_PARETE_MINIMO, ATTRITO_MASSIMO, false);
  // The upper limit is the address of the soil's own internal friction angle and not a fixed
  // number, so wall friction is bounded by the value in the record. Adhesion is tied to cohesion
  // in the same way below.
  delta_->SetVar(t.delta, nullptr, &t.fi, 1);
  QToolButton* calcolaDelta = Calcola(r, delta_, "CalcolaDelta", "2/3 dell'angolo di attrito interno");
  TQVEdit* c = RigaCampo(r, "Coesione", PRESS1, 3, 0, COESIONE_MASSIMA, true);
  c->SetVar(t.coesione, nullptr, nullptr, 1);
  adesione_ = RigaCampo(r, "Adesione", PRESS1, 3, 0, COESIONE_MASSIMA, true);
  adesione_->SetVar(t.adesione, nullptr, &t.coesione, 1);
  QToolButton* calcolaAdesione = Calcola(r, adesione_, "CalcolaAdesione", "Met\u00E0 della coesione");
  pagine->addTab(resistenza, "Parametri resistenza");

  auto* deformabilita = new QWidget(pagine);
  auto* d = new QFormLayout(deformabilita);
  e_ = RigaCampo(d, "Modulo elastico  E", PRESS1, 2, 0, 1000000, true);
  e_->SetVar(t.moduloE, nullptr, nullptr, 1);
  QToolButton* daE = Calcola(d, e_, "CalcolaDaE", "G e Vs dal modulo elastico");
  // The maximum stays just under 0.5, the value of an incompressible elastic material.
  RigaCampo(d, "Coefficiente di Poisson", UDIM, 2, 0, 0.49999, false)->SetVar(t.poisson, nullptr, nullptr, 1);
  g_ = RigaCampo(d, "Modulo Tangenziale G", PRESS1, 2, 0, PESO_MASSIMO, true);
  g_->SetVar(t.moduloG, nullptr, nullptr, 1);
  QToolButton* daG = Calcola(d, g_, "CalcolaDaG", "E e Vs dal modulo tangenziale");
  vs_ = RigaCampo(d, "Velocita onde di taglio Vs (m/sec)", LUNG1, 2, 0, 10000, false);
  vs_->SetVar(t.vs, nullptr, nullptr, 1);
  QToolButton* daVs = Calcola(d, vs_, "CalcolaDaVs", "G ed E dalla velocit\u00E0 delle onde di taglio");
  pagine->addTab(deformabilita, "Parametri deformabilit\u00E0");

  auto* fill = new QHBoxLayout;
  fill->addWidget(new QLabel("Colore terreno", this));
  campione_ = new CampioneFillatura(this, t.colore, t.fillatura);
  campione_->setToolTip("Fillatura e colore del terreno");
  fill->addWidget(campione_);
  fill->addStretch();

  Corpo()->addLayout(testa);
  Corpo()->addWidget(pagine);
  Corpo()->addLayout(fill);

  connect(saturo, &TQVEdit::OnExit, saturo, &TQVEdit::Aggiorna);
  connect(fi, &TQVEdit::OnExit, this, [this] {
    // Wall friction that exceeds the new angle is reset to 0, not lowered to the limit. With a
    // wall friction of 20, changing the internal angle from 30 to 25 keeps 20, but changing it to
    // 18 gives 0.
    if (t_->fi < t_->delta) t_->delta = 0;
    delta_->Aggiorna();
  });
  connect(c, &TQVEdit::OnExit, this, [this] {
    // Same rule as for friction: an adhesion of 0.5 becomes 0 when cohesion drops to 0.3.
    if (t_->coesione < t_->adesione) t_->adesione = 0;
    adesione_->Aggiorna();
  });
  // The "C" buttons compute from the values as stored: a field being edited is committed first.
  auto calcola = [this](QToolButton* b, void (*f)(TERRENO&), std::initializer_list<TQVEdit*> mostrati) {
    // The fields are copied into a vector because the array behind an initializer_list is gone
    // after the call, while the click handler lives on.
    std::vector<TQVEdit*> campi(mostrati);
    connect(b, &QToolButton::clicked, this, [this, f, campi] {
      AcquisisciValoriEdit(this);
      f(*t_);
      for (TQVEdit* campo : campi) campo->Aggiorna();
    });
  };
  // An internal angle of 30 gives 30 * 2 / 3 = 20. In this button and the next, the field beside
  // it is the result, so that field is the one refreshed.
  calcola(calcolaDelta, [](TERRENO& t) { t.delta = t.fi * 2 / 3; }, {delta_});
  calcola(calcolaAdesione, [](TERRENO& t) { t.adesione = t.coesione * 0.5; }, {adesione_});
  // In these three the field beside the button is the input, and the other two moduli or velocity
  // fields are the results to show again.
  calcola(daE, DerivaDaModuloE, {g_, vs_});
  calcola(daG, DerivaDaModuloG, {e_, vs_});
  calcola(daVs, DerivaDaVelocita, {g_, e_});
  connect(campione_, &CampioneFillatura::Cliccato, this, &TfrmDefTerreno::ApriFillatura);
}

void TfrmDefTerreno::ApriFillatura() {
  {
    // The picker writes through these pointers at each click, so the result of exec is not needed
    // and the swatch is updated however the picker was closed.
    TfrmColoreTerreno d(this, &t_->fillatura, &t_->colore);
    d.exec();
  }
  campione_->Imposta(t_->colore, t_->fillatura, 0);
}

void TfrmDefTerreno::accept() {
  // The check must see the text still being typed, so pending edits are committed first.
  AcquisisciValoriEdit(this);
  const std::string messaggio = ControllaTerreno(*t_);
  // Refreshed before the message is tested, so the two dependent fields show what the record holds
  // even when the dialog stays open.
  delta_->Aggiorna();
  adesione_->Aggiorna();
  if (!messaggio.empty()) {
    Messaggio(messaggio);
    return;
  }
  DialogoModale::accept();
}
