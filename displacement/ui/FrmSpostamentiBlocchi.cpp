/*
 * Shows the static displacements of the current model in a read-only grid, and builds the grid and
 * the bottom bar that the dynamic displacements window uses as well. The grid is given no results
 * to keep: a cell request goes through OnCellLoaded to the current model and to the vector that
 * the window's callback returns at that moment. A refresh therefore only sets the row count and
 * asks for the cells again.
 */
#include "displacement/ui/FrmSpostamentiBlocchi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/PanelColor.h"
#include "controls/ui/QVGrid.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/PannelloSelettore.h"
#include "platform/Help.h"

// A QPointer turns null by itself when the window is destroyed, so the tests on it stay valid
// although the window deletes itself on close.
QPointer<TfrmSpostamentiBlocchi> frmSpostamentiBlocchi;

namespace {

constexpr int CONTESTO_HELP = 71;
constexpr int ALTEZZA_RIGA = 18;
constexpr TColor COLORE_INTESTAZIONI = 0x00000080;

}  // namespace

QVGrid* CreaGrigliaSpostamenti(QWidget* parent, TabellaSpostamenti t, std::function<const Vettore*()> vettore) {
  auto* g = new QVGrid(parent);
  g->setObjectName("QVGrid1");
  // Data columns are counted from 1, both in the grid and in the table description; column 0 has
  // its own width call below.
  for (int c = 1; c <= ColonneSpostamenti(t); ++c) {
    const ColonnaSpostamenti& k = *ColonnaTabellaSpostamenti(t, c);
    g->SetVarCol(c, k.tipoDato, k.unita, k.decimali, 0, 100);
    const QString intestazione = QString::fromUtf8(k.intestazione);
    if (k.suggerimento)
      g->SetColHeader(c, intestazione, QString::fromUtf8(k.suggerimento), ALLINEA_CENTRO);
    else
      g->SetColHeader(c, intestazione, ALLINEA_CENTRO);
    g->SetWidthCol(c, k.larghezza);
    g->SetColTextAlign(c, k.allineamento);
  }
  g->SetWidthCol0(20);
  g->SetFont("Arial", 9, 8, COLORE_INTESTAZIONI, clBlack);
  g->SetReadOnly(true);
  g->verticalHeader()->setDefaultSectionSize(ALTEZZA_RIGA);
  // The callback is moved into the grid's handler and called again for each cell, so a vector
  // belonging to a replaced model is not held here. Whatever the callback captures must live as
  // long as the grid asks for cells.
  g->OnCellLoaded = [t, vettore = std::move(vettore)](QVGrid* griglia, int c, int r, QVariant& v) {
    v = QVariant();
    if (!ModelloCorrente) return;
    // An empty vector takes the place of a null one, so the cell function can take a reference in
    // both cases.
    static const Vettore nessuno;
    const Vettore* u = vettore();
    const CellaSpostamenti cella = CellaTabellaSpostamenti(*ModelloCorrente, u ? *u : nessuno, t, c, r);
    switch (cella.tipo) {
      case CellaSpostamenti::VUOTA: return;
      // Whole numbers travel in the same field as real ones; the cast hands the grid an int
      // instead of a floating value.
      case CellaSpostamenti::INTERO: griglia->SetDataCol(c, static_cast<int>(cella.valore), v, &cella.colore); break;
      case CellaSpostamenti::REALE: griglia->SetDataCol(c, cella.valore, v, &cella.colore); break;
      case CellaSpostamenti::TESTO:
        griglia->SetDataCol(c, QString::fromStdString(cella.testo), v, &cella.colore);
        break;
    }
  };
  AggiornaGrigliaSpostamenti(g);
  return g;
}

void AggiornaGrigliaSpostamenti(QVGrid* g) {
  g->SetDataRowCount(ModelloCorrente ? RigheSpostamenti(*ModelloCorrente) : 0);
  g->RefreshData();
}

QWidget* CreaLegendaSpostamenti(QWidget* parent, QPushButton** help) {
  auto* barra = new QWidget(parent);
  auto* riga = new QHBoxLayout(barra);
  riga->setContentsMargins(6, 4, 6, 4);
  // The text serves as label and as the end of the object name: "Blocchi" gives a swatch named
  // ColoreBlocchi.
  for (auto [testo, colore] : {std::pair{"Blocchi", COLORE_RIGA_BLOCCO}, std::pair{"Elementi", COLORE_RIGA_NODO}}) {
    auto* campione = new TPanelColor(barra);
    campione->setObjectName(QString("Colore") + testo);
    campione->SetColore(colore);
    campione->setFixedSize(24, 16);
    riga->addWidget(campione);
    riga->addWidget(new QLabel(testo, barra));
    riga->addSpacing(10);
  }
  riga->addStretch();
  *help = new QPushButton("Help", barra);
  (*help)->setObjectName("btHelp");
  riga->addWidget(*help);
  return barra;
}

TfrmSpostamentiBlocchi::TfrmSpostamentiBlocchi(QWidget* owner) : QWidget(owner, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmSpostamentiBlocchi");
  setWindowTitle("Spostamenti statica");
  frmSpostamentiBlocchi = this;
  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  selettore_ = new PannelloSelettore(this, 0, [this] { Aggiorna(); });
  colonna->addWidget(selettore_);
  QVGrid1 = CreaGrigliaSpostamenti(this, TabellaSpostamenti::Statica,
                                   [] { return ModelloCorrente ? &ModelloCorrente->spostamenti : nullptr; });
  colonna->addWidget(QVGrid1, 1);
  QPushButton* help = nullptr;
  colonna->addWidget(CreaLegendaSpostamenti(this, &help));
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  resize(481, 336);
  IscriviFinestraModello(this, RANGO_SPOSTAMENTI_BLOCCHI, [this] { Aggiorna(); });
  // Must come after the selector and the grid exist, because the refresh uses both without testing
  // them.
  Aggiorna();
}

TfrmSpostamentiBlocchi::~TfrmSpostamentiBlocchi() = default;

void TfrmSpostamentiBlocchi::Aggiorna() {
  // Closed now, deleted later: the rows below are still read from whatever is current.
  if (!ModelloCorrente || !ModelloCorrente->statica) close();
  selettore_->Seleziona();
  AggiornaGrigliaSpostamenti(QVGrid1);
}

void ApriSpostamentiBlocchi(QWidget* owner) {
  if (!ModelloCorrente || !ModelloCorrente->statica) return;
  // The result of new is not kept because the constructor stores the window in
  // frmSpostamentiBlocchi, which the next two lines use.
  if (!frmSpostamentiBlocchi) new TfrmSpostamentiBlocchi(owner);
  frmSpostamentiBlocchi->show();
  frmSpostamentiBlocchi->raise();
}
