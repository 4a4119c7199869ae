#pragma once
// The open project. Exactly one project is open at a time; every window reads
// and edits it through the global names of the group headers:
//
//   model/ProgettoDati.h       DatiProgetto, DatiGenerali
//   model/ProgettoTerreno.h    Terreni, Strati, ProfiloMonte, ProfiloFalda, PuntoInizioValle
//   model/ProgettoCarichi.h    Carichi, Condizioni, CombinazioniBase, CombinazioniCalcolo
//   model/ProgettoOpzioni.h    OpzioniAnalisi, CoeffStatici, OpzioniSisma, ParSisma, ...
//   model/ProgettoRisultati.h  the results of the checks
//   and, declared with their records: TerraArmata, TipologieRinforzo,
//   UnitaCorrenti, DidascalieGrafica, DidascalieInput, ElencoAccelerogrammi,
//   OpzioniModello, ErroriCalcolo, RisultatiRinforzi, DiagrammiRinforzi.
//
// All of them are references into one value, `ProgettoCorrente`, of type
// `Progetto`, which this unit owns: it is built before anything runs, emptied
// and refilled by the lifecycle routines below and destroyed at exit. Holding
// the whole project in one value is what lets the file reader build a project
// apart and put it in place only once it is complete (a damaged file leaves
// the open project as it was), and lets tests and tools work on a project of
// their own. The routines taking a `Progetto&` act on that project alone;
// those without arguments act on the open one. Opening, saving and emptying
// the open project together with what lives beside it (its displacement
// models, the drawing pager, the DXF layers) is displacement/ProgettoLavoro.h.
#include <memory>
#include <vector>

#include "controls/Unita.h"
#include "model/Accelerogrammi.h"
#include "model/OpzioniModello.h"
#include "model/Didascalia.h"
#include "geometry/LPointR.h"
#include "geometry/Lista.h"
#include "geometry/PointR.h"
#include "geometry/Terreno.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRisultati.h"
#include "model/ProgettoTerreno.h"
#include "model/TerraArmata.h"
#include "model/TipologiaRinforzo.h"

struct Progetto {
  // Default construction gives the start-up state; a project in use gets
  // `InizializzaProgetto` first.
  Progetto() = default;
  Progetto(Progetto&&) = default;
  Progetto& operator=(Progetto&&) = default;

  DATI_GENERALI datiGenerali;
  UNITA_MISURA unita;
  DATI_PROGETTO dati;
  DATI_COLATA colata;
  LPointR profiloMonte;
  std::vector<cTipologiaRinforzo> tipologie;
  OPZIONI_RINFORZI opzioniRinforzi;
  OPZIONI_GRAFICHE opzioniGrafiche;
  FONT_DISEGNO fontDisegno;
  Lista<DIDASCALIA> didascalieGrafica;
  Lista<DIDASCALIA> didascalieInput;
  cTerraArmata terraArmata;
  std::vector<TERRENO> terreni;
  std::vector<cSuperficie> strati;
  LPointR profiloFalda;
  std::vector<CaricoProfilo> carichi;
  std::vector<CondizioneCarico> condizioni;
  int capacitaCondizioni = 0;
  ElencoCombinazioni combinazioniBase;
  ElencoCombinazioni combinazioniCalcolo;
  CoeffNormativa coeffStatici;
  CoeffNormativa coeffSismici;
  OPZIONI_ANALISI opzioniAnalisi;
  OPZIONI_SISMA opzioniSisma;
  cParSisma parSisma;
  OPZIONI_AVANZATE opzioniAvanzate;
  MAGLIA_CENTRI magliaCentri;
  std::unique_ptr<cElencoAccelerogrammi> accelerogrammi;
  OPZIONI_MODELLO opzioniModello;
  PointR puntoInizioValle;
  RisultatiProgetto risultati;
};

extern Progetto ProgettoCorrente;
// The display units of the open project (what UnitaAttive() reads).
extern UNITA_MISURA& UnitaCorrenti;

// --- The open project ---

// Recomputes the block's reference point (the facing at the level of the
// downstream ground) and `PuntoInizioValle`; called after every change of the
// block, the profile or the loads.
void AggiornaGeometria();

// --- Any project ---

void InizializzaProgetto(Progetto& p);
void ChiudiProgetto(Progetto& p);
void AggiornaGeometria(Progetto& p);
// A new project that keeps what "New" keeps of `attuale` (the records listed
// at InizializzaLavoro, and the parts of the option records that their
// defaults leave alone): the same as closing `attuale` and initialising it
// again, without touching it.
Progetto ProgettoNuovo(const Progetto& attuale);
