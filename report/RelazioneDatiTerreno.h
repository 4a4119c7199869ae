#pragma once
// Data chapters of the ground: the soils with their strength and
// deformability, the stratigraphy (or, for a debris-flow barrier, the
// foundation soil), the upstream and downstream ground profile, the water
// table and the debris-flow data. Values in the project's display units.
#include <string>
#include <vector>

#include "controls/Unita.h"
#include "geometry/PointR.h"

class GeneratoreRelazione;

void ScriviTerreni(GeneratoreRelazione& r);
void ScriviStratigrafia(GeneratoreRelazione& r);
// The upstream profile and then, always, the downstream one.
void ScriviProfiloTerreno(GeneratoreRelazione& r);
void ScriviProfiloValle(GeneratoreRelazione& r);
void ScriviProfiloFalda(GeneratoreRelazione& r);
// Debris-flow barriers only.
void ScriviDatiColata(GeneratoreRelazione& r);

// The name of soil `indice` as RTF text; "--" for an index with no soil.
std::string NomeTerrenoRelazione(int indice);

// A table of points, four to a row: number, x and y of each, "--" in place
// of the coordinates after the last point. Ground profiles and the block's
// outline are lengths; a friction diagram is a pressure and a coefficient,
// with its own header, and its numbers centred.
struct ColonnePunti {
  const char* corpo;      // body alignments of one group of three columns
  const char* testataX;   // header of the two value columns
  const char* testataY;
  bool unitaY;            // the unit of y in the units row
  TipoUnita tipoX, tipoY;
};
inline constexpr ColonnePunti PUNTI_LUNGHEZZE = {"RRR", "X", "Y", true, LUNG1, LUNG1};
// With no points, a sentence in place of the table.
void ScriviTabellaPunti(GeneratoreRelazione& r, const std::vector<PointR>& punti,
                        const ColonnePunti& colonne = PUNTI_LUNGHEZZE);
