#pragma once
// Fixture of the drawing tests that read back the primitives drawn: the small
// project of SezioneProva.h opened, and a drawing context on a recording canvas.
#include <gtest/gtest.h>

#include "SezioneProva.h"
#include "model/Progetto.h"
#include "platform/CanvasRegistrato.h"

namespace prova {

class SezioneRegistrata : public ::testing::Test {
protected:
  using Tipo = TCanvasRegistrato::Tipo;
  void SetUp() override {
    ProgettoCorrente = Progetto{};
    InizializzaLavoro();
    CreaProgetto();
  }
  void TearDown() override { ChiudiLavoro(); }
  TCanvasRegistrato c;
  QV_Dxf dc{&c};
};

}  // namespace prova
