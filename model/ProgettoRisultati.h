#pragma once
// The results of the checks held by the open project: references into it
// (model/Progetto.h). They come only from a project file (this program runs
// no analysis) and are discarded together by `AzzeraAnalisi`.
//
// Counts: the error records are `DatiProgetto.numeroErrori` (kept in step by
// the file routines); the external checks and the thrust results hold one
// record per design combination of the read; the three surface arrays hold
// the counts of `RisultatiGenerali`; the reinforcement results are
// [reinforcement][design combination].
//
// The allocation counters keep the dimensions the results were read with,
// apart from the live counts, which the user may change before the results
// are discarded.
#include <cstdint>
#include <vector>

#include "controls/ErroriCalcolo.h"
#include "model/RinforzoRisultati.h"
#include "model/Risultati.h"
#include "model/RisultatiSpinta.h"
#include "model/RisultatiVerifiche.h"
#include "model/SuperficieScorrimento.h"

struct Progetto;

// Everything a project holds of the results, as one value so that a read can
// fill a fresh one and a discard can empty it at once.
struct RisultatiProgetto {
  std::vector<ERRORE_CALCOLO> errori;
  RISULTATI_GENERALI generali;
  MINIMI_VERIFICHE minimi;
  std::vector<RisultatiVerificheEsterne> verificheEsterne;
  GSPINTA poligoni;  // the three result polygons and the two value arrays
  std::vector<RisultatiSpinta> spinte;
  std::vector<cSuperficieScorrimento> composte;
  std::vector<cSuperficieScorrimento> globali;
  std::vector<cSuperficieScorrimento> doppioCuneo;  // one per design combination
  std::vector<DiagrammiRinforzo> diagrammiRinforzi;
  std::vector<std::vector<RisultatiRinforzo>> risultatiRinforzi;
  std::vector<RISULTATO_IMPATTO> impatto;  // one per debris flow, structure type 1 only
  // Per design combination, the compound surfaces in the browsing order.
  std::vector<std::vector<int>> ordineCerchi;

  int32_t combinazioniSpinte = 0;     // thrust records read
  int32_t combinazioniRisultati = 0;  // design combinations of the per-combination results
  int32_t rinforziRisultati = 0;      // reinforcements of the per-reinforcement results
};

// The result records are declared in model/Risultati.h, RisultatiRinforzi and
// DiagrammiRinforzi in model/RinforzoRisultati.h.
// The analysis errors of the open project (what ErroriAttivi() reads).
extern std::vector<ERRORE_CALCOLO>& ErroriCalcolo;
extern int32_t& CombinazioniSpinte;
extern int32_t& CombinazioniRisultati;
extern int32_t& RinforziRisultati;

// Empties every result, the error records included; results flag and error
// count 0. The sizes nx, ny, the scale values and the minima stay, as a
// discard leaves them. Touches neither the displacement models nor their files.
void AzzeraRisultati(Progetto& p);
