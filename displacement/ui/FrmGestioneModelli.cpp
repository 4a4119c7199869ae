/*
 * Builds the model manager window and the free functions through which other windows reach it. The
 * grid holds no data of its own: it asks tabella_ for each cell, and its rows count from 1 where
 * the table counts from 0. Choosing a row makes that model current, then the info labels are
 * refreshed and the main window is told. Commands that change the list follow the same order:
 * change the table, redraw, update buttons and labels, and send the message last. Messages may
 * lead to this window being closed, so code that goes on after one checks a QPointer.
 */
#include "displacement/ui/FrmGestioneModelli.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Unita.h"
#include "controls/ui/QVGrid.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmRisultatiModello.h"
#include "drawing/ui/FrmGrafica.h"
#include "platform/Help.h"
#include "platform/Messaggi.h"
#include "platform/TipoMsg.h"

// Set by the constructor and cleared by QPointer when the window is destroyed, so a null value
// means the manager is closed.
QPointer<TfrmGestioneModelli> frmGestioneModelli;

namespace {

constexpr int CONTESTO_HELP = 61;

// Heading, tooltip (null for none) and width in the grid of one column.
struct Colonna {
  const char* intestazione;
  const char* suggerimento;
  int larghezza;
};
// In grid order: entry 0 describes grid column 1. The last one must stay the force sum, because
// the constructor and OnCellLoaded treat column COLONNE as the numeric one.
const Colonna Colonne[TabellaModelli::COLONNE] = {
    {"Tipo superficie ", nullptr, 122},
    {"numero ", nullptr, 70},
    {"combinazione", nullptr, 200},
    {"S ", "Sforzi rinforzi", 98},
};

QPushButton* Bottone(QWidget* parent, const char* nome, const char* testo) {
  auto* b = new QPushButton(QString::fromUtf8(testo), parent);
  b->setObjectName(nome);
  return b;
}

QLabel* Stato(QWidget* parent, const char* nome) {
  auto* l = new QLabel(parent);
  l->setObjectName(nome);
  l->setMinimumWidth(140);
  return l;
}

void RidisegnaGrafica() {
  if (frmGrafica) frmGrafica->update();
}

}  // namespace

TfrmGestioneModelli::TfrmGestioneModelli(QWidget* owner) : QWidget(owner, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmGestioneModelli");
  setWindowTitle("Elenco Superfici - Modelli");
  frmGestioneModelli = this;

  auto* riga = new QHBoxLayout(this);
  QVGrid1 = new QVGrid(this);
  QVGrid1->setObjectName("QVGrid1");
  for (int c = 1; c <= TabellaModelli::COLONNE; ++c) {
    const Colonna& k = Colonne[c - 1];
    // The columns before the last hold text; the last holds a force with 2 decimals, and its
    // limits of plus and minus 1e30 leave the value practically unbounded.
    if (c < TabellaModelli::COLONNE)
      QVGrid1->SetVarCol(c, DATO_STRINGA, UDIM, 0, 0, 100);
    else
      QVGrid1->SetVarCol(c, DATO_DOUBLE, FORZA1, 2, -1e30, 1e30);
    if (k.suggerimento)
      QVGrid1->SetColHeader(c, QString::fromUtf8(k.intestazione), QString::fromUtf8(k.suggerimento), ALLINEA_CENTRO);
    else
      QVGrid1->SetColHeader(c, QString::fromUtf8(k.intestazione));
    QVGrid1->SetWidthCol(c, k.larghezza);
  }
  QVGrid1->SetColTextAlign(TabellaModelli::COLONNE, ALLINEA_DESTRA);
  QVGrid1->SetWidthCol0(20);
  QVGrid1->SetFont("Arial", 9, 9, clBlack, clBlack);
  QVGrid1->SetReadOnly(true);
  // Called by the grid for each cell it needs. A row outside the table leaves the value empty, and
  // a sum not yet calculated shows a fixed text, so it cannot be mistaken for a sum of 0.
  QVGrid1->OnCellLoaded = [this](QVGrid* g, int c, int r, QVariant& v) {
    v = QVariant();
    if (r < 1 || r > tabella_.Righe()) return;
    if (c == TabellaModelli::COLONNE && !tabella_.SommaCalcolata(r - 1))
      g->SetDataCol(c, QString(TESTO_SENZA_SOMMA), v);
    else if (c == TabellaModelli::COLONNE)
      g->SetDataCol(c, tabella_.Somma(r - 1), v);
    else
      g->SetDataCol(c, QString::fromStdString(tabella_.Testo(r - 1, c)), v);
  };
  QVGrid1->OnRowChanged = [this](QVGrid*, int, int nuova) { RigaCambiata(nuova); };
  // The columns whole, beside the row numbers and the scroll bar.
  QVGrid1->setMinimumWidth(20 + 122 + 70 + 200 + 98 + 24);
  riga->addWidget(QVGrid1, 1);

  auto* destra = new QVBoxLayout;
  auto* info = new QGroupBox("Info modello corrente", this);
  auto* forma = new QFormLayout(info);
  Label8 = Stato(info, "Label8");
  Label3 = Stato(info, "Label3");
  Label5 = Stato(info, "Label5");
  Label7 = Stato(info, "Label7");
  QFont grassetto = Label8->font();
  grassetto.setBold(true);
  Label8->setFont(grassetto);
  forma->addRow(Label8);
  forma->addRow("Numero blocchi", Label3);
  forma->addRow("Analisi statica", Label5);
  forma->addRow("Analisi dinamica", Label7);
  destra->addWidget(info);
  Button2 = Bottone(this, "Button2", "Elimina modello");
  Button5 = Bottone(this, "Button5", "Genera modelli default");
  Button6 = Bottone(this, "Button6", "Crea modello superficie visualizzata");
  btHelp = Bottone(this, "btHelp", "Help");
  for (QPushButton* b : {Button2, Button5, Button6}) destra->addWidget(b);
  destra->addStretch();
  destra->addWidget(btHelp);
  riga->addLayout(destra);
  connect(Button2, &QPushButton::clicked, this, &TfrmGestioneModelli::EliminaModello);
  connect(Button5, &QPushButton::clicked, this, &TfrmGestioneModelli::GeneraModelliDefault);
  connect(Button6, &QPushButton::clicked, this, &TfrmGestioneModelli::CreaModelloSuperficie);
  connect(btHelp, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  resize(860, 300);

  IscriviFinestraModello(this, RANGO_GESTIONE_MODELLI, nullptr);
  // Apri fills the table and returns the row to make current; a negative one leaves the grid's row
  // alone. The grid callbacks read tabella_, so the redraw has to come after it.
  const int corrente = tabella_.Apri();
  Ridisegna(corrente);
  RidisegnaGrafica();
  AggiornaBottoni();
  MostraModelloCorrente();
}

TfrmGestioneModelli::~TfrmGestioneModelli() = default;

// The row count is set before the current row, so that the row exists when it is chosen. Model 0
// becomes grid row 1.
void TfrmGestioneModelli::Ridisegna(int riga) {
  QVGrid1->SetDataRowCount(tabella_.Righe());
  if (riga >= 0) QVGrid1->SetCurrentDataRow(riga + 1);
  QVGrid1->RefreshData();
}

void TfrmGestioneModelli::AggiornaElenco(bool notifica) {
  if (notifica) tabella_.AggiungiRiga();
  Ridisegna(-1);
  AggiornaBottoni();
  if (!notifica) return;
  // The message runs other windows' code, which may close this one, and WA_DeleteOnClose then
  // deletes it. The guard keeps the last call off a destroyed object; that call is there because
  // the message may have changed what the buttons depend on.
  const QPointer<TfrmGestioneModelli> io(this);
  InviaTipoMsg(MSG_DATACNG);
  if (io) AggiornaBottoni();
}

void TfrmGestioneModelli::MostraModelloCorrente() {
  const StatoModelloCorrente s = DescriviModelloCorrente();
  Label8->setText(QString::fromStdString(s.descrizione));
  Label3->setText(QString::fromStdString(s.blocchi));
  Label5->setText(QString::fromStdString(s.statica));
  Label7->setText(QString::fromStdString(s.dinamica));
}

// Refreshes the rows and the labels only: it sends no message, so the caller informs the other
// windows.
void TfrmGestioneModelli::Rileggi() {
  Ridisegna(tabella_.Apri());
  MostraModelloCorrente();
}

// Deleting needs at least one row. Creating needs an open graphics window whose present view can
// give a model, a condition that changes outside this window and so is checked again on
// activation.
void TfrmGestioneModelli::AggiornaBottoni() {
  Button2->setEnabled(tabella_.Righe() > 0);
  Button6->setEnabled(frmGrafica && frmGrafica->PuoGenerareModello());
}

void TfrmGestioneModelli::changeEvent(QEvent* evento) {
  // The graphics window's view may have changed meanwhile.
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) AggiornaBottoni();
  QWidget::changeEvent(evento);
}

// The grid's row counts from 1, the table's from 0. The model is made current and the flag raised
// before the message goes out, so that its receivers find the new state. The message is 0 because
// the list itself has not changed.
void TfrmGestioneModelli::RigaCambiata(int riga) {
  tabella_.Scegli(riga - 1);
  MostraModelloCorrente();
  FlagModelloCambiato = 1;
  InviaTipoMsg(0);
}

// Buttons, labels and the results window are refreshed even if nothing was deleted, but the grid
// is redrawn and the message sent only after a real deletion.
void TfrmGestioneModelli::EliminaModello() {
  const bool eliminato = tabella_.EliminaCorrente();
  if (eliminato) Ridisegna(0);
  AggiornaBottoni();
  MostraModelloCorrente();
  if (frmRisultatiModello) frmRisultatiModello->Aggiorna();
  if (!eliminato) return;
  // Another model is current now (or none): every model window follows it.
  FlagModelloCambiato = 1;
  InviaTipoMsg(MSG_DATACNG);
}

void TfrmGestioneModelli::GeneraModelliDefault() {
  const int generati = tabella_.GeneraDefault();
  // A negative count ends the command silently. Zero still shows the message and redraws, keeping
  // the row, but notifies nobody; a positive count also selects the current model and tells the
  // other windows.
  if (generati < 0) return;
  Messaggio(MessaggioGenerazione(generati));
  Ridisegna(generati ? IndiceModelloCorrente : -1);
  AggiornaBottoni();
  if (!generati) return;
  MostraModelloCorrente();
  FlagModelloCambiato = 1;
  InviaTipoMsg(MSG_DATACNG);
}

// Only passes the request on; nothing in this window is refreshed here.
void TfrmGestioneModelli::CreaModelloSuperficie() {
  if (frmGrafica) frmGrafica->GeneraModelloSuperficie();
}

void ApriGestioneModelli(QWidget* owner) {
  // The constructor stores the window in frmGestioneModelli, so the result of new is not needed.
  // An existing window is shown and raised, and `owner` is then ignored.
  if (!frmGestioneModelli) new TfrmGestioneModelli(owner);
  frmGestioneModelli->show();
  frmGestioneModelli->raise();
}

void GestioneModelliMostraCorrente() {
  if (!frmGestioneModelli) return;
  frmGestioneModelli->MostraModelloCorrente();
  // A negative index means no current model, and the grid keeps its row.
  if (IndiceModelloCorrente >= 0) frmGestioneModelli->QVGrid1->SetCurrentDataRow(IndiceModelloCorrente + 1);
}

void GestioneModelliRileggi() {
  if (frmGestioneModelli) frmGestioneModelli->Rileggi();
}

void GestioneModelliDopoGenerazione(int risultato) {
  if (!frmGestioneModelli) return;
  // AggiornaElenco may send a message that closes the window, so the pointer is tested again
  // before it is used. A result of 0 only redraws; any other value also adds a row and notifies.
  const QPointer<TfrmGestioneModelli> f = frmGestioneModelli.data();
  f->AggiornaElenco(risultato != 0);
  if (!f) return;
  f->MostraModelloCorrente();
  // Starts at -1 so that the grid's row stays put unless the list gives the current model's
  // position.
  int riga = -1;
  ElencoModelli.ChiaveModelloCorrente(&riga);
  if (riga >= 0) f->QVGrid1->SetCurrentDataRow(riga + 1);
}
