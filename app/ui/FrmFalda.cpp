/*
 * Edits the points of ProfiloFalda in a grid and keeps a drawing of the section in step. A cell
 * edit is written straight into the profile and readapts the drawing; inserting or deleting a
 * point goes through Aggiorna, which also resets the rows, the selection and the Elimina button.
 * ComandoFalda wraps the dialog in a ModificaProtetta, which makes the direct editing reversible.
 */
#include "app/ui/FrmFalda.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/GrigliaNumerata.h"
#include "app/ui/VistaFalda.h"
#include "controls/ui/QVGrid.h"
#include "model/ModificaProfili.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"

namespace {

constexpr double LIMITE = 9999.9;

}  // namespace

TfrmFalda::TfrmFalda(QWidget* owner) : DialogoModale(owner, "Definizione falda", CONTESTO_HELP) {
  auto* gruppo = new QGroupBox(" Definizione profilo falda ", this);
  griglia_ = new QVGrid(gruppo);
  ColonnaCoordinata(griglia_, 2, "X ", -LIMITE, LIMITE, 70);
  ColonnaCoordinata(griglia_, 3, "Y ", -LIMITE, LIMITE, 70);
  ImpostaGrigliaNumerata(griglia_);
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { Cella(c, r, v); };
  griglia_->OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { Modificata(c, r); };
  griglia_->setMinimumSize(20 + 40 + 70 + 70 + 30, 220);

  auto* inserisci = new QPushButton("Inserisci", gruppo);
  elimina_ = new QPushButton("Elimina", gruppo);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(inserisci);
  pulsanti->addWidget(elimina_);
  pulsanti->addStretch();
  auto* g = new QVBoxLayout(gruppo);
  g->addWidget(griglia_, 1);
  g->addLayout(pulsanti);
  disegno_ = new VistaFalda(this);
  auto* affiancati = new QHBoxLayout;
  affiancati->addWidget(gruppo);
  affiancati->addWidget(disegno_, 1);
  Corpo()->addLayout(affiancati);
  // Connected only after the drawing has been created, since the handler uses disegno_. Grid row 1
  // is point 0 in the drawing.
  griglia_->OnRowChanged = [this](QVGrid*, int, int riga) { disegno_->Seleziona(riga - 1); };

  connect(inserisci, &QPushButton::clicked, this, [this] {
    InserisciPuntoFalda(ProfiloFalda, griglia_->CurrentDataRow());
    Aggiorna();
  });
  connect(elimina_, &QPushButton::clicked, this, [this] {
    EliminaPuntoFalda(ProfiloFalda, griglia_->CurrentDataRow());
    Aggiorna();
  });
  Aggiorna();
}

void TfrmFalda::Aggiorna() {
  griglia_->SetDataRowCount(ProfiloFalda.Numero());
  griglia_->RefreshData();
  elimina_->setEnabled(!ProfiloFalda.Vuota());
  disegno_->Seleziona(griglia_->CurrentDataRow() - 1);
  disegno_->Adatta();
}

void TfrmFalda::Cella(int colonna, int riga, QVariant& v) {
  // CellaNumero deals with the number column; what remains is column 2 for X and column 3 for Y.
  if (CellaNumero(colonna, riga, v) || riga < 1 || riga > ProfiloFalda.Numero()) return;
  const PointR& p = *ProfiloFalda[riga - 1];
  v = colonna == 2 ? p.x : p.y;
}

void TfrmFalda::Modificata(int colonna, int riga) {
  if (riga < 1 || riga > ProfiloFalda.Numero()) return;
  PointR& p = *ProfiloFalda[riga - 1];
  // The grid writes into the point itself, so there is no separate step that stores the table on
  // acceptance.
  griglia_->GetDataCol(colonna, colonna == 2 ? &p.x : &p.y);
  disegno_->Adatta();
}

bool ComandoFalda(QWidget* principale) {
  // This must come before the dialog, while the points still have the values to go back to.
  // Concludi then restores them after a cancel, or reports whether an accepted edit changed
  // anything.
  ModificaProtetta modifica(ProfiloFalda);
  bool accettato;
  {
    TfrmFalda d(principale);
    accettato = d.exec() == QDialog::Accepted;
  }  // destroyed before the points are compared
  return modifica.Concludi(accettato);
}
