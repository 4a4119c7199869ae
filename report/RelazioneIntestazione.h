#pragma once
// The opening of the calculation report: the project identification (the
// first text of the body, no heading) and the chapter "Normative di
// riferimento", the laws and decrees the calculation rests on, completed by
// the project's building code. Debris-flow barriers have no such chapter.
class GeneratoreRelazione;

void ScriviDatiGenerali(GeneratoreRelazione& r);
void ScriviNormeRiferimento(GeneratoreRelazione& r);
