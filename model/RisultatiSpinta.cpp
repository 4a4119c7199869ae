#include "model/RisultatiSpinta.h"

#include "platform/FlussoBinario.h"
#include "model/FileProgettoArray.h"

namespace {

using file_progetto::ContoValido;

// Smallest binary form of a polygon: count, no vertex, three int16, a double.
constexpr size_t PoligonoMinimo = 4 + 3 * 2 + 8;
constexpr size_t CuneoMinimo = CuneoCritico::DimensioneFissa + PoligonoMinimo;

bool LeggiDoubles(LettoreBinario& r, int n, std::vector<double>& v) {
  if (!ContoValido(r, n, 8)) return false;
  v.assign(static_cast<size_t>(n), 0.0);
  for (double& d : v) d = r.Double();
  return r.Ok();
}

bool LeggiCunei(LettoreBinario& r, int n, std::vector<CuneoCritico>& v) {
  if (!ContoValido(r, n, CuneoMinimo)) return false;
  v.assign(static_cast<size_t>(n), CuneoCritico{});
  for (CuneoCritico& c : v)
    if (!LeggiCuneoCritico(r, c)) return false;
  return r.Ok();
}

// A presence flag: 0 or 1, anything else is corruption.
bool LeggiFlag(LettoreBinario& r, bool& presente) {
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
  v.emplace();
  return leggi(r, n, *v);
}

template <class T>
bool Misura(const std::vector<T>& v, int n) {
  return v.size() == static_cast<size_t>(n);
}
template <class T>
bool Misura(const std::optional<std::vector<T>>& v, int n) {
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

// The doubles and points of the record in file order.
template <class R, class F>
void Valori(R& s, F f) {
  f(s.S);
  for (auto& d : s.valori8) f(d);
  f(s.deltaS);
  f(s.W);
  for (auto& d : s.valori56) f(d);
  f(s.delta);
  f(s.valore96);
  auto punto = [&](auto& p) {
    f(p.x);
    f(p.y);
  };
  punto(s.punto104);
  punto(s.puntoS);
  punto(s.puntoDeltaS);
  punto(s.puntoW);
  for (auto& p : s.punti168) punto(p);
  punto(s.sottospinta);
  punto(s.punto232);
  punto(s.risultanteCarichi);
  for (auto& p : s.punti264) punto(p);
  f(s.forzaInerzia);
  f(s.pesoStruttura);
  punto(s.baricentro);
  for (auto& d : s.valori360) f(d);
  f(s.inerziaVerticale);
}

}  // namespace

void ScriviCuneoCritico(ScrittoreBinario& w, const CuneoCritico& c) {
  w.Double(c.valore0);
  ScriviPunto(w, c.punto8);
  w.Double(c.valore64);
  ScriviPunto(w, c.punto72);
  w.Int(c.indiceVertice);
  w.Int(c.intero92);
  c.cuneo.Scrivi(w);
}

bool LeggiCuneoCritico(LettoreBinario& r, CuneoCritico& c) {
  CuneoCritico t;
  t.valore0 = r.Double();
  t.punto8 = LeggiPunto(r);
  t.valore64 = r.Double();
  t.punto72 = LeggiPunto(r);
  t.indiceVertice = r.Int();
  t.intero92 = r.Int();
  if (!r.Ok() || !t.cuneo.Leggi(r)) return false;
  c = std::move(t);
  return true;
}

void RisultatiSpinta::Svuota() {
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
  if (!Misura(cuneiStatici, n2) || !Misura(cuneiSismici, n2) || !Misura(pressioniStatiche, n2) ||
      !Misura(pressioniSismiche, n2) || !Misura(cuneiStaticiFacciata, n3) || !Misura(cuneiSismiciFacciata, n3) ||
      !Misura(pressioniStaticheFacciata, n3) || !Misura(pressioniSismicheFacciata, n3) ||
      (pressioniSismicheFacciata && !pressioniStaticheFacciata))
    return false;
  Valori(*this, [&](double d) { w.Double(d); });
  ScriviDoubles(w, pressioniStatiche);
  ScriviOpzionale(w, pressioniSismiche, ScriviDoubles);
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
  if (n2 < 0 || n3 < 0) {
    r.Fallisci();
    return false;
  }
  RisultatiSpinta t;
  Valori(t, [&](double& d) { d = r.Double(); });
  if (!r.Ok() || !LeggiDoubles(r, n2, t.pressioniStatiche) ||
      !LeggiOpzionale(r, n2, t.pressioniSismiche, LeggiDoubles))
    return false;
  bool facciata = false;
  if (!LeggiFlag(r, facciata)) return false;
  if (facciata) {
    t.pressioniStaticheFacciata.emplace();
    if (!LeggiDoubles(r, n3, *t.pressioniStaticheFacciata) ||
        !LeggiOpzionale(r, n3, t.pressioniSismicheFacciata, LeggiDoubles))
      return false;
  }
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
  if (!Misura(valoriX, nx) || !Misura(valoriY, ny)) return false;
  LineaPressioniTotali.Scrivi(w);
  LineaPressioni.Scrivi(w);
  ContornoSpinta.Scrivi(w);
  ScriviDoubles(w, valoriX);
  ScriviDoubles(w, valoriY);
  return true;
}

bool GSPINTA::Leggi(LettoreBinario& r, int nx, int ny) {
  GSPINTA t;
  if (!t.LineaPressioniTotali.Leggi(r) || !t.LineaPressioni.Leggi(r) || !t.ContornoSpinta.Leggi(r) ||
      !LeggiDoubles(r, nx, t.valoriX) || !LeggiDoubles(r, ny, t.valoriY))
    return false;
  *this = std::move(t);
  return true;
}
