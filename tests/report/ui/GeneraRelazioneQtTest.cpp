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
  const std::string scritto = (cartella / "rel.rtf").string();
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
    CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, c.file);
    messaggi.mostrati.clear();
    std::vector<QString> aperti;
    EXPECT_EQ(GeneraEApriRelazione([&](const QString& f) {
                aperti.push_back(f);
                return c.apre;
              }),
              c.scritta)
        << c.file;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    std::vector<std::string> mostrati;
    for (const auto& m : messaggi.mostrati) mostrati.push_back(m.testo);
    EXPECT_EQ(mostrati, c.messaggi);
    EXPECT_EQ(aperti, c.scritta ? std::vector<QString>{QString::fromStdString(c.file)} : std::vector<QString>{});
  }
  ProgettoCorrente = std::move(progetto);
  OpzioniRelazione = opzioni;
  OpzFormato = formato;
}
