/*
 * Drives the editing of a QVGrid with the keys, clicks and wheel turns a user would give, and
 * checks what ends up in the form's table. An edit runs from the key or click that opens an
 * editor, combo box or menu, through the key filter and the column's limits, to OnEndCellEdit,
 * where the form reads the value back into dati in internal units. The tests then look at dati, at
 * the recorded cell and row events and at the messages shown. The active units and the decimal
 * separator live outside the form, so tests that need them set them before building the grid.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QLineEdit>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "support/UnitaIniziali.h"
#include "QVGridProva.h"
#include "controls/FormatoNumeri.h"
#include "platform/TipoMsg.h"
#include "support/MessaggiRegistrati.h"
#include "support/ui/Digita.h"
#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

// Three rows of: a double 0..10 with two decimals, an int -5..5, a text.
struct Modulo : ModuloGriglia {
  Modulo() : ModuloGriglia(3, 3) {
    griglia->SetVarCol(1, DATO_DOUBLE, LUNG1, 2, 0, 10);
    griglia->SetVarCol(2, DATO_INT, UDIM, 0, -5, 5);
    griglia->SetVarCol(3, DATO_STRINGA, UDIM, 0, 0, 0);
    // The base constructor has already sized dati to three rows. Row 1 gets 1.5, 0 and "t0", row 3
    // gets 3.5, 2 and "t2"; the checks that a refused edit left the cell alone rely on these
    // values.
    for (int r = 0; r < 3; ++r) dati[r] = {1.5 + r, r, QString("t%1").arg(r)};
  }
};

// The one column of a grid: an int 0..10 of the given kind.
void ColonnaIntera(QVGrid& g, int tipo, int larghezza) {
  g.SetVarCol(1, DATO_INT, UDIM, 0, 0, 10);
  g.SetTipoCol(1, tipo);
  g.SetWidthCol(1, larghezza);
}

TEST(QVGridModifica, TastoDigitatoApreLEditorEInvioMemorizza) {
  Modulo m;
  m.Mostra();
  // The typed key both opens the editor and becomes its whole text, in place of the 1.50 the cell
  // showed; the caret then stands after it, ready for the next digit.
  m.Scrivi("7");
  ASSERT_TRUE(m.EditorAperto());
  EXPECT_EQ(m.griglia->EditorCella()->text(), "7");
  EXPECT_EQ(m.griglia->EditorCella()->cursorPosition(), 1);
  m.Tasto(Qt::Key_Return);
  EXPECT_FALSE(m.EditorAperto());
  EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), 7.0);
  EXPECT_EQ(m.griglia->CurrentDataCol(), 1);
  EXPECT_EQ(m.griglia->CurrentDataRow(), 1);
  // The entry comes from Enter, which reports the cell again although it stays current. Showing
  // the form and typing record none: in ClicSuUnAltraCellaEPoiSecondoClic the list holds only the
  // clicked cell.
  EXPECT_EQ(m.entrate, (std::vector<ModuloGriglia::Coppia>{{1, 1}}));
  // Tasto and Scrivi send to whatever has the focus, so the grid must get it back when the editor
  // closes or the next key would miss it.
  EXPECT_EQ(m.ModuloGriglia::Fuoco(), m.griglia);
}

TEST(QVGridModifica, ValoreMostratoConIDecimaliEScrittoComeMostrato) {
  Modulo m;
  m.dati[0][0] = 1.23456;
  m.Mostra();
  m.Tasto(Qt::Key_F2);
  ASSERT_TRUE(m.EditorAperto());
  EXPECT_EQ(m.griglia->EditorCella()->text(), "1.23");
  EXPECT_EQ(m.griglia->EditorCella()->selectedText(), "1.23");
  // Enter stores the text of the editor even when nothing was typed, so the digits that were not
  // shown are lost: 1.23456 becomes 1.23.
  m.Tasto(Qt::Key_Return);
  ASSERT_EQ(m.fine.size(), 1u);
  EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), 1.23);
}

TEST(QVGridModifica, TestoMostratoNellEditor) {
  struct Caso {
    const char* nome;
    int tipoDato, unita, ndec, formato;
    QVariant valore;
    QString testo;
  };
  // The digit count means different things in the two formats: 3 gives three decimals in fixed
  // form (0.667) but three significant digits in exponential form (1.23E-04). An invalid QVariant
  // shows as empty text, not as zero.
  const Caso casi[] = {
      {"fisso", DATO_DOUBLE, UDIM, 3, FORMATO_FISSO, 2.0 / 3.0, "0.667"},
      {"esponenziale", DATO_DOUBLE, UDIM, 3, FORMATO_ESPONENZIALE, 0.00012345, "1.23E-04"},
      {"intero", DATO_INT, UDIM, 0, FORMATO_FISSO, 7, "7"},
      {"intero in cm", DATO_INT, LUNG1, 0, FORMATO_FISSO, 2, "200"},
      {"testo", DATO_STRINGA, UDIM, 0, FORMATO_FISSO, QString("Strato 1"), "Strato 1"},
      {"nessun valore", DATO_DOUBLE, UDIM, 2, FORMATO_FISSO, QVariant(), ""},
  };
  UnitaIniziali u;
  // With this unit a LUNG1 value is shown a hundred times larger, integers included: 2 reads
  // "200". The UDIM cases are not affected.
  UnitaAttive().L1 = 1;
  for (const Caso& c : casi) {
    ModuloGriglia m(1, 1);
    m.griglia->SetVarCol(1, c.tipoDato, c.unita, c.ndec, c.formato);
    m.dati[0][0] = c.valore;
    m.Mostra();
    m.Tasto(Qt::Key_F2);
    EXPECT_EQ(m.griglia->EditorCella()->text(), c.testo) << c.nome;
  }
}

TEST(QVGridModifica, SeparatoreDellUtenteSoloSulloSchermo) {
  struct Ripristina {
    // The separator outlives the form, so a destructor puts it back, also when an ASSERT leaves
    // the test early.
    ~Ripristina() { ImpostaSeparatoreDecimale(0); }
  } r;
  ImpostaSeparatoreDecimale(',');
  Modulo m;
  m.Mostra();
  m.Tasto(Qt::Key_F2);
  EXPECT_EQ(m.griglia->EditorCella()->text(), "1,50");
  // F2 leaves the whole text selected, so the typed text replaces "1,50". The dot is accepted as a
  // separator and appears as the user's comma.
  m.Scrivi("2.25");
  EXPECT_EQ(m.griglia->EditorCella()->text(), "2,25");
  m.Tasto(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), 2.25);
  ASSERT_EQ(m.fine.size(), 1u);
  // The text handed to OnEndCellEdit carries a dot whatever the screen shows. Only its beginning
  // is compared, so further digits after 2.25 are allowed.
  EXPECT_TRUE(m.fine[0].testo.startsWith("2.25")) << m.fine[0].testo.toStdString();
}

TEST(QVGridModifica, ConversioneNellUnitaDellaColonna) {
  UnitaIniziali u;
  UnitaAttive().L1 = 1;  // cm
  Modulo m;
  m.griglia->SetVarCol(1, DATO_DOUBLE, LUNG1, 2, 0, 10);
  m.dati[0][0] = 2.5;
  m.Mostra();
  m.Tasto(Qt::Key_Return);
  // The two decimals belong to the internal unit: 2.5 becomes 250 cm and none are left to show,
  // whereas without the conversion the same column shows "1.50".
  EXPECT_EQ(m.griglia->EditorCella()->text(), "250");
  m.Scrivi("300");
  // The first Enter opened the editor, this one closes it and converts back: 300 cm are stored as
  // 3.0.
  m.Tasto(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), 3.0);
}

TEST(QVGridModifica, FuoriLimitiTieneIlValoreEAvvisaNelleUnitaMostrate) {
  UnitaIniziali u;
  UnitaAttive().L1 = 1;  // limits 0..10 m read 0..1000 cm
  Modulo m;
  m.griglia->SetVarCol(1, DATO_DOUBLE, LUNG1, 2, 0, 10);
  MessaggiRegistrati messaggi;
  m.Mostra();
  m.Scrivi("2000");
  m.Tasto(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), 1.5);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  // The limits are converted like the value, 10 becoming 1000, and are written with two decimals
  // even where the column is an int, as in the second message below.
  EXPECT_EQ(messaggi.mostrati[0].testo, "Valore fuori dai limiti ammessi [0.00..1000.00]");

  // An int column: the limits of the column, shown once when the cell is left.
  m.Tasto(Qt::Key_Tab);
  m.Scrivi("9");
  // Limits are not checked while typing: 9 is above 5, but the count stays at one until Tab ends
  // the edit.
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
  m.Tasto(Qt::Key_Tab);
  EXPECT_EQ(m.dati[0][1].toInt(), 0);
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_EQ(messaggi.mostrati[1].testo, "Valore fuori dai limiti ammessi [-5.00..5.00]");
  // A refused value does not hold the user in the cell: Tab still moves on from column 2.
  EXPECT_EQ(m.griglia->CurrentDataCol(), 3);
}

TEST(QVGridModifica, UnRifiutoDopoUnaModificaTieneLUltimoValore) {
  Modulo m;
  MessaggiRegistrati messaggi;
  m.Mostra();
  m.Tasto(Qt::Key_Tab);  // there and back: the grid has asked this cell's value
  m.Tasto(Qt::Key_Backtab);
  m.Scrivi("7");
  m.Tasto(Qt::Key_Return);
  m.Scrivi("50");  // above the limit: the cell keeps 7, not what it held before 7
  m.Tasto(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), 7.0);
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST(QVGridModifica, TestiCheNonSonoNumeri) {
  struct Caso {
    const char* nome;
    QString testo;
    bool messaggio;
  };
  // Text with nothing entered yet, such as a lone sign or separator, counts as no entry and keeps
  // 1.5 silently. Sign and separator together, or digits followed by letters, are reported as not
  // numeric; the cell keeps 1.5 there too.
  const Caso casi[] = {
      {"vuoto", "", false},
      {"solo il segno", "-", false},
      {"solo il separatore", ".", false},
      {"segno e separatore", "-.", true},
      {"incollato", "12abc", true},
  };
  for (const Caso& c : casi) {
    Modulo m;
    m.griglia->SetColMinMax(1, -10, 10);
    MessaggiRegistrati messaggi;
    m.Mostra();
    m.Tasto(Qt::Key_F2);
    // setText bypasses the key filter, which would drop the letters of "12abc" before Enter could
    // judge them.
    m.griglia->EditorCella()->setText(c.testo);  // as pasting would
    m.Tasto(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), 1.5) << c.nome;
    EXPECT_EQ(messaggi.mostrati.size(), c.messaggio ? 1u : 0u) << c.nome;
    if (c.messaggio) {
      EXPECT_NE(messaggi.mostrati[0].testo.find("non è un valore numerico valido"), std::string::npos) << c.nome;
    }
  }
}

TEST(QVGridModifica, FiltroDeiTasti) {
  struct Caso {
    const char* nome;
    int colonna;
    double minimo;
    QString tasti;
    QString atteso;
  };
  // A refused key is skipped and the following ones still count, so "1.2.3" leaves "1.23". The int
  // case ends as "-15", outside its limits of -5..5, because the filter looks at the form of the
  // text and not at the size of the number.
  const Caso casi[] = {
      {"reale", 1, 0, "1.5", "1.5"},
      {"virgola come separatore", 1, 0, "1,5", "1.5"},
      {"un solo separatore", 1, 0, "1.2.3", "1.23"},
      {"niente lettere né esponente", 1, 0, "2e3x", "23"},
      {"segno con minimo positivo", 1, 0, "-4", "4"},
      {"segno con minimo negativo", 1, -10, "-4", "-4"},
      {"segno solo all'inizio", 1, -10, "4-", "4"},
      {"intero senza separatore", 2, -5, "-1.5", "-15"},
      {"testo: ogni tasto", 3, 0, "a-b.c,", "a-b.c,"},
  };
  for (const Caso& c : casi) {
    Modulo m;
    // This changes column 1 only. The int case keeps the minimum of -5 set by Modulo, which is
    // what lets its sign through.
    m.griglia->SetColMinMax(1, c.minimo, 100);
    m.Mostra();
    m.griglia->SetCurrentDataRow(1);
    // One Tab for each column to the right: none for column 1, two for column 3.
    for (int i = 1; i < c.colonna; ++i) m.Tasto(Qt::Key_Tab);
    m.Scrivi(c.tasti);
    EXPECT_EQ(m.griglia->EditorCella()->text(), c.atteso) << c.nome;
  }
}

// A key is judged on the text it would leave, the selection replaced by it:
// in "5,00" opened with F2 (all of it selected), then a selection of
// `lunghezza` from `inizio` (0: the caret there), Ctrl+A, or a double click
// at `inizio`, which takes the whole number; the keys, Enter.
TEST(QVGridModifica, TastiSopraUnaSelezione) {
  // Negative marks, since a real selection length is zero or more.
  constexpr int CTRL_A = -1, DOPPIO_CLIC = -2;
  struct Caso {
    const char* nome;
    int inizio, lunghezza;
    QString tasti;
    double atteso;
  } casi[] = {
      {"meno sopra tutto, come si apre", 0, 4, "-7", -7},
      {"meno dopo Ctrl+A", 0, CTRL_A, "-1", -1},
      {"meno dopo un doppio clic sui decimali", 3, DOPPIO_CLIC, "-7", -7},
      {"numero dopo un doppio clic", 3, DOPPIO_CLIC, "12,5", 12.5},
      {"meno davanti alle cifre", 0, 0, "-", -5},
      {"meno sopra la parte intera", 0, 1, "-7", -7},
      {"meno sopra i decimali", 2, 2, "-7", 5.7},  // "5,-" is no number: the sign stays out
      {"meno in fondo", 4, 0, "-", 5},
      {"separatore sopra quello che c'era", 1, 3, ",25", 5.25},
  };
  UnitaIniziali u;
  ImpostaSeparatoreDecimale(',');
  for (const Caso& c : casi) {
    Modulo m;
    // The minimum must be negative or the filter would refuse every minus sign, and the range must
    // be wide enough for 12.5 to be stored.
    m.griglia->SetColMinMax(1, -100, 100);
    m.dati[0][0] = 5.0;
    m.Mostra();
    m.Tasto(Qt::Key_F2);
    QLineEdit* editor = m.griglia->EditorCella();
    ASSERT_EQ(editor->selectedText(), "5,00") << c.nome;
    if (c.lunghezza == CTRL_A) {
      // F2 has already selected everything; without clearing that, the check after Ctrl+A would
      // pass even if the shortcut did nothing.
      editor->deselect();
      m.Tasto(Qt::Key_A, Qt::ControlModifier);
      EXPECT_EQ(editor->selectedText(), "5,00") << c.nome;
    } else if (c.lunghezza == DOPPIO_CLIC) {
      DoppioClicNelTesto(editor, c.inizio);
    } else if (c.lunghezza > 0) {
      editor->setSelection(c.inizio, c.lunghezza);
    } else {
      editor->setCursorPosition(c.inizio);
    }
    m.Scrivi(c.tasti);
    // Pictures are taken for one case only: here with "-1" still in the open editor, and after
    // Enter with the value back in the cell.
    if (c.lunghezza == CTRL_A) SalvaSchermata(m.finestra.get(), "QVGridNegativoDigitato.png");
    m.Tasto(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), c.atteso) << c.nome;
    if (c.lunghezza == CTRL_A) SalvaSchermata(m.finestra.get(), "QVGridNegativo.png");
  }
}

TEST(QVGridModifica, SpostamentiDaTastiera) {
  struct Caso {
    const char* nome;
    int col, row;
    Qt::Key tasto;
    Qt::KeyboardModifiers mod;
    int colDopo, rowDopo;
    bool rigaCambiata;
  };
  const Caso casi[] = {
      {"tab sull'ultima cella torna alla prima", 3, 3, Qt::Key_Tab, Qt::NoModifier, 1, 1, true},
      {"tab a fine riga", 3, 1, Qt::Key_Tab, Qt::NoModifier, 1, 2, true},
      {"shift+tab sulla prima cella", 1, 1, Qt::Key_Backtab, Qt::ShiftModifier, 3, 3, true},
      {"destra dentro la riga", 1, 2, Qt::Key_Right, Qt::NoModifier, 2, 2, false},
      {"giù sull'ultima riga resta", 2, 3, Qt::Key_Down, Qt::NoModifier, 2, 3, false},
      {"su sulla prima riga resta", 2, 1, Qt::Key_Up, Qt::NoModifier, 2, 1, false},
      {"giù", 2, 1, Qt::Key_Down, Qt::NoModifier, 2, 2, true},
      {"home non fa nulla", 2, 2, Qt::Key_Home, Qt::NoModifier, 2, 2, false},
  };
  for (const Caso& c : casi) {
    Modulo m;
    m.Mostra();
    m.Clic(c.col, c.row);
    // Clicking the starting cell may itself change the row, so those events are dropped and only
    // the key under test is counted.
    m.righeCambiate.clear();
    m.Tasto(c.tasto, c.mod);
    EXPECT_EQ(m.griglia->CurrentDataCol(), c.colDopo) << c.nome;
    EXPECT_EQ(m.griglia->CurrentDataRow(), c.rowDopo) << c.nome;
    EXPECT_EQ(m.righeCambiate.size(), c.rigaCambiata ? 1u : 0u) << c.nome;
    // Qt counts rows from 0 and the grid from 1; both ideas of the current row must agree after
    // the move.
    EXPECT_EQ(m.griglia->currentIndex().row(), c.rowDopo - 1) << c.nome;
  }
}

TEST(QVGridModifica, TastiNellEditor) {
  Modulo m;
  m.Mostra();
  // Tab finishes the edit and moves on; Down from the editor moves down.
  m.Scrivi("4");
  m.Tasto(Qt::Key_Tab);
  EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), 4.0);
  EXPECT_EQ(m.griglia->CurrentDataCol(), 2);
  m.Scrivi("3");
  m.Tasto(Qt::Key_Down);
  EXPECT_EQ(m.dati[0][1].toInt(), 3);
  EXPECT_EQ(m.griglia->CurrentDataRow(), 2);
  // Tab stayed within row 1, so only Down is recorded.
  EXPECT_EQ(m.righeCambiate, (std::vector<ModuloGriglia::Coppia>{{1, 2}}));
  // Left with the caret at the start leaves to the previous cell.
  m.Scrivi("2");
  m.Tasto(Qt::Key_Left);  // caret moves before the 2
  EXPECT_TRUE(m.EditorAperto());
  m.Tasto(Qt::Key_Left);
  EXPECT_FALSE(m.EditorAperto());
  EXPECT_EQ(m.griglia->CurrentDataCol(), 1);
  // The cell began as 1, so the 2 shows that leaving with Left stores the edit as Tab and Down do.
  EXPECT_EQ(m.dati[1][1].toInt(), 2);
}

TEST(QVGridModifica, ClicSuUnAltraCellaEPoiSecondoClic) {
  Modulo m;
  m.Mostra();
  m.Scrivi("9");  // open, then leave by clicking elsewhere
  m.Clic(2, 3);
  EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), 9.0);
  EXPECT_FALSE(m.EditorAperto());
  EXPECT_EQ(m.uscite, (std::vector<ModuloGriglia::Coppia>{{1, 1}}));
  EXPECT_EQ(m.entrate, (std::vector<ModuloGriglia::Coppia>{{2, 3}}));
  EXPECT_EQ(m.righeCambiate, (std::vector<ModuloGriglia::Coppia>{{1, 3}}));
  // The first click only made the cell current; a click on the cell that is already current opens
  // its editor.
  m.Clic(2, 3);
  ASSERT_TRUE(m.EditorAperto());
  EXPECT_EQ(m.griglia->EditorCella()->text(), "2");
}

TEST(QVGridModifica, ClicSullIntestazioneDiRiga) {
  Modulo m;
  m.Mostra();
  m.Clic(2, 1);
  QHeaderView* h = m.griglia->verticalHeader();
  // Header sections count from 0, so section 2 is the third row; the 5 pixels put the click inside
  // it rather than on its border.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->width() / 2, h->sectionViewportPosition(2) + 5));
  EXPECT_EQ(m.griglia->CurrentDataRow(), 3);
  EXPECT_EQ(m.griglia->CurrentDataCol(), 2);  // the heading column never becomes current
  EXPECT_EQ(m.righeCambiate.back(), (ModuloGriglia::Coppia{1, 3}));
}

TEST(QVGridModifica, CaselleDiSpunta) {
  struct Caso {
    const char* nome;
    bool abilitata;
    bool solaLettura;
    bool usaSpazio;
    QPoint scarto;
    bool cambia;
  };
  // Box clicks count only near the centre: 5 pixels off on both axes still toggles, 7 pixels off
  // does not.
  const Caso casi[] = {
      {"spazio", true, false, true, {}, true},
      {"spazio, colonna disabilitata", false, false, true, {}, false},
      {"spazio, griglia di sola lettura", true, true, true, {}, false},
      {"clic a 5 pixel dal centro", true, false, false, {5, -5}, true},
      {"clic a 7 pixel dal centro", true, false, false, {7, 0}, false},
  };
  for (const Caso& c : casi) {
    ModuloGriglia m(2, 2);
    m.griglia->SetVarCol(1, DATO_DOUBLE, UDIM, 2, 0, 10);
    m.griglia->SetVarCol(2, DATO_INT, UDIM, 0, 0, 1);
    m.griglia->SetTipoCol(2, COL_CHECK);
    m.griglia->SetWidthCol(2, 60);
    m.griglia->SetColEnabled(2, c.abilitata);
    m.griglia->SetReadOnly(c.solaLettura);
    m.dati = {{1.0, 0}, {2.0, 1}};
    m.Mostra();
    if (c.usaSpazio) {
      m.Tasto(Qt::Key_Tab);
      m.Tasto(Qt::Key_Space);
    } else {
      m.Clic(2, 1, c.scarto);
    }
    EXPECT_EQ(m.dati[0][1].toInt(), c.cambia ? 1 : 0) << c.nome;
    // Holds for every case: a disabled column, a read-only grid or a click beside the box still
    // lets the cell become current, only the value stays.
    EXPECT_EQ(m.griglia->CurrentDataCol(), 2) << c.nome;
  }
}

TEST(QVGridModifica, SenzaRigheITastiNonFannoNulla) {
  ModuloGriglia m(0, 1);
  m.griglia->SetVarCol(1, DATO_DOUBLE, UDIM, 2, 0, 10);
  m.Mostra();
  // Showing the form may call the handler, so the count starts again here and covers just the keys
  // and the click.
  m.richieste = 0;
  for (Qt::Key k : {Qt::Key_5, Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab}) m.Tasto(k);
  m.Clic(1, 1);
  EXPECT_FALSE(m.EditorAperto());
  EXPECT_TRUE(m.fine.empty());
  EXPECT_EQ(m.richieste, 0);
}

TEST(QVGridModifica, MenuATendinaPerIndice) {
  ModuloGriglia m(2, 1);
  QVGrid& g = *m.griglia;
  ColonnaIntera(g, COL_COMBO, 120);
  const QStringList voci = {"sabbia", "ghiaia", "argilla"};
  // The grid first asks for the number of items, then for the text of each. Items are numbered
  // from 1 in that call, while the cell stores an index from 0: value 1 is voce 2, "ghiaia".
  g.OnComboDropDown = [&](QVGrid*, int, int, QVariant& v) { v = static_cast<int>(voci.size()); };
  g.OnComboCellLoaded = [&](QVGrid*, QComboBox*, int, int voce, QVariant& v) { v = voci[voce - 1]; };
  m.dati = {{1}, {2}};
  m.Mostra();
  m.Tasto(Qt::Key_Return);
  QComboBox* combo = g.ComboCella();
  ASSERT_FALSE(combo->isHidden());
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), "ghiaia");
  EXPECT_EQ(QApplication::focusWidget(), combo);
  m.Tasto(Qt::Key_Down);  // picks the next item
  // The choice is stored at once, while the combo box is still open; the Enter further down only
  // closes it and returns the focus.
  EXPECT_EQ(m.dati[0][0].toInt(), 2);
  ASSERT_EQ(m.fine.size(), 1u);
  EXPECT_EQ(m.fine[0].testo, "2");
  m.Tasto(Qt::Key_Return);
  EXPECT_TRUE(combo->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), &g);
}

TEST(QVGridModifica, BottoneNellaCella) {
  ModuloGriglia m(1, 1);
  QVGrid& g = *m.griglia;
  ColonnaIntera(g, COL_BOTTONE, 100);
  int premuto = 0;
  g.OnButtonClick = [&](QVGrid*, int, int, QVariant& v) {
    ++premuto;
    v = v.toInt() + 1;
  };
  m.dati = {{4}};
  m.Mostra();
  const QRect r = g.RettangoloCella(1, 1);
  // The button's centre lies 7 pixels in from the right end of the cell. In a cell from x 0 and
  // 100 wide that is 93: the click at 87 presses the button, the one at 84 misses it.
  const QPoint bottone(r.left() + r.width() - 7, r.center().y());
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, bottone + QPoint(-6, 6));
  EXPECT_EQ(premuto, 1);
  EXPECT_EQ(m.dati[0][0].toInt(), 5);
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, bottone + QPoint(-9, 0));
  EXPECT_EQ(premuto, 1);
  m.Tasto(Qt::Key_Return);  // Enter does nothing on a button
  EXPECT_EQ(premuto, 1);
}

TEST(QVGridModifica, LaRotellaSpostaLaRigaCorrente) {
  Modulo m;
  m.Mostra();
  auto Rotella = [&](int passo) {
    const QPointF p = m.Centro(1, 1);
    QWheelEvent e(p, m.griglia->viewport()->mapToGlobal(p), {}, {0, passo}, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(m.griglia->viewport(), &e);
  };
  // Each 120 is one notch of the wheel. Three notches down go from row 1 to 2, to 3, and then stay
  // there, which is why only two row changes are recorded.
  Rotella(-120);
  Rotella(-120);
  Rotella(-120);
  EXPECT_EQ(m.griglia->CurrentDataRow(), 3);
  EXPECT_EQ(m.righeCambiate.size(), 2u);
  Rotella(120);
  EXPECT_EQ(m.griglia->CurrentDataRow(), 2);
}

// Columns send no change message unless the form gives them bits, and then
// only for an edit that changed the value.
TEST(QVGridModifica, MessaggioDiModificaDelleColonne) {
  struct Caso {
    const char* nome;
    int bits, alPrincipale;
    QString digitato;
    Messaggi alModulo, allaPrincipale;
  };
  // The third field picks the receiver: 1 sends to the main window, 0 to the form's own window.
  // Several bits travel together in one message.
  const Caso casi[] = {
      {"nessun bit", 0, 1, "8", {}, {}},
      {"alla finestra principale", MSG_DATACNG, 1, "8", {}, {{MSG_DATACNG, 0}}},
      {"al modulo", MSG_GRAPH | MSG_DATACNG, 0, "8", {{MSG_GRAPH | MSG_DATACNG, 0}}, {}},
      {"valore ridigitato uguale", MSG_DATACNG, 1, "1.5", {}, {}},
  };
  for (const Caso& c : casi) {
    Modulo m;
    m.griglia->SetColMessage(1, c.bits, c.alPrincipale);
    m.Mostra();
    m.Tasto(Qt::Key_F2);
    m.griglia->EditorCella()->setText(c.digitato);
    m.Tasto(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(m.dati[0][0].toDouble(), c.digitato.toDouble()) << c.nome;
    EXPECT_EQ(m.finestra->ricevuti, c.alModulo) << c.nome;
    EXPECT_EQ(m.finestra->principale.ricevuti, c.allaPrincipale) << c.nome;
  }
}

TEST(QVGridModifica, ListaDiValoriNelMenu) {
  ModuloGriglia m(1, 1);
  QVGrid& g = *m.griglia;
  ColonnaIntera(g, COL_LISTA, 100);
  g.OnComboDropDown = [](QVGrid*, int, int, QVariant& v) { v = 2; };
  g.OnComboCellLoaded = [](QVGrid*, QComboBox*, int, int voce, QVariant& v) { v = voce == 1 ? "sì" : "no"; };
  m.dati = {{0}};
  m.Mostra();
  m.Tasto(Qt::Key_Return);
  QMenu* menu = g.MenuValori();
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[1]->text(), "no");
  // The menu must open without blocking, or the Enter above would not return to the test.
  // Triggering an action from code does not close the menu, hence the close that follows.
  menu->actions()[1]->trigger();
  menu->close();
  // The second entry is stored as 1: like the combo box, the list keeps an index from 0 although
  // its texts are asked for from 1.
  EXPECT_EQ(m.dati[0][0].toInt(), 1);
  ASSERT_EQ(m.fine.size(), 1u);
  EXPECT_EQ(m.fine[0].testo, "1");
}

}  // namespace SPAZIO_PROVA
}  // namespace
