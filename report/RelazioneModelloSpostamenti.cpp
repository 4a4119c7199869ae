/*
 * Writes the displacement tables of blocks and of beam nodes, each in a static and a dynamic form.
 * The two public functions differ only in their texts and in the function that gathers the points;
 * one template does the rest. For each current model with the analysis asked for, it chooses the
 * displacement vector, writes the heading and any note, and prints one row per point. A point
 * holds indices into that vector, not displacements, so points and vector must belong to the same
 * model.
 */
#include "report/RelazioneModelloSpostamenti.h"

#include <string>

#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"
#include "report/RelazioneModelloComune.h"
#include "report/RelazioneRisultatiComune.h"
#include "report/Table.h"

using namespace relazione_risultati;
using namespace relazione_modelli;

namespace {

// m to cm, the internal unit of LUNG2.
constexpr double CM = 100.0;

struct Testi {
  const char* titolo;
  const char* indice;     // legend line of n°
  const char* coordinate;  // legend line of X, Y
  const char* oggetti;    // of the dynamic line "Spostamenti ... al tempo t"
};

constexpr Testi BLOCCHI = {"Spostamenti blocchi", "\\par n°\\tab Indice del blocco",
                           "\\par X, Y\\tab Coordinate baricentro blocco, espresse in %s",
                           "blocchi"};
constexpr Testi NODI = {"Spostamenti nodi", "\\par n°\\tab Indice nodo", "\\par X, Y\\tab Coordinate, espresse in %s",
                        "nodi"};

// The index is checked against the vector, so an empty one, left by a step that could not be read,
// gives a dash in every cell. Otherwise the value is scaled first: 0.0123 m with factor 100 goes
// on as 1.23 cm.
std::string Gdl(const Vettore& u, int i, double fattore, TipoUnita unita) {
  if (i < 0 || i >= u.Dimensione()) return NON_APPLICABILE;
  return ValoreRelazione(*u[i] * fattore, unita, 6);
}

void Tabella(GeneratoreRelazione& r, const std::vector<const cPunto*>& punti, const Vettore& u) {
  TABLE t;
  t.Definisci(6, "CCCCCC", "CRRRRR", nullptr);
  t.SetLarghezze({10, 15, 15, 20, 20, 20});
  t.RigaTestata(r, "n°#X#Y#Ux#Uy#{\\f1 f}");
  const std::string l1 = UnitaRelazione(LUNG1), l2 = UnitaRelazione(LUNG2);
  t.RigaUnita(r, FormatoC(" #%s#%s#%s#%s#[°]", l1.c_str(), l1.c_str(), l2.c_str(), l2.c_str()));
  for (size_t i = 0; i < punti.size(); ++i) {
    const cPunto& p = *punti[i];
    t.RigaCorpo(r, FormatoC("%d#", static_cast<int>(i) + 1) + ValoreRelazione(p.posizione.x, LUNG1, 2) + "#" +
                       ValoreRelazione(p.posizione.y, LUNG1, 2) + "#" + Gdl(u, p.gdl[0], CM, LUNG2) + "#" +
                       Gdl(u, p.gdl[1], CM, LUNG2) + "#" + Gdl(u, p.gdl[2], GRADI, UDIM));
  }
  t.Chiudi(r);
}

// Punti is called only once the model is current, since the pointers it returns lead into that
// model's own lists. They must be used up before the next model is loaded.
template <class Punti>
void Scrivi(GeneratoreRelazione& r, bool dinamica, const Testi& testi, Punti punti) {
  r.Titolo(testi.titolo, 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{testi.indice},
           {testi.coordinate, LUNG1},
           {"\\par Ux, Uy\\tab Spostamenti in direzione X e Y, espressa in %s", LUNG2},
           {"\\par {\\f1 f}\\tab Rotazione, espressa in [°]"}});
  for (const ModelloSelezionato& s : ModelliSelezionati()) {
    if (RendiCorrente(s) != Caricamento::Corrente) continue;
    const cModello& m = *ModelloCorrente;
    if (!(dinamica ? m.dinamica : m.statica)) continue;
    // In a static chapter this stays at its defaults, with no known time and no error, so neither
    // the time line nor the note is written.
    PassoDinamico passo;
    if (dinamica) passo = LeggiPassoForzaMassima(LeggiTestate());
    r.Titolo(TitoloModello(s.numero, m), 3, SALTO);
    if (passo.tempoNoto) r.ScriviF("Spostamenti %s al tempo t = %.4f [s]\\par ", testi.oggetti, passo.tempo);
    if (!passo.errore.empty()) ScriviNota(r, passo.errore);
    Tabella(r, punti(m), dinamica ? passo.spostamenti : m.spostamenti);
  }
}

}  // namespace

void ScriviSpostamentiBlocchi(GeneratoreRelazione& r, bool dinamica) {
  Scrivi(r, dinamica, BLOCCHI, [](const cModello& m) {
    std::vector<const cPunto*> v;
    for (const cBlock& b : m.blocchi) v.push_back(&b);
    return v;
  });
}

void ScriviSpostamentiNodi(GeneratoreRelazione& r, bool dinamica) {
  Scrivi(r, dinamica, NODI, [](const cModello& m) {
    std::vector<const cPunto*> v;
    for (const cPunto& n : m.nodi) v.push_back(&n);
    return v;
  });
}
