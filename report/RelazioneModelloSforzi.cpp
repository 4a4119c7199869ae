/*
 * Writes the tables of reinforcement forces, static and dynamic, and the table of interface
 * stresses. A chapter prints its title and legend once, then walks the selected models, makes each
 * one current and passes over those that did not load or lack the analysis concerned. Both force
 * chapters end in the same table routine, which takes either a list of forces or null. The static
 * chapter must load the results before it asks the model for its forces; the dynamic one must read
 * the file headers first, because they tell which step to read.
 */
#include "report/RelazioneModelloSforzi.h"

#include <string>

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/ProgettoCarichi.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"
#include "report/RelazioneModelloComune.h"
#include "report/RelazioneRisultatiComune.h"
#include "report/Table.h"

using namespace relazione_risultati;
using namespace relazione_modelli;

namespace {

std::string Lunghezza(double v) { return ValoreRelazione(v, LUNG1, 2); }

// Both coordinates share one table cell, so a semicolon parts them; a # would start a new cell.
std::string Punto(const PointR* p) { return p ? Lunghezza(p->x) + "; " + Lunghezza(p->y) : "--; --"; }

void LegendaSforzi(GeneratoreRelazione& r) {
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice elemento"},
           {"\\par Pi, Pf\\tab Punto iniziale e finale di discretizzazione, espresso in %s", LUNG1},
           {"\\par Sr\\tab Sforzo, espresso in %s", FORZA1}});
}

// `forze` null: the forces could not be read.
void TabellaSforzi(GeneratoreRelazione& r, const cModello& m, const Lista<double>* forze, const std::string& risultante) {
  TABLE t;
  t.Definisci(4, "CCCC", "CRRR", nullptr);
  t.SetLarghezze({10, 30, 30, 20});
  t.RigaTestata(r, "n°#Pi#Pf#Sr");
  const std::string l = UnitaRelazione(LUNG1), f = UnitaRelazione(FORZA1);
  t.RigaUnita(r, FormatoC(" #%s#%s#%s", l.c_str(), l.c_str(), f.c_str()));
  for (int e = 0; e < m.nElementi(); ++e) {
    const cSegmento& s = m.elementi[static_cast<size_t>(e)].segmento;
    // Forces are matched to elements by position. An element beyond the end of the list gets the
    // same mark as a null list, so a short list is not read past its end.
    const std::string forza =
        forze && e < forze->Numero() ? ValoreRelazione(*(*forze)[e], FORZA1, 2) : std::string(NON_APPLICABILE);
    t.RigaCorpo(r, FormatoC("%d#", e + 1) + Punto(&s.Estremo(0)) + "#" + Punto(&s.Estremo(1)) + "#" + forza);
  }
  // The bold group spans the row: it opens in the first cell and closes in the last.
  t.RigaCorpo(r, "{\\b  # # #" + risultante + "}");
  t.Chiudi(r);
}

// The static results of the current model applied; false with the sentence
// when their file cannot be read.
bool RisultatiStatici(cModello& m, std::string* frase) {
  std::string errore;
  if (m.CaricaRisultati(0, -1, PercorsoProgetto(), &errore) || m.caricatiTipo == 0) return true;
  // The file named in the sentence follows the model's combination: phase 1 when it is seismic,
  // phase 0 when it is not or when the index finds no combination.
  const cCOMBINAZIONE* c = Elemento(CombinazioniCalcolo, m.combinazione);
  const int fase = c && c->sismica ? 1 : 0;
  *frase = "i risultati statici del modello non possono essere letti (file " +
           TestoRtf(NomeFileRisultati(PercorsoProgetto(), m.ID, fase).filename().string()) + ")";
  return false;
}

}  // namespace

void ScriviSforziRinforziStatico(GeneratoreRelazione& r) {
  r.Titolo("Sforzo rinforzi", 2, SALTO);
  LegendaSforzi(r);
  for (const ModelloSelezionato& s : ModelliSelezionati()) {
    // The order of the test matters: ModelloCorrente is read only after the load has succeeded,
    // since no model is current after a failed read.
    if (RendiCorrente(s) != Caricamento::Corrente || !ModelloCorrente->statica) continue;
    cModello& m = *ModelloCorrente;
    r.Titolo(TitoloModello(s.numero, m), 3, SALTO);
    std::string frase;
    if (!RisultatiStatici(m, &frase)) {
      ScriviNota(r, frase);
      continue;
    }
    double somma = 0.0;
    const Lista<double> forze = m.SforziTravi(&somma, PercorsoProgetto());
    TabellaSforzi(r, m, &forze, ValoreRelazione(somma, FORZA1, 0));
  }
}

void ScriviSforziRinforziDinamico(GeneratoreRelazione& r) {
  r.Titolo("Sforzo rinforzi", 3, SALTO);
  LegendaSforzi(r);
  for (const ModelloSelezionato& s : ModelliSelezionati()) {
    if (RendiCorrente(s) != Caricamento::Corrente || !ModelloCorrente->dinamica) continue;
    const cModello& m = *ModelloCorrente;
    const TestateDinamiche h = LeggiTestate();
    r.Titolo(TitoloModello(s.numero, m), 3, SALTO);
    // Without the header neither the time nor the resultant is known, so the table still lists the
    // elements but shows dashes for every force and in the closing row.
    if (!h.sollecitazioniLette) {
      ScriviNota(r, h.errore);
      TabellaSforzi(r, m, nullptr, NON_APPLICABILE);
      continue;
    }
    const TESTATA_SOLLECITAZIONI& f = h.sollecitazioni;
    const int k = PassoTempo(f.tempoForza, f.dt);
    Lista<double> forze;
    PASSO_SOLLECITAZIONI passo;
    std::string errore;
    if (k >= 0) forze = SforziTraviPasso(PercorsoProgetto(), k, &passo, nullptr, &errore);
    // The forces count as read only when there is one for each element; a partial list is dropped
    // whole. With 12 elements and 11 forces, all 12 rows show dashes. A model without elements
    // passes with an empty list.
    const bool lette = m.nElementi() == 0 || forze.Numero() == m.nElementi();
    // The time the printed step's record carries, as the forces window shows it.
    if (k >= 0 && errore.empty()) r.ScriviF("Sforzo nei rinforzi al tempo t = %.4f [s]\\par ", passo.valori[0]);
    // The unplaced step is tested first: nothing was read in that case either, and the second
    // sentence would name a negative step.
    if (k < 0)
      ScriviNota(r, FormatoC("il passo temporale delle sollecitazioni dinamiche (dt = %.4f [s]) non permette di "
                             "individuare il passo al tempo t = %.4f [s]",
                             f.dt, f.tempoForza));
    else if (!lette)
      ScriviNota(r, FormatoC("il passo %d delle sollecitazioni dinamiche non può essere letto", k));
    TabellaSforzi(r, m, lette ? &forze : nullptr, ValoreRelazione(f.forzaMassima, FORZA1, 0));
  }
}

void ScriviTensioniInterfacce(GeneratoreRelazione& r) {
  r.Titolo("Tensioni interfacce", 2, SALTO);
  Legenda(r, SIMBOLOGIA, {{"\\par n°\\tab Indice faccia"}});
  for (const ModelloSelezionato& s : ModelliSelezionati()) {
    if (RendiCorrente(s) != Caricamento::Corrente || !ModelloCorrente->statica) continue;
    const cModello& m = *ModelloCorrente;
    r.Titolo(TitoloModello(s.numero, m), 3, SALTO);
    TABLE t;
    t.Definisci(7, "CCCCCCC", "CRRRRRR", nullptr);
    t.SetLarghezze({10, 30, 30, 20, 20, 20, 20});
    t.RigaTestata(r, "n°#pi#pf#{\\f1 s}{\\sub n,1}#{\\f1 s}{\\sub n,2}#{\\f1 s}{\\sub t,1}#{\\f1 s}{\\sub t,2}");
    const std::string l = UnitaRelazione(LUNG1), p = UnitaRelazione(PRESS2);
    t.RigaUnita(r, FormatoC(" #%s#%s#%s#%s#%s#%s", l.c_str(), l.c_str(), p.c_str(), p.c_str(), p.c_str(), p.c_str()));
    // Takes the y of the first or last point of a stress polyline, which is the stress at that end
    // of the interface. An empty polyline has neither point and must be caught before the access.
    const auto estremo = [](const cPolilinea& d, bool ultimo) {
      if (d.NumeroPunti() == 0) return std::string(NON_APPLICABILE);
      return ValoreRelazione((ultimo ? d.UltimoPunto() : d[0])->y, PRESS2, 2);
    };
    // The loop runs over indices into interfacce, so an interface keeps its own number when others
    // are inactive: active indices 0 and 3 print as 1 and 4.
    for (int q : m.InterfacceAttive()) {
      const cSeam& f = m.interfacce[static_cast<size_t>(q)];
      t.RigaCorpo(r, FormatoC("%d#", q + 1) + Punto(f.Punto(0)) + "#" + Punto(f.Punto(1)) + "#" +
                         estremo(f.tensioniN, false) + "#" + estremo(f.tensioniN, true) + "#" +
                         estremo(f.tensioniT, false) + "#" + estremo(f.tensioniT, true));
    }
    t.Chiudi(r);
  }
}

void ScriviTensioniInterfacceDinamico(GeneratoreRelazione&) {}
