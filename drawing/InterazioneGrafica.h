#pragma once
// Zoom, pan and the press/move/release machine of the graphics window,
// without the window: it changes the view record (extents, pan, rubber band)
// and tells the window what to repaint. The window converts device points
// to logical units through `Logico` with the mapping of the moment and does
// the picking and the dragging of captions and boxes itself.
//
// Extents and pan are logical units; device points are pixels, y down.
#include <functional>

#include "drawing/DisegnoSezione.h"
#include "platform/CanvasTipi.h"

// The largest window extent zoom out and the wheel accept, either axis.
inline constexpr int ESTENSIONE_MASSIMA = 32600;
// The smallest window extent zoom in leaves: below it the pan step, a
// twentieth of the x extent, would no longer move the view.
inline constexpr int ESTENSIONE_MINIMA = 20;
// Vertical pixels of mouse travel per step of the dynamic zoom.
inline constexpr int PASSO_ZOOM_DINAMICO = 20;

// Items of the zoom menu and of the pan menu, in menu order.
enum ComandoZoom { ZOOM_AVANTI = 0, ZOOM_INDIETRO, ZOOM_FINESTRA, ZOOM_ADATTA, ZOOM_DINAMICO };
enum ComandoPan { PAN_SINISTRA = 0, PAN_DESTRA, PAN_SU, PAN_GIU };

// Drag kinds.
enum Trascinamento { TRASCINA_NIENTE = 0, TRASCINA_PAN = 1, TRASCINA_ZOOM = 2 };

// Zoom in: both extents divided by 1.1, truncated. Refused (false, nothing
// changed) when an extent would fall below ESTENSIONE_MINIMA.
bool ZoomAvanti(FinestraZoom& f);
// Zoom out: both extents times 1.1, truncated. Refused (false) when either
// would exceed ESTENSIONE_MASSIMA.
bool ZoomIndietro(FinestraZoom& f);
// One pan step of a twentieth of the x extent on either axis (so that up and
// down steps are as long as the horizontal ones).
void PassoPan(FinestraZoom& f, ComandoPan comando);

class InterazioneGrafica {
public:
  explicit InterazioneGrafica(FinestraZoom& f) : f_(f) {}

  // Device to logical with the window's current mapping; identity when unset.
  std::function<TPoint(TPoint)> logico;
  // The fit: the window recomputes extents and mapping (the pan is zeroed here).
  std::function<void()> adatta;

  // The check items of the two menus; the buttons run these.
  int comandoZoom = ZOOM_AVANTI;
  int comandoPan = PAN_SINISTRA;
  bool finestraArmata = false;  // the next press starts a zoom window
  bool modoPan = false;         // presses drag the view
  bool modoZoomDinamico = false;  // presses zoom by vertical travel
  bool bottonePan = false;      // the "Pan" button is down
  int trascinamento = TRASCINA_NIENTE;

  // Runs a zoom item; from a menu, the key or the dynamic zoom the item also
  // takes the check mark (`segna`). True when the view must be repainted.
  bool Zoom(int comando, bool segna = true);
  bool Pan(int comando, bool segna = true);
  // The "Zoom" and "Spostamento" buttons: the checked item.
  bool BottoneZoom() { return Zoom(comandoZoom); }
  bool BottonePan() { return Pan(comandoPan); }
  // The "Pan" button pressed or raised.
  void ImpostaBottonePan(bool premuto);
  // Toward the user (delta < 0) zooms in, away zooms out; check marks stay.
  bool Rotella(int delta);
  // A resize drops the pan.
  void Ridimensiona();

  // A middle-button press drags the view until its release.
  void PremiCentrale() { modoPan = true; }
  // With the zoom window armed, starts its rubber band at the logical point.
  bool IniziaFinestra(TPoint p);
  // Picks happen only when neither the pan nor the dynamic zoom is on.
  bool ModoSelezione() const { return !modoPan && !modoZoomDinamico; }
  // Starts a pan or zoom drag at the device point when either mode is on.
  bool IniziaTrascinamento(TPoint d);

  // The move's share: the rubber band follows (true: repaint the overlay), a
  // pan drag moves the view, a zoom drag steps it. True when repainting.
  bool Muovi(TPoint d, TPoint p);
  // The release's share: ends a drag, or applies the zoom window at the
  // logical point. True when it consumed the release (repaint).
  bool Rilascia(TPoint p);

  bool RettangoloAttivo() const { return f_.attiva != 0; }

private:
  TPoint Logico(TPoint d) const { return logico ? logico(d) : d; }

  FinestraZoom& f_;
};
