#pragma once
// The open project together with what lives beside it: its displacement
// models (the list, its side file, the current model), the drawing pager and
// the DXF layers. Opening, saving, importing, emptying and discarding the
// results go through here, so that the project and its models change together.
//
// A save replaces the project and its model list as one pair, and an open
// reads them as one pair (displacement/Salvataggio.h, rules 1 to 3 and 11):
// under the saves' lock, shared, or, where that lock cannot be had, again
// until neither file changed while it read. Either way the project is never
// read with a list that belongs to another save.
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

// "Salva" of the open project to `percorso` where nothing but the messages
// is to follow (the commands take `SalvaProgetto`'s outcome themselves):
// the save of displacement/Salvataggio.h, its messages shown in order. 1
// when the project was saved whole; 0 otherwise, the last message saying
// whether nothing was saved or a journal completes the save later.
int ScriviProgetto(const std::filesystem::path& percorso);

// Reads the earlier program's text file into a new project and, when the
// whole file was read, calls `primaDiSostituire` (the windows that show the
// old project close there) and puts it in place of the open project; returns
// 1. Otherwise tells the user why and returns 0: the open project is then
// untouched.
int ImportaTestoZEF(const std::filesystem::path& percorso,
                    const std::function<void()>& primaDiSostituire = nullptr);
