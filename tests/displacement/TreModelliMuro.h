#pragma once
// The sample wall with analysis results that make a circle, a double wedge
// and a thrust wedge its governing mechanisms for its one combination, so
// that "Genera modelli default" generates the three models; and synthetic
// static results stored into a generated model by the program's own writer.
#include <memory>
#include <vector>

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "model/Risultati.h"
#include "model/RinforzoRisultati.h"
#include "model/RisultatiSpinta.h"
#include "model/StatusFile.h"
#include "tests/displacement/MeccanismiCampione.h"

namespace tre_modelli {

inline void Meccanismi(const meccanismi::Muro& m) {
  cSuperficieScorrimento cerchio;
  cerchio.tipo = SUPERFICIE_CERCHIO;
  cerchio.poligono = meccanismi::Cerchio(m);
  cerchio.P1 = meccanismi::Piede(m);
  cerchio.P2 = meccanismi::Uscita(m);
  cerchio.fs = {1.3};
  SuperficiComposte = {cerchio};
  cSuperficieScorrimento cunei;
  cunei.tipo = SUPERFICIE_DOPPIO_CUNEO;
  cunei.poligono = meccanismi::DoppioCuneo(m);
  cunei.rrinfReq = {500.0};
  SuperficiDoppioCuneo = {cunei};
  RisultatiRinforzi.assign(static_cast<size_t>(m.rinforzi), std::vector<RisultatiRinforzo>(1));
  for (auto& r : RisultatiRinforzi) r[0].valori[MECCANISMO_PLANARE] = 100.0;
  CuneoCritico c;
  c.cuneo = meccanismi::Corpo(m, {meccanismi::Piede(m), meccanismi::Uscita(m)});
  c.indiceVertice = 1;
  Spinte.resize(1);
  Spinte[0].cuneiStaticiFacciata = std::vector<CuneoCritico>{c};
}

struct Statica {
  int fasi = 1;
  int convergenza[2] = {1, 0};
  double moltiplicatore = 1.0;
  double forzaConnessione = 0.0;  // axial force at end 1 of every connection element
  double scala = 1.0;             // scales every value of the summary
};

// Makes the model of row `riga` current, gives it static results and writes it.
// Returns the number of its connection elements.
inline int ScriviStatica(int riga, const Statica& s) {
  IndiceModelloCorrente = riga;
  const TPOINT3D k = *ElencoModelli.Chiavi[riga];
  PreparaModello(k.x, k.y, k.z);
  cModello& m = *ModelloCorrente;
  m.statica = 1;
  m.risultati = std::make_unique<RISULTATI_MODELLO>(&m);
  RISULTATI_MODELLO& r = *m.risultati;
  const double f = s.scala;
  r.fasi = s.fasi;
  r.convergenza[0] = s.convergenza[0];
  r.convergenza[1] = s.convergenza[1];
  r.moltiplicatore = s.moltiplicatore;
  r.metodo = 0;
  r.minFase1 = {-0.0123 * f, -0.02 * f};
  r.maxFase1 = {0.01 * f, 0.0456 * f};
  r.minFase2 = {-0.03 * f, -0.04 * f};
  r.maxFase2 = {0.05 * f, 0.06 * f};
  r.caricoFase1 = {1000.0 * f, -2500.5 * f};
  r.caricoFase2 = {100.0 * f, -200.0 * f};
  r.sforzoRinforzi[0] = 321.0 * f;
  r.sforzoRinforzi[1] = 654.0 * f;
  int connessioni = 0;
  for (cElementoTrave& e : m.elementi) {
    if (e.flagEstremi != 1) continue;
    e.forze = Vettore(6);
    *e.forze[3] = s.forzaConnessione;
    ++connessioni;
  }
  ScriviModello(StatusFile.percorsoFile);
  *ElencoModelli.Statici[riga] = 1;
  return connessioni;
}

}  // namespace tre_modelli
