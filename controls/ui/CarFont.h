#pragma once
// A font described by value, as the grid's font setters and the error window
// pass it. An empty face name stands for "the grid's own font".
#include <QColor>
#include <QFont>
#include <QString>

// Style flags, or-ed together.
enum TFontStyle : int {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};

struct cCarFont {
  QString Nome;
  int Dimensione = 0;  // points
  QColor Colore = Qt::black;
  int Stile = 0;  // TFontStyle flags

  cCarFont() = default;
  cCarFont(const QString& nome, int dimensione, const QColor& colore, int stile)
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
