// The graphics window's browsing: design combinations, the envelope, slip
// surfaces, and the panels that show them.
#include <QAction>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>

#include <algorithm>
#include <string>

#include "drawing/ui/FrmGrafica.h"
#include "model/Progetto.h"
#include "model/Risultati.h"
#include "platform/Messaggi.h"

namespace {

// The combination panel: never narrower than this, and its widest text with room to spare.
constexpr int LARGHEZZA_MINIMA_PANNELLO = 170;
// Slack in pixels added to the measured text, on top of the label's own margins and frame.
constexpr int MARGINE_PANNELLO = 8;

}  // namespace

// --- Combinations and surfaces ---

void TfrmGrafica::CambiaCombinazione(int passo) {
  if (CambiaPassoModello(passo)) return;  // the model views browse their modes and steps
  if (DatiProgetto.tipoStruttura != STRUTTURA_SPINTA) {
    // For these structures the index counts flows, not combinations: the combination loads and the
    // results windows are left alone, and refreshing the panels with a repaint is enough.
    vista_.combinazione = IndiceConPasso(vista_.combinazione, passo, DatiColata.numeroColate);
    AggiornaPannelli();
    update();
    return;
  }
  const int n = static_cast<int>(CombinazioniCalcolo.size());
  // With a single combination there is nowhere to step, so an envelope on screen (-1) also stays
  // as it is.
  if (n <= 1) return;
  // The index is stored before the calls below because they take none: the callback gets the whole
  // window and must find the new combination in it.
  vista_.combinazione = IndiceConPasso(vista_.combinazione, passo, n);
  vista_.AggiornaCombinazione();
  if (FinestreRisultati.combinazioneCambiata) FinestreRisultati.combinazioneCambiata(*this);
  AdattaVista();
}

// Switches between the envelope, kept as index -1, and the first combination. The combination
// shown before is not remembered: from 3 the first call gives -1 and the next gives 0, not 3.
void TfrmGrafica::Inviluppo() {
  const int v = vista_.vista;
  // The surface views keep their combination: here only the controls are refreshed.
  if (v == VISTA_COMPOUND || v == VISTA_STABILITA) {
    AggiornaControlli();
    return;
  }
  vista_.combinazione = vista_.combinazione == -1 ? 0 : -1;
  vista_.AggiornaCombinazione();
  AdattaVista();
}

void TfrmGrafica::ScegliCombinazione(const std::string& risposta) {
  // The same count the step buttons walk over: the flows for impact structures.
  const bool spinta = DatiProgetto.tipoStruttura == STRUTTURA_SPINTA;
  const int n = spinta ? static_cast<int>(CombinazioniCalcolo.size()) : DatiColata.numeroColate;
  if (n <= 0) return;  // nothing to choose: no typed value is wrong
  // An empty result means that the text is no index within the n entries; the choice on screen
  // then stays as it was.
  const std::optional<int> c = IndiceDaTesto(risposta, n);
  if (!c) {
    Messaggio("'" + risposta + "' non è un valore intero valido");
    return;
  }
  if (!spinta) {
    vista_.combinazione = *c;
    AggiornaPannelli();
    update();
    return;
  }
  // As the step buttons do: the loads of the combination come along.
  vista_.combinazione = *c;
  vista_.AggiornaCombinazione();
  if (FinestreRisultati.combinazioneCambiata) FinestreRisultati.combinazioneCambiata(*this);
  AdattaVista();
}

// Steps through the slip surfaces in one of two ways. Normally the step moves the surface index
// itself; in the compound view, when the combination has an order of its own, it moves
// posizioneOrdine_ and the surface is read from that place. With the order {4, 0, 2}, position 1
// selects surface 0.
void TfrmGrafica::CambiaCerchio(int passo) {
  const int v = vista_.vista;
  if (!DatiProgetto.risultatiPresenti || (v != VISTA_COMPOUND && v != VISTA_STABILITA)) return;
  const int n = static_cast<int>(v == VISTA_COMPOUND ? SuperficiComposte.size() : SuperficiGlobali.size());
  if (n <= 0) return;
  int s = IndiceConPasso(vista_.superficie, passo, n);
  // The envelope's -1 becomes 0, so the envelope browses in the order of the first combination.
  // Cast directly, -1 would turn into a huge index and fail the size test below.
  const auto c = static_cast<size_t>(std::max(vista_.combinazione, 0));
  if (v == VISTA_COMPOUND && c < OrdineCerchi.size() && !OrdineCerchi[c].empty()) {
    const int m = static_cast<int>(OrdineCerchi[c].size());
    posizioneOrdine_ = IndiceConPasso(posizioneOrdine_, passo, m);
    s = OrdineCerchi[c][static_cast<size_t>(posizioneOrdine_)];
  }
  SelezionaSuperficie(s);
}

void TfrmGrafica::ScegliCerchio(const std::string& risposta) {
  const int v = vista_.vista;
  if (v != VISTA_COMPOUND && v != VISTA_STABILITA) return;
  const int n = static_cast<int>(v == VISTA_COMPOUND ? SuperficiComposte.size() : SuperficiGlobali.size());
  if (n <= 0) return;
  const std::optional<int> s = IndiceDaTesto(risposta, n);
  if (!s) {
    Messaggio("'" + risposta + "' non è un valore intero valido");
    return;
  }
  // What was typed is a surface index, not a place in the order, so the place has to be looked up
  // for the step buttons to go on from there. With the order {4, 0, 2}, typing that leads to
  // surface 2 sets position 2.
  const auto c = static_cast<size_t>(std::max(vista_.combinazione, 0));
  if (v == VISTA_COMPOUND && c < OrdineCerchi.size() && !OrdineCerchi[c].empty()) {
    const auto& ordine = OrdineCerchi[c];
    posizioneOrdine_ = 0;
    // The size test comes first, so the order is not read past its end when the surface is missing
    // from it.
    while (posizioneOrdine_ < static_cast<int>(ordine.size()) && ordine[static_cast<size_t>(posizioneOrdine_)] != *s)
      ++posizioneOrdine_;
  }
  SelezionaSuperficie(*s);
}

// Switches between surface 0 and -1, which is no surface index. As with the envelope, the surface
// selected before is not remembered.
void TfrmGrafica::InvertiCerchi() {
  const int v = vista_.vista;
  const int n = static_cast<int>(SuperficiDellaFamiglia(v).size());
  // Cleared before the switch, so that the slices of the surface left behind do not survive when
  // -1 is chosen or the family is empty.
  vista_.calcolata = {};
  if (v == VISTA_COMPOUND || v == VISTA_STABILITA) {
    vista_.superficie = vista_.superficie == -1 ? 0 : -1;
    if (vista_.superficie == 0 && n > 0) CalcolaStrisce(v, 0, vista_.combinazione);
  }
  AggiornaPannelli();
  update();
}

// The common end of stepping and typing. The index is checked against the family of the current
// view, and one out of range changes nothing: no slices, no callback, no repaint.
void TfrmGrafica::SelezionaSuperficie(int m) {
  const int n = static_cast<int>(SuperficiDellaFamiglia(vista_.vista).size());
  if (m < 0 || m >= n) return;
  vista_.superficie = m;
  // Computed before the callback, which receives the window and can then find the slices of the
  // new surface in place.
  CalcolaStrisce(vista_.vista, m, vista_.combinazione);
  if (FinestreRisultati.superficieCambiata) FinestreRisultati.superficieCambiata(*this);
  AggiornaPannelli();
  update();
}

void TfrmGrafica::AggiornaPannelloCombinazione() {
  const int v = vista_.vista;
  const bool modello =
      v == VISTA_MODELLO || v == VISTA_SPOSTAMENTI_STATICI || v == VISTA_SFORZI_STATICI || v == VISTA_TENSIONI_STATICHE;
  // Structures other than STRUTTURA_SPINTA browse flows, so they count as having something to show
  // even with no combinations calculated.
  const bool combinazioni = !CombinazioniCalcolo.empty() || DatiProgetto.tipoStruttura != STRUTTURA_SPINTA;
  pannelloCombinazione_->setText(
      combinazioni && !modello
          ? QString::fromStdString(TestoPannelloCombinazione(v, vista_.combinazione, ModelloInGrafica ? ModelloInGrafica->modo : 0,
                                                             ModelloInGrafica ? ModelloInGrafica->tempo : 0.0))
          : "---");
  // One width for every text that "<" and ">" can bring, so that ">" stays
  // under the mouse while the user steps through them.
  const QFontMetrics misura = pannelloCombinazione_->fontMetrics();
  // The envelope's text is the starting width, measured even when the panel shows only dashes.
  int larghezza = misura.horizontalAdvance(QString::fromStdString(TestoPannelloCombinazione(v, -1)));
  if (combinazioni && !modello) {
    const bool spinta = DatiProgetto.tipoStruttura == STRUTTURA_SPINTA;
    const int n = spinta ? DatiProgetto.numeroCombinazioni : DatiColata.numeroColate;
    for (int c = 0; c < n; ++c)
      larghezza = std::max(larghezza, misura.horizontalAdvance(QString::fromStdString(TestoPannelloCombinazione(v, c))));
  }
  const QMargins margini = pannelloCombinazione_->contentsMargins();
  // With a widest text of 200 pixels, no margins and a frame of 1, this gives 200 + 2 + 8 = 210. A
  // text of 150 gives 160, and the minimum of 170 wins.
  larghezza += margini.left() + margini.right() + 2 * pannelloCombinazione_->frameWidth() + MARGINE_PANNELLO;
  pannelloCombinazione_->setFixedWidth(std::max(larghezza, LARGHEZZA_MINIMA_PANNELLO));
}

void TfrmGrafica::AggiornaPannelloCerchio() {
  pannelloCerchio_->setText(QString::fromStdString(TestoPannelloCerchio(vista_.vista, vista_.superficie)));
}

void TfrmGrafica::AggiornaPannelli() {
  AggiornaPannelloCombinazione();
  AggiornaPannelloCerchio();
}

std::optional<std::string> TfrmGrafica::Chiedi(const std::string& titolo, const std::string& domanda,
                                               const std::string& valore) {
  // When set, this function answers in place of the dialog, and its result is passed on unchanged.
  if (chiediTesto) return chiediTesto(titolo, domanda, valore);
  bool ok = false;
  const QString r = QInputDialog::getText(this, QString::fromStdString(titolo), QString::fromStdString(domanda),
                                          QLineEdit::Normal, QString::fromStdString(valore), &ok);
  // A cancelled dialog returns an empty string, as does a confirmed empty field: only the flag
  // tells them apart.
  if (!ok) return std::nullopt;
  return r.toStdString();
}
