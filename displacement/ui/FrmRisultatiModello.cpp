/*
 * Shows the static and seismic results of the current model side by side, with a second page
 * counting the reinforcements that slip or break. The constructor builds the selector, both pages
 * and the help bar, then registers `Aggiorna` and calls it. `Aggiorna` takes a ready-made summary
 * of texts and flags and only distributes it over the labels. The same method also serves as the
 * selector's callback.
 */
#include "displacement/ui/FrmRisultatiModello.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/SintesiStatica.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/PannelloSelettore.h"
#include "model/OpzioniModello.h"
#include "platform/Help.h"
#include "platform/ui/ColoriQt.h"

QPointer<TfrmRisultatiModello> frmRisultatiModello;

namespace {

constexpr int CONTESTO_HELP = 70;
// `TColor` keeps red in the lowest byte, so 0x000000FF below is pure red, and this panel colour is
// red E1, green FF, blue F0. `ColoreQt` converts before Qt uses them.
constexpr TColor COLORE_PANNELLO = 0x00F0FFE1;
constexpr TColor COLORE_NON_CONVERGENTE = 0x000000FF;
constexpr TColor COLORE_CONVERGENTE = 0x00000000;

// Starts as "--", which stays on view until a first result is written. Numbers are right-aligned
// so that they line up in their column.
QLabel* Valore(QWidget* parent, const char* nome) {
  auto* l = new QLabel("--", parent);
  l->setObjectName(nome);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(90);
  return l;
}

// A row of the page: caption, then one or two values; the caption is the
// buddy of the first value.
void Riga(QGridLayout* g, int r, const char* didascalia, QLabel* statica, QLabel* sismica) {
  // The caption takes its parent from the value label, so that label must already sit on the
  // widget that owns the grid.
  auto* l = new QLabel(QString::fromUtf8(didascalia), statica->parentWidget());
  l->setBuddy(statica);
  g->addWidget(l, r, 0);
  g->addWidget(statica, r, 1);
  // A row with a single value passes null, and its third column stays empty.
  if (sismica) g->addWidget(sismica, r, 2);
}

// Changes the text colour alone: the palette is copied, one role replaced, and the copy set back.
void Colora(QLabel* l, TColor c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, ColoreQt(c));
  l->setPalette(p);
}

// Has no text at first, so nothing shows until `Aggiorna` writes a message into it.
QLabel* Messaggio(QWidget* parent, const char* nome) {
  auto* l = new QLabel(parent);
  l->setObjectName(nome);
  l->setFont(QFont("Tahoma", 10, QFont::Bold));
  Colora(l, COLORE_NON_CONVERGENTE);
  return l;
}

}  // namespace

TfrmRisultatiModello::TfrmRisultatiModello(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmRisultatiModello");
  setWindowTitle("Risultati statica");
  setFont(QFont("Tahoma", 8));
  frmRisultatiModello = this;
  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(4);
  // The callback writes to labels created further down, so it may run only once the constructor
  // has made them all.
  selettore_ = new PannelloSelettore(this, 0, [this] { Aggiorna(); });
  colonna->addWidget(selettore_);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  auto* risultati = new QWidget(PageControl1);
  auto* r = new QVBoxLayout(risultati);
  auto* pannello = new QFrame(risultati);
  pannello->setObjectName("PannelloRisultati");
  pannello->setFrameShape(QFrame::StyledPanel);
  pannello->setAutoFillBackground(true);
  QPalette p = pannello->palette();
  p.setColor(QPalette::Window, ColoreQt(COLORE_PANNELLO));
  pannello->setPalette(p);
  auto* g = new QGridLayout(pannello);
  // Copied after the window's own font is set, so the headings are the same Tahoma 8 in bold.
  QFont grassetto = font();
  grassetto.setBold(true);
  LabelStatica = new QLabel("Statica", pannello);
  LabelSismica = new QLabel("Sismica", pannello);
  for (QLabel* l : {LabelStatica, LabelSismica}) {
    l->setFont(grassetto);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  LabelStatica->setObjectName("LabelStatica");
  LabelSismica->setObjectName("LabelSismica");
  g->addWidget(LabelStatica, 0, 1);
  g->addWidget(LabelSismica, 0, 2);
  // Label numbers do not follow the layout: 10, 11 and 16 are the static column, 13, 14 and 17 the
  // seismic one. `Riga` receives each pair in that order.
  Label10 = Valore(pannello, "Label10");
  Label13 = Valore(pannello, "Label13");
  Label11 = Valore(pannello, "Label11");
  Label14 = Valore(pannello, "Label14");
  Label16 = Valore(pannello, "Label16");
  Label17 = Valore(pannello, "Label17");
  Riga(g, 1, "Carico X (Kg)", Label10, Label13);
  Riga(g, 2, "Carico Y (Kg)", Label11, Label14);
  Riga(g, 3, "Risultante sforzo rinforzi", Label16, Label17);
  g->setColumnStretch(0, 1);
  r->addWidget(pannello);

  auto* sotto = new QGridLayout;
  Label6 = Valore(risultati, "Label6");
  Label7 = Valore(risultati, "Label7");
  Label8 = Valore(risultati, "Label8");
  Label9 = Valore(risultati, "Label9");
  Label25 = Valore(risultati, "Label25");
  Label24 = Valore(risultati, "Label24");
  Label23 = Valore(risultati, "Label23");
  Label22 = Valore(risultati, "Label22");
  Label12 = Valore(risultati, "Label12");
  Riga(sotto, 0, "Spostamenti min X  (cm)", Label6, Label7);
  Riga(sotto, 1, "Spostamenti min Y (cm)", Label8, Label9);
  Riga(sotto, 2, "Spostamenti max X  (cm)", Label25, Label24);
  Riga(sotto, 3, "Spostamenti max Y (cm)", Label23, Label22);
  auto* metodo = new QLabel("Metodo di calcolo utilizzato", risultati);
  metodo->setBuddy(Label12);
  sotto->addWidget(metodo, 4, 0);
  // Spans both value columns, because one method text serves the static and the seismic phase.
  sotto->addWidget(Label12, 4, 1, 1, 2);
  sotto->setColumnStretch(0, 1);
  r->addLayout(sotto);
  Label20 = Messaggio(risultati, "Label20");
  Label21 = Messaggio(risultati, "Label21");
  r->addWidget(Label20);
  r->addWidget(Label21);
  r->addStretch();
  PageControl1->addTab(risultati, "Risultati");

  auto* info = new QWidget(PageControl1);
  auto* gi = new QGridLayout(info);
  Label31 = Valore(info, "Label31");
  Label32 = Valore(info, "Label32");
  Label33 = Valore(info, "Label33");
  Riga(gi, 0, "Numero rinforzi a sfilamento totale", Label31, nullptr);
  Riga(gi, 1, "Numero rinforzi a sfilamento parziale", Label32, nullptr);
  Riga(gi, 2, "Numero rinforzi a rottura", Label33, nullptr);
  gi->setRowStretch(3, 1);
  gi->setColumnStretch(0, 1);
  PageControl1->addTab(info, "Informazioni");
  colonna->addWidget(PageControl1, 1);

  auto* barra = new QHBoxLayout;
  barra->setContentsMargins(6, 0, 6, 6);
  barra->addStretch();
  auto* help = new QPushButton("Help", this);
  help->setObjectName("btHelp");
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  barra->addWidget(help);
  colonna->addLayout(barra);
  setFixedSize(395, 374);

  // Comes last because `Aggiorna` writes to every label without testing it.
  IscriviFinestraModello(this, RANGO_RISULTATI_MODELLO, [this] { Aggiorna(); });
  Aggiorna();
}

TfrmRisultatiModello::~TfrmRisultatiModello() = default;

void TfrmRisultatiModello::Aggiorna() {
  // The model may be null and is handed on as such, along with the collapse option, which is read
  // afresh on each refresh.
  const SintesiStatica s = CalcolaSintesiStatica(ModelloCorrente.get(), OpzioniModello.CalcoloACollasso);
  // An empty summary leaves the selector as it is.
  if (!s.vuota) selettore_->Seleziona();
  const auto testo = [](QLabel* l, const std::string& t) { l->setText(QString::fromStdString(t)); };
  // The first index is the phase, 0 static and 1 seismic; the second is the direction, 0 for X and
  // 1 for Y. `carichi[1][0]` is thus Label13, the seismic X load, and `massimi[0][1]` is Label23,
  // the static maximum in Y.
  QLabel* const carichi[2][2] = {{Label10, Label11}, {Label13, Label14}};
  QLabel* const minimi[2][2] = {{Label6, Label8}, {Label7, Label9}};
  QLabel* const massimi[2][2] = {{Label25, Label23}, {Label24, Label22}};
  QLabel* const risultanti[2] = {Label16, Label17};
  for (int f = 0; f < 2; ++f) {
    for (int k = 0; k < 2; ++k) {
      testo(carichi[f][k], s.carico[f][k]);
      testo(minimi[f][k], s.minimo[f][k]);
      testo(massimi[f][k], s.massimo[f][k]);
    }
    testo(risultanti[f], s.risultante[f]);
  }
  testo(Label12, s.metodo);
  testo(Label20, s.messaggio1);
  testo(Label21, s.messaggio2);
  // Both headings are recoloured on every refresh, so a red left by one model is cleared when the
  // next has converged.
  Colora(LabelStatica, s.rossa[0] ? COLORE_NON_CONVERGENTE : COLORE_CONVERGENTE);
  Colora(LabelSismica, s.rossa[1] ? COLORE_NON_CONVERGENTE : COLORE_CONVERGENTE);
  // Without this information the three counts keep their previous text, which is "--" if none was
  // ever written.
  if (s.informazioni) {
    testo(Label31, s.sfilamentoTotale);
    testo(Label32, s.sfilamentoParziale);
    testo(Label33, s.rottura);
  }
}

// An open window is brought to the front rather than duplicated. A new one registers itself in the
// constructor, so the pointer can be used straight after `new`.
void ApriRisultatiModello(QWidget* owner) {
  if (!ModelloCorrente) return;
  if (!frmRisultatiModello) new TfrmRisultatiModello(owner);
  frmRisultatiModello->show();
  frmRisultatiModello->raise();
}
