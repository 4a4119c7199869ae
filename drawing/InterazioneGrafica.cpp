/*
 * Changes the extents, pan and rubber band of a FinestraZoom owned by the caller, in answer to
 * commands and mouse events. A press goes to IniziaFinestra or IniziaTrascinamento, Muovi follows
 * it and Rilascia ends it; the mode flags decide which kind of drag starts. Results tell the
 * caller whether to repaint, so commands that merely arm a mode return false.
 */
#include "drawing/InterazioneGrafica.h"

#include <cstdlib>

namespace {

int T(double v) { return static_cast<int>(v); }

}  // namespace

bool ZoomAvanti(FinestraZoom& f) {
  // The factor is 1 / 1.1. An extent of 1000 becomes 909, while 21 would become 19 and is refused;
  // both axes are worked out before either is stored.
  const int x = T(f.estensioneX * 0.9090909090909090), y = T(f.estensioneY * 0.9090909090909090);
  if (x < ESTENSIONE_MINIMA || y < ESTENSIONE_MINIMA) return false;
  f.estensioneX = x;
  f.estensioneY = y;
  return true;
}

bool ZoomIndietro(FinestraZoom& f) {
  if (f.estensioneX * 1.1 > ESTENSIONE_MASSIMA || f.estensioneY * 1.1 > ESTENSIONE_MASSIMA) return false;
  f.estensioneX = T(f.estensioneX * 1.1);
  f.estensioneY = T(f.estensioneY * 1.1);
  return true;
}

void PassoPan(FinestraZoom& f, ComandoPan comando) {
  const int passo = f.estensioneX / 20;
  switch (comando) {
    case PAN_SINISTRA: f.panX -= passo; break;
    case PAN_DESTRA: f.panX += passo; break;
    case PAN_SU: f.panY += passo; break;
    case PAN_GIU: f.panY -= passo; break;
  }
}

bool InterazioneGrafica::Zoom(int comando, bool segna) {
  if (comando < ZOOM_AVANTI || comando > ZOOM_DINAMICO) return false;
  if (segna) comandoZoom = comando;
  switch (comando) {
    case ZOOM_AVANTI:
      return ZoomAvanti(f_);
    case ZOOM_INDIETRO:
      return ZoomIndietro(f_);
    case ZOOM_FINESTRA:
      finestraArmata = true;
      modoPan = modoZoomDinamico = bottonePan = false;
      return false;
    case ZOOM_DINAMICO:
      modoZoomDinamico = true;
      modoPan = bottonePan = false;
      return false;
    case ZOOM_ADATTA:
      f_.panX = f_.panY = 0;
      if (adatta) adatta();
      return true;
  }
  return false;
}

bool InterazioneGrafica::Pan(int comando, bool segna) {
  if (comando < PAN_SINISTRA || comando > PAN_GIU) return false;
  if (segna) comandoPan = comando;
  PassoPan(f_, static_cast<ComandoPan>(comando));
  return true;
}

void InterazioneGrafica::ImpostaBottonePan(bool premuto) {
  bottonePan = premuto;
  modoZoomDinamico = false;
  modoPan = premuto;
}

bool InterazioneGrafica::Rotella(int delta) {
  return delta < 0 ? Zoom(ZOOM_AVANTI, false) : Zoom(ZOOM_INDIETRO, false);
}

void InterazioneGrafica::Ridimensiona() { f_.panX = f_.panY = 0; }

bool InterazioneGrafica::IniziaFinestra(TPoint p) {
  if (!finestraArmata) return false;
  // The point is logical already: no canvas to convert with.
  IniziaFinestraZoom(nullptr, f_, p.x, p.y);
  return true;
}

bool InterazioneGrafica::IniziaTrascinamento(TPoint d) {
  if (ModoSelezione()) return false;
  trascinamento = modoPan ? TRASCINA_PAN : TRASCINA_ZOOM;
  f_.mouseX = d.x;
  f_.mouseY = d.y;
  return true;
}

bool InterazioneGrafica::Muovi(TPoint d, TPoint p) {
  bool ridisegna = false;
  if (f_.attiva) {
    f_.x2 = p.x;
    f_.y2 = p.y;
    ridisegna = true;
  }
  if (trascinamento == TRASCINA_PAN) {
    // The previous point is kept in pixels and converted again at each move, because every pan
    // step changes the mapping. A stored logical point would no longer match p.
    const TPoint l = Logico({f_.mouseX, f_.mouseY});
    f_.panX += p.x - l.x;
    f_.panY += p.y - l.y;
    f_.mouseX = d.x;
    f_.mouseY = d.y;
    return true;
  }
  if (trascinamento == TRASCINA_ZOOM) {
    // mouseY stays put until the travel is long enough, so slow movements add up: 12 and then 9
    // pixels make one step. A longer jump also makes just one.
    if (std::abs(d.y - f_.mouseY) < PASSO_ZOOM_DINAMICO) return ridisegna;
    Zoom(d.y < f_.mouseY ? ZOOM_AVANTI : ZOOM_INDIETRO);
    f_.mouseY = d.y;
    return true;
  }
  return ridisegna;
}

bool InterazioneGrafica::Rilascia(TPoint p) {
  if (trascinamento == TRASCINA_PAN) {
    trascinamento = TRASCINA_NIENTE;
    // A pan begun with the middle button ends here, while one switched on by the button stays on.
    modoPan = bottonePan;
    return true;
  }
  bool consumato = false;
  if (trascinamento == TRASCINA_ZOOM) {
    trascinamento = TRASCINA_NIENTE;
    consumato = true;
  }
  if (f_.attiva) {
    // The zoom window works once: the next one must be armed again.
    finestraArmata = false;
    f_.attiva = 0;
    f_.x2 = p.x;
    f_.y2 = p.y;
    ApplicaFinestraZoom(f_);
    consumato = true;
  }
  return consumato;
}
