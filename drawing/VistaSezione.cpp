// The section view of the graphics window and the drawings of the strata and
// of the block that the check views share.
#include <algorithm>
#include <cmath>

#include "drawing/CarichiGrafica.h"
#include "drawing/DisegnoCarichi.h"
#include "drawing/DisegnoSezione.h"
#include "drawing/Impaginatore.h"
#include "drawing/VistaGrafica.h"
#include "geometry/Disegno.h"
#include "controls/DisegnoQuote.h"
#include "geometry/QV_Dxf.h"
#include "model/ParametriProgetto.h"
#include "model/PoligonoTerreno.h"
#include "model/Progetto.h"
#include "model/ValoriAutomatici.h"

namespace {

// Two loads closer than this are one for the breaks of the load diagram.
constexpr double TOLLERANZA_DIAGRAMMA = 0.001;

}  // namespace

// For views that need no extension: both points stay at (0, 0), and the answer about missing
// strata is dropped.
void VistaGrafica::DisegnaTerreni(QV_Dxf* dc, double scostamentoEtichetta) {
  DisegnaTerreni(dc, scostamentoEtichetta, PointR(), PointR());
}

// Works in two passes: the first paints the strata from the top down, the second writes the
// labels. Written together, a label could be covered by the fill of a stratum painted later.
bool VistaGrafica::DisegnaTerreni(QV_Dxf* dc, double scostamentoEtichetta, const PointR& sinistra,
                                  const PointR& destra) {
  if (!dc) return false;
  const std::vector<cPoligono> poligoni = PoligoniTerreno(ProgettoCorrente, sinistra, destra);
  if (poligoni.empty()) return false;
  // Without a canvas there is nothing to paint on, though the strata are there.
  if (!dc->Canvas) return true;
  TCanvas& canvas = *dc->Canvas;
  const int h = canvas.TextHeight("M");
  canvas.SetTextAlign(TA_CENTER | TA_BOTTOM);
  canvas.SetBkMode(TRANSPARENT);
  const double S = ScalaDisegno;
  const double X = S * (ProfiloMonte.Vuota() ? 0.0 : ProfiloMonte.Ultimo()->x);
  double alto = 0.0;
  // Polygon i belongs to stratum i; the shorter list sets the limit, so neither is read past its
  // end.
  const size_t n = std::min(poligoni.size(), Strati.size());
  for (size_t i = 0; i < n; ++i) {
    const cSuperficie& s = Strati[i];
    // Levels start at 0 and go down by the thickness: strata of 2 and 3 cover 0 to -2 and -2 to
    // -5. alto must therefore be updated at the end of every pass.
    const double basso = alto - s.spessore;
    const bool indice = s.terreno >= 0 && s.terreno < static_cast<int>(Terreni.size());
    const TERRENO* t = indice ? &Terreni[static_cast<size_t>(s.terreno)] : nullptr;
    // White stands in both for a missing soil and for fills switched off; in the second case the
    // hatch style of the soil is still used.
    const TColor colore = t && OpzioniGrafiche.FillaturaTerreni ? t->colore : RGB(255, 255, 255);
    ImpostaPennello(dc, colore, t ? static_cast<TBrushStyle>(t->fillatura) : bsSolid, 0);
    poligoni[i].Disegna(dc, S, PointR{});
    // Touches just the labels that have no position yet, leaving placed ones where they are. With
    // X = 800, offset 25, top level 0 and text height 20 the label goes to (825, -80). It has to
    // happen before the second loop, which reads puntoLontano.
    if (s.puntoLontano.x == PUNTO_NON_COLLOCATO) ImpostaEtichettaAutomatica(i, PointR(X + scostamentoEtichetta, alto * S - 4 * h));
    if (OpzioniGrafiche.QuotaStrati) {
      const PointR punti[2] = {{0.0, basso * S}, {0.0, alto * S}};
      DisegnaQuote(dc, punti, 2, 0, static_cast<int>(X + 20), LUNG1, 2, dc->FontQuote, PointR{}, 1, 1.0, 0);
    }
    alto = basso;
  }
  // Without results the combination index has no meaning, so the labels are asked for with -1.
  const int c = DatiProgetto.risultatiPresenti ? combinazione : -1;
  for (size_t i = 0; i < n; ++i)
    ScriviEtichettaTerreno(dc, Strati[i].terreno, Strati[i].puntoLontano.x, Strati[i].puntoLontano.y, c);
  return true;
}

void VistaGrafica::DisegnaBlocco(QV_Dxf* dc) {
  if (!dc || TerraArmata.contorno.Vuoto()) return;
  // The clear brush leaves the strata already painted behind the block visible.
  ImpostaPennello(dc, clWhite, bsClear, 1);
  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  TerraArmata.DisegnaContorno(dc, ScalaDisegno, 0);
  RipristinaPennaPennello(dc, 1, 1);
  DisegnaStrati(dc);
  TerraArmata.DisegnaRinforzi(dc, ScalaDisegno);
}

void VistaGrafica::DisegnaBloccoPieno(QV_Dxf* dc) {
  if (!dc || TerraArmata.contorno.Vuoto()) return;
  // Views 0 to 11 get the darker grey and the dimensions; from view 12 on the block is a paler
  // background without dimensions, over which the model is drawn.
  const bool risultati = vista <= VISTA_DIAGRAMMI_SFORZI;
  ImpostaPennello(dc, risultati ? RGB(225, 225, 225) : RGB(244, 244, 244), bsSolid, 1);
  TerraArmata.DisegnaContorno(dc, ScalaDisegno, 1);
  RipristinaPennaPennello(dc, 1, 0);
  if (risultati)
    TerraArmata.DisegnaQuote(dc, ScalaDisegno, OpzioniGrafiche.QuotatureTotali, OpzioniGrafiche.QuotatureParziali);
}

void VistaGrafica::DisegnaSezione(QV_Dxf* dc) {
  if (!dc) return;
  const double S = ScalaDisegno;
  if (DatiProgetto.tipoStruttura != STRUTTURA_IMPATTO_COLATE) {
    // The order is that of painting: filled strata first, then the block, its dimensions and the
    // water table, which would be hidden if drawn earlier.
    DisegnaTerreni(dc);
    DisegnaBlocco(dc);
    TerraArmata.DisegnaQuote(dc, S, OpzioniGrafiche.QuotatureTotali, OpzioniGrafiche.QuotatureParziali);
    if (DatiProgetto.faldaPresente) DisegnaFalda(dc, 0, 1);
    return;
  }
  // Debris flow: the deposits after the step shown, no strata, no water table.
  if (!TerraArmata.contorno.Vuoto()) {
    // The combination index serves as the step: index 0 asks for step 1, and -1 for step 0. A
    // level 2 below the base is put in front and, after the reversal, ends up last, so the lowest
    // polygon has a bottom.
    Lista<double> quote = QuoteColate(DatiColata, TerraArmata.contorno.Minimo().y, combinazione + 1);
    quote.Inserisci(0, TerraArmata.contorno.Minimo().y - 2.0);
    quote.Inverti();
    const std::vector<cPoligono> colate = PoligoniColate(quote);
    if (!colate.empty()) {
      ImpostaPennello(dc, RGB(192, 192, 192), bsSolid, 0);
      for (size_t i = 0; i < colate.size(); ++i) {
        // The last polygon takes the colour of the first stratum's soil, if that soil exists;
        // otherwise it keeps the grey of the deposits.
        if (i + 1 == colate.size() && !Strati.empty() && Strati.front().terreno >= 0 &&
            Strati.front().terreno < static_cast<int>(Terreni.size()))
          ImpostaPennello(dc, Terreni[static_cast<size_t>(Strati.front().terreno)].colore, bsSolid, 0);
        colate[i].Disegna(dc, S, PointR{});
      }
    }
  }
  DisegnaBlocco(dc);
  TerraArmata.DisegnaQuote(dc, S, OpzioniGrafiche.QuotatureTotali, OpzioniGrafiche.QuotatureParziali);
}

void VistaGrafica::CaricaCarichiCombinazione(int c) {
  carichi.clear();
  for (const MoltiplicatoreCarico& m : MoltiplicatoriCarichi(ProgettoCorrente, c))
    carichi.push_back({m.carico, m.moltiplicatore});
  // Cleared before the early return, so a combination without loads does not keep the diagram of
  // the previous one.
  diagrammaCarichi.clear();
  if (carichi.empty()) return;
  diagrammaCarichi = DiagrammaCarichi(carichi);
}

void VistaGrafica::DisegnaCarichiCombinazione(QV_Dxf* dc) {
  if (!dc || !DatiProgetto.risultatiPresenti) return;
  const double S = ScalaDisegno;
  if (!diagrammaCarichi.empty()) {
    ImpostaPennello(dc, RGB(128, 128, 128), bsVertical, 1);
    // A scale of 0 would divide by zero and is replaced by 1000. With that value, a load of 2000
    // over y0 = 5 is drawn at height 2 + 5 = 7 before scaling by S.
    const double k = OpzioniGrafiche.ScalaCarichiDistribuiti == 0.0 ? 1000.0 : OpzioniGrafiche.ScalaCarichiDistribuiti;
    const double y0 = QuotaMassimaCarichi();
    std::vector<PointR> corrente;
    for (size_t i = 0; i < diagrammaCarichi.size(); ++i) {
      const PointR& p = diagrammaCarichi[i];
      corrente.emplace_back(S * p.x, S * (p.y / k + y0));
      if (i + 1 < diagrammaCarichi.size()) {
        const PointR& q = diagrammaCarichi[i + 1];
        // A return to zero closes one loaded stretch: each is its own area.
        if (std::abs(q.y - p.y) < TOLLERANZA_DIAGRAMMA && std::abs(p.y) < TOLLERANZA_DIAGRAMMA && corrente.size() > 1) {
          dc->PoligonoR(corrente.data(), static_cast<int>(corrente.size()), 1.0);
          corrente.clear();
        }
      }
    }
    // The last stretch has no following point to close it, so it is drawn after the loop. The
    // points already contain S, hence the scale 1.
    if (corrente.size() > 1) dc->PoligonoR(corrente.data(), static_cast<int>(corrente.size()), 1.0);
  }
  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  // Loads whose tipo is 1 are drawn singly, in addition to the diagram. The index check skips
  // entries that no longer match a load in Carichi.
  for (const CaricoCombinazione& c : carichi)
    if (c.carico >= 0 && c.carico < static_cast<int>(Carichi.size()) && Carichi[static_cast<size_t>(c.carico)].tipo == 1)
      DisegnaCarico(dc, Carichi[static_cast<size_t>(c.carico)]);
  RipristinaPennaPennello(dc, 1, 1);
}
