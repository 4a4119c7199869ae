/*
 * Holds the default tables of the partial factors and moves a factor set to and from its binary
 * and text forms. The tables, the image and the enum share one index order, so a factor added or
 * moved in one has to follow in the others. Older files stop after 37 or 45 factors, and whatever
 * a source does not hold keeps the value it had. The readers therefore start from a copy of the
 * current set and replace it only on success.
 */
#include "model/OpzioniNormativa.h"

#include "model/FileProgetto.h"
#include "platform/Campi.h"
#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"

#include <cassert>
#include <cmath>

namespace {

constexpr int N = CoeffNormativa::NumeroFattori;
constexpr int PrimaRigaTesto = 26;    // G1favEQU .. QfavDM96
constexpr int SecondaRigaTesto = 11;  // R1Portanza .. R3Ribaltamento

// Defaults by factor, in image order. A NaN marks a factor the seismic defaults leave alone.
constexpr double Lascia = NAN;

// The last row runs unfavourable before favourable for G2, the reverse of the A1 and A2 rows, as
// in the enum: G2sfavEQU is 1.5 and G2favEQU 0.8.
constexpr double StaticiNTC2018[N] = {
    1.0, 1.0, 1.0, 1.3, 1.3, 1.0,                          // G1 fav, sfav: EQU A1 A2
    0.0, 0.0, 0.0, 1.5, 1.5, 1.3,                          // Q fav, sfav
    1.0, 1.25, 1.0, 1.25, 1.0, 1.4, 1.0, 1.0, 1.0, 1.6,    // M1, M2
    1.4, 1.0, 1.5, 1.0,                                    // D.M. 1996
    1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.4, 1.1, 1.4, 1.1, 1.15,  // R1, R2, R3
    0.8, 1.5, 0.0, 1.35,                                   // A1: G2 fav, sfav, Qtf fav, sfav
    0.8, 1.3, 0.0, 1.15,                                   // A2
    1.5, 0.8, 0.0, 1.35,                                   // EQU: G2 sfav, fav, Qtf fav, sfav
};
constexpr double StaticiAltri[N] = {
    0.9, 1.0, 1.0, 1.1, 1.3, 1.0,
    0.0, 0.0, 0.0, 1.5, 1.5, 1.3,
    1.0, 1.25, 1.0, 1.25, 1.0, 1.4, 1.0, 1.0, 1.0, 1.6,
    1.4, 1.0, 1.5, 1.0,
    1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.4, 1.1, 1.4, 1.1, 1.0,
    0.0, 1.5, 0.0, 1.35,
    0.0, 1.3, 0.0, 1.15,
    1.5, 0.0, 0.0, 1.35,
};
constexpr double SismiciNTC2018[N] = {
    1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
    0.0, 0.0, 0.0, 1.0, 1.0, 1.0,
    1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
    1.4, 1.0, 1.5, 1.0,
    1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.2, 1.0, 1.2, 1.2, 1.0,
    Lascia, 1.0, 0.0, 1.0,
    Lascia, 1.0, 0.0, 1.0,
    1.0, 0.0, 0.0, 1.0,
};
constexpr double SismiciAltri[N] = {
    1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
    0.0, 0.0, 0.0, 1.0, 1.0, 1.0,
    1.0, 1.25, 1.0, 1.25, 1.0, 1.4, 1.0, 1.0, 1.0, 1.6,
    1.4, 1.0, 1.5, 1.0,
    1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.4, 1.1, 1.4, 1.1, 1.0,
    Lascia, 1.0, 0.0, 1.0,
    Lascia, 1.0, 0.0, 1.0,
    1.0, 0.0, 0.0, 1.0,
};

constexpr int NormativaNTC2018 = 4;

// A NaN compares unequal even to itself, hence isnan. Skipped factors make the result depend on
// the earlier content: seismic defaults for code 4 leave G2favA1 at 0.8 after the static defaults
// of code 4, but at 0.0 on a newly constructed set.
void Imposta(CoeffNormativa& c, const double (&valori)[N]) {
  for (int i = 0; i < N; ++i)
    if (!std::isnan(valori[i])) c.f[i] = valori[i];
}

// %lf skips any white space, line breaks included, so it is the count n that delimits a row. A
// failure can leave `dest` partly filled; the caller passes a copy.
bool LeggiRiga(FILE* f, double* dest, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(f, "%lf", &dest[i]) != 1) return false;
  // The line's end, as the "\n" that closes each format of the text form.
  [[maybe_unused]] const int fine = std::fscanf(f, " ");
  return true;
}

}  // namespace

// The static tables contain no NaN, so all 49 factors get a value here.
CoeffNormativa::CoeffNormativa() { ImpostaCoeffStatici(*this, 0); }

namespace {

// Files before DataCoefficienti360 hold the first 37 factors, those before
// DataCoefficienti392 the first 45.
constexpr int FattoriFino296 = 37;
// 360 bytes / 8 = 45 factors, as 296 / 8 = 37.
constexpr int FattoriFino360 = 45;

auto campiCoeff = [](auto& c, auto& v) {
  for (int i = 0; i < FattoriFino296; ++i) v(c.f[i]);
  // The - 1 turns "after" into "from that date on": a file dated exactly DataCoefficienti360
  // already holds these factors.
  if (v.Dopo(DataCoefficienti360 - 1))
    for (int i = FattoriFino296; i < FattoriFino360; ++i) v(c.f[i]);
  if (v.Dopo(DataCoefficienti392 - 1))
    for (int i = FattoriFino360; i < CoeffNormativa::NumeroFattori; ++i) v(c.f[i]);
};

}  // namespace

void CoeffNormativa::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiCoeff); }

bool CoeffNormativa::LeggiVersione(LettoreBinario& r, int32_t versione) {
  return campi::Leggi(r, *this, campiCoeff, versione);
}

bool CoeffNormativa::operator==(const CoeffNormativa& c) const { return campi::Uguali(*this, c, campiCoeff); }

bool CoeffNormativa::Leggi(LettoreBinario& r, size_t byte) {
  assert(byte % 8 == 0 && byte <= Dimensione);
  // Caps the count at the array size even where the assert is compiled out; 296 bytes give 37
  // reads.
  const size_t n = byte / 8 < static_cast<size_t>(N) ? byte / 8 : static_cast<size_t>(N);
  CoeffNormativa t = *this;
  for (size_t i = 0; i < n; ++i) t.f[i] = r.Double();
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

void ImpostaCoeffStatici(CoeffNormativa& c, int normativa) {
  Imposta(c, normativa == NormativaNTC2018 ? StaticiNTC2018 : StaticiAltri);
}

void ImpostaCoeffSismici(CoeffNormativa& c, int normativa) {
  Imposta(c, normativa == NormativaNTC2018 ? SismiciNTC2018 : SismiciAltri);
}

bool LeggiCoeffNormativaTesto(CoeffNormativa& c, FILE* f, int parte) {
  LocaleC l;
  CoeffNormativa t = c;
  bool ok = true;
  // With `parte` 2 nothing is skipped: the stream must already stand at the second row.
  if (parte == 0 || parte == 1) ok = LeggiRiga(f, &t.f[CoeffNormativa::G1favEQU], PrimaRigaTesto);
  if (ok && (parte == 0 || parte == 2))
    ok = LeggiRiga(f, &t.f[CoeffNormativa::R1Portanza], SecondaRigaTesto);
  if (ok) c = t;
  return ok;
}
