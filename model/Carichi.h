#pragma once
// Load conditions (`CondizioneCarico`, 104 bytes) and loads on the upstream
// ground profile (`CaricoProfilo`, 80 bytes), as the project file stores them
// record by record. Conditions 0 and 1 of a project are always self weight
// and earth thrust; the loads belong to the conditions from index 2 on.
//
// Units: lengths in m, concentrated forces in the force unit of `FORZA1`,
// distributed loads in that of `QLINEARE` (the units-of-measure module).
// A default-constructed record is all zeros, as the project allocates them.
#include <cstddef>
#include <cstdint>
#include <cstdio>

class ScrittoreBinario;
class LettoreBinario;

struct CondizioneCarico {
  static constexpr size_t Dimensione = 104;     // file image, fixed by the project file
  static constexpr size_t LunghezzaNome = 64;  // NUL included

  int32_t tipo = 0;  // 0 permanent, 1 permanent non-structural, 2 variable, 3 variable from traffic
  char nome[LunghezzaNome] = {};
  // filler at 68
  double psi0 = 0.0;  // combination factors
  double psi1 = 0.0;
  double psi2 = 0.0;
  int32_t gruppo = 0;  // 0 none
  int32_t riservato = 0;

  // Copies the text, cut to fit the field with its terminator.
  void ImpostaNome(const char* testo);

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const CondizioneCarico& o) const;  // field by field, fillers aside
  // False on a short or failed stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

// One condition line of the converted file of the earlier program:
// "%d %s %lf %lf %lf %lf": kind (1 there is a variable load, so it becomes 2),
// name token ('&' stands for a blank), ψ0, ψ1, ψ2 and a number that is read
// and dropped; the group becomes 0. False, with the record unchanged, when
// the line is short or malformed or the name does not fit the field.
bool LeggiCondizioneTesto(CondizioneCarico& c, FILE* f);

struct CaricoProfilo {
  static constexpr size_t Dimensione = 80;  // file image, fixed by the project file

  int32_t condizione = 0;  // index of the load condition
  // filler at 4
  double x = 0.0;      // abscissa of a concentrated load
  double quota = 0.0;  // ground ordinate at the load, computed
  double fh = 0.0;     // concentrated load: horizontal and vertical components
  double fv = 0.0;
  double xi = 0.0;     // distributed load: start and end abscissa
  double xf = 0.0;
  double qi = 0.0;     // and intensities there
  double qf = 0.0;
  int32_t tipo = 0;    // 0 distributed, 1 concentrated
  // filler at 76

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const CaricoProfilo& o) const;  // field by field, fillers aside
  // False on a short or failed stream; the record is then unchanged. The
  // condition index is not checked here: the conditions follow the loads in
  // the project file.
  bool Leggi(LettoreBinario& r);
};

// One load line of the converted file of the earlier program: every field in
// order ("%d", eight "%lf", "%d"). False, with the record unchanged, when the
// line is short or malformed.
bool LeggiCaricoTesto(CaricoProfilo& c, FILE* f);
