#pragma once
// The converted text file of the earlier program ("MM_CONVERT_ZEF11"): one
// whole project as formatted numbers in internal units, in a fixed order of
// record groups, names as blank-free tokens with '&' for a blank, text in
// Windows-1252. It is read with '.' as the decimal point whatever the user's
// locale.
//
// The file is never trusted: it is read into a project of its own, and a file
// that ends early, holds a malformed number, an impossible count or value, or
// an index to a record it does not hold is refused with the line where that
// was found. The open project changes only once a whole file was read.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

struct Progetto;

// The first token of a converted file.
inline constexpr const char* MagicoTestoZEF = "MM_CONVERT_ZEF11";
// Shown when the first token is not the magic one.
inline constexpr const char* MessaggioNonZEF = "Il file selezionato non è un file dati di ZEF";

struct EsitoImportazione {
  bool letto = false;
  bool nonZEF = false;   // the first token is not MagicoTestoZEF
  int riga = 0;          // 1-based line of the fault, 0 when read
  std::string messaggio;  // Italian, names the line; empty when read
};

// Reads a converted file held in memory into `p`, which must be a new project
// (ProgettoNuovo): what the file lacks keeps its new-project value. On
// failure `p` holds a partial read and is to be thrown away. Touches no global.
EsitoImportazione LeggiTestoZEF(const char* dati, size_t n, Progetto& p);
