#pragma once
// The view of the diagram window: the picked object (a reinforcement of the
// project's block, or a block of the current model drawn three times side by
// side) fitted into the client area, stretched on each axis, y up, with the
// centre of its bounding box at the centre of the client area; the mouse
// wheel zooms. Also the window's caption and read-out texts.
//
// Logical units are metres x ScalaDisegno, as in every section drawing.
#include <string>

#include "drawing/InterazioneGrafica.h"
#include "geometry/PointR.h"
#include "platform/CanvasTipi.h"

class cPoligono;
class TCanvas;

// The diagram kinds.
enum ModoDiagramma : int { DIAGRAMMA_RISULTATI = 0, DIAGRAMMA_RINFORZO_MODELLO = 1, DIAGRAMMA_BLOCCO_MODELLO = 2 };

// One step of the wheel; an extent never passes ESTENSIONE_MASSIMA, as in
// the graphics window.
inline constexpr double PASSO_ZOOM = 1.1;

struct VistaDiagramma {
  PointR minimo, massimo;   // bounding box, logical units
  int estensione[2] = {0, 0};
  int scostamento[2] = {0, 0};  // pan offset, always 0
  int margine[2] = {50, 25};
  TPoint pMin, pMax;

  // Fits `contorno` (metres; a block outline in kind 2, which gets room for
  // three copies at 0, 2 w and 4 w, w its width). An empty outline leaves a
  // box of zero size at the origin.
  void Imposta(const cPoligono& contorno, int modo);
  // The anisotropic mapping of a client area of larghezza x altezza pixels.
  void Mappa(TCanvas& c, int larghezza, int altezza) const;
  // The wheel: delta < 0 divides both extents by 1.1 (the object grows, never
  // down to an extent of 0), else multiplies them by 1.1 unless one would
  // pass ESTENSIONE_MASSIMA; truncated. False when nothing changed.
  bool Zoom(int delta);
  // A mouse position (pixels) as a point in metres.
  PointR Punto(TCanvas& c, int larghezza, int altezza, int x, int y) const;
};

// "Diagramma tensioni interfaccia blocco n° 3  [tangenziali e normali]" in
// kind 2; "Diagramma rinforzo n° 3 - y = -1.25" with the level `y` (m) of
// the reinforcement in the others.
std::string TitoloDiagramma(int indice, int modo, double y);
// "x = 1.20  -  R = 350.00 [kg]": the abscissa (m) and the force (kg).
std::string LetturaDiagramma(double x, double forza);
