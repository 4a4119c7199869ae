/*
 * Checks how a grid stores its column definitions and applies them to units, headers, fonts,
 * widths, the read-only state and the values read back from cells. The grid numbers data columns
 * and rows from 1, while its Qt model and view count from 0, so column 3 is model section 2.
 * ColCount and RowCount are one more than the model's counts. The tests work on a bare grid,
 * except GetDataColPerTipoDiDato, which shows a form because it types into cells.
 */
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/UnitaIniziali.h"
#include "QVGridProva.h"

namespace {
namespace SPAZIO_PROVA {

// Defining a column number twice replaces its data, so after the second call for column 3 the
// count stays at 4 (columns 1 to 3, plus one).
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
  // Column 6 came after column 3, so 4 and 5 were created too, with the default header "Col": 6 +
  // 1 = 7.
  EXPECT_EQ(g.ColCount(), 7);
  EXPECT_EQ(g.Colonna(5)->Intestazione, "Col");
  // Numbers below 1 change nothing.
  g.SetVarCol(0, DATO_INT, UDIM, 0, 0, 1);
  g.SetColHeader(-3, "x");
  g.SetWidthCol(0, 50);
  EXPECT_EQ(g.ColCount(), 7);
}

// Every setter defines the column it names, as SetVarCol does: a form that
// sets a header before the column's data keeps it.
TEST(QVGridColonne, OgniImpostazioneDefinisceLaColonna) {
  // One setter under test: imposta calls it on the given column and applicata reads the stored
  // record to see that the value arrived.
  struct Caso {
    const char* nome;
    std::function<void(QVGrid&, int)> imposta;
    std::function<bool(const TQVGridColumn&)> applicata;
  };
  const std::vector<Caso> casi = {
      {"SetColHeader", [](QVGrid& g, int c) { g.SetColHeader(c, "Quota"); },
       [](const TQVGridColumn& k) { return k.Intestazione == "Quota"; }},
      {"SetColHeader+hint", [](QVGrid& g, int c) { g.SetColHeader(c, "Q", "Quota", ALLINEA_DESTRA); },
       [](const TQVGridColumn& k) { return k.Suggerimento == "Quota" && k.AllineamentoIntestazione == ALLINEA_DESTRA; }},
      {"SetColTextAlign", [](QVGrid& g, int c) { g.SetColTextAlign(c, ALLINEA_DESTRA); },
       [](const TQVGridColumn& k) { return k.AllineamentoTesto == ALLINEA_DESTRA; }},
      {"SetColMinMax", [](QVGrid& g, int c) { g.SetColMinMax(c, -2, 2); },
       [](const TQVGridColumn& k) { return k.Minimo == -2 && k.Massimo == 2; }},
      {"SetColFactConv", [](QVGrid& g, int c) { g.SetColFactConv(c, LUNG1, 2); },
       [](const TQVGridColumn& k) { return k.Unita == LUNG1; }},
      {"SetColTipoDato", [](QVGrid& g, int c) { g.SetColTipoDato(c, DATO_INT, 0); },
       [](const TQVGridColumn& k) { return k.TipoDato == DATO_INT; }},
      {"SetFormatCol", [](QVGrid& g, int c) { g.SetFormatCol(c, FORMATO_ESPONENZIALE, 3); },
       [](const TQVGridColumn& k) { return k.Formato == FORMATO_ESPONENZIALE && k.Decimali == 3; }},
      {"SetDigitsNum", [](QVGrid& g, int c) { g.SetDigitsNum(c, 4); },
       [](const TQVGridColumn& k) { return k.Decimali == 4; }},
      {"SetTipoCol", [](QVGrid& g, int c) { g.SetTipoCol(c, COL_CHECK); },
       [](const TQVGridColumn& k) { return k.Tipo == COL_CHECK; }},
      {"SetColEnabled", [](QVGrid& g, int c) { g.SetColEnabled(c, false); },
       [](const TQVGridColumn& k) { return !k.Abilitata; }},
      {"SetColHint", [](QVGrid& g, int c) { g.SetColHint(c, "Aiuto"); },
       [](const TQVGridColumn& k) { return k.Suggerimento == "Aiuto" && k.SuggerimentoVisibile; }},
      {"SetColVisibleHint", [](QVGrid& g, int c) { g.SetColVisibleHint(c, true); },
       [](const TQVGridColumn& k) { return k.SuggerimentoVisibile; }},
      {"SetColMessage", [](QVGrid& g, int c) { g.SetColMessage(c, 6, 0); },
       [](const TQVGridColumn& k) { return k.Messaggi == 6 && !k.AlPrincipale; }},
      {"SetColor", [](QVGrid& g, int c) { g.SetColor(c, clYellow, clRed); },
       [](const TQVGridColumn& k) { return k.Sfondo == clYellow && k.ColoreTesto == clRed; }},
      {"SetColorFont", [](QVGrid& g, int c) { g.SetColorFont(c, clBlue); },
       [](const TQVGridColumn& k) { return k.ColoreFont == clBlue; }},
      {"SetStyleFont", [](QVGrid& g, int c) { g.SetStyleFont(c, 1, fsBold); },
       [](const TQVGridColumn& k) { return (k.FontTesto.Stile & fsBold) != 0; }},
      {"SetHeaderFont", [](QVGrid& g, int c) { g.SetHeaderFont(cCarFont("Arial", 9, clRed, 0), c); },
       [](const TQVGridColumn& k) { return k.FontIntestazione.Dimensione == 9; }},
      {"SetTxtFont", [](QVGrid& g, int c) { g.SetTxtFont(cCarFont("Arial", 11, clRed, 0), c); },
       [](const TQVGridColumn& k) { return k.FontTesto.Dimensione == 11; }},
      {"SetWidthCol", [](QVGrid& g, int c) { g.SetWidthCol(c, 77); },
       [](const TQVGridColumn& k) { return k.Larghezza == 77; }},
      {"SetVisibleCol", [](QVGrid& g, int c) { g.SetVisibleCol(0, c, 0); },
       [](const TQVGridColumn& k) { return !k.Visibile; }},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    // A fresh grid for each case, with column 1 only, so the setter itself must create column 3
    // and fill the gap at 2. A shared grid would already have the column after the first case.
    QVGrid g;
    g.SetVarCol(1, DATO_DOUBLE, UDIM, 2, 0, 10);
    caso.imposta(g, 3);
    // Stops here if the column was not created, because Colonna(3) is dereferenced below.
    ASSERT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.model()->columnCount(), 3);
    EXPECT_TRUE(caso.applicata(*g.Colonna(3)));
  }
  // A header set before the column's data survives the binding.
  QVGrid g;
  g.SetColHeader(2, "Quota");
  g.SetVarCol(2, DATO_DOUBLE, UDIM, 2, -5, 5);
  // SetVarCol sets type, unit, decimals and limits but keeps the header; with UDIM no unit is
  // added to the text.
  EXPECT_EQ(g.TestoIntestazione(2), "Quota");
  // Every column at once (-1) defines none.
  g.SetTxtFont(cCarFont("Arial", 11, clRed, 0), -1);
  EXPECT_EQ(g.ColCount(), 3);
}

TEST(QVGridColonne, UnitaDellaColonna) {
  UnitaIniziali u;
  // Set before the column is defined, so that its factor and decimals come out for centimetres.
  UnitaAttive().L1 = 1;  // lengths shown in cm
  QVGrid g;
  g.SetVarCol(1, DATO_DOUBLE, LUNG1, 2, 0, 10);
  // The factor turns a shown number into the internal one: 1 cm is 0.01 m, so 250 shown stands for
  // 2.5.
  EXPECT_DOUBLE_EQ(g.Colonna(1)->Fattore, 0.01);
  EXPECT_EQ(g.Colonna(1)->Decimali, 0);  // two decimals of a metre are whole centimetres
  g.SetColHeader(1, "Quota ");
  // The blank at the end of "Quota " does not lead to two blanks before the unit.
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

  // This shorter call gives no limits: the 5 is not taken as a minimum, and the column gets the
  // range from -1e20 to 1e20.
  g.SetVarCol(4, DATO_DOUBLE, FORZA1, 1, 5);
  EXPECT_EQ(g.Colonna(4)->Minimo, -1e20);
  EXPECT_EQ(g.Colonna(4)->Massimo, 1e20);
}

// A grid without data rows turns read-only by itself and becomes editable again when rows arrive,
// unless the form had asked for read-only: that choice must outlast the empty state.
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
    // No data still leaves one blank row, so RowCount is 1 + 1 = 2; with five data rows it is 6.
    EXPECT_EQ(g.RowCount(), 2) << c.nome;
    EXPECT_EQ(g.model()->rowCount(), 1) << c.nome;  // one empty row
    g.SetDataRowCount(5);
    EXPECT_EQ(g.ReadOnly(), c.attesaConRighe) << c.nome;
    EXPECT_EQ(g.RowCount(), 6) << c.nome;
  }
}

// After rows are removed, RefreshData must bring the current row back to one that exists, here
// from 4 to 3, the new last row.
TEST(QVGridColonne, RefreshDataDopoLaCancellazioneDellUltimaRiga) {
  QVGrid g;
  g.SetVarCol(1, DATO_DOUBLE, UDIM, 2, 0, 10);
  g.SetDataRowCount(4);
  g.SetCurrentDataRow(4);
  g.SetDataRowCount(3);
  g.RefreshData();
  EXPECT_EQ(g.CurrentDataRow(), 3);
  // Data row 3 is row 2 of the Qt model.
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
  // With no data the current row stays at 1, the blank row, and never becomes 0.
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
  // A value the cell does not hold, so that any write by GetDataCol would show.
  double d = 7.5;
  g.GetDataCol(1, &d);
  EXPECT_EQ(d, 7.5);

  // Text into a small buffer: cut to fit, never past it, never inside a letter.
  m.Clic(2, 1);
  m.Scrivi("abcàdef");
  m.Tasto(Qt::Key_Return);
  char buffer[5];
  // Filled with a visible character, so the comparison can succeed only if GetDataCol itself
  // writes the closing NUL.
  std::memset(buffer, 'X', sizeof buffer);
  // Five bytes leave four for text: "abc" takes three and "à" would need two more. The same call
  // fills the 32-byte array in full, so the limit comes from the array's own size; a plain pointer
  // would not carry it.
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
  // The sizes and the colours are given for the header first and then for the cells: 9 and navy, 8
  // and black. No style is passed, yet headers become bold and cells plain.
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
  // The second argument switches the style on with 1 and off with 0; column 2 starts plain, so it
  // ends at 0 again.
  g.SetStyleFont(2, 1, fsItalic);
  EXPECT_EQ(g.Colonna(2)->FontTesto.Stile, fsItalic);
  g.SetStyleFont(2, 0, fsItalic);
  EXPECT_EQ(g.Colonna(2)->FontTesto.Stile, 0);
}

// A hidden column has a stored width of -1. Giving it a width shows it again, so a form that wants
// it hidden must hide it after setting the width.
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

}  // namespace SPAZIO_PROVA
}  // namespace
