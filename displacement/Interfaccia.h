#pragma once
// An interface (`cSeam`): one edge of the block mesh between two points of
// the model, shared by two blocks or on the boundary of one, with its contact
// properties, its state and the stress distributions the solver stores.
//
// Record in the .mgr file: int32 end points, int32 blocks, doubles valori1,
// valori2, kn, ks, kn0, ks0, int32 (the int after ks), int32 kind, doubles
// attrito0, attrito, coesione0, coesione, limite1, limite2, spessore, the
// normal and the direction; then the result record: int32 state of both
// phases, four stress polylines, two lists of doubles (int32 count, doubles),
// two lists of triples (int32 count, three doubles each), double fattore.
// Angles in radians; stresses per unit length along the interface, the
// abscissa measured from end 0.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "displacement/LimitiRecord.h"
#include "geometry/LPointR.h"
#include "geometry/Lista.h"
#include "geometry/Poligono.h"
#include "geometry/Polilinea.h"
#include "geometry/PointR.h"
#include "geometry/Segmento.h"

class cModello;
class cBlock;
class ScrittoreBinario;
class LettoreBinario;
class QV_Dxf;

// Reset values of the strengths before the generator assigns them.
inline constexpr double ATTRITO_NON_ASSEGNATO = 1000.0;
inline constexpr double RESISTENZA_NON_ASSEGNATA = 1.0e20;
// More integration points than this give no rule (the solver stores one
// stress point per integration point, a handful per interface).
inline constexpr int PUNTI_INTEGRAZIONE_MASSIMI = 100;
// Diagrams of smaller area are not drawn.
inline constexpr double AREA_DIAGRAMMA_MINIMA = 0.001;

class cSeam {
public:
  // The smallest record: fixed part and an empty result record.
  static constexpr size_t DimensioneMinima = 16 + 6 * 8 + 8 + 7 * 8 + 32 + 8 + 4 * 4 + 2 * 4 + 2 * 4 + 8;
  // The fixed part before the results: ends, blocks, reals, flags, normal and direction.
  static constexpr size_t DimensioneFissa = 16 + 6 * 8 + 8 + 7 * 8 + 32;

  int32_t nodi[2] = {-1, -1};     // end points in the model's points
  int32_t blocchi[2] = {-1, -1};  // blocks on the two sides, -1 none
  double valori1 = 0.0, valori2 = 0.0;
  cModello* owner = nullptr;
  int32_t evidenziata = 0;
  double kn0 = 0.0, ks0 = 0.0;    // initial stiffnesses
  double kn = 0.0, ks = 0.0;      // normal and shear stiffness per unit length
  int32_t intero = 0;
  int32_t tipo = 0;               // 0 inactive, 1 between two blocks, 2 on a support line
  int32_t statoFase1 = 2;         // state code in the static phase
  int32_t statoFase2 = 2;         // and in the seismic phase
  double attrito0 = 0.0, coesione0 = 0.0;
  double attrito = 0.0, coesione = 0.0;
  double limite1 = 0.0, limite2 = 0.0;  // limite1 caps a tensile normal force
  PointR normale;                 // right-hand unit normal from end 0 to end 1
  PointR direzione;               // unit direction from end 0 to end 1
  double spessore = 0.0;          // distance between the centroids of the two blocks
  cPolilinea tensioniN;           // normal stresses: x abscissa, y stress
  cPolilinea tensioniT;           // tangential stresses
  cPolilinea tensioni3, tensioni4;
  // Short lists, held in place.
  Lista<double, 2> liste1, liste2;
  Lista<cPoint3D, 2> punti1, punti2;
  double fattore = 1.0;

  // User-provided, as every member has its own first value: a record made
  // to be read is then not cleared byte by byte first.
  cSeam() {}
  cSeam(int nodo0, int nodo1) : nodi{nodo0, nodo1} {}
  // The fixed part from its `DimensioneFissa` bytes, already checked: each
  // member set once, in the order it is declared, from the offset the
  // writer's field list gives it (the round-trip tests hold the two
  // together); the results keep their first values until they are read.
  cSeam(const uint8_t* p, cModello* m)
      : nodi{LettoreBinario::DecodificaInt(p), LettoreBinario::DecodificaInt(p + 4)},
        blocchi{LettoreBinario::DecodificaInt(p + 8), LettoreBinario::DecodificaInt(p + 12)},
        valori1(LettoreBinario::DecodificaDouble(p + 16)),
        valori2(LettoreBinario::DecodificaDouble(p + 24)),
        owner(m),
        kn0(LettoreBinario::DecodificaDouble(p + 48)),
        ks0(LettoreBinario::DecodificaDouble(p + 56)),
        kn(LettoreBinario::DecodificaDouble(p + 32)),
        ks(LettoreBinario::DecodificaDouble(p + 40)),
        intero(LettoreBinario::DecodificaInt(p + 64)),
        tipo(LettoreBinario::DecodificaInt(p + 68)),
        attrito0(LettoreBinario::DecodificaDouble(p + 72)),
        coesione0(LettoreBinario::DecodificaDouble(p + 88)),
        attrito(LettoreBinario::DecodificaDouble(p + 80)),
        coesione(LettoreBinario::DecodificaDouble(p + 96)),
        limite1(LettoreBinario::DecodificaDouble(p + 104)),
        limite2(LettoreBinario::DecodificaDouble(p + 112)),
        normale(DecodificaPunto(p + 128)),
        direzione(DecodificaPunto(p + 144)),
        spessore(LettoreBinario::DecodificaDouble(p + 120)) {}

  void Reimposta();
  void Svuota();
  // Same two end points, in either order.
  bool operator==(const cSeam& altra) const;

  const PointR* Punto(int i) const;
  cSegmento Segmento() const;
  PointR PuntoMedio() const;
  cBlock* Blocco(int i) const;
  double Lunghezza() const;
  void CalcolaDirezioni();

  // The normal-stress diagram polygon (the tangential one into *tangenziale).
  cPoligono Diagramma(cPoligono* tangenziale = nullptr) const;
  cPoligono DiagrammaDa(const cPolilinea& valori) const;
  // (abscissa, weight) on [-1, 1] by the model's integration rule; empty for
  // another rule or more than PUNTI_INTEGRAZIONE_MASSIMI points.
  LPointR PuntiIntegrazione() const;
  // (N, T) by integration; the abscissa of N into *posizione, the moment into *momento.
  PointR RisultanteIntegrata(double* posizione, double* momento) const;
  // Force and moment the interface applies about `polo`, times segno.
  cPoint3D Risultante(const PointR& polo, int segno) const;

  void Disegna(QV_Dxf* dc, double scala) const;
  // One stress diagram on the segment, its ordinates times scalaTensioni.
  void DisegnaTensioni(QV_Dxf* dc, double scalaTensioni, double scala, int tangenziali) const;
  // The same for the diagram window: both ends moved by `spostamento`, the
  // fills swapped (green tangential, maroon normal), and the diagram of
  // `valori` (when given) in place of the normal one.
  void DisegnaDiagramma(QV_Dxf* dc, double scalaTensioni, double scala, int tangenziali, const PointR& spostamento,
                        const cPolilinea* valori = nullptr) const;
  // Only the resultants, as arrows, of both diagrams (quale -1) or of one (0
  // normal, 1 tangential), the interface moved by `spostamento`.
  void DisegnaDiagrammaFrecce(QV_Dxf* dc, double scalaTensioni, double scala, int quale,
                              const PointR& spostamento) const;

  // Both end points and both blocks (or none) within the limits.
  bool IndiciEntro(const record::Limiti& l) const {
    return record::Dentro(nodi[0], l.punti) & record::Dentro(nodi[1], l.punti) &
           record::DentroOAssente(blocchi[0], l.blocchi) & record::DentroOAssente(blocchi[1], l.blocchi);
  }

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r, cModello* m);
  // n records onto the end of `dest`, each read in place; false on a short
  // or damaged stream or an index beyond the limits, with `dest` then
  // holding a part to be dropped.
  static bool LeggiTutte(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& l,
                         std::vector<cSeam>& dest);
  void ScriviRisultati(ScrittoreBinario& w) const;
  bool LeggiRisultati(LettoreBinario& r);
  // The two stress polylines of a step of the dynamic force file.
  void ScriviPasso(ScrittoreBinario& w) const;
  bool LeggiPasso(LettoreBinario& r);

private:
  static bool LeggiRisultatiIn(LettoreBinario& r, cSeam& t);
  // The diagram `d` laid on `s` (ordinates times scalaTensioni), outlined in
  // navy and filled with the colour `riempimento`; nothing for an empty diagram.
  static void DisegnaSuSegmento(QV_Dxf* dc, const cPoligono& d, const cSegmento& s, double scalaTensioni,
                                double scala, int32_t riempimento);
};
