#pragma once
// `cSuperficieScorrimento`: a slip surface with its results per design
// combination, as the project file brings them (the analysis run that finds
// them is not part of the system), and the slices it is cut into when it is
// shown or reported. Those are cut into a copy of the stored surface: looking
// at the results leaves them as the file holds them.
//
// Result slots: a double-wedge surface (type 3) belongs to one design
// combination and has one slot; every other surface has one slot per design
// combination (`IndiceCombinazione` maps a combination to its slot). Each
// array knows its size: nothing here depends on a count kept elsewhere, and an
// index outside an array reads as "no result".
//
// Binary form (results section of the project file): int32 tipo; for type 0
// nothing more. Then int32 codice, int32 numeroStrisce, doubles
// larghezzaStrisce and altezzaStrisce, P1, P2 (two doubles each); the circle,
// the polygon, the list of values and the spiral in their binary forms,
// whatever the type; n doubles of safety factors (n slots); int32 flag 1 when
// the per-reinforcement results exist. Unless the flag is 0 or the code is
// CODICE_ISOLATA: n doubles of required force, n of available resistance,
// then per slot one RisultatoRinforzoSuperficie per reinforcement. The centre
// of the wedge shapes is not stored.
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/Cerchio.h"
#include "geometry/Lista.h"
#include "geometry/Poligono.h"
#include "geometry/PointR.h"
#include "geometry/Spirale.h"
#include "model/RinforzoRisultati.h"
#include "model/RisultatiRinforziSuperficie.h"
#include "model/Striscia.h"

class ScrittoreBinario;
class LettoreBinario;
class QV_Dxf;

enum TipoSuperficie : int32_t {
  SUPERFICIE_VUOTA = 0,
  SUPERFICIE_CERCHIO = 1,
  SUPERFICIE_CUNEO = 2,        // planar wedge
  SUPERFICIE_DOPPIO_CUNEO = 3,
  SUPERFICIE_SPIRALE = 4,      // logarithmic spiral
};

// Code of a surface analysed on its own, without per-reinforcement results.
inline constexpr int32_t CODICE_ISOLATA = -100;
// Code of a surface after `Azzera`.
inline constexpr int32_t CODICE_AZZERATA = -1;
// Most slices a stored surface may ask for; more is taken as a corrupt file.
inline constexpr int32_t MASSIMO_STRISCE = 10000;
// A safety factor that cannot be computed.
inline constexpr double FS_NON_CALCOLABILE = 100.0;

// Binary form of one reinforcement's result on a surface: its five doubles.
void ScriviRisultatoRinforzoSuperficie(ScrittoreBinario& w, const RisultatoRinforzoSuperficie& r);
// False on a short stream; the record is then unchanged.
bool LeggiRisultatoRinforzoSuperficie(LettoreBinario& r, RisultatoRinforzoSuperficie& dest);

class cSuperficieScorrimento {
public:
  // Every field from its initialiser only, as the arrays of surfaces that a
  // read fills construct them: not cleared whole first.
  cSuperficieScorrimento() {}

  int32_t tipo = SUPERFICIE_VUOTA;
  cCerchio cerchio;  // the arc of a circular surface
  // Compound surfaces: index of the reinforcement whose level the surface
  // passes (the toe level counts as one more); CODICE_ISOLATA for a surface
  // analysed on its own; CODICE_AZZERATA after Azzera.
  int32_t codice = 0;
  int32_t numeroStrisce = 0;
  double larghezzaStrisce = 0.0;  // width of the slices of circles and spirals
  double altezzaStrisce = 0.0;    // height of the strips that cut them
  PointR P1;                      // first and second intersection with the ground profile
  PointR P2;
  Lista<double, 4> valori;  // the slice abscissae of the wedge shapes
  cPoligono poligono;    // the sliding mass
  PointR centro;         // centre of the wedge shapes (types 2 and 3)
  cSpirale spirale;      // the spiral of a type-4 surface

  std::vector<double> fs;         // safety factor per slot
  std::vector<double> rrinfReq;   // required reinforcement force per slot
  std::vector<double> rrinfDisp;  // available reinforcement resistance per slot
  // Per slot, one result per reinforcement.
  RisultatiRinforziSuperficie rinforzi;
  std::vector<cStriscia> strisce;

  // 1 for a double wedge, else the number of design combinations.
  int NumeroSlot(int nCombinazioni) const { return tipo == SUPERFICIE_DOPPIO_CUNEO ? 1 : nCombinazioni; }
  // The slot of a combination: 0 for a double wedge, else the combination.
  int IndiceCombinazione(int combinazione) const { return tipo == SUPERFICIE_DOPPIO_CUNEO ? 0 : combinazione; }

  // Frees the results and the slices, codice = CODICE_AZZERATA, list and
  // polygon emptied; the type and the shape stay.
  void Azzera();
  // Zeroed results for the slots: the safety factors always (none for no
  // slot), the forces and the per-reinforcement results (nRinforzi per slot)
  // unless the code is CODICE_ISOLATA.
  void AllocaRisultati(int nCombinazioni, int nRinforzi);
  bool HaRisultatiRinforzi() const { return !rinforzi.empty(); }

  // The circle's centre, the spiral's, or the stored one.
  PointR Centro() const;
  double AltezzaCentro(double quota) const { return Centro().y - quota; }
  // The circle's radius, the spiral's starting radius, or the distance from
  // the stored centre to the first vertex of the polygon (0 when it is empty).
  double Raggio() const;

  // The result of one reinforcement in a slot; null when there is none.
  const RisultatoRinforzoSuperficie* RisultatoRinforzo(int slot, int rinforzo) const;
  // Safety factors of one reinforcement in a slot: resistance / force when
  // the force, in hundredths rounded, is above 0; FS_NON_CALCOLABILE when it
  // is not or there is no result.
  double FsSfilamento(int slot, int rinforzo) const;
  double FsScorrimento(int slot, int rinforzo) const;
  // With the design tensile strength (LTDSP) of the reinforcement's type.
  double FsTrazione(int slot, int rinforzo, double resistenzaProgetto) const;
  // The same with the type of the block's reinforcement (TerraArmata,
  // TipologieRinforzo); FS_NON_CALCOLABILE when either is missing.
  double FsTrazione(int slot, int rinforzo) const;

  // The surface at `scala` logical units per metre: the arc, the spiral, or
  // the outline of a wedge with a clear brush; nothing for an empty surface.
  // Pen and brush are put back.
  void Disegna(QV_Dxf* dc, double scala) const;
  // Every slice, filled with the context's pen and brush.
  void DisegnaStrisce(QV_Dxf* dc, double scala) const;

  // Empties every slice and frees them; the slice count stays.
  void LiberaStrisce();
  // Cuts and loads the slices again for a design combination of the open
  // project (model/AnalisiGlobale.h, CalcolaSuperficie), into this surface:
  // a copy, never one of the stored results. The safety factors are not changed.
  void Calcola(int combinazione);
  // The first slice that contains p; null when none does.
  const cStriscia* StrisciaInPunto(const PointR& p) const;

  // The first and the last crossing of the line AB with the polygon, their
  // number into *numero. With `segmento` the two are ordered by x and the
  // number becomes 0 when the second does not lie on the segment AB.
  std::array<PointR, 2> IntersezioniRetta(const PointR& a, const PointR& b, int* numero, int segmento) const;

  // False, nothing written, when the result arrays do not match the slots
  // of nCombinazioni and nRinforzi.
  bool Scrivi(ScrittoreBinario& w, int nCombinazioni, int nRinforzi) const;
  // Replaces the surface by the one read, its results sized for the slots
  // of nCombinazioni and nRinforzi. False on a type outside 0 ... 4, a slice
  // count outside 0 ... MASSIMO_STRISCE, a flag other than 0 or 1, negative
  // counts, counts that the stream cannot hold or a short or corrupt stream;
  // the surface is then unchanged.
  bool Leggi(LettoreBinario& r, int nCombinazioni, int nRinforzi);
  // The same into a surface just constructed (nothing is cleared first), for
  // a reader that drops the whole array when one surface fails: without the
  // copy that keeps a surface unchanged, the surface is then left half read.
  bool LeggiNuova(LettoreBinario& r, int nCombinazioni, int nRinforzi);
};
