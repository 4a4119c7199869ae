#include "controls/ui/QVEdit.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/ModuloProva.h"
#include "controls/FormatoNumeri.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

class QVEdit : public ::testing::Test {
protected:
  void SetUp() override {
    modulo = std::make_unique<ModuloProva>();
    campo = modulo->Aggiungi<TQVEdit>();
    altro = modulo->Aggiungi<TQVEdit>();
    ASSERT_TRUE(modulo->Mostra());
  }
  // Fields still being edited commit as the form goes, under the test's units.
  void TearDown() override { modulo.reset(); }

  UnitaIniziali iniziali;
  MessaggiRegistrati box;
  std::unique_ptr<ModuloProva> modulo;
  TQVEdit* campo = nullptr;
  TQVEdit* altro = nullptr;
};

UNITA_MISURA Unita(int L1, int F1, int ANG) {
  UNITA_MISURA u;
  u.L1 = L1, u.F1 = F1, u.ANG = ANG;
  return u;
}

TEST_F(QVEdit, MostraInUnitaDiVisualizzazioneEMemorizzaInUnitaInterne) {
  struct Caso {
    const char* nome;
    UNITA_MISURA unita;
    TipoUnita tipo;
    double valore;
    int ndec;
    const char* mostrato;
    const char* digitato;
    double memorizzato;
  } casi[] = {
      {"m in cm", Unita(1, 0, 0), LUNG1, 2.5, 2, "250", "300", 3.0},
      {"kg in T", Unita(0, 1, 0), FORZA1, 1500, 0, "1.500", "2.25", 2250},
      {"pendenza", Unita(0, 0, 2), ANGOLI, 45, 2, "100.00", "0", 0},
      {"radianti", Unita(0, 0, 1), ANGOLI, 180, 4, "3.1416", "1.5707963267949", 90},
      {"adimensionale", Unita(0, 0, 0), UDIM, 1.5, 2, "1.50", "-1.6", -1.6},
  };
  for (const Caso& c : casi) {
    UnitaAttive() = c.unita;
    auto* e = modulo->Aggiungi<TQVEdit>();
    e->SetVuni(c.tipo);
    e->Setndec(c.ndec);
    e->SetVmin(-1e6);
    e->SetVmax(1e6);
    double v = c.valore;
    e->SetVar(v, nullptr, nullptr, 1);
    EXPECT_EQ(e->text(), c.mostrato) << c.nome;
    Digita(e, c.digitato);
    EXPECT_NEAR(v, c.memorizzato, 1e-9) << c.nome;
    delete e;
  }
  EXPECT_TRUE(box.mostrati.empty());
}

TEST_F(QVEdit, InteriEFloat) {
  int n = 7;
  campo->SetVtype(TINT);
  campo->SetVuni(UDIM);
  campo->SetVar(&n, nullptr, nullptr, 1);
  EXPECT_EQ(campo->text(), "7");
  Digita(campo, "12");
  EXPECT_EQ(n, 12);

  float f = 2.5f;
  altro->SetVtype(TFLOAT);
  altro->SetVuni(UDIM);
  altro->SetVar(&f, nullptr, nullptr, 1);
  EXPECT_EQ(altro->text(), "2.50");
  Digita(altro, "3.5");
  EXPECT_EQ(f, 3.5f);
  EXPECT_EQ(modulo->principale.ricevuti.size(), 0u);  // tipomsg empty
}

TEST_F(QVEdit, RidigitareIlValoreMostratoNonScriveNulla) {
  double v = 1.499999;
  campo->SetVuni(UDIM);
  campo->tipomsg = MSG_GRAPH | MSG_DATACNG;
  campo->Tag = 5;
  campo->SetVar(v, nullptr, nullptr, 1);
  ASSERT_EQ(campo->text(), "1.50");
  Digita(campo, "1.50");
  EXPECT_EQ(v, 1.499999);
  EXPECT_TRUE(modulo->principale.ricevuti.empty());
  Digita(campo, "1.6");
  EXPECT_EQ(v, 1.6);
  EXPECT_EQ(modulo->principale.ricevuti, (Messaggi{{3, 5}}));
  EXPECT_TRUE(modulo->ricevuti.empty());
}

// A refused value must leave the variable in internal units as it was, not
// the number shown in the display unit.
TEST_F(QVEdit, FuoriLimitiMessaggioEValorePrecedente) {
  UnitaAttive().L1 = 1;  // cm
  double v = 2.5;
  campo->tipomsg = MSG_DATACNG;
  campo->SetVar(v, nullptr, nullptr, 1);
  Digita(campo, "99999");
  EXPECT_EQ(v, 2.5);
  EXPECT_EQ(campo->text(), "250");
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Valore fuori dai limiti ammessi [0.0..100.0]");
  EXPECT_TRUE(modulo->principale.ricevuti.empty());

  // The same for an int field, and the next valid entry still goes in.
  int n = 4;
  altro->SetVtype(TINT);
  altro->SetVuni(UDIM);
  altro->SetVmax(10);
  altro->SetVar(&n, nullptr, nullptr, 1);
  Digita(altro, "11");
  EXPECT_EQ(n, 4);
  EXPECT_EQ(altro->text(), "4");
  Digita(altro, "10");
  EXPECT_EQ(n, 10);
  EXPECT_EQ(box.mostrati.size(), 2u);
}

// In the slope unit an angle of 90 degrees or more has no slope: the field
// reads "Impossibile" (passing through it changes nothing), and a slope too
// steep to come back below 90 degrees is refused.
TEST_F(QVEdit, AngoloSenzaPendenza) {
  UnitaAttive().ANG = 2;
  struct Caso {
    double gradi;
    const char* mostrato;
  } casi[] = {{89.0, "5728.996"}, {90.0, "Impossibile"}, {95.0, "Impossibile"}, {-95.0, "Impossibile"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.gradi);
    double v = c.gradi;
    campo->SetVuni(ANGOLI);
    campo->Setndec(3);
    campo->SetVmin(-1000);
    campo->SetVmax(1000);
    campo->SetVar(v, nullptr, nullptr, 1);
    EXPECT_EQ(campo->text(), c.mostrato);
    campo->setFocus();
    altro->setFocus();
    EXPECT_EQ(v, c.gradi);
    EXPECT_EQ(campo->text(), c.mostrato);
  }
  double v = 95;
  campo->SetVar(v, nullptr, nullptr, 1);
  Digita(campo, "1E30");
  EXPECT_EQ(v, 95.0);
  EXPECT_EQ(campo->text(), "Impossibile");
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Valore fuori dai limiti ammessi [-1000.0..1000.0]");
  Digita(campo, "100");
  EXPECT_NEAR(v, 45.0, 1e-12);
  EXPECT_EQ(campo->text(), "100.000");
  // In degrees the same angle is a plain value.
  UnitaAttive().ANG = 0;
  v = 95;
  campo->SetVar(v, nullptr, nullptr, 1);
  EXPECT_EQ(campo->text(), "95.000");
}

TEST_F(QVEdit, LimitiDaVariabiliLettiAlMomentoDelCommit) {
  double v = 5, minimo = -10, massimo = 20;
  campo->SetVuni(UDIM);
  campo->SetVar(v, &minimo, &massimo, 1);
  Digita(campo, "-3");  // "-" is accepted: the bound minimum is negative
  EXPECT_EQ(v, -3);
  massimo = 8;
  Digita(campo, "9");
  EXPECT_EQ(v, -3);
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Valore fuori dai limiti ammessi [-10.0..8.0]");
}

TEST_F(QVEdit, FiltroDeiTasti) {
  struct Caso {
    TipoEdit tipo;
    double minimo;
    const char* iniziale;
    bool selezionaTutto;
    const char* tasti;
    const char* atteso;
  } casi[] = {
      {TDOUBLE, 0, "", false, "-5", "5"},
      {TDOUBLE, -1, "", false, "-5", "-5"},
      {TDOUBLE, -1, "3", false, "-", "3"},       // a sign only at the start
      {TDOUBLE, -1, "3", true, "-", "-"},        // or over a wholly selected text
      {TDOUBLE, 0, "", false, "1e-3", "1E-3"},   // after the exponent letter
      {TDOUBLE, 0, "", false, "E5", "5"},        // no exponent without a mantissa
      {TDOUBLE, 0, "", false, "1E2E3", "1E23"},
      {TDOUBLE, 0, "", false, "1,5", "1.5"},     // either key gives the separator
      {TDOUBLE, 0, "", false, "1.2.3", "1.23"},
      {TDOUBLE, 0, "2.5", true, ".7", ".7"},
      {TDOUBLE, 0, "1E2", false, ".", "1E2"},
      {TDOUBLE, 0, "", false, "a1 b+", "1"},
      {TFLOAT, 0, "", false, "2e-1", "2E-1"},
      {TINT, -1, "", false, "-1.5E2", "-152"},
      {TINT, 0, "", false, "-7", "7"},
      {TSTRING, 0, "", false, "a-b.E ,", "a-b.E ,"},
      {TCHARP, 0, "", false, "x.y", "x.y"},
  };
  for (const Caso& c : casi) {
    auto* e = modulo->Aggiungi<TQVEdit>();
    e->SetVtype(c.tipo);
    e->SetVmin(c.minimo);
    e->setText(c.iniziale);
    e->setFocus();
    if (c.selezionaTutto) e->selectAll();
    QTest::keyClicks(e, c.tasti);
    EXPECT_EQ(e->text(), c.atteso) << c.tipo << " " << c.tasti;
    delete e;
  }
  ImpostaSeparatoreDecimale(',');
  campo->setText("");
  QTest::keyClicks(campo, "1.5");
  EXPECT_EQ(campo->text(), "1,5");
}

// A key is judged on the text it would leave, the selection replaced by it
// (a selection of length 0: the caret at its start; DOPPIO_CLIC: a double
// click at `inizio`, which takes the whole number).
TEST_F(QVEdit, TastiSopraUnaSelezione) {
  constexpr int DOPPIO_CLIC = -1;
  struct Caso {
    const char* nome;
    double minimo;
    int inizio, lunghezza;
    const char* tasti;
    const char* atteso;
  } casi[] = {
      {"meno sopra tutto", -10, 0, 4, "-7", "-7"},
      {"meno dopo un doppio clic sui decimali", -10, 3, DOPPIO_CLIC, "-7", "-7"},
      {"numero dopo un doppio clic", 0, 3, DOPPIO_CLIC, "12,5", "12,5"},
      {"meno davanti alle cifre", -10, 0, 0, "-", "-5,00"},
      {"meno sopra la parte intera", -10, 0, 1, "-7", "-7,00"},
      {"meno sopra i decimali", -10, 2, 2, "-7", "5,7"},  // "5,-" is no number
      {"meno in fondo", -10, 4, 0, "-", "5,00"},
      {"meno senza negativi", 0, 0, 4, "-7", "7"},
      {"separatore sopra quello che c'era", 0, 1, 3, ",25", "5,25"},
      {"esponente sopra i decimali", 0, 1, 3, "e-2", "5E-2"},
  };
  ImpostaSeparatoreDecimale(',');
  for (const Caso& c : casi) {
    auto* e = modulo->Aggiungi<TQVEdit>();
    e->SetVtype(TDOUBLE);
    e->SetVmin(c.minimo);
    e->setText("5,00");
    e->setFocus();
    if (c.lunghezza == DOPPIO_CLIC)
      DoppioClicNelTesto(e, c.inizio);
    else if (c.lunghezza > 0)
      e->setSelection(c.inizio, c.lunghezza);
    else
      e->setCursorPosition(c.inizio);
    QTest::keyClicks(e, c.tasti);
    EXPECT_EQ(e->text(), c.atteso) << c.nome;
    delete e;
  }
}

// Half-typed numbers are no error while typing; the commit checks the text.
TEST_F(QVEdit, TestiIntermediSenzaMessaggiControlloAlCommit) {
  double v = 2;
  campo->SetVuni(UDIM);
  campo->SetVmin(-1);
  campo->SetVar(v, nullptr, nullptr, 1);
  Digita(campo, "-", false);
  Digita(campo, "1E-3", false);
  EXPECT_TRUE(box.mostrati.empty());
  QTest::keyClick(campo, Qt::Key_Tab);
  EXPECT_EQ(v, 0.001);
  EXPECT_TRUE(box.mostrati.empty());

  Digita(campo, "5E");  // left with a dangling exponent
  EXPECT_EQ(v, 0.001);
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "'5E' non \u00E8 un valore numerico valido");
  EXPECT_EQ(campo->text(), "0.00");

  Digita(campo, "");  // empty: the old value again, silently
  Digita(campo, "-");
  EXPECT_EQ(v, 0.001);
  EXPECT_EQ(box.mostrati.size(), 1u);
}

TEST_F(QVEdit, NotazioneEsponenzialePerValoriPiccoli) {
  double v = 0.0001;
  campo->SetVuni(UDIM);
  campo->SetVar(v, nullptr, nullptr, 0);
  EXPECT_EQ(campo->VNotaz(), _ESPONENZIALE);
  EXPECT_EQ(campo->text(), "1.0E-04");
  Digita(campo, "2E-4");
  EXPECT_EQ(v, 2e-4);
}

TEST_F(QVEdit, DestinatarioDelMessaggio) {
  double a = 1, b = 1, c = 1;
  campo->SetVuni(UDIM);
  campo->tipomsg = MSG_GRAPH;
  campo->Tag = 9;
  campo->SetVar(a, nullptr, nullptr, 0);  // to its own form
  altro->SetVuni(UDIM);
  altro->SetVar(b, nullptr, nullptr, 1);  // empty tipomsg: nobody
  Digita(campo, "2");
  Digita(altro, "2");
  EXPECT_EQ(modulo->ricevuti, (Messaggi{{1, 9}}));
  EXPECT_TRUE(modulo->principale.ricevuti.empty());
  EXPECT_EQ(b, 2);

  // A form that takes no change message ignores it; so does a field without a form.
  QWidget semplice;
  TQVEdit orfano;
  for (TQVEdit* e : {new TQVEdit(&semplice), &orfano}) {
    c = 1;
    e->SetVuni(UDIM);
    e->tipomsg = MSG_GRAPH;
    e->SetVar(c, nullptr, nullptr, 0);
    e->selectAll();
    QTest::keyClicks(e, "3");
    e->GetValue();
    EXPECT_EQ(c, 3);
  }
  EXPECT_EQ(modulo->ricevuti.size(), 1u);
  EXPECT_TRUE(modulo->principale.ricevuti.empty());
}

TEST_F(QVEdit, CommitAllaDistruzioneDelCampoInModifica) {
  double v = 1;
  campo->SetVuni(UDIM);
  campo->tipomsg = MSG_DATACNG;
  campo->SetVar(v, nullptr, nullptr, 1);
  Digita(campo, "4.25", false);
  EXPECT_EQ(v, 1);
  delete campo;
  EXPECT_EQ(v, 4.25);
  EXPECT_EQ(modulo->principale.ricevuti, (Messaggi{{2, 0}}));
}

// Once committed, a field must not write its old text again over a value that
// code put in the variable afterwards (on GetValue or when the dialog closes).
TEST_F(QVEdit, ValoreCambiatoDalCodiceNonVieneRiscritto) {
  double v = 1;
  campo->SetVuni(UDIM);
  campo->tipomsg = MSG_DATACNG;
  campo->SetVar(v, nullptr, nullptr, 1);
  Digita(campo, "1.6");
  ASSERT_EQ(v, 1.6);
  v = 1.23456;
  campo->Aggiorna();
  EXPECT_EQ(campo->text(), "1.23");
  campo->GetValue();
  EXPECT_EQ(v, 1.23456);
  double w = 7.891;
  campo->SetNewInd(&w);
  campo->GetValue();
  EXPECT_EQ(w, 7.891);
  delete campo;
  EXPECT_EQ(v, 1.23456);
  EXPECT_EQ(w, 7.891);
  EXPECT_EQ(modulo->principale.ricevuti.size(), 1u);
}

// Losing the keyboard to another window or a popup is no leaving.
TEST_F(QVEdit, CambioDiFinestraNonEUscita) {
  double v = 1;
  campo->SetVuni(UDIM);
  campo->SetVar(v, nullptr, nullptr, 1);
  Digita(campo, "3", false);
  QFocusEvent fuori(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(campo, &fuori);
  QFocusEvent dentro(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(campo, &dentro);
  EXPECT_EQ(v, 1);
  QTest::keyClick(campo, Qt::Key_Tab);
  EXPECT_EQ(v, 3);
}

TEST_F(QVEdit, TestoInBufferFissoTroncatoSenzaSforare) {
  struct {
    char nome[8];
    char dopo[8];
  } record;
  std::memset(&record, 'Z', sizeof record);
  std::strcpy(record.nome, "abc");
  campo->SetVtype(TCHARP);
  campo->tipomsg = MSG_DATACNG;
  campo->SetVar(record.nome, nullptr, nullptr, 1);
  EXPECT_EQ(campo->text(), "abc");
  Digita(campo, "abcdefghijkl");
  EXPECT_STREQ(record.nome, "abcdefg");
  EXPECT_EQ(std::string(record.dopo, 8), "ZZZZZZZZ");
  EXPECT_EQ(campo->text(), "abcdefg");  // the field shows what was kept
  Digita(campo, QString::fromUtf8("\u00E8\u00E8\u00E8\u00E8"));
  EXPECT_STREQ(record.nome, "\u00E8\u00E8\u00E8");  // 6 bytes: no half character
  EXPECT_EQ(std::string(record.dopo, 8), "ZZZZZZZZ");
  EXPECT_EQ(modulo->principale.ricevuti.size(), 2u);

  std::string s = "uno";
  altro->SetVtype(TSTRING);
  altro->SetVar(&s, nullptr, nullptr, 1);
  Digita(altro, QString::fromUtf8("due \u00B0"));
  EXPECT_EQ(s, "due \u00B0");
}

// Binding again (to show another record) must neither grow the decimals nor
// repeat the unit in the label.
TEST_F(QVEdit, LegareDiNuovoNonAccumula) {
  UnitaAttive().F1 = 1;  // T
  QLabel* etichetta = modulo->Aggiungi<QLabel>();
  etichetta->setText("Forza");
  double a = 1500, b = 2500;
  campo->SetVuni(FORZA1);
  campo->Setndec(0);
  campo->SetLabelAss(etichetta);
  campo->SetVar(a, nullptr, nullptr, 1);
  EXPECT_EQ(campo->text(), "1.500");
  EXPECT_EQ(etichetta->text(), "Forza [T]");
  campo->SetVar(b, nullptr, nullptr, 1);
  EXPECT_EQ(campo->text(), "2.500");
  EXPECT_EQ(etichetta->text(), "Forza [T]");

  QLabel* mai = modulo->Aggiungi<QLabel>();
  mai->setText("Label3");
  altro->SetVuni(PESO);
  altro->SetLabelAss(mai);
  altro->SetVar(b, nullptr, nullptr, 1);
  EXPECT_EQ(mai->text(), "[T/mc]");
}

TEST_F(QVEdit, FrecceSpostanoIlFuocoEColoreDisabilitato) {
  campo->setFocus();
  QTest::keyClick(campo, Qt::Key_Down);
  EXPECT_TRUE(altro->hasFocus());
  QTest::keyClick(altro, Qt::Key_Up);
  EXPECT_TRUE(campo->hasFocus());
  campo->SetSposta(0);
  QTest::keyClick(campo, Qt::Key_Down);
  EXPECT_TRUE(campo->hasFocus());

  EXPECT_EQ(campo->palette().color(QPalette::Base), QColor(Qt::white));
  campo->setEnabled(false);
  EXPECT_EQ(campo->palette().color(QPalette::Base), QColor(0xE6, 0xF0, 0xF0));
}

// The kind comes from the C++ type. A void* binding with no kind said is
// refused: read as a double, an int showed garbage and typing wrote eight
// bytes over it and its neighbour.
TEST_F(QVEdit, LegameSenzaTipoRifiutatoLegameTipizzatoCorretto) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct {
    int32_t n = 7;
    int32_t vicino = 11;
  } r;
  campo->SetVuni(UDIM);
  EXPECT_DEBUG_DEATH(campo->SetVar(&r.n, nullptr, nullptr, 1), "SetVtype");
  Digita(campo, "5");
  EXPECT_EQ(r.n, 7);
  EXPECT_EQ(r.vicino, 11);

  altro->SetVuni(UDIM);
  altro->SetVar(r.n, nullptr, nullptr, 1);
  EXPECT_EQ(altro->text(), "7");
  Digita(altro, "5");
  EXPECT_EQ(r.n, 5);
  EXPECT_EQ(r.vicino, 11);

  // Rebinding to a variable of another kind is refused too.
  double d = 3;
  EXPECT_DEBUG_DEATH(altro->SetNewInd(d), "another kind");
  Digita(altro, "9");
  EXPECT_EQ(d, 3);
  EXPECT_EQ(r.n, 9);
}

// SetValue commits the text it is given, for every kind, through the same
// unit, limits and notification as typing.
TEST_F(QVEdit, SetValueScriveIlTestoDato) {
  UnitaAttive().L1 = 1;  // cm
  double d = 1;
  const double massimo = 3;
  campo->SetVuni(LUNG1);
  campo->tipomsg = MSG_GRAPH;
  campo->SetVar(d, nullptr, &massimo, 1);
  campo->SetValue("250");
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(campo->text(), "250");
  EXPECT_EQ(modulo->principale.ricevuti, (Messaggi{{MSG_GRAPH, 0}}));
  campo->SetValue("500");
  EXPECT_EQ(d, 2.5);
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo.rfind("Valore fuori dai limiti ammessi [", 0), 0u);

  int32_t n = 1;
  altro->SetVuni(UDIM);
  altro->SetVar(n, nullptr, nullptr, 1);
  altro->SetValue("12");
  EXPECT_EQ(n, 12);
  std::string s = "a";
  altro->SetVar(s, nullptr, nullptr, 1);
  altro->SetValue("nuovo");
  EXPECT_EQ(s, "nuovo");
}

// The form's hooks: the key after the filter (null when refused), every key
// down, every change of the text.
TEST_F(QVEdit, EventiDelModulo) {
  double v = 1;
  campo->SetVuni(UDIM);
  campo->SetVar(v, nullptr, nullptr, 1);
  QString premuti;
  std::vector<int> giu;
  int cambi = 0;
  QObject::connect(campo, &TQVEdit::OnKeyPress, [&](QChar c) { premuti += c.isNull() ? QChar('#') : c; });
  QObject::connect(campo, &TQVEdit::OnKeyDown, [&](int tasto, Qt::KeyboardModifiers) { giu.push_back(tasto); });
  QObject::connect(campo, &TQVEdit::OnChange, [&] { ++cambi; });
  Digita(campo, "1a,5", false);
  EXPECT_EQ(premuti, "1#.5");
  EXPECT_EQ(giu, (std::vector<int>{Qt::Key_Backspace, Qt::Key_1, Qt::Key_A, Qt::Key_Comma, Qt::Key_5}));
  EXPECT_EQ(cambi, 4);  // the text emptied, then three accepted keys
  EXPECT_EQ(campo->text(), "1.5");
  modulo.reset();  // the field commits into v as it goes: while v lives
}

}  // namespace SPAZIO_PROVA
}  // namespace
