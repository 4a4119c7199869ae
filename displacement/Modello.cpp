/*
 * Keeps the records of one displacement model in plain vectors and lets the rest of the program
 * add to them, find them, sum over them and draw them. Records are referred to by 0-based index,
 * and the searches scan in index order and return -1 when nothing fits. Displacements reach the
 * blocks and beam elements through ApplicaSpostamenti, while the drawing methods only read and
 * pass the work on to the records.
 */
#include "displacement/Modello.h"

#include <algorithm>
#include <system_error>

#include "displacement/Geometria.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ModelloCorrente.h"
#include "model/OpzioniModello.h"
#include "geometry/QV_Dxf.h"
#include "model/ProgettoOpzioni.h"
#include "model/SuperficieScorrimento.h"

namespace {

// Null stands for an index out of range, so -1 needs no test of its own. Constness follows the
// vector passed in. The pointer goes straight into the vector's storage, so a later push_back or
// clear can leave it dangling.
template <class V>
auto* Elemento(V& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// Best-distance starts of the picking searches.
constexpr double INIZIO_INTERFACCIA = 1.0e20;
// These starts are also cut-offs, because a candidate must be strictly nearer: a node 1.0e6 away
// or an element 100000 away is not found, whatever the tolerance.
constexpr double INIZIO_NODO = 1.0e6;
constexpr double INIZIO_ELEMENTO = 100000.0;

}  // namespace

// The options are copied here once; changing OpzioniModello later does not alter a model already
// made.
cModello::cModello()
    : nPuntiIntegrazione(5),
      regolaIntegrazione(OpzioniModello.IntegrazioneTensioni),
      grandiSpostamenti(OpzioniModello.GrandiSpostamenti),
      riduzioneG(OpzioniModello.RiduzioneG) {}

cModello::~cModello() = default;

// The file names come from ID, which is not reset here. The error code keeps a missing or locked
// file from throwing, and the records are cleared whether or not the removal worked.
void cModello::Svuota(int cancellaFile, const std::filesystem::path& progetto) {
  if (cancellaFile && !progetto.empty()) {
    std::error_code ec;
    std::filesystem::remove(NomeFileModello(progetto, ID), ec);
    std::filesystem::remove(NomeFileRisultati(progetto, ID, 0), ec);
    std::filesystem::remove(NomeFileRisultati(progetto, ID, 1), ec);
  }
  risultati.reset();
  punti.clear();
  blocchi.clear();
  interfacce.clear();
  elementi.clear();
  nodi.clear();
  molle.clear();
  nOggetti = 0;
  limiteResistenza = 0;
}

cBlock* cModello::Blocco(int i) { return Elemento(blocchi, i); }
const cBlock* cModello::Blocco(int i) const { return Elemento(blocchi, i); }
cPunto* cModello::Nodo(int i) { return Elemento(nodi, i); }
const cPunto* cModello::Nodo(int i) const { return Elemento(nodi, i); }
const PointR* cModello::Punto(int i) const { return Elemento(punti, i); }

// An interface common to two blocks is stored once: the first block to bring it fills blocchi[0],
// and a block bringing an equal one fills blocchi[1]. The caller's s gets its owner and directions
// only when it is new, before the copy is stored. The result is an index, unlike the other
// Aggiungi methods.
int cModello::AggiungiInterfaccia(cSeam& s, int blocco) {
  const int uguale = TrovaInterfacciaUguale(s);
  if (uguale >= 0) {
    interfacce[static_cast<size_t>(uguale)].blocchi[1] = blocco;
    return uguale;
  }
  s.owner = this;
  s.CalcolaDirezioni();
  s.blocchi[0] = blocco;
  interfacce.push_back(s);
  return nInterfacce() - 1;
}

// Returns the new count, so the element just added has the result minus 1 as its index;
// AggiungiNodo and AggiungiMolla do the same.
int cModello::AggiungiElemento(const cElementoTrave& e) {
  elementi.push_back(e);
  return nElementi();
}

int cModello::AggiungiNodo(const cPunto& p) {
  nodi.push_back(p);
  return nNodi();
}

int cModello::AggiungiMolla(const cWinkler& m) {
  molle.push_back(m);
  return nMolle();
}

std::string cModello::Descrizione() const {
  std::string s;
  switch (tipo) {
    case 0: s = OpzioniAnalisi.formaSuperficie == SUPERFICIE_CERCHIO ? "Circolare" : "Spirale"; break;
    case 1: s = "DoppioCuneo"; break;
    case 2: s = "Cuneo"; break;
    default: break;
  }
  // Combination 0 and surface 2 of a wedge give "Cuneo_C1_I3". An unknown kind leaves the part
  // before "_C" empty.
  return s + "_C" + std::to_string(combinazione + 1) + "_I" + std::to_string(superficie + 1);
}

int cModello::EsitoStatico() const {
  if (!statica || !risultati) return 0;
  // The phase count is clamped to the two flags read here: 0 reads the first, 3 reads the second.
  const int fase = std::clamp(risultati->fasi, 1, 2);
  return risultati->convergenza[fase - 1];
}

int cModello::TrovaInterfacciaUguale(const cSeam& s) const {
  for (int i = 0; i < nInterfacce(); ++i)
    if (interfacce[static_cast<size_t>(i)] == s) return i;
  return -1;
}

// Only interfaces on which p projects inside the segment compete, so one that is nearer but lies
// past its end is passed over. On equal distances the lower index wins.
int cModello::TrovaInterfaccia(const PointR& p) const {
  int trovata = -1;
  double migliore = INIZIO_INTERFACCIA;
  for (int i = 0; i < nInterfacce(); ++i) {
    const cSegmento s = interfacce[static_cast<size_t>(i)].Segmento();
    if (!s.ProiezioneInterna(p)) continue;
    const double d = std::fabs(s.DistanzaConSegno(p));
    if (d < migliore) {
      migliore = d;
      trovata = i;
    }
  }
  return trovata;
}

// Where blocks overlap, as they may when deformed, the lowest index is returned.
int cModello::TrovaBlocco(double x, double y, int deformato, double scala) const {
  for (int i = 0; i < nBlocchi(); ++i)
    if (blocchi[static_cast<size_t>(i)].Contiene(x, y, deformato, scala)) return i;
  return -1;
}

int cModello::TrovaNodo(const PointR& p, double tolleranza) const {
  int trovato = -1;
  double migliore = INIZIO_NODO;
  for (int i = 0; i < nNodi(); ++i) {
    const double d = nodi[static_cast<size_t>(i)].posizione.Distanza(p);
    // A node exactly at the tolerance is not taken, so a tolerance of 0 finds nothing.
    if (d < tolleranza && d < migliore) {
      migliore = d;
      trovato = i;
    }
  }
  return trovato;
}

int cModello::TrovaElemento(const PointR& p) const {
  int trovato = -1;
  double migliore = INIZIO_ELEMENTO;
  for (int i = 0; i < nElementi(); ++i) {
    const double d = elementi[static_cast<size_t>(i)].segmento.Distanza(p);
    if (d < migliore) {
      migliore = d;
      trovato = i;
    }
  }
  return trovato;
}

// Nodes are compared by address, not by position: a copy of a node matches no spring.
int cModello::TrovaMolla(const cPunto* nodo) const {
  for (int i = 0; i < nMolle(); ++i)
    if (molle[static_cast<size_t>(i)].Nodo() == nodo) return i;
  return -1;
}

// Adds to a spring rather than replacing its values, with both stiffnesses raised by the same
// amount so that their difference is kept. An index out of range is ignored.
void cModello::SommaMolla(int i, double k, double limite) {
  cWinkler* m = Elemento(molle, i);
  if (!m) return;
  m->rigidezza += k;
  m->rigidezza0 += k;
  m->limite += limite;
}

Lista<int> cModello::ElementiRinforzo(int r) const {
  Lista<int> l;
  for (int i = 0; i < nElementi(); ++i)
    if (elementi[static_cast<size_t>(i)].IndiceRinforzo() == r) l.Aggiungi(i);
  return l;
}

Lista<int> cModello::ElementiConnessione() const { return ElementiConnessioneRisultante(nullptr); }

// An element with fewer than four end forces is still listed but adds nothing to the sum. The
// pointer may be null, which is how ElementiConnessione asks for the list alone.
Lista<int> cModello::ElementiConnessioneRisultante(double* somma) const {
  Lista<int> l;
  double s = 0.0;
  for (int i = 0; i < nElementi(); ++i) {
    const cElementoTrave& e = elementi[static_cast<size_t>(i)];
    if (e.flagEstremi != 1) continue;
    l.Aggiungi(i);
    if (e.forze.Dimensione() > 3) s += *e.forze[3];
  }
  if (somma) *somma = s;
  return l;
}

Lista<int> cModello::InterfacceAttive() const {
  Lista<int> l;
  for (int i = 0; i < nInterfacce(); ++i)
    if (interfacce[static_cast<size_t>(i)].tipo != 0) l.Aggiungi(i);
  return l;
}

// Compares moduli but returns the vector itself; without blocks it is zero.
PointR cModello::SpostamentoMassimo() const {
  PointR massimo;
  for (const cBlock& b : blocchi) {
    const PointR d = b.SpostamentoMassimo();
    if (d.Modulo() > massimo.Modulo()) massimo = d;
  }
  return massimo;
}

void cModello::ApplicaSpostamenti(const Vettore& u) {
  // The block keeps the indices of its first three degrees of freedom only:
  // with six per block the strains have no index and stay as they are.
  const int k3 = std::min<int>(gdlBlocco, GDL_NODO);
  // A component whose index is negative or beyond u keeps its previous value; it is not set to
  // zero.
  for (cBlock& b : blocchi)
    for (int k = 0; k < k3; ++k)
      if (b.gdl[k] >= 0 && b.gdl[k] < u.Dimensione() && k < b.spostamenti.Dimensione())
        *b.spostamenti[k] = *u[b.gdl[k]];
  for (cElementoTrave& e : elementi) e.ApplicaSpostamenti(u);
}

// Only the first and last points of each diagram are read, so a peak in between does not count. A
// narrowest width of 2 with a largest end stress of 50 gives 0.04; with 0.5 the divisor is held at
// 1 and the result is 2, which also avoids dividing by zero.
double cModello::ScalaTensioni(int tangenziali) const {
  double m = 0.0;
  double w = 1.0e10;
  for (const cBlock& b : blocchi) {
    for (int32_t i : b.interfacce) {
      const cSeam* s = Elemento(interfacce, i);
      if (!s) continue;
      const cPolilinea& p = tangenziali == 1 ? s->tensioniT : s->tensioniN;
      if (p.Vuota()) continue;
      m = std::max({m, std::fabs(p[0]->y), std::fabs(p.UltimoPunto()->y)});
    }
    if (!b.contorno.Vuoto()) w = std::min(w, b.contorno.Ingombro().x);
  }
  return w / std::max(m, 1.0);
}

void cModello::ImpostaVincoli(int x, int y, int rotazione) {
  for (cBlock& b : blocchi) b.ImpostaVincoli(x, y, rotazione);
  for (cPunto& n : nodi) n.ImpostaVincoli(x, y, rotazione);
}

void cModello::DisegnaBlocchi(QV_Dxf* dc, double scala, int numerati) const {
  // The index doubles as the number to show, with -1 for none.
  for (int i = 0; i < nBlocchi(); ++i) blocchi[static_cast<size_t>(i)].Disegna(dc, scala, numerati ? i : -1, 0, {});
}

void cModello::DisegnaNodi(QV_Dxf* dc, double tipo) const {
  // The marks go on `punti`, not on `nodi`, each through a temporary cPunto.
  for (const PointR& p : punti) cPunto(p).DisegnaSegno(dc, static_cast<int>(tipo), 0);
}

void cModello::DisegnaInterfacce(QV_Dxf* dc, double scala) const {
  for (const cSeam& s : interfacce) s.Disegna(dc, scala);
}

void cModello::DisegnaTravi(QV_Dxf* dc, double scala, int rinforzo) const {
  if (rinforzo == -1) {
    for (const cElementoTrave& e : elementi) e.Disegna(dc, scala);
    return;
  }
  for (int i : ElementiRinforzo(rinforzo)) elementi[static_cast<size_t>(i)].Disegna(dc, scala);
}

void cModello::DisegnaDeformata(QV_Dxf* dc, double scala, double amplificazione) const {
  // Without an analysis flag set nothing is drawn. Below, the block takes amplification before
  // scale and the element the reverse; both are doubles, so the compiler would not notice a swap.
  if (AnalisiPresenti() == 0) return;
  for (const cBlock& b : blocchi) b.DisegnaDeformata(dc, amplificazione, scala, 0);
  for (const cElementoTrave& e : elementi) e.DisegnaDeformata(dc, scala, amplificazione);
}
