#pragma once
// A reinforcement type (`cTipologiaRinforzo`): the long-term design strength
// of a product, its damage factors and its force-strain diagram. A placed
// layer (`cRinforzo`) refers to a type by its index in `TipologieRinforzo`.
//
// Units: strengths and forces per unit width of kind QLINEARE; strains of the
// force-strain diagram in per cent.
//
// Binary form (project file), no fillers anywhere: int32 colore (only in files
// dated after DATA_COLORE_TIPOLOGIA), the 64-byte name, seven doubles LTDS,
// FSGiunzione, FSChimico, FSBiologico, FSAmbientali, FSAggiuntivo, LTDSP,
// int32 usaDiagrammaFpo, int32 usaDiagrammaFds, then the force-strain, the
// pull-out and the direct-sliding diagrams in the form of LPointR.
// attrito1 and attrito2 are not stored.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "geometry/LPointR.h"

class ScrittoreBinario;
class LettoreBinario;

// Files dated up to this day (yyyymmdd) hold no colour before the name.
inline constexpr int32_t DATA_COLORE_TIPOLOGIA = 20151221;

class cTipologiaRinforzo {
public:
  static constexpr size_t LunghezzaNome = 64;  // NUL included; fixed by the file
  // Bytes of the binary form before the three diagrams, with the colour.
  static constexpr size_t DimensioneFissa = 132;

  // Zero until the constructor gives the defaults (InizializzaTipologia).
  int32_t colore = 0;  // red in the low byte, then green, then blue
  char nome[LunghezzaNome] = {};
  double LTDS = 0.0;          // long-term design strength
  double FSGiunzione = 0.0;   // damage factors: joints,
  double FSChimico = 0.0;     // chemical,
  double FSBiologico = 0.0;   // biological,
  double FSAmbientali = 0.0;  // environmental
  double FSAggiuntivo = 0.0;  // stored and compared; no computation uses it
  // LTDS over the product of the four damage factors; kept as entered, not
  // recomputed here (the type dialog does that).
  double LTDSP = 0.0;
  double attrito1 = 0.0;  // friction coefficients of the earlier program's file
  double attrito2 = 0.0;
  LPointR diagrammaForzaDeformazione;  // (strain %, force)
  int32_t usaDiagrammaFpo = 0;         // 1: the pull-out coefficient comes from diagrammaFpo
  int32_t usaDiagrammaFds = 0;         // 1: the direct-sliding coefficient from diagrammaFds
  LPointR diagrammaFpo;
  LPointR diagrammaFds;

  // The default type, with its three-point force-strain diagram.
  cTipologiaRinforzo();

  // Every field to its default; the force-strain diagram becomes the default
  // one, the two friction diagrams are left as they are.
  void InizializzaTipologia();
  // Empties the three diagrams.
  void Svuota();

  // LTDS, the eight doubles after it, the diagrams point by point and the two
  // flags; the colour and the name do not count.
  bool operator==(const cTipologiaRinforzo& t) const;

  // Secant stiffness at the second point of the force-strain diagram,
  // force / (strain x 0.01). 0 when the diagram has fewer than two points or
  // that strain is 0: there is no stiffness to give then.
  double Rigidezza() const;

  void ScriviTipologia(ScrittoreBinario& w) const;
  // `versione` is the version date of the file being read: the colour is read
  // only from files dated after DATA_COLORE_TIPOLOGIA and otherwise keeps its
  // value. False on a short or corrupt stream, the type then unchanged.
  bool LeggiTipologia(LettoreBinario& r, int32_t versione);
  // Text form of the converted file of the earlier program: the line
  // "%s %lf %lf %lf %lf %lf %lf %lf" (name token with '&' for blanks, LTDS,
  // the four damage factors, FSAggiuntivo, LTDSP); unless `importa` is set,
  // "%lf %lf %d %d" (attrito1, attrito2, the two flags) and the three diagrams
  // in the text form of LPointR. The colour is not in the text. False when a
  // line is short or malformed or the token does not fit the name; the type
  // is then unchanged.
  bool LeggiTipologiaTesto(FILE* f, int importa);
};

// The project's reinforcement types, part of the open project
// (model/Progetto.h), which defines them. The project globals create
// them for a new project (`CreaTipologie(1)`), replace them when a project is
// read and free them when it is closed, and keep their count in the project
// record in step with the size.
extern std::vector<cTipologiaRinforzo>& TipologieRinforzo;

// n types: the first with the defaults, the others zero-filled (no name,
// every number 0, empty diagrams). n <= 0 leaves none.
void CreaTipologie(int n);
// Frees every type the array holds.
void LiberaTipologie();
// The first n types one after the other. False, nothing written, when n is
// negative or beyond the types held.
bool ScriviTipologie(ScrittoreBinario& w, int n);
// n types read into zero-filled elements (so attrito1 and attrito2 read 0 and
// files dated up to DATA_COLORE_TIPOLOGIA leave the colour 0); 0 gives an
// empty array. False on a negative count, a count the stream cannot hold or a
// short stream; `TipologieRinforzo` is then unchanged.
bool LeggiTipologie(LettoreBinario& r, int n, int32_t versione);
// The same over the types of a project other than the open one.
bool ScriviTipologie(ScrittoreBinario& w, const std::vector<cTipologiaRinforzo>& v, int n);
bool LeggiTipologie(LettoreBinario& r, int n, int32_t versione, std::vector<cTipologiaRinforzo>& dest);
