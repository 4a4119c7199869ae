#pragma once
// A small project with stored compound, double-wedge and planar results whose
// values are easy to check by hand, taken through the project file's writer and
// reader into the open project. Two reinforcements (levels -0.5 and -1.5),
// code N.T.C. 2008 approach 2, three design combinations: 0 A1-M1 static,
// 1 A1-M1 seismic, 2 EQU static. Required compound factors 1.3 static, 1.1
// seismic.
#include <gtest/gtest.h>

#include <cstring>

#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/FlussoBinario.h"
#include "support/ProgettoCampione.h"

namespace composti {

inline cPoligono Triangolo(PointR a, PointR b, PointR c) {
  cPoligono p;
  for (PointR v : {a, b, c}) p.AggiungiVertice(v, 0);
  return p;
}

// A surface with every slot of the three combinations, two reinforcements.
inline cSuperficieScorrimento Superficie(int tipo, int codice, std::array<double, 3> fs) {
  cSuperficieScorrimento s;
  s.tipo = tipo;
  s.codice = codice;
  s.numeroStrisce = 10;
  s.larghezzaStrisce = 0.25;
  s.altezzaStrisce = 0.5;
  s.P1 = PointR{-4.0, -2.0};
  s.P2 = PointR{5.5, 0.0};
  s.cerchio.centro = PointR{1.25, 6.5};
  s.cerchio.raggio = 8.75;
  s.spirale.centro = PointR{0.5, 7.0};
  s.spirale.teta1 = 0.5;
  s.spirale.teta2 = 1.0;
  s.spirale.r0 = 4.0;
  s.poligono = campione::Rettangolo(-4.0, -2.0, 5.0, 0.0);  // area 18
  s.AllocaRisultati(3, 2);
  for (size_t c = 0; c < s.fs.size(); ++c) {
    s.fs[c] = fs[c];
    s.rrinfReq[c] = 1000.0 * static_cast<double>(c + 1);
    s.rrinfDisp[c] = 1500.0 * static_cast<double>(c + 1);
    for (size_t i = 0; i < 2; ++i) {
      RisultatoRinforzoSuperficie& r = s.rinforzi[c][i];
      r.forza = 100.0 * static_cast<double>(i + 1) + static_cast<double>(c);
      r.lunghezzaLibera = i == 0 ? 1.25 : -1.0;
      r.resistenzaDisponibile = 400.0 + static_cast<double>(i);
      r.resistenzaSfilamento = 500.0;
      r.resistenzaScorrimento = 600.0;
    }
  }
  return s;
}

inline Progetto Crea() {
  Progetto p = campione::Crea({.rinforzi = 2, .combinazioni = 3, .superficiGlobali = 1, .superficiComposte = 0});
  p.dati.normativa = NORMATIVA_NTC08_A2;
  p.unita = UNITA_MISURA{};  // m, kg, kg/cmq: the texts below are the stored values
  const int tipi[3] = {2, 2, 8};
  for (int c = 0; c < 3; ++c) {
    p.combinazioniCalcolo[static_cast<size_t>(c)].tipo = tipi[c];
    p.combinazioniCalcolo[static_cast<size_t>(c)].sismica = c == 1;
    p.combinazioniCalcolo[static_cast<size_t>(c)].segnoVerticale = 1.0;
  }
  p.terraArmata.rinforzi[0].y = -0.5;
  p.terraArmata.rinforzi[1].y = -1.5;
  p.opzioniAnalisi.fsComposta = 1.3;
  p.opzioniAnalisi.fsCompostaSismica = 1.1;
  p.opzioniAnalisi.metodoStabilita = 1;

  RisultatiProgetto& r = p.risultati;
  // 1000 and more: no factor for that combination. Combination 1 has no
  // surface through the toe; the last two pass through it.
  r.composte = {Superficie(SUPERFICIE_CERCHIO, 0, {1.25, 1.2, 0.0}),
                Superficie(SUPERFICIE_CERCHIO, 2, {1.5, 1000.0, 1.6}),
                Superficie(SUPERFICIE_SPIRALE, 2, {1.4, 1000.0, 1.7})};
  r.doppioCuneo.clear();
  for (int c = 0; c < 3; ++c) {
    cSuperficieScorrimento s = Superficie(SUPERFICIE_DOPPIO_CUNEO, 0, {1.75, 0, 0});
    s.AllocaRisultati(3, 2);  // one slot
    s.fs[0] = 1.5 + 0.25 * c;
    s.rrinfReq[0] = 2000.0 + 100.0 * c;
    s.rrinfDisp[0] = 3000.0;
    // Sides at 0 and 45 degrees; area 2 + c.
    s.poligono = Triangolo(PointR{0.0, 0.0}, PointR{2.0 + c, 0.0}, PointR{4.0 + c, 2.0});
    r.doppioCuneo.push_back(s);
  }
  r.generali.nComposte = 3;
  r.generali.nDoppioCuneo = 3;
  r.verificheEsterne.resize(3);
  const double minimi[3] = {1.25, 1.2, 0.0};
  for (int c = 0; c < 3; ++c) r.verificheEsterne[static_cast<size_t>(c)].fsComposta = minimi[c];
  r.minimi.fsComposta = 1.0;
  r.minimi.combinazione[7] = 1;
  for (int i = 0; i < 2; ++i)
    for (int c = 0; c < 3; ++c) {
      RisultatiRinforzo& x = r.risultatiRinforzi[static_cast<size_t>(i)][static_cast<size_t>(c)];
      x = RisultatiRinforzo{};
      x.valori[0] = c == 1 ? 700.0 + 10.0 * i : 100.0;  // planar forces: combination 1 has the largest sum
      x.valori[3] = i == 0 ? 2.5 : -0.5;
      x.valori[10] = 800.0 + i;
      x.valori[11] = 900.0 + c;
    }
  OrdinaCerchi(0, 3, r.composte, r.ordineCerchi);
  return p;
}

// Written with the project file's writer and read back into the open project.
inline void Apri(const Progetto& p = Crea()) {
  ScrittoreBinario w;
  ASSERT_TRUE(ScriviProgettoInMemoria(p, IntestazioneFile, w));
  Progetto letto = ProgettoNuovo(Progetto{});
  LetturaProgetto lettura;
  ASSERT_EQ(LeggiProgettoDaMemoria(w.Dati().data(), w.Dati().size(), letto, lettura), EsitoLettura::Letto);
  ProgettoCorrente = std::move(letto);
  ASSERT_EQ(ProgettoCorrente.risultati.composte.size(), 3u);
}

}  // namespace composti
