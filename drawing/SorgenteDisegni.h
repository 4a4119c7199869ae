#pragma once
// A window whose drawings a pager places on pages: the print preview and the
// printer draw each placed drawing through the window that made it, so the
// preview needs nothing of the window but this.
class QV_Dxf;
class IMPAGINATORE;
struct DISEGNO_PAGINA;

class SorgenteDisegni {
public:
  virtual ~SorgenteDisegni() = default;
  // Draws the placed drawing with the context's origin already at its place.
  virtual void DisegnaDisegno(QV_Dxf* dc, const DISEGNO_PAGINA& disegno) = 0;
  // Appends the window's current drawing to the pager (the preview of an
  // empty pager shows at least that).
  virtual void AggiungiDisegnoCorrente(IMPAGINATORE& impaginatore) = 0;
};
