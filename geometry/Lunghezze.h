#pragma once
// Lengths as the program compares them, and the grids it rounds them to.
//
// Lengths are in metres. The program resolves them to a tenth of a
// millimetre: two lengths that round to the same whole tenth of a millimetre
// are equal. So a level summed from typed thicknesses equals the level typed,
// and a gap equals the step it was cut by, however their last bits fall.
// Rounding is that of `Arrotonda` (halves up) kept as a double: no range
// limit and no warning. A NaN is neither smaller nor greater than any length.
#include "geometry/Numerica.h"

// value x scale, rounded to a whole number, is the value on that grid. Some
// checks round at a coarser grid than the resolution: they name it here.
inline constexpr double SCALA_CENTIMETRI = 100.0;
inline constexpr double SCALA_MILLIMETRI = 1000.0;
// The program's resolution.
inline constexpr double SCALA_DECIMILLIMETRI = 10000.0;

// The length in whole tenths of a millimetre.
inline double Decimillimetri(double metri) { return ArrotondaReale(metri * SCALA_DECIMILLIMETRI); }

// a < b and a > b at the program's resolution.
inline bool LunghezzaMinore(double a, double b) { return Decimillimetri(a) < Decimillimetri(b); }
inline bool LunghezzaMaggiore(double a, double b) { return Decimillimetri(a) > Decimillimetri(b); }
