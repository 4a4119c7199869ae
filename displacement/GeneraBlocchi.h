#pragma once
// Blocks and interfaces of a generated model: the outline polygons of
// `GeometriaCorrente` are cut into cells, each cell becomes a rigid block,
// the cell corners shared points and the cell edges interfaces, which then
// get their stiffness and strength from the blocks' materials and the
// support lines.
#include <vector>

class cModello;
class cPoligono;
class cSegmento;

// Tolerances and offsets of the cutting.
inline constexpr double TOLL_PUNTO_BLOCCO = 1e-6;         // a cell corner is an existing point
inline constexpr double TOLL_VERTICE_ESTREMO = 1e-8;      // the slip-surface ends among the vertices
inline constexpr double TOLL_QUOTA_RINFORZO = 1e-4;       // a cut this near a reinforcement level ...
inline constexpr double SCOSTAMENTO_TAGLIO_RINFORZO = 0.05;  // ... moves this far up
inline constexpr double ESTENSIONE_TAGLIO = 100.0;        // second point of a cutting line
// Interface directions within this of an axis are horizontal or vertical.
inline constexpr double TOLL_DIREZIONE_ASSE = 0.001;
// Shear stiffness kept on the horizontal interfaces of a horizontal double-wedge model.
inline constexpr double RIDUZIONE_KS_DOPPIO_CUNEO = 0.01;
inline constexpr double GRADI_IN_RADIANTI = 0.017453292519943295;

// Cells, points, blocks and interfaces (by the grid segments when perStrati
// is 1 and the geometry holds some, else by columns and rows).
void GeneraBlocchiInterfacce(cModello* m, int colonne, int righe, int perStrati, int spigoli, int riservato,
                             const cSegmento* direzione);
// Every outline polygon cut into colonne x righe cells over its bounding
// box (in the frame of `direzione` when given); with `spigoli` the column
// cuts follow the x of the slip-surface vertices.
std::vector<cPoligono> TagliaGeometria(const cModello* m, int colonne, int righe, int spigoli, int riservato,
                                       const cSegmento* direzione);
// The outline polygons cut by the lines of the grid segments.
std::vector<cPoligono> TagliaConSegmenti(const cModello* m);
// Replaces `valori` by the value nearest to each of the conteggio + 1
// regular positions origine + passo k (the first of equal distances;
// repeats kept). Returns 1.
int AdattaAiVertici(std::vector<double>& valori, int conteggio, double passo, double origine);
// Kind, stiffness and strength of every interface.
void ProprietaInterfacce(cModello* m);
