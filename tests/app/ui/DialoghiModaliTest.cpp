// The small modal dialogs with buttons of their own behave as every modal
// dialog does: F1 opens the dialog's help context (none where it has none,
// with no message), Esc closes it.
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/ui/FrmAbout.h"
#include "app/ui/FrmAbout2.h"
#include "app/ui/FrmChangeTheme.h"
#include "app/ui/FrmOpzLettura.h"
#include "controls/ui/DialogoModale.h"
#include "controls/ui/FrmConversione.h"
#include "displacement/ui/FrmElencoAccelerogrammi.h"
#include "displacement/ui/FrmRelSpostamenti.h"
#include "displacement/ui/FrmRisultatiDinamica.h"
#include "model/Accelerogrammi.h"
#include "model/ui/FrmCoeffPsi.h"
#include "report/ui/FrmFRel.h"
#include "report/ui/FrmGenRel.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

// Puts a table of dialogs through one sequence: create, show, press F1, press Esc. Each row pairs
// a factory with the help contexts that F1 must produce, and the loop compares them with what the
// recorder collected. A dialog is built inside its own pass, after that pass's recorders, and is
// destroyed before them.
struct Caso {
  const char* nome;
  std::function<DialogoModale*()> crea;
  std::vector<int> contesti;  // what F1 opens
};

TEST(DialoghiModali, F1ApreIlContestoEdEscChiude) {
  UnitaIniziali unita;
  ProgettoAperto progetto;
  const Caso casi[] = {
      {"Informazioni", [] { return new TfrmAbout(nullptr); }, {}},
      {"Riferimenti progetto", [] { return new TfrmAbout2(nullptr); }, {}},
      {"Temi", [] { return new TfrmChangeTheme(nullptr); }, {}},
      {"Opzioni lettura file", [] { return new TfrmOpzLettura(nullptr); }, {}},
      {"Coefficienti Psi", [] { return new TfrmCoeffPsi(nullptr, 0, 0); }, {}},
      {"Conversione", [] { return new TfrmConversione(nullptr); }, {}},
      {"Formato relazione", [] { return new TfrmFRel(nullptr); }, {}},
      {"Opzioni Spostamenti", [] { return new TfrmRelSpostamenti(nullptr); }, {}},
      {"Risultati Analisi Dinamica", [] { return new TfrmRisultatiDinamica(nullptr); }, {75}},
      {"Elenco Accelerogrammi",
       [] {
         // The list is a global, created here only when it is absent, so one left by an earlier
         // test is kept.
         if (!ElencoAccelerogrammi) ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
         return new TfrmElencoAccelerogrammi(nullptr);
       },
       {62}},
      {"Genera relazione", [] { return new TfrmGenRel(nullptr); }, {80}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    HelpRegistrato help;
    MessaggiRegistrati box;
    std::unique_ptr<DialogoModale> d(c.crea());
    d->show();
    // A failed ASSERT leaves the whole test, so the rows after this one would not run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    QTest::keyClick(d.get(), Qt::Key_F1);
    // The whole vector is compared: {75} asks for exactly one opening, and {} asks for none.
    EXPECT_EQ(help.contesti, c.contesti);
    EXPECT_TRUE(box.mostrati.empty());
    QTest::keyClick(d.get(), Qt::Key_Escape);
    // The dialog is still read after Esc, so closing must not delete it; the unique_ptr does that
    // at the end of the pass.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
