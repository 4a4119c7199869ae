/*
 * Writes, for the global and the compound slip surfaces, a list of safety factors and the slice
 * tables of the selected surfaces. Both families run through the same code: Globali and Composte
 * fill a Famiglia with their surfaces, options and filter, and ElencoFattori or Strisce does the
 * writing. The list prints stored factors, while the slices are computed again on a copy of each
 * surface. Strisce works on the selection list of the report options: it first fits that list to
 * the surfaces held, then marks the surface of least factor for the length of one combination when
 * the options ask for it.
 */
#include "report/RelazioneRisultatiSuperfici.h"

#include <optional>
#include <string>

#include "model/AnalisiGlobale.h"
#include "model/Progetto.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRelazione.h"
#include "model/Risultati.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/Relazione.h"
#include "report/RelazioneComune.h"
#include "report/RelazioneRisultatiComune.h"
#include "report/Table.h"

using namespace relazione_risultati;

namespace {

// The slices hold cohesion and pore pressure in kg/mq, the pressure kind's
// internal unit is kg/cmq.
constexpr double CMQ_DA_MQ = 0.0001;
// "Cerchi da stampare".
constexpr int CERCHI_TUTTI = 0;
constexpr int CERCHIO_FS_MINORE = 2;

// What tells the global family from the compound one.
struct Famiglia {
  // Chooses titles, legends, columns and the required factor wherever the two families differ.
  bool globale;
  // A reference to the project's own array, not a copy; a Famiglia is meant to be built for one
  // call and dropped before the results change.
  const std::vector<cSuperficieScorrimento>& superfici;
  // Zero switches off the whole list of factors.
  int32_t elenco;
  int32_t modo;
  // Not const, because Strisce resizes it and marks entries in it; the changes reach the report
  // options directly. One entry per surface, nonzero when selected.
  Lista<int>& selezione;
  Filtro filtro;
};

// The selection is taken from OpzioniRelazione itself, since the const reference used for the
// other options could not give a list that may be written.
Famiglia Globali() {
  const cRelazione& o = OpzioniRelazione;
  return {true, SuperficiGlobali, o.ElencoFsEsterne, o.ModoCerchiEsterni, OpzioniRelazione.SelCerchiEsterni,
          Filtro::Stabilita};
}

Famiglia Composte() {
  const cRelazione& o = OpzioniRelazione;
  return {false, SuperficiComposte, o.ElencoFsComposte, o.ModoCerchiComposti, OpzioniRelazione.SelCerchiComposti,
          Filtro::Verifiche};
}

// A surface keeps its factors by slot, so the combination is converted first. Null when the slot
// lies outside the stored factors, which callers print as "--".
const double* FsSuperficie(const cSuperficieScorrimento& s, int i) { return Elemento(s.fs, s.IndiceCombinazione(i)); }

// Writes one table per combination with all the surfaces of the family in it, selected or not; the
// selection matters just for the slices.
void ElencoFattori(GeneratoreRelazione& r, const Famiglia& f) {
  if (!f.elenco) return;
  if (f.globale) {
    r.Titolo("Fattori di sicurezza delle superfici analizzate", 2, SALTO);
    Legenda(r, SIMBOLOGIA_CONVENZIONI,
            {{"\\par n°\\tab Identificativo della superficie"},
             {"\\par Xc, Yc\\tab Coordinate centro superficie di scorrimento espresse in %s", LUNG1},
             {"\\par R\\tab Raggio della superficie di scorrimento espresso in %s", LUNG1},
             {"\\par Xv\\tab Ascissa punto di valle, intersezione tra il profilo e la superficie di scorrimento, "
              "espressa in %s",
              LUNG1},
             {"\\par Xm\\tab Ascissa punto di monte, intersezione tra il profilo e la superficie di scorrimento, "
              "espressa in %s",
              LUNG1},
             {"\\par FS\\tab Fattore di sicurezza della superficie di scorrimento"}});
  } else {
    r.Titolo("Fattori di sicurezza delle superfici interne alla terra armata", 2, SALTO);
    Legenda(r, SIMBOLOGIA_CONVENZIONI,
            {{"\\par {\\i n°} \\tab Identificativo della superficie"},
             {"\\par {\\i Rinforzo} \\tab Identificativo del rinforzo"},
             {"\\par {\\i Xc, Yc} \\tab Coordinate centro superficie di scorrimento espresse in %s", LUNG1},
             {"\\par {\\i R} \\tab Raggio della superficie di scorrimento espresso in %s", LUNG1},
             {"\\par {\\i Xv} \\tab Ascissa punto di valle, intersezione tra il profilo e la superficie di "
              "scorrimento, espressa in %s",
              LUNG1},
             {"\\par {\\i Xm} \\tab Ascissa punto di monte, intersezione tra il profilo e la superficie di "
              "scorrimento, espressa in %s",
              LUNG1},
             {"\\par {\\i FS} \\tab Fattore di sicurezza della superficie di scorrimento"}});
  }
  const std::string l = UnitaRelazione(LUNG1);
  for (int i : CombinazioniRiportate(f.filtro)) {
    IntestazioneCombinazione(r, i, 0);
    TABLE t;
    t.Definisci(7, "CCCCCCC", "RRRRRRR", nullptr);
    t.SetLarghezze({10, 15, 15, 15, 15, 15, 15});
    t.RigaTestata(r, f.globale ? "n°#Xc#Yc#R#Xv#Xm#FS" : "Ir#Xc#Yc#R#Xv#Xm#FS");
    t.RigaUnita(r, FormatoC(" #%s#%s#%s#%s#%s# ", l.c_str(), l.c_str(), l.c_str(), l.c_str(), l.c_str()));
    // A global surface must reach 1; a compound one must reach the requirement of its combination,
    // which is why the value is set inside the loop.
    const double richiesto = f.globale ? 1.0 : FsCompostaRichiesto(i);
    for (size_t s = 0; s < f.superfici.size(); ++s) {
      const cSuperficieScorrimento& x = f.superfici[s];
      const double* fs = FsSuperficie(x, i);
      const PointR c = x.Centro();
      // The first cell differs by family: the position of a global surface in its array, but the
      // code held by a compound one, which the legend gives as the reinforcement it belongs to.
      // Both are stored from zero and printed from one.
      t.RigaCorpo(r, std::to_string(f.globale ? static_cast<int>(s) + 1 : x.codice + 1) + "#" +
                         ValoreRelazione(c.x, LUNG1, 2) + "#" + ValoreRelazione(c.y, LUNG1, 2) + "#" + ValoreRelazione(x.Raggio(), LUNG1, 2) +
                         "#" + ValoreRelazione(x.P1.x, LUNG1, 2) + "#" + ValoreRelazione(x.P2.x, LUNG1, 2) + "#" +
                         (fs ? Confrontato(*fs, richiesto) : std::string(NON_APPLICABILE)));
    }
    t.Chiudi(r);
  }
}

// The two legends differ in the symbol for the fifth quantity after the index, l or b, and in the
// reinforcement resistances, which just the global table shows. A change of columns in
// TabellaStrisce has to be followed here.
void LegendaStrisce(GeneratoreRelazione& r, bool globale) {
  if (globale)
    Legenda(r, SIMBOLOGIA_CONVENZIONI,
            {{"\\par Le ascisse X sono considerate positive verso monte"},
             {"\\par Le ordinate Y sono considerate positive verso l'alto"},
             {"\\par Origine in testa alla terra armata (spigolo contro terra)"},
             {"\\par Is \\tab Indice della striscia"},
             {"\\par W\\tab peso della striscia espresso in %s", FORZA1},
             {"\\par {\\f1 a}\\tab angolo fra la base della striscia e l'orizzontale espresso in [°] (positivo "
              "antiorario)"},
             {"\\par {\\f1 f}\\tab angolo d'attrito del terreno lungo la base della striscia"},
             {"\\par c\\tab coesione del terreno lungo la base della striscia espressa in %s", PRESS1},
             {"\\par l\\tab lunghezza della base della striscia espressa in %s", LUNG1},
             {"\\par u\\tab pressione neutra lungo la base della striscia espressa in %s", PRESS1},
             {"\\par N\\tab sforzo normale alla base della striscia espressa in %s", FORZA1},
             {"\\par T\\tab sforzo tangenziale alla base della striscia espressa in %s", FORZA1},
             {"\\par Rt, Rn\\tab Resistenza tangenziale e normale del rinforzo alla base della striscia espressa in "
              "%s",
              FORZA1}});
  else
    Legenda(r, SIMBOLOGIA_CONVENZIONI,
            {{"\\par Le ascisse X sono considerate positive verso monte"},
             {"\\par Le ordinate Y sono considerate positive verso l'alto"},
             {"\\par Origine in testa alla terra armata (spigolo contro terra)"},
             {"\\par Is\\tab Indice della striscia"},
             {"\\par W\\tab peso della striscia espresso in %s", FORZA1},
             {"\\par {\\f1 a}\\tab angolo fra la base della striscia e l'orizzontale espresso in [°] (positivo "
              "antiorario)"},
             {"\\par {\\f1 f}\\tab angolo d'attrito del terreno lungo la base della striscia"},
             {"\\par c\\tab coesione del terreno lungo la base della striscia espressa in %s", PRESS1},
             {"\\par b\\tab larghezza della striscia espressa in %s", LUNG1},
             {"\\par u\\tab pressione neutra lungo la base della striscia espressa in %s", PRESS1},
             {"\\par N\\tab sforzo normale alla base della striscia espressa in %s", FORZA1},
             {"\\par T\\tab sforzo tangenziale alla base della striscia espressa in %s", FORZA1}});
}

// The first nine columns are common to both families; the global table adds four for the side
// forces and the reinforcement contributions. The column count, widths, heading, units and row
// cells must all grow together.
void TabellaStrisce(GeneratoreRelazione& r, const cSuperficieScorrimento& s, bool globale) {
  const std::string f = UnitaRelazione(FORZA1), p = UnitaRelazione(PRESS1), l = UnitaRelazione(LUNG1);
  TABLE t;
  if (globale) {
    t.Definisci(13, "CCCCCCCCCCCCC", "RRRRRRRRRRRRR", nullptr);
    t.SetLarghezze({10, 15, 14, 14, 13, 13, 13, 13, 13, 13, 13, 13, 13});
    t.RigaTestata(r, "Is#W#{\\f1 a}#{\\f1 f}#c#l#u#N#T#El#Er#Rt#Rn");
    t.RigaUnita(r, FormatoC(" #%s#[°]#[°]#%s#%s#%s#%s#%s#%s#%s#%s#%s", f.c_str(), p.c_str(), l.c_str(), p.c_str(),
                            f.c_str(), f.c_str(), f.c_str(), f.c_str(), f.c_str(), f.c_str()));
  } else {
    t.Definisci(9, "CCCCCCCCC", "RRRRRRRRR", nullptr);
    t.SetLarghezze({10, 15, 15, 15, 15, 15, 15, 15, 15});
    t.RigaTestata(r, "Is#W#{\\f1 a}#{\\f1 f}#c#b#u#N#T");
    t.RigaUnita(r, FormatoC(" #%s#[°]#[°]#%s#%s#%s#%s#%s", f.c_str(), p.c_str(), l.c_str(), p.c_str(), f.c_str(),
                            f.c_str()));
  }
  std::string riga;
  for (size_t k = 0; k < s.strisce.size(); ++k) {
    const cStriscia& x = s.strisce[k];
    riga = FormatoC("%d#", static_cast<int>(k) + 1);
    riga += ValoreRelazione(x.peso, FORZA1, 0);
    // The angles are held in radians: 0.5 becomes 28.648 degrees.
    riga += FormatoC("#%.3f#%.3f#", x.alfa * GRADI, x.phi * GRADI);
    // Cohesion and pore pressure are scaled before the conversion to report units, because
    // ValoreRelazione expects the internal unit of the pressure kind: 2000 kg/mq is passed as 0.2
    // kg/cmq.
    riga += ValoreRelazione(x.coesione * CMQ_DA_MQ, PRESS1, 2) + "#" + ValoreRelazione(x.b, LUNG1, 2) + "#" +
            ValoreRelazione(x.u * CMQ_DA_MQ, PRESS1, 2) + "#" + ValoreRelazione(x.N, FORZA1, 0) + "#" + ValoreRelazione(x.T, FORZA1, 0);
    // Added under the same condition as the thirteen-column heading, so that the row length fits
    // the table in both cases.
    if (globale)
      riga += "#" + ValoreRelazione(x.El, FORZA1, 0) + "#" + ValoreRelazione(x.Er, FORZA1, 0) + "#" + ValoreRelazione(x.TRinforzi, FORZA1, 0) +
              "#" + ValoreRelazione(x.NRinforzi, FORZA1, 0);
    t.RigaCorpo(r, riga);
  }
  t.Chiudi(r);
}

// The selection sized to the surfaces held: a list left from other results
// may be shorter or longer.
void AdattaSelezione(const Famiglia& f) {
  const int n = static_cast<int>(f.superfici.size());
  const int vecchi = f.selezione.Numero();
  if (vecchi == n) return;
  f.selezione.Ridimensiona(n);
  // Fills just the added entries: growing from 3 to 5 surfaces sets entries 3 and 4, to selected
  // when all circles are to be printed and to unselected otherwise. When the list shrinks the loop
  // does not run.
  for (int s = vecchi; s < n; ++s) *f.selezione[s] = f.modo == CERCHI_TUTTI ? 1 : 0;
}

// Marks the surface for one combination and puts its entry back.
class MarcaTemporanea {
public:
  // A negative index means that there is nothing to mark, and the destructor then does nothing
  // either. Any other index must lie inside the list, so the list has to be resized before this is
  // built.
  MarcaTemporanea(Lista<int>& selezione, int superficie) : selezione_(selezione), superficie_(superficie) {
    if (superficie_ < 0) return;
    precedente_ = *selezione_[superficie_];
    *selezione_[superficie_] = 1;
  }
  // Runs at the end of the scope even when an exception leaves it, so the mark does not stay in
  // the report options. The list must still exist and must not have been shortened meanwhile.
  ~MarcaTemporanea() {
    if (superficie_ >= 0) *selezione_[superficie_] = precedente_;
  }
  // A copy would restore the entry a second time, at a moment when it may already hold something
  // else.
  MarcaTemporanea(const MarcaTemporanea&) = delete;
  MarcaTemporanea& operator=(const MarcaTemporanea&) = delete;

private:
  Lista<int>& selezione_;
  int superficie_;
  // The value found before marking; putting it back, instead of writing zero, keeps a surface that
  // was already selected.
  int precedente_ = 0;
};

void Strisce(GeneratoreRelazione& r, const Famiglia& f) {
  if (f.globale)
    r.Titolo("Stabilità globale terra armata + terreno", 2, SALTO);
  else
    r.Titolo("Stabilità globale della terra armata", 2, SALTO);
  LegendaStrisce(r, f.globale);
  // Has to come before the loop: below, positions in the selection are used as indices into the
  // surfaces, and MarcaTemporanea writes at a surface index. With equal lengths both stay in
  // range.
  AdattaSelezione(f);
  // One analysis for every surface of the chapter, made at the first one,
  // into a copy of the stored surface: the report leaves the results as read.
  std::optional<cAnalisiGlobale> analisi;
  cSuperficieScorrimento calcolata;
  for (int i : CombinazioniRiportate(f.filtro)) {
    IntestazioneCombinazione(r, i, 0);
    // The surface of least factor can change with the combination, so it is looked up each time;
    // -1 in the other modes leaves the selection as it is.
    const int minimo = f.modo == CERCHIO_FS_MINORE ? SuperficieFsMinimo(f.globale, i) : -1;
    // Lives for one turn of the loop: the mark is removed before the next combination adds its
    // own. Entries already selected are printed along with the marked one.
    MarcaTemporanea marca(f.selezione, minimo);
    for (int s = 0; s < f.selezione.Numero(); ++s) {
      if (*f.selezione[s] == 0) continue;
      const cSuperficieScorrimento& x = f.superfici[static_cast<size_t>(s)];
      // The factor in the caption is the stored one, not the outcome of the computation below, so
      // it agrees with the list of factors.
      const double* fs = FsSuperficie(x, i);
      const std::string valore = fs ? FormatoC("%.2f", *fs) : std::string(NON_APPLICABILE);
      r.ScriviF(f.globale ? "{\\i Superficie di scorrimento n° %d  -  Fs = %s}\\par "
                          : "\\par {\\i Superficie di scorrimento n° %d  -  Fs = %s}\\par ",
                s + 1, valore.c_str());
      // Built when the first selected surface is met, then reused; a chapter with nothing selected
      // does not pay for it.
      if (!analisi) analisi.emplace(ProgettoCorrente);
      // The copy is taken afresh for each surface and combination, so nothing computed in the
      // previous turn carries over. Calcola then works on it, and the table must be written after
      // that call, as it reads the slices from the copy.
      calcolata = x;
      analisi->Calcola(calcolata, i);
      TabellaStrisce(r, calcolata, f.globale);
    }
  }
}

}  // namespace

void ScriviFattoriSuperficiGlobali(GeneratoreRelazione& r) { ElencoFattori(r, Globali()); }

void ScriviStrisceGlobali(GeneratoreRelazione& r) {
  // With no global surfaces, or for a debris-flow barrier, not even the title and legend are
  // written.
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE || SuperficiGlobali.empty()) return;
  Strisce(r, Globali());
}

void ScriviFattoriSuperficiComposte(GeneratoreRelazione& r) { ElencoFattori(r, Composte()); }

void ScriviStrisceComposte(GeneratoreRelazione& r) {
  // Depends on the rotational mechanism being enabled instead of on surfaces being present, so
  // with an empty array the title, legend and combination headings are still written.
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE || !OpzioniAnalisi.meccanismoRotazionale) return;
  Strisce(r, Composte());
}
