// The edits of the graphical input window: picking, insert, modify, delete
// and dragging, each through the model's own operations.
#include <algorithm>
#include <cmath>

#include "drawing/InputGrafico.h"
#include "model/CarichiGeometria.h"
#include "model/ControlliInput.h"
#include "model/ModificaProfili.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/Messaggi.h"
#include "platform/TipoMsg.h"

namespace {

int T(double v) { return static_cast<int>(v); }

// Also turns down -1, which TrovaElemento returns when no load is hit.
bool IndiceCarico(int i) { return i >= 0 && i < static_cast<int>(Carichi.size()); }

// The window's services are optional; calling an empty std::function would throw, so an unset one
// is skipped.
void Avvisa(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

// --- Picking ---

cPoligono InputGrafico::PoligonoCarico(const CaricoProfilo& c) {
  // k divides the load intensities below, so a scale of zero is replaced before it can be a
  // divisor.
  const double k = OpzioniGrafiche.ScalaCarichiDistribuiti == 0.0 ? SCALA_CARICHI_NULLA
                                                                 : OpzioniGrafiche.ScalaCarichiDistribuiti;
  cPoligono p;
  p.AggiungiVertice(PointR(c.xi, c.quota), 0);
  p.AggiungiVertice(PointR(c.xf, c.quota), 0);
  // The absolute value puts the shape above the load's height whatever the sign. With k = 10,
  // quota = 5 and qf = -20 this corner lies at y = 7.
  p.AggiungiVertice(PointR(c.xf, c.quota + std::abs(c.qf) / k), 0);
  p.AggiungiVertice(PointR(c.xi, c.quota + std::abs(c.qi) / k), 0);
  return p;
}

void InputGrafico::AggiornaRettangoloMaglia() {
  // The box of the centres themselves: what is drawn, picked and counted agree.
  const MAGLIA_CENTRI& m = MagliaCentri;
  // n centres span n - 1 steps: nx = 5 with dx = 2 gives a width of 8. A count of 0 or 1 gives a
  // width of zero, not a negative one.
  const double w = std::max(m.nx - 1, 0) * m.dx, h = std::max(m.ny - 1, 0) * m.dy;
  rettangoloMaglia = cPoligono();
  for (const PointR v : {PointR(m.x0, m.y0), PointR(m.x0 + w, m.y0), PointR(m.x0 + w, m.y0 + h), PointR(m.x0, m.y0 + h)})
    rettangoloMaglia.AggiungiVertice(v, 0);
}

// Inside the box or on its border the answer is the whole grid, otherwise the index of the nearest
// side. No distance limit is applied here, unlike the vertex picks of TrovaElemento. The box is
// rebuilt first because a side drag edits its corners directly.
int InputGrafico::TrovaLatoMaglia(const PointR& p) {
  AggiornaRettangoloMaglia();
  int suBordo = 0;
  if (rettangoloMaglia.PuntoInterno(p, 1, &suBordo) || suBordo) return SCELTA_MAGLIA;
  return rettangoloMaglia.LatoPiuVicino(p);
}

int InputGrafico::TrovaElemento(const PointR& p) {
  switch (modo) {
    case MODO_PROFILO:
      return PuntoPiuVicino(p, &ProfiloMonte, nullptr, TOLLERANZA_SCELTA);
    case MODO_FALDA:
      return PuntoPiuVicino(p, &ProfiloFalda, nullptr, TOLLERANZA_SCELTA);
    case MODO_BLOCCO:
      return PuntoPiuVicino(p, nullptr, &TerraArmata.contorno, TOLLERANZA_SCELTA);
    case MODO_CARICHI: {
      int trovato = -1;
      // Shrinks to the distance of the best point load so far, so the nearest one within tolerance
      // wins and the first wins a tie. A distributed load that contains the point is returned at
      // once, even if a point load was already found.
      double migliore = TOLLERANZA_SCELTA;
      for (int i = 0; i < static_cast<int>(Carichi.size()); ++i) {
        const CaricoProfilo& c = Carichi[static_cast<size_t>(i)];
        // Loads of other conditions can't be picked, but the index returned still counts through
        // the whole of Carichi.
        if (c.condizione != condizione) continue;
        if (c.tipo == 1) {
          const double d = p.Distanza(PointR(c.x, c.quota));
          if (d < migliore) {
            migliore = d;
            trovato = i;
          }
        } else {
          int suBordo = 0;
          if (PoligonoCarico(c).PuntoInterno(p, 1, &suBordo) || suBordo) return i;
        }
      }
      return trovato;
    }
    case MODO_MAGLIA:
      return TrovaLatoMaglia(p);
    default:
      return -1;
  }
}

// --- Insert ---

void InputGrafico::InserisciPunto(double x, double y) {
  // Aggancia takes drawing units and returns a model point, so x and y are not divided by
  // ScalaDisegno as they are for the picks.
  const PointR q = Aggancia(x, y);
  switch (modo) {
    case MODO_PROFILO:
      // The index -1 stands for a point not yet in the profile; FineSpostamento passes the index
      // of the vertex it moved.
      if (!ControllaPuntoProfilo(-1, q)) return;
      ProfiloMonte.InserisciOrdinato(q.x, q.y, 0);
      AggiornaQuoteCarichi(ProgettoCorrente);
      AggiornaGeometria();
      Avvisa(servizi.aggiornaProfilo);
      InviaTipoMsg(MSG_INPUT);
      break;
    case MODO_FALDA:
      ProfiloFalda.InserisciOrdinato(q.x, q.y, 0);
      InviaTipoMsg(MSG_INPUT);
      break;
    case MODO_BLOCCO:
      InserisciVerticeBlocco(q);
      break;
    case MODO_CARICHI:
      InserisciCarico(q);
      break;
    default:
      break;
  }
}

void InputGrafico::InserisciVerticeBlocco(const PointR& q) {
  cTerraArmata& b = TerraArmata;
  // The point only chooses which side to split. InserisciPunto receives the side and not q, so the
  // new vertex does not land on the pressed point.
  const int i = b.contorno.LatoPiuVicino(q);
  if (i < 0) return;
  if (i == b.iFondazione1) {
    Messaggio(MSG_SPEZZA_FONDAZIONE);
    return;
  }
  if (i == b.iSommita1) {
    Messaggio(MSG_SPEZZA_SOMMITA);
    return;
  }
  if (!b.InserisciPunto(i)) return;
  InviaTipoMsg(MSG_INPUT);
}

void InputGrafico::InserisciCarico(const PointR& q) {
  CaricoProfilo c;
  c.condizione = condizione;
  c.x = q.x;
  c.quota = q.y;
  // The proposal is a distributed load one unit long: a press at x = 3 gives xi = 3 and xf = 4. x
  // is filled in as well, so that a change to type 1 in the dialog keeps the pressed place.
  c.xi = q.x;
  c.xf = q.x + 1.0;
  c.tipo = 0;
  // The load is still a local copy here, so a missing dialog, a cancelled one or a failed check
  // leaves the project untouched.
  if (!servizi.modificaCarico || !servizi.modificaCarico(c)) return;
  if (!ControllaCarico(c)) return;
  QuotaCarico(ProgettoCorrente, c);
  Aggiungi(ProgettoCorrente, Carichi, c);
  // Conditions count from zero. With condizione = 2 and two conditions the number becomes 3; an
  // existing higher number is kept.
  ImpostaNumeroCondizioni(ProgettoCorrente, std::max(condizione + 1, DatiProgetto.numeroCondizioni));
  AggiornaGeometria();
  ScaleCarichiAutomatiche(ProgettoCorrente);
  Avvisa(servizi.aggiornaCarichi);
  InviaTipoMsg(MSG_INPUT);
}

// --- Modify ---

void InputGrafico::ModificaPunto(double x, double y) {
  // The picks compare against model coordinates, hence the division by ScalaDisegno.
  if (modo == MODO_CARICHI) ModificaCarico(PointR(x / ScalaDisegno, y / ScalaDisegno));
}

void InputGrafico::ModificaCarico(const PointR& p) {
  const int i = TrovaElemento(p);
  if (!IndiceCarico(i) || !servizi.modificaCarico) return;
  // The dialog edits a copy, stored once accepted and checked.
  CaricoProfilo c = Carichi[static_cast<size_t>(i)];
  // The index is tested again after the dialog, so the store below stays inside Carichi even if
  // the list got shorter while the dialog was open.
  if (!servizi.modificaCarico(c) || !ControllaCarico(c) || !IndiceCarico(i)) return;
  Carichi[static_cast<size_t>(i)] = c;
  ScaleCarichiAutomatiche(ProgettoCorrente);
  QuotaCarico(ProgettoCorrente, Carichi[static_cast<size_t>(i)]);
  Avvisa(servizi.aggiornaCarichi);
  InviaTipoMsg(MSG_INPUT);
}

// --- Delete ---

void InputGrafico::EliminaPunto(double x, double y) {
  const PointR p(x / ScalaDisegno, y / ScalaDisegno);
  const int i = TrovaElemento(p);
  if (i < 0) return;
  switch (modo) {
    case MODO_PROFILO:
      // The last vertex can't be deleted, so this command never empties the profile.
      if (ProfiloMonte.Numero() < 2) return;
      ProfiloMonte.Elimina(i);
      break;
    case MODO_FALDA:
      ProfiloFalda.Elimina(i);
      break;
    case MODO_BLOCCO:
      if (!TerraArmata.EliminaPunto(i)) return;
      AggiornaGeometria();
      TerraArmata.CalcolaRinforzi(-1);
      break;
    case MODO_CARICHI:
      if (MessaggioConRisposta(MSG_ELIMINA_CARICO, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
      Elimina(ProgettoCorrente, Carichi, static_cast<size_t>(i));
      ScaleCarichiAutomatiche(ProgettoCorrente);
      break;
    default:
      return;
  }
  // Refused or cancelled deletions have returned above, so the message goes out only after a real
  // change.
  InviaTipoMsg(MSG_INPUT);
}

bool InputGrafico::EliminaCarichiCondizione() {
  if (modo != MODO_CARICHI) return false;
  const bool presenti = std::any_of(Carichi.begin(), Carichi.end(),
                                    [this](const CaricoProfilo& c) { return c.condizione == condizione; });
  if (!presenti) return false;
  if (MessaggioConRisposta(MSG_ELIMINA_CARICHI_CONDIZIONE, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  // Runs backwards because a removal shifts the later loads down. Going forwards, with loads 1 and
  // 2 both matching, removing 1 would move the other into its place and the loop would step over
  // it.
  for (int i = static_cast<int>(Carichi.size()) - 1; i >= 0; --i)
    if (Carichi[static_cast<size_t>(i)].condizione == condizione) Elimina(ProgettoCorrente, Carichi, static_cast<size_t>(i));
  Avvisa(servizi.aggiornaCarichi);
  ScaleCarichiAutomatiche(ProgettoCorrente);
  InviaTipoMsg(MSG_INPUT);
  return true;
}

// --- Drag ---

void InputGrafico::IniziaSpostamento(double x, double y) {
  // Kept in drawing units, as TrascinaElemento measures each movement from this point.
  zoom.mouseX = T(x);
  zoom.mouseY = T(y);
  const int i = TrovaElemento(PointR(x / ScalaDisegno, y / ScalaDisegno));
  scelto = i;
  if (i == -1) return;
  trascinaElemento = 1;
  switch (modo) {
    case MODO_PROFILO:
      // The vertex as it was before the drag; FineSpostamento puts it back when the new position
      // is refused.
      puntoSalvato = *ProfiloMonte[i];
      break;
    case MODO_FALDA:
      puntoSalvato = *ProfiloFalda[i];
      break;
    case MODO_BLOCCO:
      puntoSalvato = TerraArmata.Punto(i);
      // The upstream end of the top line stays at the section origin.
      if (i == TerraArmata.iSommita1) trascinaElemento = 0;
      break;
    case MODO_CARICHI:
      caricoSalvato = Carichi[static_cast<size_t>(i)];
      // The load values are hidden during the drag. FineSpostamento restores the saved option
      // before its check, so a refused move restores it too.
      mostraValoriSalvato = OpzioniGrafiche.MostraValoriCarichi;
      OpzioniGrafiche.MostraValoriCarichi = 0;
      break;
    default:
      break;
  }
}

void InputGrafico::TrascinaElemento(double x, double y) {
  if (!trascinaElemento) return;
  // The movement since the previous call, in model units: 50 drawing units with ScalaDisegno = 100
  // give 0.5. The mouse point is updated at the end, so each step is added once.
  const PointR d((x - zoom.mouseX) / ScalaDisegno, (y - zoom.mouseY) / ScalaDisegno);
  switch (modo) {
    case MODO_PROFILO:
      *ProfiloMonte[scelto] += d;
      AggiornaQuoteCarichi(ProgettoCorrente);
      Avvisa(servizi.aggiornaProfilo);
      break;
    case MODO_FALDA:
      *ProfiloFalda[scelto] += d;
      break;
    case MODO_BLOCCO:
      *TerraArmata.contorno[scelto] += d;
      AggiornaQuoteCarichi(ProgettoCorrente);
      break;
    case MODO_CARICHI: {
      CaricoProfilo& c = Carichi[static_cast<size_t>(scelto)];
      // Only the horizontal movement counts, since QuotaCarico sets the height afterwards. Both
      // ends of a distributed load move together and keep its length.
      if (c.tipo == 1) {
        c.x += d.x;
      } else {
        c.xi += d.x;
        c.xf += d.x;
      }
      QuotaCarico(ProgettoCorrente, c);
      break;
    }
    case MODO_MAGLIA:
      if (scelto == SCELTA_MAGLIA) {
        // Moving the whole grid changes its origin at once, whereas a side drag below changes only
        // the box and leaves the counts to FineSpostamento.
        MagliaCentri.x0 += d.x;
        MagliaCentri.y0 += d.y;
        AggiornaRettangoloMaglia();
      } else {
        const PointR n = rettangoloMaglia.NormaleLato(scelto);
        // Lets the side move only across itself. For a vertical side with normal (-1, 0), a
        // movement of (2, 1) becomes (2, 0); the absolute value keeps the direction of the mouse.
        const PointR passo(d.x * std::abs(n.x), d.y * std::abs(n.y));
        // The end vertex of the side wraps round: side 3 of a box with four vertices ends at
        // vertex 0.
        const int j = (scelto + 1) % rettangoloMaglia.NumeroVertici();
        *rettangoloMaglia[scelto] += passo;
        *rettangoloMaglia[j] += passo;
      }
      break;
    default:
      break;
  }
  zoom.mouseX = T(x);
  zoom.mouseY = T(y);
}

void InputGrafico::FineSpostamento(double x, double y) {
  if (!trascinaElemento) return;
  // Cleared before anything else, so the early returns below also leave the drag ended.
  trascinaElemento = 0;
  const PointR q = Aggancia(x, y);
  switch (modo) {
    case MODO_PROFILO:
      *ProfiloMonte[scelto] = q;
      // The check runs with the vertex already in its new place. The loads are updated only
      // afterwards, so they follow whichever position was kept.
      if (!ControllaPuntoProfilo(scelto, q)) *ProfiloMonte[scelto] = puntoSalvato;
      AggiornaQuoteCarichi(ProgettoCorrente);
      Avvisa(servizi.aggiornaProfilo);
      InviaTipoMsg(MSG_INPUT);
      StratiDaCollocare(Strati);
      break;
    case MODO_FALDA:
      *ProfiloFalda[scelto] = q;
      InviaTipoMsg(MSG_INPUT);
      break;
    case MODO_BLOCCO: {
      cTerraArmata& b = TerraArmata;
      *b.contorno[scelto] = q;
      // This vertex keeps y = 0 whatever the height at which it was released.
      if (scelto == b.iSommita2) b.contorno[scelto]->y = 0.0;
      // On refusal the saved vertex returns and the load heights, which followed the drag, are
      // worked out again. Nothing else was changed, so no message is sent.
      if (!b.SpostaPunto(scelto)) {
        *b.contorno[scelto] = puntoSalvato;
        AggiornaQuoteCarichi(ProgettoCorrente);
        return;
      }
      PointR minimo, massimo;
      b.contorno.Ingombro(&minimo, &massimo);
      // altezza is only ever lowered here: 5 with a block now spanning 0 to 4 becomes 4, while 3
      // stays 3.
      DatiColata.altezza = std::min(DatiColata.altezza, massimo.y - minimo.y);
      AggiornaQuoteCarichi(ProgettoCorrente);
      AggiornaGeometria();
      b.CalcolaRinforzi(-1);
      InviaTipoMsg(MSG_INPUT);
      break;
    }
    case MODO_CARICHI: {
      OpzioniGrafiche.MostraValoriCarichi = mostraValoriSalvato;
      CaricoProfilo& c = Carichi[static_cast<size_t>(scelto)];
      if (c.tipo == 1) {
        c.x = q.x;
      } else {
        const double lunghezza = c.xf - c.xi;
        // Snaps the left end where the drag has brought it, not the mouse point, which may be
        // anywhere along the load. If 2.3 to 4.3 snaps to 2, the load becomes 2 to 4.
        c.xi = Aggancia(T(c.xi * ScalaDisegno), 0).x;
        c.xf = c.xi + lunghezza;
      }
      if (!ControllaCarico(c)) {
        c = caricoSalvato;
        return;
      }
      QuotaCarico(ProgettoCorrente, c);
      Avvisa(servizi.aggiornaCarichi);
      InviaTipoMsg(MSG_INPUT);
      break;
    }
    case MODO_MAGLIA: {
      MAGLIA_CENTRI& m = MagliaCentri;
      if (scelto != SCELTA_MAGLIA) {
        PointR minimo, massimo;
        rettangoloMaglia.Ingombro(&minimo, &massimo);
        // Counts of the centres the box now spans: an edge let go where it
        // was keeps them.
        if (m.dx > 0) m.nx = std::clamp(static_cast<int>(std::lround((massimo.x - minimo.x) / m.dx)) + 1, 1, MASSIMO_PUNTI_MAGLIA);
        if (m.dy > 0) m.ny = std::clamp(static_cast<int>(std::lround((massimo.y - minimo.y) / m.dy)) + 1, 1, MASSIMO_PUNTI_MAGLIA);
        // Taking the lowest corner lets a drag of the left or bottom side move the origin, and
        // still works when a side was pulled past the opposite one.
        PointR o = minimo;
        if (OpzioniGrafiche.SnapAttivo) o = Aggancia(o.x * ScalaDisegno, o.y * ScalaDisegno);
        m.x0 = o.x;
        m.y0 = o.y;
      }
      // Rebuilds the box from the rounded counts, so it ends on the outer centres and not where
      // the mouse let go.
      AggiornaRettangoloMaglia();
      InviaTipoMsg(MSG_INPUT);
      break;
    }
    default:
      break;
  }
}
