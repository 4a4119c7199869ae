#pragma once
// Generation of a displacement model from a failure mechanism of the open
// project: the sliding body becomes the model geometry (materials, grid
// segments, reinforcement lines, support and load lines), then blocks and
// interfaces (GeneraBlocchi.h), beams, springs and block loads
// (GeneraTravi.h). The new model is listed in `ElencoModelli`, becomes
// `ModelloCorrente` with its geometry `GeometriaCorrente`, and is written
// to its .mgr beside the project file.
//
// Model units: m, kgf, s. Soil moduli and cohesion of the project (per cm²)
// are multiplied by FATTORE_UNITA_TERRENO.
#include "geometry/PointR.h"

class cGeometria;
class cModello;
class cPoligono;
class cSegmento;

// Length of the connection element, m: set by GeneraModello from the
// option (cm) and read by the stages that follow.
extern double LunghezzaConnessione;

inline constexpr double FATTORE_UNITA_TERRENO = 10000.0;
// Smallest design cohesion given to the fill material (before the unit factor).
inline constexpr double COESIONE_MINIMA_MODELLO = 0.0001;
// A reinforcement's start is moved this far into the body before its
// crossings with the outline are looked for.
inline constexpr double SCOSTAMENTO_INIZIO_RINFORZO = 0.01;
// Reinforcement pieces shorter than this give no line.
inline constexpr double LUNGHEZZA_MINIMA_LINEA = 0.04;
// Half-length of the horizontal grid segments.
inline constexpr double SEMILUNGHEZZA_GRIGLIA = 100.0;
// Two points closer than this (squared distance) are the same point.
inline constexpr double COINCIDENZA_QUADRATA = 1e-16;

// Flag bits of a reinforcement line (cTrave::flag).
inline constexpr int LINEA_INTERNA = 1;     // inside the sliding body
inline constexpr int LINEA_ANCORATA = 2;    // anchored beyond the slip surface, or wholly outside

// Mechanism `tipo` (0 compound surface, 1 double wedge, 2 wedge) of design
// combination `combinazione` with body `corpo` (null: the block outline) and
// the ends of its slip surface. 1 when the model was generated and made
// current; 0 with an Italian message when the fill has no elastic modulus,
// the block counts are out of their limits (ControllaBlocchiModello) or the
// body gives no block: then nothing changes, the list included.
int GeneraModello(int combinazione, int tipo, int superficie, const cPoligono* corpo, PointR inizio, PointR fine);

// Material 1 (the fill under the combination) and material 2 (the
// reinforcement lines) appended to `GeometriaCorrente`.
void GeneraMateriali(int combinazione);
// One horizontal grid segment halfway between each two consecutive
// reinforcement levels.
void GeneraSegmentiGriglia(cGeometria* geometria);
// The reinforcement lines of `GeometriaCorrente` from the block's layers.
// A layer is used when its level lies between the two ends of the slip
// surface (ends included).
void GeneraLineeRinforzi();

// Second stage: blocks, interfaces and their properties, beams, springs,
// loads, restraints and the numbering. Without a polygon in the geometry
// it shows "Definire la gemetria" and returns 0; else 1.
int GeneraBlocchi(cModello* m, int colonne, int righe, int perStrati, int senzaInterfacce, int spigoli,
                  int riservato, const cSegmento* direzione);
