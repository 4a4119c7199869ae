#pragma once
// The displacement-model chapters of the report that summarise each selected
// model: the list of the models with the analyses they hold, the static and
// the dynamic summary (one row per model with results of that kind) and the
// modal results (one table per model with modal results).
//
// Values: forces in kg and displacements in cm reach the report in the
// project's units; times in s, equilibrium errors and modal participations in
// per cent. 1.0E20 and -1.0E20 mark a value the solver did not give and print
// "--". A model left out is named once, under the model list; a dynamic
// header that cannot be read gives "--" in its row and a sentence after the
// table.
class GeneratoreRelazione;

void ScriviElencoModelliCalcolati(GeneratoreRelazione& r);
void ScriviSintesiModelloStatico(GeneratoreRelazione& r);
void ScriviSintesiModelloDinamico(GeneratoreRelazione& r);
void ScriviAnalisiModale(GeneratoreRelazione& r);

// The modal values of one eigenvalue: omega = sqrt(lambda) (0 for lambda not
// above 0), the period 2 pi / omega (99999.9 for omega not above 1e-8) and
// the frequency 1 / period.
struct ValoriModali {
  double omega = 0.0;
  double periodo = 0.0;
  double frequenza = 0.0;
};
ValoriModali CalcolaValoriModali(double autovalore);
