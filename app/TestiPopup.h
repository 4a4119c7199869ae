#pragma once
// The lines of the small windows that show the values under the mouse beside
// the drawings: earth pressures and foundation pressure, the double-wedge
// mechanism of a combination, the slice under the mouse. Every value line is
// the prefix, the value in display units (2 decimals) and, where a unit
// follows, a blank and the unit name. Points are in the drawing's logical
// units (ScalaDisegno per metre), y up.
#include <array>
#include <optional>
#include <string>

#include "geometry/PointR.h"

class cPoligono;
class cSuperficieScorrimento;
class cStriscia;

// Kinds of the pressure window.
enum TipoVisValore : int {
  VIS_PRESSIONI_TOTALI = 1,
  VIS_PRESSIONI = 2,
  VIS_PRESSIONI_FONDAZIONE = 5,
};

// The vertex of a pressure line shown for a reference level: the line is
// taken upside down (y times -1); its first vertex when the first ordinate is
// not below the reference, the last when the last is not above it, otherwise
// the nearer of the first pair that brackets it (the second on a tie). -1 for
// an empty line.
int VerticePressione(const cPoligono& linea, double riferimento);
// The vertex of the diagram of kind 1 or 2 under the point; -1 when none.
int VerticeSottoPunto(int tipo, const PointR& punto);

struct LineePressione {
  std::string titolo;
  std::array<std::string, 3> righe;
};
// Kinds 1 and 2 for combination c (-1 none) and the vertex: empty lines when
// there is no such combination, result or vertex.
LineePressione TestiPressione(int tipo, int combinazione, int vertice);
// Kind 5: the foundation pressure at the point's abscissa, kept within the
// foundation of the block.
LineePressione TestiPressioneFondazione(const PointR& punto, int combinazione);

// The seven lines of double-wedge surface `indice`; nothing without such a
// surface or without its per-reinforcement results.
std::optional<std::array<std::string, 7>> TestiDoppioCuneo(int indice);

// The fourteen lines of a slice of surface number `numero` (0-based). Lines
// 13 and 14 are empty optionals unless the method is Janbu: they then keep
// what they showed.
std::array<std::optional<std::string>, 14> TestiStriscia(const cStriscia& s, int indiceStriscia, int numero);
