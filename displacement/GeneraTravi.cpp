/*
 * Ties the reinforcement lines to the blocks already cut, then loads those blocks. GeneraTravi
 * rebuilds nodes and elements, sending internal lines through the blocks and the others to chains
 * of nodes; GeneraWinkler reads those elements to place springs and limit forces; CarichiBlocchi
 * spreads the loads over the interfaces. An element end is a block index or a beam-node index
 * according to its bit in flagEstremi. GeneraTravi may also change a line's flag, so the springs
 * must come after it.
 */
#include "displacement/GeneraTravi.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "displacement/GeneraModello.h"
#include "displacement/Geometria.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/OpzioniModello.h"
#include "geometry/LPointR.h"
#include "model/ParametriProgetto.h"
#include "model/Progetto.h"

namespace {

// A negative result means that no block holds the point; callers test for it before using the
// index.
int BloccoInPunto(const cModello* m, const PointR& p) { return m->TrovaBlocco(p.x, p.y, 0, 0.0); }

// Bit k of `flag` tells what the k-th end is: set for a block index, clear for a beam-node index.
// Both must agree, or GeneraWinkler would take a block for a node.
void AggiungiElemento(cModello* m, const PointR& a, const PointR& b, int linea, int e0, int e1, int flag) {
  const int estremi[2] = {e0, e1};
  m->AggiungiElemento(cElementoTrave(m, cSegmento(a, b), linea, estremi, flag));
}

// A beam node with its line, restrained in y and rotation when asked.
int NodoLinea(cModello* m, const PointR& p, int linea, bool vincolato) {
  const int n = NodoTrave(m, p);
  cPunto* nodo = m->Nodo(n);
  if (vincolato) nodo->ImpostaVincoli(0, 1, 1);
  // An unrestrained request leaves the node's restraints alone. The end node of an inside line is
  // made this way and is restrained later, when the anchored chain starting at the same point
  // finds it again.
  nodo->indiceTrave = linea;
  return n;
}

// The segment divided into elements of about LUNGHEZZA_ELEMENTO (two at least).
void Catena(cModello* m, const PointR& a, const PointR& b, int linea) {
  const cSegmento s(a, b);
  // The quotient is truncated, so elements may exceed 0.2 m: 1.1 m gives 5 elements of 0.22 m. A
  // line of 0.3 m would give 1 and is raised to 2 elements of 0.15 m.
  const int n = std::max(static_cast<int>(s.Lunghezza() / LUNGHEZZA_ELEMENTO), 2);
  const std::vector<PointR> p = s.Suddividi(n);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    // Neighbouring elements share a node because NodoTrave finds the previous end again within its
    // tolerance.
    const int n0 = NodoLinea(m, p[i], linea, true);
    const int n1 = NodoLinea(m, p[i + 1], linea, true);
    AggiungiElemento(m, p[i], p[i + 1], linea, n0, n1, ESTREMI_NODI);
  }
}

// The pull-out diagram of each reinforcement, taken once.
class DiagrammiSfilamento {
public:
  explicit DiagrammiSfilamento(int combinazione)
      : combinazione_(combinazione), strati_(StratiBlocco(ProgettoCorrente)) {}
  double Valore(int rinforzo, double x) {
    // Just the last diagram is kept, which suits elements stored line by line. The initial -2
    // matches no layer index, so the first call computes one.
    if (rinforzo != rinforzo_) {
      diagramma_ = DiagrammaSfilamento(ProgettoCorrente, strati_, rinforzo, combinazione_);
      rinforzo_ = rinforzo;
    }
    return diagramma_.InterpolaY(x);
  }

private:
  int combinazione_;
  std::vector<cSuperficie> strati_;
  int rinforzo_ = -2;
  cPolilinea diagramma_;
};

bool Ancorata(const cTrave* t) { return t && (t->flag & LINEA_ANCORATA); }

// The resultant of the load varying from va to vb along `linea`, over its
// part `o`; its point into *punto.
double Risultante(const cSegmento& linea, const cSegmento& o, double va, double vb, PointR* punto) {
  // *punto is left unset here; the caller uses it only when the force exceeds FORZA_MINIMA.
  if (va == 0.0 && vb == 0.0) return 0.0;
  // A load from 100 to 200 on a 4 m line, overlapped from 1 m to 3 m, has end values 125 and 175
  // and a resultant of 300.
  return o.RisultanteTrapezio(linea.InterpolaLineare(va, vb, o.A), linea.InterpolaLineare(va, vb, o.B), punto);
}

}  // namespace

int NodoTrave(cModello* m, PointR punto) {
  const int trovato = m->TrovaNodo(punto, TOLL_NODO_TRAVE);
  if (trovato >= 0) return trovato;
  cPunto nodo(punto);
  nodo.owner = m;
  m->AggiungiNodo(nodo);
  return m->nNodi() - 1;
}

void TraveConConnessione(cModello* m, cTrave* linea, int indice) {
  const PointR A = linea->segmento.A, B = linea->segmento.B;
  const PointR C = A + linea->Direzione() * LunghezzaConnessione;
  const int bA = BloccoInPunto(m, A);
  const int nC = NodoLinea(m, C, indice, true);
  // When no block holds the start, the connection element is left out and the chain still begins
  // at C.
  if (bA >= 0) AggiungiElemento(m, A, C, indice, bA, nC, ESTREMI_CONNESSIONE);
  Catena(m, C, B, indice);
  // GeneraWinkler tests this flag, so the elements just made get springs at their node ends.
  linea->flag = LINEA_ANCORATA;
}

void TraveAttraversoBlocchi(cModello* m, cTrave* linea, int indice) {
  const cGeometria& g = *GeometriaCorrente;
  const PointR A = linea->segmento.A, B = linea->segmento.B;
  if ((A - g.inizio).ModuloQuadro() < COINCIDENZA_QUADRATA) {
    TraveConConnessione(m, linea, indice);
    return;
  }
  const cTrave* successiva = g.Trave(indice + 1);
  // True when no anchored piece of the same reinforcement follows. When false, `successiva` is
  // therefore not null and can be read below.
  const bool segue = !successiva || (successiva->flag & LINEA_INTERNA) || successiva->rinforzo != linea->rinforzo;
  const int bA = BloccoInPunto(m, A), bB = BloccoInPunto(m, B);
  LPointR punti;
  punti.Aggiungi(A);
  for (int j = 0; j < m->nBlocchi(); ++j) {
    // The blocks at A, and at B when the line ends there, are already represented by those points;
    // a midpoint as well would give them two.
    if (j == bA || (segue && j == bB)) continue;
    const LPointR medi = m->blocchi[static_cast<size_t>(j)].contorno.PuntiMediInterni(linea->segmento);
    if (medi.Numero() > 0) punti.AggiungiUnico(*medi[0]);
  }
  if (segue && bB >= 0) punti.AggiungiUnico(B);
  // Points were collected in block order, which need not follow the line; elements must join
  // neighbours along it.
  punti.OrdinaLungo(linea->Direzione());
  if (OpzioniModello.LunghezzaConnessioneImposta && !segue) {
    // The last point moves back so that the connection has the imposed length: an anchored start
    // at 3.04 and a length of 0.08 give 2.96. A preceding point in the same block is then
    // superfluous and is dropped.
    punti.Ultimo()->x = successiva->segmento.A.x - LunghezzaConnessione;
    const int n = punti.Numero();
    if (n >= 2 && BloccoInPunto(m, *punti[n - 1]) == BloccoInPunto(m, *punti[n - 2])) punti.Elimina(n - 2);
  }
  int b = BloccoInPunto(m, *punti[0]);
  for (int i = 1; i < punti.Numero(); ++i) {
    const int b1 = BloccoInPunto(m, *punti[i]);
    // Two points in one block give no element, and a point outside the blocks breaks the chain, so
    // no element bridges the gap.
    if (b1 != b && b >= 0 && b1 >= 0) AggiungiElemento(m, *punti[i - 1], *punti[i], indice, b, b1, ESTREMI_BLOCCHI);
    b = b1;
  }
  if (!segue && b >= 0) {
    const int nB = NodoLinea(m, B, indice, false);
    AggiungiElemento(m, *punti.Ultimo(), B, indice, b, nB, ESTREMI_CONNESSIONE);
  }
}

int GeneraTravi(cModello* m) {
  m->elementi.clear();
  m->nodi.clear();
  if (!GeometriaCorrente) return 0;
  std::vector<cTrave>& travi = GeometriaCorrente->Travi;
  for (size_t k = 0; k < travi.size(); ++k) {
    cTrave& linea = travi[k];
    // The index is passed on because nodes and elements refer to their line by its position in
    // Travi.
    if (linea.flag & LINEA_INTERNA)
      TraveAttraversoBlocchi(m, &linea, static_cast<int>(k));
    else
      Catena(m, linea.segmento.A, linea.segmento.B, static_cast<int>(k));
  }
  return m->nElementi();
}

void GeneraWinkler(cModello* m) {
  DiagrammiSfilamento diagrammi(m->combinazione);
  for (const cElementoTrave& e : m->elementi) {
    const cTrave* t = e.Trave();
    if (!Ancorata(t)) continue;
    // Each end takes half the element: 0.2 m gives h = 0.1 and a stiffness of 35000, so a node
    // between two such elements collects 70000.
    const double h = e.Lunghezza() / 2.0;
    const double limite = h * diagrammi.Valore(t->rinforzo, e.PuntoMedio().x);
    for (int k = 0; k < 2; ++k) {
      if (e.flagEstremi & (1 << k)) continue;  // a block end: no spring
      const int nodo = e.estremi[k];
      const int i = m->TrovaMolla(m->Nodo(nodo));
      if (i < 0) {
        cWinkler w(m, nodo, RIGIDEZZA_MOLLA * h, limite);
        w.valore3 = VALORE3_MOLLA * h;
        m->AggiungiMolla(w);
      } else {
        m->SommaMolla(i, RIGIDEZZA_MOLLA * h, limite);
        // SommaMolla takes just stiffness and limit, so the third value is added here.
        m->molle[static_cast<size_t>(i)].valore3 += VALORE3_MOLLA * h;
      }
    }
  }
  for (size_t i = 0; i < m->elementi.size(); ++i) {
    cElementoTrave& e = m->elementi[i];
    const cTrave* t = e.Trave();
    if (e.flagEstremi != ESTREMI_BLOCCHI || !t || Ancorata(t)) continue;
    e.forzaLimite = e.Lunghezza() * diagrammi.Valore(t->rinforzo, e.PuntoMedio().x);
    if (i + 1 < m->elementi.size() && m->elementi[i + 1].IndiceRinforzo() != e.IndiceRinforzo()) e.forzaLimite = 0.0;
  }
}

void CarichiBlocchi(cModello* m) {
  if (!GeometriaCorrente) return;
  for (const cLineaP& l : GeometriaCorrente->LineeCarico) {
    // Absolute values are summed, so opposite end loads do not cancel out and hide the line.
    if (std::fabs(l.xA) + std::fabs(l.yA) + std::fabs(l.xB) + std::fabs(l.yB) < CARICO_LINEA_MINIMO) continue;
    const cSegmento linea(l.A, l.B);
    for (cSeam& s : m->interfacce) {
      if (s.tipo == 1) continue;
      // A load line may span several interfaces; each one passes on only its overlapping share.
      const cSegmento o = SovrapposizioneSegmenti(linea, s.Segmento());
      cBlock* b = s.Blocco(0);
      if (o.Lunghezza() < SOVRAPPOSIZIONE_MINIMA || !b) continue;
      PointR px, py;
      const double wx = Risultante(linea, o, l.xA, l.xB, &px);
      const double wy = Risultante(linea, o, l.yA, l.yB, &py);
      // The horizontal and vertical parts may vary differently along the line, so each acts at its
      // own resultant point.
      if (std::fabs(wx) > FORZA_MINIMA) b->AggiungiForza(px.x, px.y, wx, 0.0, 0.0, l.flag80);
      if (std::fabs(wy) > FORZA_MINIMA) b->AggiungiForza(py.x, py.y, 0.0, wy, 0.0, l.flag80);
      const PointR F(wx, wy);
      // The magnitude is tested first so that no direction is taken from a null force. A negative
      // product means that the force points against the interface normal; both stiffnesses then
      // keep 5%.
      if (F.Modulo() >= FORZA_MINIMA && l.flag84 && F.Versore().x * s.normale.x + F.Versore().y * s.normale.y < 0.0) {
        s.kn *= RIDUZIONE_SPINTA;
        s.ks *= RIDUZIONE_SPINTA;
      }
    }
  }
  for (cCaricoConcentrato& c : GeometriaCorrente->CarichiConcentrati) {
    const int b = BloccoInPunto(m, c.punto);
    // A load outside the blocks is skipped and its `codice` stays unchanged; otherwise that field
    // records the loaded block.
    if (b < 0) continue;
    m->Blocco(b)->AggiungiForza(c.punto.x, c.punto.y, c.fh, c.fv, c.valore, c.flag);
    c.codice = b;
  }
}
