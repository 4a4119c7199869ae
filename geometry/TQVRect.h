#pragma once
// A rectangle of doubles that may be turned by an angle: the hit box of
// captions and of drawings placed on a page.
//
// The y axis points up, so "top" is the larger y. Every operation that sets the
// bounds normalises them (xmin <= xmax, ymin <= ymax) and copies the two
// corners into `punto1` and `punto2`, which stand first in the stored image.
// The angle turns the rectangle counter-clockwise about its top-left corner.
#include <cstddef>

#include "geometry/PointR.h"

class ScrittoreBinario;
class LettoreBinario;
class QV_Dxf;
class TCanvas;

class TQVRect {
public:
  // The memory image, 72 bytes, in file order (offsets in brackets).
  PointR punto1;        // [0]  copy of altoSinistra (the anchor of a caption)
  PointR punto2;        // [16] copy of bassoDestra
  double angolo = 0.0;  // [32] degrees, counter-clockwise about the top-left corner
  PointR altoSinistra;  // [40] (xmin, ymax)
  PointR bassoDestra;   // [56] (xmax, ymin)

  // Size of the stored image; fixed by the records that embed it.
  static constexpr size_t DIMENSIONE = 72;

  TQVRect() = default;
  TQVRect(const PointR& p1, const PointR& p2);
  TQVRect(double x1, double y1, double x2, double y2);

  // New normalised bounds; the angle is kept.
  void Imposta(double x1, double y1, double x2, double y2);
  void Trasla(const PointR& d);
  void Trasla(double dx, double dy);

  double Altezza() const { return altoSinistra.y - bassoDestra.y; }
  double Larghezza() const { return bassoDestra.x - altoSinistra.x; }
  PointR AltoDestra() const { return {bassoDestra.x, altoSinistra.y}; }
  PointR BassoSinistra() const { return {altoSinistra.x, bassoDestra.y}; }
  PointR BassoDestra() const { return bassoDestra; }

  // Top-left, bottom-left, bottom-right, top-right (counter-clockwise), turned
  // by the angle about the top-left corner.
  void Vertici(PointR out[4]) const;
  // Inside or on the boundary.
  bool Contiene(const PointR& p) const;
  bool Contiene(int x, int y) const { return Contiene(CreaPointR(x, y)); }

  // The frame on a canvas, at the scale (logical units per unit): a canvas
  // rectangle of the rounded bounds, or the polygon of the turned corners.
  void Disegna(TCanvas* canvas, double scala) const;

  // The 72-byte image, field by field.
  void Scrivi(ScrittoreBinario& w) const;
  // False on a short stream; the rectangle then stays as it was.
  bool Leggi(LettoreBinario& r);
};
