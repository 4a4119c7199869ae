/*
 * Generates the report with GeneraEApriRelazione and checks its result, the messages and the file
 * handed to the desktop. The output path comes from OpzioniRelazione.NomeFile, so it is set before
 * the call, while the opener is a function passed in by the test. Messages go to a recorder,
 * except where the real Qt question box is put in its place for a while.
 */
#include "report/ui/GeneraRelazioneQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "platform/Utf8.h"
#include "platform/ui/MessaggiQt.h"
#include "report/OpzFormato.h"
#include "report/Relazione.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/ui/Finestre.h"
#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

// A new project and the report's options and styles for the test; the
// previous ones put back when it ends.
struct StatoRelazione {
  const cOpzFormato formato = OpzFormato;
  const cRelazione opzioni = OpzioniRelazione;
  // Takes the current project away and leaves an empty one, in a single step.
  Progetto progetto = std::exchange(ProgettoCorrente, Progetto{});
  // Running in the destructor, the restoration also happens when an ASSERT ends the test early.
  ~StatoRelazione() {
    ProgettoCorrente = std::move(progetto);
    OpzioniRelazione = opzioni;
    OpzFormato = formato;
  }
};

TEST(GeneraRelazioneQt, ApreSoloUnaRelazioneScrittaEToglieLaClessidra) {
  StatoRelazione stato;
  CartellaTemporanea cartella;
  MessaggiRegistrati messaggi;
  const std::string scritto = (cartella / "rel.rtf").string();
  // The first two cases share a path: the second writes over the project's own last report, so no
  // question is among its messages. The third points into a folder that does not exist and fails
  // before opening anything.
  const struct {
    std::string file;
    bool scritta;
    bool apre;  // whether a desktop program opens it
    std::vector<std::string> messaggi;
  } casi[] = {
      {scritto, true, true, {"Relazione generata nel file " + scritto}},
      {scritto, true, false,
       {"Relazione generata nel file " + scritto,
        "La relazione non può essere aperta: nessun programma apre i file di questo tipo.\nIl file si trova in " +
            scritto}},
      {(cartella / "manca" / "rel.rtf").string(), false, true, {"File già aperto"}},
  };
  for (const auto& c : casi) {
    // NomeFile is a fixed array, so the copy is given its size.
    CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, c.file);
    messaggi.mostrati.clear();
    std::vector<QString> aperti;
    // The result tells whether the report was written, not whether it was opened: the second case
    // expects true although the opener answers false.
    EXPECT_EQ(GeneraEApriRelazione([&](const QString& f) {
                aperti.push_back(f);
                return c.apre;
              }),
              c.scritta)
        << c.file;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    std::vector<std::string> mostrati;
    // Only the texts are compared, but as a whole list, so an extra message or a wrong order fails
    // too.
    for (const auto& m : messaggi.mostrati) mostrati.push_back(m.testo);
    EXPECT_EQ(mostrati, c.messaggi);
    EXPECT_EQ(aperti, c.scritta ? std::vector<QString>{QString::fromStdString(c.file)} : std::vector<QString>{});
  }
}

// Over a file that is not this project's last report, "Genera" writes only
// after a "Sì" to the program's question; "No" leaves the file as it was.
TEST(GeneraRelazioneQt, ChiedePrimaDiScrivereSopraUnAltroFile) {
  StatoRelazione stato;
  CartellaTemporanea cartella;
  MessaggiRegistrati messaggi;
  const std::string file = (cartella / "scheda.rtf").string();
  // The file exists beforehand with content that is not a report, which is what makes the program
  // ask.
  ScriviTesto(file, "scheda sismica");
  CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, file);
  std::vector<QString> aperti;
  const auto apri = [&](const QString& f) {
    aperti.push_back(f);
    return true;
  };

  {
    // The program's own box, answered "No".
    GestoreMessaggiQt qt;
    // The call returns the handler it replaces. That one is put back before `qt` goes out of
    // scope, so the program is not left pointing at a destroyed object.
    GestoreMessaggi* registrati = ImpostaGestoreMessaggi(&qt);
    QString titolo, testo;
    QuandoAppareModale([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      titolo = box->windowTitle();
      testo = box->text();
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      EXPECT_NE(box->button(QMessageBox::Yes), nullptr);
      SalvaSchermata(box, "domanda-sovrascrittura-relazione.png");
      box->button(QMessageBox::No)->click();
    });
    // "No" counts as not written, so the result is false.
    EXPECT_FALSE(GeneraEApriRelazione(apri));
    ImpostaGestoreMessaggi(registrati);
    EXPECT_EQ(titolo, "VELMO");
    EXPECT_EQ(testo.toStdString(), DomandaSovrascritturaRelazione(file));
  }
  EXPECT_EQ(LeggiTesto(file), "scheda sismica");
  EXPECT_TRUE(aperti.empty());

  // "Sì" writes it; the next "Genera" of the project replaces its own report unasked.
  for (const size_t domande : {1u, 0u}) {
    messaggi.mostrati.clear();
    // The answer is prepared in both rounds, but the second must not need it.
    messaggi.Rispondi(IDYES);
    EXPECT_TRUE(GeneraEApriRelazione(apri));
    // The announcement follows the questions: 1 + 1 messages in the first round, 0 + 1 in the
    // second.
    ASSERT_EQ(messaggi.mostrati.size(), domande + 1);
    EXPECT_EQ(messaggi.mostrati[domande].testo.rfind("Relazione generata nel file ", 0), 0u);
    // Searching back from position 0 tests how the text begins; an RTF header there means the old
    // content was replaced.
    EXPECT_EQ(LeggiTesto(file).rfind("{\\rtf1", 0), 0u);
  }
  // Once for each written report; the refused one never reached the opener.
  EXPECT_EQ(aperti.size(), 2u);
}

}  // namespace SPAZIO_PROVA
}  // namespace
