#pragma once
// The dynamic results that the models claim after accelerograms' results
// were discarded. Discarding only marks the accelerogram in the project's
// list (model/Accelerogrammi.h) and its files wait for the next save, while
// each model's .mgr still lists it among the accelerograms analysed. From the
// discard on, a model in memory no longer lists it; the save writes again
// the .mgr of every listed model that lists it before its files go, so that a
// project saved after a discard reopens without it, and one left with "No"
// reopens whole.
#include <filesystem>
#include <string>

class cModello;

// Drops from the model the accelerograms whose results were discarded: the
// shown one becomes the first left (-1 none), the dynamic flag clears when
// none is left, and dynamic results applied of a dropped one count as not
// applied. True when anything was dropped.
bool TogliRisultatiScartati(cModello& m);

// After accelerograms' results were discarded: the current model drops them
// (and is then a new object, so that the views that read the old one read
// again), and every row of the model list whose model holds no dynamic
// results left says so (each other model read from its .mgr beside
// `progetto`). Nothing on disk changes. True when the current model or a row
// changed.
bool ModelliSenzaRisultatiScartati(const std::filesystem::path& progetto);

// After a save of the project at `progetto`, before the discarded results'
// files are deleted: the .mgr of each listed model that still lists them is
// written again without them (safely: a failed write keeps the old file).
// False, with the reason in `errore`, when one could not be written.
bool RiscriviModelliSenzaScartati(const std::filesystem::path& progetto, std::string* errore);

// No model is left: no accelerogram has results (its results box clears).
void AccelerogrammiSenzaModelli();
