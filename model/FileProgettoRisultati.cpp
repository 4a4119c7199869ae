// The results section of the project file: error records, general results,
// minima, external checks, result polygons and value arrays, thrust results,
// the compound, double-wedge and global surfaces (in this order, while the
// general record counts them compound, global, double wedge), reinforcement
// diagrams and results and, for a debris-flow barrier, the impact checks.
#include <utility>
#include <vector>

#include "platform/FlussoBinario.h"
#include "model/FileProgetto.h"
#include "model/FileProgettoArray.h"
#include "model/Progetto.h"

namespace {

using file_progetto::LeggiArray;

// Smallest file image of the items whose count comes from an earlier record.
constexpr size_t MinimoSuperficie = 4;  // an empty surface is its type alone
// A lower bound for the count check: the rest of a thrust record depends on the vertex counts of
// the pressure lines, known only once the polygons are read.
constexpr size_t MinimoSpinta = RisultatiSpinta::DimensioneFissa;

// The combination and reinforcement counts go to each surface's reader, so they must be the ones
// the section was written with. `dest` changes only when all n surfaces are read.
bool LeggiSuperfici(LettoreBinario& r, int32_t n, int nCombinazioni, int nRinforzi,
                    std::vector<cSuperficieScorrimento>& dest) {
  return LeggiArray(r, n, MinimoSuperficie, dest,
                    [&](cSuperficieScorrimento& s) { return s.LeggiNuova(r, nCombinazioni, nRinforzi); });
}

// Writes the first n surfaces, n being the count already stored in the general results. A longer
// vector is accepted and its tail left out; a shorter one is refused, since the reader would look
// for records that are not there.
bool ScriviSuperfici(ScrittoreBinario& w, const std::vector<cSuperficieScorrimento>& v, int32_t n,
                     int nCombinazioni, int nRinforzi) {
  if (n < 0 || static_cast<size_t>(n) > v.size()) return false;
  for (int32_t i = 0; i < n; ++i)
    if (!v[static_cast<size_t>(i)].Scrivi(w, nCombinazioni, nRinforzi)) return false;
  return true;
}

// About the bytes of the results, so the image grows once: the slip surfaces
// and the reinforcement results are nearly all of it.
size_t StimaRisultati(const RisultatiProgetto& ris) {
  size_t n = 65536;
  // Pointers to the three lists, so that none of them is copied for the loop.
  for (const auto* v : {&ris.composte, &ris.doppioCuneo, &ris.globali})
    for (const cSuperficieScorrimento& s : *v) {
      // A rough allowance for each surface, used for the reservation alone; nothing stored in the
      // file depends on these figures.
      n += 512 + 64 * static_cast<size_t>(s.poligono.NumeroVertici()) + 8 * static_cast<size_t>(s.valori.Numero()) +
           8 * (s.fs.size() + s.rrinfReq.size() + s.rrinfDisp.size());
      n += RisultatoRinforzoSuperficie::Dimensione * s.rinforzi.Tutti().size();
    }
  for (const auto& v : ris.risultatiRinforzi) n += RisultatiRinforzo::Dimensione * v.size();
  return n;
}

}  // namespace

// Reads straight into `p`, in the exact order ScriviRisultati writes, as no tag marks where a part
// begins. On false the parts read so far stay in `p`, which the caller must discard.
bool LeggiRisultati(LettoreBinario& r, Progetto& p) {
  const DATI_PROGETTO& d = p.dati;
  RisultatiProgetto& ris = p.risultati;
  const int nComb = d.numeroCombinazioni;
  // LeggiDati set this from the reinforcements of the block it had read, so the input must be
  // complete before this section is read.
  const int nRinf = d.numeroRinforzi;

  if (!LeggiArray(r, d.numeroErrori, ERRORE_CALCOLO::DIMENSIONE, ris.errori,
                  [&](ERRORE_CALCOLO& e) { return e.Leggi(r); }))
    return false;
  // The general results come before whatever they size: nx and ny for the polygons, then the three
  // surface counts.
  if (!ris.generali.Leggi(r) || !ris.minimi.Leggi(r)) return false;
  if (!LeggiArray(r, nComb, RisultatiVerificheEsterne::Dimensione, ris.verificheEsterne,
                  [&](RisultatiVerificheEsterne& v) { return v.Leggi(r); }))
    return false;
  if (!ris.poligoni.Leggi(r, ris.generali.nx, ris.generali.ny)) return false;
  // Taken after the polygons are read, because the thrust records hold no such counts and are read
  // with these.
  const int n2 = ris.poligoni.LineaPressioniTotali.NumeroVertici();
  const int n3 = ris.poligoni.LineaPressioni.NumeroVertici();
  if (!LeggiArray(r, nComb, MinimoSpinta, ris.spinte, [&](RisultatiSpinta& s) { return s.Leggi(r, n2, n3); }))
    return false;

  if (!LeggiSuperfici(r, ris.generali.nComposte, nComb, nRinf, ris.composte)) return false;
  // The section stores no order of the circles, so it is built again from the compound surfaces
  // just read.
  OrdinaCerchi(0, nComb, ris.composte, ris.ordineCerchi);
  if (!LeggiSuperfici(r, ris.generali.nDoppioCuneo, nComb, nRinf, ris.doppioCuneo)) return false;
  if (!LeggiSuperfici(r, ris.generali.nGlobali, nComb, nRinf, ris.globali)) return false;

  if (!LeggiDiagrammiRinforzi(r, nRinf, ris.diagrammiRinforzi)) return false;
  if (!LeggiRisultatiRinforzi(r, nRinf, nComb, ris.risultatiRinforzi)) return false;
  // The impact count comes from the debris-flow record, which LeggiDati has already limited to
  // MASSIMO_COLATE. For other structures the section ends with the reinforcement results.
  if (d.tipoStruttura == STRUTTURA_IMPATTO_COLATE &&
      !LeggiArray(r, p.colata.numeroColate, RISULTATO_IMPATTO::Dimensione, ris.impatto,
                  [&](RISULTATO_IMPATTO& x) { return x.Leggi(r); }))
    return false;
  return r.Ok();
}

// On false `w` may already hold part of the section. ScriviProgettoInMemoria then cuts the image
// back to the end of the input and rewrites the input record as having no results, so another
// caller needs a similar step.
bool ScriviRisultati(ScrittoreBinario& w, const Progetto& p, std::string* errore) {
  auto incoerente = [&](const char* parte) {
    if (errore) *errore = parte;
    return false;
  };
  const DATI_PROGETTO& d = p.dati;
  const RisultatiProgetto& ris = p.risultati;
  // Counted from the arrays, as the input may have changed since the analysis. Results computed
  // for 10 combinations are refused when the project now has 12.
  const int nComb = static_cast<int>(p.combinazioniCalcolo.size());
  const int nRinf = p.terraArmata.NumeroRinforzi();
  // Checked before the first byte is written, since the loops below index both arrays up to nComb.
  // Longer arrays pass, and their extra items are not written.
  if (static_cast<size_t>(nComb) > ris.verificheEsterne.size() || static_cast<size_t>(nComb) > ris.spinte.size())
    return incoerente("risultati per combinazione");

  w.Riserva(StimaRisultati(ris));
  // No count goes before the records: the reader takes it from numeroErrori in the input record.
  for (const ERRORE_CALCOLO& e : ris.errori) e.Scrivi(w);
  ris.generali.Scrivi(w);
  ris.minimi.Scrivi(w);
  for (int i = 0; i < nComb; ++i) ris.verificheEsterne[static_cast<size_t>(i)].Scrivi(w);
  if (!ris.poligoni.Scrivi(w, ris.generali.nx, ris.generali.ny)) return incoerente("diagrammi delle pressioni");
  // The same two counts the reader will draw from the polygons, so each thrust record has to agree
  // with them.
  const int n2 = ris.poligoni.LineaPressioniTotali.NumeroVertici();
  const int n3 = ris.poligoni.LineaPressioni.NumeroVertici();
  for (int i = 0; i < nComb; ++i)
    if (!ris.spinte[static_cast<size_t>(i)].Scrivi(w, n2, n3)) return incoerente("risultati di spinta");

  // The order of the three calls is the file's order, and the first failure stops the rest.
  if (!ScriviSuperfici(w, ris.composte, ris.generali.nComposte, nComb, nRinf) ||
      !ScriviSuperfici(w, ris.doppioCuneo, ris.generali.nDoppioCuneo, nComb, nRinf) ||
      !ScriviSuperfici(w, ris.globali, ris.generali.nGlobali, nComb, nRinf))
    return incoerente("superfici di scorrimento");

  if (!ScriviDiagrammiRinforzi(w, ris.diagrammiRinforzi, nRinf)) return incoerente("diagrammi dei rinforzi");
  if (!ScriviRisultatiRinforzi(w, ris.risultatiRinforzi, nRinf, nComb)) return incoerente("risultati dei rinforzi");
  if (d.tipoStruttura == STRUTTURA_IMPATTO_COLATE) {
    const int32_t n = p.colata.numeroColate;
    // The count is the input's, not the array's: with 5 flows and 3 stored results the section is
    // refused, while surplus results are left out.
    if (n < 0 || static_cast<size_t>(n) > ris.impatto.size()) return incoerente("verifiche di impatto");
    for (int32_t i = 0; i < n; ++i) ris.impatto[static_cast<size_t>(i)].Scrivi(w);
  }
  return true;
}
