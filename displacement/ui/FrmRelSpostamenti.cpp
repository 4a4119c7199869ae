/*
 * Offers two tick lists, one of models and one of accelerograms, and keeps the choices in
 * `OpzioniRelazione` as lists of 1 and 0 matched to the rows by position. The constructor fills
 * the lists from the stored choices, and `done` reads them back.
 */
#include "displacement/ui/FrmRelSpostamenti.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "displacement/GestioneModelli.h"
#include "model/Accelerogrammi.h"
#include "model/ProgettoRelazione.h"

namespace {

// Rows beyond the end of `sel` start unticked: with four entries and a stored list of 1, 0, only
// the first row is ticked. Each item belongs to the list it is created in.
void Riempi(QListWidget* l, const QStringList& voci, const Lista<int>& sel) {
  for (int k = 0; k < voci.size(); ++k) {
    auto* riga = new QListWidgetItem(voci[k], l);
    riga->setFlags(riga->flags() | Qt::ItemIsUserCheckable);
    riga->setCheckState(k < sel.Numero() && *sel[k] != 0 ? Qt::Checked : Qt::Unchecked);
  }
}

// Rebuilds `sel` with one entry per row, so its length follows the list shown. Three rows with
// only the last ticked give 0, 0, 1.
void Rileggi(const QListWidget* l, Lista<int>& sel) {
  sel.Svuota();
  for (int k = 0; k < l->count(); ++k) sel.Aggiungi(l->item(k)->checkState() == Qt::Checked ? 1 : 0);
}

}  // namespace

TfrmRelSpostamenti::TfrmRelSpostamenti(QWidget* parent)
    : DialogoModale(parent, "Opzioni Spostamenti", -1, DialogoModale::PulsantiPropri{}), LbSuperfici(new QListWidget(this)), LbAcc(new QListWidget(this)) {
  auto* tutto = new QVBoxLayout(this);
  auto* liste = new QHBoxLayout;
  for (auto [testo, lista] : {std::pair{"Superfici", LbSuperfici}, std::pair{"Accelerogrammi", LbAcc}}) {
    auto* colonna = new QVBoxLayout;
    auto* etichetta = new QLabel(testo, this);
    etichetta->setBuddy(lista);
    colonna->addWidget(etichetta);
    colonna->addWidget(lista);
    liste->addLayout(colonna);
  }
  tutto->addLayout(liste);
  auto* bottoni = new QHBoxLayout;
  auto* accetta = new QPushButton("Accetta", this);
  auto* annulla = new QPushButton("Annulla", this);
  bottoni->addStretch();
  bottoni->addWidget(accetta);
  bottoni->addWidget(annulla);
  tutto->addLayout(bottoni);
  connect(accetta, &QPushButton::clicked, this, &QDialog::accept);
  connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

  // Names are added in index order, because a row number is later used as the position in the
  // selection.
  QStringList modelli, accelerogrammi;
  for (int i = 0; i < ElencoModelli.Chiavi.Numero(); ++i)
    modelli << QString::fromStdString(ElencoModelli.DescriviModello(i));
  if (ElencoAccelerogrammi)
    for (int i = 0; i < ElencoAccelerogrammi->GetCount(); ++i)
      accelerogrammi << QString::fromStdString(ElencoAccelerogrammi->Nome(i));
  Riempi(LbSuperfici, modelli, OpzioniRelazione.SelModelli);
  Riempi(LbAcc, accelerogrammi, OpzioniRelazione.SelAccelerogrammi);
}

// `accept` and `reject` both end up here, so this one override covers either button.
void TfrmRelSpostamenti::done(int risultato) {
  Rileggi(LbSuperfici, OpzioniRelazione.SelModelli);
  Rileggi(LbAcc, OpzioniRelazione.SelAccelerogrammi);
  DialogoModale::done(risultato);
}
