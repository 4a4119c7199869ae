/*
 * Turns a model and a displacement vector into grid cells. A row number is first resolved to a
 * block or a node with its degree-of-freedom indices; each index is then checked against the
 * vector before it is used, so a missing value becomes text rather than a read out of bounds. The
 * column descriptions sit in two constant arrays whose sizes give the column counts, and their
 * order must stay in step with the cases of the cell switch.
 */
#include "displacement/TabellaSpostamenti.h"

#include <numbers>

#include "displacement/Modello.h"
#include "geometry/Vettore.h"

namespace {

// Data types as the grid numbers them.
constexpr int REALE = 0, INTERO = 1, TESTO = 3;
constexpr int CENTRO = 1, DESTRA = 2;

// Position and rotation are declared as text because their cells arrive already formatted, while
// the two displacements stay numbers for the grid to convert.
constexpr ColonnaSpostamenti ColonneStatica[] = {
    {"N°", "Indice blocco/elemento", INTERO, UDIM, 2, 47, CENTRO},
    {"X; Y ", nullptr, TESTO, LUNG1, 2, 98, DESTRA},
    {"Ux ", "Spostamenti in direzione X", REALE, LUNG2, 6, 86, DESTRA},
    {"Uy ", "Spostamenti in direzione Y", REALE, LUNG2, 6, 94, DESTRA},
    {"Phi [°]", "Rotazione", TESTO, UDIM, 6, 104, DESTRA},
};

constexpr ColonnaSpostamenti ColonneDinamica[] = {
    {"N°", "Indice blocco/elemento", INTERO, UDIM, 2, 40, CENTRO},
    {"Ux ", "Spostamenti in direzione X", REALE, LUNG2, 6, 105, DESTRA},
    {"Uy ", "Spostamenti in direzione Y", REALE, LUNG2, 6, 103, DESTRA},
    {"Phi [°]", "Rotazione", TESTO, UDIM, 6, 96, DESTRA},
};

CellaSpostamenti Testo(std::string t) {
  CellaSpostamenti c;
  c.tipo = CellaSpostamenti::TESTO;
  c.testo = std::move(t);
  return c;
}

CellaSpostamenti Numero(CellaSpostamenti::Tipo tipo, double v) {
  CellaSpostamenti c;
  c.tipo = tipo;
  c.valore = v;
  return c;
}

}  // namespace

int RigheSpostamenti(const cModello& m) { return m.nBlocchi() + m.nNodi(); }

// The entry is written only on success. Its gdl is a pointer, not a copy of the indices, so it
// must not outlive the model's item.
bool VoceRiga(const cModello& m, int r, VoceSpostamenti* voce) {
  const int i = r - 1;
  if (i < 0 || i >= RigheSpostamenti(m)) return false;
  const bool blocco = i < m.nBlocchi();
  // The cast gives both branches the same base type. With 3 blocks and 2 nodes, row 4 has i = 3
  // and so reaches node element 0, numbered 1.
  const cPunto& p = blocco ? static_cast<const cPunto&>(m.blocchi[static_cast<size_t>(i)])
                           : m.nodi[static_cast<size_t>(i - m.nBlocchi())];
  voce->blocco = blocco;
  voce->numero = blocco ? i + 1 : i - m.nBlocchi() + 1;
  voce->punto = p.posizione;
  voce->gdl = p.gdl;
  return true;
}

bool NelVettore(const Vettore& u, int i) { return i >= 0 && i < u.Dimensione(); }

double ValoreGdl(const Vettore& u, int i) { return NelVettore(u, i) ? *u[i] : 0.0; }

CellaSpostamenti CellaTabellaSpostamenti(const cModello& m, const Vettore& u, TabellaSpostamenti t, int c, int r) {
  VoceSpostamenti v;
  if (!VoceRiga(m, r, &v)) return {};
  // The dynamic table has no position column: its columns from 2 on are the static ones from 3.
  const int k = t == TabellaSpostamenti::Dinamica && c >= 2 ? c + 1 : c;
  CellaSpostamenti cella;
  // Dynamic column 4 arrives here as 5, the rotation; dynamic column 5 becomes 6 and ends in the
  // empty default.
  switch (k) {
    case 1:
      cella = Numero(CellaSpostamenti::INTERO, v.numero);
      break;
    case 2:
      cella = Testo(FormattaValore(v.punto.x, LUNG1, 2) + "    " + FormattaValore(v.punto.y, LUNG1, 2));
      break;
    // k - 3 selects index 0 for x and 1 for y; an entry of 0.0125 is handed over as 1.25.
    case 3:
    case 4:
      // Metres to centimetres, the column's internal unit.
      cella = !NelVettore(u, v.gdl[k - 3]) ? Testo(TESTO_SENZA_VALORE)
                                            : Numero(CellaSpostamenti::REALE, ValoreGdl(u, v.gdl[k - 3]) * 100.0);
      break;
    case 5:
      if (!v.blocco)
        cella = Testo(TESTO_SENZA_ROTAZIONE);
      else if (!NelVettore(u, v.gdl[2]))
        cella = Testo(TESTO_SENZA_VALORE);
      else
        cella = Testo(FormattaValore(ValoreGdl(u, v.gdl[2]) * 180.0 / std::numbers::pi, UDIM, 6));
      break;
    default:
      return {};
  }
  // Set after the switch because each case replaces the whole cell, colour included.
  cella.colore = v.blocco ? COLORE_RIGA_BLOCCO : COLORE_RIGA_NODO;
  return cella;
}

const ColonnaSpostamenti* ColonnaTabellaSpostamenti(TabellaSpostamenti t, int c) {
  if (c < 1 || c > ColonneSpostamenti(t)) return nullptr;
  return t == TabellaSpostamenti::Statica ? &ColonneStatica[c - 1] : &ColonneDinamica[c - 1];
}

int ColonneSpostamenti(TabellaSpostamenti t) {
  return t == TabellaSpostamenti::Statica ? static_cast<int>(std::size(ColonneStatica))
                                          : static_cast<int>(std::size(ColonneDinamica));
}
