/*
 * Moves the analysis options and the advanced options to and from their stored forms. One field
 * list per record drives binary writing and reading and, for the analysis options, comparison, so
 * these cannot disagree on order. The text import follows its own line order and fills a copy that
 * replaces the record only at the end.
 */
#include "model/OpzioniAnalisi.h"

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

#include <algorithm>
#include <iterator>

namespace {

// R binds to a const or a plain record, so one list serves writing and reading. The visiting order
// is the byte order of the file: moving or adding a field shifts what follows.
template <class R, class V>
void CampiAnalisi(R& o, V& v) {
  v(o.metodoSpinta);
  v(o.metodoPortanza);
  v(o.metodoStabilita);
  // Three int32 end at byte 12; the filler puts the next double at 16.
  v.Pad();
  v(o.coeffIntensitaSismica);
  v(o.parametro24);
  v(o.fsRibaltamento);
  v(o.fsScorrimento);
  v(o.fsPortanza);
  v(o.fsStabilitaGlobale);
  v(o.parametro64);
  for (auto& x : o.parametri72) v(x);
  v(o.parametro88);
  v(o.parametro96);
  for (auto& x : o.parametri104) v(x);
  v.Pad();
  v(o.parametro144);
  v(o.fsStabilitaGlobaleSismica);
  v(o.fsComposta);
  v(o.fsCompostaSismica);
  v(o.formaSuperficie);
  v(o.incrementaSuperfici);
  v(o.escludiPrimoRinforzo);
  for (auto& x : o.parametri188) v(x);
  v.Pad();
  for (auto& x : o.parametri200) v(x);
  v(o.meccanismoPlanare);
  v(o.meccanismoDoppioCuneo);
  v(o.meccanismoRotazionale);
  // The last int32 ends at 244; the filler completes the 248 bytes.
  v.Pad();
}

template <class R, class V>
void CampiAvanzate(R& o, V& v) {
  v(o.ricercaSquilibrio);
  v(o.superficieBilineare);
  v(o.soloSpostamentiOrizzontali);
  v(o.contaRisvolto);
  v(o.resistenzaMinima);
  v(o.verificaRisvoltoSuperiore);
  v(o.sforziCrescenti);
  v(o.riservato);
}

// A function template cannot be passed as an argument by itself, so a generic lambda wraps it.
auto campiAnalisi = [](auto& o, auto& v) { CampiAnalisi(o, v); };
auto campiAvanzate = [](auto& o, auto& v) { CampiAvanzate(o, v); };

}  // namespace

void OPZIONI_ANALISI::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiAnalisi); }

bool OPZIONI_ANALISI::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiAnalisi); }

void InizializzaOpzioniAnalisi(OPZIONI_ANALISI& o) {
  // Everything but the two blocks that only an analysis run or a file sets.
  OPZIONI_ANALISI d;
  // Saved into the default record first, because the assignment below overwrites the whole of o.
  std::copy(std::begin(o.parametri188), std::end(o.parametri188), d.parametri188);
  std::copy(std::begin(o.parametri200), std::end(o.parametri200), d.parametri200);
  o = d;
}

int ConfrontaOpzioniAnalisi(const OPZIONI_ANALISI& a, const OPZIONI_ANALISI& b) {
  return campi::Uguali(a, b, campiAnalisi) ? 1 : 0;
}

bool LeggiOpzioniAnalisiTesto(OPZIONI_ANALISI& o, FILE* f, int modoImporta) {
  LocaleC c;
  OPZIONI_ANALISI t = o;
  int32_t* i72 = t.parametri72;
  int32_t* i104 = t.parametri104;
  // The chain stops at the first bad line, as each read starts where the one before left the
  // stream. Fields that no line names, such as incrementaSuperfici and parametri200, keep the
  // values copied from o.
  bool ok = campi::Linea(f, "%d %d %d\n", &t.metodoSpinta, &t.metodoPortanza, &t.metodoStabilita) &&
            campi::Linea(f, "%lf %lf %lf %lf %lf %lf %lf\n", &t.coeffIntensitaSismica, &t.parametro24,
                         &t.fsRibaltamento, &t.fsScorrimento, &t.fsPortanza, &t.fsStabilitaGlobale,
                         &t.parametro64) &&
            campi::Linea(f, "%d %d %d %d\n", &i72[0], &i72[1], &i72[2], &i72[3]) &&
            campi::Linea(f, "%lf %lf\n", &t.parametro88, &t.parametro96) &&
            campi::Linea(f, "%d %d %d %d %d %d %d %d %d\n", &i104[0], &i104[1], &i104[2], &i104[3],
                         &i104[4], &i104[5], &i104[6], &i104[7], &i104[8]) &&
            campi::Linea(f, "%lf %lf %lf %lf\n", &t.parametro144, &t.fsStabilitaGlobaleSismica,
                         &t.fsComposta, &t.fsCompostaSismica) &&
            campi::Linea(f, "%d\n", &t.formaSuperficie);
  // The shape line is read in each mode; mode 1 then discards its value. The mechanisms stay as
  // they were in o there, since only mode 0 reads their line.
  if (ok && modoImporta == 1) t.formaSuperficie = 1;
  if (ok && modoImporta == 0)
    ok = campi::Linea(f, "%d %d %d\n", &t.meccanismoPlanare, &t.meccanismoDoppioCuneo,
                      &t.meccanismoRotazionale);
  if (ok) o = t;
  return ok;
}

void OPZIONI_AVANZATE::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiAvanzate); }

bool OPZIONI_AVANZATE::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiAvanzate); }

void InizializzaOpzioniAvanzate(OPZIONI_AVANZATE& o) { o = OPZIONI_AVANZATE{}; }

bool LeggiOpzioniAvanzate(OPZIONI_AVANZATE& o, LettoreBinario& r) { return o.Leggi(r); }

void ScriviOpzioniAvanzate(const OPZIONI_AVANZATE& o, ScrittoreBinario& w) { o.Scrivi(w); }
