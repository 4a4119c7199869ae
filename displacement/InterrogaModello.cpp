/*
 * Answers a click on a point, block, beam element or face with a title and numbered labels for the
 * query box. Each function returns at once with nothing set when the index finds no object, which
 * Vuoto reports. Otherwise it fills captions and values, with results shown only in the results
 * mode, except for faces, which have a single form. Values are converted from the model's metres
 * and radians before they are formatted in the project's units.
 */
#include "displacement/InterrogaModello.h"

#include <cmath>
#include <numbers>

#include "controls/Unita.h"
#include "displacement/Modello.h"
#include "displacement/Trave.h"

namespace {

constexpr double GRADI = 180.0 / std::numbers::pi;
constexpr double CM = 100.0;
// The area kind's internal unit is the square centimetre; outlines are in metres.
constexpr double CMQ_PER_MQ = 1.0e4;

// Indices count from 0 and titles from 1, so index 0 reads "n° 1".
std::string Titolo(const char* cosa, int indice) {
  return std::string("  ") + cosa + " n° " + std::to_string(indice + 1) + "  ";
}

std::string Coordinate(const PointR& p) { return FormattaValore(p.x, LUNG1, 2) + "    " + FormattaValore(p.y, LUNG1, 2); }

std::string Etichetta(const char* testo, TipoUnita u) { return testo + EtichettaUnita(u); }

// An index outside the vector, such as -1 or any index when there are no results yet, reads as
// zero.
double Componente(const Vettore& v, int indice) {
  return indice >= 0 && indice < v.Dimensione() ? *v[indice] : 0.0;
}

// Takes the first or last stored stress point, which need not lie at the end of the face; with a
// single point both calls give the same value.
std::string Tensione(const cPolilinea& p, bool ultimo) {
  if (p.NumeroPunti() == 0) return TESTO_SENZA_TENSIONE;
  return FormattaValore(p[ultimo ? p.NumeroPunti() - 1 : 0]->y, PRESS2, 2);
}

}  // namespace

// A label set to an empty string counts as set: it blanks its place, while an unset one says
// nothing.
bool TestiInterroga::Vuoto() const {
  if (titolo) return false;
  for (const auto& l : label)
    if (l) return false;
  return true;
}

TestiInterroga InterrogaPunto(const cModello& m, int nodo, const Vettore* spostamenti, int modo) {
  TestiInterroga t;
  const cPunto* n = m.Nodo(nodo);
  if (!n) return t;
  t.Label(9) = "";
  t.Label(10) = "";
  t.titolo = Titolo("Punto", nodo);
  t.Label(1) = Etichetta("X  Y  ", LUNG1);
  t.Label(5) = Coordinate(n->posizione);
  if (modo != INTERROGA_RISULTATI) {
    for (int k : {2, 3, 4, 6, 7, 8}) t.Label(k) = "";
    return t;
  }
  t.Label(2) = Etichetta("Ux ", LUNG2);
  t.Label(3) = Etichetta("Uy ", LUNG2);
  t.Label(4) = "Phi [°]";
  // A vector from the caller takes the place of the model's own displacements and is read through
  // the same degree-of-freedom indices.
  const Vettore& u = spostamenti ? *spostamenti : m.spostamenti;
  t.Label(6) = FormattaValore(Componente(u, n->gdl[0]) * CM, LUNG2, 6);
  t.Label(7) = FormattaValore(Componente(u, n->gdl[1]) * CM, LUNG2, 6);
  t.Label(8) = FormattaValore(Componente(u, n->gdl[2]) * GRADI, UDIM, 6);
  // Only a point with a spring gets the sliding line; for others labels 9 and 10 stay blank.
  const int i = m.TrovaMolla(n);
  if (i >= 0) {
    const cWinkler& w = m.molle[static_cast<size_t>(i)];
    t.Label(9) = "Scorrimento";
    t.Label(10) = std::string(w.scorrimentoFase1 ? " SI " : " NO ") + " F(Kg)= " + FormattaValore(w.forza2, UDIM, 1) +
                  "[" + FormattaValore(w.limite, UDIM, 1) + "]";
  }
  return t;
}

TestiInterroga InterrogaBlocco(const cModello& m, int blocco, int modo) {
  TestiInterroga t;
  const cBlock* b = m.Blocco(blocco);
  if (!b) return t;
  for (int k : {9, 10, 6, 7, 8}) t.Label(k) = "";
  t.titolo = Titolo("Blocco", blocco);
  t.Label(1) = Etichetta("X  Y  ", LUNG1);
  t.Label(5) = Coordinate(b->posizione);
  if (modo != INTERROGA_RISULTATI) {
    t.Label(2) = "n° nodi";
    t.Label(6) = std::to_string(b->NumeroVertici());
    t.Label(3) = Etichetta("A ", AREA);
    // The absolute value makes the figure independent of the direction in which the outline runs;
    // 3.75 square metres are passed on as 37500 square centimetres.
    t.Label(7) = FormattaValore(std::fabs(b->Poligono().Area()) * CMQ_PER_MQ, AREA, 2);
    t.Label(4) = "";
    t.Label(8) = "";
    return t;
  }
  t.Label(2) = Etichetta("Ux ", LUNG2);
  t.Label(3) = Etichetta("Uy ", LUNG2);
  t.Label(4) = "Phi [°]";
  // Without a static solution the captions appear but the values stay the blanks set above.
  if (m.statica) {
    t.Label(6) = FormattaValore(Componente(b->spostamenti, 0) * CM, LUNG2, 6);
    t.Label(7) = FormattaValore(Componente(b->spostamenti, 1) * CM, LUNG2, 6);
    t.Label(8) = FormattaValore(Componente(b->spostamenti, 2) * GRADI, UDIM, 6);
  }
  return t;
}

TestiInterroga InterrogaElemento(const cModello& m, int elemento, int modo) {
  TestiInterroga t;
  if (elemento < 0 || elemento >= m.nElementi()) return t;
  const cElementoTrave& e = m.elementi[static_cast<size_t>(elemento)];
  t.titolo = Titolo("Elemento", elemento);
  t.Label(9) = "";
  t.Label(10) = "";
  t.Label(1) = Etichetta("Pi  ", LUNG1);
  t.Label(2) = Etichetta("Pf ", LUNG1);
  t.Label(5) = Coordinate(e.segmento.A);
  t.Label(6) = Coordinate(e.segmento.B);
  if (modo != INTERROGA_RISULTATI) {
    for (int k : {3, 4, 7, 8}) t.Label(k) = "";
    return t;
  }
  t.Label(3) = Etichetta("SNi ", FORZA1);
  t.Label(4) = Etichetta("SNj ", FORZA1);
  // A force vector still empty shows as 0 at both ends.
  t.Label(7) = FormattaValore(Componente(e.forze, 0), FORZA1, 2);
  t.Label(8) = FormattaValore(Componente(e.forze, 3), FORZA1, 2);
  const cTrave* linea = e.Trave();
  // An element whose line carries this flag has no limit to show, so label 10 stays blank. An
  // element without a line goes on and shows its limit.
  if (linea && (linea->flag & cTrave::BitSenzaLimite)) return t;
  t.Label(10) = std::string(e.snervamentoFase1 ? " SI " : " NO ") + " Flim= " + FormattaValore(e.forzaLimite, FORZA1, 1) +
                " " + EtichettaUnita(FORZA1);
  return t;
}

TestiInterroga InterrogaFaccia(const cModello& m, int faccia) {
  TestiInterroga t;
  if (faccia < 0 || faccia >= m.nInterfacce()) return t;
  const cSeam& f = m.interfacce[static_cast<size_t>(faccia)];
  t.titolo = Titolo("Faccia", faccia);
  t.Label(1) = Etichetta("X  Y  ", LUNG1);
  const cSegmento s = f.Segmento();
  t.Label(5) = "(" + FormattaValore(s.A.x, LUNG1, 2) + "; " + FormattaValore(s.A.y, LUNG1, 2) + ") (" +
               FormattaValore(s.B.x, LUNG1, 2) + "; " + FormattaValore(s.B.y, LUNG1, 2) + ")";
  // Four stresses need one row more than the usual captions 2 to 4, so the last pair uses labels 9
  // and 10; the values of the other three are in 6, 7 and 8.
  t.Label(2) = Etichetta("SgN 1 ", PRESS2);
  t.Label(3) = Etichetta("SgN 2 ", PRESS2);
  t.Label(4) = Etichetta("SgT 1 ", PRESS2);
  t.Label(9) = Etichetta("SgT 2 ", PRESS2);
  t.Label(6) = Tensione(f.tensioniN, false);
  t.Label(7) = Tensione(f.tensioniN, true);
  t.Label(8) = Tensione(f.tensioniT, false);
  t.Label(10) = Tensione(f.tensioniT, true);
  return t;
}
