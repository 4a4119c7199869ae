#pragma once
// The resultant diagram of the distributed loads of a combination, for the
// drawings: intensity against abscissa. Points are sorted by abscissa; where
// the intensity jumps (at the end of a load) two points share the abscissa,
// the value from the left first, so that adjacent or nested loads keep their
// own intensities and the diagram's area is the sum of the loads'.
#include <span>
#include <vector>

#include "geometry/PointR.h"
#include "model/ParametriProgetto.h"

struct CaricoProfilo;

// Abscissae closer than this are one.
inline constexpr double TOLLERANZA_DIAGRAMMA = 1e-5;
inline constexpr const char* MESSAGGIO_RISULTANTE_CARICHI = "Errore sulla risultante dei carichi";

// Adds distributed load c times m: its intensity at every point strictly
// inside [Xi, Xf], its end values at Xi and Xf on the side inside the load
// (points made there when missing). A load with no length, or reversed, adds
// nothing.
void SommaCaricoDiagramma(std::vector<PointR>& diagramma, const CaricoProfilo& c, double m);

// The diagram of the distributed loads of `moltiplicatori` (items naming a
// load outside `carichi` are skipped), as a closed outline: the top from the
// first abscissa to the last, then (last x, 0) and (first x, 0) where the end
// values exceed 0.0001 in size. Shows MESSAGGIO_RISULTANTE_CARICHI when its
// area differs from the loads' by more than 0.01. Empty without distributed loads.
std::vector<PointR> DiagrammaCarichi(std::span<const CaricoProfilo> carichi,
                                     std::span<const MoltiplicatoreCarico> moltiplicatori);
