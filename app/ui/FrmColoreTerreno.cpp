/*
 * Shows one swatch for each pattern and writes the clicked one, or a newly picked colour, straight
 * through the caller's two pointers, which must stay valid while the dialog lives. Each change
 * ends in Ridisegna, which sets the swatches again from the stored values.
 */
#include "app/ui/FrmColoreTerreno.h"

#include <QGridLayout>
#include <QPushButton>

#include "app/ui/CampioneFillatura.h"
#include "controls/ui/PanelColor.h"

namespace {

constexpr int FILLATURE = 8;
constexpr int PER_RIGA = 4;
constexpr int ROSSO = 255;
constexpr int NERO = 0;

}  // namespace

TfrmColoreTerreno::TfrmColoreTerreno(QWidget* owner, uint8_t* fillatura, int32_t* colore)
    : DialogoModale(owner, "Fillatura terreno", -1), fillatura_(fillatura), colore_(colore) {
  setWindowFlag(Qt::Tool);
  Help()->hide();
  auto* pannello = new QWidget(this);
  pannello->setAutoFillBackground(true);
  pannello->setPalette(QPalette(Qt::white));
  auto* g = new QGridLayout(pannello);
  for (int k = 0; k < FILLATURE; ++k) {
    auto* c = new CampioneFillatura(pannello, *colore_, k);
    // Fills the grid row by row: pattern 5 goes to row 5 / 4 = 1 and column 5 % 4 = 1.
    g->addWidget(c, k / PER_RIGA, k % PER_RIGA);
    connect(c, &CampioneFillatura::Cliccato, this, [this, k] {
      *fillatura_ = static_cast<uint8_t>(k);
      Ridisegna();
    });
    campioni_.append(c);
  }
  auto* scegli = new QPushButton("Colore>>", this);
  connect(scegli, &QPushButton::clicked, this, &TfrmColoreTerreno::ScegliColoreTerreno);
  Corpo()->addWidget(pannello);
  Corpo()->addWidget(scegli, 0, Qt::AlignLeft);
  Ridisegna();
}

void TfrmColoreTerreno::Ridisegna() {
  // A stored pattern outside 0 to 7 matches no swatch, so all the outlines stay black.
  for (CampioneFillatura* c : campioni_)
    c->Imposta(*colore_, c->Fillatura(), c->Fillatura() == *fillatura_ ? ROSSO : NERO);
}

void TfrmColoreTerreno::ScegliColoreTerreno() {
  // The picker works on a copy, and the soil's colour changes only if it returns true.
  int colore = *colore_;
  if (ScegliColore(&colore, this)) *colore_ = colore;
  Ridisegna();
}
