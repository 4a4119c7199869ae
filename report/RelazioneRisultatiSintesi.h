#pragma once
// The first result chapters of the report: the debris-flow impact results
// and the summary of the safety factors (external, internal and compound
// checks) per design combination.
class GeneratoreRelazione;

// "Risultati impatti": one row per check level of the debris flow; only for
// a debris-flow barrier. Levels without a stored record are left out.
void ScriviRisultatiImpatti(GeneratoreRelazione& r);
// "Sintesi - Fattori di sicurezza", with the external, internal and compound
// sections chosen in the report options.
void ScriviSintesiSicurezza(GeneratoreRelazione& r);
