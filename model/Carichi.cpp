/*
 * Moves load and condition records between memory, the binary project file and the text lines of
 * the earlier program. One field list per record drives both binary directions, so writing and
 * reading keep the same order. The text readers fill a local copy and assign it to the caller's
 * record only once the whole line has parsed.
 */
#include "model/Carichi.h"

#include <cstring>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

namespace {

// The call order is the file layout: 4 + 64 bytes, filler to 72, three doubles to 96, two integers
// to 104. Swapping two calls would misread existing project files.
template <class R, class V>
void CampiCondizione(R& c, V& v) {
  v(c.tipo);
  v(c.nome);
  v.Pad();
  v(c.psi0);
  v(c.psi1);
  v(c.psi2);
  v(c.gruppo);
  v(c.riservato);
}

template <class R, class V>
void CampiCarico(R& c, V& v) {
  v(c.condizione);
  v.Pad();
  v(c.x);
  v(c.quota);
  v(c.fh);
  v(c.fv);
  v(c.xi);
  v(c.xf);
  v(c.qi);
  v(c.qf);
  v(c.tipo);
  v.Pad();
}

// A function template cannot be passed as an argument by its bare name; a generic lambda can, and
// it binds to const records when writing and to mutable ones when reading.
auto campiCondizione = [](auto& c, auto& v) { CampiCondizione(c, v); };
auto campiCarico = [](auto& c, auto& v) { CampiCarico(c, v); };

// The earlier program had no non-structural permanent loads: its kind 1 is a variable load.
constexpr int32_t TipoVariabileVecchio = 1;
constexpr int32_t TipoVariabile = 2;

}  // namespace

void CondizioneCarico::ImpostaNome(const char* testo) {
  // Keeps the last byte 0, which strncpy never reaches, and leaves an empty name for a null text.
  std::memset(nome, 0, sizeof nome);
  if (testo) std::strncpy(nome, testo, sizeof nome - 1);
}

void CondizioneCarico::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiCondizione); }

bool CondizioneCarico::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiCondizione); }

bool LeggiCondizioneTesto(CondizioneCarico& c, FILE* f) {
  LocaleC l;
  // Starting from c keeps `riservato`, which the text line does not carry.
  CondizioneCarico t = c;
  double scartato = 0.0;
  if (!campi::Linea(f, "%d", &t.tipo) || !campi::Nome(f, t.nome) ||
      !campi::Linea(f, " %lf %lf %lf %lf\n", &t.psi0, &t.psi1, &t.psi2, &scartato))
    return false;
  if (t.tipo == TipoVariabileVecchio) t.tipo = TipoVariabile;
  t.gruppo = 0;
  c = t;
  return true;
}

void CaricoProfilo::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiCarico); }

bool CaricoProfilo::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiCarico); }

bool LeggiCaricoTesto(CaricoProfilo& c, FILE* f) {
  LocaleC l;
  CaricoProfilo t = c;
  if (!campi::Linea(f, "%d %lf %lf %lf %lf %lf %lf %lf %lf %d\n", &t.condizione, &t.x, &t.quota, &t.fh, &t.fv,
                    &t.xi, &t.xf, &t.qi, &t.qf, &t.tipo))
    return false;
  c = t;
  return true;
}
