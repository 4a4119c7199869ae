/*
 * Works out how much of the drawing plane a view spans, maps that span onto a canvas and draws the
 * view's content. CalcolaMappatura comes first: it runs CalcolaEstremi and stores the result in
 * zoom, from which ImpostaMappatura sets up the canvas. DisegnaVista then draws in logical units
 * with y upwards, using the fonts ImpostaFont built. The extents start from project globals in
 * metres and become integer logical units through ScalaDisegno. The remaining methods keep the
 * selected combination, wedge and surface, and the one computed surface that Calcolata hands out
 * while it matches the selection.
 */
#include "drawing/VistaGrafica.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/CarichiGrafica.h"
#include "drawing/DidascaliaDisegno.h"
#include "drawing/Impaginatore.h"
#include "drawing/ModelloGrafica.h"
#include "drawing/StatoGrafica.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "model/AnalisiGlobale.h"
#include "model/Progetto.h"

namespace {

// Metres to logical units, rounded; used for coordinates taken straight from the project.
int A(double v) { return Arrotonda(v * ScalaDisegno, 1); }

// Truncates towards zero, so -3.7 becomes -3. The value must fit an int, since the cast is
// undefined beyond that range.
int T(double v) { return static_cast<int>(v); }

struct Blocco {
  PointR minimo, massimo;
  double larghezza = 0.0, altezza = 0.0;
};

Blocco IngombroBlocco() {
  Blocco b;
  // Without an outline there are no bounds to ask for; width and height stay 0.
  if (TerraArmata.contorno.Vuoto()) return b;
  TerraArmata.contorno.Ingombro(&b.minimo, &b.massimo);
  b.larghezza = b.massimo.x - b.minimo.x;
  b.altezza = b.massimo.y - b.minimo.y;
  return b;
}

// Takes the last point, not a maximum, so it is the right edge only for a profile listed from left
// to right.
double UltimaAscissaProfilo() { return ProfiloMonte.Vuota() ? 0.0 : ProfiloMonte.Ultimo()->x; }

// The largest x of the thrust wedges of every combination, m; 0 without.
double AscissaMassimaCunei() {
  double x = 0.0;
  for (const RisultatiSpinta& s : Spinte) {
    auto ingloba = [&x](const std::vector<CuneoCritico>& cunei) {
      for (const CuneoCritico& c : cunei)
        if (!c.cuneo.Vuoto()) x = std::max(x, c.cuneo.Massimo().x);
    };
    ingloba(s.cuneiStatici);
    // The seismic wedges are optional and may only be dereferenced when the combination has them.
    if (s.cuneiSismici) ingloba(*s.cuneiSismici);
  }
  return x;
}

struct Estremi {
  int xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // logical units
};

// What the extents of every view start from: the scale, the block and the
// distances of the dimension lines.
struct MisureVista {
  double S = 0.0;
  Blocco b;
  // Already in logical units: the extents add them to scaled coordinates without multiplying by S.
  double dh = 0.0, dv = 0.0, dh2 = 0.0, dv2 = 0.0;
};

MisureVista Misure() {
  MisureVista m;
  m.S = ScalaDisegno;
  m.b = IngombroBlocco();
  m.dh = OpzioniGrafiche.DistanzaQuoteOrizzontali;
  m.dv = OpzioniGrafiche.DistanzaQuoteVerticali;
  m.dh2 = OpzioniGrafiche.DistanzaQuoteOrizzontaliSuccessive;
  m.dv2 = OpzioniGrafiche.DistanzaQuoteVerticaliSuccessive;
  return m;
}

// The section: the default of every view.
Estremi EstremiSezione(const MisureVista& m) {
  const double S = m.S;
  const Blocco& b = m.b;
  Estremi e;
  // Keeps at least 50 units above zero, so a flat or low section still has some height.
  e.ymax = std::max(A(QuotaMassima()), 50);
  e.xmax = A(UltimaAscissaProfilo());
  e.xmin = T(A(PuntoInizioValle.x) - m.dv);
  e.ymin = A(std::min(PuntoInizioValle.y, b.minimo.y));
  int profondita = 0;
  // Depth to show below zero, as a positive number. For this structure it reaches 2.5 m under the
  // block: a base at -1 m with S = 100 gives 350. Otherwise the layer thicknesses add up, so 2 m
  // and 3 m give 500.
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE)
    profondita = T(-(b.minimo.y - 2.5) * S);
  else
    for (const cSuperficie& s : Strati) profondita += A(s.spessore);
  // Can only lower the bottom edge, so the deepest of the valley point, the block and the ground
  // decides.
  e.ymin = std::min({e.ymin, -T(PuntoInizioValle.y * S), -profondita});
  return e;
}

// Room left of and below the block for its dimension lines.
void MargineBlocco(const MisureVista& m, Estremi& e) {
  // Overwrites the section's edges instead of merging with them. A base at 0 with both distances
  // at 50 puts the bottom at -200: two dimension lines and 100 units to spare.
  e.ymin = T(m.S * m.b.minimo.y - (m.dh2 + m.dh) - 100);
  e.xmin = T(m.S * m.b.minimo.x - (m.dv2 + m.dv) - 100);
}

// Views 1, 3 and 4: the total pressures, or the thrust wedges.
void EstremiSpinte(const MisureVista& m, bool pressioni, Estremi& e) {
  const double S = m.S;
  const Blocco& b = m.b;
  MargineBlocco(m, e);
  e.ymax = std::max(T(S * b.massimo.y + m.dh2 + m.dh + 100), e.ymax);
  if (pressioni) {
    const double p = RisultatiGenerali.estremi[2], q = RisultatiGenerali.estremi[3];
    // Scales the pressures so that p takes 200 units, and guards the division when p is 0. With p
    // = 50, q = 25 and no water term, k is 4 and N is 300, which places the right edge 600 units
    // beyond the block.
    const double k = p != 0.0 ? 200.0 / p : 1.0;
    const double h = Spinte.empty() ? 0.0 : Spinte.front().valori360[2];
    const double N = (1000.0 * DatiProgetto.faldaPresente * h + p + q) * k;
    e.xmax = T(Arrotonda(S * b.massimo.x + N, 1) + 300);
  } else {
    // Wide enough for the wedges, which reach into the ground behind.
    e.xmax = A(AscissaMassimaCunei()) + 100;
  }
}

void EstremiPressioniInterne(const MisureVista& m, Estremi& e) {
  const double S = m.S;
  const Blocco& b = m.b;
  MargineBlocco(m, e);
  e.ymax = T(S * b.massimo.y + m.dh2 + m.dh + 100);
  // Leaves a second block width to the right of the block, plus the room for the vertical
  // dimension lines.
  e.xmax = T(m.dv2 + m.dv + S * b.massimo.x + S * b.larghezza + 100);
}

void EstremiFondazione(const MisureVista& m, Estremi& e) {
  const double S = m.S;
  const Blocco& b = m.b;
  e.xmin = T(S * b.minimo.x - (m.dv2 + m.dv) - 100);
  e.xmax = T(m.dv2 + m.dv + S * b.massimo.x + 100);
  // Half the length of the block's base, in metres: a 4 m base adds 2 m of depth below the block.
  // The base points are not requested when the outline is empty.
  const double meta =
      TerraArmata.contorno.Vuoto() ? 0.0 : TerraArmata.PuntoBaseMonte().Distanza(TerraArmata.PuntoBaseValle()) / 2;
  e.ymin = T(A(b.minimo.y - meta) - (m.dh + m.dh2) - 100);
  e.ymax = T(m.dv2 + m.dv + S * b.massimo.y + 100);
}

// The block, widened to the centres of the compound surfaces.
void EstremiCompound(const MisureVista& m, Estremi& e) {
  const double S = m.S;
  const Blocco& b = m.b;
  e.ymax = A(b.massimo.y);
  e.xmax = A(b.larghezza + b.massimo.x);
  e.xmin = A(b.minimo.x);
  e.ymin = A(b.minimo.y);
  // Must return before the merge below: the 1e10 starting values would still be in place and, once
  // scaled, would not fit an int.
  if (SuperficiComposte.empty()) return;
  double piccoloX = 1e10, piccoloY = 1e10, grandeX = 1e-10, grandeY = 1e-10;
  for (const cSuperficieScorrimento& s : SuperficiComposte) {
    const PointR c = s.cerchio.centro;
    piccoloX = std::min(piccoloX, c.x);
    piccoloY = std::min(piccoloY, c.y);
    grandeX = std::max(grandeX, c.x);
    grandeY = std::max(grandeY, c.y);
  }
  // The first surface decides for the whole list. For spirals the span reaches at least two block
  // widths to either side and two heights above, in whole metres: a block from 0 to 4 m gives -8
  // and 12.
  if (SuperficiComposte.front().tipo == SUPERFICIE_SPIRALE) {
    piccoloX = std::min(T(piccoloX), T(b.minimo.x - 2 * b.larghezza));
    grandeX = std::max(T(grandeX), T(b.massimo.x + 2 * b.larghezza));
    grandeY = std::max(T(grandeY), T(b.massimo.y + 2 * b.altezza));
  }
  e.xmin = std::min(e.xmin, T(piccoloX * S));
  e.xmax = std::max(e.xmax, T(grandeX * S));
  e.ymin = std::min(e.ymin, T(piccoloY * S));
  e.ymax = std::max(e.ymax, T(grandeY * S));
  // Added after the merge, so the outermost centre also gets half a block width of margin; a 4 m
  // block with S = 100 gains 200 units on each side.
  e.xmin = T(e.xmin - b.larghezza * S / 2);
  e.xmax = T(e.xmax + b.larghezza * S / 2);
}

// The section, widened to the centres and ends of the global surfaces.
void EstremiStabilita(const MisureVista& m, Estremi& e) {
  const double S = m.S;
  const Blocco& b = m.b;
  e.ymax = A(QuotaMassima());
  e.xmax = A(UltimaAscissaProfilo());
  e.xmin = T(A(PuntoInizioValle.x) - m.dv);
  e.ymin = T(std::min(T(b.minimo.y), T(PuntoInizioValle.y)) * S);
  int spessori = 0;
  for (const cSuperficie& s : Strati) spessori += A(s.spessore);
  e.ymin = std::min({e.ymin, -T(PuntoInizioValle.y), -spessori});
  if (SuperficiGlobali.empty()) return;
  double piccoloX = 1e10, piccoloY = 1e10, grandeX = 1e-10, grandeY = 1e-10;
  for (const cSuperficieScorrimento& s : SuperficiGlobali) {
    const PointR c = s.Centro();
    // P1 is counted only in the minima and P2 only in the maxima, so the span holds both ends
    // provided P1 is the left, lower end and P2 the right, upper one.
    piccoloX = std::min({piccoloX, c.x, s.P1.x});
    grandeX = std::max({grandeX, c.x, s.P2.x});
    piccoloY = std::min({piccoloY, c.y, s.P1.y});
    grandeY = std::max({grandeY, c.y, s.P2.y});
  }
  e.xmin = std::min(e.xmin, T(piccoloX * S));
  e.xmax = std::max(e.xmax, T(grandeX * S));
  e.ymin = std::min(e.ymin, T(piccoloY * S));
  e.ymax = std::max(e.ymax, T(grandeY * S));
}

// Views with force diagrams beside the block: those of the section (8, 10)
// leave room on the left too; the model's (15, 17) take their own width.
void EstremiDiagrammi(const MisureVista& m, bool sezione, Estremi& e) {
  const double S = m.S;
  const Blocco& b = m.b;
  const double a = sezione ? OpzioniGrafiche.AmpiezzaDiagramma : OpzioniGrafiche.AmpiezzaDiagrammaModello;
  e.ymax = A(b.massimo.y) + 50;
  e.ymin = A(b.minimo.y) - 50;
  e.xmax = A(b.massimo.x);
  e.xmin = T(A(b.minimo.x) - (sezione ? 100 : 0));
  // The amplitude is in metres, as it is scaled here with the coordinates. With a = 2, the block's
  // right edge at 4 m and S = 100, the view reaches (5 + 4 + 0.5) x 100 = 950.
  e.xmax = std::max(e.xmax, T((2.5 * a + b.massimo.x + 0.5) * S));
}

// The block with a margin of its own width on either side.
void EstremiBlocco(const MisureVista& m, Estremi& e) {
  const Blocco& b = m.b;
  e.ymax = A(b.massimo.y) + 100;
  e.xmax = T(A(b.massimo.x) + b.larghezza);
  e.xmin = T(A(b.minimo.x) - b.larghezza);
  e.ymin = A(b.minimo.y) - 100;
}

void EstremiDiagrammiSforzi(const MisureVista& m, Estremi& e) {
  const Blocco& b = m.b;
  e.ymax = A(b.massimo.y) + 100;
  // Five block widths measured from zero, not from the block's right edge: a 4 m block with S =
  // 100 gives 2100.
  e.xmax = A(5 * b.larghezza) + 100;
  e.xmin = -50;
  e.ymin = A(b.minimo.y) - 100;
}

}  // namespace

TFont FontPredefinitoGrafica() {
  TFont f;
  f.Name = "Times New Roman";
  // A negative height asks for the character height, without the internal leading that a positive
  // one would include.
  f.Height = -13;
  f.Charset = ANSI_CHARSET;
  f.Color = clBlack;
  return f;
}

// Both fonts exist from the start, so DisegnaVista has something to hand over even before
// ImpostaFont has run.
VistaGrafica::VistaGrafica() {
  fontTesto_ = std::make_unique<TFont>(FontPredefinitoGrafica());
  fontQuote_ = std::make_unique<TFont>(FontPredefinitoGrafica());
}

VistaGrafica::~VistaGrafica() = default;

// May be null: the model views then show the block alone.
ModelloGrafica* ModelloInGrafica = nullptr;

std::vector<std::string> VistaGrafica::NomiViste() {
  return {"Stratigrafia", "PressioniT",  "PressioniI",    "CuneoT ",        "CuneoT S",
          "PressioniF",   "Compound",    "StabilitàG",    "Tieback",        "CuneoI",
          "DoppioCuneo",  "DiaSforzi",   "Modello",       "Modi",           "SpostBlocchi",
          "SforziBlocchi", "SpostDinamica", "SforziDinamica", "Disattiva"};
}

// --- Fonts ---

void CompletaFontDisegno(FONT_DISEGNO& fontDisegno) {
  const TFont base = FontPredefinitoGrafica();
  for (FONT_VISTA& f : fontDisegno.viste) {
    // A height of 0 marks a font that was never set. Only those are filled in; chosen fonts and
    // the stored colours stay as they are.
    if (f.testo.lfHeight == 0) LogFontDaFont(&f.testo, &base, 0);
    if (f.quote.lfHeight == 0) LogFontDaFont(&f.quote, &base, 0);
  }
}

void VistaGrafica::CompletaFont() {
  CompletaFontDisegno(FontDisegno);
  ImpostaFont();
}

// The fonts belong to the view, so this has to run again after vista changes. The index is clamped
// to stay inside the array. The previous fonts are released here, and a drawing context keeps
// pointing to them until the next DisegnaVista.
void VistaGrafica::ImpostaFont() {
  const int v = std::clamp(vista, 0, FONT_DISEGNO::NumeroViste - 1);
  const FONT_VISTA& f = FontDisegno.viste[v];
  fontTesto_ = FontDaLogFont(&f.testo, f.coloreTesto);
  fontQuote_ = FontDaLogFont(&f.quote, f.coloreQuote);
}

// --- Extents and mapping ---

void VistaGrafica::CalcolaEstremi() {
  const MisureVista m = Misure();
  // The section comes first because views without a case of their own keep it whole, and
  // EstremiSpinte still reads its top edge.
  Estremi e = EstremiSezione(m);
  switch (vista) {
    case VISTA_PRESSIONI_TOTALI:
    case VISTA_CUNEO_STATICO:
    case VISTA_CUNEO_SISMICO: EstremiSpinte(m, vista == VISTA_PRESSIONI_TOTALI, e); break;
    case VISTA_PRESSIONI_INTERNE: EstremiPressioniInterne(m, e); break;
    case VISTA_PRESSIONI_FONDAZIONE: EstremiFondazione(m, e); break;
    case VISTA_COMPOUND: EstremiCompound(m, e); break;
    case VISTA_STABILITA: EstremiStabilita(m, e); break;
    case VISTA_TIEBACK:
    case VISTA_DOPPIO_CUNEO: EstremiDiagrammi(m, true, e); break;
    case VISTA_SFORZI_STATICI:
    case VISTA_SFORZI_DINAMICI: EstremiDiagrammi(m, false, e); break;
    case VISTA_CUNEI_INTERNI:
    case VISTA_MODELLO:
    case VISTA_MODI:
    case VISTA_SPOSTAMENTI_STATICI:
    case VISTA_SPOSTAMENTI_DINAMICI:
    case VISTA_TENSIONI_STATICHE:
    case VISTA_TENSIONI_DINAMICHE: EstremiBlocco(m, e); break;
    case VISTA_DIAGRAMMI_SFORZI: EstremiDiagrammiSforzi(m, e); break;
    default: break;
  }
  // An empty project leaves nothing to span: the mapping must never divide by zero.
  xmin = e.xmin;
  ymin = e.ymin;
  xmax = std::max(e.xmax, e.xmin + 1);
  ymax = std::max(e.ymax, e.ymin + 1);
}

// Resets the zoom to the whole view but leaves panX and panY alone. A span of 1000 gets a margin
// of 150 and an extension of 1150; since ImpostaMappatura centres the drawing, about 75 units fall
// on each side.
void VistaGrafica::CalcolaMappatura() {
  CalcolaEstremi();
  zoom.margineX = Arrotonda((xmax - xmin) * 0.15, 1);
  zoom.margineY = Arrotonda((ymax - ymin) * 0.15, 1);
  zoom.estensioneX = std::max(xmax + zoom.margineX - xmin, 1);
  zoom.estensioneY = std::max(ymax + zoom.margineY - ymin, 1);
  zoom.maxX = xmax;
  zoom.maxY = ymax;
  zoom.minX = xmin;
  zoom.minY = ymin;
}

void VistaGrafica::ImpostaMappatura(TCanvas* canvas, const AreaGrafica& area) const {
  if (!canvas) return;
  const int W = std::max(area.larghezza - area.barraDestra, 1);
  const int H = std::max(area.altezza - area.barraSotto - area.barraSopra, 1);
  // The order matters: in isotropic mode the window extent has to be set before the viewport
  // extent, which is then shrunk to keep the two axes equal. Both origins go to zero so that the
  // conversion below measures scale alone.
  canvas->SetMapMode(MM_ISOTROPIC);
  canvas->SetWindowOrgEx(0, 0);
  canvas->SetViewportOrgEx(0, 0);
  // A zoom can shrink the extents; a zero one would divide by zero.
  canvas->SetWindowExtEx(std::max(zoom.estensioneX, 1), std::max(zoom.estensioneY, 1));
  // The negative height turns the y axis upwards.
  canvas->SetViewportExtEx(W, -H);
  TPoint angoli[2] = {{W, area.altezza - area.barraSotto - area.barraSopra}, {0, area.barraSopra}};
  canvas->DPtoLP(angoli, 2);
  const TPoint medio{(angoli[0].x + angoli[1].x) / 2, (angoli[0].y + angoli[1].y) / 2};
  // The logical point where the origin must fall for the middle of the extents to land on the
  // middle of the area, shifted by the pan. With the middle at (500, -300) and extents 0 to 400 by
  // 0 to 200, it is (300, -400). It is converted to pixels while the origin is still zero, then
  // applied.
  TPoint origine{medio.x + zoom.panX - (zoom.maxX + zoom.minX) / 2, medio.y + zoom.panY - (zoom.maxY + zoom.minY) / 2};
  canvas->LPtoDP(&origine, 1);
  canvas->SetViewportOrgEx(origine.x, origine.y);
}

// --- View dispatcher ---

namespace {

// Puts the window's view and combination back on every exit.
class VistaSalvata {
public:
  VistaSalvata(int& vista, int& combinazione) : v_(vista), c_(combinazione), vista_(vista), combinazione_(combinazione) {}
  ~VistaSalvata() {
    v_ = vista_;
    c_ = combinazione_;
  }
  // A copy would write the saved values back a second time, at its own exit.
  VistaSalvata(const VistaSalvata&) = delete;
  VistaSalvata& operator=(const VistaSalvata&) = delete;

private:
  int& v_;
  int& c_;
  int vista_, combinazione_;
};

}  // namespace

// Null pointers keep the current view or combination; otherwise the values replace the members for
// this call only, so the code below sees them as the selection. Fonts and extents are used as they
// stand, so they must already be set up for the view being drawn.
void VistaGrafica::DisegnaVista(QV_Dxf* dc, const int* v, const int* c) {
  if (!dc) return;
  dc->FontQuote = fontQuote_.get();
  dc->FontTesto = fontTesto_.get();
  // 0.4% of the larger span, at most 10 units: a span of 1000 gives 4, one of 5000 is held at 10.
  const double g = std::min(std::max(xmax - xmin, ymax - ymin) * 0.01 * 0.4, 10.0);
  // Has to be built before the overrides, or it would save and restore those instead.
  VistaSalvata salvata(vista, combinazione);
  if (v) vista = *v;
  if (c) combinazione = *c;

  const double S = ScalaDisegno;
  switch (vista) {
    case VISTA_SEZIONE:
      DisegnaSezione(dc);
      if (DatiProgetto.risultatiPresenti) DisegnaCarichiCombinazione(dc);
      break;
    case VISTA_PRESSIONI_TOTALI:
    case VISTA_PRESSIONI_INTERNE:
      DisegnaBloccoPieno(dc);
      DisegnaPressioni(dc);
      break;
    case VISTA_CUNEO_STATICO:
    case VISTA_CUNEO_SISMICO:
      if (stratiNeiCunei) DisegnaTerreni(dc);
      DisegnaBloccoPieno(dc);
      DisegnaCuneoSpinta(dc, cuneo);
      break;
    case VISTA_PRESSIONI_FONDAZIONE:
      DisegnaBloccoPieno(dc);
      DisegnaPressioniFondazione(dc);
      break;
    case VISTA_COMPOUND:
      DisegnaVistaCompound(dc, mostraStrisce);
      break;
    case VISTA_STABILITA:
      DisegnaCentri(dc, CENTRI_GLOBALI, combinazione, &g);
      DisegnaVistaStabilita(dc);
      break;
    case VISTA_TIEBACK:
      // -1 means no wedge is selected.
      if (cuneo != -1) DisegnaCunei(dc);
      if (DatiProgetto.risultatiPresenti)
        TerraArmata.DisegnaVerificheInterne(dc, S, combinazione, OpzioniGrafiche.AmpiezzaDiagramma,
                                            OpzioniGrafiche.TipoDiagramma);
      break;
    case VISTA_CUNEI_INTERNI:
      DisegnaBlocco(dc);
      DisegnaCunei(dc);
      break;
    case VISTA_DOPPIO_CUNEO:
      DisegnaVistaDoppioCuneo(dc);
      break;
    case VISTA_DIAGRAMMI_SFORZI:
      DisegnaDiagrammiSforzi(dc);
      break;
    default:
      // The displacement-model views: the block they stand on.
      if (vista > VISTA_DIAGRAMMI_SFORZI && vista < NUMERO_VISTE) {
        DisegnaBloccoPieno(dc);
        if (ModelloInGrafica) ModelloInGrafica->Disegna(dc, vista);
      }
      break;
  }
  if (diagrammaRinforzi && (vista == VISTA_COMPOUND || vista == VISTA_TIEBACK || vista == VISTA_DOPPIO_CUNEO))
    TerraArmata.DisegnaDiagrammaForze(dc, S, combinazione, -1);

  if (OpzioniGrafiche.MostraDidascalie) {
    const int layer = LayerDxf.Corrente;
    // Captions go on the titles layer; the previous layer is put back so that later drawing does
    // not end up there too.
    LayerDxf.Corrente = LAYER_TITOLI;
    // Any-phase mode: a caption edited in this window keeps showing here.
    DisegnaDidascalie(dc, DidascalieGrafica, vista, combinazione + 1, &ImpaginatoreGrafica.scala, 0, -1, -2,
                      MODO_OGNI_FASE);
    LayerDxf.Corrente = layer;
  }
}

// --- Combination and wedges ---

void VistaGrafica::AggiornaCombinazione() {
  // The envelope (-1) has no loads of its own to read, so whatever was loaded before stays.
  if (combinazione >= 0) CaricaCarichiCombinazione(combinazione);
}

void VistaGrafica::ImpostaCombinazioneSuperficie(int c, int s) {
  combinazione = c;
  superficie = s;
  AggiornaCombinazione();
}

// Views other than global stability share the compound list.
int FamigliaSuperfici(int v) { return v == VISTA_STABILITA ? VISTA_STABILITA : VISTA_COMPOUND; }

const std::vector<cSuperficieScorrimento>& SuperficiDellaFamiglia(int v) {
  return FamigliaSuperfici(v) == VISTA_STABILITA ? SuperficiGlobali : SuperficiComposte;
}

void VistaGrafica::CalcolaSuperficie(int v, int indice, int combinazione, cAnalisiGlobale& analisi) {
  const int famiglia = FamigliaSuperfici(v);
  const std::vector<cSuperficieScorrimento>& superfici = SuperficiDellaFamiglia(v);
  // Marked as not computed before anything else, and as valid only after Calcola has returned, so
  // a bad index or an exception leaves Calcolata returning null.
  calcolata.famiglia = calcolata.indice = -1;
  if (indice < 0 || indice >= static_cast<int>(superfici.size())) {
    calcolata.superficie = {};
    return;
  }
  // Works on a copy, so the surface in the project's list is not altered. The combination used is
  // the parameter, which hides the member of the same name.
  calcolata.superficie = superfici[static_cast<size_t>(indice)];
  analisi.Calcola(calcolata.superficie, combinazione);
  calcolata.famiglia = famiglia;
  calcolata.indice = indice;
}

const cSuperficieScorrimento* VistaGrafica::Calcolata() const {
  // Matches index and family, because the same index also exists in the other list. The pointer
  // leads into this object, and the next CalcolaSuperficie overwrites what it shows.
  const bool suaSuperficie = calcolata.indice >= 0 && calcolata.indice == superficie &&
                             calcolata.famiglia == FamigliaSuperfici(vista);
  return suaSuperficie ? &calcolata.superficie : nullptr;
}

// Brings the selection back in line with the project. With results it starts at the first
// combination with no wedge selected and loads its loads; without them it falls back to the
// section and drops the loads kept from before.
void VistaGrafica::Reimposta() {
  calcolata = {};
  if (DatiProgetto.risultatiPresenti) {
    combinazione = 0;
    cuneo = -1;
    AggiornaCombinazione();
  } else {
    vista = VISTA_SEZIONE;
    carichi.clear();
    diagrammaCarichi.clear();
  }
}

// Moves to the next wedge that is not empty, wrapping at the ends. With 5 positions, stepping +1
// from 4 when wedge 0 is empty selects 1. The envelope has no wedges of its own, so nothing moves
// there.
void VistaGrafica::SpostaCuneo(int passo) {
  if (combinazione < 0 || combinazione >= static_cast<int>(Spinte.size())) return;
  const RisultatiSpinta& r = Spinte[static_cast<size_t>(combinazione)];
  const bool interni = vista == VISTA_TIEBACK || vista == VISTA_CUNEI_INTERNI;
  const std::vector<CuneoCritico>* cunei = &r.cuneiStatici;
  if (interni) cunei = r.cuneiStaticiFacciata ? &*r.cuneiStaticiFacciata : nullptr;
  // The count comes from the vertices of the pressure line, not from the wedge list, which may be
  // shorter or absent; positions beyond the list therefore count as empty.
  const int n = (interni ? PoligoniSpinta.LineaPressioni : PoligoniSpinta.LineaPressioniTotali).NumeroVertici();
  if (n <= 0) return;
  const auto vuoto = [&](int i) {
    return !cunei || i >= static_cast<int>(cunei->size()) || (*cunei)[static_cast<size_t>(i)].cuneo.Vuoto();
  };
  int i = cuneo;
  // One full turn at most: when every wedge is empty the selection stays.
  for (int giri = 0; giri < n; ++giri) {
    i = IndiceConPasso(i, passo, n);
    if (!vuoto(i)) {
      cuneo = i;
      return;
    }
  }
}
