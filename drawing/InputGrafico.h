#pragma once
// What the graphical input window edits and shows, without the window: the
// editing mode and action, the load condition shown, the extents and the view
// record, the drag in progress, and every edit the mouse makes. Edits go into
// the open project through the model's own operations, and each one that
// changes the project is announced with the change message (all four bits).
//
// Positions come in logical units (metres times ScalaDisegno, y up); the
// window converts mouse positions with the mapping kept here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/DisegnoSezione.h"
#include "drawing/Impaginatore.h"
#include "drawing/InterazioneGrafica.h"
#include "drawing/VistaGrafica.h"
#include "geometry/Poligono.h"
#include "geometry/PointR.h"
#include "model/Carichi.h"
#include "model/OpzioniGrafiche.h"
#include "platform/CanvasTipi.h"

class QV_Dxf;
class TCanvas;
struct TFont;

inline constexpr int MODO_NESSUNO = -1;
inline constexpr int MODO_PROFILO = 0;
inline constexpr int MODO_FALDA = 1;
inline constexpr int MODO_BLOCCO = 2;
inline constexpr int MODO_CARICHI = 3;
inline constexpr int MODO_MAGLIA = 4;

inline constexpr int AZIONE_NESSUNA = -1;
inline constexpr int AZIONE_INSERISCI = 0;
inline constexpr int AZIONE_MODIFICA = 1;
inline constexpr int AZIONE_SPOSTA = 2;
inline constexpr int AZIONE_ELIMINA = 3;

// Every edit of this window tells the main window all four change bits.
inline constexpr int MSG_INPUT = 15;
// Picking distance, m.
inline constexpr double TOLLERANZA_SCELTA = 1.0;
// The picked element is the whole centres grid.
inline constexpr int SCELTA_MAGLIA = -2;
// A window extent may not grow past this by zooming out.
inline constexpr int ESTENSIONE_MASSIMA_INPUT = ESTENSIONE_MASSIMA;
// A vertical zoom drag acts every this many pixels.
inline constexpr int PASSO_ZOOM_TRASCINATO = 20;
// The snap grid is not drawn with more crosses than this (a tiny step).
inline constexpr long MASSIMO_CROCI_GRIGLIA = 200000;

inline constexpr const char* MSG_SPEZZA_FONDAZIONE = "Non è possibile spezzare la linea di fondazione";
inline constexpr const char* MSG_SPEZZA_SOMMITA = "Non è possibile spezzare la linea di sommità";
inline constexpr const char* MSG_ELIMINA_CARICO = "Eliminare il carico selezionato?";
inline constexpr const char* MSG_ELIMINA_CARICHI_CONDIZIONE = "Eliminare tutti i carichi della condizione ?";

// The one-line description of a load condition: its name and its kind
// ("  *  PERMANENTE", "  *  PERMANENTE NS", "  *  VARIABILE", "  *  VARIABILE TF").
void TestoCondizione(std::string& testo, const CondizioneCarico& c);

// What the window layer lends: the one-load form and the refresh of the
// windows that show what was edited. Any of them may be empty.
struct ServiziInputGrafico {
  std::function<bool(CaricoProfilo&)> modificaCarico;  // false: cancelled
  std::function<void()> aggiornaCarichi;               // the loads window, when open
  std::function<void()> aggiornaProfilo;               // the ground-profile window, when open
};

class InputGrafico {
public:
  InputGrafico();
  ~InputGrafico();
  InputGrafico(const InputGrafico&) = delete;
  InputGrafico& operator=(const InputGrafico&) = delete;

  // --- State ---
  FinestraZoom zoom;
  int trascinamento = TRASCINA_NIENTE;
  int zoomArmato = 0;       // the next press starts a zoom window
  int modoPan = 0;
  int modoZoomDrag = 0;
  int azione = AZIONE_NESSUNA;
  int modo = MODO_NESSUNO;
  int condizione = 2;       // load condition of mode 3
  TColor sfondo = clWhite;
  int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int mostraVertici = 1;
  int scelto = -1;          // element being dragged; SCELTA_MAGLIA the whole grid
  int didascalia = -1;      // caption under the mouse
  int trascinaDidascalia = 0;
  int trascinaElemento = 0;
  int mostraValoriSalvato = 0;
  CaricoProfilo caricoSalvato;
  PointR puntoSalvato;
  cPoligono rettangoloMaglia;  // picking rectangle of the centres grid
  FONT_VISTA font;             // the window's own fonts, not saved
  IMPAGINATORE impaginatore;   // the window's own pager, not saved
  ServiziInputGrafico servizi;

  // --- Fonts ---
  // Fills the two logical fonts that have no height with the default font,
  // then CreaFont.
  void InizializzaFont();
  void CreaFont();
  const TFont* FontTesto() const { return fontTesto_.get(); }
  const TFont* FontQuote() const { return fontQuote_.get(); }

  // --- Extents, view, mapping ---
  void CalcolaEstensione();
  // Extents, margins, window extents and extent corners; the pan stays.
  void ImpostaVista();
  void ImpostaMappatura(TCanvas* canvas, const AreaGrafica& area) const;
  // A device point of the window as a logical point.
  PointR Logico(int x, int y, const AreaGrafica& area) const;
  // A logical point as a device point of the window.
  TPoint Dispositivo(double x, double y, const AreaGrafica& area) const;
  // A logical position as a point in metres, on the grid when the snap is on
  // and both steps are positive.
  PointR Aggancia(double x, double y) const;

  // --- Drawing ---
  // The content for mode *m, or the current mode without one. The editing
  // aids (the snap grid, the vertex squares) only with `aiuti`: they belong
  // to the screen, never to a printed, previewed or exported drawing. The
  // yellow mark at the section origin is part of the drawing everywhere.
  void DisegnaInput(QV_Dxf* dc, const int* m = nullptr, bool aiuti = true);
  void DisegnaBlocco(QV_Dxf* dc, bool aiuti = true);
  void DisegnaGriglia(QV_Dxf* dc);
  // The crosses of the snap grid, logical; none when it is hidden, a step is
  // not positive, or there would be more than MASSIMO_CROCI_GRIGLIA.
  std::vector<PointR> PuntiGriglia() const;

  // --- Mode and condition ---
  // Enters mode m: no action, fitted view. False (nothing done) when it is
  // the current mode already. Mode 3 makes sure the condition exists.
  bool CambiaModo(int m);
  void CondizionePrecedente();
  void CondizioneSuccessiva();
  std::string TestoCondizioneCorrente() const;

  // --- Editing (logical positions) ---
  // The element under p (metres) in the current mode; -1 none.
  int TrovaElemento(const PointR& p);
  // The loads of mode 3 are picked inside this trapezoid.
  static cPoligono PoligonoCarico(const CaricoProfilo& c);
  void InserisciPunto(double x, double y);
  void ModificaPunto(double x, double y);
  void EliminaPunto(double x, double y);
  void IniziaSpostamento(double x, double y);
  void TrascinaElemento(double x, double y);
  void FineSpostamento(double x, double y);
  // The loads of the current condition after the question; true when removed.
  bool EliminaCarichiCondizione();

  // --- Zoom and pan ---
  // False (nothing changed) when an extent would fall below ESTENSIONE_MINIMA.
  bool ZoomAvanti();
  // False when a window extent would pass ESTENSIONE_MASSIMA_INPUT.
  bool ZoomIndietro();
  // Pan 0 and the view fitted.
  void Adatta();
  // Pan steps: 0 left, 1 right, 2 up, 3 down, by a twentieth of the
  // horizontal window extent.
  void PassoPan(int direzione);
  // A vertical zoom drag to device y; true when it zoomed.
  bool ZoomTrascinato(int y);

  // --- Paging and captions ---
  // The current drawing appended to the pager (never looked for first).
  void ImpaginaDisegno(IMPAGINATORE& imp) const;
  // A caption for the current mode, as "Disegno n" or after the last one of
  // the mode; the caller runs the caption dialog on it.
  DIDASCALIA NuovaDidascalia() const;

private:
  void InserisciVerticeBlocco(const PointR& q);
  void InserisciCarico(const PointR& q);
  void ModificaCarico(const PointR& p);
  int TrovaLatoMaglia(const PointR& p);
  void AggiornaRettangoloMaglia();

  std::unique_ptr<TFont> fontTesto_;
  std::unique_ptr<TFont> fontQuote_;
};
