#pragma once
// The declarations the N.T.C. (point 10.2) ask of a designer who used a
// calculation program: the kind of analysis, the origin and reliability of
// the program, how the results are presented, a reasoned judgement of their
// acceptability, and places for date and signature. Only under the N.T.C.
// codes and not for debris-flow barriers; the last chapter of the report.
class GeneratoreRelazione;

void ScriviDichiarazioniNTC(GeneratoreRelazione& r);
