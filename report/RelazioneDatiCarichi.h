#pragma once
// The last data chapters: the loads of every load condition with the
// combination factors of the variable ones, the seismic data of the site and
// the calculation options.
class GeneratoreRelazione;

// Nothing when the project has no loads. Conditions 0 and 1 (self weight and
// earth thrust) are never listed.
void ScriviCondizioniCarico(GeneratoreRelazione& r);
// Not for debris-flow barriers.
void ScriviDatiSisma(GeneratoreRelazione& r);
void ScriviOpzioniCalcolo(GeneratoreRelazione& r);
