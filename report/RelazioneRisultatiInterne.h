#pragma once
// The internal-check chapter of the report: the force in every reinforcement
// under the planar, double-wedge and rotational mechanisms, then per
// mechanism the check of every reinforcement against sliding, pull-out and
// tension. Combinations or reinforcements without stored results show "--".
class GeneratoreRelazione;

void ScriviVerificheInterne(GeneratoreRelazione& r);
