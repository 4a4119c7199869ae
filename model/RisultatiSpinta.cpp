/*
 * Writes, reads, compares and empties the thrust records and the result polygons. Ordered field
 * lists drive writing, reading and comparing of the fixed parts, which keeps the three in step.
 * The arrays follow through separate code, with their lengths passed in by the caller because the
 * stream does not hold them, and optional ones are preceded by a 0/1 flag. The Scrivi methods
 * check lengths before the first byte, and the Leggi methods fill a temporary that replaces the
 * record only on success. Each pair must go through its sections in the same sequence.
 */
#include "model/RisultatiSpinta.h"

#include "platform/Campi.h"
#include "platform/FlussoBinario.h"

namespace {

// Smallest binary form of a polygon: count, no vertex, three int16, a double.
constexpr size_t PoligonoMinimo = 4 + 3 * 2 + 8;
// 56 + 18 = 74 bytes. No stored wedge is shorter, so LeggiCunei can reject a count the stream
// cannot hold before reserving memory for it: 1000 wedges need at least 74000 bytes.
constexpr size_t CuneoMinimo = CuneoCritico::DimensioneFissa + PoligonoMinimo;

bool LeggiDoubles(LettoreBinario& r, int n, std::vector<double>& v) {
  return r.ContoValido(n, 8) && r.Doubles(static_cast<size_t>(n), v);
}

// Into a fresh array, which the caller drops on failure: each wedge is read
// in its place, with no copy to commit.
bool LeggiCunei(LettoreBinario& r, int n, std::vector<CuneoCritico>& v);

// A presence flag: 0 or 1, anything else is corruption.
bool LeggiFlag(LettoreBinario& r, bool& presente) {
  // The state of the reader is tested along with the value, since a number from a failed read
  // proves nothing. Fallisci makes a bad flag count as a stream failure too.
  const int32_t f = r.Int();
  if (!r.Ok() || (f != 0 && f != 1)) {
    r.Fallisci();
    return false;
  }
  presente = f == 1;
  return true;
}

template <class T>
bool LeggiOpzionale(LettoreBinario& r, int n, std::optional<std::vector<T>>& v,
                    bool (*leggi)(LettoreBinario&, int, std::vector<T>&)) {
  bool presente = false;
  if (!LeggiFlag(r, presente)) return false;
  v.reset();
  if (!presente) return true;
  // The array is created before its items are read, so a flag of 1 with n = 0 gives an empty array
  // that is present, which compares as different from a missing one.
  v.emplace();
  return leggi(r, n, *v);
}

template <class T>
bool Misura(const std::vector<T>& v, int n) {
  return v.size() == static_cast<size_t>(n);
}
template <class T>
bool Misura(const std::optional<std::vector<T>>& v, int n) {
  // A missing array fits whatever n is, as only its flag will be written.
  return !v || Misura(*v, n);
}

void ScriviDoubles(ScrittoreBinario& w, const std::vector<double>& v) {
  for (double d : v) w.Double(d);
}
void ScriviCunei(ScrittoreBinario& w, const std::vector<CuneoCritico>& v) {
  for (const CuneoCritico& c : v) ScriviCuneoCritico(w, c);
}

template <class T>
void ScriviOpzionale(ScrittoreBinario& w, const std::optional<std::vector<T>>& v,
                     void (*scrivi)(ScrittoreBinario&, const std::vector<T>&)) {
  w.Int(v ? 1 : 0);
  if (v) scrivi(w, *v);
}

// The fixed part of a wedge record, then its polygon.
auto campiFissiCuneo = [](auto& c, auto& v) {
  // Order and widths are those of the file: 8 + 16 + 8 + 16 + 4 + 4 = 56 bytes. This sum must stay
  // equal to DimensioneFissa, which LeggiCunei passes along with this list.
  v(c.valore0);
  v(c.punto8);
  v(c.valore64);
  v(c.punto72);
  v(c.indiceVertice);
  v(c.intero92);
};
auto campiCuneo = [](auto& c, auto& v) {
  campiFissiCuneo(c, v);
  v(c.cuneo);
};

// The fixed part in file order; the arrays, whose counts come from the
// pressure lines, are stored by the code below and only compared here.
auto campiSpinta = [](auto& s, auto& v) {
  // The order of these calls is the file format: 13 doubles (104 bytes), then 13 points with two
  // doubles before the last one (224), then 5 doubles (40), 368 bytes in all, the DimensioneFissa
  // of the record.
  v(s.S);
  v(s.valori8);
  v(s.deltaS);
  v(s.W);
  v(s.valori56);
  v(s.delta);
  v(s.valore96);
  v(s.punto104);
  v(s.puntoS);
  v(s.puntoDeltaS);
  v(s.puntoW);
  v(s.punti168);
  v(s.sottospinta);
  v(s.punto232);
  v(s.risultanteCarichi);
  v(s.punti264);
  v(s.forzaInerzia);
  v(s.pesoStruttura);
  v(s.baricentro);
  v(s.valori360);
  v(s.inerziaVerticale);
  v.SoloInMemoria(s.pressioniStatiche);
  v.SoloInMemoria(s.pressioniSismiche);
  v.SoloInMemoria(s.pressioniStaticheFacciata);
  v.SoloInMemoria(s.pressioniSismicheFacciata);
  v.SoloInMemoria(s.cuneiStatici);
  v.SoloInMemoria(s.cuneiSismici);
  v.SoloInMemoria(s.cuneiStaticiFacciata);
  v.SoloInMemoria(s.cuneiSismiciFacciata);
};

}  // namespace

void ScriviCuneoCritico(ScrittoreBinario& w, const CuneoCritico& c) { campi::Scrivi(w, c, campiCuneo); }

bool LeggiCuneoCritico(LettoreBinario& r, CuneoCritico& c) { return campi::Leggi(r, c, campiCuneo); }

namespace {

bool LeggiCunei(LettoreBinario& r, int n, std::vector<CuneoCritico>& v) {
  if (!r.ContoValido(n, CuneoMinimo)) return false;
  v.clear();
  v.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    CuneoCritico& c = v.emplace_back();
    // Same sequence as campiCuneo, split in two: the fixed bytes are read as one block, then the
    // polygon, whose length varies, reads itself.
    if (!campi::LeggiBlocco(r, c, campiFissiCuneo, CuneoCritico::DimensioneFissa) || !c.cuneo.Leggi(r)) return false;
  }
  return true;
}

}  // namespace

bool CuneoCritico::operator==(const CuneoCritico& c) const { return campi::Uguali(*this, c, campiCuneo); }

bool RisultatiSpinta::operator==(const RisultatiSpinta& s) const { return campi::Uguali(*this, s, campiSpinta); }

void RisultatiSpinta::Svuota() {
  // The two arrays that must exist become empty, while the optional ones become missing.
  // Afterwards Scrivi accepts the record only with n2 = 0, whatever n3 is.
  cuneiStatici.clear();
  cuneiSismici.reset();
  pressioniStatiche.clear();
  pressioniSismiche.reset();
  cuneiStaticiFacciata.reset();
  cuneiSismiciFacciata.reset();
  pressioniStaticheFacciata.reset();
  pressioniSismicheFacciata.reset();
}

bool RisultatiSpinta::Scrivi(ScrittoreBinario& w, int n2, int n3) const {
  // All lengths are checked before anything is written, so a refusal leaves no partial record in
  // the stream. Seismic facing pressures without static ones are refused because their flag is
  // stored only inside the static section, and they would be lost.
  if (!Misura(cuneiStatici, n2) || !Misura(cuneiSismici, n2) || !Misura(pressioniStatiche, n2) ||
      !Misura(pressioniSismiche, n2) || !Misura(cuneiStaticiFacciata, n3) || !Misura(cuneiSismiciFacciata, n3) ||
      !Misura(pressioniStaticheFacciata, n3) || !Misura(pressioniSismicheFacciata, n3) ||
      (pressioniSismicheFacciata && !pressioniStaticheFacciata))
    return false;
  campi::Scrivi(w, *this, campiSpinta);
  ScriviDoubles(w, pressioniStatiche);
  ScriviOpzionale(w, pressioniSismiche, ScriviDoubles);
  // This flag is written by hand rather than through ScriviOpzionale because it governs two
  // arrays: when it is 0, neither the static values nor the seismic flag follow.
  w.Int(pressioniStaticheFacciata ? 1 : 0);
  if (pressioniStaticheFacciata) {
    ScriviDoubles(w, *pressioniStaticheFacciata);
    ScriviOpzionale(w, pressioniSismicheFacciata, ScriviDoubles);
  }
  ScriviCunei(w, cuneiStatici);
  ScriviOpzionale(w, cuneiSismici, ScriviCunei);
  ScriviOpzionale(w, cuneiStaticiFacciata, ScriviCunei);
  ScriviOpzionale(w, cuneiSismiciFacciata, ScriviCunei);
  return true;
}

bool RisultatiSpinta::Leggi(LettoreBinario& r, int n2, int n3) {
  // Tested up front because n3 would not be looked at in a record whose facing flags are all 0.
  if (n2 < 0 || n3 < 0) {
    r.Fallisci();
    return false;
  }
  RisultatiSpinta t;
  campi::Lettore l(r);
  campiSpinta(t, l);
  if (!r.Ok() || !LeggiDoubles(r, n2, t.pressioniStatiche) ||
      !LeggiOpzionale(r, n2, t.pressioniSismiche, LeggiDoubles))
    return false;
  bool facciata = false;
  if (!LeggiFlag(r, facciata)) return false;
  // Mirrors the nesting in Scrivi: the seismic flag is read only when the static facing pressures
  // are there.
  if (facciata) {
    t.pressioniStaticheFacciata.emplace();
    if (!LeggiDoubles(r, n3, *t.pressioniStaticheFacciata) ||
        !LeggiOpzionale(r, n3, t.pressioniSismicheFacciata, LeggiDoubles))
      return false;
  }
  // The wedges come after all the pressures, with N2 items along the back and N3 along the facing;
  // the static ones along the back have no flag.
  if (!LeggiCunei(r, n2, t.cuneiStatici) || !LeggiOpzionale(r, n2, t.cuneiSismici, LeggiCunei) ||
      !LeggiOpzionale(r, n3, t.cuneiStaticiFacciata, LeggiCunei) ||
      !LeggiOpzionale(r, n3, t.cuneiSismiciFacciata, LeggiCunei))
    return false;
  *this = std::move(t);
  return true;
}

void GSPINTA::Svuota() {
  LineaPressioniTotali.Svuota();
  LineaPressioni.Svuota();
  ContornoSpinta.Svuota();
  valoriX.clear();
  valoriY.clear();
}

bool GSPINTA::Scrivi(ScrittoreBinario& w, int nx, int ny) const {
  // A negative nx or ny fails here as well, since as a size_t it matches no array size.
  if (!Misura(valoriX, nx) || !Misura(valoriY, ny)) return false;
  LineaPressioniTotali.Scrivi(w);
  LineaPressioni.Scrivi(w);
  ContornoSpinta.Scrivi(w);
  ScriviDoubles(w, valoriX);
  ScriviDoubles(w, valoriY);
  return true;
}

bool GSPINTA::Leggi(LettoreBinario& r, int nx, int ny) {
  // Polygons and values go into a temporary, so a failure halfway does not leave new polygons
  // beside old values.
  GSPINTA t;
  if (!t.LineaPressioniTotali.Leggi(r) || !t.LineaPressioni.Leggi(r) || !t.ContornoSpinta.Leggi(r) ||
      !LeggiDoubles(r, nx, t.valoriX) || !LeggiDoubles(r, ny, t.valoriY))
    return false;
  *this = std::move(t);
  return true;
}
