#include "report/ui/GeneraRelazioneQt.h"

#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

#include <utility>

#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "platform/Utf8.h"
#include "report/OpzFormato.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"

TEST(GeneraRelazioneQt, ApreSoloUnaRelazioneScrittaEToglieLaClessidra) {
  const cOpzFormato formato = OpzFormato;
  const cRelazione opzioni = OpzioniRelazione;
  Progetto progetto = std::exchange(ProgettoCorrente, Progetto{});
  CartellaTemporanea cartella;
  MessaggiRegistrati messaggi;
  const struct {
    std::string file;
    bool scritta;
    const char* messaggio;
  } casi[] = {
      {(cartella / "rel.rtf").string(), true, "Relazione generata nel file "},
      {(cartella / "manca" / "rel.rtf").string(), false, "File già aperto"},
  };
  for (const auto& c : casi) {
    CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, c.file);
    messaggi.mostrati.clear();
    std::vector<QString> aperti;
    EXPECT_EQ(GeneraEApriRelazione([&](const QString& f) { aperti.push_back(f); }), c.scritta) << c.file;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo.rfind(c.messaggio, 0), 0u) << messaggi.mostrati[0].testo;
    EXPECT_EQ(aperti, c.scritta ? std::vector<QString>{QString::fromStdString(c.file)} : std::vector<QString>{});
  }
  ProgettoCorrente = std::move(progetto);
  OpzioniRelazione = opzioni;
  OpzFormato = formato;
}
