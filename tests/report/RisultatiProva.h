#pragma once
// Tests of the result chapters: the open project and the report options
// are the test's own and put back after it.
#include <utility>

#include "RelazioneProva.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"

class RisultatiProva : public RelazioneProva {
protected:
  void SetUp() override {
    RelazioneProva::SetUp();
    progetto_ = std::exchange(ProgettoCorrente, Progetto{});
    opzioni_ = std::exchange(OpzioniRelazione, cRelazione{});
  }
  void TearDown() override {
    ProgettoCorrente = std::move(progetto_);
    OpzioniRelazione = opzioni_;
    RelazioneProva::TearDown();
  }

private:
  Progetto progetto_;
  cRelazione opzioni_;
};
