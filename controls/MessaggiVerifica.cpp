/*
 * Builds the table of error texts once at start-up and hands out its entries by code. An entry's
 * position is its code less the first code, so inserting a text in the middle would shift the
 * codes of all those after it.
 */
#include "controls/MessaggiVerifica.h"

std::array<std::string, NUM_TESTI_ERRORE> TestiErrore;

void InizializzaTestiErrore() {
  static constexpr const char* testi[] = {
      " ",
      "Verifica scorrimento non soddisfatta [comb %d]",
      "Verifica ribaltamento non soddisfatta [comb. %d]",
      "Verifica carico ultimo non soddisfatta [comb %d]",
      "Verifica stabilità globale non soddisfatta [comb %d]",
      "Carico ultimo non valutabile",
      "Attenzione!! Spinta nulla sulla parete [comb %d]",
      "Verifica stabilità locale non soddisfatta [comb %d]",
      "Lunghezza risvolto orizzontale insufficiente per il risvolto %d - [comb %d]",
      "Verifica a trazione non soddisfatta per il rinforzo %d - [comb %d]",
      "Verifica a sfilamento non soddisfatta per il rinforzo %d - [comb %d]",
      "Verifica a scorrimento non soddisfatta per il rinforzo %d - [comb %d]",
      "Possibile cuneo spinta errato",
      "Possibile cuneo spinta errato",
      "Possibile cuneo spinta errato",
  };
  static_assert(std::size(testi) <= NUM_TESTI_ERRORE);
  // Codes past the last text, 1115 to 1189, get an empty string: a lookup there returns an entry,
  // not null.
  for (int i = 0; i < NUM_TESTI_ERRORE; ++i)
    TestiErrore[i] = i < static_cast<int>(std::size(testi)) ? testi[i] : "";
}

const std::string* VoceTestiErrore(int codice) {
  if (codice < CODICE_PRIMO_ERRORE || codice > CODICE_ULTIMO_ERRORE) return nullptr;
  return &TestiErrore[codice - CODICE_PRIMO_ERRORE];
}

namespace {
// The table exists from start-up on, as the other start-up tables do.
const bool costruita = (InizializzaTestiErrore(), true);
}  // namespace
