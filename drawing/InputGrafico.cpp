/*
 * Holds the state of the graphical input window and turns the open project into a picture.
 * CalcolaEstensione derives the extents from the section and the mode, ImpostaVista builds the
 * view record from them, and the mapping, point conversion, grid and zoom methods work on that
 * record. DisegnaInput draws the layers with the fonts last built by CreaFont. The extents are
 * stored, not read live, so ImpostaVista must run again before a change of the project shows in
 * them.
 */
#include "drawing/InputGrafico.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "drawing/CarichiGrafica.h"
#include "drawing/DidascaliaDisegno.h"
#include "drawing/DisegnoCarichi.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "model/CarichiGeometria.h"
#include "model/Progetto.h"
#include "platform/CanvasVuoto.h"

namespace {

int A(double v) { return Arrotonda(v * ScalaDisegno, 1); }
int T(double v) { return static_cast<int>(v); }

}  // namespace

void TestoCondizione(std::string& testo, const CondizioneCarico& c) {
  static const char* const tipi[] = {"  *  PERMANENTE", "  *  PERMANENTE NS", "  *  VARIABILE", "  *  VARIABILE TF"};
  // The name may fill its array without a terminator, so the length is bounded by the array size.
  testo = std::string(c.nome, strnlen(c.nome, sizeof c.nome));
  if (c.tipo >= 0 && c.tipo < 4) testo += tipi[c.tipo];
}

InputGrafico::InputGrafico() {
  fontTesto_ = std::make_unique<TFont>(FontPredefinitoGrafica());
  fontQuote_ = std::make_unique<TFont>(FontPredefinitoGrafica());
  InizializzaFont();
  ImpostaVista();
}

InputGrafico::~InputGrafico() = default;

// --- Fonts ---

void InputGrafico::InizializzaFont() {
  const TFont base = FontPredefinitoGrafica();
  // Height 0 marks a logical font not set yet; one already chosen keeps its values.
  if (font.testo.lfHeight == 0) LogFontDaFont(&font.testo, &base, 0);
  if (font.quote.lfHeight == 0) LogFontDaFont(&font.quote, &base, 0);
  CreaFont();
}

void InputGrafico::CreaFont() {
  fontQuote_ = FontDaLogFont(&font.quote, font.coloreQuote);
  fontTesto_ = FontDaLogFont(&font.testo, font.coloreTesto);
}

// --- Extents, view, mapping ---

void InputGrafico::CalcolaEstensione() {
  const double S = ScalaDisegno;
  ymax = A(QuotaMassima());
  xmax = A(ProfiloMonte.Vuota() ? 0.0 : ProfiloMonte.Ultimo()->x);
  xmin = T(A(PuntoInizioValle.x) - OpzioniGrafiche.DistanzaQuoteVerticali);
  const double fondo = TerraArmata.contorno.Vuoto() ? 0.0 : TerraArmata.contorno.Minimo().y;
  ymin = T(std::min(T(fondo), T(PuntoInizioValle.y)) * S);
  if (modo == MODO_MAGLIA) {
    const MAGLIA_CENTRI& m = MagliaCentri;
    xmin = std::min(xmin, T(m.x0 * S));
    // nx steps of dx lead from x0 to the far edge: x0 = -2, nx = 5 and dx = 1 reach 3 m.
    xmax = std::max(xmax, T((m.x0 + m.nx * m.dx) * S));
    ymin = std::min(ymin, T(m.y0 * S));
    ymax = std::max(ymax, T((m.y0 + m.ny * m.dy) * S));
  }
  ymax += 50;
  xmax += 100;
  ymin -= 50;
}

void InputGrafico::ImpostaVista() {
  CalcolaEstensione();
  // The margin is 15% of the range: 2000 units of width give 300, and so a window extent of 2300.
  zoom.margineX = Arrotonda((xmax - xmin) * 0.15, 1);
  zoom.margineY = Arrotonda((ymax - ymin) * 0.15, 1);
  // The lower limit of 1 keeps the extent positive even when the range is empty or reversed.
  zoom.estensioneX = std::max(xmax - xmin + zoom.margineX, 1);
  zoom.estensioneY = std::max(ymax - ymin + zoom.margineY, 1);
  zoom.minX = xmin;
  zoom.minY = ymin;
  zoom.maxX = xmax;
  zoom.maxY = ymax;
}

void InputGrafico::ImpostaMappatura(TCanvas* canvas, const AreaGrafica& area) const {
  // The graphics window's mapping, on this window's view record.
  VistaGrafica mappa;
  mappa.zoom = zoom;
  mappa.ImpostaMappatura(canvas, area);
}

PointR InputGrafico::Logico(int x, int y, const AreaGrafica& area) const {
  // This canvas serves only to carry the window's mapping, so a point can be converted without the
  // window's own canvas.
  TCanvasVuoto canvas;
  ImpostaMappatura(&canvas, area);
  TPoint p{x, y};
  canvas.DPtoLP(&p, 1);
  return PointR(p.x, p.y);
}

TPoint InputGrafico::Dispositivo(double x, double y, const AreaGrafica& area) const {
  TCanvasVuoto canvas;
  ImpostaMappatura(&canvas, area);
  TPoint p{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  canvas.LPtoDP(&p, 1);
  return p;
}

PointR InputGrafico::Aggancia(double x, double y) const {
  // A copy, so that switching the snap off here leaves the project's options as they are.
  OPZIONI_GRAFICHE o = OpzioniGrafiche;
  // A step of zero or less is no grid: the position stays as it is.
  if (o.PassoGrigliaX <= 0.0 || o.PassoGrigliaY <= 0.0) o.SnapAttivo = 0;
  return AgganciaGriglia(o, x, y, ScalaDisegno);
}

// --- Drawing ---

std::vector<PointR> InputGrafico::PuntiGriglia() const {
  std::vector<PointR> punti;
  const OPZIONI_GRAFICHE& o = OpzioniGrafiche;
  const double px = o.PassoGrigliaX, py = o.PassoGrigliaY;
  if (!o.GrigliaVisibile || !(px > 0.0) || !(py > 0.0)) return punti;
  const double S = ScalaDisegno;
  const double sinistra = (zoom.minX - zoom.margineX) / S;
  const double basso = (zoom.minY - 2.5 * zoom.margineY) / S;
  const double destra = (zoom.maxX + zoom.margineX) / S;
  const double alto = (zoom.maxY + 2.5 * zoom.margineY) / S;
  const double colonne = std::floor((destra - sinistra) / px) + 2;
  const double righe = std::floor((alto - basso) / py) + 2;
  // The crosses are counted in floating point before one is made, so a tiny step can neither
  // overflow an int nor fill the memory.
  if (colonne * righe > static_cast<double>(MASSIMO_CROCI_GRIGLIA)) return punti;
  const int destraC = Arrotonda(destra, 100), altoC = Arrotonda(alto, 100);
  for (int g = 0;; ++g) {
    const double y = basso + g * py;
    for (int m = 0;; ++m) {
      const double x = sinistra + m * px;
      if (Arrotonda(x, 100) > destraC) break;
      // Aggancia returns metres, hence the second scaling. With the snap on, the crosses stand
      // where an edited point would snap.
      const PointR q = Aggancia(x * S, y * S);
      punti.emplace_back(q.x * S, q.y * S);
    }
    // Tested after the row is made, so the last row reaches or passes the top: from 0 to 1 with
    // step 0.4 the rows are 0, 0.4, 0.8 and 1.2. Columns are tested before, and 1.2 would be
    // dropped.
    if (Arrotonda(y, 100) >= altoC) break;
  }
  return punti;
}

void InputGrafico::DisegnaGriglia(QV_Dxf* dc) {
  if (!dc || !OpzioniGrafiche.GrigliaVisibile) return;
  const std::vector<PointR> punti = PuntiGriglia();
  if (punti.empty()) return;
  ImpostaPenna(dc, static_cast<TColor>(OpzioniGrafiche.ColoreGriglia), psSolid, 0, 1);
  ImpostaPennello(dc, clWhite, bsClear, 1);
  for (const PointR& p : punti) dc->Croce(p.x, p.y, 1.5, 1.0, 0.0);
  RipristinaPennaPennello(dc, 1, 1);
}

void InputGrafico::DisegnaBlocco(QV_Dxf* dc, bool aiuti) {
  if (!dc || TerraArmata.contorno.Vuoto()) return;
  ImpostaPennello(dc, clWhite, bsClear, 1);
  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  TerraArmata.DisegnaContorno(dc, ScalaDisegno, aiuti && mostraVertici);
  // The section origin belongs to the drawing: every dimension and profile
  // point is measured from it, on paper as on the screen.
  ImpostaPennello(dc, static_cast<TColor>(0x00FFFF), bsSolid, 0);
  dc->CerchioCentro(0, 0, 0.06 * ScalaDisegno);
  RipristinaPennaPennello(dc, 1, 1);
}

void InputGrafico::DisegnaInput(QV_Dxf* dc, const int* m, bool aiuti) {
  if (!dc) return;
  // An explicit mode affects this picture only; the window's own mode stays.
  const int v = m ? *m : modo;
  // The context borrows these pointers, and CreaFont replaces the fonts, so a context kept across
  // that call must be given the new ones.
  dc->FontTesto = fontTesto_.get();
  dc->FontQuote = fontQuote_.get();
  if (aiuti) DisegnaGriglia(dc);
  const double S = ScalaDisegno;
  const auto quote = [&] {
    TerraArmata.DisegnaQuote(dc, S, OpzioniGrafiche.QuotatureTotaliInput, OpzioniGrafiche.QuotatureParzialiInput);
  };
  // Ground, loads, water table and centres grid appear only for STRUTTURA_SPINTA. The order of the
  // calls matters, since later layers paint over earlier ones.
  if (DatiProgetto.tipoStruttura != STRUTTURA_SPINTA) {
    DisegnaStrati(dc);
    DisegnaBlocco(dc, aiuti);
    TerraArmata.DisegnaRinforzi(dc, S);
    quote();
  } else {
    DisegnaProfilo(dc, aiuti, 1);
    DisegnaStrati(dc);
    DisegnaBlocco(dc, aiuti);
    DisegnaCarichi(dc, condizione);
    TerraArmata.DisegnaRinforzi(dc, S);
    quote();
    DisegnaFalda(dc, aiuti && v == MODO_FALDA, 1);
    if (v == MODO_MAGLIA) {
      // Markers are 0.5% of the larger range, at most 10 units: a range of 1500 gives 7.5, while
      // 3000 would give 15 and is cut to 10.
      const double d = std::min(std::max(xmax - xmin, ymax - ymin) * 0.005, 10.0);
      DisegnaCentri(dc, CENTRI_MAGLIA, -1, &d);
    }
  }
  if (OpzioniGrafiche.MostraDidascalie)
    DisegnaDidascalie(dc, DidascalieInput, v, 0, &impaginatore.scala, 0, -1, -1, MODO_OGNI_FASE);
}

// --- Mode and condition ---

bool InputGrafico::CambiaModo(int m) {
  if (m == modo) return false;
  modo = m;
  // An action chosen in the old mode must not carry over to the elements of the new one.
  azione = AZIONE_NESSUNA;
  if (m == MODO_CARICHI && condizione >= CapacitaCondizioni) AmpliaCondizioni();
  ImpostaVista();
  return true;
}

void InputGrafico::CondizionePrecedente() {
  if (modo != MODO_CARICHI) return;
  // Stepping back stops at 2, so conditions 0 and 1 cannot be reached from here.
  condizione = std::max(condizione - 1, 2);
}

void InputGrafico::CondizioneSuccessiva() {
  if (modo != MODO_CARICHI) return;
  // The capacity is extended before the index moves: with 10 conditions and index 9, the step to
  // 10 needs more room.
  if (condizione + 1 > CapacitaCondizioni - 1) AmpliaCondizioni();
  ++condizione;
}

std::string InputGrafico::TestoCondizioneCorrente() const {
  std::string t;
  // The index is checked against the actual list, and one outside it gives an empty text.
  if (condizione >= 0 && condizione < static_cast<int>(Condizioni.size()))
    TestoCondizione(t, Condizioni[static_cast<size_t>(condizione)]);
  return t;
}

// --- Zoom and pan ---

// The graphics window's zoom steps, so that zoom in stops where a pan step
// still moves the view.
bool InputGrafico::ZoomAvanti() { return ::ZoomAvanti(zoom); }

bool InputGrafico::ZoomIndietro() { return ::ZoomIndietro(zoom); }

void InputGrafico::Adatta() {
  // The pan is cleared here because ImpostaVista leaves it alone.
  zoom.panX = 0;
  zoom.panY = 0;
  ImpostaVista();
}

void InputGrafico::PassoPan(int direzione) {
  if (direzione >= PAN_SINISTRA && direzione <= PAN_GIU) ::PassoPan(zoom, static_cast<ComandoPan>(direzione));
}

bool InputGrafico::ZoomTrascinato(int y) {
  const int d = y - zoom.mouseY;
  // The reference mouseY moves only when a step is taken, so small movements add up. From 100, y =
  // 85 does nothing, then y = 78 zooms in once and becomes the new reference. A longer jump still
  // makes a single step.
  if (std::abs(d) < PASSO_ZOOM_TRASCINATO) return false;
  if (d < 0)
    ZoomAvanti();
  else
    ZoomIndietro();
  zoom.mouseY = y;
  return true;
}

// --- Paging and captions ---

void InputGrafico::ImpaginaDisegno(IMPAGINATORE& imp) const {
  DISEGNO_PAGINA d;
  d.vista = modo;
  d.combinazione = -1;
  // The corners are top left and bottom right with y up, as last computed by CalcolaEstensione;
  // page -1 below leaves the placing to ImpaginaAutomatico.
  d.estensione = TQVRect(xmin, ymax, xmax, ymin);
  d.posizione = PointR(0, 0);
  d.pagina = -1;
  d.fattore = 1.0;
  d.attivo = 1;
  d.superficie = -1;
  d.riservato = -1;
  d.riservato2 = -1;
  imp.disegni.push_back(d);
}

DIDASCALIA InputGrafico::NuovaDidascalia() const {
  // Searched from the end, so the latest caption of this mode is the model. Its text and font are
  // copied too, and the box is shifted by its own size so as not to cover it.
  for (int i = DidascalieInput.Numero() - 1; i >= 0; --i) {
    const DIDASCALIA& ultima = *DidascalieInput[i];
    if (ultima.vista != modo) continue;
    DIDASCALIA d = ultima;
    d.box.Trasla(d.box.Larghezza(), d.box.Altezza());
    return d;
  }
  DIDASCALIA d;
  // The number counts the captions of every mode, so the first one of a mode need not be 1.
  std::snprintf(d.testo, sizeof d.testo, "Disegno %d", DidascalieInput.Numero() + 1);
  const TFont base = FontPredefinitoGrafica();
  LogFontDaFont(&d.font, &base, 0);
  d.colore = 0;
  d.vista = modo;
  d.visibile = 1;
  d.rotazione = 0;
  d.box = TQVRect(0, 0, 0, 0);
  return d;
}
