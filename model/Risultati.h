#pragma once
// The results of the checks that a project holds, and the helpers that pick
// surfaces and mechanisms among them.
//
// The globals below are part of the open project (model/Progetto.h), which
// defines them. They are empty at start-up, filled only
// when a project file with results is read and emptied together when the
// results are discarded (`SvuotaRisultatiVerifiche`). Each array knows its
// own size, so discarding never depends on a count kept elsewhere. The
// per-reinforcement results live in model/RinforzoRisultati.h.
//
// The helpers only read the globals. An index or a combination outside what
// the results hold reads as "no result": nothing is ever read past an array.
#include <span>
#include <vector>

#include "geometry/Lista.h"
#include "geometry/Poligono.h"
#include "geometry/PointR.h"
#include "model/RisultatiSpinta.h"
#include "model/RisultatiVerifiche.h"
#include "model/SuperficieScorrimento.h"

class cCOMBINAZIONE;
class cTerraArmata;

extern RISULTATI_GENERALI& RisultatiGenerali;
extern MINIMI_VERIFICHE& MinimiVerifiche;
// One record per design combination.
extern std::vector<RisultatiVerificheEsterne>& VerificheEsterne;
extern std::vector<RisultatiSpinta>& Spinte;
// The three result polygons and the two value arrays.
extern GSPINTA& PoligoniSpinta;
extern std::vector<cSuperficieScorrimento>& SuperficiComposte;
extern std::vector<cSuperficieScorrimento>& SuperficiGlobali;
// One surface per design combination, in combination order.
extern std::vector<cSuperficieScorrimento>& SuperficiDoppioCuneo;
// Per design combination, the indices of the compound surfaces in the chosen order.
extern std::vector<std::vector<int>>& OrdineCerchi;
// One record per debris flow, from the lowest level (structure type 1 only).
extern std::vector<RISULTATO_IMPATTO>& RisultatiImpatto;

// Empties every global above: thrust records, external checks, polygons and
// value arrays, surfaces (their counts in RisultatiGenerali become 0), the
// order of the circles and the impact results. nx, ny and MinimiVerifiche
// keep their values.
void SvuotaRisultatiVerifiche();

// Fills OrdineCerchi with one row per design combination: the compound
// surfaces ordered by ascending required force (tipo 0), ascending safety
// factor (tipo 1) or descending required force (tipo 2); equal values keep
// the surfaces' order (reversed with tipo 2). Surfaces without a value for
// the combination come last.
void OrdinaCerchi(int tipo, int nCombinazioni);
// The same over the compound surfaces and the order of a project other than the open one.
void OrdinaCerchi(int tipo, int nCombinazioni, std::span<const cSuperficieScorrimento> composte,
                  std::vector<std::vector<int>>& ordineCerchi);

// The double-wedge surface with the largest positive required force; -1 when none.
int DoppioCuneoSforzoMassimo();

// The code of the compound surfaces through the toe level: the number of
// reinforcements n when the toe of the facing lies below the last
// reinforcement (levels compared in millimetres), else n - 1; n for a block
// without reinforcements or without outline.
int CodiceSuperficiPiede(const cTerraArmata& blocco);

// For each design combination i, among the run of compound surfaces at the
// end of SuperficiComposte whose code is the toe code, the one with the
// smallest safety factor for i that is neither 0 nor 1000 or more (the last
// in the array wins ties): the pair (i, its index) is appended to `risultato`.
void SuperficiCritichePiede(Lista<TPoint>& risultato, int nCombinazioni, const cTerraArmata& blocco);

// The largest free length of reinforcement r over the compound surfaces (all,
// or only surface s when s >= 0) and their combinations (all, or only c when
// c >= 0); 0.0 when there is none.
double MassimaLunghezzaLiberaComposte(int r, int c, int s);
// The same over the double-wedge surfaces, each with its own combination
// (all, or only the surface of combination c when c >= 0).
double MassimaLunghezzaLiberaDoppioCuneo(int r, int c);

// Among the surfaces, the one whose centre lies nearest to p, strictly closer
// than the tolerance; -1 when none.
int SuperficiePiuVicina(std::span<const cSuperficieScorrimento> superfici, const PointR& p, double tolleranza);

// The surface of SuperficiGlobali (globali set) or SuperficiComposte with the
// smallest safety factor for the combination, the first of equal ones;
// surfaces without a factor for it are skipped. -1 when there is none, also
// when there are no surfaces at all; 0 for combination -1 when surfaces exist.
int SuperficieFsMinimo(int globali, int combinazione);
// The same for the largest required reinforcement force.
int SuperficieSforzoMassimo(int globali, int combinazione);

// Ordinate within which a vertex of a double wedge lies on the foundation level.
inline constexpr double TOLL_QUOTA_MECCANISMO = 1e-6;

// The body and the second end point of a mechanism for a displacement model.
// tipo 2 (thrust wedge): the last critical wedge along the facing in Spinte
// record `indice` (seismic when that design combination is seismic), its
// point the wedge vertex the record names. Any other tipo: the polygon of
// double-wedge surface `indice`, its point the first vertex at ordinate 0.
// Null when there is no such record, wedge, surface or vertex; *punto is then
// unchanged.
const cPoligono* PoligonoMeccanismo(int tipo, int indice, std::span<const cCOMBINAZIONE> combinazioni,
                                    PointR* punto);
