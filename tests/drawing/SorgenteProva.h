#pragma once
// A window whose drawings a pager places, for the preview and printing tests:
// each drawing is its extents as a filled rectangle with a frame and a text,
// and every call is recorded with the origin it was drawn at.
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/Impaginatore.h"
#include "drawing/SorgenteDisegni.h"
#include "geometry/QV_Dxf.h"

class SorgenteProva final : public SorgenteDisegni {
public:
  struct Chiamata {
    DISEGNO_PAGINA disegno;
    TPoint origine;  // device origin while drawing
    int modo;        // ModoDisegno while drawing
  };

  // The window's own state, which a placed drawing must not follow.
  int vistaCorrente = 7;
  int combinazioneCorrente = 5;
  std::vector<Chiamata> chiamate;

  void DisegnaDisegno(QV_Dxf* dc, const DISEGNO_PAGINA& d) override {
    chiamate.push_back({d, dc->Canvas->GetViewportOrgEx(), ModoDisegno});
    const TQVRect& e = d.estensione;
    dc->Brush->Style = bsSolid;
    dc->Brush->Color = d.vista % 2 ? 0x00C0FF : 0xFFC080;
    dc->Pen->Color = clBlack;
    dc->Rettangolo(static_cast<int>(e.altoSinistra.x), static_cast<int>(e.altoSinistra.y),
                   static_cast<int>(e.bassoDestra.x), static_cast<int>(e.bassoDestra.y));
    dc->Font->Height = static_cast<int>(e.Altezza() / 8);
    dc->Brush->Style = bsClear;
    char testo[64];
    std::snprintf(testo, sizeof testo, "Vista %d comb %d", d.vista, d.combinazione);
    dc->Testo(static_cast<int>(e.altoSinistra.x + e.Larghezza() / 10), static_cast<int>(e.altoSinistra.y - e.Altezza() / 3),
              testo, 0);
  }

  void AggiungiDisegnoCorrente(IMPAGINATORE& imp) override { imp.disegni.push_back(Disegno(vistaCorrente, combinazioneCorrente)); }

  // A drawing of the view and combination, `larghezza` x `altezza` units with its top-left at (0, 0).
  static DISEGNO_PAGINA Disegno(int vista, int combinazione, double larghezza = 1500, double altezza = 1200) {
    DISEGNO_PAGINA d;
    d.vista = vista;
    d.combinazione = combinazione;
    d.estensione = TQVRect(0, 0, larghezza, -altezza);
    return d;
  }
};
