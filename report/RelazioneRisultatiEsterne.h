#pragma once
// The external-check chapters of the report: the earth thrust per design
// combination, the resultants on the foundation plane and the bearing
// capacity check. Their safety factors are in the summary chapter.
class GeneratoreRelazione;

// "Risultati spinta": the static thrust, the seismic increment (seismic
// combinations) and the water thrust (projects with a water table).
void ScriviRisultatiSpinta(GeneratoreRelazione& r);
// "Risultanti al piano di posa", then "Verifica a carico limite".
void ScriviRisultantiFondazione(GeneratoreRelazione& r);
