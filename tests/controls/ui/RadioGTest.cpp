/*
 * Drives a TRadioG inside a test form and follows a selection along its whole path: from the bound
 * int to the selected item, back from a click to the int, then to the OnClick handler and the
 * message lists. SetUp connects the counter and shows the form before any binding, so clic also
 * counts a selection made by SetVar.
 */
#include "controls/ui/RadioG.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "support/ui/ModuloProva.h"

namespace {
namespace SPAZIO_PROVA {

class RadioG : public ::testing::Test {
protected:
  void SetUp() override {
    modulo = std::make_unique<ModuloProva>();
    gruppo = modulo->Aggiungi<TRadioG>();
    gruppo->setTitle("Angoli");
    gruppo->SetItems({"Gradi", "Radianti", "Pendenze %"});
    QObject::connect(gruppo, &TRadioG::OnClick, [this] { ++clic; });
    ASSERT_TRUE(modulo->Mostra());
  }
  void Clicca(int voce) {
    QRadioButton* b = gruppo->Bottone(voce);
    // Aims near the left edge at mid height, because a radio button answers only over its
    // indicator and text, which the widget's centre can miss.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }

  std::unique_ptr<ModuloProva> modulo;
  TRadioG* gruppo = nullptr;
  int clic = 0;
};

TEST_F(RadioG, ValoreConScostamentoInitItem) {
  int v = 2;
  // With an offset of 1 the value 2 selects item 1, and clicking item 0 writes 0 + 1 = 1.
  gruppo->SetInitItem(1);
  gruppo->tipomsg = MSG_GRAPH | MSG_DATACNG;
  gruppo->SetVar(&v, 1);
  EXPECT_EQ(gruppo->ItemIndex(), 1);
  // The binding moved the selection: same value written back, handler run,
  // message to the form (the group was not yet told to notify the main window).
  EXPECT_EQ(v, 2);
  EXPECT_EQ(clic, 1);
  EXPECT_EQ(modulo->ricevuti, (Messaggi{{3, 0}}));
  Clicca(0);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(clic, 2);
  EXPECT_EQ(modulo->principale.ricevuti, (Messaggi{{3, 0}}));
}

TEST_F(RadioG, ValoreSenzaVoceNonSelezionaNulla) {
  int v = 1;
  gruppo->SetVar(&v, 1);
  ASSERT_EQ(gruppo->ItemIndex(), 1);
  for (int fuori : {3, -1, INT_MIN}) {
    int w = fuori;
    gruppo->SetVar(&w, 1);
    EXPECT_EQ(gruppo->ItemIndex(), -1) << fuori;
    EXPECT_EQ(w, fuori);
  }
  int w = 7;
  gruppo->SetVar(&w, 1);
  Clicca(2);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(v, 1);
  EXPECT_TRUE(modulo->principale.ricevuti.empty());  // empty tipomsg
}

}  // namespace SPAZIO_PROVA
}  // namespace
