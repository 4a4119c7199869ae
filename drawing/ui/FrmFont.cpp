#include "drawing/ui/FrmFont.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/ui/SceltaFont.h"
#include "model/OpzioniGrafiche.h"

TfrmFont::TfrmFont(QWidget* genitore, FONT_VISTA* font) : QDialog(genitore), font_(font) {
  setWindowTitle(QStringLiteral("Impostazione Font"));
  auto* colonna = new QVBoxLayout(this);
  auto* scelte = new QHBoxLayout;
  auto* btquote = new QPushButton(QStringLiteral("Quotature"), this);
  auto* bttesto = new QPushButton(QStringLiteral("Testo"), this);
  btquote->setObjectName(QStringLiteral("btquote"));
  bttesto->setObjectName(QStringLiteral("bttesto"));
  scelte->addWidget(bttesto);
  scelte->addWidget(btquote);
  colonna->addLayout(scelte);
  auto* pulsanti = new QHBoxLayout;
  auto* accetta = new QPushButton(QStringLiteral("Accetta"), this);
  auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  accetta->setDefault(true);
  for (QPushButton* b : {accetta, annulla, help}) pulsanti->addWidget(b);
  colonna->addLayout(pulsanti);
  connect(bttesto, &QPushButton::clicked, this, &TfrmFont::ScegliTesto);
  connect(btquote, &QPushButton::clicked, this, &TfrmFont::ScegliQuote);
  connect(accetta, &QPushButton::clicked, this, &QDialog::accept);
  connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFont::ScegliTesto() {
  if (font_) ScegliFont(this, font_->testo, font_->coloreTesto);
}

void TfrmFont::ScegliQuote() {
  if (font_) ScegliFont(this, font_->quote, font_->coloreQuote);
}
