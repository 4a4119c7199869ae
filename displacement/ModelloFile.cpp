// cModello: the model part of the .mgr file.
#include <algorithm>
#include <cstddef>

#include "displacement/Modello.h"
#include "displacement/Geometria.h"
#include "displacement/RecordModello.h"

namespace {

constexpr int32_t GDL_TRE = 3;
constexpr int32_t GDL_SEI = 6;

// Materials and beams are counted from the geometry. The other four counts are passed in because,
// during a read, they are known from the header while the model's arrays are still empty; Coerente
// passes the real array sizes.
record::Limiti LimitiDi(const cGeometria& g, int32_t punti, int32_t blocchi, int32_t interfacce, int32_t nodi) {
  record::Limiti l;
  l.punti = punti;
  l.blocchi = blocchi;
  l.interfacce = interfacce;
  l.nodi = nodi;
  l.materiali = static_cast<int32_t>(g.Materiali.size());
  l.travi = static_cast<int32_t>(g.Travi.size());
  return l;
}

}  // namespace

// The sequence of writes is the format itself: LeggiNuovo reads back the same fields in the same
// order, so a change here needs the same change there.
void cModello::Scrivi(ScrittoreBinario& w) const {
  w.Int(ID);
  for (int32_t v : {combinazione, tipo, superficie, orientamento, statica, modale, dinamica, caricatiTipo,
                    caricatiAccelerogramma})
    w.Int(v);
  accelerogrammi.Scrivi(w);
  // The sizes of all the arrays go out before any array, so that the reader knows every limit when
  // it meets the first index.
  for (int32_t v : {accelerogrammaCorrente, grandiSpostamenti, riduzioneG, limiteResistenza, opzione1, opzione2,
                    opzione3, risultanteDaArea, nPuntiIntegrazione, regolaIntegrazione, gdlBlocco, nNodi(),
                    nPunti(), nBlocchi(), nInterfacce(), nOggetti, nElementi(), nMolle(), nGdlLiberi})
    w.Int(v);
  // This 0 or 1 tells the reader whether a results record comes next.
  w.Int(risultati ? 1 : 0);
  if (risultati) risultati->Scrivi(w);
  record::ScriviVettore(w, spostamenti);
  for (const PointR& p : punti) ScriviPunto(w, p);
  for (const cPunto& n : nodi) n.Scrivi(w);
  for (const cBlock& b : blocchi) b.Scrivi(w);
  for (const cSeam& s : interfacce) s.Scrivi(w);
  for (const cElementoTrave& e : elementi) e.Scrivi(w);
  for (const cWinkler& m : molle) m.Scrivi(w);
}

// The read goes into a temporary that is moved here only when it is complete, so a failure leaves
// this model as it was, though the stream has advanced.
bool cModello::Leggi(LettoreBinario& r, const cGeometria& g) {
  cModello m;
  if (!m.LeggiNuovo(r, g)) return false;
  *this = std::move(m);
  return true;
}

// Fills this object directly and can leave it half filled on false, so it is meant for a new model
// that the caller drops on failure.
bool cModello::LeggiNuovo(LettoreBinario& r, const cGeometria& g) {
  ID = r.Int();
  for (int32_t* v : {&combinazione, &tipo, &superficie, &orientamento, &statica, &modale, &dinamica, &caricatiTipo,
                     &caricatiAccelerogramma})
    *v = r.Int();
  if (!accelerogrammi.Leggi(r)) return false;
  // Locals, since the model's own counts are methods over arrays not yet read; inside this
  // function they hide those methods.
  int32_t nNodi = 0, nPunti = 0, nBlocchi = 0, nInterfacce = 0, nElementi = 0, nMolle = 0;
  for (int32_t* v : {&accelerogrammaCorrente, &grandiSpostamenti, &riduzioneG, &limiteResistenza, &opzione1, &opzione2,
                     &opzione3, &risultanteDaArea, &nPuntiIntegrazione, &regolaIntegrazione, &gdlBlocco, &nNodi,
                     &nPunti, &nBlocchi, &nInterfacce, &nOggetti, &nElementi, &nMolle, &nGdlLiberi})
    *v = r.Int();
  const int32_t conRisultati = r.Int();
  // One test of the stream covers the whole run of integers above. Block degrees other than 3 or 6
  // and a flag other than 0 or 1 are refused before anything is built from them.
  if (!r.Ok() || (gdlBlocco != GDL_TRE && gdlBlocco != GDL_SEI) || (conRisultati != 0 && conRisultati != 1)) {
    r.Fallisci();
    return false;
  }
  if (conRisultati) {
    risultati = std::make_unique<RISULTATI_MODELLO>(this);
    if (!risultati->Leggi(r)) return false;
  }
  // Every count is known here: each record's indices are checked as it is
  // read, not in a second walk over the model.
  const record::Limiti l = LimitiDi(g, nPunti, nBlocchi, nInterfacce, nNodi);
  const auto punto = [](const uint8_t* p) { return DecodificaPunto(p); };
  // The operands run left to right and stop at the first failure, so their order is the file
  // order. A point takes 16 bytes, two doubles, and its count is checked before the array is
  // filled.
  if (!spostamenti.Leggi(r) || !r.ContoValido(nPunti, 16) || !r.Records(static_cast<size_t>(nPunti), 16, punti, punto) ||
      !cPunto::LeggiTutti(r, nNodi, this, l, nodi) || !cBlock::LeggiTutti(r, nBlocchi, this, l, blocchi) ||
      !cSeam::LeggiTutte(r, nInterfacce, this, l, interfacce) ||
      !cElementoTrave::LeggiTutti(r, nElementi, this, l, elementi) || !cWinkler::LeggiTutte(r, nMolle, this, l, molle)) {
    r.Fallisci();
    return false;
  }
  return true;
}

// Makes the index checks of a read on a model already in memory. Empty arrays pass.
bool cModello::Coerente(const cGeometria& g) const {
  const record::Limiti l = LimitiDi(g, nPunti(), nBlocchi(), nInterfacce(), nNodi());
  const auto entro = [&l](const auto& v) {
    return std::all_of(v.begin(), v.end(), [&l](const auto& x) { return x.IndiciEntro(l); });
  };
  return entro(nodi) && entro(blocchi) && entro(interfacce) && entro(elementi) && entro(molle);
}

// Leggi ends here, so a member left out of this list would be lost from every model read. Moving
// onto itself returns at once, before any array is emptied.
cModello& cModello::operator=(cModello&& o) noexcept {
  if (this == &o) return *this;
  ID = o.ID;
  nOggetti = o.nOggetti;
  gdlBlocco = o.gdlBlocco;
  nGdlLiberi = o.nGdlLiberi;
  punti = std::move(o.punti);
  blocchi = std::move(o.blocchi);
  interfacce = std::move(o.interfacce);
  elementi = std::move(o.elementi);
  nodi = std::move(o.nodi);
  molle = std::move(o.molle);
  limiteResistenza = o.limiteResistenza;
  opzione1 = o.opzione1;
  opzione2 = o.opzione2;
  opzione3 = o.opzione3;
  risultanteDaArea = o.risultanteDaArea;
  nPuntiIntegrazione = o.nPuntiIntegrazione;
  regolaIntegrazione = o.regolaIntegrazione;
  combinazione = o.combinazione;
  tipo = o.tipo;
  superficie = o.superficie;
  orientamento = o.orientamento;
  statica = o.statica;
  modale = o.modale;
  dinamica = o.dinamica;
  segniEstremi = o.segniEstremi;
  accelerogrammi = std::move(o.accelerogrammi);
  accelerogrammaCorrente = o.accelerogrammaCorrente;
  grandiSpostamenti = o.grandiSpostamenti;
  riduzioneG = o.riduzioneG;
  risultati = std::move(o.risultati);
  spostamenti = std::move(o.spostamenti);
  riservati[0] = o.riservati[0];
  riservati[1] = o.riservati[1];
  stato = std::move(o.stato);
  caricatiTipo = o.caricatiTipo;
  caricatiAccelerogramma = o.caricatiAccelerogramma;
  // The records move with their arrays: they now belong to this model.
  for (cPunto& n : nodi) n.owner = this;
  for (cBlock& b : blocchi) b.owner = this;
  for (cSeam& s : interfacce) s.owner = this;
  for (cElementoTrave& e : elementi) e.owner = this;
  for (cWinkler& m : molle) m.owner = this;
  // The results also point to their model, which until now was the temporary of Leggi.
  if (risultati) risultati->owner = this;
  return *this;
}
