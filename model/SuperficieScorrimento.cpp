#include "model/SuperficieScorrimento.h"

#include <cstddef>
#include <utility>

#include "platform/FlussoBinario.h"
#include "geometry/Numerica.h"
#include "platform/Campi.h"
#include "model/TerraArmata.h"
#include "model/TipologiaRinforzo.h"

namespace {

void ScriviDoubles(ScrittoreBinario& w, const std::vector<double>& v) { w.Doubles(v.data(), v.size()); }

template <class R, class V>
void CampiRisultato(R& x, V& v) {
  v(x.forza);
  v(x.lunghezzaLibera);
  v(x.resistenzaDisponibile);
  v(x.resistenzaSfilamento);
  v(x.resistenzaScorrimento);
}
auto campiRisultato = [](auto& x, auto& v) { CampiRisultato(x, v); };

static_assert(RisultatoRinforzoSuperficie::Dimensione == 5 * sizeof(double));

RisultatoRinforzoSuperficie DecodificaRisultato(const uint8_t* p) {
  RisultatoRinforzoSuperficie x;
  campi::LettoreBlocco l(p);
  CampiRisultato(x, l);
  // A copy, not x itself: every field is loaded before the record is stored,
  // so the compiler may move the bytes in wide pieces.
  return RisultatoRinforzoSuperficie(x);
}

// A reinforcement force that, in hundredths rounded, is not above 0 carries nothing.
double Rapporto(double resistenza, double forza) {
  return Arrotonda(forza, 100.0) > 0 ? resistenza / forza : FS_NON_CALCOLABILE;
}

}  // namespace

void ScriviRisultatoRinforzoSuperficie(ScrittoreBinario& w, const RisultatoRinforzoSuperficie& r) {
  campi::Scrivi(w, r, campiRisultato);
}

bool LeggiRisultatoRinforzoSuperficie(LettoreBinario& r, RisultatoRinforzoSuperficie& dest) {
  return campi::Leggi(r, dest, campiRisultato);
}

void cSuperficieScorrimento::Azzera() {
  codice = CODICE_AZZERATA;
  valori.Svuota();
  poligono.Svuota();
  fs.clear();
  rrinfReq.clear();
  rrinfDisp.clear();
  rinforzi.clear();
  LiberaStrisce();
}

void cSuperficieScorrimento::AllocaRisultati(int nCombinazioni, int nRinforzi) {
  const int n = NumeroSlot(nCombinazioni);
  if (n <= 0) return;
  fs.assign(static_cast<size_t>(n), 0.0);
  if (codice == CODICE_ISOLATA) return;
  rrinfReq.assign(static_cast<size_t>(n), 0.0);
  rrinfDisp.assign(static_cast<size_t>(n), 0.0);
  rinforzi.Alloca(static_cast<size_t>(n), static_cast<size_t>(nRinforzi > 0 ? nRinforzi : 0));
}

PointR cSuperficieScorrimento::Centro() const {
  if (tipo == SUPERFICIE_CERCHIO) return cerchio.centro;
  if (tipo == SUPERFICIE_SPIRALE) return spirale.centro;
  return centro;
}

double cSuperficieScorrimento::Raggio() const {
  if (tipo == SUPERFICIE_CERCHIO) return cerchio.raggio;
  if (tipo == SUPERFICIE_SPIRALE) return spirale.r0;
  return poligono.Vuoto() ? 0.0 : centro.Distanza(poligono.PrimoVertice());
}

const RisultatoRinforzoSuperficie* cSuperficieScorrimento::RisultatoRinforzo(int slot, int rinforzo) const {
  return rinforzi.Risultato(slot, rinforzo);
}

double cSuperficieScorrimento::FsSfilamento(int slot, int rinforzo) const {
  const RisultatoRinforzoSuperficie* r = RisultatoRinforzo(slot, rinforzo);
  return r ? Rapporto(r->resistenzaSfilamento, r->forza) : FS_NON_CALCOLABILE;
}

double cSuperficieScorrimento::FsScorrimento(int slot, int rinforzo) const {
  const RisultatoRinforzoSuperficie* r = RisultatoRinforzo(slot, rinforzo);
  return r ? Rapporto(r->resistenzaScorrimento, r->forza) : FS_NON_CALCOLABILE;
}

double cSuperficieScorrimento::FsTrazione(int slot, int rinforzo, double resistenzaProgetto) const {
  const RisultatoRinforzoSuperficie* r = RisultatoRinforzo(slot, rinforzo);
  return r ? Rapporto(resistenzaProgetto, r->forza) : FS_NON_CALCOLABILE;
}

double cSuperficieScorrimento::FsTrazione(int slot, int rinforzo) const {
  if (rinforzo < 0 || rinforzo >= TerraArmata.NumeroRinforzi()) return FS_NON_CALCOLABILE;
  const int t = TerraArmata.rinforzi[static_cast<size_t>(rinforzo)].tipologia;
  if (t < 0 || static_cast<size_t>(t) >= TipologieRinforzo.size()) return FS_NON_CALCOLABILE;
  return FsTrazione(slot, rinforzo, TipologieRinforzo[static_cast<size_t>(t)].LTDSP);
}

void cSuperficieScorrimento::LiberaStrisce() {
  for (cStriscia& s : strisce) s.Svuota();
  strisce.clear();
}

const cStriscia* cSuperficieScorrimento::StrisciaInPunto(const PointR& p) const {
  for (const cStriscia& s : strisce)
    if (s.Contiene(p)) return &s;
  return nullptr;
}

std::array<PointR, 2> cSuperficieScorrimento::IntersezioniRetta(const PointR& a, const PointR& b, int* numero,
                                                                int segmento) const {
  std::array<PointR, 2> p;
  int n = poligono.IntersezioniRetta(a, b, &p[0], &p[1]);
  if (segmento) {
    if (p[0].x > p[1].x) Scambia(p[0], p[1]);
    if (!cSegmento(a, b).Contiene(p[1])) n = 0;
  }
  if (numero) *numero = n;
  return p;
}

bool cSuperficieScorrimento::Scrivi(ScrittoreBinario& w, int nCombinazioni, int nRinforzi) const {
  if (tipo == SUPERFICIE_VUOTA) {
    w.Int(tipo);
    return true;
  }
  const size_t n = static_cast<size_t>(NumeroSlot(nCombinazioni) > 0 ? NumeroSlot(nCombinazioni) : 0);
  const bool conRinforzi = HaRisultatiRinforzi();
  const bool coda = conRinforzi && codice != CODICE_ISOLATA;
  if (fs.size() != n) return false;
  if (coda) {
    if (rrinfReq.size() != n || rrinfDisp.size() != n || rinforzi.size() != n) return false;
    if (rinforzi.NumeroRinforzi() != static_cast<size_t>(nRinforzi)) return false;
  }
  w.Int(tipo);
  w.Int(codice);
  w.Int(numeroStrisce);
  w.Double(larghezzaStrisce);
  w.Double(altezzaStrisce);
  ScriviPunto(w, P1);
  ScriviPunto(w, P2);
  cerchio.Scrivi(w);
  poligono.Scrivi(w);
  valori.Scrivi(w);
  spirale.Scrivi(w);
  ScriviDoubles(w, fs);
  w.Int(conRinforzi ? 1 : 0);
  if (!coda) return true;
  ScriviDoubles(w, rrinfReq);
  ScriviDoubles(w, rrinfDisp);
  for (const RisultatoRinforzoSuperficie& r : rinforzi.Tutti()) ScriviRisultatoRinforzoSuperficie(w, r);
  return true;
}

bool cSuperficieScorrimento::Leggi(LettoreBinario& r, int nCombinazioni, int nRinforzi) {
  // What the file does not carry (the centre of the wedge shapes) keeps its value.
  cSuperficieScorrimento t;
  t.centro = centro;
  if (!t.LeggiNuova(r, nCombinazioni, nRinforzi)) return false;
  *this = std::move(t);
  return true;
}

bool cSuperficieScorrimento::LeggiNuova(LettoreBinario& r, int nCombinazioni, int nRinforzi) {
  if (nCombinazioni < 0 || nRinforzi < 0) {
    r.Fallisci();
    return false;
  }
  cSuperficieScorrimento& t = *this;
  // Just constructed: only the code differs from what Azzera leaves.
  t.codice = CODICE_AZZERATA;
  t.tipo = r.Int();
  if (!r.Ok() || t.tipo < SUPERFICIE_VUOTA || t.tipo > SUPERFICIE_SPIRALE) {
    r.Fallisci();
    return false;
  }
  if (t.tipo != SUPERFICIE_VUOTA) {
    // The two ints, the two doubles and the two points, checked at once.
    const uint8_t* p = r.Blocco(2 * sizeof(int32_t) + 6 * sizeof(double));
    if (!p) return false;
    t.codice = LettoreBinario::DecodificaInt(p);
    t.numeroStrisce = LettoreBinario::DecodificaInt(p + 4);
    t.larghezzaStrisce = LettoreBinario::DecodificaDouble(p + 8);
    t.altezzaStrisce = LettoreBinario::DecodificaDouble(p + 16);
    t.P1 = DecodificaPunto(p + 24);
    t.P2 = DecodificaPunto(p + 40);
    if (t.numeroStrisce < 0 || t.numeroStrisce > MASSIMO_STRISCE) {
      r.Fallisci();
      return false;
    }
    if (!t.cerchio.Leggi(r) || !t.poligono.Leggi(r) || !t.valori.Leggi(r) || !t.spirale.Leggi(r)) return false;

    const int n = t.NumeroSlot(nCombinazioni);
    if (!r.ContoValido(n, 8) || !r.Doubles(static_cast<size_t>(n), t.fs)) return false;
    const int32_t flag = r.Int();
    if (!r.Ok() || (flag != 0 && flag != 1)) {
      r.Fallisci();
      return false;
    }
    const bool coda = flag == 1 && t.codice != CODICE_ISOLATA;
    // Nothing is allocated for results that the stream cannot hold: two
    // doubles per slot, then nRinforzi records per slot.
    const size_t perRinforzo = static_cast<size_t>(n) * RisultatoRinforzoSuperficie::Dimensione;
    if (coda && (!r.ContoValido(n, 16) || !r.ContoValido(nRinforzi, perRinforzo)))
      return false;
    // A surface stored without reinforcement results stays without them: zeroed
    // records would cost the file's bytes many times over and be written back
    // as results the next time the project is saved.
    if (coda) {
      const size_t slot = static_cast<size_t>(n);
      if (!r.Doubles(slot, t.rrinfReq) || !r.Doubles(slot, t.rrinfDisp)) return false;
      const size_t tutti = slot * static_cast<size_t>(nRinforzi);
      std::vector<RisultatoRinforzoSuperficie> v;
      if (!r.Records(tutti, RisultatoRinforzoSuperficie::Dimensione, v,
                     [](const uint8_t* p) { return DecodificaRisultato(p); }))
        return false;
      t.rinforzi.Imposta(slot, static_cast<size_t>(nRinforzi), std::move(v));
    }
  }
  return true;
}
