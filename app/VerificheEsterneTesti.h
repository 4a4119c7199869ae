#pragma once
// The texts of the external checks window for one design combination, read
// from the open project's results. A combination whose records the results
// do not hold gives empty texts and hidden indicators.
#include <array>
#include <optional>
#include <string>

#include "app/VerificheTesti.h"

// One row of "Coefficienti Sicurezza": computed, required and minimum factor,
// and the square indicator between the first two.
struct RigaFattoreEsterno {
  std::string calcolato;
  std::string richiesto;
  std::string minimo;
  bool indicatore = false;  // shown
  bool verde = false;       // computed >= required; red otherwise
};

enum RigaEsterna : int { RIGA_RIBALTAMENTO = 0, RIGA_SCORRIMENTO, RIGA_CARICO_LIMITE, RIGA_GLOBALE };

struct TestiVerificheEsterne {
  std::string pannello;
  std::array<RigaFattoreEsterno, 4> fattori;

  // "Spinta"
  std::string spintaStatica, spintaX, spintaY, puntoSpinta, inclinazione;
  std::string incremento, incrementoX, incrementoY, puntoIncremento;
  bool falda = false;  // the "Falda" box shows, with its three captions
  std::string spintaFalda, puntoFalda, sottospinta;

  // "Forze"
  std::string peso, inerzia, baricentro, inerziaVerticale;
  bool carichiEsterni = false;  // the box of the external loads shows
  std::string caricoX, caricoY;

  // "Risultanti"
  std::string risultanteX, risultanteY, momentoRibaltante, momentoStabilizzante;
  std::string unitaPressione, pressioneValle, pressioneMonte;
  std::string eccentricita, lunghezzaReagente, componenteNormale, componenteParallela;
  std::string inclinazioneRisultante, caricoLimite;
};

TestiVerificheEsterne TestiRisultatiEsterni(int combinazione);

// The pages "Coefficienti Sicurezza", "Spinta", "Forze", "Risultanti",
// "Cerchi": shown, hidden, or left as they are (nothing).
using PagineEsterne = std::array<std::optional<bool>, 5>;
PagineEsterne PagineRisultatiEsterni(int combinazione);

// The six bearing-capacity factors Nc, Nq, Ng, N'c, N'q, N'g, in that order.
std::array<std::string, 6> FattoriCaricoLimite(int combinazione);

// The circles table: column 1 "Nr." ... 7 "Fs" of global-stability surface
// `superficie` (0-based); "Fs" is red below the required global factor.
CellaVerifica CellaCerchioGlobale(int colonna, int superficie, int combinazione);

// The warning that the water table was left out shows.
bool AvvisoFaldaIgnorata();
