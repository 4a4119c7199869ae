/*
 * Edits a reinforcement type through fields bound to the caller's record, so changes land there at
 * once and dropping them on cancel is up to the caller. The allowed strength is never typed:
 * Ricalcola derives it from the record when the dialog opens, when a field that takes part in the
 * calculation is left, and once more in accept. An event filter turns the colour swatch and the
 * description label into commands, and the force-strain diagram has a dialog of its own.
 */
#include "app/ui/FrmTipoRinforzo.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

#include "app/TipologieRinforzi.h"
#include "app/ui/FrmDiagramma.h"
#include "controls/ui/Form.h"
#include "controls/ui/PanelColor.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "model/TipologiaRinforzo.h"

namespace {

constexpr double RESISTENZA_MASSIMA = 1000000;

}  // namespace

TfrmTipoRinforzo::TfrmTipoRinforzo(QWidget* owner, cTipologiaRinforzo& tipologia)
    : DialogoModale(owner, "Caratteristiche Rinforzo", CONTESTO_HELP), t_(tipologia) {
  auto* tipo = new QGroupBox(" Tipo rinforzo ", this);
  auto* f = new QFormLayout(tipo);
  descrizione_ = new QLabel("Descrizione", tipo);
  nome_ = new TQVEdit(tipo);
  descrizione_->setBuddy(nome_);
  nome_->SetVar(t_.nome, nullptr, nullptr, 0);
  // A label has no click signal, so its double click is picked up in eventFilter, as is the click
  // on the swatch.
  descrizione_->installEventFilter(this);
  f->addRow(descrizione_, nome_);
  campione_ = new TPanelColor(tipo);
  campione_->setToolTip("Clicca per cambiare colore");
  campione_->setFixedSize(40, 20);
  campione_->SetColore(t_.colore);
  campione_->installEventFilter(this);
  f->addRow("Colore", campione_);
  TQVEdit* ltds = RigaCampo(f, "LTDS: Resistenza di Progetto Lungo Termine ", QLINEARE, 2, 0, RESISTENZA_MASSIMA, true);
  ltds->SetVar(t_.LTDS, nullptr, nullptr, 0);

  auto* fattori = new QGroupBox(" Fattori di Sicurezza (LTDS) ", this);
  auto* g = new QFormLayout(fattori);
  struct Fattore {
    const char* etichetta;
    double* campo;
  };
  // Each row pairs a label with the address of its factor in the record, so one loop can create,
  // bind and register the four fields.
  const Fattore righe[] = {{"FS danni giunzione", &t_.FSGiunzione},
                           {"FS danni chimico", &t_.FSChimico},
                           {"FS danni biologico", &t_.FSBiologico},
                           {"FS danni ambientali", &t_.FSAmbientali}};
  // Collects the fields that trigger Ricalcola when left. The result field joins them further
  // down, so leaving it also shows the computed value afresh.
  std::vector<TQVEdit*> calcolo{ltds};
  for (const Fattore& r : righe) {
    TQVEdit* e = RigaCampo(g, r.etichetta, UDIM, 2, 0, 100, false);
    e->SetVar(*r.campo, nullptr, nullptr, 0);
    calcolo.push_back(e);
  }
  ammissibile_ =
      RigaCampo(g, "Resistenza di Progetto Lungo Termine Ammissibile: ", QLINEARE, 2, 0, RESISTENZA_MASSIMA, true);
  ammissibile_->SetVar(t_.LTDSP, nullptr, nullptr, 0);
  ammissibile_->setReadOnly(true);  // computed
  calcolo.push_back(ammissibile_);
  for (TQVEdit* e : calcolo) connect(e, &TQVEdit::OnExit, this, &TfrmTipoRinforzo::Ricalcola);

  auto* diagramma = new QPushButton("Definisci diagramma forza - deformazione", this);
  connect(diagramma, &QPushButton::clicked, this, &TfrmTipoRinforzo::DefinisciDiagramma);

  // The friction diagrams of the type are kept in the record, but not offered.
  auto* attriti = new QWidget(this);
  auto* a = new QFormLayout(attriti);
  auto* fds = new TQVCheck(attriti);
  fds->setText("Diagramma attrito  scorrimento  (fds)");
  fds->SetVar(t_.usaDiagrammaFds, 0);
  a->addRow(fds, new QPushButton("Definisci >>", attriti));
  auto* fpo = new TQVCheck(attriti);
  fpo->setText("Diagramma attrito sfilamento      (fpo)");
  fpo->SetVar(t_.usaDiagrammaFpo, 0);
  a->addRow(fpo, new QPushButton("Definisci >>", attriti));
  attriti->hide();

  Corpo()->addWidget(tipo);
  Corpo()->addWidget(fattori);
  Corpo()->addWidget(diagramma);
  Corpo()->addWidget(attriti);
  // The dialog always takes the size its contents ask for and cannot be resized by hand.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Comes after the result field exists, and replaces whatever allowed strength the record arrived
  // with by one that matches its factors.
  Ricalcola();
}

// The result goes into the record first; the field, bound to that member, is then told to update.
void TfrmTipoRinforzo::Ricalcola() {
  t_.LTDSP = ResistenzaAmmissibile(t_);
  ammissibile_->Aggiorna();
}

void TfrmTipoRinforzo::accept() {
  // Pressing Enter can accept the dialog while a field still has the focus. The fields commit
  // first because Ricalcola reads the record, not the controls, and the base call comes last
  // because it closes the dialog.
  AcquisisciValoriEdit(this);
  Ricalcola();
  DialogoModale::accept();
}

void TfrmTipoRinforzo::ScegliColore() {
  // The leading :: is required: without it the name would find this method and not the free
  // function. The swatch is repainted only when that function reports a choice.
  if (::ScegliColore(&t_.colore, this)) campione_->SetColore(t_.colore);
}

void TfrmTipoRinforzo::NomeDaResistenza() {
  // The name is built from the record, so a strength still being typed counts only once its field
  // has committed.
  const std::string nome = NomeDaLTDS(t_);
  nome_->SetValue(QString::fromStdString(nome));
}

void TfrmTipoRinforzo::DefinisciDiagramma() {
  // The diagram dialog works directly on the record, so a copy is needed to undo it. It is put
  // back only after the dialog has been destroyed, when no field can write into the diagram any
  // more.
  const LPointR copia = t_.diagrammaForzaDeformazione;
  bool accettato;
  {
    TfrmDiagramma d(this, DIAGRAMMA_FORZA_DEFORMAZIONE, t_.diagrammaForzaDeformazione);
    accettato = d.exec() == QDialog::Accepted;
  }
  if (!accettato) t_.diagrammaForzaDeformazione = copia;
}

// Returning true consumes the two events handled here; the rest go on to the base class.
bool TfrmTipoRinforzo::eventFilter(QObject* o, QEvent* e) {
  if (o == campione_ && e->type() == QEvent::MouseButtonRelease) {
    ScegliColore();
    return true;
  }
  if (o == descrizione_ && e->type() == QEvent::MouseButtonDblClick) {
    NomeDaResistenza();
    return true;
  }
  return DialogoModale::eventFilter(o, e);
}
