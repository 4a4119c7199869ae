#pragma once
// The entries into the displacement models that the model manager, the result
// windows and the report use: making the model of a failure mechanism the
// current one, the name of the accelerogram a model shows, and the model
// tables of the report.
//
// Mechanisms: 0 compound surface (`superficie` indexes SuperficiComposte), 1
// double wedge (the surface of the combination), 2 thrust wedge (the last
// critical wedge along the facing of the combination's thrust results).
#include <string>

class cModello;
class cRelazione;

// Clears *caricato when given. A model already listed for the key is loaded
// as the current one (*caricato = 1) and 0 is returned. Otherwise the
// mechanism must qualify: a compound surface that exists and is not empty
// under a design combination that serves the checks, a double wedge that is
// not empty, a thrust wedge that exists; then the model is generated and the
// generator's result returned (displacement/GeneraModello.h): the body is
// the compound surface's polygon between its two profile crossings, or the
// mechanism polygon from its vertex 0 to the point `PoligonoMeccanismo`
// gives. 0 when it does not qualify and for any other mechanism.
int PreparaModello(int tipo, int superficie, int combinazione, int* caricato = nullptr);

// The name of the model's current accelerogram in upper case; empty when it
// has none or the accelerogram list does not know it.
std::string NomeAccelerogrammaModello(const cModello& modello);

// Tables of each model chapter of the report: the chapter flag times the
// selected models that have results of that kind, times the four sub-flags
// added up for the static and the dynamic chapters. A model's results are
// looked at after making it the current one, so the last selected model stays
// current; a model that cannot be made current counts as one without results.
int TabelleModelloStatico(const cRelazione& r);
int TabelleModelloDinamico(const cRelazione& r);
int TabelleModelloModale(const cRelazione& r);

// The number of displacement models the project lists.
int NumeroModelli();
