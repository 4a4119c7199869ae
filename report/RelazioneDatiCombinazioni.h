#pragma once
// "Descrizione combinazioni di carico": for every design combination chosen
// for the report, its heading and the table of its load conditions with the
// partial factor, the combination factor and the effect of each (under the
// allowable-stress code the combination factor only). Not for debris-flow
// barriers. The selection is first made one entry per current combination.
class GeneratoreRelazione;

void ScriviCombinazioni(GeneratoreRelazione& r);
