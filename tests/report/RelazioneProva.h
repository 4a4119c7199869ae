#pragma once
// Report tests: the default styles set for the test and the global ones put
// back after it, a temporary folder, and the text of a document written there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/GeneratoreRelazione.h"
#include "report/OpzFormato.h"
#include "report/Relazione.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"

class RelazioneProva : public ::testing::Test {
protected:
  void SetUp() override {
    salvati_ = OpzFormato;
    OpzFormato = cOpzFormato{};
    OpzFormato.ImpostaStiliDefault(FontBaseRelazione());
  }
  void TearDown() override { OpzFormato = salvati_; }

  std::string File(const char* nome = "rel.rtf") const { return (cartella / nome).string(); }

  // The headings of the whole report of the open project.
  std::vector<std::string> Titoli() {
    bool aperto = false;
    RelazioneVELMO r(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    EXPECT_TRUE(aperto);
    EXPECT_TRUE(ScriviRelazione(r));
    return r.Titoli();
  }

  // The bytes the writer wrote after its prologue, once it is concluded.
  static std::string Dopo(const std::string& tutto, const std::string& prologo) {
    return tutto.compare(0, prologo.size(), prologo) == 0 ? tutto.substr(prologo.size()) : "<prologo diverso>";
  }

  CartellaTemporanea cartella;
  MessaggiRegistrati messaggi;

private:
  cOpzFormato salvati_;
};
