#pragma once
// Numbers as the user reads and types them. Only what is shown on screen or
// typed goes through here, and it follows the user's decimal separator; files,
// DXF and the report never do (they use platform/LocaleC.h and a point).
#include <string>

// The decimal separator shown and typed, '.' or ','. While the calling thread
// holds a LocaleC (a file or the report is being written) it is that locale's
// point, so text made here for a file never depends on the user. Otherwise the
// one given to ImpostaSeparatoreDecimale, else the process locale's.
char SeparatoreDecimale();
// The Qt layer passes the user's separator once at start-up; 0 goes back to the
// C library's locale. Anything but '.' or ',' counts as 0.
void ImpostaSeparatoreDecimale(char separatore);

// Fixed notation with `decimali` decimals (0..18) and the shown separator. The
// value is first rounded to `precisione` significant digits (1..17) and then to
// the decimals, halves away from zero, so 2.675 shows as 2.68 and the binary
// noise of a double never reaches the screen. A value with more integer digits
// than `precisione` is written in exponent form; -0.00 reads 0.00; infinities
// and NaN read INF, -INF, NAN.
std::string FormatoFisso(double valore, int decimali, int precisione = 15);

// Exponent notation with `cifre` significant digits (at least 1) and an exponent
// of at least two digits with its sign: 1.5E-04.
std::string FormatoEsponenziale(double valore, int cifre);

// A real number as the user types it: blanks around, an optional sign, digits
// with at most one shown separator, an optional exponent (E or e, optional
// sign, digits). Empty text, a lone sign or separator, a dangling exponent
// ("1E", "1E-"), words, infinities and values beyond the range of a double are
// not numbers: false, and *valore is left alone.
bool LeggiReale(const std::string& testo, double* valore);

// An integer as the user types it: blanks around, an optional sign, digits,
// inside the range of int32. Otherwise false, and *valore is left alone.
bool LeggiIntero(const std::string& testo, int* valore);
