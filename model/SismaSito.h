#pragma once
// The work of the seismic site wizard, apart from its window: the reference
// life, the parameters of the four limit states at the site (island zone or
// grid points of the hazard database), the sketch of the grid points, and the
// texts of the site's details.
#include <array>
#include <string>
#include <vector>

#include "model/SismaParametri.h"

// Nominal life VN of the type of works (0 provisional 10, 1 ordinary 50, 2 strategic 100), years.
int VitaNominaleTipoOpera(int tipoOpera);
// Reference life VR = VN × CU of the use class, rounded up, years.
int VitaRiferimento(int VN, int classeUso);

// State of the computation: its light.
enum StatoSito : int { SITO_CORRETTO = 0, SITO_TRE_PUNTI = 1, SITO_NON_RILEVATO = 2 };

struct RISULTATO_SITO {
  StatoSito stato = SITO_NON_RILEVATO;
  int zona = 0;                                // island zone, 0 none
  std::array<std::string, 4> righePunti;       // the lines of the four point labels
  std::string messaggio;                       // the status line
  int colore = -1;                             // its colour (Windows value); -1: left as it is
  std::vector<cPuntoSismico> punti;            // the grid points read, in order
  PARAMETRI_SISMICI stati[NUM_STATI_LIMITE] = {};  // SLO, SLD, SLV, SLC; zero when not found
};

// Colours of the status line.
inline constexpr int COLORE_SITO_VERDE = 32768;
inline constexpr int COLORE_SITO_ARANCIO = 33023;
inline constexpr int COLORE_SITO_ROSSO = 255;

// The parameters at the site: an island zone's fixed values, or the grid
// points around the site from the open database (none while it is closed)
// interpolated when three or four are found. Writes the site's plane point and
// grid IDs (not for an island zone).
RISULTATO_SITO CalcolaParametriSito(cParSisma& s);

// A point of the sketch, in pixels of a picture of the given size.
struct PUNTO_SCHIZZO {
  int x = 0, y = 0;
  int ID = -1;  // -1: the site
};
// Scale of the sketch, pixels per km.
inline constexpr double SCALA_SCHIZZO = 12.0;
// The grid points (with their IDs) and, last, the site; north up, the margins a
// tenth of the picture. Empty without points.
std::vector<PUNTO_SCHIZZO> SchizzoPunti(const std::vector<cPuntoSismico>& punti, const PointR& sito, int larghezza,
                                        int altezza);

// Texts of the details window and of the documents, with the meaning of the
// wizard's choices; empty for a value outside the lists.
std::string TestoTipoOpera(int tipoOpera);
// "III - Affollamenti significativi e industrie pericolose".
std::string TestoClasseUso(int classeUso);
// The same without the class's numeral.
std::string DescrizioneClasseUso(int classeUso);
