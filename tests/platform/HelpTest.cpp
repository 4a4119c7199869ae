/*
 * Checks which file and context reach the help viewer, and which message comes up when the help
 * cannot be opened. A fake viewer takes the place of the installed one for its lifetime and
 * records each request, while the recorded messages show the refusals. The file set with
 * ImpostaFileHelp stays in force from one call to the next, so the test sets it before each case
 * and clears it at the end.
 */
#include "platform/Help.h"

#include <gtest/gtest.h>

#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

class VisualizzatoreFinto final : public VisualizzatoreHelp {
public:
  // The destructor puts back the viewer found here, so nested fakes must end in reverse order of
  // creation.
  VisualizzatoreFinto() { precedente_ = ImpostaVisualizzatoreHelp(this); }
  ~VisualizzatoreFinto() override { ImpostaVisualizzatoreHelp(precedente_); }
  bool Apri(const std::filesystem::path& file, int comando, int contesto) override {
    aperti.emplace_back(file, contesto);
    comandi.push_back(comando);
    return riesce;
  }
  std::vector<std::pair<std::filesystem::path, int>> aperti;
  std::vector<int> comandi;
  // The answer Apri gives; the request is recorded even when it is false.
  bool riesce = true;

private:
  VisualizzatoreHelp* precedente_;
};

// Runs in the folder for its lifetime.
class NellaCartella {
public:
  explicit NellaCartella(const std::filesystem::path& p) : prima_(std::filesystem::current_path()) {
    std::filesystem::current_path(p);
  }
  ~NellaCartella() { std::filesystem::current_path(prima_); }

private:
  std::filesystem::path prima_;
};

TEST(Help, ApreIlFileAlContestoOSpiegaPercheNo) {
  CartellaTemporanea cartella;
  ScriviTesto(cartella / "VELMO.chm", "guida");
  VisualizzatoreFinto viewer;
  MessaggiRegistrati messaggi;

  // An empty name and a missing file each give a message, and neither gets as far as the viewer.
  ImpostaFileHelp("");
  ApriHelp(86);
  ImpostaFileHelp((cartella / "ALTRO.chm").string());
  ApriHelp(86);
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Il file della guida non è stato indicato.");
  EXPECT_NE(messaggi.mostrati[1].testo.find("ALTRO.chm\" non è stato trovato"), std::string::npos);
  EXPECT_TRUE(viewer.aperti.empty());

  ImpostaFileHelp((cartella / "VELMO.chm").string());
  ApriHelp(61);
  {
    NellaCartella qui(cartella.Percorso());  // a bare name, found in the current folder
    ImpostaFileHelp("VELMO.chm");
    ApriHelp(0);
  }
  ASSERT_EQ(viewer.aperti.size(), 2u);
  EXPECT_EQ(viewer.aperti[0], std::make_pair(cartella / "VELMO.chm", 61));
  EXPECT_EQ(viewer.aperti[1].first.filename(), "VELMO.chm");
  EXPECT_EQ(viewer.aperti[1].second, 0);
  EXPECT_EQ(viewer.comandi, (std::vector<int>{15, 15}));  // HH_HELP_CONTEXT
  EXPECT_EQ(messaggi.mostrati.size(), 2u);

  // The file exists this time, so the third message can come only from the viewer's refusal.
  viewer.riesce = false;
  ImpostaFileHelp((cartella / "VELMO.chm").string());
  ApriHelp(1);
  ASSERT_EQ(messaggi.mostrati.size(), 3u);
  EXPECT_NE(messaggi.mostrati[2].testo.find("Impossibile aprire il file della guida"), std::string::npos);
  ImpostaFileHelp("");
}

}  // namespace SPAZIO_PROVA
}  // namespace
