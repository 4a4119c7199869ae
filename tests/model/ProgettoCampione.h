/*
 * Builds a project in memory with known values and turns it into file bytes. Crea starts from a
 * new project, overwrites its input records, brings the derived geometry up to date and then, on
 * request, hands the project to Risultati. Risultati sizes its arrays on the input it finds, so
 * reinforcements, structure type and flows must be in place before it runs. Superficie, Cuneo and
 * Rettangolo supply the repeated parts, with an index k that makes one element differ from the
 * next. Scrivi is the last step and passes the finished project to the in-memory writer.
 */
#pragma once
// A project with every record away from its new-project value and, when asked,
// results of every kind: the sample that the project-file tests, the
// benchmark and the fuzzing seeds write and read. Values are distinct and
// exact in binary so that a byte comparison of two writes shows any loss.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/FlussoBinario.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"

namespace campione {

// The sizes do not map one to one onto the result arrays: superficiComposte = 2 gives three
// compound surfaces, because an empty one is appended, and the double wedges follow combinazioni.
// Keep combinazioni at 1 or more when results are asked for, since the minima store the index
// combinazioni - 1.
struct Dimensioni {
  int rinforzi = 3;
  int combinazioni = 2;
  int superficiGlobali = 2;
  int superficiComposte = 2;
  bool risultati = true;
  int tipoStruttura = STRUTTURA_SPINTA;
};

// The vertices run (x0,y0), (x1,y0), (x1,y1), (x0,y1), which is counter-clockwise as long as the
// lower left corner is passed first.
inline cPoligono Rettangolo(double x0, double y0, double x1, double y1) {
  cPoligono p;
  for (PointR v : {PointR{x0, y0}, PointR{x1, y0}, PointR{x1, y1}, PointR{x0, y1}}) p.AggiungiVertice(v, 0);
  return p;
}

// The accelerogram list is built from its stored form: the list has no
// setter that does not also write an accelerogram file.
inline std::unique_ptr<cElencoAccelerogrammi> Accelerogrammi(const std::vector<std::string>& nomi) {
  // Each name is stored as its length followed by its bytes, with no terminator, after the number
  // of names.
  ScrittoreBinario w;
  w.Int(static_cast<int32_t>(nomi.size()));
  for (const std::string& n : nomi) {
    w.Int(static_cast<int32_t>(n.size()));
    w.Bytes(n.data(), n.size());
  }
  // Four runs of integers follow the names, one integer per name in each run. With two names they
  // are 1 2, 11 12, 21 22, 31 32, so a run read out of place shows up in the values.
  for (int a = 0; a < 4; ++a)
    for (size_t i = 0; i < nomi.size(); ++i) w.Int(static_cast<int32_t>(10 * a + i + 1));
  auto e = std::make_unique<cElencoAccelerogrammi>();
  LettoreBinario r(w.Dati());
  e->Leggi(r);
  return e;
}

// The index k shifts the geometry and the safety factors, so that neighbouring surfaces differ;
// the remainders keep some of the values in a small range however many surfaces are asked for.
inline cSuperficieScorrimento Superficie(int tipo, int codice, int k, int nComb, int nRinf) {
  cSuperficieScorrimento s;
  s.tipo = tipo;
  s.codice = codice;
  s.numeroStrisce = 10 + k % 7;
  s.larghezzaStrisce = 0.25;
  s.altezzaStrisce = 0.5;
  s.P1 = PointR{-4.0 - 0.5 * k, -4.0};
  s.P2 = PointR{5.0 + 0.25 * k, 0.0};
  s.cerchio.centro = PointR{1.0 + 0.125 * k, 6.0};
  s.cerchio.raggio = 8.0 + 0.5 * k;
  s.poligono = Rettangolo(-4.0, -4.0, 5.0 + k % 3, 0.0);
  s.valori.Aggiungi(0.5 * k);
  s.spirale.r0 = 3.0 + k;
  // Must come before the loops below: they run over the sizes it leaves in the result vectors and
  // do not grow them.
  s.AllocaRisultati(nComb, nRinf);
  // Steps of 1/16 stay exact in binary: c = 1 and k = 2 give 1 + 0.0625 * 3 = 1.1875.
  for (size_t c = 0; c < s.fs.size(); ++c) s.fs[c] = 1.0 + 0.0625 * static_cast<double>(c + k % 11);
  for (size_t c = 0; c < s.rrinfReq.size(); ++c) {
    s.rrinfReq[c] = 100.0 * static_cast<double>(c + 1 + k % 5);
    s.rrinfDisp[c] = 150.0 * static_cast<double>(c + 1);
  }
  for (size_t c = 0; c < s.rinforzi.size(); ++c)
    for (size_t i = 0; i < s.rinforzi[c].size(); ++i) {
      RisultatoRinforzoSuperficie& x = s.rinforzi[c][i];
      // Tells reinforcement and combination apart: i = 1, c = 1 gives 21. The surface index k does
      // not enter, so these forces repeat from one surface to the next.
      x.forza = 10.0 * static_cast<double>(i + 1) + static_cast<double>(c);
      x.lunghezzaLibera = 0.5 * static_cast<double>(i);
      x.resistenzaDisponibile = 200.0;
      x.resistenzaSfilamento = 300.0 + static_cast<double>(i);
      x.resistenzaScorrimento = 400.0 + static_cast<double>(c);
    }
  return s;
}

// For k = 0 the product -0.5 * k is negative zero: it compares equal to 0.0 but has a different
// bit pattern, which a byte comparison sees.
inline CuneoCritico Cuneo(int k) {
  CuneoCritico c;
  c.valore0 = 1.5 * k;
  c.punto8 = PointR{-1.0, -0.5 * k};
  c.cuneo = Rettangolo(-3.0, -0.5 * (k + 1), 2.0, 0.0);
  c.valore64 = 0.75;
  c.punto72 = PointR{2.0, 0.0};
  c.indiceVertice = 1;
  c.intero92 = k;
  return c;
}

// Appends to the result lists without emptying them, so it expects a project that has no results
// yet. Array lengths come from d.combinazioni and from the reinforcements already in p; the input
// must therefore be complete and must not change size afterwards.
inline void Risultati(Progetto& p, const Dimensioni& d) {
  RisultatiProgetto& r = p.risultati;
  const int nComb = d.combinazioni;
  const int nRinf = p.terraArmata.NumeroRinforzi();
  p.dati.risultatiPresenti = 1;
  for (int k = 0; k < 2; ++k) {
    ERRORE_CALCOLO e;
    e.Codice = 1101 + k;
    e.Tipo = 2;
    e.Argomenti[0] = k;
    r.errori.push_back(e);
  }
  p.dati.numeroErrori = static_cast<int32_t>(r.errori.size());
  r.generali.nx = 3;
  r.generali.ny = 2;
  for (int i = 0; i < 6; ++i) r.generali.estremi[i] = 0.5 * (i + 1);
  r.minimi.fsRibaltamento = 1.75;
  // An index, not a count: with two combinations it points at the last one, 1.
  r.minimi.combinazione[0] = nComb - 1;
  r.minimi.fsSfilamentoRisvolto = 2.5;
  for (int c = 0; c < nComb; ++c) {
    RisultatiVerificheEsterne v;
    v.Rx = 1000.0 + c;
    v.fsRibaltamento = 1.5 + 0.125 * c;
    v.Nc = 30.0;
    r.verificheEsterne.push_back(v);
  }
  r.poligoni.LineaPressioniTotali = Rettangolo(0.0, -4.0, 0.5, 0.0);
  cPoligono facciata;
  // One vertex per reinforcement, half a metre apart down the facing: three reinforcements give y
  // = -0.5, -1.0 and -1.5.
  for (int i = 0; i < nRinf; ++i) facciata.AggiungiVertice(PointR{-3.0, -0.5 - 0.5 * i}, 0);
  r.poligoni.LineaPressioni = facciata;
  r.poligoni.ContornoSpinta = Rettangolo(-3.0, -4.0, 0.0, 0.0);
  r.poligoni.valoriX = {1.0, 2.0, 3.0};
  r.poligoni.valoriY = {4.0, 5.0};
  // Read after the polygons are set, because the pressures and wedges of each thrust hold one
  // entry per vertex: n2 for the line of total pressures, n3 for the facing.
  const int n2 = r.poligoni.LineaPressioniTotali.NumeroVertici();
  const int n3 = r.poligoni.LineaPressioni.NumeroVertici();
  for (int c = 0; c < nComb; ++c) {
    RisultatiSpinta s;
    s.S = 5000.0 + c;
    s.delta = 0.25;
    s.puntoS = PointR{0.0, -2.0};
    s.inerziaVerticale = 12.5;
    s.pressioniStatiche.assign(static_cast<size_t>(n2), 0.5 * c);
    for (int i = 0; i < n2; ++i) s.cuneiStatici.push_back(Cuneo(i));
    // Odd combinations are the ones Crea marks as seismic. They carry the seismic and facing parts
    // while even ones leave them unset, so with two or more combinations a single write covers
    // both presence and absence.
    if (c % 2 == 1) {
      s.pressioniSismiche = std::vector<double>(static_cast<size_t>(n2), 0.75);
      s.cuneiSismici = s.cuneiStatici;
      s.pressioniStaticheFacciata = std::vector<double>(static_cast<size_t>(n3), 1.25);
      s.cuneiStaticiFacciata.emplace();
      for (int i = 0; i < n3; ++i) s.cuneiStaticiFacciata->push_back(Cuneo(i + 1));
    }
    r.spinte.push_back(std::move(s));
  }
  // The code cycles from 0 to nRinf: with three reinforcements it runs 0, 1, 2, 3 and then 0
  // again.
  for (int k = 0; k < d.superficiComposte; ++k)
    r.composte.push_back(Superficie(SUPERFICIE_CERCHIO, k % (nRinf + 1), k, nComb, nRinf));
  // An empty surface takes its type alone.
  r.composte.push_back(cSuperficieScorrimento{});
  for (int c = 0; c < nComb; ++c) r.doppioCuneo.push_back(Superficie(SUPERFICIE_DOPPIO_CUNEO, 0, c, nComb, nRinf));
  for (int k = 0; k < d.superficiGlobali; ++k)
    r.globali.push_back(Superficie(k % 2 ? SUPERFICIE_SPIRALE : SUPERFICIE_CERCHIO, CODICE_ISOLATA, k, nComb, nRinf));
  // Counts are taken once the three lists are complete. The default sizes give 3 compound
  // surfaces, counting the empty one, 2 global ones and 2 double wedges.
  r.generali.nComposte = static_cast<int32_t>(r.composte.size());
  r.generali.nGlobali = static_cast<int32_t>(r.globali.size());
  r.generali.nDoppioCuneo = static_cast<int32_t>(r.doppioCuneo.size());
  OrdinaCerchi(0, nComb, r.composte, r.ordineCerchi);

  for (int i = 0; i < nRinf; ++i) {
    DiagrammiRinforzo g;
    g.intero = i;
    LPointR punti;
    punti.Aggiungi(0.0, 10.0 * (i + 1));
    punti.Aggiungi(2.0, 0.0);
    // One static and one seismic slot are filled, at different indexes, and the others stay at
    // their defaults; a swap between the two groups or a shift within one would change the bytes.
    g.statici[1] = cPolilinea(punti);
    g.sismici[3] = cPolilinea(punti);
    r.diagrammiRinforzi.push_back(g);
    std::vector<RisultatiRinforzo> riga(static_cast<size_t>(nComb));
    for (int c = 0; c < nComb; ++c) {
      riga[static_cast<size_t>(c)].valori[0] = 100.0 * i + c;
      riga[static_cast<size_t>(c)].interi[3] = i + c;
    }
    r.risultatiRinforzi.push_back(std::move(riga));
  }
  // Flow impact results belong to this structure type alone. There is one per flow, so the 4 flows
  // set by Crea give Ex from 100 to 400.
  if (p.dati.tipoStruttura == STRUTTURA_IMPATTO_COLATE)
    for (int k = 0; k < p.colata.numeroColate; ++k) {
      RISULTATO_IMPATTO x;
      x.Ex = 100.0 * (k + 1);
      x.FSr = 1.5;
      r.impatto.push_back(x);
    }
  r.combinazioniSpinte = r.combinazioniRisultati = nComb;
  r.rinforziRisultati = nRinf;
}

// The counts in p.dati are written by hand next to the lists they describe; whoever adds an
// element here must change the matching count too.
inline Progetto Crea(const Dimensioni& d = {}) {
  Progetto p = ProgettoNuovo(Progetto{});
  std::strcpy(p.datiGenerali.progetto, "Muro di prova");
  std::strcpy(p.datiGenerali.comune, "Bolzano");
  std::strcpy(p.datiGenerali.impresa, "Impresa è");
  p.unita.F1 = 2;
  p.unita.ANG = 1;
  DATI_PROGETTO& dp = p.dati;
  dp.tipoCalcolo = 1;
  dp.tipoStruttura = d.tipoStruttura;
  dp.normativa = d.tipoStruttura == STRUTTURA_SPINTA ? NORMATIVA_NTC08_A2 : NORMATIVA_DM88_TA;
  dp.riservato20 = 7;
  dp.faldaPresente = 1;
  dp.inclinazioneValle = 10.0;
  dp.quotaValle = 0.5;
  dp.lunghezzaRinforzi = 1;
  dp.coefficienteFpo = 1;
  p.colata.altezza = 2.5;
  p.colata.numeroColate = 4;
  p.profiloMonte.Aggiungi(8.0, 1.0);
  p.profiloMonte.Aggiungi(20.0, 3.0);

  // A new project has one reinforcement type, so this keeps the first and adds index 1, the one
  // filled below.
  p.tipologie.resize(2);
  std::strcpy(p.tipologie[1].nome, "Geogriglia 2");
  p.tipologie[1].colore = 0x123456;
  p.tipologie[1].LTDS = 5000.0;
  p.tipologie[1].diagrammaFpo.Aggiungi(0.5, 0.75);
  p.tipologie[1].usaDiagrammaFpo = 1;
  dp.numeroTipologie = 2;
  p.opzioniRinforzi.passoMinimo = 0.3;
  p.opzioniGrafiche.ScalaCarichiConcentrati = 250.0;
  p.fontDisegno.viste[2].testo.lfHeight = 14;
  std::strcpy(p.fontDisegno.viste[2].testo.lfFaceName, "Arial");
  for (int k = 0; k < 2; ++k) {
    DIDASCALIA c;
    std::snprintf(c.testo, sizeof c.testo, "Didascalia %d", k);
    c.vista = k;
    c.box.Imposta(-1.0 * k, 2.0, 3.0, -1.0);
    p.didascalieGrafica.Aggiungi(c);
  }
  p.didascalieInput.Aggiungi(DIDASCALIA{});

  cTerraArmata& b = p.terraArmata;
  for (int i = 0; i < d.rinforzi; ++i) {
    cRinforzo r;
    r.tipologia = i % 2;
    // The rows repeat after eight, and the last term keeps them apart: i = 0 lies at -0.25 and i =
    // 8 at -0.258.
    r.y = -0.25 - 0.5 * (i % 8) - 0.001 * i;
    r.L = 4.0 + 0.25 * (i % 4);
    r.Lrv = 0.5;
    r.Lro = 1.0;
    r.inizio = PointR{-3.0, r.y};
    // Built from y and L, so it has to follow both assignments.
    r.contorno = Rettangolo(-3.0, r.y - 0.01, -3.0 + r.L, r.y);
    b.rinforzi.push_back(r);
  }
  StratoRiempimento s;
  s.terreno = 2;
  s.altezza = 1.5;
  b.strati.push_back(s);
  dp.numeroRinforzi = b.NumeroRinforzi();

  // Copied out by value and appended as index 2, the soil that the fill layer above and the second
  // stratum below refer to.
  TERRENO t3 = p.terreni[1];
  std::strcpy(t3.nome, "Ghiaia");
  t3.fi = 38.0;
  t3.coesione = 0.125;
  p.terreni.push_back(t3);
  dp.numeroTerreni = 3;
  p.strati[1].terreno = 2;
  p.strati[1].puntoLontano = PointR{120.0, -300.0};
  p.profiloFalda.Aggiungi(-10.0, -3.0);
  p.profiloFalda.Aggiungi(20.0, -1.0);

  // Adds spare condition slots without changing the count. Setting the count to 3 then brings
  // index 2 into use, which the loads and combinations below need.
  AmpliaCondizioni(p);
  dp.numeroCondizioni = 3;
  CaricoProfilo q1;
  q1.condizione = 2;
  q1.tipo = 1;
  q1.x = 2.0;
  q1.fv = 1000.0;
  CaricoProfilo q2;
  q2.condizione = 2;
  q2.xi = 1.0;
  q2.xf = 6.0;
  q2.qi = q2.qf = 500.0;
  p.carichi = {q1, q2};
  dp.numeroCarichi = 2;
  for (int k = 0; k < 2; ++k) {
    cCOMBINAZIONE c;
    c.tipo = 2 + k;
    c.AggiungiCondizione(0, 1.0);
    c.AggiungiCondizione(2, 0.7);
    p.combinazioniBase.push_back(c);
  }
  dp.numeroCombinazioniBase = 2;
  for (int k = 0; k < d.combinazioni; ++k) {
    cCOMBINAZIONE c;
    c.tipo = 1 + k % 9;
    c.sismica = k % 2;
    // Together with the seismic flag this goes through four cases: k = 0 and 1 are static and
    // seismic with sign +1, k = 2 and 3 the same with -1.
    c.segnoVerticale = k % 4 < 2 ? 1.0 : -1.0;
    c.AggiungiCondizione(0, 1.3);
    c.AggiungiCondizione(1, 1.0);
    c.AggiungiCondizione(2, 1.5);
    p.combinazioniCalcolo.push_back(c);
  }
  dp.numeroCombinazioni = d.combinazioni;

  p.coeffStatici[CoeffNormativa::QtfSfavEQU] = 1.625;
  p.coeffSismici[CoeffNormativa::R2Stabilita] = 1.125;
  p.coeffSismici[CoeffNormativa::QtfSfavA1] = 1.375;
  p.opzioniAnalisi.metodoPortanza = 3;
  p.opzioniSisma.agSLU = 2.5;
  p.parSisma.VN = 100;
  std::strcpy(p.parSisma.Comune, "Bolzano");
  p.opzioniAvanzate.resistenzaMinima = 0;
  p.magliaCentri.nx = 12;
  p.accelerogrammi = Accelerogrammi({"Friuli 1976", "irpinia"});
  p.opzioniModello.PassoTempo = 0.005;
  // The derived points depend on the downstream level, its slope and the loads, so this runs after
  // those are set and before the results are added.
  AggiornaGeometria(p);
  if (d.risultati) Risultati(p, d);
  return p;
}

// A failed write gives an empty vector and the error text is dropped, so callers have to check for
// emptiness.
inline std::vector<uint8_t> Scrivi(const Progetto& p, const INTESTAZIONE_FILE& h = {}) {
  ScrittoreBinario w;
  std::string errore;
  if (!ScriviProgettoInMemoria(p, h, w, &errore)) return {};
  return w.Dati();
}

}  // namespace campione
