/*
 * Presents the dynamic analysis summary as a table of twelve captioned texts, with a bar for
 * stepping through the analysed accelerograms. The table `Righe` ties each caption to a field of
 * `SintesiDinamica`. The arrows change the current accelerogram in the model itself and then call
 * `Aggiorna`, which reads the whole summary again and rewrites the labels.
 */
#include "displacement/ui/FrmRisultatiDinamica.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/SintesiDinamica.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/PannelloSelettore.h"
#include "model/StatusFile.h"
#include "platform/ui/ColoriQt.h"

QPointer<TfrmRisultatiDinamica> frmRisultatiDinamica;

namespace {

constexpr int CONTESTO_HELP = 75;

// One table row: its caption, the object name of its value label, and a pointer to the summary
// member that supplies the text.
struct Riga {
  const char* didascalia;
  const char* nome;
  std::string SintesiDinamica::*valore;
};

// The order here is the row order on screen and also the index into `valori`, so the two arrays
// must keep the same length. Each "al tempo" row gives the time of the value in the row just above
// it, which is why the caption repeats.
const Riga Righe[12] = {
    {"Metodo di analisi ", "Label24", &SintesiDinamica::metodo},
    {"Numero passi analisi", "Label12", &SintesiDinamica::passi},
    {"Ampiezza passo  (sec)  dt", "Label13", &SintesiDinamica::dt},
    {"Errore massimo equilibrio (%)", "Label14", &SintesiDinamica::erroreMassimo},
    {"Numero errori equilibrio", "Label15", &SintesiDinamica::erroriEquilibrio},
    {"Forza Inerzia massima  (Kg)", "Label16", &SintesiDinamica::inerziaMassima},
    {"Spostamento massimo (cm)", "Label17", &SintesiDinamica::spostamentoMassimo},
    {"al tempo  t =", "Label18", &SintesiDinamica::tempoMassimo},
    {"Spostamento minimo (cm)", "Label19", &SintesiDinamica::spostamentoMinimo},
    {"al tempo  t =", "Label20", &SintesiDinamica::tempoMinimo},
    {"Sforzo risultante massimo nei rinforzi (kg)", "Label21", &SintesiDinamica::forzaMassima},
    {"al tempo  t =", "Label22", &SintesiDinamica::tempoForza},
};

}  // namespace

TfrmRisultatiDinamica::TfrmRisultatiDinamica(QWidget* owner) : DialogoModale(owner, "Risultati Analisi Dinamica", CONTESTO_HELP, DialogoModale::PulsantiPropri{}) {
  setObjectName("frmRisultatiDinamica");
  setWindowTitle("Risultati Analisi Dinamica");
  auto* colonna = new QVBoxLayout(this);

  auto* gruppo = new QGroupBox(this);
  gruppo->setAutoFillBackground(true);
  QPalette p = gruppo->palette();
  p.setColor(QPalette::Window, ColoreQt(0x00F3FFE8));
  gruppo->setPalette(p);
  auto* g = new QGridLayout(gruppo);
  // Caption, label and grid row share the index `i`: for `i` = 1, "Numero passi analisi" stands
  // beside Label12 in grid row 1.
  for (size_t i = 0; i < valori.size(); ++i) {
    auto* didascalia = new QLabel(QString::fromUtf8(Righe[i].didascalia), gruppo);
    valori[i] = new QLabel(gruppo);
    valori[i]->setObjectName(Righe[i].nome);
    valori[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valori[i]->setMinimumWidth(120);
    didascalia->setBuddy(valori[i]);
    g->addWidget(didascalia, static_cast<int>(i), 0);
    g->addWidget(valori[i], static_cast<int>(i), 1);
  }
  g->setColumnStretch(0, 1);
  colonna->addWidget(gruppo);

  messaggio = new QLabel(this);
  messaggio->setObjectName("messaggio");
  messaggio->setWordWrap(true);
  messaggio->setStyleSheet("QLabel { color: red; }");
  // Takes up no room until `Aggiorna` has a message to show.
  messaggio->hide();
  colonna->addWidget(messaggio);

  auto* riga = new QHBoxLayout();
  auto* titolo = new QLabel("Accelerogramma", this);
  titolo->setStyleSheet("QLabel { color: maroon; }");
  Label27 = new QLabel(this);
  Label27->setObjectName("Label27");
  SpeedButton1 = Freccia(this, "SpeedButton1", "<<");
  Label26 = new QLabel(this);
  Label26->setObjectName("Label26");
  Label26->setAlignment(Qt::AlignCenter);
  Label26->setMinimumWidth(160);
  SpeedButton2 = Freccia(this, "SpeedButton2", ">>");
  riga->addWidget(titolo);
  riga->addWidget(Label27);
  riga->addSpacing(10);
  riga->addWidget(SpeedButton1);
  riga->addWidget(Label26);
  riga->addWidget(SpeedButton2);
  riga->addStretch();
  auto* chiudi = new QPushButton("Chiudi", this);
  chiudi->setObjectName("btChiudi");
  chiudi->setDefault(true);
  auto* help = new QPushButton("Help", this);
  help->setObjectName("btHelp");
  riga->addWidget(chiudi);
  riga->addWidget(help);
  colonna->addLayout(riga);

  // The dialog supplies its own buttons, so closing is wired by hand; 1 is the value of
  // `QDialog::Accepted`.
  connect(chiudi, &QPushButton::clicked, this, [this] { done(1); });
  connect(help, &QPushButton::clicked, this, &TfrmRisultatiDinamica::ApriContesto);
  connect(SpeedButton1, &QToolButton::clicked, this, &TfrmRisultatiDinamica::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TfrmRisultatiDinamica::SpeedButton2Click);

  // Without a current model an empty list stands in, which disables both arrows and still gives
  // Label27 a text.
  const Lista<int> analizzati = ModelloCorrente ? ModelloCorrente->accelerogrammi : Lista<int>();
  // With fewer than two analysed accelerograms there is no other one to step to.
  SpeedButton1->setEnabled(analizzati.Numero() >= 2);
  SpeedButton2->setEnabled(analizzati.Numero() >= 2);
  // Set once here and not in `Aggiorna`, because the arrows change which accelerogram is current,
  // not the list.
  Label27->setText(QString::fromStdString(NumeroAccelerogrammi(analizzati)));
  resize(508, 296);
  Aggiorna();
}

void TfrmRisultatiDinamica::Aggiorna() {
  // The summary is read afresh on each call and nothing of it is kept in the dialog.
  const SintesiDinamica s = LeggiSintesiDinamica(StatusFile.percorsoFile);
  setWindowTitle(QString::fromStdString(s.titolo));
  Label26->setText(QString::fromStdString(s.accelerogramma));
  // Applies the member pointer of row `i` to the summary just read: `i` = 0 puts `s.metodo` in
  // Label24, and `i` = 11 puts `s.tempoForza` in Label22.
  for (size_t i = 0; i < valori.size(); ++i) valori[i]->setText(QString::fromStdString(s.*Righe[i].valore));
  messaggio->setText(QString::fromStdString(s.messaggio));
  // The message is hidden again as soon as a later read leaves it empty.
  messaggio->setVisible(!s.messaggio.empty());
}

void TfrmRisultatiDinamica::SpeedButton2Click() {
  if (!ModelloCorrente) return;
  // The new choice must be stored in the model before `Aggiorna` runs, since that call passes on
  // only the file path and no accelerogram.
  ModelloCorrente->accelerogrammaCorrente =
      AccelerogrammaSuccessivo(ModelloCorrente->accelerogrammi, ModelloCorrente->accelerogrammaCorrente);
  Aggiorna();
}

void TfrmRisultatiDinamica::SpeedButton1Click() {
  if (!ModelloCorrente) return;
  ModelloCorrente->accelerogrammaCorrente =
      AccelerogrammaPrecedente(ModelloCorrente->accelerogrammi, ModelloCorrente->accelerogrammaCorrente);
  Aggiorna();
}

// Does nothing unless there is a current model with dynamic data. The dialog lives on the stack
// and `exec` blocks until it closes.
void ApriRisultatiDinamica(QWidget* owner) {
  if (!ModelloCorrente || !ModelloCorrente->dinamica) return;
  TfrmRisultatiDinamica d(owner);
  // Set here rather than in the constructor; the pointer clears itself when `d` is destroyed on
  // return.
  frmRisultatiDinamica = &d;
  d.exec();
}
