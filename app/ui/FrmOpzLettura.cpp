/*
 * Shows three check boxes bound straight to OpzioniLettura, with a single button to close.
 */
#include "app/ui/FrmOpzLettura.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/QVCheck.h"
#include "model/FileProgetto.h"

TfrmOpzLettura::TfrmOpzLettura(QWidget* owner) : DialogoModale(owner, "Opzioni lettura file", -1, DialogoModale::PulsantiPropri{}) {
  setObjectName("frmOpzLettura");
  auto* panel = new QGroupBox(this);
  auto* righe = new QVBoxLayout(panel);
  // Pointers let the loop bind each box to the global field itself and not to a copy.
  const std::pair<const char*, int32_t*> caselle[] = {
      {"Leggi risultati analisi", &OpzioniLettura.leggiRisultati},
      {"Apri finestra visualizzazione grafica", &OpzioniLettura.apriGrafica},
      {"Leggi modelli numerici", &OpzioniLettura.leggiModelli},
  };
  for (const auto& [testo, valore] : caselle) {
    auto* c = new TQVCheck(panel);
    c->setText(testo);
    c->SetVar(*valore, 0);
    righe->addWidget(c);
  }
  auto* chiudi = new QPushButton("Chiudi", this);
  connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
  // The layout goes on the dialog itself, not into Corpo(): Qt accepts one layout per widget, so
  // this needs a base that has not installed its own.
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(panel);
  colonna->addWidget(chiudi, 0, Qt::AlignRight);
}
