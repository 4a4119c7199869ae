/*
 * Builds the static summary as finished texts from the model's result record and state lists.
 * Without a model, results or a static analysis it returns early with placeholders. Otherwise the
 * reinforcements are classified first, the seismic displacements and loads are filled only when
 * the record holds two phases, and the multiplier lines depend on convergence.
 */
#include "displacement/SintesiStatica.h"

#include "controls/Unita.h"
#include "displacement/Modello.h"

namespace {

constexpr const char* NON_ESEGUITA = "Analisi non eseguita";
constexpr const char* NESSUN_VALORE = "--";
constexpr int DECIMALI = 3;
constexpr double CM_PER_M = 100.0;

std::string Numero(double v) { return FormattaValore(v, UDIM, DECIMALI); }

// The factor is applied before formatting: a displacement of 0.0125 m becomes 1.25 cm, while loads
// pass 1.0 and stay as stored.
void Punto(std::string (&t)[2], const PointR& p, double fattore) {
  t[0] = Numero(p.x * fattore);
  t[1] = Numero(p.y * fattore);
}

void Vuote(std::string (&t)[2]) { t[0] = t[1] = NESSUN_VALORE; }

}  // namespace

SintesiStatica CalcolaSintesiStatica(cModello* m, int collasso) {
  SintesiStatica s;
  if (!m || !m->risultati || !m->statica) {
    for (int f = 0; f < 2; ++f) {
      Vuote(s.carico[f]);
      Vuote(s.minimo[f]);
      Vuote(s.massimo[f]);
      s.risultante[f] = NESSUN_VALORE;
    }
    s.metodo = NESSUN_VALORE;
    s.messaggio1 = NON_ESEGUITA;
    return s;
  }
  s.vuota = false;
  const RISULTATI_MODELLO& r = *m->risultati;
  // This has to precede the counts at the end, which are taken from the state it recomputes. It
  // also changes the model, so the pointer cannot be const.
  m->ClassificaRinforzi(0);

  Punto(s.minimo[0], r.minFase1, CM_PER_M);
  Punto(s.massimo[0], r.maxFase1, CM_PER_M);
  Punto(s.carico[0], r.caricoFase1, 1.0);
  s.risultante[0] = Numero(r.sforzoRinforzi[0]);
  if (r.fasi == 2) {
    Punto(s.minimo[1], r.minFase2, CM_PER_M);
    Punto(s.massimo[1], r.maxFase2, CM_PER_M);
    Punto(s.carico[1], r.caricoFase2, 1.0);
    s.risultante[1] = Numero(r.sforzoRinforzi[1]);
  } else {
    Vuote(s.minimo[1]);
    Vuote(s.massimo[1]);
    Vuote(s.carico[1]);
  }
  s.metodo = r.NomeMetodo() + (m->grandiSpostamenti ? " (grandi spostamenti)" : "");

  if (collasso) s.messaggio1 = "Moltiplicatore collasso  " + Numero(r.moltiplicatore);
  // The last phase computed decides: index 1 with two phases, otherwise 0.
  const int fase = r.fasi == 2 ? 1 : 0;
  if (r.convergenza[fase] == 0) {
    s.messaggio2 = "Moltiplicatore carichi  " + Numero(r.moltiplicatore);
    // This replaces the collapse line set above, so the order matters. When both phases failed,
    // the static one is named.
    s.messaggio1 = std::string("Analisi non completata ") +
                   (r.convergenza[0] == 0 ? " *  Fase statica " : r.convergenza[1] == 0 ? " *  Fase sismica " : "");
  }
  s.rossa[0] = r.convergenza[0] == 0;
  s.rossa[1] = r.convergenza[1] == 0;

  s.informazioni = true;
  s.sfilamentoTotale = std::to_string(m->stato.rinforziScorrenti.Numero());
  s.sfilamentoParziale = std::to_string(m->stato.rinforziParzialmenteScorrenti.Numero());
  s.rottura = std::to_string(m->stato.rinforziSnervati.Numero());
  return s;
}
