#pragma once
// A help file that exists and a viewer that records the contexts asked, for
// the tests of Help buttons and F1; both are put back when it goes.
#include <filesystem>
#include <vector>

#include "platform/Help.h"
#include "support/CartellaTemporanea.h"

struct HelpRegistrato : VisualizzatoreHelp {
  CartellaTemporanea cartella;
  std::vector<int> contesti;
  VisualizzatoreHelp* prima;
  HelpRegistrato() {
    ScriviTesto(cartella / "VELMO.chm", "x");
    ImpostaFileHelp((cartella / "VELMO.chm").string());
    prima = ImpostaVisualizzatoreHelp(this);
  }
  ~HelpRegistrato() override {
    ImpostaVisualizzatoreHelp(prima);
    ImpostaFileHelp("");
  }
  HelpRegistrato(const HelpRegistrato&) = delete;
  HelpRegistrato& operator=(const HelpRegistrato&) = delete;
  bool Apri(const std::filesystem::path&, int, int contesto) override {
    contesti.push_back(contesto);
    return true;
  }
};
