#pragma once
// Outlines of arrows, as five points: base, tip, the two barbs, the tip again.
#include "geometry/PointR.h"

// Arrow of length L from the base, turned clockwise by `angolo` (radians)
// from +x: barbs 2h behind the tip and h to each side, h = 0.05 L.
void PuntiFreccia(PointR out[5], const PointR& base, double lunghezza, double angolo);
// Arrow in device points from P1 to P2: barbs at 90 per cent of the length,
// half-width a twentieth of it.
void PuntiFrecciaSchermo(const TPoint& p1, const TPoint& p2, TPoint out[5]);
