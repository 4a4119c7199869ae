/*
 * Draws the stored results of one layer as bands and labels, and looks up the force those labels
 * show. A layer becomes an index in the block, the index and the combination lead to a result
 * record, and the record gives a number or a coloured length. The lookups answer null for a result
 * that is not there, which the callers turn into a force of 0 or an empty band. Pens and brushes
 * are set before a band is drawn and restored before the function returns.
 */
#include "model/RinforzoDisegno.h"

#include "controls/Unita.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoTesto.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"
#include "model/RinforzoVerifiche.h"

namespace {

constexpr TColor COLORE_VUOTO = RGB(255, 255, 200);

// Finds the index from the address, so r must be the element held in TerraArmata.rinforzi. A copy
// of a layer gives -1, for which RecordCuneo finds no result.
int IndiceNelBlocco(const cRinforzo& r) {
  const auto& v = TerraArmata.rinforzi;
  if (v.empty() || &r < v.data() || &r >= v.data() + v.size()) return -1;
  return static_cast<int>(&r - v.data());
}

// In the double wedge view c picks the surface itself, and the record is read at its combination
// 0. Every other view takes `superficie` as the surface and first translates c into that surface's
// own combination index.
const RisultatoRinforzoSuperficie* RecordSuperficie(int indice, int c, int vista, int superficie) {
  if (vista == VISTA_RINFORZI_DOPPIO_CUNEO) {
    if (c < 0 || c >= static_cast<int>(SuperficiDoppioCuneo.size())) return nullptr;
    return SuperficiDoppioCuneo[static_cast<size_t>(c)].RisultatoRinforzo(0, indice);
  }
  if (superficie < 0 || superficie >= static_cast<int>(SuperficiComposte.size())) return nullptr;
  const cSuperficieScorrimento& s = SuperficiComposte[static_cast<size_t>(superficie)];
  return s.RisultatoRinforzo(s.IndiceCombinazione(c), indice);
}

// Rows may differ in length, so c is tested against the row of this layer. The null past the end
// of a row also ends the search for the maximum in ForzaRinforzoVista.
const RisultatiRinforzo* RecordCuneo(int indice, int c) {
  const size_t i = static_cast<size_t>(indice), k = static_cast<size_t>(c);
  if (indice < 0 || c < 0 || i >= RisultatiRinforzi.size() || k >= RisultatiRinforzi[i].size()) return nullptr;
  return &RisultatiRinforzi[i][k];
}

void Banda(QV_Dxf* dc, double x1, double x2, double y, double spessore, double scala) {
  const PointR p[4] = {{x1, y - spessore / 2}, {x2, y - spessore / 2}, {x2, y + spessore / 2}, {x1, y + spessore / 2}};
  dc->PoligonoR(p, 4, scala);
}

}  // namespace

double ForzaRinforzoVista(const cRinforzo& r, int c, int vista, int superficie) {
  const int i = IndiceNelBlocco(r);
  if (vista == VISTA_RINFORZI_CUNEO) {
    if (c >= 0) {
      const RisultatiRinforzo* x = RecordCuneo(i, c);
      return x ? x->Forza(MECCANISMO_PLANARE) : 0.0;
    }
    double massimo = 0.0;
    // The first force is taken as it is, so forces of -5 and -3 give -3 and not the starting 0.
    bool primo = true;
    for (int k = 0; const RisultatiRinforzo* x = RecordCuneo(i, k); ++k) {
      massimo = primo ? x->Forza(MECCANISMO_PLANARE) : Max(massimo, x->Forza(MECCANISMO_PLANARE));
      primo = false;
    }
    return massimo;
  }
  const RisultatoRinforzoSuperficie* s = RecordSuperficie(i, c, vista, superficie);
  return s ? s->forza : 0.0;
}

TColor ColoreBandaRinforzo(int vista) {
  switch (vista) {
    case VISTA_RINFORZI_CUNEO: return RGB(240, 120, 0);
    case VISTA_RINFORZI_DOPPIO_CUNEO: return RGB(102, 120, 0);
    case VISTA_RINFORZI_COMPOUND: return RGB(128, 120, 240);
    case VISTA_RINFORZI_MODELLO: return RGB(166, 202, 240);
    default: return RGB(192, 220, 192);
  }
}

void DisegnaEtichettaRinforzo(const cRinforzo& r, QV_Dxf* dc, int c, double x, double scala, int vista,
                              int superficie, const double* forza) {
  if (!dc || !dc->Canvas) return;
  TCanvas& canvas = *dc->Canvas;
  const double f = forza ? *forza : ForzaRinforzoVista(r, c, vista, superficie);
  const std::string testo = "z =" + FormattaValore(r.y, LUNG1, 2) + " " + NomeUnita(LUNG1) + " - " +
                            (vista == VISTA_RINFORZI_COMPOUND ? "F" : "S") + " =" + FormattaValore(f, QLINEARE, 2) +
                            " " + NomeUnita(QLINEARE);
  // The text offset is added after scaling, so the gap stays two letter widths at any scale: x =
  // 3, scala = 100 and w = 10 put the label at 320.
  const int w = canvas.TextWidth("M");
  const int modo = canvas.SetBkMode(TRANSPARENT);
  const int allineamento = canvas.SetTextAlign(TA_LEFT | TA_TOP);
  ScriviTestoFormattato(dc, Arrotonda(scala * x + 2 * w), Arrotonda(scala * r.y + w), testo, 0);
  canvas.SetTextAlign(allineamento);
  canvas.SetBkMode(modo);
}

// x2 comes before x1 in the parameters, and the label hangs at x2. Without a canvas the band is
// still drawn, but the label is skipped.
void DisegnaBandaRinforzo(const cRinforzo& r, QV_Dxf* dc, int c, double x2, double x1, double spessore, double scala,
                          int vista, int superficie, const double* forza) {
  if (!dc) return;
  ImpostaPennello(dc, ColoreBandaRinforzo(vista), bsSolid, 1);
  Banda(dc, x1, x2, r.y, spessore, scala);
  RipristinaPennaPennello(dc, 1, 0);
  DisegnaEtichettaRinforzo(r, dc, c, x2, scala, vista, superficie, forza);
}

void DisegnaUtilizzoRinforzo(const cRinforzo& r, QV_Dxf* dc, int indice, int c, double x, double lunghezza,
                             double spessore, double scala, int vista, int superficie) {
  if (!dc) return;
  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  ImpostaPennello(dc, COLORE_VUOTO, bsSolid, 1);
  Banda(dc, x, x + lunghezza, r.y, spessore, scala);
  // Starts with `disegna` false, so a missing record leaves just the empty band.
  UtilizzoRinforzo u;
  if (vista == VISTA_RINFORZI_CUNEO) {
    const RisultatiRinforzo* x0 = RecordCuneo(indice, c);
    // The type comes from r and the results from `indice`, so both must refer to the same layer.
    const int tip = indice >= 0 && indice < TerraArmata.NumeroRinforzi() ? r.tipologia : -1;
    if (x0 && tip >= 0 && tip < static_cast<int>(TipologieRinforzo.size()))
      u = UtilizzoDaFattore(FsMinimoRinforzo(*x0, TipologieRinforzo[static_cast<size_t>(tip)], MECCANISMO_PLANARE, 1,
                                             nullptr, nullptr, RegoleVerifiche(OpzioniAnalisi, OpzioniRinforzi)));
  } else if (const RisultatoRinforzoSuperficie* s = RecordSuperficie(indice, c, vista, superficie)) {
    u = UtilizzoDaSuperficie(*s);
  }
  if (u.disegna) {
    const TColor colore = u.insufficiente ? clRed : vista == VISTA_RINFORZI_CUNEO ? RGB(0, 255, 128) : RGB(0, 128, 255);
    ImpostaPennello(dc, colore, bsSolid, 0);
    // With a length of 4 m, u = 0.75 fills 3 m; u = 1.6 stops at 4 m, and only the red tells that
    // the layer fails.
    Banda(dc, x, x + lunghezza * Min(u.u, 1.0), r.y, spessore, scala);
  }
  RipristinaPennaPennello(dc, 1, 1);
}
