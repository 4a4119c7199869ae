#include "controls/ui/QVCheck.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "support/ui/ModuloProva.h"

namespace {
namespace SPAZIO_PROVA {

class QVCheck : public ::testing::Test {
protected:
  void SetUp() override {
    modulo = std::make_unique<ModuloProva>();
    check = modulo->Aggiungi<TQVCheck>();
    check->setText("Opzione");
    ASSERT_TRUE(modulo->Mostra());
    connect();
  }
  void connect() {
    QObject::connect(check, &TQVCheck::OnClick, [this] { ++clic; });
  }
  // The user ticks or unticks with the space bar.
  void Premi() {
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
  }

  std::unique_ptr<ModuloProva> modulo;
  TQVCheck* check = nullptr;
  int clic = 0;
};

TEST_F(QVCheck, BitDiUnIntero) {
  int v = 0x0F;
  check->tipomsg = MSG_DATACNG;
  check->SetVarBit(&v, 3, 1);
  EXPECT_TRUE(check->isChecked());
  Premi();
  EXPECT_EQ(v, 0x07);
  Premi();
  EXPECT_EQ(v, 0x0F);
  EXPECT_EQ(modulo->principale.ricevuti, (Messaggi{{2, 0}, {2, 0}}));

  int alto = 0;
  check->SetVarBit(&alto, 30, 1);
  Premi();
  EXPECT_EQ(alto, 1 << 30);
}

TEST_F(QVCheck, InteroEByteScrittiComeUnoOZero) {
  int n = 5;
  check->SetVar(n, 0);
  EXPECT_TRUE(check->isChecked());
  Premi();
  EXPECT_EQ(n, 0);
  Premi();
  EXPECT_EQ(n, 1);

  struct {
    uint8_t flag;
    uint8_t dopo;
  } b = {0, 0x5A};
  check->SetItype(T_BOOL);
  check->SetVar(&b.flag, 0);
  EXPECT_FALSE(check->isChecked());
  Premi();
  EXPECT_EQ(b.flag, 1);
  EXPECT_EQ(b.dopo, 0x5A);  // one byte only
  // Empty tipomsg: written, nothing sent.
  EXPECT_TRUE(modulo->ricevuti.empty());
  EXPECT_TRUE(modulo->principale.ricevuti.empty());
}

// Binding runs the form's handler (so it can adapt other controls) but
// writes and sends nothing.
TEST_F(QVCheck, LegameEseguiOnClickSenzaScrivere) {
  int v = 7;
  check->tipomsg = MSG_GRAPH;
  check->SetVar(v, 1);
  EXPECT_EQ(clic, 1);
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(modulo->principale.ricevuti.empty());
  int w = 1;
  check->SetVar(w, 0);  // the mark does not change: no click at all
  EXPECT_EQ(clic, 1);
  Premi();  // now to its own form
  EXPECT_EQ(w, 0);
  EXPECT_EQ(clic, 2);
  EXPECT_EQ(modulo->ricevuti, (Messaggi{{1, 0}}));
  check->setChecked(true);  // a change by code writes and sends too
  EXPECT_EQ(w, 1);
  EXPECT_EQ(modulo->ricevuti.size(), 2u);
}

// The kind comes from the C++ type. A void* binding with no kind said is
// refused: taken as an int, a byte flag was written with its three neighbours.
TEST_F(QVCheck, LegameSenzaTipoRifiutatoLegameTipizzatoCorretto) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  uint8_t byte[4] = {0, 0x5A, 0x5A, 0x5A};
  EXPECT_DEBUG_DEATH(check->SetVar(static_cast<void*>(byte), 0), "SetItype");
  Premi();
  EXPECT_EQ(byte[0], 0);

  check->SetVar(byte[0], 0);
  EXPECT_FALSE(check->isChecked());
  Premi();
  EXPECT_EQ(byte[0], 1);
  EXPECT_EQ(byte[1], 0x5A);
  EXPECT_EQ(byte[3], 0x5A);
}

}  // namespace SPAZIO_PROVA
}  // namespace
