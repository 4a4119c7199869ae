#pragma once
// Beams, springs and block loads of a generated model. Inside the sliding
// body a reinforcement line ties the blocks it crosses (elements between two
// blocks) and ends in a connection element; beyond the slip surface it is
// a chain of beam nodes on Winkler springs whose limit is the pull-out
// resistance. Then the load lines and concentrated loads of the geometry
// load the blocks.
#include "geometry/PointR.h"

class cModello;
struct cTrave;

// Length of a beam element in a divided line, m.
inline constexpr double LUNGHEZZA_ELEMENTO = 0.2;
// A beam node within this of a point is that point's node, m.
inline constexpr double TOLL_NODO_TRAVE = 0.001;
// Spring stiffness and third value per metre of element.
inline constexpr double RIGIDEZZA_MOLLA = 350000.0;
inline constexpr double VALORE3_MOLLA = 1.0e7;
// Load lines whose four values sum below this carry nothing.
inline constexpr double CARICO_LINEA_MINIMO = 0.001;
// Overlaps shorter than this are no contact; resultants smaller than this are no force.
inline constexpr double SOVRAPPOSIZIONE_MINIMA = 1e-6;
inline constexpr double FORZA_MINIMA = 1e-5;
// Stiffness kept on an outline interface that the earth thrust pulls away.
inline constexpr double RIDUZIONE_SPINTA = 0.05;

// End flags of an element (cElementoTrave::flagEstremi).
inline constexpr int ESTREMI_NODI = 0;
inline constexpr int ESTREMI_CONNESSIONE = 1;  // block, then beam node
inline constexpr int ESTREMI_BLOCCHI = 3;

// Elements and beam nodes of every reinforcement line; the element count.
int GeneraTravi(cModello* m);
// A line starting at the geometry's `inizio`: a connection element from the
// block at its start, then a divided chain. The line's flag becomes
// anchored only.
void TraveConConnessione(cModello* m, cTrave* linea, int indice);
// The inside part of a reinforcement: elements between the blocks it
// crosses and, before its anchored part, a connection element.
void TraveAttraversoBlocchi(cModello* m, cTrave* linea, int indice);
// The beam node within TOLL_NODO_TRAVE of the point, appended when none.
int NodoTrave(cModello* m, PointR punto);
// Springs under the anchored elements (beam-node ends only: the block end
// of a connection element gets none) and the limit forces of the elements
// between blocks.
void GeneraWinkler(cModello* m);
// Load lines and concentrated loads onto the blocks.
void CarichiBlocchi(cModello* m);
