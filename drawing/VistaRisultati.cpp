// The check-result views of the graphics window (views 1 to 11).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "controls/Unita.h"
#include "drawing/DiagrammiSpinte.h"
#include "drawing/DisegnoCarichi.h"
#include "drawing/DisegnoSezione.h"
#include "drawing/Impaginatore.h"
#include "drawing/VistaGrafica.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "controls/DisegnoQuote.h"
#include "geometry/DisegnoTesto.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "geometry/TQVRect.h"
#include "model/ParametriProgetto.h"
#include "model/PoligonoTerreno.h"
#include "model/Progetto.h"

namespace {

// Within this distance (m) a vertex lies on the upstream profile.
constexpr double TOLLERANZA_PROFILO = 1e-3;

bool Risultati() { return DatiProgetto.risultatiPresenti != 0; }

// Returns null for -1, the value that stands for all combinations, and for an index past the list,
// so callers test the pointer instead of the index. The pointer goes straight into
// CombinazioniCalcolo and must not be kept across a change of that vector.
const cCOMBINAZIONE* Combinazione(int c) {
  if (c < 0 || c >= static_cast<int>(CombinazioniCalcolo.size())) return nullptr;
  return &CombinazioniCalcolo[static_cast<size_t>(c)];
}

const RisultatiSpinta* Spinta(int c) {
  if (c < 0 || c >= static_cast<int>(Spinte.size())) return nullptr;
  return &Spinte[static_cast<size_t>(c)];
}

// Takes a null list as well as a bad index, so the optional seismic lists can be passed without a
// test of their own; both cases give null, which callers treat as nothing to draw.
const CuneoCritico* Cuneo(const std::vector<CuneoCritico>* cunei, int i) {
  if (!cunei || i < 0 || i >= static_cast<int>(cunei->size())) return nullptr;
  return &(*cunei)[static_cast<size_t>(i)];
}

// Sets font, alignment and background of texts and puts them back.
class Testi {
public:
  // Needs a dc with a canvas, since the pointer is dereferenced at once. font_ copies the canvas
  // font before it is replaced, and c_ must stay declared ahead of it because its initialiser
  // reads c_. A null font keeps the one already selected; the two Set calls hand back the previous
  // settings.
  Testi(QV_Dxf* dc, const TFont* font, int allineamento) : c_(*dc->Canvas), font_(c_.Font) {
    if (font) c_.Font = *font;
    allineamento_ = c_.SetTextAlign(allineamento);
    sfondo_ = c_.SetBkMode(TRANSPARENT);
  }
  // Runs at the end of the scope, so early returns restore the canvas too. Two objects that follow
  // one another with different alignments need separate blocks, as in the foundation view.
  ~Testi() {
    c_.Font = font_;
    c_.SetTextAlign(allineamento_);
    c_.SetBkMode(sfondo_);
  }
  // A copy would put the old state back a second time, possibly over settings made in between.
  Testi(const Testi&) = delete;
  Testi& operator=(const Testi&) = delete;

private:
  TCanvas& c_;
  TFont font_;
  int allineamento_, sfondo_;
};

// For points already multiplied by the drawing scale: the factor 1 leaves just the rounding to
// whole units.
TPoint Punto(const PointR& p) { return {Arrotonda(p.x, 1), Arrotonda(p.y, 1)}; }

// Whether p lies on the upstream profile (from the section origin on).
bool SulProfilo(const PointR& p) {
  PointR precedente(0.0, 0.0);
  for (const PointR& q : ProfiloMonte) {
    const PointR d = q - precedente;
    const double l2 = d.x * d.x + d.y * d.y;
    // t is the position of p's projection along the segment, held between 0 and 1 so that the
    // nearest point never leaves it. For the segment (0,0)-(4,0) and p = (5,0), 20/16 = 1.25
    // becomes 1, the nearest point is (4,0) and the distance 1. A segment of no length gives t =
    // 0, which compares p with its start instead of dividing by zero.
    const double t = l2 > 0 ? std::clamp(((p - precedente).x * d.x + (p - precedente).y * d.y) / l2, 0.0, 1.0) : 0.0;
    const PointR vicino(precedente.x + t * d.x, precedente.y + t * d.y);
    if (vicino.Distanza(p) < TOLLERANZA_PROFILO) return true;
    precedente = q;
  }
  return false;
}

// Where the global surfaces leave the section: the start of the leftmost one
// starting left of the downstream ground's start, the end of the rightmost
// one ending past the profile; (0, 0) on a side none reaches.
void EstensioniStabilita(PointR& sinistra, PointR& destra) {
  sinistra = destra = PointR();
  if (ProfiloMonte.Vuota()) return;
  const double xs = PuntoInizioValle.x, xd = ProfiloMonte.Ultimo()->x;
  for (const cSuperficieScorrimento& s : SuperficiGlobali) {
    if (s.tipo == SUPERFICIE_VUOTA) continue;
    // PointR() doubles as the mark for no surface found yet, so the first surface beyond the limit
    // is taken whatever its x; later ones must reach further out. The same (0, 0) is what the
    // plain DisegnaTerreni passes when nothing has to be extended.
    if (s.P1.x < xs && (sinistra == PointR() || s.P1.x < sinistra.x)) sinistra = s.P1;
    if (s.P2.x > xd && (destra == PointR() || s.P2.x > destra.x)) destra = s.P2;
  }
}

}  // namespace

void VistaGrafica::TestoRosso(QV_Dxf* dc, const std::string& testo, double y) {
  if (!dc->Canvas) return;
  // Works on a copy, so turning it red leaves the view's own text font as it was. Without a text
  // font the canvas font is the starting point.
  TFont rosso = fontTesto_ ? *fontTesto_ : dc->Canvas->Font;
  rosso.Color = clRed;
  Testi t(dc, &rosso, TA_CENTER | TA_TOP);
  dc->Testo((xmin + xmax) / 2, Arrotonda(y, 1), testo, 0);
}

// --- Views 1 and 2 ---

void VistaGrafica::DisegnaPressioni(QV_Dxf* dc) {
  if (!dc || !Risultati()) return;
  const bool totali = vista == VISTA_PRESSIONI_TOTALI;
  const int n = static_cast<int>(Spinte.size());
  // One loop serves both cases. With 4 results and combination 2 it runs from 2 to min(3, 4) = 3,
  // a single pass; with combination 7 it does not run at all, so a stale index reads nothing.
  for (int c = combinazione == -1 ? 0 : combinazione; c < (combinazione == -1 ? n : std::min(combinazione + 1, n)); ++c) {
    const RisultatiSpinta& r = Spinte[static_cast<size_t>(c)];
    // Never more values than the arrays hold, whatever the counts say.
    if (totali) {
      const int k = std::min<int>(RisultatiGenerali.nx, static_cast<int>(r.pressioniStatiche.size()));
      // The seismic values go along only if there are at least k of them, because the same count k
      // is handed over for both arrays; otherwise a null pointer takes their place.
      const bool sismiche = r.pressioniSismiche && static_cast<int>(r.pressioniSismiche->size()) >= k;
      DisegnaDiagrammaSpinte(dc, combinazione == -1 ? -1 : c, k, r.pressioniStatiche.data(),
                             sismiche ? r.pressioniSismiche->data() : nullptr, PoligoniSpinta.LineaPressioniTotali);
    } else if (r.pressioniStaticheFacciata) {
      const int k = std::min<int>(RisultatiGenerali.ny, static_cast<int>(r.pressioniStaticheFacciata->size()));
      const bool sismiche = r.pressioniSismicheFacciata && static_cast<int>(r.pressioniSismicheFacciata->size()) >= k;
      DisegnaDiagrammaSpinteInterne(dc, combinazione == -1 ? -1 : c, k, r.pressioniStaticheFacciata->data(),
                                    sismiche ? r.pressioniSismicheFacciata->data() : nullptr,
                                    PoligoniSpinta.LineaPressioni);
    }
  }
  // The outline comes after the loop: it is drawn once, over the diagrams, however many
  // combinations are shown.
  if (!contornoPressioni) return;
  ImpostaPenna(dc, RGB(0, 0, 255), psSolid, 5, 0);
  (totali ? PoligoniSpinta.ContornoSpinta : PoligoniSpinta.LineaPressioni).DisegnaLinea(dc, ScalaDisegno);
  ImpostaPenna(dc, clBlack, psSolid, 0, 0);
}

// --- Views 3 and 4 ---

void VistaGrafica::DisegnaCuneoSpinta(QV_Dxf* dc, int a) {
  const RisultatiSpinta* r = Spinta(combinazione);
  if (!dc || !dc->Canvas || !Risultati() || OpzioniAnalisi.metodoSpinta != 0 || combinazione == -1 || !r) return;
  const double S = ScalaDisegno;
  // Here -1 does not mean every wedge: it selects the one belonging to the last vertex of the
  // total pressure line, index 4 when the line has 5 vertices.
  if (a == -1) a = PoligoniSpinta.LineaPressioniTotali.NumeroVertici() - 1;
  Testi testi(dc, fontTesto_.get(), TA_LEFT | TA_BOTTOM);
  // Drawn before the wedge is looked up, so the upstream profile still appears when the wedge is
  // absent or empty.
  DisegnaProfiloMonte(dc);
  const bool sismico = vista == VISTA_CUNEO_SISMICO;
  const CuneoCritico* k = Cuneo(sismico ? (r->cuneiSismici ? &*r->cuneiSismici : nullptr) : &r->cuneiStatici, a);
  if (!k || k->cuneo.Vuoto()) return;
  const cPoligono& cuneo = k->cuneo;
  const double W = k->valore0;

  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  ImpostaPennello(dc, sismico ? RGB(255, 255, 210) : RGB(255, 200, 150), bsSolid, 1);
  cuneo.Disegna(dc, S, PointR{});
  PointR G;
  // Called for the point it writes into G, from which the weight arrow starts; the returned area
  // is not used.
  cuneo.Area(&G);
  ImpostaPennello(dc, clRed, bsSolid, 0);
  dc->CerchioR(G - PointR(0.05, -0.05), G + PointR(0.05, -0.05), S);

  const TPoint g = Punto(G * S);
  // From here on the coordinates are drawing units, already scaled and rounded. y points up, so
  // g.y - 30 lies below the point, and the label goes at that end.
  DisegnaFrecciaPunti(dc, g, {g.x, g.y - 30});
  dc->Testo(g.x, g.y - 30, "W=" + FormattaValore(W, FORZA1, 0), 0);
  // The horizontal force is the weight times kh: W = 200 with kh = 0.1 is written as Wx = 20. Its
  // arrow starts 10 units left of the vertical one so that the two do not touch.
  if (sismico && W != 0.0) {
    double kh = 0.0, kv = 0.0;
    CoefficientiSismiciCombinazione(ProgettoCorrente, combinazione, kh, kv);
    DisegnaFrecciaPunti(dc, {g.x - 10, g.y}, {g.x - 40, g.y});
    // The combination's kh is already a fraction of g.
    dc->Testo(g.x - 40, g.y, "Wx=" + FormattaValore(W * kh, FORZA1, 0), 0);
  }
  const TPoint p = Punto(r->puntoS * S);
  DisegnaFrecciaPunti(dc, p, {p.x, p.y - 30});
  dc->Testo(p.x, p.y - 30, "P=" + FormattaValore(r->S, FORZA1, 0), 0);

  // The failure line: from the vertex on the profile down to the lowest corner.
  int k0 = -1;
  // The search begins at vertex 1, so vertex 0 is never taken as the point where the wedge meets
  // the profile. If no other vertex lies on it, k0 stays -1 and the dimension, the angles and the
  // cohesion forces are left out.
  for (int i = 1; i < cuneo.NumeroVertici() && k0 < 0; ++i)
    if (SulProfilo(*cuneo[i])) k0 = i;
  if (k0 >= 0) {
    const PointR quota[2] = {{0.0, 0.0}, {cuneo[k0]->x * S, 0.0}};
    DisegnaQuote(dc, quota, 2, 1, Arrotonda(cuneo.Massimo().y * S + 20, 1), LUNG1, 2, dc->FontQuote, PointR{}, 1,
                 1.0, 0);
    const int basso = cuneo.VerticePiuVicino(cuneo.Minimo());
    const int n = cuneo.NumeroVertici();
    int j = 0;
    // Follows the sides in vertex order, wrapping past the last one. j counts them, stops the walk
    // after one full turn and also selects the stratum, the first side belonging to stratum 0.
    // With 5 vertices, k0 = 3 and basso = 1, the sides start at 3, 4 and 0 and use strata 0, 1 and
    // 2.
    for (int i = k0; i != basso && j < n; i = (i + 1) % n, ++j) {
      const PointR a1 = *cuneo[i], a2 = *cuneo[(i + 1) % n];
      const PointR d = a2 - a1;
      // The slope does not depend on the direction of travel: d = (-1, -2) and d = (1, 2) both
      // give 63.43 degrees. A vertical side is set to 90 separately, since the quotient would
      // divide by zero.
      const double gradi = d.x != 0.0 ? std::atan(d.y / d.x) * 180.0 / std::numbers::pi : 90.0;
      ImpostaPenna(dc, clBlack, psDash, 0, 0);
      dc->LineaR(a1, a2, S);
      ImpostaPenna(dc, clBlack, psSolid, 0, 0);
      const PointR sotto = a1.y < a2.y ? a1 : a2;
      dc->Testo(Arrotonda(sotto.x, S), Arrotonda(sotto.y, S), FormattaValore(gradi, UDIM, 2) + " °", 0);
      TERRENO t;
      // A side beyond the last stratum gets -1 and therefore no cohesion force.
      const int terreno = j < static_cast<int>(Strati.size()) ? Strati[static_cast<size_t>(j)].terreno : -1;
      if (terreno >= 0 && ParametriTerrenoProgetto(ProgettoCorrente, t, terreno, combinazione) && t.coesione > 0) {
        // The force grows with the length of the side: cohesion 0.05 on a side of length 4 gives
        // 0.05 * 10000 * 4 = 2000.
        const double C = t.coesione * 1e4 * d.Modulo();
        // Shifts the arrow sideways by 0.2 so that it runs parallel to the failure line without
        // covering it. For d = (-3, -4), of length 5, the shift is (0.16, -0.12). A side of no
        // length gets no shift, which avoids a division by zero.
        const PointR n1 = d.Modulo() > 0 ? PointR(-d.y, d.x) * (0.2 / d.Modulo()) : PointR{};
        dc->Freccia(a1 + n1, a2 + n1, 1, S, 0, 0, nullptr, 0.0);
        TFont f = dc->FontQuote ? *dc->FontQuote : dc->Canvas->Font;
        ImpostaFontRuotato(dc->Canvas, static_cast<int>(-10 * gradi), &f);
        const PointR m = (a1 + a2) * 0.5 + n1;
        dc->Testo(Arrotonda(m.x, S), Arrotonda(m.y, S), "C=" + FormattaValore(C, FORZA1, 2), 0);
        // Puts the upright text font back before the next side, whose angle label would otherwise
        // come out rotated; the Testi object restores the font only when the method ends.
        if (fontTesto_) dc->Canvas->Font = *fontTesto_;
      }
    }
  }
  RipristinaPennaPennello(dc, 1, 1);
}

// --- View 5 ---

void VistaGrafica::DisegnaPressioniFondazione(QV_Dxf* dc) {
  if (!dc || !dc->Canvas || !Risultati() || TerraArmata.contorno.Vuoto()) return;
  const cCOMBINAZIONE* k = Combinazione(combinazione);
  // The message replaces the diagram just for a single combination: with -1 the pointer is null
  // and the drawing goes on.
  if (DatiProgetto.normativa > 1 && k && (k->tipo == COMBINAZIONE_EQU || k->tipo == COMBINAZIONE_STAB)) {
    TestoRosso(dc, "Verifica di capacità portante non effettuata (combinazione di tipo EQU o STAB).", ymin + 200);
    return;
  }
  const double S = ScalaDisegno;
  const PointR V = TerraArmata.PuntoBaseValle(), M = TerraArmata.PuntoBaseMonte();
  const double x1 = V.x, x2 = M.x;
  const double dh = OpzioniGrafiche.DistanzaQuoteOrizzontali, dh2 = OpzioniGrafiche.DistanzaQuoteOrizzontaliSuccessive;
  // Top of the diagram box: 0.5 below the lower corner of the base, plus room for two rows of
  // dimensions. Those distances are in drawing units, hence the division by S. With the base at 0,
  // distances 50 and 30 and S = 100, L is -0.5 - 0.8 = -1.3.
  const double L = std::min(V.y, M.y) - 0.5 - (dh + dh2) / S;
  const double b = V.Distanza(M) / 2;
  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  ImpostaPennello(dc, RGB(230, 255, 255), bsSolid, 1);
  const PointR box[4] = {{x1, L}, {x2, L}, {x2, L - b}, {x1, L - b}};
  dc->PoligonoR(box, 4, S);
  {
    Testi t(dc, fontTesto_.get(), TA_RIGHT | TA_BOTTOM);
    dc->Testo(Arrotonda(x1 - 0.5, S), Arrotonda(L, S), "Pressioni sul terreno", 0);
  }
  double p = 0.0;
  // The maximum is taken over every stored combination, not just the one shown, so the scale stays
  // the same while stepping through them and diagrams can be compared.
  for (const RisultatiVerificheEsterne& v : VerificheEsterne) p = std::max({p, v.Pm, v.Pv});
  // Avoids a division by zero when there are no results or no positive pressures.
  if (p == 0.0) p = 1.0;
  // Makes the largest of those pressures as deep as the box: with b = 3 and p = 200 the factor is
  // 0.015, and a pressure of 200 is drawn 3 deep.
  const double f = b / p;

  const int n = std::min(static_cast<int>(VerificheEsterne.size()), static_cast<int>(CombinazioniCalcolo.size()));
  const bool tutte = combinazione == -1;
  for (int i = tutte ? 0 : combinazione; i < (tutte ? n : std::min(combinazione + 1, n)); ++i) {
    const RisultatiVerificheEsterne& v = VerificheEsterne[static_cast<size_t>(i)];
    if (v.Lr < 0) continue;
    double a1 = x1, a2 = x2;
    // a1 and a2 start as the two ends of the base and are passed by address to receive the loaded
    // stretch; its length is capped at the base width. PressioneFondazione is then asked by
    // distance from x1, not by absolute x.
    EstensionePressioni(&a1, &a2, v.e, std::min(v.Lr, x2 - x1));
    const double p1 = PressioneFondazione(a1 - x1, i, 0), p2 = PressioneFondazione(a2 - x1, i, 0);
    if (tutte) {
      // Gives the overlaid combinations different colours: 0 is black, 1 is (200, 100, 100), and 2
      // is (144, 200, 200) because 400 wraps at 256. The clear brush in the next line keeps one
      // diagram from hiding those beneath it.
      ImpostaPenna(dc, RGB((200 * i) % 256, (100 * i) % 256, (100 * i) % 256), psSolid, 0, 0);
      ImpostaPennello(dc, RGB(0, 255, 128), bsClear, 0);
    } else {
      ImpostaPennello(dc, RGB(0, 255, 128), bsSolid, 0);
    }
    const PointR diagramma[4] = {{a1, L}, {a1, L - f * p1}, {a2, L - f * p2}, {a2, L}};
    dc->PoligonoR(diagramma, 4, S);
    if (!tutte) {
      // Twenty vertical lines at equal steps, the last on the right edge; the left edge is already
      // a side of the polygon. The pressure is evaluated anew at each x.
      for (int j = 1; j <= 20; ++j) {
        const double x = a1 + (a2 - a1) * j / 20;
        dc->LineaR({x, L}, {x, L - f * PressioneFondazione(x - x1, i, 0)}, S);
      }
      TFont quote = dc->FontQuote ? *dc->FontQuote : dc->Canvas->Font;
      {
        Testi t(dc, &quote, TA_RIGHT | TA_TOP);
        dc->Testo(Arrotonda(a1, S), Arrotonda(L - f * p1, S), FormattaValore(v.Pv, PRESS1, 3), 0);
      }
      Testi t(dc, &quote, TA_LEFT | TA_TOP);
      dc->Testo(Arrotonda(a2, S), Arrotonda(L - f * p2, S), FormattaValore(p2, PRESS1, 3), 0);
    }
  }
  RipristinaPennaPennello(dc, 1, 1);
}

// --- Views 6 and 7 ---

void VistaGrafica::DisegnaRiquadroSuperficie(QV_Dxf* dc, int s, PointR& P) {
  if (!dc || !dc->Canvas) return;
  const bool globale = vista == VISTA_STABILITA;
  const std::vector<cSuperficieScorrimento>& superfici = globale ? SuperficiGlobali : SuperficiComposte;
  if (s < 0 || s >= static_cast<int>(superfici.size())) return;
  // P is a reference to the box position kept by the view, so the first drawing fixes it at the
  // top left corner and later ones find it there. The exact comparison works because the mark is
  // an assigned constant, never a computed value.
  if (P.x == NON_COLLOCATO) P = PointR(xmin, ymax);
  TCanvas& c = *dc->Canvas;
  Testi t(dc, fontTesto_.get(), TA_LEFT | TA_TOP);
  // Measured after Testi has selected the text font, since the size of the box and the row spacing
  // depend on it. The box is five rows high, one for each line written below.
  const int h = c.TextHeight("M");
  const int w = c.TextWidth(std::string(20, 'm'));
  ImpostaPennello(dc, globale ? RGB(255, 255, 213) : RGB(210, 255, 255), bsSolid, 1);
  TQVRect(P.x, P.y, P.x + w, P.y - 5 * h).Disegna(dc, 1.0, 0);
  RipristinaPennaPennello(dc, 1, 0);
  const cSuperficieScorrimento& sup = superfici[static_cast<size_t>(s)];
  // The factors of a surface are stored by slot, not by combination number, so the index must be
  // translated first. A combination without a slot, or a slot past the list, shows 0.
  const int slot = sup.IndiceCombinazione(combinazione);
  const double fs = slot >= 0 && slot < static_cast<int>(sup.fs.size()) ? sup.fs[static_cast<size_t>(slot)] : 0.0;
  const RisultatiVerificheEsterne* v =
      combinazione >= 0 && combinazione < static_cast<int>(VerificheEsterne.size())
          ? &VerificheEsterne[static_cast<size_t>(combinazione)]
          : nullptr;
  const double minimoC = v ? (globale ? v->fsGlobale : v->fsComposta) : 0.0;
  const double minimoA = globale ? MinimiVerifiche.fsGlobale : MinimiVerifiche.fsComposta;
  const std::string righe[5] = {"Cerchio= " + std::to_string(s + 1), "Combinazione= " + std::to_string(combinazione + 1),
                                "FS= " + FormattaValore(fs, UDIM, 2), "FSmin_c= " + FormattaValore(minimoC, UDIM, 2),
                                "FSmin_a= " + FormattaValore(minimoA, UDIM, 2)};
  const int x = Arrotonda(P.x, 1) + c.TextWidth("M");
  for (int i = 0; i < 5; ++i) ScriviTestoFormattato(dc, x, Arrotonda(P.y, 1) - i * h, righe[i], 0);
}

void VistaGrafica::DisegnaVistaCompound(QV_Dxf* dc, int strisce) {
  if (!dc || TerraArmata.contorno.Vuoto()) return;
  const double S = ScalaDisegno;
  const cCOMBINAZIONE* k = Combinazione(combinazione);
  // Showing all combinations counts as done without asking; for a single one its type and the
  // design standard decide. When it is false, just the profile, the strata and the outline are
  // drawn, followed by the message.
  const bool fatta = combinazione == -1 || (k && CombinazionePerVerifiche(*k, DatiProgetto.normativa));
  DisegnaProfilo(dc, 0, 1);
  DisegnaStrati(dc);
  if (fatta) TerraArmata.DisegnaLunghezze(dc, S, combinazione, superficie);
  ImpostaPenna(dc, clBlack, psSolid, 3, 0);
  ImpostaPennello(dc, clWhite, bsClear, 1);
  TerraArmata.DisegnaContorno(dc, S, 0);
  RipristinaPennaPennello(dc, 1, 0);
  if (!fatta) {
    TestoRosso(dc,
               "Verifica compound non effettuata per la combinazione di tipo " +
                   SiglaCombinazione(*k, 1, DatiProgetto.normativa, DatiProgetto.tipoStruttura),
               100.0);
    return;
  }
  // The surfaces and their labels use the dimension font. The canvas font is kept here and put
  // back after them; the early return above comes before the change and needs no restoring.
  const TFont prima = dc->Canvas ? dc->Canvas->Font : TFont{};
  if (dc->Canvas && dc->FontQuote) dc->Canvas->Font = *dc->FontQuote;
  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  if (superficie == -1) {
    for (const cSuperficieScorrimento& s : SuperficiComposte) s.Disegna(dc, S);
  } else if (superficie >= 0 && superficie < static_cast<int>(SuperficiComposte.size())) {
    const cSuperficieScorrimento& s = SuperficiComposte[static_cast<size_t>(superficie)];
    s.Disegna(dc, S);
    if (s.tipo == SUPERFICIE_SPIRALE) s.spirale.DisegnaEtichette(dc, S, 1, 1, 1, 1);
    else s.cerchio.DisegnaEtichette(dc, S, 1, 1, 1, 1);
    if (strisce) {
      ImpostaPennello(dc, clWhite, bsClear, 0);
      // The slices come from the worked-out copy, because the stored surface is only read.
      // CalcolaSuperficie must have run for the surface shown; otherwise the pointer is null and
      // no slices appear.
      if (const cSuperficieScorrimento* calcolata = Calcolata()) calcolata->DisegnaStrisce(dc, S);
    }
    DisegnaRiquadroSuperficie(dc, superficie, riquadroCompound);
  }
  if (dc->Canvas) dc->Canvas->Font = prima;
  RipristinaPennaPennello(dc, 0, 1);

  ImpostaPenna(dc, RGB(128, 128, 128), psSolid, 0, 1);
  ImpostaPennello(dc, RGB(128, 128, 128), bsSolid, 1);
  const double richiesto = k && k->sismica ? OpzioniAnalisi.fsCompostaSismica : OpzioniAnalisi.fsComposta;
  // Marks the centres of all non-empty surfaces, even when a single one is selected, so its place
  // among the others remains visible.
  for (const cSuperficieScorrimento& s : SuperficiComposte) {
    if (s.tipo == SUPERFICIE_VUOTA) continue;
    const int slot = s.IndiceCombinazione(combinazione);
    // Red needs a stored factor strictly below the required one: with 1.3 required, 1.25 is red
    // and 1.3 is grey. With all combinations shown, or no slot for this one, the centre stays
    // grey.
    const bool sotto = combinazione >= 0 && slot >= 0 && slot < static_cast<int>(s.fs.size()) &&
                       s.fs[static_cast<size_t>(slot)] < richiesto;
    const TColor colore = sotto ? RGB(255, 0, 0) : RGB(128, 128, 128);
    ImpostaPenna(dc, colore, psSolid, 0, 0);
    ImpostaPennello(dc, colore, bsSolid, 0);
    const PointR c = s.Centro() * S;
    DisegnaSimbolo(dc, c.x, c.y, SIMBOLO_CERCHIO, nullptr);
  }
  RipristinaPennaPennello(dc, 1, 1);
  ImpostaPenna(dc, clBlack, psSolid, 0, 0);
  TerraArmata.DisegnaCompound(dc, S, combinazione, superficie, OpzioniGrafiche.AmpiezzaDiagramma,
                              OpzioniGrafiche.TipoDiagramma, 0);
}

void VistaGrafica::DisegnaVistaStabilita(QV_Dxf* dc) {
  if (!dc) return;
  const double S = ScalaDisegno;
  PointR sinistra, destra;
  EstensioniStabilita(sinistra, destra);
  // The extension points have to be known first, so that the strata reach the ends of the
  // surfaces. False means there are no strata polygons, and the whole view is left empty.
  if (!DisegnaTerreni(dc, 50.0, sinistra, destra)) return;
  DisegnaBlocco(dc);
  // DisegnaBlocco has already drawn this outline with a thin pen; it is repeated at width 3 on
  // top.
  ImpostaPenna(dc, clBlack, psSolid, 3, 1);
  ImpostaPennello(dc, clWhite, bsClear, 1);
  TerraArmata.DisegnaContorno(dc, S, 0);
  RipristinaPennaPennello(dc, 1, 1);
  if (DatiProgetto.faldaPresente) DisegnaFalda(dc, 0, 1);
  const cCOMBINAZIONE* k = Combinazione(combinazione);
  // Below standard 2 the surfaces are drawn for any combination, from there on just for the STAB
  // type. With -1 under such a standard k is null, and neither the surfaces nor the message
  // appear.
  if (DatiProgetto.normativa < 2 || (k && k->tipo == COMBINAZIONE_STAB)) {
    const TFont prima = dc->Canvas ? dc->Canvas->Font : TFont{};
    if (dc->Canvas && dc->FontQuote) dc->Canvas->Font = *dc->FontQuote;
    ImpostaPenna(dc, clBlack, psSolid, 0, 0);
    ImpostaPennello(dc, clWhite, bsClear, 1);
    if (superficie == -1) {
      for (const cSuperficieScorrimento& s : SuperficiGlobali) s.cerchio.Disegna(dc, S);
    } else if (superficie >= 0 && superficie < static_cast<int>(SuperficiGlobali.size())) {
      const cSuperficieScorrimento& s = SuperficiGlobali[static_cast<size_t>(superficie)];
      s.cerchio.DisegnaEtichette(dc, S, 1, 1, 1, 1);
      // Unlike the compound view, this one does not ask mostraStrisce: the slices appear whenever
      // a worked-out copy exists.
      if (const cSuperficieScorrimento* calcolata = Calcolata()) calcolata->DisegnaStrisce(dc, S);
      DisegnaRiquadroSuperficie(dc, superficie, riquadroStabilita);
    }
    RipristinaPennaPennello(dc, 1, 0);
    if (dc->Canvas) dc->Canvas->Font = prima;
  } else if (k) {
    TestoRosso(dc,
               "Verifica a stabilità globale non effettuata per la combinazione di tipo " +
                   SiglaCombinazione(*k, 1, DatiProgetto.normativa, DatiProgetto.tipoStruttura),
               100.0);
  }
}

// --- Views 8 to 11 ---

void VistaGrafica::DisegnaCunei(QV_Dxf* dc) {
  // For -1 Spinta gives null, so this view draws nothing when all combinations are selected; the
  // internal wedges are shown for one at a time.
  const RisultatiSpinta* r = Spinta(combinazione);
  if (!dc || !Risultati() || !r || !r->cuneiStaticiFacciata) return;
  const double S = ScalaDisegno;
  const std::vector<CuneoCritico>& statici = *r->cuneiStaticiFacciata;
  const std::vector<CuneoCritico>* sismici = r->cuneiSismiciFacciata ? &*r->cuneiSismiciFacciata : nullptr;
  const cPoligono& facciata = PoligoniSpinta.LineaPressioni;
  const auto disegna = [&](const CuneoCritico* k) {
    if (k && !k->cuneo.Vuoto()) k->cuneo.Disegna(dc, S, PointR{});
  };
  if (cuneo == -1) {
    ImpostaPenna(dc, clBlack, psSolid, 0, 0);
    ImpostaPennello(dc, RGB(0, 128, 0), bsClear, 1);
    for (const cRinforzo& rinforzo : TerraArmata.rinforzi) {
      // Picks the first facing vertex strictly below the reinforcement, and the last vertex if
      // there is none. With vertices at 3, 2, 1 and 0, a reinforcement at 1.5 takes index 2, and
      // so does one at exactly 2. An empty facing line gives -1, for which Cuneo returns null.
      int v = facciata.NumeroVertici() - 1;
      for (int i = 0; i < facciata.NumeroVertici(); ++i)
        if (facciata[i]->y < rinforzo.y) {
          v = i;
          break;
        }
      // The red seismic wedge goes first, so where the two coincide the black static one lies on
      // top. The pen must be black again before the static wedge is drawn.
      if (sismici) {
        ImpostaPenna(dc, clRed, psSolid, 0, 0);
        disegna(Cuneo(sismici, v));
        ImpostaPenna(dc, clBlack, psSolid, 0, 0);
      }
      disegna(Cuneo(&statici, v));
    }
  } else {
    ImpostaPennello(dc, RGB(0, 128, 0), bsFDiagonal, 1);
    if (sismici) {
      ImpostaPennello(dc, RGB(255, 0, 0), bsFDiagonal, 0);
      disegna(Cuneo(sismici, cuneo));
      ImpostaPennello(dc, RGB(0, 128, 0), bsFDiagonal, 0);
    }
    disegna(Cuneo(&statici, cuneo));
  }
  RipristinaPennaPennello(dc, 1, 0);
}

void VistaGrafica::DisegnaVistaDoppioCuneo(QV_Dxf* dc) {
  if (!dc) return;
  const double S = ScalaDisegno;
  ImpostaPennello(dc, clWhite, bsClear, 1);
  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  TerraArmata.DisegnaContorno(dc, S, 0);
  RipristinaPennaPennello(dc, 1, 1);
  if (SuperficiDoppioCuneo.empty()) return;
  // With -1 no surface is drawn, but the lengths and the force diagram below are still requested
  // with that value.
  if (combinazione >= 0 && combinazione < static_cast<int>(SuperficiDoppioCuneo.size()))
    SuperficiDoppioCuneo[static_cast<size_t>(combinazione)].Disegna(dc, S);
  TerraArmata.DisegnaLunghezze(dc, S, combinazione, -3);
  TerraArmata.DisegnaDoppioCuneo(dc, S, combinazione, OpzioniGrafiche.AmpiezzaDiagramma, OpzioniGrafiche.TipoDiagramma,
                                 0);
}

void VistaGrafica::DisegnaDiagrammiSforzi(QV_Dxf* dc) {
  if (!dc) return;
  const double S = ScalaDisegno;
  const double a = OpzioniGrafiche.AmpiezzaDiagramma;
  const double larghezza = TerraArmata.contorno.Vuoto() ? 0.0 : TerraArmata.contorno.Ingombro().x;
  // The three diagrams side by side, one block width apart, from x = 0.
  double q = 0.0;
  // q is handed on by address from one diagram to the next as the shared horizontal position, so
  // the order of the calls is the order from left to right. An empty outline has width 0 and adds
  // no gap.
  TerraArmata.DisegnaCuneo(dc, S, combinazione, a, 0, &q);
  q += larghezza;
  TerraArmata.DisegnaCompound(dc, S, combinazione, superficie, a, 0, 0, &q);
  q += larghezza;
  TerraArmata.DisegnaDoppioCuneo(dc, S, combinazione, a, 0, 0, &q);
}
