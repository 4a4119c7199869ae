#pragma once
// What the graphics window shows, without the window: the view, the design
// combination and the surface shown, the extents of the view, the mapping of
// its logical units (centimetres of the section, y up) onto the drawing area,
// the two fonts of the view and the view dispatcher through which the screen,
// every export and the printed pages draw. It reads the open project.
//
// Views: 0 the section; 1 to 11 the check results; 12 to 19 the displacement
// model, whose grey block is drawn here and the model over it by the model
// layer (drawing/ModelloGrafica.h).
#include <memory>
#include <string>
#include <vector>

#include "drawing/DisegnoSezione.h"
#include "geometry/PointR.h"
#include "model/SuperficieScorrimento.h"
#include "platform/CanvasTipi.h"

class QV_Dxf;
class cAnalisiGlobale;
struct FONT_DISEGNO;
class TCanvas;
struct TFont;

inline constexpr int VISTA_SEZIONE = 0;
inline constexpr int VISTA_PRESSIONI_TOTALI = 1;
inline constexpr int VISTA_PRESSIONI_INTERNE = 2;
inline constexpr int VISTA_CUNEO_STATICO = 3;
inline constexpr int VISTA_CUNEO_SISMICO = 4;
inline constexpr int VISTA_PRESSIONI_FONDAZIONE = 5;
inline constexpr int VISTA_COMPOUND = 6;
inline constexpr int VISTA_STABILITA = 7;
inline constexpr int VISTA_TIEBACK = 8;
inline constexpr int VISTA_CUNEI_INTERNI = 9;
inline constexpr int VISTA_DOPPIO_CUNEO = 10;
inline constexpr int VISTA_DIAGRAMMI_SFORZI = 11;
inline constexpr int VISTA_MODELLO = 12;  // the first view of the displacement model
inline constexpr int VISTA_MODI = 13;
inline constexpr int VISTA_SPOSTAMENTI_STATICI = 14;
inline constexpr int VISTA_SFORZI_STATICI = 15;
inline constexpr int VISTA_SPOSTAMENTI_DINAMICI = 16;
inline constexpr int VISTA_SFORZI_DINAMICI = 17;
inline constexpr int VISTA_TENSIONI_STATICHE = 18;
inline constexpr int VISTA_TENSIONI_DINAMICHE = 19;
inline constexpr int NUMERO_VISTE = 20;

// Where a box not yet placed stands: x = NON_COLLOCATO.
inline constexpr double NON_COLLOCATO = 1e10;

// The device rectangle of the window: its client size and the bars around the
// drawing area (pixels).
struct AreaGrafica {
  int larghezza = 0;         // client width
  int altezza = 0;           // client height
  int barraDestra = 0;       // width of the right bar, counted even when hidden
  int barraSotto = 0;        // height of the lower tool bar
  int barraSopra = 0;        // height of the upper bar; the drawing area starts below it
};

// The font of the drawing windows' font dialog, from which every font not yet
// chosen starts.
TFont FontPredefinitoGrafica();
// Every font of the views not yet chosen set to that font, as the graphics
// window shows it.
void CompletaFontDisegno(FONT_DISEGNO& f);

// A load of the combination with its multiplier x 10^4.
struct CaricoCombinazione {
  int carico = 0;
  int moltiplicatore = 0;
};

// The family of slip surfaces view v shows: VISTA_STABILITA the global
// ones, any other view the compound ones (VISTA_COMPOUND); and those surfaces.
int FamigliaSuperfici(int v);
const std::vector<cSuperficieScorrimento>& SuperficiDellaFamiglia(int v);

class VistaGrafica {
public:
  VistaGrafica();
  ~VistaGrafica();
  VistaGrafica(const VistaGrafica&) = delete;
  VistaGrafica& operator=(const VistaGrafica&) = delete;

  // The view-name list: 19 entries, entry i names view i ("Disattiva" at 18).
  static std::vector<std::string> NomiViste();

  // --- State (the window's fields) ---
  FinestraZoom zoom;          // mapping record, zoom rectangle, centre box
  int vista = 0;
  int combinazione = 0;       // design combination shown; -1 all of them
  int superficie = 0;         // surface of views 6 and 7; -1 all of them
  int cuneo = -1;             // wedge of views 3, 4, 8, 9; -1 all of them
  int mostraStrisce = 0;      // view 6 draws the slices of its surface
  int stratiNeiCunei = 0;     // views 3 and 4 draw the strata
  int diagrammaRinforzi = 0;  // views 6, 8, 10 draw the force diagrams
  int contornoPressioni = 0;  // views 1 and 2 draw their outline polygon
  TColor sfondo = clWhite;
  int xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // extents of the view
  PointR riquadroCompound{NON_COLLOCATO, NON_COLLOCATO};   // information boxes of views 6, 7
  PointR riquadroStabilita{NON_COLLOCATO, NON_COLLOCATO};
  std::vector<CaricoCombinazione> carichi;  // loads of the combination
  std::vector<PointR> diagrammaCarichi;     // resultant of its distributed loads

  // The surface of views 6 and 7 as they draw it: a copy of the stored one
  // with its sliding mass and slices worked out. Looking is no edit: the
  // stored results are only read.
  struct SuperficieCalcolata {
    int famiglia = -1;  // VISTA_STABILITA for the global surfaces, VISTA_COMPOUND for the compound ones
    int indice = -1;    // -1: none worked out
    cSuperficieScorrimento superficie;
  };
  SuperficieCalcolata calcolata;
  // Surface `indice` of view v's family (7 the global surfaces, any other the
  // compound ones) worked out for the combination by `analisi` into
  // `calcolata`; an index outside the results leaves none.
  void CalcolaSuperficie(int v, int indice, int combinazione, cAnalisiGlobale& analisi);
  // The copy worked out for the surface the view shows; null when none is.
  const cSuperficieScorrimento* Calcolata() const;

  // --- Fonts ---
  // Fills every logical font of FontDisegno that has no height yet with the
  // window's default font, then ImpostaFont.
  void CompletaFont();
  // The text and dimension fonts of the current view from FontDisegno.
  void ImpostaFont();
  const TFont* FontTesto() const { return fontTesto_.get(); }
  const TFont* FontQuote() const { return fontQuote_.get(); }

  // --- Extents and mapping ---
  // The extents of the current view; each is at least one unit wide and high.
  void CalcolaEstremi();
  // Extents, margins and window extents, and the centre box; the pan stays.
  void CalcolaMappatura();
  // Maps the canvas so that the middle of the centre box lies in the middle
  // of the drawing area of `area`, moved by the pan.
  void ImpostaMappatura(TCanvas* canvas, const AreaGrafica& area) const;

  // --- Drawing ---
  // Draws a view through the context. The caller has mapped the canvas and
  // set the output mode. A given view or combination is drawn in place of the
  // current one, which is the same again afterwards.
  void DisegnaVista(QV_Dxf* dc, const int* vista = nullptr, const int* combinazione = nullptr);
  // The load list and diagram of combination c.
  void CaricaCarichiCombinazione(int c);
  // After a change of combination.
  void AggiornaCombinazione();
  // After the results were discarded: with results combination 0, all
  // wedges and the load list again; without, the section. No surface stays
  // worked out.
  void Reimposta();
  // Sets the combination and the surface and rebuilds the load list.
  void ImpostaCombinazioneSuperficie(int c, int s);
  // Steps the wedge of views 3, 4 (thrust wedges) or 8, 9 (internal wedges)
  // by +1 or -1, wrapping, past empty wedges; stays where it was after one
  // full turn without a wedge.
  void SpostaCuneo(int passo);

  // Section view and the drawings the check views share (VistaSezione.cpp).
  void DisegnaTerreni(QV_Dxf* dc, double scostamentoEtichetta = 25.0);
  // The strata reaching to the extension points of PoligoniTerreno; false
  // when there are no strata polygons, so the caller need not build them too.
  bool DisegnaTerreni(QV_Dxf* dc, double scostamentoEtichetta, const PointR& sinistra, const PointR& destra);
  void DisegnaBlocco(QV_Dxf* dc);
  void DisegnaBloccoPieno(QV_Dxf* dc);
  void DisegnaSezione(QV_Dxf* dc);
  void DisegnaCarichiCombinazione(QV_Dxf* dc);

  // Check views (VistaRisultati.cpp).
  void DisegnaPressioni(QV_Dxf* dc);
  void DisegnaCuneoSpinta(QV_Dxf* dc, int indice);
  void DisegnaPressioniFondazione(QV_Dxf* dc);
  void DisegnaVistaCompound(QV_Dxf* dc, int strisce);
  void DisegnaVistaStabilita(QV_Dxf* dc);
  void DisegnaRiquadroSuperficie(QV_Dxf* dc, int s, PointR& posizione);
  void DisegnaCunei(QV_Dxf* dc);
  void DisegnaVistaDoppioCuneo(QV_Dxf* dc);
  void DisegnaDiagrammiSforzi(QV_Dxf* dc);

private:
  void TestoRosso(QV_Dxf* dc, const std::string& testo, double y);
  std::unique_ptr<TFont> fontTesto_;
  std::unique_ptr<TFont> fontQuote_;
};
