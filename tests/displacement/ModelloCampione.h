#pragma once
// Displacement models of every shape for tests, fuzz seeds and benchmarks,
// and the test-only writers of the result files (.rmd, .din), which the
// program itself only reads.
//
// The small model: two square blocks side by side, (0,0)-(2,2) and
// (2,0)-(4,2), joined by an interface (tipo 1), one on the support line
// (tipo 2), one free (tipo 0); a reinforcement line from (4,1) to (8,1) with
// a connection element from block 1 to node 0 at (5,1), an element from
// node 0 to node 1 at (6,1), and a spring on each node.
#include <cstdint>
#include <memory>
#include <vector>

#include "displacement/FileDinamica.h"
#include "displacement/Geometria.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/RecordModello.h"
#include "platform/FlussoBinario.h"

namespace campione_modello {

inline cPoligono Rettangolo(double x1, double y1, double x2, double y2) { return cPoligono(x1, y1, x2, y2); }

inline std::unique_ptr<cGeometria> Geometria() {
  auto g = std::make_unique<cGeometria>(Rettangolo(0, 0, 4, 2), PointR(0, 0), PointR(4, 0));
  g->larghezza = 12.5;
  g->riservato[1] = 7;
  g->PoligoniAusiliari.push_back(Rettangolo(1, 1, 2, 3));
  cLineaP vincolo({0, 0}, {4, 0}, 0);
  vincolo.xA = vincolo.yA = vincolo.xB = vincolo.yB = RIGIDEZZA_VINCOLO;
  vincolo.poligono = 0;
  vincolo.vertice = 0;
  g->AggiungiLineaVincolo(vincolo);
  cLineaP carico({0, 2}, {4, 2}, 1);
  carico.yA = -10.0;
  carico.yB = -20.0;
  g->AggiungiLineaCarico(carico);
  cCaricoConcentrato c;
  c.punto = {1.0, 2.0};
  c.fh = 3.0;
  c.fv = -4.0;
  g->AggiungiCaricoConcentrato(c);
  g->AggiungiMateriale(cMateriale{});
  cMateriale rinforzo;
  rinforzo.E = 2.0e9;
  g->AggiungiMateriale(rinforzo);
  cTrave t({4, 1}, {8, 1}, 1);
  t.rigidezza = 500.0;
  t.materiale = 1;
  t.rinforzo = 0;
  t.flag = 2;
  g->AggiungiTrave(t);
  g->AggiungiSegmentoGriglia(cSegmento({2, 0}, {2, 2}));
  return g;
}

inline cSeam Interfaccia(int a, int b, int tipo) {
  cSeam s(a, b);
  s.Reimposta();
  s.tipo = tipo;
  s.kn = s.kn0 = 1.0e5;
  s.ks = s.ks0 = 4.0e4;
  s.attrito = s.attrito0 = 0.5;
  s.coesione = s.coesione0 = 0.0;
  s.spessore = 2.0;
  s.tensioniN.Aggiungi({0.5, -10.0});
  s.tensioniN.Aggiungi({1.5, -20.0});
  s.tensioniT.Aggiungi({0.5, 3.0});
  s.tensioniT.Aggiungi({1.5, 4.0});
  s.liste1.Aggiungi(1.25);
  s.punti2.Aggiungi(cPoint3D(1, 2, 3));
  return s;
}

// The small model; gdl 3 or 6 degrees of freedom per block.
inline std::unique_ptr<cModello> Modello(int gdl = 3, bool conRiepilogo = true) {
  auto m = std::make_unique<cModello>();
  m->ID = 7;
  m->combinazione = 1;
  m->tipo = 1;
  m->superficie = -1;
  m->orientamento = 2;
  m->statica = 1;
  m->dinamica = 1;
  m->gdlBlocco = gdl;
  m->accelerogrammi.Aggiungi(3);
  m->accelerogrammi.Aggiungi(12);
  m->accelerogrammaCorrente = 3;
  m->nOggetti = 0;
  m->punti = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {4, 0}, {4, 2}};
  const int32_t vertici[2][4] = {{0, 1, 2, 3}, {1, 4, 5, 2}};
  for (int i = 0; i < 2; ++i) {
    cBlock b;
    b.owner = m.get();
    b.Alloca(4);
    for (int k = 0; k < 4; ++k) b.vertici[static_cast<size_t>(k)] = vertici[i][k];
    b.CalcolaProprieta(nullptr, 0);
    b.peso = b.area * 1800.0;
    b.carico = cPoint3D(1, 2, 3);
    b.carico2 = cPoint3D(4, 5, 6);
    b.vettore3 = Vettore(2);
    if (gdl == 6) b.spostamenti = Vettore(6);
    m->blocchi.push_back(b);
  }
  cSeam comune = Interfaccia(1, 2, 1);
  cSeam base = Interfaccia(0, 1, 2);
  cSeam libera = Interfaccia(2, 3, 0);
  m->blocchi[0].interfacce = {m->AggiungiInterfaccia(base, 0), m->AggiungiInterfaccia(comune, 0), -1,
                              m->AggiungiInterfaccia(libera, 0)};
  m->blocchi[1].interfacce = {-1, -1, -1, m->AggiungiInterfaccia(comune, 1)};
  cPunto n0({5, 1});
  n0.indiceTrave = 0;
  cPunto n1({6, 1});
  n1.indiceTrave = 0;
  n1.owner = n0.owner = m.get();
  m->AggiungiNodo(n0);
  m->AggiungiNodo(n1);
  const int connessione[2] = {1, 0};
  const int trave[2] = {0, 1};
  cElementoTrave e0(m.get(), cSegmento({4, 1}, {5, 1}), 0, connessione, 1);
  e0.forzaLimite = 900.0;
  e0.forze = Vettore(6);
  *e0.forze[3] = 120.0;
  cElementoTrave e1(m.get(), cSegmento({5, 1}, {6, 1}), 0, trave, 0);
  e1.forze = Vettore(6);
  *e1.forze[0] = -250.0;
  m->AggiungiElemento(e0);
  m->AggiungiElemento(e1);
  m->AggiungiMolla(cWinkler(m.get(), 0, 1000.0, 50.0));
  m->AggiungiMolla(cWinkler(m.get(), 1, 2000.0, 60.0));
  m->NumeraIncognite();
  m->spostamenti = Vettore(3);
  if (conRiepilogo) {
    m->risultati = std::make_unique<RISULTATI_MODELLO>(m.get());
    RISULTATI_MODELLO& r = *m->risultati;
    r.fasi = 2;
    r.moltiplicatore = 1.75;
    r.minFase1 = {-0.01, -0.02};
    r.maxFase1 = {0.01, 0.02};
    r.minFase2 = {-0.03, -0.04};
    r.maxFase2 = {0.03, 0.04};
    r.caricoFase1 = {10, 20};
    r.caricoFase2 = {1, 2};
    r.metodo = 1;
    r.convergenza[0] = 1;
    r.modi = Matrice(2);
    *r.modi[1] = 0.5;
    r.autovalori = Vettore(2);
    r.partecipazione.Aggiungi(cPoint3D(0.1, 0.2, 0.3));
  }
  return m;
}

// A model of n blocks in a row, each with its own reinforcement chain of
// `nodiPerBlocco` nodes, elements and springs; for benchmarks.
inline std::unique_ptr<cModello> ModelloGrande(int nBlocchi, int nodiPerBlocco) {
  auto m = std::make_unique<cModello>();
  for (int i = 0; i <= nBlocchi; ++i) {
    m->punti.push_back({2.0 * i, 0.0});
    m->punti.push_back({2.0 * i, 2.0});
  }
  for (int i = 0; i < nBlocchi; ++i) {
    cBlock b;
    b.owner = m.get();
    b.Alloca(4);
    b.vertici = {2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1};
    b.CalcolaProprieta(nullptr, 0);
    m->blocchi.push_back(b);
    cSeam base = Interfaccia(2 * i, 2 * i + 2, 2);
    cSeam destra = Interfaccia(2 * i + 2, 2 * i + 3, i + 1 < nBlocchi ? 1 : 0);
    m->blocchi.back().interfacce = {m->AggiungiInterfaccia(base, i), m->AggiungiInterfaccia(destra, i), -1, -1};
    for (int k = 0; k < nodiPerBlocco; ++k) {
      cPunto n({2.0 * i + 1.0, 1.0 + 0.01 * (k + 1)});
      n.indiceTrave = 0;
      const int indice = m->AggiungiNodo(n) - 1;
      const int estremi[2] = {k == 0 ? i : indice - 1, indice};
      m->AggiungiElemento(cElementoTrave(m.get(), cSegmento(n.posizione, n.posizione + PointR(0.01, 0)), 0, estremi,
                                         k == 0 ? 1 : 0));
      m->AggiungiMolla(cWinkler(m.get(), indice, 1000.0, 10.0));
    }
  }
  for (cPunto& n : m->nodi) n.owner = m.get();
  m->NumeraIncognite();
  return m;
}

inline std::vector<uint8_t> FileModello(const cGeometria& g, const cModello& m) {
  ScrittoreBinario w;
  ScriviFileModello(w, g, m);
  return w.Prendi();
}

// The results record (.rmd, and the start of _All): u, then every block,
// interface, element and spring.
inline std::vector<uint8_t> FileRisultati(const cModello& m, const Vettore& u) {
  ScrittoreBinario w;
  record::ScriviVettore(w, u);
  for (const cBlock& b : m.blocchi) b.ScriviRisultati(w);
  for (const cSeam& s : m.interfacce) s.ScriviRisultati(w);
  for (const cElementoTrave& e : m.elementi) e.ScriviRisultati(w);
  for (const cWinkler& x : m.molle) x.ScriviRisultati(w);
  return w.Prendi();
}

// A _Disp file of n steps of vectors of `gdl` values; step k has time k dt
// and every value k / 1000. The step size leaves `margine` spare bytes.
inline std::vector<uint8_t> FileSpostamenti(int n, int gdl, double dt, int margine = 0) {
  TESTATA_SPOSTAMENTI t;
  t.nPassi = n;
  t.dimensionePasso = static_cast<int32_t>(PASSO_SPOSTAMENTI::Dimensione + 4 + 8 * gdl) + margine;
  t.dt = dt;
  t.massimo = 0.5;
  t.minimo = -0.5;
  t.erroriEquilibrio = 2;
  t.nonMostrato = 9;
  ScrittoreBinario w;
  t.Scrivi(w);
  for (int k = 0; k < n; ++k) {
    PASSO_SPOSTAMENTI p;
    p.tempo = k * dt;
    p.massimo = k;
    p.minimo = -k;
    p.Scrivi(w);
    w.Int(gdl);
    for (int i = 0; i < gdl; ++i) w.Double(k / 1000.0);
    w.Zeri(static_cast<size_t>(margine));
  }
  return w.Prendi();
}

// A _Soll file of n steps for the model: step k gives every element the
// forces k, ..., k + 5, every spring flag k % 2 and force 10 k, every active
// interface one normal point (k, -k) and one tangential point (k, k). The
// largest reinforcement force, 321, is placed at `tempoForza`.
inline std::vector<uint8_t> FileSollecitazioni(const cModello& m, int n, double dt, double tempoForza = 0.0) {
  ScrittoreBinario passo;
  std::vector<std::vector<uint8_t>> passi;
  size_t massimo = 0;
  for (int k = 0; k < n; ++k) {
    ScrittoreBinario w;
    PASSO_SOLLECITAZIONI p;
    p.valori[0] = k * dt;
    p.Scrivi(w);
    for (size_t e = 0; e < m.elementi.size(); ++e) {
      w.Int(6);
      for (int i = 0; i < 6; ++i) w.Double(k + i);
    }
    for (size_t s = 0; s < m.molle.size(); ++s) {
      w.Int(k % 2);
      w.Double(10.0 * k);
      w.Double(0.5 * k);
    }
    for (const cSeam& s : m.interfacce) {
      if (s.tipo == 0) continue;
      w.Int(1);
      w.Double(k);
      w.Double(-k);
      w.Int(1);
      w.Double(k);
      w.Double(k);
    }
    massimo = std::max(massimo, w.Dimensione());
    passi.push_back(w.Prendi());
  }
  TESTATA_SOLLECITAZIONI t;
  t.nPassi = n;
  t.dimensionePasso = static_cast<int32_t>(massimo);
  t.dt = dt;
  t.forzaMassima = 321.0;
  t.tempoForza = tempoForza;
  ScrittoreBinario w;
  t.Scrivi(w);
  for (const auto& p : passi) {
    w.Bytes(p.data(), p.size());
    w.Zeri(massimo - p.size());
  }
  return w.Prendi();
}

}  // namespace campione_modello
