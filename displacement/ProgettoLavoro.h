#pragma once
// The open project together with what lives beside it: its displacement
// models (the list, its side file, the current model), the drawing pager and
// the DXF layers. Opening, saving, importing, emptying and discarding the
// results go through here, so that the project and its models change together.
//
// A save replaces the project and its model list as one pair
// (displacement/SalvataggioCoppia.h). An open reads the pair under the saves'
// lock, shared; where that lock cannot be had, it reads again until neither
// file changed while it read. Either way the project is never read with a
// list that belongs to another save. A save that cannot take the lock
// (another program keeps it too long, or it cannot be locked at all) writes
// nothing and says why.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "displacement/ProgettoDaScrivere.h"

// Fills the open project with a new project: its records, the default soils,
// strata, reinforcement type, block and load conditions, the building code
// N.T.C. 2018; the DXF layers back to the program's own. Keeps the general
// data, the advanced options, the centres grid, the drawing options, the
// debris-flow data, the seismic site, the unit system and the water-table
// points.
void InizializzaLavoro();
// Which project the program holds, counted through the run: each project
// created, opened or imported (each `InizializzaLavoro`) is a new one.
int NumeroLavoro();
// Frees the open project's data (results first), empties the caption lists
// and the drawing pager and frees the DXF layers; what it discarded stays
// on disk. Returns 0.
int ChiudiLavoro();
// Discards every result: with `soloSePresenti` 1 nothing happens unless the
// project holds results. Also frees the current displacement model and
// empties the model list; with `cancellaFileModelli` 1 the listed models are
// discarded, their side files deleted by the next save.
void AzzeraAnalisi(int soloSePresenti, int cancellaFileModelli);

// Reads the project file into the open project. 1 after a complete read
// (also after the version fix-up, when its message "Analisi azzerata!..." is
// shown, and when the results were dropped by the reading options); then the
// project folder of StatusFile is the file's folder, the displacement-model
// list is read from its side file (or emptied by the options) and the current
// model loaded. A missing file whose interrupted save waits beside it is made
// by completing that save first (displacement/ProgettoDaAprire.h). 0 when the
// file is missing (after that, or with no save of it waiting), or the check
// refused it, or the file is damaged or incomplete, or comes from a newer
// version, or another program's save keeps the project past the longest wait
// or changes it at every read, or a save left half done cannot be completed
// (a message says so): the open project is then untouched.
int LeggiProgetto(const std::filesystem::path& percorso);

// Writes the open project and its displacement-model list as one pair
// (displacement/Salvataggio.h), after any other save of the same project has
// ended and any save left half done was completed (else it writes nothing);
// with the pair in place, the side files it no longer names are deleted
// (displacement/FileScartati.h), and the current model is written to its
// file (a message names it when that fails). A name that would be the list's
// own (extension .mds) is refused. 1 when both were written; 0 after a
// message when anything failed: the old pair, if any, is then as it was, and
// of the files beside it only this save's own are gone; but for a save that
// could put neither the new pair nor the old one in place, whose journal
// stays (the message says so).
int ScriviProgetto(const std::filesystem::path& percorso);

// Reads the earlier program's text file into a new project and, when the
// whole file was read, calls `primaDiSostituire` (the windows that show the
// old project close there) and puts it in place of the open project; returns
// 1. Otherwise tells the user why and returns 0: the open project is then
// untouched.
int ImportaTestoZEF(const std::filesystem::path& percorso,
                    const std::function<void()>& primaDiSostituire = nullptr);
