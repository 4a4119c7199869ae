// cPoligono: binary and text forms.
#include <algorithm>
#include <cstdio>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "geometry/Poligono.h"

namespace {

// Sizes in the binary form.
constexpr size_t BYTE_VERTICE = 16;
constexpr size_t BYTE_DATO = 32;
// What follows the vertices: three int16 and a double.
constexpr size_t BYTE_CODA = 3 * 2 + 8;

void ScriviInt16(ScrittoreBinario& w, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  w.Byte(static_cast<uint8_t>(u & 0xFF));
  w.Byte(static_cast<uint8_t>(u >> 8));
}

void ScriviDato(ScrittoreBinario& w, const DatoVertice& d) {
  w.Int(d.codice);
  w.Zeri(4);
  w.Double(d.valore);
  ScriviPunto(w, d.punto);
}

DatoVertice LeggiDato(LettoreBinario& r) {
  DatoVertice d;
  d.codice = r.Int();
  r.Salta(4);
  d.valore = r.Double();
  d.punto = LeggiPunto(r);
  return d;
}

}  // namespace

int cPoligono::Scrivi(ScrittoreBinario& w) const {
  w.Int(NumeroVertici());
  for (const PointR& p : vertici_) ScriviPunto(w, p);
  ScriviInt16(w, tipoAngoli);
  ScriviInt16(w, soloConcavi);
  ScriviInt16(w, conDati_);
  w.Double(raggioAngoli);
  if (conDati_) {
    for (const DatoVertice& d : dati_) ScriviDato(w, d);
  }
  return 1;
}

int cPoligono::Leggi(LettoreBinario& r) {
  const int32_t n = r.Conteggio(BYTE_VERTICE);
  // The vertices, the three int16 and the radius after them, checked at once
  // and decoded straight into their place.
  const size_t byteVertici = static_cast<size_t>(n) * BYTE_VERTICE;
  const uint8_t* b = r.Blocco(byteVertici + BYTE_CODA);
  if (!b) return 0;
  VerticiPoligono punti;
  punti.Assegna(nullptr, static_cast<size_t>(n));
  for (size_t i = 0; i < static_cast<size_t>(n); ++i, b += BYTE_VERTICE)
    punti[i] = PointR{LettoreBinario::DecodificaDouble(b), LettoreBinario::DecodificaDouble(b + 8)};
  const uint8_t* coda = b;
  const auto int16 = [](const uint8_t* p) { return static_cast<int16_t>(LettoreBinario::Decodifica<uint16_t>(p)); };
  const int16_t tipo = int16(coda);
  const int16_t soloRiflessi = int16(coda + 2);
  const int16_t conDati = int16(coda + 4);
  const double raggio = LettoreBinario::DecodificaDouble(coda + 6);
  std::vector<DatoVertice> dati;
  if (conDati && r.ContoValido(n, BYTE_DATO)) {
    dati.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) dati.push_back(LeggiDato(r));
  }
  if (!r.Ok()) return 0;

  // Only a vertex back on the first one makes the closing rule do anything:
  // without one the outline is taken as stored, straight into place.
  const auto chiude = [&](const PointR& p) { return (p - punti.front()).Modulo() < TOLL_CHIUSURA; };
  if (n == 0 || std::none_of(punti.begin() + 1, punti.end(), chiude)) {
    vertici_ = std::move(punti);
    dati_ = std::move(dati);
    conDati_ = conDati;
    tipoAngoli = tipo;
    soloConcavi = soloRiflessi;
    raggioAngoli = raggio;
    return 1;
  }

  // The vertices go through the closing rule with their records riding along,
  // so a dropped closing vertex takes its record with it and a reversal
  // reorders both. The corner treatment is set afterwards: the orientation is
  // that of the outline as stored.
  cPoligono letto;
  letto.conDati_ = conDati;
  letto.vertici_.reserve(punti.size());
  if (conDati) letto.dati_.reserve(punti.size());
  for (int32_t i = 0; i < n; ++i) {
    if (letto.AggiungiVertice(punti[static_cast<size_t>(i)], 1) != 0 && conDati)
      letto.dati_.back() = dati[static_cast<size_t>(i)];
  }
  letto.tipoAngoli = tipo;
  letto.soloConcavi = soloRiflessi;
  letto.raggioAngoli = raggio;
  letto.evidenziato = evidenziato;
  *this = std::move(letto);
  return 1;
}

int cPoligono::LeggiTesto(FILE* f) {
  LocaleC localeC;
  int n = 0;
  if (std::fscanf(f, "%d\n", &n) != 1 || n < 0) return 0;
  // No room is taken on the word of the count: a count larger than the text
  // fails at its end.
  std::vector<PointR> punti;
  for (int i = 0; i < n; ++i) {
    PointR p;
    if (p.LeggiTesto(f, 0) != 2) return 0;
    punti.push_back(p);
  }
  if (std::fscanf(f, "\n") == EOF && std::ferror(f)) return 0;
  vertici_.Assegna(punti.data(), punti.size());
  dati_.clear();
  conDati_ = 0;
  return 1;
}
