#pragma once
// The first data chapter, "Normativa": the building code of the project, the
// partial factors of its static and seismic combinations and the safety
// factors its checks require. Retaining structures only.
class GeneratoreRelazione;

void ScriviDatiNormativa(GeneratoreRelazione& r);
