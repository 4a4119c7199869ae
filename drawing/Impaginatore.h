#pragma once
// The drawing pager: composes printable pages from drawings placed from a
// window, with captions of its own for the pages. It lives for the program
// run and is emptied when a project is closed; it is not saved.
//
// Page coordinates are drawing units (`ScalaDisegno` per metre) scaled by the
// pager: one centimetre of paper holds scala * ScalaDisegno / 100 units. On a
// page x grows rightwards from the left edge and y upwards from the top edge,
// so the page spans y from 0 down to minus its height.
#include <cstdint>
#include <vector>

#include "geometry/Disegno.h"
#include "model/Didascalia.h"
#include "geometry/Lista.h"
#include "geometry/PointR.h"
#include "geometry/TQVRect.h"

// One drawing placed on a page.
struct DISEGNO_PAGINA {
  int32_t riservato = -1;
  int32_t vista = 0;           // view of the window it comes from
  int32_t combinazione = -1;   // combination drawn, -1 none
  TQVRect estensione;          // the drawing's extents in its window's units, angle 0
  PointR posizione;            // offset of the drawing's own coordinates on the page
  int32_t pagina = -1;         // page index from 0; -1 not placed yet
  double fattore = 1.0;
  int32_t attivo = 1;          // only active drawings are found by view
  int32_t superficie = -1;     // slip surface shown by the views that show one, else -1
  int32_t riservato2 = -1;
};

class IMPAGINATORE {
public:
  double scala = 100.0;          // "1 cm =": drawing centimetres per centimetre of paper
  int32_t modoInserimento = 0;   // 0 update, 1 always insert, 2 refuse a drawing already present
  int32_t centraOrizzontale = 1;
  int32_t centraVerticale = 1;
  double spaziatura = 1.0;       // cm of paper left below each drawing by automatic paging
  double passoSnap = 0.5;        // cm of paper
  int32_t snapAttivo = 1;
  int32_t riposiziona = 0;       // page the drawings again after the scale dialog
  int32_t numeroPagine = 0;
  std::vector<DISEGNO_PAGINA> disegni;
  Lista<DIDASCALIA> didascalie;  // page captions; their view field holds the page number

  int NumeroDisegni() const { return static_cast<int>(disegni.size()); }
  // Removes every drawing; the page count is left as it was.
  void SvuotaDisegni();
  // Removes the page captions and every drawing; no pages.
  void Azzera();
  // Removes drawing i (a valid index).
  void RimuoviDisegno(int i);
  // 1 + the largest page of a drawing (0 when none is placed), kept as the page count.
  int ContaPagine();
  // The first active drawing of the view and combination; -1 when none.
  int CercaVista(int vista, int combinazione) const;
  // The first drawing of the page whose box on the page holds (x, y); -1 when none.
  int CercaDisegno(int x, int y, int pagina) const;
  // Each drawing of the page centred across a page `larghezza` wide.
  void CentraOrizzontale(double larghezza, int pagina);
  // The drawings of the page: their overall span centred on a page
  // `altezza` high, the room inside it shared equally between them.
  void CentraVerticale(double altezza, int pagina);
  // Places every drawing not yet placed below the last placed one, on new
  // pages as they fill; the first page starts MARGINE_PRIMA_PAGINA below the
  // top edge, later pages at it. A drawing taller than a page gets a page of
  // its own.
  void ImpaginaAutomatico(double larghezza, double altezza);

  // Drawing units below the top edge where automatic paging starts on a fresh pager.
  static constexpr double MARGINE_PRIMA_PAGINA = 10.0;

  // Edges of a drawing on its page.
  static double Alto(const DISEGNO_PAGINA& d) { return d.posizione.y + d.estensione.altoSinistra.y; }
  static double Basso(const DISEGNO_PAGINA& d) { return d.posizione.y + d.estensione.bassoDestra.y; }
};

// The pager of the graphics window.
extern IMPAGINATORE ImpaginatoreGrafica;
