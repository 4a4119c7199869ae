/*
 * Fills the hooks of FinestreRisultati with functions that open or refresh result windows for the
 * graphics view passed to them. A hook reads the view's number, combination and surface index when
 * it runs, then finds the surface through a bounds-checked lookup or takes the copy worked out for
 * the drawing. The hooks that follow the mouse or a new selection test the global window pointers
 * first, so that they refresh open windows and do not open new ones.
 */
#include "app/ui/FinestreGrafica.h"

#include "app/ui/FrmDettagliSuperficie.h"
#include "app/ui/FrmResRinforziCerchio.h"
#include "app/ui/FrmRisStrisce.h"
#include "app/ui/FrmRisultatiComposti.h"
#include "app/ui/FrmVerEsterne.h"
#include "app/ui/FrmVisValue.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/GraficaModello.h"
#include "drawing/Impaginatore.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/Risultati.h"

namespace {

// Null when the index falls outside what the results hold.
cSuperficieScorrimento* Elemento(std::vector<cSuperficieScorrimento>& s, int i) {
  // The sign is tested before the cast, since -1 would become a huge unsigned index. With three
  // surfaces, 0 to 2 give an address, and -1 and 3 give null. The address points into the vector,
  // so it is good only until the vector is resized or replaced.
  return i >= 0 && i < static_cast<int>(s.size()) ? &s[static_cast<size_t>(i)] : nullptr;
}

// The selected surface of the view (compound in view 6, global in view 7),
// or the double-wedge surface of the combination in view 10; null when the
// index falls outside what the results hold.
cSuperficieScorrimento* SuperficieDellaVista(TfrmGrafica& g) {
  const VistaGrafica& v = g.Vista();
  switch (v.vista) {
    case VISTA_COMPOUND:
      return Elemento(SuperficiComposte, v.superficie);
    case VISTA_STABILITA:
      return Elemento(SuperficiGlobali, v.superficie);
    case VISTA_DOPPIO_CUNEO:
      return Elemento(SuperficiDoppioCuneo, v.combinazione);
    default:
      return nullptr;
  }
}

// The surface of the view as it is drawn: in views 6 and 7 the copy with the
// sliding mass and the slices worked out, else the stored surface.
const cSuperficieScorrimento* SuperficieMostrata(TfrmGrafica& g) {
  if (const cSuperficieScorrimento* s = g.Vista().Calcolata()) return s;
  return SuperficieDellaVista(g);
}

// Undoes the drawing scale: at a scale of 100 the point 300, 200 becomes 3, 2.
PointR Metri(TPoint p) { return PointR(p.x / ScalaDisegno, p.y / ScalaDisegno); }

bool VistaPressioni(int v) {
  return v == VISTA_PRESSIONI_TOTALI || v == VISTA_PRESSIONI_INTERNE || v == VISTA_PRESSIONI_FONDAZIONE;
}

// Used both as a hook of its own and by the two selection hooks, which call it only while the
// details window is open. The double wedge passes combination 0, its surface having already been
// picked by combination.
void DettagliSuperficie(TfrmGrafica& g) {
  const int v = g.GetVista();
  if (v != VISTA_COMPOUND && v != VISTA_STABILITA && v != VISTA_DOPPIO_CUNEO) return;
  const cSuperficieScorrimento* s = SuperficieMostrata(g);
  if (!s) return;
  MostraDettagliSuperficie(&g, *s, v == VISTA_DOPPIO_CUNEO ? 0 : g.Vista().combinazione);
}

// The slice window gets the surface as drawn, while the reinforcement window gets the stored one,
// which it takes as non-const. The tieback view has no slip surface to offer and passes null.
void DettagliSforzi(TfrmGrafica& g) {
  const int v = g.GetVista();
  const int c = g.Vista().combinazione;
  if (v == VISTA_STABILITA) {
    if (const cSuperficieScorrimento* s = SuperficieMostrata(g)) MostraRisultatiStrisce(&g, s, c);
  } else if (v == VISTA_COMPOUND || v == VISTA_DOPPIO_CUNEO) {
    if (cSuperficieScorrimento* s = SuperficieDellaVista(g)) MostraSforzoRinforzi(&g, s, c);
  } else if (v == VISTA_TIEBACK) {
    MostraSforzoRinforzi(&g, nullptr, c);
  }
}

}  // namespace

// The functions capture nothing: the view arrives as an argument at each call, so one installation
// serves whichever view makes the call.
void InstallaFinestreGrafica() {
  FinestreRisultati.risultati = [](TfrmGrafica& g) {
    const int c = g.Vista().combinazione;
    if (g.GetVista() == VISTA_COMPOUND)
      MostraRisultatiComposti(g.window());
    else if (g.GetVista() == VISTA_DOPPIO_CUNEO)
      MostraValoriDoppioCuneo(&g, c);
    else
      MostraRisultatiEsterni(&g, c);
  };
  FinestreRisultati.dettagliSuperficie = DettagliSuperficie;
  FinestreRisultati.dettagliSforzi = DettagliSforzi;
  FinestreRisultati.valori = [](TfrmGrafica& g, TPoint p) {
    const int v = g.GetVista();
    if (VistaPressioni(v)) {
      // Pressure windows take the point in drawing units, while the slice window below gets it
      // divided by the scale. The address passed is that of a local, good only during the call.
      const PointR punto(p.x, p.y);
      MostraValoriPressione(&g, v, &punto, g.Vista().combinazione);
    } else if (const cSuperficieScorrimento* s = SuperficieMostrata(g)) {
      MostraValoriStriscia(&g, v, *s, g.Vista().superficie, Metri(p));
    }
  };
  // In the compound view the slice window follows the mouse only while the slices are shown; the
  // stability view has no such condition.
  FinestreRisultati.aggiornaValori = [](TfrmGrafica& g, TPoint p) {
    const int v = g.GetVista();
    if (VistaPressioni(v) && frmVisValue) {
      const PointR punto(p.x, p.y);
      frmVisValue->AggiornaValori(&punto, g.Vista().combinazione);
    } else if ((v == VISTA_STABILITA || (v == VISTA_COMPOUND && g.Vista().mostraStrisce)) && frmVisValueStriscia) {
      if (const cSuperficieScorrimento* s = SuperficieMostrata(g))
        frmVisValueStriscia->MostraStriscia(*s, g.Vista().superficie, Metri(p));
    }
  };
  FinestreRisultati.superficieCambiata = [](TfrmGrafica& g) {
    const int c = g.Vista().combinazione;
    const int m = g.Vista().superficie;
    // Surfaces are looked up afresh at each change, and a lookup that finds nothing leaves the
    // window as it was.
    if (cSuperficieScorrimento* s = Elemento(SuperficiComposte, m); frmResRinforziCerchio && s)
      frmResRinforziCerchio->ImpostaSuperficie(c, s);
    const cSuperficieScorrimento* s =
        g.GetVista() == VISTA_STABILITA ? SuperficieMostrata(g) : Elemento(SuperficiGlobali, m);
    if (frmRisStrisce && s) frmRisStrisce->ImpostaSuperficie(s, c);
    if (frmDettagliSuperficie) DettagliSuperficie(g);
  };
  FinestreRisultati.combinazioneCambiata = [](TfrmGrafica& g) {
    const int c = g.Vista().combinazione;
    ImpostaCombinazioneRisultatiEsterni(c);
    if (frmResRinforziCerchio) {
      // The compound list is indexed by surface and the double-wedge list by combination: with
      // surface 5 and combination 2, the compound view takes element 5 and the other views element
      // 2.
      const int s = g.GetVista() == VISTA_COMPOUND ? g.Vista().superficie : c;
      auto& superfici = g.GetVista() == VISTA_COMPOUND ? SuperficiComposte : SuperficiDoppioCuneo;
      if (cSuperficieScorrimento* superficie = Elemento(superfici, s))
        frmResRinforziCerchio->ImpostaSuperficie(c, superficie);
    }
    if (frmDettagliSuperficie) DettagliSuperficie(g);
    DiagrammaRinforzoCombinazione(c);
  };
  FinestreRisultati.diagrammaRinforzo = [](TfrmGrafica& g, int rinforzo) {
    DiagrammaRinforzoMostra(&g, rinforzo, g.Vista().combinazione, 0);
  };
  FinestreRisultati.chiudiSforzi = [] {
    if (frmResRinforziCerchio) frmResRinforziCerchio->close();
  };
  FinestreRisultati.chiudi = [] {
    // The pointers are copied as raw ones before the first close, so closing one window must not
    // delete another of the list at once.
    for (QWidget* w : std::initializer_list<QWidget*>{frmVisValue, frmVisValueStriscia, frmVisValueCuneo2,
                                                      frmResRinforziCerchio})
      if (w) w->close();
  };
  InstallaGraficaModello();
}
