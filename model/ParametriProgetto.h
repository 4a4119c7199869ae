#pragma once
// What one design combination makes of the project: its seismic coefficients,
// the design values of a soil (the building code's partial factors on soil
// parameters), the multipliers of the loads, the loads on the top of a slice,
// the vertical stress at a point, the pull-out resistance of a reinforcement
// and the required safety factors of the external checks. Free functions over
// a project; none keeps state.
//
// Units: lengths in m, forces in kg, unit weights in kg/m3, soil angles in
// degrees. Combinations are indices into the design combinations; an index
// outside them reads as "no combination" (every factor 1.0, no loads, no
// seismic force).
#include <span>
#include <vector>

#include "geometry/Polilinea.h"
#include "geometry/PointR.h"
#include "geometry/Terreno.h"
#include "model/Carichi.h"
#include "model/Superficie.h"

struct Progetto;
class cPoligono;

// One load of a combination: index in the loads, multiplier x 10000 rounded.
struct MoltiplicatoreCarico {
  int carico = 0;
  int moltiplicatore = 0;
  double Valore() const { return moltiplicatore * 0.0001; }
};

// Message shown for a combination kind the code does not know.
inline constexpr const char* MESSAGGIO_TIPO_COMBINAZIONE = "Tipocomb!!";

// kh and kv of the combination as fractions of g (0 and 0 for no combination).
// Codes 0 and 1: kh = seismic flag x the D.M. 1996 intensity % / 100, kv = 0.
// Codes 2 to 4: kh = flag x CalcolaKh % / 100 (x 1.5 for EQU under code 4),
// kv = kh x the kv/kh ratio x the vertical sign.
void CoefficientiSismiciCombinazione(const Progetto& p, int combinazione, double& kh, double& kv);
// kh, in percent of g, of an A1-M1 combination.
double CalcolaKhSLU(const Progetto& p);

// Partial factors on the parameters of soil `terreno` under the combination:
// on unit weights (unfavourable, favourable), on tan(phi) and on cohesion
// (that of undrained strength for a soil whose friction angle is exactly 0).
// All 1.0 for no combination. False for a kind outside 0 ... 9 (factors 1.0).
struct FattoriTerreno {
  double gammaSfav = 1.0;
  double gammaFav = 1.0;
  double phi = 1.0;
  double coesione = 1.0;
};
bool CoefficientiParzialiTerreno(const Progetto& p, int combinazione, int terreno, FattoriTerreno& f);

// The soil with its design values: both unit weights x gammaSfav, both
// friction angles atan(tan(phi) / factor), both cohesions / factor. False,
// `progetto` untouched, for a soil index outside the soils. A kind outside
// 0 ... 9 shows MESSAGGIO_TIPO_COMBINAZIONE and goes on with factors 1.0.
bool ParametriTerrenoProgetto(const Progetto& p, TERRENO& progetto, int terreno, int combinazione);

// The loads of the combination, for each of its items in order every load of
// that item's condition, multiplier = item factor x partial factor. Empty
// for no combination.
std::vector<MoltiplicatoreCarico> MoltiplicatoriCarichi(const Progetto& p, int combinazione);

// Resultant (x horizontal, y vertical) of the loads on the ground between the
// abscissae of `sinistra` and `destra`. A distributed load counts over its
// overlap (compared in mm) with the interval; a concentrated load counts
// when sinistra.x <= X < destra.x (mm), so that one lying on the side shared
// by two slices counts once, with the slice on its right. The application
// points (when asked) are the weighted means of the parts; a part that would
// bring the running total to 0 leaves the point where it was.
PointR CarichiStriscia(std::span<const CaricoProfilo> carichi, const PointR& sinistra, const PointR& destra,
                       std::span<const MoltiplicatoreCarico> moltiplicatori, PointR* puntoV = nullptr,
                       PointR* puntoH = nullptr);

// The top of `poligono` above p, looked for 0.1 to each side: the mean of the
// tops found not below p (in cm), the one found, or p.y.
double QuotaTerrenoSopra(const cPoligono& poligono, const PointR& p);

// Vertical stress at p: the weight of the design soils of the strata between
// the top of the block `blocco` above p and p. `terreno` gets the design soil
// at p, `indice` its stratum (0 and the first soil as stored when no stratum
// line meets the vertical, the stress then 0). A point on a boundary, at the
// program's resolution (geometry/Lunghezze.h), is in the stratum below it.
double TensioneVerticale(const Progetto& p, std::span<const cSuperficie> strati, const cPoligono& blocco,
                         const PointR& punto, int combinazione, TERRENO& terreno, int* indice = nullptr);

// Pull-out and direct-sliding resistance of reinforcement k of the block over
// its length beyond La (the part inside the sliding mass), integrated in 20
// steps of the vertical stress. Both 0 when La >= L or k is not a
// reinforcement.
void ResistenzaSfilamento(const Progetto& p, std::span<const cSuperficie> strati, int k, double La,
                          int combinazione, double& sfilamento, double& scorrimento);

// The pull-out resistance along reinforcement k at steps of L / 20, from
// (x0, 0) to (x0 + L, 0); empty for L <= 0 or k not a reinforcement.
cPolilinea DiagrammaSfilamento(const Progetto& p, std::span<const cSuperficie> strati, int k, int combinazione);

// Required safety factors of the external checks for the combination.
struct FsRichiesti {
  double scorrimento = 1.0;
  double ribaltamento = 1.0;
  double portanza = 1.0;
  double stabilitaGlobale = 1.0;
};
FsRichiesti FsRichiestiEsterni(const Progetto& p, int combinazione);

// The block's fill layers as stratum records for the slice routines.
std::vector<cSuperficie> StratiBlocco(const Progetto& p);
