#pragma once
// A font described by value, as the grid's font setters and the error window
// pass it. An empty face name stands for "the grid's own font". Colours are
// the program's TColor (0x00BBGGRR) everywhere in the grid's interface; Qt
// colours come from them through ColoreQt (platform/ui/ColoriQt.h).
#include <QFont>
#include <QString>

#include "platform/CanvasTipi.h"

// No colour: a column's font colour that does not override its text colour.
constexpr TColor clNone = 0x1FFFFFFF;

// One style flag of TFontStyles (fsBold, fsItalic, fsUnderline, fsStrikeOut).
using TFontStyle = TFontStyles;

struct cCarFont {
  QString Nome;
  int Dimensione = 0;  // points
  TColor Colore = clBlack;
  TFontStyles Stile = 0;

  cCarFont() = default;
  cCarFont(const QString& nome, int dimensione, TColor colore, TFontStyles stile)
      : Nome(nome), Dimensione(dimensione), Colore(colore), Stile(stile) {}

  bool Vuoto() const { return Nome.isEmpty(); }

  QFont Font() const {
    QFont f(Nome);
    if (Dimensione > 0) f.setPointSize(Dimensione);
    f.setBold(Stile & fsBold);
    f.setItalic(Stile & fsItalic);
    f.setUnderline(Stile & fsUnderline);
    f.setStrikeOut(Stile & fsStrikeOut);
    return f;
  }
};
