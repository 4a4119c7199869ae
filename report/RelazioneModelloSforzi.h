#pragma once
// The force and stress tables of the report for every selected model: the
// axial force of every beam element of the reinforcements with their
// resultant on the facing, and the stresses at both ends of every active
// interface.
//
// The static forces are those of the static results file, read afresh for
// the model; when it cannot be read the model's heading is followed by a
// sentence, not by forces the model held before. The dynamic forces are those
// of the step of the forces file at the time of the largest reinforcement
// force (the step placed as for the dynamic displacements), under the time
// that step's record carries, beside that largest resultant from the file's
// header; what cannot be read reads "--" with a sentence. The dynamic interface stresses are not reported.
class GeneratoreRelazione;

void ScriviSforziRinforziStatico(GeneratoreRelazione& r);
void ScriviSforziRinforziDinamico(GeneratoreRelazione& r);
void ScriviTensioniInterfacce(GeneratoreRelazione& r);
void ScriviTensioniInterfacceDinamico(GeneratoreRelazione& r);
