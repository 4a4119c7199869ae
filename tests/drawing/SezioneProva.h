#pragma once
// A small project for the drawing tests: a ground profile, a water table, two
// strata, the default 3 x 4 m block with four reinforcement layers and their
// results for one design combination (the lowest layer fails), a distributed
// and a concentrated load, two captions; and the whole section drawn through
// one drawing context, as every output draws it.
#include <cstring>

#include "displacement/ProgettoLavoro.h"
#include "drawing/DidascaliaDisegno.h"
#include "drawing/DisegnoCarichi.h"
#include "drawing/DisegnoSezione.h"
#include "drawing/Impaginatore.h"
#include "geometry/Disegno.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"

namespace prova {

// Section extents, logical units: x -700 .. 900, y -600 .. 400.
constexpr int X0 = -700, Y0 = -600, LARGHEZZA = 1600, ALTEZZA = 1000;

inline cRinforzo Strato(double y, double L) {
  cRinforzo r;
  r.y = y;
  r.L = L;
  r.Lrv = 0.4;
  r.Lro = 0.6;
  r.inizio = PointR(-3, y);
  const PointR punti[4] = {{-3 + L, y}, {-3, y}, {-3, y + 0.4}, {-2.4, y + 0.4}};
  for (const PointR& p : punti) r.contorno.AggiungiVertice(p, 0);
  return r;
}

inline DIDASCALIA Didascalia(const char* testo, double x, double y, int altezza) {
  DIDASCALIA d;
  std::strcpy(d.testo, testo);
  d.font.lfHeight = altezza;
  d.font.lfWeight = 700;
  std::strcpy(d.font.lfFaceName, "Arial");
  d.vista = 0;
  d.fase = -1;
  d.box = TQVRect(x, y, x + 1, y - 1);
  return d;
}

// Fills the open project; the caller has run InizializzaLavoro.
inline void CreaProgetto() {
  ProfiloMonte.Svuota();
  ProfiloMonte.Aggiungi(2.0, 0.5);
  ProfiloMonte.Aggiungi(9.0, 1.5);
  ProfiloFalda.Svuota();
  ProfiloFalda.Aggiungi(-7.0, -3.0);
  ProfiloFalda.Aggiungi(9.0, -2.0);
  DatiProgetto.faldaPresente = 1;
  Strati.clear();
  Strati.emplace_back(PointR(-7, -2.5), PointR(9, -2.0), 0);
  Strati.emplace_back(PointR(-7, -5.0), PointR(9, -5.0), 1);
  Strati[0].puntoLontano = PointR(300, -230);
  Strati[1].puntoLontano = PointR(300, -500);
  DatiProgetto.numeroStrati = 2;
  std::strcpy(Terreni[0].nome, "Limo sabbioso");
  Terreni[0].colore = RGB(230, 210, 160);
  Terreni[0].fillatura = bsSolid;
  std::strcpy(Terreni[1].nome, "Ghiaia");
  Terreni[1].coesione = 0.1;

  TerraArmata.rinforzi = {Strato(-0.5, 3.0), Strato(-1.5, 3.0), Strato(-2.5, 3.0), Strato(-3.5, 3.0)};
  DatiProgetto.numeroRinforzi = TerraArmata.NumeroRinforzi();
  TipologieRinforzo[0].colore = RGB(0, 0, 200);
  TipologieRinforzo[0].LTDSP = 3000;

  CaricoProfilo distribuito;
  distribuito.tipo = 0;
  distribuito.condizione = 2;
  distribuito.xi = 1.0;
  distribuito.xf = 4.0;
  distribuito.qi = 1500;
  distribuito.qf = 800;
  distribuito.quota = 0.8;  // above the ground it stands on
  CaricoProfilo concentrato;
  concentrato.tipo = 1;
  concentrato.condizione = 2;
  concentrato.x = 6.0;
  concentrato.fv = 1200;
  concentrato.fh = 600;
  concentrato.quota = 0.5 + 4.0 / 7.0;  // the profile at x = 6
  Carichi = {distribuito, concentrato};
  DatiProgetto.numeroCarichi = 2;
  AggiornaGeometria();
  OpzioniGrafiche.ScalaCarichiConcentrati = 1000;
  OpzioniGrafiche.ScalaCarichiDistribuiti = 1000;

  // One design combination with results: the lowest layer is overloaded.
  cCOMBINAZIONE c;
  c.tipo = 2;
  CombinazioniCalcolo = {c};
  DatiProgetto.numeroCombinazioni = 1;
  DatiProgetto.risultatiPresenti = 1;
  RisultatiRinforzi.assign(4, std::vector<RisultatiRinforzo>(1));
  for (int i = 0; i < 4; ++i) {
    RisultatiRinforzo& r = RisultatiRinforzi[static_cast<size_t>(i)][0];
    r.valori[0] = i == 3 ? 5000 : 800 + 300 * i;  // planar force; LTDSP 3000
    for (int m = 0; m < 3; ++m) {
      r.valori[10 + 2 * m] = 20000;
      r.valori[11 + 2 * m] = 20000;
    }
  }
  CombinazioniRisultati = 1;
  RinforziRisultati = 4;

  DidascalieGrafica.Svuota();
  DidascalieGrafica.Aggiungi(Didascalia("Sezione tipo - Scala _SCALA", -650, 380, -40));
  DidascalieGrafica.Aggiungi(Didascalia("Comb. _COMB", -650, 320, -30));
}

// The fonts of the drawing, owned by the caller.
struct Font {
  TFont testo;
  TFont quote;
  Font() {
    testo.Height = -22;
    quote.Height = -20;
  }
};

// The whole section in logical units. The caller sets the mapping.
inline void DisegnaSezione(QV_Dxf& dc, Font& f) {
  dc.FontTesto = &f.testo;
  dc.FontQuote = &f.quote;
  LayerDxf.Corrente = LAYER_PRINCIPALE;
  ImpostaPenna(&dc, clBlack, psSolid, 0, 0);
  DisegnaProfilo(&dc, 1, 1);
  DisegnaFalda(&dc, 1, 1);
  ImpostaPenna(&dc, clBlack, psDash, 0, 0);
  for (size_t i = 0; i < Strati.size(); ++i) {
    dc.LineaR(Strati[i].P1, Strati[i].P2, ScalaDisegno);
    ScriviEtichettaTerreno(&dc, Strati[i].terreno, Strati[i].puntoLontano.x, Strati[i].puntoLontano.y, -1);
  }
  ImpostaPenna(&dc, clBlack, psSolid, 0, 0);
  DisegnaStrati(&dc);
  ImpostaPennello(&dc, clWhite, bsClear, 0);
  TerraArmata.DisegnaContorno(&dc, ScalaDisegno, 0);
  TerraArmata.DisegnaRinforzi(&dc, ScalaDisegno);
  LayerDxf.Corrente = LAYER_LINEE_QUOTA;
  TerraArmata.DisegnaQuote(&dc, ScalaDisegno, 1, 0);
  LayerDxf.Corrente = LAYER_PRINCIPALE;
  DisegnaCarichi(&dc, -1);
  LayerDxf.Corrente = LAYER_TITOLI;
  const double scala = 50;
  DisegnaDidascalie(&dc, DidascalieGrafica, 0, 1, &scala, 0, -1, -2, MODO_OGNI_FASE);
  LayerDxf.Corrente = LAYER_PRINCIPALE;
}

}  // namespace prova
