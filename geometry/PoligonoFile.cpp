// cPoligono: binary and text forms.
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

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
  // The vertices, the three int16 and the radius after them, then the
  // records, all checked as one block: past this nothing can fail, and the
  // values are decoded straight into their place. The tail says whether the
  // records follow; one block keeps the bytes of both in hand together when
  // the file is read a window at a time.
  const size_t numero = static_cast<size_t>(n);
  const auto int16 = [](const uint8_t* p) { return static_cast<int16_t>(LettoreBinario::Decodifica<uint16_t>(p)); };
  const size_t vertici = numero * BYTE_VERTICE + BYTE_CODA;
  const uint8_t* testa = r.Anteprima(vertici);
  if (!testa) return 0;
  const int16_t conDati = int16(testa + numero * BYTE_VERTICE + 4);
  const uint8_t* v = r.Blocco(vertici + (conDati ? numero * BYTE_DATO : 0));
  if (!v) return 0;
  const uint8_t* coda = v + numero * BYTE_VERTICE;
  const int16_t tipo = int16(coda);
  const int16_t soloRiflessi = int16(coda + 2);
  const double raggio = LettoreBinario::DecodificaDouble(coda + 6);
  const uint8_t* d = conDati ? coda + BYTE_CODA : nullptr;

  const auto vertice = [v](size_t i) { return DecodificaPunto(v + i * BYTE_VERTICE); };
  // int, 4 filler bytes, double, point.
  const auto dato = [d](size_t i) {
    const uint8_t* p = d + i * BYTE_DATO;
    DatoVertice x;
    x.codice = LettoreBinario::DecodificaInt(p);
    x.valore = LettoreBinario::DecodificaDouble(p + 8);
    x.punto = DecodificaPunto(p + 16);
    return x;
  };
  std::vector<DatoVertice> dati;
  if (conDati) {
    dati.reserve(numero);
    for (size_t i = 0; i < numero; ++i) dati.push_back(dato(i));
  }

  // Only a vertex back on the first one makes the closing rule do anything:
  // without one the outline is taken as stored, straight into place. A
  // distance is never below either of its components, so a component at the
  // tolerance settles it without the square root.
  bool chiusura = false;
  if (n > 0) {
    const PointR primo = vertice(0);
    for (size_t i = 1; i < numero && !chiusura; ++i) {
      const PointR p = vertice(i) - primo;
      chiusura = std::fabs(p.x) < TOLL_CHIUSURA && std::fabs(p.y) < TOLL_CHIUSURA && p.Modulo() < TOLL_CHIUSURA;
    }
  }
  if (!chiusura) {
    vertici_.Assegna(nullptr, numero);
    for (size_t i = 0; i < numero; ++i) vertici_[i] = vertice(i);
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
  letto.vertici_.reserve(numero);
  if (conDati) letto.dati_.reserve(numero);
  for (size_t i = 0; i < numero; ++i) {
    if (letto.AggiungiVertice(vertice(i), 1) != 0 && conDati) letto.dati_.back() = dati[i];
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
