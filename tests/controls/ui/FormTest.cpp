/*
 * Checks two helpers that walk a whole form: one commits what was typed in its bound fields, the
 * other sets the text and tooltip of its labels. Modulo builds a dialog whose fields and labels
 * sit at several depths, so a walk over direct children alone would miss some.
 */
#include "controls/ui/Form.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/UnitaIniziali.h"
#include "support/ui/StampaQString.h"
#include "controls/ui/QVEdit.h"

namespace {
namespace SPAZIO_PROVA {

// A dialog with fields on the form, in a group box, in a frame inside a frame
// and on a tab page.
struct Modulo {
  // Owns the widgets through Qt's parent links, so the raw pointers in the vectors below must not
  // be deleted and last as long as the form.
  QDialog form;
  std::vector<TQVEdit*> campi;
  std::vector<QLabel*> etichette;
  double valori[4] = {1, 2, 3, 4};

  Modulo() {
    auto* pagine = new QTabWidget(&form);
    auto* pagina = new QWidget;
    pagine->addTab(pagina, "Pagina");
    auto* gruppo = new QGroupBox("Gruppo", &form);
    auto* esterno = new QFrame(&form);
    auto* interno = new QFrame(esterno);
    QWidget* genitori[4] = {&form, gruppo, interno, pagina};
    for (int i = 0; i < 4; ++i) {
      auto* e = new TQVEdit(genitori[i]);
      e->SetVtype(TDOUBLE);
      e->SetVar(&valori[i], nullptr, nullptr, 0);
      campi.push_back(e);
      etichette.push_back(new QLabel("etichetta", genitori[i]));
    }
  }
};

TEST(Form, AcquisisceOgniCampoLegatoAQualsiasiProfondita) {
  UnitaIniziali u;
  Modulo m;
  new TQVEdit(&m.form);  // an unbound field is left alone
  m.form.show();
  for (size_t i = 0; i < m.campi.size(); ++i) {
    // Selected first so that the keys replace the old text: otherwise 10 would be added to the
    // digits already there.
    m.campi[i]->selectAll();
    QTest::keyClicks(m.campi[i], QString::number(10 * (i + 1)));
  }
  EXPECT_EQ(m.valori[3], 4);  // typed, not yet committed
  AcquisisciValoriEdit(&m.form);
  EXPECT_EQ(m.valori[0], 10);
  EXPECT_EQ(m.valori[1], 20);
  EXPECT_EQ(m.valori[2], 30);
  EXPECT_EQ(m.valori[3], 40);
  // A null form is accepted and does nothing.
  AcquisisciValoriEdit(nullptr);
}

TEST(Form, ImpostaTestoESuggerimentoDiOgniEtichetta) {
  Modulo m;
  ImpostaLabelForm(&m.form, "Valore", "Suggerimento");
  for (QLabel* l : m.etichette) {
    EXPECT_EQ(l->text(), "Valore");
    EXPECT_EQ(l->toolTip(), "Suggerimento");
  }
  // Only labels are touched: the group box keeps its title.
  EXPECT_EQ(m.form.findChild<QGroupBox*>()->title(), "Gruppo");
}

}  // namespace SPAZIO_PROVA
}  // namespace
