/*
 * Turns a site's coordinates into the seismic parameters of its limit states and prepares the
 * texts and sketch that present them. CalcolaParametriSito tries the island zones first and
 * searches the grid only when none applies; either way it ends with one set of values from which
 * the limit states are derived. The grid points it returns are in the form SchizzoPunti takes.
 */
#include "model/SismaSito.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "geometry/Numerica.h"
#include "model/SismaCalcolo.h"
#include "model/SismaDatabase.h"

namespace {

// Indexed by zone number; row 0 is a blank filler because zone 0 means no island.
constexpr std::array<std::array<const char*, 4>, 6> RIGHE_ZONE = {{
    {"", "", "", ""},
    {"Zona Sardegna, Arcipelago Toscano, Egadi,", "Pantelleria, Lampedusa, Linosa, Ponza,", "Palmarola, Zannone.", ""},
    {"Zona Ventotene, Santo Stefano.", "", "", ""},
    {"Zona Ustica, Tremiti.", "", "", ""},
    {"Zona Alicudi, Filicudi.", "", "", ""},
    {"Zona Panarea, Stromboli, Lipari,", "Vulcano, Salina.", "", ""},
}};

std::string Testo(int i, std::initializer_list<const char*> voci) {
  return i >= 0 && i < static_cast<int>(voci.size()) ? voci.begin()[i] : "";
}

}  // namespace

int VitaNominaleTipoOpera(int tipoOpera) { return tipoOpera == 0 ? 10 : tipoOpera == 2 ? 100 : 50; }

// The product is rounded up, so 52.5 years becomes 53.
int VitaRiferimento(int VN, int classeUso) { return static_cast<int>(std::ceil(VN * CoefficienteUso(classeUso))); }

RISULTATO_SITO CalcolaParametriSito(cParSisma& s) {
  RISULTATO_SITO r;
  cPuntoSismico valori = ZonaIsole(s.Latitudine, s.Longitudine, &r.zona);
  if (r.zona != 0) {
    r.messaggio = "Dati rilevati correttamente.";
    for (int i = 0; i < 4; ++i) r.righePunti[static_cast<size_t>(i)] = RIGHE_ZONE[static_cast<size_t>(r.zona)][static_cast<size_t>(i)];
    r.stato = SITO_CORRETTO;
  } else {
    // Each label starts as not found and is overwritten only for an ID that turns up.
    for (int i = 0; i < 4; ++i) r.righePunti[static_cast<size_t>(i)] = "Punto " + std::to_string(i + 1) + " non trovato";
    CercaPuntiReticolo(s);
    for (int i = 0; i < 4; ++i) {
      if (s.IDPunti[i] == -1) continue;
      r.punti.push_back(LeggiPuntoSismico(s.IDPunti[i]));
      r.righePunti[static_cast<size_t>(i)] = "ID Punto " + std::to_string(i + 1) + " = " + std::to_string(s.IDPunti[i]);
    }
    const size_t n = r.punti.size();
    if (n < 3) {
      r.messaggio = "Dati sismici non rilevati.";
      r.colore = COLORE_SITO_ROSSO;
      r.stato = SITO_NON_RILEVATO;
    } else if (n == 3) {
      r.messaggio = "Dati sismici rilevati su 3 punti.";
      r.colore = COLORE_SITO_ARANCIO;
      r.stato = SITO_TRE_PUNTI;
    } else {
      r.messaggio = "Dati sismici rilevati correttamente.";
      r.colore = COLORE_SITO_VERDE;
      r.stato = SITO_CORRETTO;
    }
    if (n >= 3) valori = InterpolaPuntoSismico(s, r.punti);
  }
  // Leaves before valori is used, so the limit states stay zero.
  if (r.stato == SITO_NON_RILEVATO) return r;
  for (int k = 0; k < NUM_STATI_LIMITE; ++k) {
    PARAMETRI_SISMICI& p = r.stati[k];
    ParametriStatoLimite(p, s, valori, PVR_STATI_LIMITE[static_cast<size_t>(k)]);
    // Needs p.ag already set by the call above: 1.5 g/10 gives about 1.471 m/s².
    p.agMS2 = p.ag * AG_MS2_PER_G10;
  }
  return r;
}

std::vector<PUNTO_SCHIZZO> SchizzoPunti(const std::vector<cPuntoSismico>& punti, const PointR& sito, int larghezza,
                                        int altezza) {
  std::vector<PUNTO_SCHIZZO> schizzo;
  if (punti.empty()) return schizzo;
  const int mx = static_cast<int>(0.1 * larghezza), my = static_cast<int>(0.1 * altezza);
  std::vector<PointR> q;
  double xmin = 1e10, ymax = 0;
  for (const cPuntoSismico& p : punti) {
    q.push_back(CoordinatePiane(p.Latitudine, p.Longitudine) * SCALA_SCHIZZO);
    xmin = std::min(xmin, q.back().x);
    ymax = std::max(ymax, q.back().y);
  }
  // Pixel y grows downwards, hence ymax minus y. In a 400 x 300 picture, a point 5 km east of the
  // westernmost and 3 km south of the northernmost lands at (60 + 40, 36 + 30) = (100, 66).
  for (size_t i = 0; i < punti.size(); ++i)
    schizzo.push_back({Arrotonda(q[i].x - xmin, 1) + mx, Arrotonda(ymax - q[i].y, 1) + my, punti[i].ID});
  // The site takes no part in xmin and ymax, so one lying west or north of all the points falls
  // into the margin or beyond it.
  schizzo.push_back({Arrotonda(SCALA_SCHIZZO * sito.x - xmin, 1) + mx, Arrotonda(ymax - SCALA_SCHIZZO * sito.y, 1) + my, -1});
  return schizzo;
}

std::string TestoTipoOpera(int tipoOpera) {
  return Testo(tipoOpera, {"Opera provvisoria", "Opera ordinaria", "Opera di importanza strategica"});
}

std::string TestoClasseUso(int classeUso) {
  const std::string descrizione = DescrizioneClasseUso(classeUso);
  // Testing the description first keeps an unknown class from yielding a bare " - ".
  return descrizione.empty() ? descrizione : Testo(classeUso, {"I", "II", "III", "IV"}) + " - " + descrizione;
}

std::string DescrizioneClasseUso(int classeUso) {
  return Testo(classeUso, {"Presenza occasionale di persone", "Normali affollamenti e industrie non pericolose",
                           "Affollamenti significativi e industrie pericolose",
                           "Opere strategiche ed industrie molto pericolose"});
}
