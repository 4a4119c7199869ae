/*
 * Checks the Qt message boxes by pressing their buttons as a user would. The call that shows a box
 * returns only once it is answered, so the reaction to it is set up first and runs while the call
 * waits. The handler of messages is global and the one under test is a local, so each test puts
 * the previous one back before it ends.
 */
#include "platform/ui/MessaggiQt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "support/ui/Finestre.h"

namespace {
namespace SPAZIO_PROVA {

// Presses the button with the given text in the box that appears.
void Premi(const QString& testo, QString* titolo = nullptr, QString* messaggio = nullptr) {
  // Captured by copy because Premi returns before the box appears; the strings behind the two
  // pointers must still exist by then.
  QuandoAppareModale([=](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    if (titolo) *titolo = box->windowTitle();
    if (messaggio) *messaggio = box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == testo) b->click();
  });
}

TEST(MessaggiQt, PulsantiItalianiERispostaPremuta) {
  GestoreMessaggiQt g;
  GestoreMessaggi* prima = ImpostaGestoreMessaggi(&g);
  QString titolo, testo;
  Premi(QString::fromUtf8("Sì"), &titolo, &testo);
  EXPECT_EQ(MessaggioConRisposta("Vuoi salvare i dati su file ?", MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(titolo, QString(TITOLO_APPLICAZIONE));
  EXPECT_EQ(testo, QString("Vuoi salvare i dati su file ?"));
  Premi("Annulla");
  EXPECT_EQ(MessaggioConRisposta("Uscire ?", MB_YESNOCANCEL), IDCANCEL);
  ImpostaGestoreMessaggi(prima);
}

// Enter answers the first button, or the second for a question whose "Sì"
// cannot be undone.
TEST(MessaggiQt, PulsantePredefinito) {
  GestoreMessaggiQt g;
  GestoreMessaggi* prima = ImpostaGestoreMessaggi(&g);
  for (const bool secondo : {false, true}) {
    QString predefinito;
    QuandoAppareModale([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      // The default button's text is read before the click, which closes the box.
      predefinito = box->defaultButton() ? box->defaultButton()->text() : QString();
      box->defaultButton()->click();
    });
    // The click is the same in both rounds: only MB_DEFBUTTON2 moves the default, and with it the
    // answer, from IDYES to IDNO.
    EXPECT_EQ(MessaggioConRisposta("Completare ?", MB_YESNO | MB_ICONQUESTION | (secondo ? MB_DEFBUTTON2 : 0)),
              secondo ? IDNO : IDYES);
    EXPECT_EQ(predefinito, secondo ? QString("No") : QString::fromUtf8("Sì"));
  }
  ImpostaGestoreMessaggi(prima);
}

}  // namespace SPAZIO_PROVA
}  // namespace
