#pragma once
// A new project open for the length of a test, built from the start-up state
// (what a new project keeps must not come from an earlier test); the values
// kept for the run beside it (the impact model) are put back afterwards.
#include <cstdint>

#include "displacement/ProgettoLavoro.h"
#include "model/Progetto.h"

struct ProgettoAperto {
  ProgettoAperto() {
    ProgettoCorrente = Progetto{};
    ChiudiLavoro();
    InizializzaLavoro();
  }
  ~ProgettoAperto() {
    ChiudiLavoro();
    ProgettoCorrente = Progetto{};
    ModelloImpatto = modello_;
    FattoreCorrettivoImpatto = fattore_;
  }
  ProgettoAperto(const ProgettoAperto&) = delete;
  ProgettoAperto& operator=(const ProgettoAperto&) = delete;

private:
  int32_t modello_ = ModelloImpatto;
  double fattore_ = FattoreCorrettivoImpatto;
};
