// The graphics window's commands: the pager, captions, option dialogs, the
// surface order, the panels' input boxes, and the drawing of placed drawings.
#include <QColorDialog>
#include <QEvent>
#include <QLabel>
#include <QStringList>

#include <cstring>

#include "drawing/DidascaliaDisegno.h"
#include "drawing/Impaginatore.h"
#include "drawing/ui/FrmElencoDida.h"
#include "drawing/ui/FrmFont.h"
#include "drawing/ui/FrmGrafica.h"
#include "drawing/ui/FrmOpzQuote.h"
#include "drawing/ui/FrmOpzVis.h"
#include "drawing/ui/FrmSelOrdCerchi.h"
#include "geometry/DisegnoFont.h"
#include "geometry/QV_Dxf.h"
#include "model/CarichiGeometria.h"
#include "model/Progetto.h"
#include "model/Risultati.h"
#include "platform/Messaggi.h"
#include "platform/ModificaProtetta.h"
#include "platform/ui/ColoriQt.h"

namespace {

constexpr const char* MESSAGGIO_GIA_INSERITO = "Disegno già inserito";

bool VistaConSuperficie(int v) { return v == VISTA_COMPOUND || v == VISTA_STABILITA; }

}  // namespace

// --- Pager ---

bool TfrmGrafica::ImpaginaDisegno() {
  // The add reports nothing back, so success is read from the count: a refused duplicate leaves it
  // as it was and the method returns false.
  const int prima = ImpaginatoreGrafica.NumeroDisegni();
  AggiungiDisegnoCorrente(ImpaginatoreGrafica);
  return ImpaginatoreGrafica.NumeroDisegni() > prima;
}

// Records the window's present state as a new entry of the pager and draws nothing. DisegnaDisegno
// later reads the view, combination and surface back from such an entry.
void TfrmGrafica::AggiungiDisegnoCorrente(IMPAGINATORE& impaginatore) {
  const int v = vista_.vista;
  // The duplicate check runs in insertion mode 2 only, and compares view and combination but not
  // the surface. A second surface of the same view and combination is therefore refused too.
  if (impaginatore.modoInserimento == 2 && impaginatore.CercaVista(v, vista_.combinazione) >= 0) {
    Messaggio(MESSAGGIO_GIA_INSERITO);
    return;
  }
  DISEGNO_PAGINA d;
  d.riservato = -1;
  d.vista = v;
  d.combinazione = vista_.combinazione;
  // The corners are (xmin, ymax) and (xmax, ymin) as they are now, so a later zoom in the window
  // does not change the extent stored here.
  d.estensione = TQVRect(PointR(vista_.xmin, vista_.ymax), PointR(vista_.xmax, vista_.ymin));
  d.posizione = PointR(0.0, 0.0);
  d.pagina = -1;
  d.fattore = 1.0;
  d.attivo = 1;
  // Only the compound and stability views have a surface to remember; for the others -1 is stored.
  d.superficie = VistaConSuperficie(v) ? vista_.superficie : -1;
  d.riservato2 = -1;
  impaginatore.disegni.push_back(d);
}

// Draws a placed drawing by lending it the window's own vista_: view, surface, slices, fonts and
// loads are switched, drawn and put back. An early return added between the switch and the restore
// would leave the window showing the placed drawing's state.
void TfrmGrafica::DisegnaDisegno(QV_Dxf* dc, const DISEGNO_PAGINA& disegno) {
  if (!dc) return;
  const int vista = vista_.vista, superficie = vista_.superficie;
  // The placed surface is drawn with its own slices; the window's come back after.
  const bool altraSuperficie = VistaConSuperficie(disegno.vista) &&
                               (disegno.superficie != vista_.calcolata.indice ||
                                FamigliaSuperfici(disegno.vista) != vista_.calcolata.famiglia);
  VistaGrafica::SuperficieCalcolata tenuta;
  if (altraSuperficie) {
    // The window's slices are moved aside rather than dropped, so the restore below needs no
    // second calculation.
    tenuta = std::move(vista_.calcolata);
    vista_.superficie = disegno.superficie;
    CalcolaStrisce(disegno.vista, disegno.superficie, disegno.combinazione);
  }
  vista_.vista = disegno.vista;
  vista_.ImpostaFont();
  // vista_.combinazione itself is not assigned here; only the loads are switched. It still names
  // the window's combination when AggiornaCombinazione runs below. A negative placed combination
  // loads nothing.
  const bool carichi = disegno.combinazione != vista_.combinazione && disegno.combinazione >= 0;
  if (carichi) vista_.CaricaCarichiCombinazione(disegno.combinazione);
  vista_.DisegnaVista(dc, &disegno.vista, &disegno.combinazione);
  // The view goes back before ImpostaFont, which takes no argument and has to find the window's
  // view already in place.
  vista_.vista = vista;
  vista_.ImpostaFont();
  if (carichi) vista_.AggiornaCombinazione();
  if (altraSuperficie) {
    vista_.superficie = superficie;
    vista_.calcolata = std::move(tenuta);
  }
}

// --- Captions ---

bool TfrmGrafica::NuovaDidascalia() {
  const int v = vista_.vista;
  const DIDASCALIA* ultima = nullptr;
  // There is no break, so the last caption of this view in list order wins and becomes the pattern
  // for the new one.
  for (const DIDASCALIA& d : DidascalieGrafica)
    if (d.vista == v) ultima = &d;
  DIDASCALIA nuova;
  if (ultima) {
    nuova = *ultima;
    // The copy is shifted by its own width and height so that it does not lie over the caption it
    // was copied from.
    nuova.box.Trasla(nuova.box.Larghezza(), nuova.box.Altezza());
  } else {
    // The number counts the captions of all views: with two already in the list the text is
    // "Disegno 3", even if this view has none.
    const std::string testo = "Disegno " + std::to_string(DidascalieGrafica.Numero() + 1);
    std::strncpy(nuova.testo, testo.c_str(), DIDASCALIA::LunghezzaTesto - 1);
    nuova.vista = v;
    if (const TFont* f = vista_.FontTesto()) LogFontDaFont(&nuova.font, f, 0);
    nuova.colore = 0;
    nuova.box = TQVRect();
  }
  // Until here the caption is a local copy, so cancelling or leaving the text empty adds nothing
  // to the list.
  if (!DialogoDidascalia(nuova, 0, nullptr, 0) || nuova.testo[0] == '\0') return false;
  DidascalieGrafica.Aggiungi(nuova);
  update();
  if (frmElencoDida) frmElencoDida->Aggiorna();
  return true;
}

void TfrmGrafica::ElencoDidascalie() {
  QStringList viste;
  for (const std::string& nome : VistaGrafica::NomiViste()) viste << QString::fromStdString(nome);
  MostraElencoDidascalie(this, &OpzioniGrafiche.MostraDidascalie, viste, &DidascalieGrafica);
}

// --- Option dialogs ---

// A live editor: "Annulla" keeps the fonts chosen too, so the drawing takes
// them either way. They are stored with the project and have no bits of
// their own; accepted and changed, they mark the project modified.
void TfrmGrafica::ScegliFont() {
  // The view is used as an index into the font table, so it is clamped: a negative view takes the
  // first entry and one past the end takes the last.
  const int v = std::clamp(vista_.vista, 0, FONT_DISEGNO::NumeroViste - 1);
  // The saved image is taken before the dialog edits the fonts in place; comparing it afterwards
  // keeps an accepted dialog with no change from marking the project modified.
  const std::vector<uint8_t> prima = ImmagineSalvata(FontDisegno);
  bool accettato = false;
  {
    TfrmFont d(this, &FontDisegno.viste[v]);
    accettato = d.exec() == QDialog::Accepted;
  }
  if (accettato && ImmagineSalvata(FontDisegno) != prima) InviaTipoMsg(MSG_DATACNG);
  vista_.ImpostaFont();
  vista_.CalcolaMappatura();
  update();
}

void TfrmGrafica::ScegliColore() {
  std::optional<TColor> colore;
  // When sceltaColore is set it replaces the Qt dialog. On both paths an empty optional means no
  // choice, and the background stays.
  if (sceltaColore) {
    colore = sceltaColore(vista_.sfondo);
  } else {
    const QColor c = QColorDialog::getColor(ColoreQt(vista_.sfondo), this);
    if (c.isValid()) colore = RGB(c.red(), c.green(), c.blue());
  }
  if (!colore) return;
  vista_.sfondo = *colore;
  update();
}

void TfrmGrafica::OpzioniQuote() {
  const int v = vista_.vista;
  // This is a range test on the view numbers, so it depends on their order: every view numbered
  // between the two bounds opens no dialog.
  if (v >= VISTA_SPOSTAMENTI_STATICI && v <= VISTA_SFORZI_DINAMICI) return;
  {
    TfrmOpzQuote d(this, 0);
    d.exec();
  }
  // The dialog's result is not looked at, so the load scales are recomputed after a cancel as
  // well.
  ScaleCarichiAutomatiche(ProgettoCorrente);
  update();
}

void TfrmGrafica::OpzioniViste() { MostraOpzioniVista(this, vista_.vista, &vista_.mostraStrisce); }

void TfrmGrafica::OrdinamentoCerchi() {
  bool accettato = false;
  {
    TfrmSelOrdCerchi d(this, &ordinamento_);
    accettato = d.exec() == QDialog::Accepted;
  }
  if (!accettato) return;
  // The old order goes first, so an accepted choice of 0 ends with no order at all and the surface
  // shown stays.
  OrdineCerchi.clear();
  if (ordinamento_ != 0) {
    OrdinaCerchi(ordinamento_, static_cast<int>(CombinazioniCalcolo.size()));
    // Position 0 matches the front of the list, which is the surface shown next.
    posizioneOrdine_ = 0;
    // With no combination chosen (-1) the first list is used.
    const auto c = static_cast<size_t>(std::max(vista_.combinazione, 0));
    if (c < OrdineCerchi.size() && !OrdineCerchi[c].empty()) {
      const int s = OrdineCerchi[c].front();
      if (s >= 0 && s < static_cast<int>(SuperficiComposte.size())) {
        vista_.superficie = s;
        CalcolaStrisce(VISTA_COMPOUND, s, vista_.combinazione);
      }
    }
  }
  AdattaVista();
}

// --- Panels ---

bool TfrmGrafica::eventFilter(QObject* oggetto, QEvent* evento) {
  const bool click = evento->type() == QEvent::MouseButtonRelease;
  const bool doppio = evento->type() == QEvent::MouseButtonDblClick;
  // The combination panel answers to a single release, the circle panel to a double click. Either
  // returns true even when the input is cancelled, so the label does not handle that event
  // further.
  if (oggetto == pannelloCombinazione_ && click && pannelloCombinazione_->isEnabled()) {
    // Panels count from 1 while the fields count from 0: combination 0 is offered as "1".
    if (auto r = Chiedi("Seleziona combinazione", "Indice", std::to_string(vista_.combinazione + 1)))
      ScegliCombinazione(*r);
    return true;
  }
  if (oggetto == pannelloCerchio_ && doppio && pannelloCerchio_->isEnabled()) {
    if (auto r = Chiedi("Seleziona cerchio", "Indice", std::to_string(vista_.superficie + 1))) ScegliCerchio(*r);
    return true;
  }
  return QWidget::eventFilter(oggetto, evento);
}
