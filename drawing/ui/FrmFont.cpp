/*
 * Offers two buttons that each open the font chooser on one half of the font record of the caller,
 * either the text font or the dimension font, together with its colour.
 */
#include "drawing/ui/FrmFont.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/ui/SceltaFont.h"
#include "model/OpzioniGrafiche.h"

// "Help" has no topic here.
TfrmFont::TfrmFont(QWidget* genitore, FONT_VISTA* font)
    : DialogoModale(genitore, QStringLiteral("Impostazione Font"), -1), font_(font) {
  auto* scelte = new QHBoxLayout;
  auto* btquote = new QPushButton(QStringLiteral("Quotature"), this);
  auto* bttesto = new QPushButton(QStringLiteral("Testo"), this);
  btquote->setObjectName(QStringLiteral("btquote"));
  bttesto->setObjectName(QStringLiteral("bttesto"));
  // Only the dialog's own buttons close it on Enter.
  btquote->setAutoDefault(false);
  bttesto->setAutoDefault(false);
  scelte->addWidget(bttesto);
  scelte->addWidget(btquote);
  Corpo()->addLayout(scelte);
  connect(bttesto, &QPushButton::clicked, this, &TfrmFont::ScegliTesto);
  connect(btquote, &QPushButton::clicked, this, &TfrmFont::ScegliQuote);
}

void TfrmFont::ScegliTesto() {
  // The chooser receives the fields of the record by direct access, so there is no copy to write
  // back afterwards; with no record the click does nothing.
  if (font_) ScegliFont(this, font_->testo, font_->coloreTesto);
}

void TfrmFont::ScegliQuote() {
  // Same path as ScegliTesto, on the dimension font and its colour.
  if (font_) ScegliFont(this, font_->quote, font_->coloreQuote);
}
