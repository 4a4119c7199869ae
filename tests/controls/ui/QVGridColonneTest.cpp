#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstring>

#include "support/UnitaIniziali.h"
#include "QVGridProva.h"

TEST(QVGridColonne, DefinizioneRidefinisceOAggiunge) {
  QVGrid g;
  g.SetVarCol(1, DATO_DOUBLE, LUNG1, 2, 0, 10);
  g.SetVarCol(2, DATO_INT, UDIM, 0, 0, 5);
  g.SetVarCol(3, DATO_DOUBLE, UDIM, 3, -1, 1);
  g.SetVarCol(3, DATO_STRINGA, UDIM, 0, 0, 0);
  EXPECT_EQ(g.ColCount(), 4);
  EXPECT_EQ(g.Colonna(3)->TipoDato, DATO_STRINGA);
  EXPECT_EQ(g.model()->columnCount(), 3);

  // A number past the records fills the gap with default records.
  g.SetVarCol(6, DATO_DOUBLE, UDIM, 1, 0, 1);
  EXPECT_EQ(g.ColCount(), 7);
  EXPECT_EQ(g.Colonna(5)->Intestazione, "Col");
  // Numbers outside the records change nothing and never reach past them.
  g.SetVarCol(0, DATO_INT, UDIM, 0, 0, 1);
  g.SetColMinMax(9, 0, 1);
  g.SetColHeader(-3, "x");
  g.SetWidthCol(0, 50);
  EXPECT_EQ(g.ColCount(), 7);
}

TEST(QVGridColonne, UnitaDellaColonna) {
  UnitaIniziali u;
  UnitaCorrenti.L1 = 1;  // lengths shown in cm
  QVGrid g;
  g.SetVarCol(1, DATO_DOUBLE, LUNG1, 2, 0, 10);
  EXPECT_DOUBLE_EQ(g.Colonna(1)->Fattore, 0.01);
  EXPECT_EQ(g.Colonna(1)->Decimali, 0);  // two decimals of a metre are whole centimetres
  g.SetColHeader(1, "Quota ");
  EXPECT_EQ(g.TestoIntestazione(1), "Quota [cm]");

  // A unit number from a caller outside the kinds counts as no unit.
  g.SetVarCol(2, DATO_DOUBLE, 57, 2, 0, 10);
  g.SetVarCol(3, DATO_DOUBLE, -1, 2, 0, 10);
  for (int c : {2, 3}) {
    EXPECT_EQ(g.Colonna(c)->Unita, UDIM);
    EXPECT_DOUBLE_EQ(g.Colonna(c)->Fattore, 1.0);
    EXPECT_EQ(g.Colonna(c)->Decimali, 2);
  }
  EXPECT_EQ(g.TestoIntestazione(2), "Col");

  // The header's hint shows once it is given.
  EXPECT_FALSE(g.model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
  g.SetColHeader(1, "Quota ", "Quota del punto", ALLINEA_DESTRA);
  EXPECT_EQ(g.model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), "Quota del punto");
  g.SetColVisibleHint(1, false);
  EXPECT_FALSE(g.model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

  g.SetVarCol(4, DATO_DOUBLE, FORZA1, 1, 5);
  EXPECT_EQ(g.Colonna(4)->Minimo, -1e20);
  EXPECT_EQ(g.Colonna(4)->Massimo, 1e20);
}

TEST(QVGridColonne, SolaLetturaSenzaRighe) {
  struct Caso {
    const char* nome;
    bool sceltaDalModulo;
    bool attesaConRighe;
  };
  for (const Caso& c : {Caso{"automatica", false, false}, Caso{"del modulo", true, true}}) {
    QVGrid g;
    g.SetVarCol(1, DATO_DOUBLE, UDIM, 2, 0, 10);
    if (c.sceltaDalModulo) g.SetReadOnly(true);
    g.SetDataRowCount(0);
    EXPECT_TRUE(g.ReadOnly()) << c.nome;
    EXPECT_EQ(g.RowCount(), 2) << c.nome;
    EXPECT_EQ(g.model()->rowCount(), 1) << c.nome;  // one empty row
    g.SetDataRowCount(5);
    EXPECT_EQ(g.ReadOnly(), c.attesaConRighe) << c.nome;
    EXPECT_EQ(g.RowCount(), 6) << c.nome;
  }
}

TEST(QVGridColonne, RefreshDataDopoLaCancellazioneDellUltimaRiga) {
  QVGrid g;
  g.SetVarCol(1, DATO_DOUBLE, UDIM, 2, 0, 10);
  g.SetDataRowCount(4);
  g.SetCurrentDataRow(4);
  g.SetDataRowCount(3);
  g.RefreshData();
  EXPECT_EQ(g.CurrentDataRow(), 3);
  EXPECT_EQ(g.currentIndex().row(), 2);
  // Several rows gone at once: still a row that exists.
  g.SetCurrentDataRow(3);
  g.SetDataRowCount(1);
  g.RefreshData();
  EXPECT_EQ(g.CurrentDataRow(), 1);
  g.SetCurrentDataRow(99);
  EXPECT_EQ(g.CurrentDataRow(), 1);
  g.SetDataRowCount(0);
  g.RefreshData();
  EXPECT_EQ(g.CurrentDataRow(), 1);
  EXPECT_TRUE(g.ReadOnly());
}

TEST(QVGridColonne, GetDataColPerTipoDiDato) {
  ModuloGriglia m(1, 4);
  QVGrid& g = *m.griglia;
  g.SetVarCol(1, DATO_FLOAT, UDIM, 2, 0, 10);
  g.SetVarCol(2, DATO_CHARP, UDIM, 0, 0, 0);
  g.SetVarCol(3, DATO_INT, UDIM, 0, -10, 10);
  g.SetVarCol(4, DATO_DOUBLE, UDIM, 2, 0, 10);
  m.Mostra();

  // A float column never writes back.
  m.Clic(1, 1);
  m.Scrivi("4");
  m.Tasto(Qt::Key_Return);
  double d = 7.5;
  g.GetDataCol(1, &d);
  EXPECT_EQ(d, 7.5);

  // Text into a small buffer: cut to fit, never past it, never inside a letter.
  m.Clic(2, 1);
  m.Scrivi("abcàdef");
  m.Tasto(Qt::Key_Return);
  char buffer[5];
  std::memset(buffer, 'X', sizeof buffer);
  g.GetDataCol(2, buffer);
  EXPECT_STREQ(buffer, "abc");  // "à" takes two bytes: it would not fit with the NUL
  char grande[32];
  g.GetDataCol(2, grande);
  EXPECT_STREQ(grande, "abcàdef");
  // A destination of another type is left alone.
  int n = 3;
  g.GetDataCol(2, &n);
  EXPECT_EQ(n, 3);
}

TEST(QVGridColonne, SetFontPerOgniColonna) {
  QVGrid g;
  for (int c = 1; c <= 3; ++c) g.SetVarCol(c, DATO_DOUBLE, UDIM, 2, 0, 10);
  g.SetFont("Arial", 9, 8, clNavy, clBlack);
  for (int c = 1; c <= 3; ++c) {
    const TQVGridColumn& col = *g.Colonna(c);
    EXPECT_EQ(col.FontIntestazione.Nome, "Arial");
    EXPECT_EQ(col.FontIntestazione.Dimensione, 9);
    EXPECT_EQ(col.FontIntestazione.Colore, clNavy);
    EXPECT_EQ(col.FontIntestazione.Stile, fsBold);
    EXPECT_EQ(col.FontTesto.Dimensione, 8);
    EXPECT_EQ(col.FontTesto.Colore, clBlack);
    EXPECT_EQ(col.FontTesto.Stile, 0);
  }
  g.SetStyleFont(2, 1, fsItalic);
  EXPECT_EQ(g.Colonna(2)->FontTesto.Stile, fsItalic);
  g.SetStyleFont(2, 0, fsItalic);
  EXPECT_EQ(g.Colonna(2)->FontTesto.Stile, 0);
}

TEST(QVGridColonne, LarghezzeEColonneNascoste) {
  QVGrid g;
  g.SetVarCol(1, DATO_DOUBLE, UDIM, 2, 0, 10);
  g.SetVarCol(2, DATO_DOUBLE, UDIM, 2, 0, 10);
  g.SetWidthCol(1, 80);
  EXPECT_EQ(g.columnWidth(0), 80);
  g.SetVisibleCol(0, 2, 1);
  EXPECT_TRUE(g.isColumnHidden(1));
  EXPECT_EQ(g.Colonna(2)->Larghezza, -1);
  g.SetWidthCol(2, 40);
  EXPECT_FALSE(g.isColumnHidden(1));
}
