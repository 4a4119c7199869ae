/*
 * Turns a site's latitude and longitude into the ag, F0 and Tc of a limit state.
 * ScegliPuntiReticolo projects the site to plane kilometres, stores that point in the cParSisma
 * and picks the IDs of the grid points at the corners of its cell. InterpolaPuntoSismico needs the
 * stored plane point to weight the values of the grid points it is given, while ZonaIsole fills
 * the same kind of point from fixed tables. Either result can go to ParametriStatoLimite, which
 * works out the return period and interpolates between the tabulated ones.
 */
#include "model/SismaCalcolo.h"

#include <cmath>
#include <numbers>
#include <vector>

// Longitude is taken as an angle from the central meridian, so x is 0 at 12.45° and grows
// eastwards. The axes a and b are in km, which makes both results km, as the grid step and the
// corner tolerance require.
PointR CoordinatePiane(double latitudine, double longitudine) {
  // Ellipsoid and central meridian of the grid's plane coordinates.
  constexpr double a = 6378.388;
  constexpr double b = 6356.911946;
  constexpr double e2 = 0.006768170197;  // second eccentricity squared
  constexpr double meridiano = 12.45;
  constexpr double c = a * a / b;
  const double l = (longitudine - meridiano) * std::numbers::pi / 180.0;
  const double p = latitudine * std::numbers::pi / 180.0;
  const double V1 = std::sqrt(1.0 + e2 * std::cos(l));
  const double V2 = std::sqrt(1.0 + e2 * std::cos(p));
  const double xi = std::atan(std::tan(p) / std::cos(l * V2));
  const double x = c * std::asinh(std::cos(p) * std::tan(l / V1));
  // On the central meridian xi equals the latitude in radians; the sine terms correct that angle
  // into the length of the meridian arc from the equator.
  const double y = 6376.5450006 * xi - 16.10703468 * std::sin(2 * xi) + 0.01697621 * std::sin(4 * xi) -
                   0.00002227 * std::sin(6 * xi);
  return {x, y};
}

int PuntoReticoloPiuVicino(PointR p, std::span<const PUNTO_RETICOLO> punti, double* distanza) {
  double d = 1e10;
  int indice = -1;
  for (size_t i = 0; i < punti.size(); ++i) {
    const double di = p.Distanza(punti[i].P);
    // The strict comparison keeps the first of equally near points, so ties depend on the order of
    // the list.
    if (di < d) {
      d = di;
      indice = static_cast<int>(i);
    }
  }
  if (distanza) *distanza = d;
  return indice;
}

void ScegliPuntiReticolo(cParSisma& s, std::span<const PUNTO_RETICOLO> punti) {
  for (int32_t& id : s.IDPunti) id = -1;
  const PointR P = CoordinatePiane(s.Latitudine, s.Longitudine);
  // Stored before the early return below, so the plane point is set even when no corner is found.
  s.PuntoPiano = P;
  double d = 0.0;
  const int vicino = PuntoReticoloPiuVicino(P, punti, &d);
  if (vicino < 0 || d > PASSO_RETICOLO) return;
  const PointR N = punti[static_cast<size_t>(vicino)].P;
  s.IDPunti[0] = punti[static_cast<size_t>(vicino)].ID;

  // The other three corners of the cell, by the quadrant of the site around N.
  constexpr double h = PASSO_RETICOLO;
  // The corners follow N counterclockwise round the cell. For N = (10, 20) and P = (8, 21) they
  // are (10, 25.5), (4.5, 25.5) and (4.5, 20). A site level with N on an axis goes to the left or
  // upper cell.
  PointR vertici[3];
  if (P.x <= N.x && P.y >= N.y)
    vertici[0] = {N.x, N.y + h}, vertici[1] = {N.x - h, N.y + h}, vertici[2] = {N.x - h, N.y};
  else if (P.x <= N.x)
    vertici[0] = {N.x - h, N.y}, vertici[1] = {N.x - h, N.y - h}, vertici[2] = {N.x, N.y - h};
  else if (P.y >= N.y)
    vertici[0] = {N.x + h, N.y}, vertici[1] = {N.x + h, N.y + h}, vertici[2] = {N.x, N.y + h};
  else
    vertici[0] = {N.x, N.y - h}, vertici[1] = {N.x + h, N.y - h}, vertici[2] = {N.x + h, N.y};

  for (int k = 0; k < 3; ++k) {
    // These corners are ideal positions, so the real point is looked for near each. They lie at
    // least 5.5 km from N and from one another, so with a tolerance of 1 km no grid point can
    // stand for two corners.
    const int j = PuntoReticoloPiuVicino(vertici[k], punti, &d);
    if (j >= 0 && d < TOLLERANZA_VERTICE) s.IDPunti[k + 1] = punti[static_cast<size_t>(j)].ID;
  }
}

cPuntoSismico InterpolaPuntoSismico(const cParSisma& s, std::span<const cPuntoSismico> punti) {
  cPuntoSismico r;
  if (punti.empty()) return r;
  double pesi = 0.0;
  std::vector<double> d(punti.size());
  for (size_t i = 0; i < punti.size(); ++i) {
    d[i] = s.PuntoPiano.Distanza(CoordinatePiane(punti[i].Latitudine, punti[i].Longitudine));
    // The weight is 1 / d, so a point at distance 0 must leave before the division. It is returned
    // whole, with its own ID and coordinates.
    if (d[i] == 0.0) return punti[i];
    pesi += 1.0 / d[i];
  }
  r.Latitudine = s.Latitudine;
  r.Longitudine = s.Longitudine;
  for (int j = 0; j < NUM_PERIODI_RITORNO; ++j) {
    PARAMETRI_SISMICI& v = r.Valori[static_cast<size_t>(j)];
    v.TR = PERIODI_RITORNO[static_cast<size_t>(j)];
    for (size_t i = 0; i < punti.size(); ++i) {
      const PARAMETRI_SISMICI& q = punti[i].Valori[static_cast<size_t>(j)];
      // Sums of value / distance, divided by the sum of 1 / distance after the loop: 0.1 at 1 km
      // and 0.2 at 3 km give 0.1667 / 1.3333 = 0.125. They build on a new record's values, which
      // must start at zero.
      v.ag += q.ag / d[i];
      v.F0 += q.F0 / d[i];
      v.Tc += q.Tc / d[i];
    }
    v.ag /= pesi;
    v.F0 /= pesi;
    v.Tc /= pesi;
  }
  return r;
}

// The values and periods must be positive and TR1 must differ from TR2. With 1 at 10 years and 100
// at 1000 years, TR = 100 gives 10^(0 + 2 · 1 / 2) = 10.
double InterpolaLogLog(double TR, double p1, double TR1, double p2, double TR2) {
  return std::pow(10.0, std::log10(p1) + std::log10(p2 / p1) * std::log10(TR / TR1) / std::log10(TR2 / TR1));
}

void ParametriStatoLimite(PARAMETRI_SISMICI& risultato, const cParSisma& s, const cPuntoSismico& punto, double PVR) {
  const double primo = PERIODI_RITORNO.front(), ultimo = PERIODI_RITORNO.back();
  // For example VR = 50 and PVR = 0.1 give 50 / 0.10536, about 475 years.
  double TR = -static_cast<double>(s.VR) / std::log(1.0 - PVR);
  if (!(TR >= primo)) TR = primo;  // also a NaN from a meaningless PVR
  if (TR >= ultimo) TR = ultimo;
  risultato.TR = TR;

  const auto& v = punto.Valori;
  int g = -1;
  for (int j = 0; j < cPuntoSismico::NumValori; ++j) {
    // The exact comparison is enough for a TR held at either end, since it then equals a tabulated
    // period; no interpolation beyond the table is needed.
    if (v[static_cast<size_t>(j)].TR == TR) {
      risultato.ag = v[static_cast<size_t>(j)].ag;
      risultato.F0 = v[static_cast<size_t>(j)].F0;
      risultato.Tc = v[static_cast<size_t>(j)].Tc;
      return;
    }
    // The periods must ascend: g is then the last one below TR, and g + 1 the first above it.
    if (v[static_cast<size_t>(j)].TR < TR) g = j;
  }
  // A point without its periods (an empty point) has nothing to interpolate.
  if (g < 0 || g + 1 >= cPuntoSismico::NumValori) {
    risultato.ag = risultato.F0 = risultato.Tc = 0.0;
    return;
  }
  const PARAMETRI_SISMICI& a = v[static_cast<size_t>(g)];
  const PARAMETRI_SISMICI& b = v[static_cast<size_t>(g + 1)];
  risultato.ag = InterpolaLogLog(TR, a.ag, a.TR, b.ag, b.TR);
  risultato.F0 = InterpolaLogLog(TR, a.F0, a.TR, b.F0, b.TR);
  risultato.Tc = InterpolaLogLog(TR, a.Tc, a.TR, b.Tc, b.TR);
}

double CoefficienteUso(int classeUso) {
  switch (classeUso) {
    case 0: return 0.7;
    case 1: return 1.0;
    case 2: return 1.5;
    case 3: return 2.0;
    default: return 1.0;
  }
}

namespace {

// The islands outside the grid and their zones; bounds are strict and a later
// rectangle overrides an earlier one.
struct RettangoloIsole {
  int zona;
  double latMin, latMax, lonMin, lonMax;
};
constexpr RettangoloIsole kRettangoli[] = {
    {1, 38.8, 41.4, 8.0, 10.0},       // Sardinia
    {1, 42.5, 42.8, 10.0, 10.5},      // Tuscan archipelago
    {1, 37.8, 38.1, 12.0, 12.4},      // Egadi
    {1, 35.0, 37.0, 11.5, 13.0},      // Pantelleria, Lampedusa, Linosa
    {1, 40.75, 41.0, 12.75, 13.2},    // Ponza, Palmarola, Zannone
    {2, 40.75, 41.0, 13.25, 13.5},    // Ventotene, Santo Stefano
    {3, 38.5, 38.75, 13.0, 13.25},    // Ustica
    {3, 42.0, 42.2, 15.35, 15.7},     // Tremiti
    {4, 38.5, 38.75, 14.25, 14.75},   // Alicudi, Filicudi
    {5, 38.33, 39.0, 14.75, 15.33},   // Panarea, Stromboli, Lipari, Vulcano, Salina
};

// The fixed values of each zone for the nine return periods.
struct ValoriZona {
  // Entry j of each array belongs to PERIODI_RITORNO[j], so the order of the columns must follow
  // that table.
  double ag[NUM_PERIODI_RITORNO];
  double F0[NUM_PERIODI_RITORNO];
  double Tc[NUM_PERIODI_RITORNO];
};
constexpr ValoriZona kZone[5] = {
    {{0.186, 0.235, 0.274, 0.314, 0.351, 0.393, 0.500, 0.603, 0.747},
     {2.61, 2.67, 2.70, 2.73, 2.78, 2.82, 2.88, 2.98, 3.09},
     {0.273, 0.296, 0.303, 0.307, 0.313, 0.322, 0.340, 0.372, 0.401}},
    {{0.239, 0.303, 0.347, 0.389, 0.430, 0.481, 0.600, 0.707, 0.852},
     {2.61, 2.61, 2.61, 2.66, 2.69, 2.71, 2.92, 3.07, 3.27},
     {0.245, 0.272, 0.298, 0.326, 0.366, 0.401, 0.476, 0.517, 0.564}},
    {{0.429, 0.554, 0.661, 0.776, 0.901, 1.056, 1.500, 1.967, 2.725},
     {2.50, 2.50, 2.50, 2.50, 2.50, 2.50, 2.50, 2.50, 2.50},
     {0.400, 0.400, 0.400, 0.400, 0.400, 0.400, 0.400, 0.400, 0.400}},
    {{0.350, 0.558, 0.807, 1.020, 1.214, 1.460, 2.471, 3.212, 4.077},
     {2.70, 2.70, 2.70, 2.70, 2.70, 2.70, 2.70, 2.70, 2.70},
     {0.400, 0.400, 0.400, 0.400, 0.400, 0.400, 0.400, 0.400, 0.400}},
    {{0.618, 0.817, 0.983, 1.166, 1.354, 1.580, 2.200, 2.823, 3.746},
     {2.45, 2.48, 2.51, 2.52, 2.56, 2.56, 2.58, 2.65, 2.76},
     {0.287, 0.290, 0.294, 0.290, 0.290, 0.292, 0.306, 0.316, 0.324}},
};

}  // namespace

cPuntoSismico ZonaIsole(double latitudine, double longitudine, int* zona) {
  int z = 0;
  // There is no break, which is what lets a later rectangle win. A site at 40.9, 13.3 gets zone 2,
  // while one at 40.9, 13.25 lies on the edge and gets 0.
  for (const RettangoloIsole& r : kRettangoli)
    if (latitudine > r.latMin && latitudine < r.latMax && longitudine > r.lonMin && longitudine < r.lonMax) z = r.zona;
  if (zona) *zona = z;
  cPuntoSismico p;
  if (z == 0) return p;
  // Zones count from 1 and the table from 0; zone 0 has already returned.
  const ValoriZona& v = kZone[z - 1];
  for (int j = 0; j < NUM_PERIODI_RITORNO; ++j) {
    auto& q = p.Valori[static_cast<size_t>(j)];
    q.TR = PERIODI_RITORNO[static_cast<size_t>(j)];
    q.ag = v.ag[j];
    q.F0 = v.F0[j];
    q.Tc = v.Tc[j];
  }
  return p;
}
