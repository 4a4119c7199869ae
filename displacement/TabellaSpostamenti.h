#pragma once
// The cells of the two displacement tables of a model: one row per block,
// then one per beam node, read from a displacement vector (the model's own
// for the static table, the step's for the dynamic one).
//
// Static table, data columns 1..5: "N°", "X; Y " (position in the LUNG1
// display unit), "Ux ", "Uy " (cm, which the grid shows in the LUNG2 display
// unit), "Phi [°]" (degrees as text, "---" for a node). The dynamic table has
// the same columns without the position: 1 "N°", 2 "Ux ", 3 "Uy ", 4 "Phi [°]".
//
// Rows count from 1 as the grid does; a row past the model's blocks and nodes
// is empty. A degree of freedom whose index lies outside the vector (every
// one when nothing could be read) reads "--", as the report prints it.
#include <string>

#include "controls/Unita.h"
#include "geometry/PointR.h"
#include "platform/CanvasTipi.h"

class cModello;
class Vettore;

// Row colours (cell background) and the swatches.
inline constexpr TColor COLORE_RIGA_BLOCCO = 0x00E6E1E6;
inline constexpr TColor COLORE_RIGA_NODO = 0x00DCFADC;

// The text of a value that could not be read.
inline constexpr const char* TESTO_SENZA_VALORE = "--";
// "Phi [°]" of a node, which has no rotation of its own in the table.
inline constexpr const char* TESTO_SENZA_ROTAZIONE = "---";

enum class TabellaSpostamenti { Statica, Dinamica };

// The rows of the model: blocks + nodes.
int RigheSpostamenti(const cModello& m);

// The item of data row r (from 1): block or node, its 1-based number within
// its kind, its reference point (a block's centroid) and its degree-of-freedom
// indices. False past the rows.
struct VoceSpostamenti {
  bool blocco = true;
  int numero = 0;
  PointR punto;
  const int* gdl = nullptr;  // three indices
};
bool VoceRiga(const cModello& m, int r, VoceSpostamenti* voce);

// Whether u holds an entry i, and that entry (0 for an index outside it).
bool NelVettore(const Vettore& u, int i);
double ValoreGdl(const Vettore& u, int i);

// What the grid is handed for a cell: nothing, an int, a real in the column's
// internal unit, or a text shown as it is.
struct CellaSpostamenti {
  enum Tipo { VUOTA, INTERO, REALE, TESTO };
  Tipo tipo = VUOTA;
  double valore = 0.0;
  std::string testo;
  TColor colore = COLORE_RIGA_BLOCCO;  // the row's background
};

// Data column c, data row r of the table over u.
CellaSpostamenti CellaTabellaSpostamenti(const cModello& m, const Vettore& u, TabellaSpostamenti t, int c, int r);

// The columns of the tables as the window sets them.
struct ColonnaSpostamenti {
  const char* intestazione;  // the unit label follows, as the grid appends it
  const char* suggerimento;  // null: none
  int tipoDato;              // the grid's data type: 0 double, 1 int, 3 text
  TipoUnita unita;
  int decimali;
  int larghezza;
  int allineamento;  // 1 centre, 2 right
};
// Column c (from 1) of the table; null past its columns.
const ColonnaSpostamenti* ColonnaTabellaSpostamenti(TabellaSpostamenti t, int c);
int ColonneSpostamenti(TabellaSpostamenti t);
