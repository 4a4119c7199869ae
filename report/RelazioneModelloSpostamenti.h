#pragma once
// The displacement tables of the report for every selected model: one row per
// block (its centroid) or per beam node, with the displacements in x and y and
// the rotation. The static tables read the model's own displacement vector,
// the dynamic ones the step of the displacement file at the time of the
// largest reinforcement force (round(tSr / dt) + 1). A degree of freedom
// outside the vector reads "--", as does every value of a step that could not
// be read or placed (a time step that is not positive places none); a
// sentence then says why.
class GeneratoreRelazione;

void ScriviSpostamentiBlocchi(GeneratoreRelazione& r, bool dinamica);
void ScriviSpostamentiNodi(GeneratoreRelazione& r, bool dinamica);
