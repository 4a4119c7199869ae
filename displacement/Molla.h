#pragma once
// A spring support (`cWinkler`) of a node where a reinforcement runs through
// stable ground.
//
// Record in the .mgr file: int32 node, doubles rigidezza, rigidezza0, limite,
// valore3, then the result record: doubles forza, forza2, valori4 (2),
// valori1 (2), int32 slip flags of the seismic then the static phase,
// doubles valori2 (2). In a step of the dynamic force file: int32 slip flag,
// double force, double second value.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "displacement/LimitiRecord.h"
#include "geometry/PointR.h"
#include "platform/FlussoBinario.h"

class cModello;
class cPunto;
class ScrittoreBinario;
class LettoreBinario;

class cWinkler {
public:
  static constexpr size_t Dimensione = 4 + 4 * 8 + 6 * 8 + 8 + 2 * 8;
  static constexpr size_t DimensionePasso = 4 + 8 + 8;

  cModello* owner = nullptr;
  int32_t nodo = -1;           // the node it holds, in the model's nodes
  double rigidezza = 0.0;
  double rigidezza0 = 0.0;     // as first given; both grow together
  double limite = 0.0;         // limit force
  double forza = 0.0, forza2 = 0.0;
  double valori1[2] = {};
  PointR punto;                // not stored
  int32_t scorrimentoFase2 = 0;  // slips in the seismic phase
  int32_t scorrimentoFase1 = 0;  // slips in the static phase (and in a dynamic step)
  double valori2[2] = {};
  double valore3 = 0.0;
  double valori4[2] = {};

  // User-provided, as every member has its own first value: a record made
  // to be read is then not cleared byte by byte first.
  cWinkler() {}
  cWinkler(cModello* m, int nodo_, double k, double limite_);
  // From the record's `Dimensione` bytes, already checked: each member set
  // once, in the order it is declared, from the offset the writer's field
  // list gives it (the round-trip tests hold the two together).
  cWinkler(const uint8_t* p, cModello* m)
      : owner(m),
        nodo(LettoreBinario::DecodificaInt(p)),
        rigidezza(LettoreBinario::DecodificaDouble(p + 4)),
        rigidezza0(LettoreBinario::DecodificaDouble(p + 12)),
        limite(LettoreBinario::DecodificaDouble(p + 20)),
        forza(LettoreBinario::DecodificaDouble(p + 36)),
        forza2(LettoreBinario::DecodificaDouble(p + 44)),
        valori1{LettoreBinario::DecodificaDouble(p + 68), LettoreBinario::DecodificaDouble(p + 76)},
        scorrimentoFase2(LettoreBinario::DecodificaInt(p + 84)),
        scorrimentoFase1(LettoreBinario::DecodificaInt(p + 88)),
        valori2{LettoreBinario::DecodificaDouble(p + 92), LettoreBinario::DecodificaDouble(p + 100)},
        valore3(LettoreBinario::DecodificaDouble(p + 28)),
        valori4{LettoreBinario::DecodificaDouble(p + 52), LettoreBinario::DecodificaDouble(p + 60)} {}

  const cPunto* Nodo() const;
  int RinforzoMolla() const;

  // Its node within the limits.
  bool IndiciEntro(const record::Limiti& l) const { return record::Dentro(nodo, l.nodi); }

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r, cModello* m);
  // n records into `dest`, from one checked block; false on a short stream
  // or a node beyond the limits, `dest` then to be dropped.
  static bool LeggiTutte(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& l,
                         std::vector<cWinkler>& dest);
  void ScriviRisultati(ScrittoreBinario& w) const;
  bool LeggiRisultati(LettoreBinario& r);
  void ScriviPasso(ScrittoreBinario& w) const;
  bool LeggiPasso(LettoreBinario& r);
};
