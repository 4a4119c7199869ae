#pragma once
// The conversion tool's arithmetic: nine pages of units with tables of their
// own, independent of the project's unit system. A table page converts with
// input x T[from][to] (T[i][j] = units j in one unit i); the flow and velocity
// pages with input / f[from] x f[to] (f = amount of each unit in one cubic
// metre per hour, or in one metre per second).
#include <string>
#include <vector>

enum PaginaConversione : int {
  CONV_FORZE = 0,
  CONV_PRESSIONI = 1,
  CONV_PESI = 2,
  CONV_LUNGHEZZE = 3,
  CONV_SUPERFICI = 4,
  CONV_VOLUMI = 5,
  CONV_ANGOLI = 6,
  CONV_PORTATE = 7,
  CONV_VELOCITA = 8,
};
inline constexpr int NUM_PAGINE_CONVERSIONE = 9;

struct DescrizionePagina {
  const char* titolo;
  std::vector<const char*> da;  // items of the from group
  std::vector<const char*> a;   // items of the to group (the angles spell one differently)
  int daIniziale;
  int aIniziale;
  int decimali;    // of the input field
  double massimo;  // upper limit of the input
};

const DescrizionePagina& Pagina(int pagina);

// The inputs of the nine pages: 1.0 at start-up, kept for the whole run.
extern double ValoriConversione[NUM_PAGINE_CONVERSIONE];

// The converted value; 0 for a page or an item outside the tables.
double Converti(int pagina, int da, int a, double valore);
// The result as shown: general format with 12 significant digits and an
// exponent of at least four digits, the shown decimal separator.
std::string TestoConversione(int pagina, int da, int a, double valore);

// The slope in % of the angle `valore` in unit `da` of the angles page:
// "Verticale" at 90 degrees, "Impossibile" above (never a negative slope).
std::string TestoPendenza(int da, double valore);

// Delphi-style general format: fixed when the integer digits fit the
// precision and |x| >= 1e-5, else d.dddE+dddd with at least `cifreEsponente`
// exponent digits (0..4, more count as 4); trailing zeros dropped; the shown
// separator.
std::string FormatoGenerale(double valore, int precisione, int cifreEsponente);
