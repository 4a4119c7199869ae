#pragma once
// Message table of the checks: the text of every coded analysis error, by code.
// Entry i belongs to code CODICE_PRIMO_ERRORE + i. The texts are printf-style
// formats whose %d receive the 1-based numbers the error record carries; who
// formats them must check the conversions against the arguments it holds
// (controls/ErroriCalcolo.h does).
#include <array>
#include <string>

constexpr int CODICE_PRIMO_ERRORE = 1100;
constexpr int NUM_TESTI_ERRORE = 90;
constexpr int CODICE_ULTIMO_ERRORE = CODICE_PRIMO_ERRORE + NUM_TESTI_ERRORE - 1;

// Filled by `InizializzaTestiErrore`, which runs at program start-up before any window.
extern std::array<std::string, NUM_TESTI_ERRORE> TestiErrore;

// Builds the table; calling it again rebuilds the same table.
void InizializzaTestiErrore();

// The entry of a code, or null for a code outside CODICE_PRIMO_ERRORE..CODICE_ULTIMO_ERRORE.
const std::string* VoceTestiErrore(int codice);
