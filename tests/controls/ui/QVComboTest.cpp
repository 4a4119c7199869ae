/*
 * Checks how a combo box bound to an int follows it: binding selects the item at the variable's
 * index, a user's choice writes the new index back and sends the message flags, and a selection
 * made by code writes nothing. The fixture gives the combo the focus, so key presses stand for the
 * user.
 */
#include "controls/ui/QVCombo.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "support/ui/ModuloProva.h"

namespace {
namespace SPAZIO_PROVA {

class QVCombo : public ::testing::Test {
protected:
  void SetUp() override {
    modulo = std::make_unique<ModuloProva>();
    combo = modulo->Aggiungi<TQVCombo>();
    combo->addItems({"Terzaghi", "Meyerhof", "Hansen", "Vesic"});
    QObject::connect(combo, &TQVCombo::OnChange, [this] { ++cambi; });
    ASSERT_TRUE(modulo->Mostra());
    combo->setFocus();
  }

  std::unique_ptr<ModuloProva> modulo;
  TQVCombo* combo = nullptr;
  int cambi = 0;
};

TEST_F(QVCombo, SceltaDellUtenteScrittaENotificata) {
  int metodo = 1;
  combo->tipomsg = MSG_DATACNG | MSG_AZZERAANA;
  combo->SetVar(&metodo, 1);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(cambi, 0);  // selecting at binding is no change
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(metodo, 2);
  EXPECT_EQ(cambi, 1);
  // Both flags travel as one message, 6, to the main receiver, since SetVar was given 1.
  EXPECT_EQ(modulo->principale.ricevuti, (Messaggi{{6, 0}}));
  combo->setCurrentIndex(0);  // code: nothing written
  EXPECT_EQ(metodo, 2);
}

TEST_F(QVCombo, IndiceFuoriListaNessunaSelezione) {
  int metodo = 9;
  combo->SetVar(&metodo, 0);
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(metodo, 9);
  // With nothing selected, Down picks the first item, so 0 replaces 9.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(metodo, 0);
  EXPECT_TRUE(modulo->ricevuti.empty());  // empty tipomsg

  TQVCombo libero;  // unbound: a plain drop-down that sends nothing
  libero.addItems({"a", "b"});
  libero.tipomsg = MSG_GRAPH;
  QTest::keyClick(&libero, Qt::Key_Down);
  EXPECT_EQ(libero.currentIndex(), 1);
  EXPECT_TRUE(modulo->principale.ricevuti.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
