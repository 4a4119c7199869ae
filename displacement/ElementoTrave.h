#pragma once
// A two-node beam element of a reinforcement. Each end is a block (its bit
// of flagEstremi set) or a node; the first element of every reinforcement,
// the connection element, has end 0 on the facing block (flagEstremi 1).
//
// Record in the .mgr file: int32 reinforcement line (-1 none), int32 x 2
// ends, int32 (the last int), int32 end flags, double limit force, the
// segment; then the result record: four `Vettore` (end displacements,
// vettore2, forze2, forze), int32 yield flags of the seismic then the static
// phase, double axial stiffness, double valore2. End forces: the first and
// the fourth are the axial forces at end 0 and end 1.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "displacement/LimitiRecord.h"
#include "geometry/Numerica.h"
#include "geometry/PointR.h"
#include "geometry/Segmento.h"
#include "geometry/Vettore.h"

class cModello;
class cPunto;
struct cTrave;
class ScrittoreBinario;
class LettoreBinario;
class QV_Dxf;

class cElementoTrave {
public:
  // The smallest record: fixed part and four empty vectors.
  static constexpr size_t DimensioneMinima = 4 + 8 + 4 + 4 + 8 + 32 + 4 * 4 + 8 + 16;
  // The fixed part before the results: line, ends, last, flags, limit, segment.
  static constexpr size_t DimensioneFissa = 5 * 4 + 8 + 32;
  // Radius of the end marks, model units.
  static constexpr double RAGGIO_ESTREMI = 0.02;

  int32_t indiceTrave = -1;      // reinforcement line of the geometry, -1 none
  cModello* owner = nullptr;
  int32_t estremi[2] = {-1, -1}; // block index when the end's bit is set, else node index
  cSegmento segmento;
  int32_t flagEstremi = 0;       // bit k: end k on a block
  Vettore spostamentiEstremi{6}; // u, v, rotation at end 0, then at end 1
  Vettore vettore2{6};
  int32_t snervamentoFase2 = 0;  // yielded in the seismic phase
  int32_t snervamentoFase1 = 0;  // yielded in the static phase
  double rigidezzaAssiale = 0.0; // E of the line's material times its stiffness
  double valore2 = 0.0;
  Vettore forze;                 // six end forces
  Vettore forze2;                // their copy read with a dynamic step
  double reali[2] = {};
  double forzaLimite = 0.0;      // shown as "Flim"
  int32_t ultimo = 1;

  // User-provided, as every member has its own first value: a record made
  // to be read is then not cleared byte by byte first.
  cElementoTrave() {}
  cElementoTrave(cModello* m, const cSegmento& s, int linea, const int estremi_[2], int flag);
  // The fixed part from its `DimensioneFissa` bytes, already checked: each
  // member set once, in the order it is declared, from the offset the
  // writer's field list gives it (the round-trip tests hold the two
  // together); the results are left empty, to be read next.
  cElementoTrave(const uint8_t* p, cModello* m)
      : indiceTrave(LettoreBinario::DecodificaInt(p)),
        owner(m),
        estremi{LettoreBinario::DecodificaInt(p + 4), LettoreBinario::DecodificaInt(p + 8)},
        segmento(DecodificaPunto(p + 28), DecodificaPunto(p + 44)),
        flagEstremi(LettoreBinario::DecodificaInt(p + 16)),
        spostamentiEstremi(),
        vettore2(),
        forzaLimite(LettoreBinario::DecodificaDouble(p + 20)),
        ultimo(LettoreBinario::DecodificaInt(p + 12)) {}

  void Svuota();
  // 1 when end k is a node (its bit clear). Inline: the consistency check of
  // a model just read asks it of every element.
  int EstremoSuNodo(int k) const { return BitAttivo(flagEstremi, k) ? 0 : 1; }
  // The entity number of each end in the numbering of the unknowns: a block
  // index, or the number of blocks plus the node index.
  std::pair<int, int> Entita() const;
  // The block or node at end k; null for another k or an index out of range.
  const cPunto* PuntoEstremo(int k) const;
  const cTrave* Trave() const;
  int IndiceRinforzo() const;
  double Lunghezza() const { return segmento.Lunghezza(); }
  PointR PuntoMedio() const { return segmento.PuntoMedio(); }
  // End displacements from the model's displacement vector.
  void ApplicaSpostamenti(const Vettore& u);

  void Disegna(QV_Dxf* dc, double scala) const;
  void DisegnaDeformata(QV_Dxf* dc, double scala, double amplificazione) const;

  // Its line (or none) and each end, a block or a node by its flag (or none),
  // within the limits.
  bool IndiciEntro(const record::Limiti& l) const {
    return record::DentroOAssente(indiceTrave, l.travi) &
           record::DentroOAssente(estremi[0], EstremoSuNodo(0) ? l.nodi : l.blocchi) &
           record::DentroOAssente(estremi[1], EstremoSuNodo(1) ? l.nodi : l.blocchi);
  }

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r, cModello* m);
  // n records onto the end of `dest`, each read in place; false on a short
  // or damaged stream or an index beyond the limits, with `dest` then
  // holding a part to be dropped.
  static bool LeggiTutti(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& l,
                         std::vector<cElementoTrave>& dest);
  void ScriviRisultati(ScrittoreBinario& w) const;
  bool LeggiRisultati(LettoreBinario& r);
  void ScriviPasso(ScrittoreBinario& w) const;
  bool LeggiPasso(LettoreBinario& r);

private:
  void DisegnaEstremi(QV_Dxf* dc, const cSegmento& s, double scala) const;
};
