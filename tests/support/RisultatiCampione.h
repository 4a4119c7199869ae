#pragma once
// A project with stored results of the external, internal and impact checks,
// put in place as the open project through the project file's own writer and
// reader. The values are round so that the texts of the result windows can be
// worked out by hand (internal units: kg, m, kg/cmq):
//
// - three reinforcements of length 4 on type 0 (LTDSP 2000); planar forces
//   1000, 2000 and 0, rotational 800, double wedge 900 (none for the third);
//   planar resistances: pull-out 4000, sliding 1800; rotational 2400 / 1600,
//   double wedge 2700 / 2000; wrap-around factor 1.6, 1.4, 1.2; free length
//   1.5, anchored 2.5; rotational maximum on compound surface 2.
// - per design combination c: external record Rx 1000 (c + 1), Ry 20000,
//   Mr 15000, Ms 45000, e 0.125, Lr 3.5 (0 for c = 1), Pm 1.5, Pv 0.75,
//   Rn 4000, Rt 1000, factors 1.5, 1.25 + 0.5 c, 2.5, 1.2, governing internal
//   factors 1.4, 3.5, 1.2, 1.5 - 0.25 c, Qu 90000; thrust S 10000 at 0.5 rad,
//   dS 2000 for c = 1 only, water thrust 3000, uplift (0, 0.1) for c = 0 and
//   (300, 400) otherwise, external loads (1500, -2500) for c = 1 only.
// - two global circles and two compound circles; one double wedge per
//   combination; one impact record per flow.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/FlussoBinario.h"

namespace risultati_campione {

struct Opzioni {
  int normativa = NORMATIVA_DM88_TA;
  std::vector<int> tipi = {2, 3, 1};  // kinds of the design combinations
  int tipoStruttura = STRUTTURA_SPINTA;
  int faldaPresente = 1;
  int colate = 3;
  double altezzaColata = 3.0;
  int superficiGlobali = 2;
  int superficiComposte = 2;
};

// The sample under the N.T.C. rules with design combinations of the kinds `tipi`.
inline Opzioni Ntc(std::vector<int> tipi) {
  Opzioni o;
  o.normativa = NORMATIVA_NTC18;
  o.tipi = std::move(tipi);
  return o;
}

inline cSuperficieScorrimento Cerchio(int k, int tipo, int nComb, int nRinf) {
  cSuperficieScorrimento s;
  s.tipo = tipo;
  s.cerchio.arco = 1;
  s.cerchio.centro = PointR{1.0 + k, 8.0};
  s.cerchio.raggio = 10.0 + k;
  s.cerchio.inizio = PointR{-5.0 - k, 0.0};
  s.cerchio.fine = PointR{6.0, 2.0};
  s.P1 = s.cerchio.inizio;
  s.P2 = s.cerchio.fine;
  s.AllocaRisultati(nComb, nRinf);
  for (size_t c = 0; c < s.fs.size(); ++c) s.fs[c] = 1.2 + 0.15 * static_cast<double>(c);
  for (size_t c = 0; c < s.rinforzi.size(); ++c)
    for (size_t i = 0; i < s.rinforzi[c].size(); ++i) {
      RisultatoRinforzoSuperficie& x = s.rinforzi[c][i];
      x.forza = tipo == SUPERFICIE_DOPPIO_CUNEO ? 700.0 : 500.0 * static_cast<double>(i + 1);
      x.lunghezzaLibera = i == 1 ? -0.5 : 1.0 + 0.5 * static_cast<double>(i);
      x.resistenzaDisponibile = 3000.0;
      x.resistenzaSfilamento = 1500.0;
      x.resistenzaScorrimento = 1000.0;
    }
  return s;
}

inline Progetto Crea(const Opzioni& o = {}) {
  Progetto p = ProgettoNuovo(Progetto{});
  DATI_PROGETTO& d = p.dati;
  d.tipoStruttura = o.tipoStruttura;
  d.normativa = o.normativa;
  d.faldaPresente = o.faldaPresente;
  p.colata.altezza = o.altezzaColata;
  p.colata.numeroColate = o.colate;
  p.tipologie.resize(1);
  p.tipologie[0].LTDSP = 2000.0;
  d.numeroTipologie = 1;

  cTerraArmata& b = p.terraArmata;
  b.rinforzi.clear();
  for (int i = 0; i < 3; ++i) {
    cRinforzo r;
    r.y = 0.5 + i;
    r.L = 4.0;
    r.inizio = PointR{0.0, r.y};
    b.rinforzi.push_back(r);
  }
  d.numeroRinforzi = b.NumeroRinforzi();

  const int nComb = static_cast<int>(o.tipi.size());
  p.combinazioniCalcolo.clear();
  for (int k = 0; k < nComb; ++k) {
    cCOMBINAZIONE c;
    c.tipo = o.tipi[static_cast<size_t>(k)];
    c.sismica = k == 1;
    c.AggiungiCondizione(0, 1.0);
    p.combinazioniCalcolo.push_back(c);
  }
  d.numeroCombinazioni = nComb;

  RisultatiProgetto& r = p.risultati;
  d.risultatiPresenti = 1;
  r.generali.nx = r.generali.ny = 0;
  MINIMI_VERIFICHE& m = r.minimi;
  m.fsRibaltamento = 1.5;
  m.fsScorrimento = 1.25;
  m.fsCaricoLimite = 2.5;
  m.fsGlobale = 1.2;
  m.fsScorrimentoRinforzi = 1.4;
  m.fsSfilamentoRinforzi = 3.5;
  m.fsTrazioneRinforzi = 1.2;
  m.fsSfilamentoRisvolto = 1.0;
  const int indici[8] = {0, 0, 2, 1, 0, 1, 2, 0};
  std::memcpy(m.combinazione, indici, sizeof indici);

  for (int c = 0; c < nComb; ++c) {
    RisultatiVerificheEsterne v;
    v.Rx = 1000.0 * (c + 1);
    v.Ry = 20000.0;
    v.Mr = 15000.0;
    v.Ms = 45000.0;
    v.e = 0.125;
    v.Lr = c == 1 ? 0.0 : 3.5;
    v.Pm = 1.5;
    v.Pv = 0.75;
    v.Rn = 4000.0;
    v.Rt = 1000.0;
    v.fsRibaltamento = 1.5;
    v.fsScorrimento = 1.25 + 0.5 * c;
    v.fsCaricoLimite = 2.5;
    v.fsGlobale = 1.2;
    v.valori120[0] = 1.4;
    v.valori120[1] = 3.5;
    v.valori120[2] = 1.2;
    v.valori120[3] = 1.5 - 0.25 * c;
    v.Qu = 90000.0;
    v.Nc = 30.14;
    v.Nc1 = 1.2;
    v.Nq = 18.4;
    v.Nq1 = 1.3;
    v.Ng = 15.67;
    v.Ng1 = 0.8;
    r.verificheEsterne.push_back(v);

    RisultatiSpinta s;
    s.S = 10000.0;
    s.delta = 0.5;
    s.deltaS = c == 1 ? 2000.0 : 0.0;
    s.W = 3000.0;
    s.puntoS = PointR{-3.0, 2.5};
    s.puntoDeltaS = PointR{-3.0, 3.75};
    s.puntoW = PointR{-3.0, 1.0};
    s.sottospinta = c == 0 ? PointR{0.0, 0.1} : PointR{300.0, 400.0};
    s.risultanteCarichi = c == 1 ? PointR{1500.0, -2500.0} : PointR{0.0, 0.0};
    s.pesoStruttura = 52000.0;
    s.forzaInerzia = 5200.0;
    s.baricentro = PointR{1.5, 3.25};
    s.inerziaVerticale = 2600.0;
    r.spinte.push_back(std::move(s));
  }

  const int nRinf = b.NumeroRinforzi();
  for (int k = 0; k < o.superficiGlobali; ++k) {
    cSuperficieScorrimento s = Cerchio(k, SUPERFICIE_CERCHIO, nComb, nRinf);
    s.codice = CODICE_ISOLATA;
    s.rinforzi.clear();
    s.rrinfReq.clear();
    s.rrinfDisp.clear();
    r.globali.push_back(s);
  }
  for (int k = 0; k < o.superficiComposte; ++k) r.composte.push_back(Cerchio(k, SUPERFICIE_CERCHIO, nComb, nRinf));
  for (int c = 0; c < nComb; ++c) r.doppioCuneo.push_back(Cerchio(c, SUPERFICIE_DOPPIO_CUNEO, nComb, nRinf));
  r.generali.nComposte = static_cast<int32_t>(r.composte.size());
  r.generali.nGlobali = static_cast<int32_t>(r.globali.size());
  r.generali.nDoppioCuneo = static_cast<int32_t>(r.doppioCuneo.size());
  OrdinaCerchi(0, nComb, r.composte, r.ordineCerchi);

  for (int i = 0; i < nRinf; ++i) {
    r.diagrammiRinforzi.push_back(DiagrammiRinforzo{});
    std::vector<RisultatiRinforzo> riga(static_cast<size_t>(nComb));
    for (RisultatiRinforzo& x : riga) {
      const bool carico = i < 2;
      x.valori[0] = 1000.0 * (i + 1) * carico;
      x.valori[1] = 800.0 * carico;
      x.valori[2] = 900.0 * carico;
      x.valori[3] = 1.5;
      x.valori[6] = 2.5;
      x.valori[10] = 4000.0;
      x.valori[11] = 1800.0;
      x.valori[12] = 2400.0;
      x.valori[13] = 1600.0;
      x.valori[14] = 2700.0;
      x.valori[15] = 2000.0;
      x.valori[17] = 1.6 - 0.2 * i;
      x.interi[1] = 1;
    }
    r.risultatiRinforzi.push_back(std::move(riga));
  }
  if (o.tipoStruttura == STRUTTURA_IMPATTO_COLATE)
    for (int k = 0; k < o.colate; ++k) {
      RISULTATO_IMPATTO x;
      x.Ex = 1000.0 * (k + 1);
      x.Rx = 2500.0;
      x.FSs = 2.5 / (k + 1);
      x.Mrib = 1500.0 * (k + 1);
      x.Mstab = 6000.0;
      x.FSr = 4.0 / (k + 1);
      r.impatto.push_back(x);
    }
  r.combinazioniSpinte = r.combinazioniRisultati = nComb;
  r.rinforziRisultati = nRinf;
  return p;
}

// The project written and read back as the open project; false (with a test
// failure) when the file lost its results.
inline bool Apri(const Opzioni& o = {}) {
  const Progetto p = Crea(o);
  ScrittoreBinario w;
  bool scartati = false;
  std::string errore;
  EXPECT_TRUE(ScriviProgettoInMemoria(p, {}, w, &errore, &scartati)) << errore;
  EXPECT_FALSE(scartati);
  Progetto letto = ProgettoNuovo(Progetto{});
  LetturaProgetto l;
  const std::vector<uint8_t>& dati = w.Dati();
  const EsitoLettura esito = LeggiProgettoDaMemoria(dati.data(), dati.size(), letto, l);
  EXPECT_EQ(esito, EsitoLettura::Letto);
  if (esito != EsitoLettura::Letto || scartati) return false;
  ProgettoCorrente = std::move(letto);
  return DatiProgetto.risultatiPresenti == 1;
}

}  // namespace risultati_campione
