#pragma once
// A load combination (`cCOMBINAZIONE`): which load conditions act together,
// with which factors, whether it is seismic and of which kind it is for the
// building code; its names, the code's partial factors that apply to it and
// the checks it serves. The arrays of combinations are in
// model/CombinazioneElenco.h.
//
// Kinds (`tipo`): 0 TAMM, 1 A1-M1 of Approach 2, 2 A1-M1, 3 A2-M2, 4 SLEQ,
// 5 SLEF, 6 SLER, 7 SLU-DM96, 8 EQU, 9 STAB. Building codes (`normativa`):
// 0, 1 the D.M. 1988 + D.M. 1996 codes, 2, 3 N.T.C. 2008, 4 N.T.C. 2018.
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "model/SenzaVerifica.h"

class ScrittoreBinario;
class LettoreBinario;
class CoeffNormativa;
struct CondizioneCarico;

// The two kinds that, under codes 2 to 4, serve only their own check.
inline constexpr int32_t COMBINAZIONE_EQU = 8;
inline constexpr int32_t COMBINAZIONE_STAB = 9;

struct VoceCombinazione {
  int32_t condizione = 0;     // index in the load conditions
  int32_t favorevole = 0;     // 1 when the condition acts favourably
  double coefficiente = 0.0;  // combination factor (ψ or 1.0)
  bool operator==(const VoceCombinazione&) const = default;
};

class cCOMBINAZIONE {
public:
  // Binary form: int32 count, tipo, principale, sismica, double vertical sign
  // (24 bytes), then the items as int32 pairs (condition, favourable) and the
  // factors as doubles.
  static constexpr size_t DimensioneTestata = 24;
  static constexpr size_t DimensioneVoce = 16;

  int32_t sismica = 0;          // 1 seismic, 0 static
  std::vector<VoceCombinazione> voci;
  double segnoVerticale = 1.0;  // sign of the vertical seismic component, +1 or -1
  int32_t tipo = 0;
  int32_t principale = -1;      // leading variable condition, -1 none

  int NumeroCondizioni() const { return static_cast<int>(voci.size()); }
  void Svuota() { voci.clear(); }
  // n items, zeroed.
  void Alloca(int n);
  // Appends {condition, not favourable} with the factor.
  void AggiungiCondizione(int condizione, double fattore);
  // Removes the item at the position, the later ones moving down; false (and
  // nothing removed) for a position outside the items.
  bool RimuoviCondizione(int posizione);

  void Scrivi(ScrittoreBinario& w) const;
  // The counts are checked against the bytes present and every condition
  // index against `numeroCondizioni`; false on any fault, the combination
  // then unchanged.
  bool Leggi(LettoreBinario& r, int numeroCondizioni = INT_MAX);
  // Text form of the converted file of the earlier program: "%d %d %d %d %lf"
  // (count, tipo, principale, sismica, sign), then one line "%d %d %lf" per
  // item. Same checks and failure rule as `Leggi`.
  bool LeggiTesto(FILE* f, int numeroCondizioni = INT_MAX);

  bool operator==(const cCOMBINAZIONE&) const = default;
};

// Long and short names, with " - Sismica" and, under codes 2 to 4, the sign of
// the vertical component for a seismic combination (the short name only when
// not `nuda`). Empty for a structure type other than 0 (the impact barriers).
std::string NomeCombinazione(const cCOMBINAZIONE& c, int normativa, int tipoStruttura);
std::string SiglaCombinazione(const cCOMBINAZIONE& c, int nuda, int normativa, int tipoStruttura);

// The eight partial factors of a combination, in this order.
enum IndiceFattoreParziale { G1Fav, G2Fav, G1Sfav, G2Sfav, QFav, QSfav, QtfFav, QtfSfav };
using FattoriParziali = std::array<double, 8>;

// From the seismic set for a seismic combination, else from the static one;
// 1.0 wherever the combination's kind takes none.
FattoriParziali CoefficientiParziali(const cCOMBINAZIONE& c, const CoeffNormativa& statici,
                                     const CoeffNormativa& sismici);
// The factor of a condition by its type (0 G1, 1 G2, 2 Q, 3 Qtf) and by the
// item's favourable flag; 1.0 for any other type.
double CoefficienteParziale(const CondizioneCarico& condizione, int favorevole, const FattoriParziali& f);

// 1 for the serviceability kinds 4, 5, 6.
int CombinazioneEsercizio(const cCOMBINAZIONE& c);
// Under codes 0 and 1 every combination serves every check; under codes 2 to
// 4 overturning takes only EQU, global stability only STAB, and the other
// checks every combination but EQU and STAB.
int CombinazionePerRibaltamento(const cCOMBINAZIONE& c, int normativa);
int CombinazionePerVerifiche(const cCOMBINAZIONE& c, int normativa);
int CombinazionePerStabilita(const cCOMBINAZIONE& c, int normativa);

// What equality of combinations reads of the project: the building code, the
// two factor sets and the load conditions.
struct RegoleCombinazioni {
  int normativa;
  const CoeffNormativa& statici;
  const CoeffNormativa& sismici;
  std::span<const CondizioneCarico> condizioni;
};
