#pragma once
// The option records of the open project and the seismic site: references into
// the open project (model/Progetto.h), saved with it. Their layouts,
// defaults and text forms are in the model/Opzioni*.h headers.
//
// Besides them, three values live for the whole run and are not saved: the
// seismic options a new project copies and the two settings of the impact model.
#include <cstdint>

#include "model/OpzioniAnalisi.h"
#include "model/OpzioniColata.h"
#include "model/OpzioniGrafiche.h"
#include "model/OpzioniMagliaCentri.h"
#include "model/OpzioniNormativa.h"
#include "model/OpzioniRinforzi.h"
#include "model/OpzioniSisma.h"
#include "model/SismaParametri.h"

extern OPZIONI_ANALISI& OpzioniAnalisi;
extern OPZIONI_AVANZATE& OpzioniAvanzate;  // not reset by a new project
extern OPZIONI_SISMA& OpzioniSisma;        // a new project copies OpzioniSismaPredefinite
extern CoeffNormativa& CoeffStatici;       // partial factors of static combinations
extern CoeffNormativa& CoeffSismici;       // and of seismic ones
extern OPZIONI_RINFORZI& OpzioniRinforzi;
extern MAGLIA_CENTRI& MagliaCentri;        // not reset by a new project
extern OPZIONI_GRAFICHE& OpzioniGrafiche;  // not reset by a new project
extern FONT_DISEGNO& FontDisegno;          // zeroed by a new project
extern DATI_COLATA& DatiColata;            // not reset by a new project
extern cParSisma& ParSisma;                // the seismic site

// Set once at start-up, never saved.
extern OPZIONI_SISMA OpzioniSismaPredefinite;
// Impact model (0 hydrostatic, 1 hydrodynamic) and its correction factor:
// kept for the run, not saved.
extern int32_t ModelloImpatto;
extern double FattoreCorrettivoImpatto;
