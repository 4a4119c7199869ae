/*
 * Writes the list of selected models, the static and dynamic summaries and the modal tables. The
 * chapters share one path: title and legend, then a loop that makes each selected model current
 * and turns its results into cells joined by #. The list and the two summaries gather all models
 * in one table, while the modal chapter opens a table for each model. Sentences about models or
 * files that could not be read are collected during the loop and written only after the table is
 * closed, so that they do not break into its rows.
 */
#include "report/RelazioneModelloSintesi.h"

#include <cmath>
#include <string>
#include <vector>

#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/Combinazione.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/Risultati.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"
#include "report/RelazioneModelloComune.h"
#include "report/RelazioneRisultatiComune.h"
#include "report/Table.h"

using namespace relazione_risultati;
using namespace relazione_modelli;

namespace {

constexpr double DUE_PI = 6.283185307179586;
// Below this circular frequency a mode has no period of its own.
constexpr double OMEGA_MINIMA = 1e-8;
// The period written for such a mode.
constexpr double PERIODO_INFINITO = 99999.9;
// m to cm, the internal unit of LUNG2; fractions to per cent.
constexpr double CM = 100.0;
constexpr double PERCENTO = 100.0;
// The only dynamic integration the solver runs.
constexpr const char* METODO_DINAMICO = "NEWMARK";

std::string SiNo(int32_t flag) { return flag ? "SI" : "NO"; }

// The absolute value lets one test catch the mark for a missing value in both signs. The test must
// come before the conversion to project units, which would turn the mark into an ordinary looking
// number.
std::string Valore(double v, TipoUnita u, int decimali) {
  return std::fabs(v) >= NESSUNO ? NON_APPLICABILE : ValoreRelazione(v, u, decimali);
}

// The x of the key picks the family of surface. Only family 0 needs a lookup, with y as the index
// into SuperficiComposte; an index without a surface, or a surface of another type, drops through
// to the dash. For x = 1 or 2 the value of y plays no part.
std::string Forma(const TPOINT3D& k) {
  switch (k.x) {
    case 1: return "Doppio cuneo";
    case 2: return "Planare (cuneo)";
    case 0:
      if (const cSuperficieScorrimento* s = Elemento(SuperficiComposte, k.y)) {
        if (s->tipo == SUPERFICIE_CERCHIO) return "Circolare";
        if (s->tipo == SUPERFICIE_SPIRALE) return "Spirale";
      }
      return NON_APPLICABILE;
    default: return NON_APPLICABILE;
  }
}

// The index comes from the model's key and may match no combination of the project, in which case
// the cell gets the dash.
std::string DescrizioneCombinazione(int i) {
  const cCOMBINAZIONE* c = Elemento(CombinazioniCalcolo, i);
  if (!c) return NON_APPLICABILE;
  return TestoRtf(SiglaCombinazione(*c, 0, DatiProgetto.normativa, DatiProgetto.tipoStruttura));
}

// The sentences go out as they are, so callers must pass text that is already RTF.
void Avvisi(GeneratoreRelazione& r, const std::vector<std::string>& frasi) {
  for (const std::string& f : frasi) r.Scrivi("\\par " + f + "\\par ");
}

}  // namespace

// An eigenvalue of 100 gives omega 10, period 0.628319 and frequency 1.591549. Zero or a negative
// eigenvalue gives omega 0, which would divide by zero; the fixed period 99999.9 takes its place,
// and the frequency then prints as 0.000010.
ValoriModali CalcolaValoriModali(double autovalore) {
  ValoriModali v;
  v.omega = autovalore > 0.0 ? std::sqrt(autovalore) : 0.0;
  v.periodo = v.omega > OMEGA_MINIMA ? DUE_PI / v.omega : PERIODO_INFINITO;
  v.frequenza = 1.0 / v.periodo;
  return v;
}

void ScriviElencoModelliCalcolati(GeneratoreRelazione& r) {
  r.Titolo("Elenco superfici calcolate agli spostamenti", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice modello analizzato"}, {"\\par Forma\\tab Forma superficie"},
           {"\\par IS\\tab Indice superficie"}, {"\\par IC\\tab Indice combinazione"},
           {"\\par DC\\tab Descrizione combinazione"}, {"\\par Nome\\tab Nome modello di calcolo"},
           {"\\par Statica\\tab Analisi statica"}, {"\\par Modale\\tab Analisi modale"},
           {"\\par Dinamica\\tab Analisi dinamica"}});
  TABLE t;
  t.Definisci(9, "CCCCCCCCC", "CLCCLLCCC", nullptr);
  t.SetLarghezze({10, 21, 12, 12, 35, 35, 15, 15, 15});
  t.RigaTestata(r, "n°#Forma#IS#IC#DC#Nome#Statica#Modale#Dinamica");
  std::vector<std::string> esclusi;
  for (const ModelloSelezionato& s : ModelliSelezionati()) {
    const Caricamento c = RendiCorrente(s);
    // These first five cells come from the selected row and the project lists, not from the loaded
    // model, so they can be printed for a model that failed to load. Key indices count from 0 and
    // are printed from 1: a key of {0, 2, 4} shows IS 3 and IC 5.
    const std::string chiave = FormatoC("%d#", s.numero) + Forma(s.chiave) +
                               FormatoC("#%d#%d#", s.chiave.y + 1, s.chiave.z + 1) +
                               DescrizioneCombinazione(s.chiave.z);
    if (c != Caricamento::Corrente) {
      // Four dashes stand for the name and the three analysis flags, which only the model itself
      // could supply. Together with the five cells of chiave they fill the nine columns.
      t.RigaCorpo(r, chiave + "#--#--#--#--");
      esclusi.push_back(FraseNonRiportato(s, c));
      continue;
    }
    const cModello& m = *ModelloCorrente;
    t.RigaCorpo(r, chiave + "#" + NomeModello(m) + "#" + SiNo(m.statica) + "#" + SiNo(m.modale) + "#" +
                       SiNo(m.dinamica));
  }
  t.Chiudi(r);
  Avvisi(r, esclusi);
}

void ScriviSintesiModelloStatico(GeneratoreRelazione& r) {
  r.Titolo("Sintesi risultati", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice modello analizzato"},
           {"\\par Metodo\\tab Metodo di calcolo utilizzato per il calcolo degli spostamenti"},
           {"\\par Px\\tab Peso in direzione X, espressa in %s", FORZA1},
           {"\\par Py\\tab Peso in direzione Y, espressa in %s", FORZA1},
           {"\\par Ix\\tab Inerzia in direzione X, espressa in %s", FORZA1},
           {"\\par Iy\\tab Inerzia in direzione Y, espressa in %s", FORZA1},
           {"\\par S{\\sub min,X}\\tab Spostamento minimo in direzione X, espresso in %s", LUNG2},
           {"\\par S{\\sub max,X}\\tab Spostamento massimo in direzione X, espresso in %s", LUNG2},
           {"\\par S{\\sub min,Y}\\tab Spostamento minimo in direzione Y, espresso in %s", LUNG2},
           {"\\par S{\\sub max,Y}\\tab Spostamento massimo in direzione Y, espresso in %s", LUNG2},
           {"\\par Sr\\tab Sforzo nei rinforzi, espresso in %s", FORZA1}});
  TABLE t;
  t.Definisci(11, "CCCCCCCCCCC", "CLRRRRRRRRR", nullptr);
  t.SetLarghezze({10, 25, 15, 15, 15, 15, 15, 15, 15, 15, 15});
  t.RigaTestata(r, "n°#Metodo#Px#Py#Ix#Iy#S{\\sub min,X}#S{\\sub max,X}#S{\\sub min,Y}#S{\\sub max,Y}#Sr");
  const std::string f = UnitaRelazione(FORZA1), l = UnitaRelazione(LUNG2);
  t.RigaUnita(r, FormatoC(" # #%s#%s#%s#%s#%s#%s#%s#%s#%s", f.c_str(), f.c_str(), f.c_str(), f.c_str(), l.c_str(),
                          l.c_str(), l.c_str(), l.c_str(), f.c_str()));
  for (const ModelloSelezionato& s : ModelliSelezionati()) {
    if (RendiCorrente(s) != Caricamento::Corrente || !ModelloCorrente->statica) continue;
    const RISULTATI_MODELLO* x = ModelloCorrente->risultati.get();
    // The static flag can be set while no results are held. The model then keeps its row, with
    // dashes in the ten cells after its number.
    if (!x) {
      t.RigaCorpo(r, FormatoC("%d#--#--#--#--#--#--#--#--#--#--", s.numero));
      continue;
    }
    double minX = 0.0, minY = 0.0;
    // One call gives both extremes of a direction: the maximum is returned and the minimum is
    // written through the pointer. Direction 0 is X and 1 is Y.
    const double maxX = x->MinMaxSpostamento(0, &minX), maxY = x->MinMaxSpostamento(1, &minY);
    // The second load vector also decides which reinforcement force is shown below: with inerzia.x
    // = 120 the cell takes sforzoRinforzi[1], with inerzia.x = 0 it takes sforzoRinforzi[0].
    const PointR peso = x->caricoFase1, inerzia = x->caricoFase2;
    // A model that carries inertia forces reports the seismic phase's resultant.
    const double sr = inerzia.x > 0.0 ? x->sforzoRinforzi[1] : x->sforzoRinforzi[0];
    const auto s2 = [](double v) { return Valore(v, FORZA1, 2); };
    // Displacements are held in metres and must be in centimetres before the unit conversion:
    // 0.035 becomes 3.5. The mark for a missing value is tested on the unscaled number.
    const auto cm = [](double v) { return std::fabs(v) >= NESSUNO ? std::string(NON_APPLICABILE) : Valore(v * CM, LUNG2, 4); };
    t.RigaCorpo(r, FormatoC("%d#", s.numero) + TestoRtf(x->NomeMetodo()) + "#" + s2(peso.x) + "#" + s2(peso.y) + "#" +
                       s2(inerzia.x) + "#" + s2(inerzia.y) + "#" + cm(minX) + "#" + cm(maxX) + "#" + cm(minY) + "#" +
                       cm(maxY) + "#" + Valore(sr, FORZA1, 0));
  }
  t.Chiudi(r);
}

void ScriviSintesiModelloDinamico(GeneratoreRelazione& r) {
  r.Titolo("Sintesi risultati modello dinamico", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice della superficie"},
           {"\\par Metodo\\tab Metodo di calcolo dell'analisi dinamica"},
           {"\\par Np\\tab Numero passi analisi"},
           {"\\par dt\\tab Ampiezza passo, espresso in [s]"},
           {"\\par E\\tab Errore massimo equilibrio, espresso in [%]"},
           {"\\par Ne\\tab Numero errori equilibrio"},
           {"\\par FIm\\tab Forza inerzia massima, espressa in %s", FORZA1},
           {"\\par Smax, Smin\\tab Spostamento massimo e minimo, espressa in %s", LUNG2},
           {"\\par Tmax, Tmin\\tab Tempo al quale si è verificato lo spostamento massimo e minimo, espressa in  [s]"},
           {"\\par Sr\\tab Sforzo risultante massimo nei rinforzi, espressa in %s", FORZA1},
           {"\\par TSr\\tab Tempo al quale si è misurato lo sforzo massimo nei rinforzi, espressa in [s]"}});
  TABLE t;
  t.Definisci(13, "CCCCCCCCCCCCC", "CLRRRRRRRRRRR", nullptr);
  t.SetLarghezze({10, 20, 12, 12, 12, 9, 15, 13, 13, 13, 13, 15, 13});
  t.RigaTestata(r, "Is#Metodo#Np#dt#E#Ne#FIm#Smax#Tmax#Smin#Tmin#Sr#TSr");
  const std::string f = UnitaRelazione(FORZA1), l = UnitaRelazione(LUNG2);
  // The per cent sign is doubled because this text passes through FormatoC, which prints %% as a
  // single sign.
  t.RigaUnita(r, FormatoC(" # # #[s]#[%%]# #%s#%s#[s]#%s#[s]#%s#[s]", f.c_str(), l.c_str(), l.c_str(), f.c_str()));
  std::vector<std::string> avvisi;
  for (const ModelloSelezionato& s : ModelliSelezionati()) {
    if (RendiCorrente(s) != Caricamento::Corrente || !ModelloCorrente->dinamica) continue;
    const TestateDinamiche h = LeggiTestate();
    // The defaults hold nine and two cells. With the model number and the method they make up the
    // 13 columns, so whatever replaces them must keep the same number of separators.
    std::string spostamenti = "--#--#--#--#--#--#--#--#--", sollecitazioni = "--#--";
    if (h.spostamentiLetti) {
      const TESTATA_SPOSTAMENTI& d = h.spostamenti;
      spostamenti = FormatoC("%d#%.4f#%.4f#%d#", d.nPassi, d.dt, d.erroreMassimo * PERCENTO, d.erroriEquilibrio);
      // The largest inertia force stands among the displacement columns but comes from the header
      // of the forces file. It therefore needs its own check, and is a dash when only the
      // displacement header was read.
      spostamenti += (h.sollecitazioniLette ? Valore(h.sollecitazioni.inerziaMassima, FORZA1, 0) : NON_APPLICABILE);
      // Scaling by 100 only makes a missing value's mark larger in size, so Valore still
      // recognises it afterwards.
      spostamenti += "#" + Valore(d.massimo * CM, LUNG2, 4) + FormatoC("#%.4f#", d.tempoMassimo) +
                     Valore(d.minimo * CM, LUNG2, 4) + FormatoC("#%.4f", d.tempoMinimo);
    } else if (h.sollecitazioniLette) {
      // The opposite case: only the forces header was read, so the fifth of the nine cells is
      // filled and the others stay dashes.
      spostamenti = "--#--#--#--#" + Valore(h.sollecitazioni.inerziaMassima, FORZA1, 0) + "#--#--#--#--";
    }
    if (h.sollecitazioniLette)
      sollecitazioni = Valore(h.sollecitazioni.forzaMassima, FORZA1, 0) + FormatoC("#%.4f", h.sollecitazioni.tempoForza);
    t.RigaCorpo(r, FormatoC("%d#%s#", s.numero, METODO_DINAMICO) + spostamenti + "#" + sollecitazioni);
    // The title is plain text and has to be converted, while h.errore is already RTF and must not
    // be converted a second time.
    if (!h.errore.empty()) avvisi.push_back(TestoRtf(TitoloModello(s.numero, *ModelloCorrente)) + ": " + h.errore + ".");
  }
  t.Chiudi(r);
  Avvisi(r, avvisi);
}

void ScriviAnalisiModale(GeneratoreRelazione& r) {
  r.Titolo("Risultati analisi modale", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice del blocco"},
           {"\\par T\\tab Periodo, espresso in [s]"},
           {"\\par F\\tab Frequenza, espressa in [s{\\super -1}]"},
           {"\\par Px, Py, Pz\\tab Partecipazioni modali in direzione X, Y e Z, espressa in [%]"}});
  for (const ModelloSelezionato& s : ModelliSelezionati()) {
    if (RendiCorrente(s) != Caricamento::Corrente || !ModelloCorrente->modale) continue;
    const cModello& m = *ModelloCorrente;
    r.Titolo(TitoloModello(s.numero, m), 2, SALTO);
    TABLE t;
    t.Definisci(8, "CCCCCCCC", "CRRRRRRR", nullptr);
    t.SetLarghezze({10, 20, 20, 20, 20, 20, 20, 20});
    t.RigaTestata(r, "n°#Lamda#Omega#T#F#Px#Py#Pz");
    // This text goes to the table without passing through FormatoC, so the per cent signs stay
    // single here.
    t.RigaUnita(r, " # # #[s]#[s{\\super -1}]#[%]#[%]#[%]");
    // A model flagged as modal but holding no results still gets its heading and a table with no
    // body rows.
    if (m.risultati) {
      const RISULTATI_MODELLO& x = *m.risultati;
      for (int k = 0; k < x.autovalori.Dimensione(); ++k) {
        const double lambda = *x.autovalori[k];
        const ValoriModali v = CalcolaValoriModali(lambda);
        std::string riga = FormatoC("%d#%.6f#%.6f#%.6f#%.6f", k + 1, lambda, v.omega, v.periodo, v.frequenza);
        // The participations may be fewer than the modes.
        if (k < x.partecipazione.Numero()) {
          const cPoint3D& p = *x.partecipazione[k];
          riga += FormatoC("#%.2f#%.2f#%.2f", p.x * PERCENTO, p.y * PERCENTO, p.z * PERCENTO);
        } else {
          riga += "#--#--#--";
        }
        t.RigaCorpo(r, riga);
      }
    }
    t.Chiudi(r);
  }
}
