#pragma once
// Nodes and blocks of a displacement model. A node (`cPunto`) is a point with
// up to three degrees of freedom (x and y displacement, rotation); a block
// (`cBlock`) is a node at the centroid of a rigid polygon, with its vertices,
// area, weight and material, and with six degrees of freedom per block (as a
// file may say) three more for a uniform strain.
//
// Node record in the .mgr file (36 bytes): position, int32 reinforcement
// line, int32 x 3 degree-of-freedom indices, int32 restraint bits. A block
// adds: int32 vertex count, int32 material, double polar moment, double area,
// two loads (three doubles each), the interface and the point index of every
// vertex, double weight, double rotational inertia, then its result record:
// two outlines (binary polygon form) and three `Vettore`.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "displacement/LimitiRecord.h"
#include "geometry/ListaInLinea.h"
#include "geometry/Poligono.h"
#include "geometry/PointR.h"
#include "geometry/Vettore.h"

class cModello;
class ScrittoreBinario;
class LettoreBinario;
class QV_Dxf;
struct cMateriale;

// Degrees of freedom whose indices a node keeps: x, y, rotation.
inline constexpr int GDL_NODO = 3;

class cPunto {
public:
  static constexpr size_t Dimensione = 36;

  cModello* owner = nullptr;
  PointR posizione;               // m; a block's centroid
  int32_t gdl[GDL_NODO] = {-1, -1, -1};  // index in the model's solution vector, -1 not numbered
  int32_t vincoli = 0;            // bit 0 x fixed, bit 1 y fixed, bit 2 rotation fixed
  int32_t indiceTrave = -1;       // reinforcement line of the geometry the node lies on, -1 none

  // User-provided, as every member has its own first value: a record made
  // to be read is then not cleared byte by byte first.
  cPunto() {}
  explicit cPunto(const PointR& p) : posizione(p) {}
  // From the record's `Dimensione` bytes, already checked: each member set
  // once, at the offsets of the field list the writer uses (the round-trip
  // tests hold the two together).
  cPunto(const uint8_t* p, cModello* m)
      : owner(m),
        posizione(DecodificaPunto(p)),
        gdl{LettoreBinario::DecodificaInt(p + 20), LettoreBinario::DecodificaInt(p + 24),
            LettoreBinario::DecodificaInt(p + 28)},
        vincoli(LettoreBinario::DecodificaInt(p + 32)),
        indiceTrave(LettoreBinario::DecodificaInt(p + 16)) {}
  cPunto(const cPunto&) = default;
  cPunto& operator=(const cPunto&) = default;
  virtual ~cPunto() = default;

  // 0 a node, 1 a block.
  virtual int TipoNodo() const { return 0; }

  // Sets the bits for the arguments that are not 0; never clears one.
  void ImpostaVincoli(int x, int y, int rotazione);
  int Vincolato(int k) const;
  // The reinforcement of the line the node lies on (through `GeometriaCorrente`), -1 none.
  int RinforzoNodo() const;
  // A mark in logical units: tipo 0 a circle of 10, 1 a square of 20, in red when highlighted.
  void DisegnaSegno(QV_Dxf* dc, int tipo, int evidenziato) const;

  // Its reinforcement line within the limits (or none).
  bool IndiciEntro(const record::Limiti& l) const { return record::DentroOAssente(indiceTrave, l.travi); }

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r, cModello* m);
  // n records into `dest`, from one checked block; false on a short stream
  // or an index beyond the limits, `dest` then to be dropped.
  static bool LeggiTutti(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& l,
                         std::vector<cPunto>& dest);
};

class cBlock : public cPunto {
public:
  // The smallest block record: the node, counts, reals, loads, weights, two
  // empty outlines and three empty vectors.
  static constexpr size_t DimensioneMinima = 36 + 8 + 16 + 48 + 16 + 2 * 18 + 3 * 4;
  // The node and the fixed part after it: vertex count, material, polar
  // moment, area and the two loads.
  static constexpr size_t DimensioneFissa = 36 + 8 + 16 + 48;

  // Indices held in place up to this many vertices.
  static constexpr int VerticiInLinea = 8;
  using Indici = ListaInLinea<int32_t, VerticiInLinea>;

  Indici interfacce;  // per edge (vertex i to i + 1): its interface, -1 none
  Indici vertici;     // per vertex: its point in the model
  double momentoPolare = 0.0;       // Ixx + Iyy about the centroid, m^4
  double area = 0.0;                // m^2
  cPoint3D carico;                  // applied load: force x, force y, moment about the centroid
  cPoint3D carico2;                 // a second load of the same form
  cPoligono contorno;
  cPoligono contornoRisultati;
  int32_t indiceMateriale = -1;     // material of the geometry, -1 none
  double peso = 0.0;                // area x unit weight
  double inerziaRotazionale = 0.0;  // polar moment x unit weight
  Vettore spostamenti{6};           // u, v, rotation, then ex, ey, gxy with six degrees of freedom
  Vettore vettore2{6};
  Vettore vettore3;

  cBlock() {}  // not cleared first, as cPunto
  // The node and the fixed part from their `DimensioneFissa` bytes, already
  // checked: each member set once, from the offset the writer gives it (the
  // round-trip tests hold the two together); the vertices, weights and
  // results are left empty, to be read next.
  cBlock(const uint8_t* p, cModello* m)
      : cPunto(p, m),
        momentoPolare(LettoreBinario::DecodificaDouble(p + 44)),
        area(LettoreBinario::DecodificaDouble(p + 52)),
        carico(LettoreBinario::DecodificaDouble(p + 60), LettoreBinario::DecodificaDouble(p + 68),
               LettoreBinario::DecodificaDouble(p + 76)),
        carico2(LettoreBinario::DecodificaDouble(p + 84), LettoreBinario::DecodificaDouble(p + 92),
                LettoreBinario::DecodificaDouble(p + 100)),
        indiceMateriale(LettoreBinario::DecodificaInt(p + 40)),
        spostamenti(),
        vettore2() {}

  int TipoNodo() const override { return 1; }
  int NumeroVertici() const { return static_cast<int>(vertici.size()); }

  // n vertices with their interfaces, all 0.
  void Alloca(int n);
  void Svuota();
  // The material through `GeometriaCorrente`, null when none.
  const cMateriale* Materiale() const;
  // The polygon through the model points of `vertici`, with the closing rule.
  cPoligono Poligono() const;
  // Area, centroid, polar moment, weights and outline from the vertices.
  void CalcolaProprieta(const cMateriale* m, int indice);
  // Adds the force (fx, fy) at (x, y) and the moment m to carico (primo) or carico2.
  void AggiungiForza(double x, double y, double fx, double fy, double m, int primo);
  // Displacement of the point (x, y) of the block: rigid motion, plus the
  // uniform strain when the model has six degrees of freedom per block.
  PointR SpostamentoPunto(double x, double y) const;
  // The longest vertex displacement of `Poligono`; (0, 0) without vertices.
  PointR SpostamentoMassimo() const;
  // (x, y) inside the outline or on it; with deformato, and static results in
  // the model, the outline first moved by scala times the rigid motion.
  int Contiene(double x, double y, int deformato, double scala) const;
  void Disegna(QV_Dxf* dc, double scala, int numero, int evidenziato, const PointR& spostamento) const;
  void DisegnaDeformata(QV_Dxf* dc, double amplificazione, double scala, int evidenziato) const;
  // The stress diagrams (and the arrows of their resultants) of the block's
  // interfaces, moved by `spostamento`; a scalaTensioni of 0 takes the
  // block's own: the smaller side of its bounding box over the largest end
  // stress of the chosen diagrams (at least 1).
  void DisegnaDiagrammi(QV_Dxf* dc, double scalaTensioni, double scala, int tangenziali,
                        const PointR& spostamento) const;
  void DisegnaDiagrammiFrecce(QV_Dxf* dc, double scalaTensioni, double scala, int quale,
                              const PointR& spostamento) const;
  double ScalaDiagrammi(int tangenziali) const;

  // Its line, material, vertex points and interfaces within the limits.
  bool IndiciEntro(const record::Limiti& l) const {
    bool ok = cPunto::IndiciEntro(l) & record::DentroOAssente(indiceMateriale, l.materiali);
    for (int32_t v : vertici) ok &= record::Dentro(v, l.punti);
    for (int32_t i : interfacce) ok &= record::DentroOAssente(i, l.interfacce);
    return ok;
  }

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r, cModello* m);
  // n records onto the end of `dest`, each read in place; false on a short
  // or damaged stream or an index beyond the limits, with `dest` then
  // holding a part to be dropped.
  static bool LeggiTutti(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& l,
                         std::vector<cBlock>& dest);
  void ScriviRisultati(ScrittoreBinario& w) const;
  bool LeggiRisultati(LettoreBinario& r);

private:
  // What follows the fixed part `p` (its vertex count) into a record built
  // from it; false leaves it part read.
  bool LeggiResto(LettoreBinario& r, const uint8_t* p);
  // The rigid part of the motion of (x, y).
  PointR SpostamentoRigido(const PointR& p) const;
};
