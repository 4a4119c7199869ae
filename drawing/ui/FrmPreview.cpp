/*
 * Shows the pager's drawings on a simulated sheet, lets the user rearrange them with the mouse and
 * prints the pages. AreaAnteprima turns mouse events into pixels of the printable area and passes
 * them to TfrmPreview, which converts them to page units and changes the pager directly. The two
 * share the paper, the scale, the page shown and the selection. A change of paper or scale must go
 * through LeggiCarta before anything is laid out or centred, and a change of the drawings ends in
 * a repaint that first checks the stored indices.
 */
#include "drawing/ui/FrmPreview.h"

#include <QAction>
#include <QActionGroup>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "drawing/Impaginatore.h"
#include "drawing/SorgenteDisegni.h"
#include "drawing/StampaPagine.h"
#include "drawing/ui/FrmElencoDisegni.h"
#include "drawing/ui/FrmScala.h"
#include "drawing/ui/Stampante.h"
#include "platform/Messaggi.h"
#include "platform/ui/CanvasQt.h"

namespace {

const QColor SFONDO_ANTEPRIMA(128, 128, 128);

QString Qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The grey client area with the sheet and its printable area. The page is
// drawn once into a picture; a drag only moves the frame over it.
class AreaAnteprima : public QWidget {
public:
  explicit AreaAnteprima(TfrmPreview* f) : QWidget(f), f_(f) {
    // Tracking makes move events arrive with no button held, so the position panel follows the
    // pointer all the time.
    setMouseTracking(true);
    // paintEvent fills the whole widget itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A right click opens a menu of the actions added to this widget, which are Taglia and
    // Incolla.
    setContextMenuPolicy(Qt::ActionsContextMenu);
  }
  void Invalida() {
    // A null picture differs in size from the panel, which makes the next paint draw the page
    // again. A plain update() reuses the picture and renews only the frame.
    pagina_ = QImage();
    update();
  }
  QRect Pannello() const {
    const RettangoloPixel& d = layout_.disegno;
    return {d.x, d.y, d.larghezza, d.altezza};
  }
  void Disponi() {
    // Reads carta_ and margine_ from the window, so both must be set before the layout is asked
    // for.
    layout_ = CalcolaLayoutAnteprima(width(), height(), 0, 0, f_->margine_, f_->carta_);
    Invalida();
  }

protected:
  void resizeEvent(QResizeEvent*) override { Disponi(); }
  void paintEvent(QPaintEvent*) override;
  // Positions are measured from the corner of the printable area, so they turn negative to its
  // left and above it.
  void mousePressEvent(QMouseEvent* e) override { f_->Premuto(e->position().toPoint() - Pannello().topLeft(), e->button()); }
  void mouseMoveEvent(QMouseEvent* e) override { f_->Mosso(e->position().toPoint() - Pannello().topLeft()); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) f_->Rilasciato();
  }

private:
  TfrmPreview* f_;
  LayoutAnteprima layout_;
  QImage pagina_;
};

void AreaAnteprima::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), SFONDO_ANTEPRIMA);
  const RettangoloPixel& s = layout_.foglio;
  p.fillRect(QRect(s.x, s.y, s.larghezza, s.altezza), Qt::white);
  const QRect pannello = Pannello();
  // Nothing more can be drawn in an empty panel: a picture without pixels cannot be painted on.
  if (pannello.isEmpty()) return;
  if (pagina_.size() != pannello.size()) {
    pagina_ = QImage(pannello.size(), QImage::Format_RGB32);
    pagina_.fill(Qt::white);
    // The painter lives only in this block, so it has finished with the picture before drawImage
    // reads it.
    QPainter pp(&pagina_);
    TCanvasQt canvas(pp);
    DisegnaPaginaAnteprima(&canvas, f_->impaginatore_, f_->sorgente_, f_->pagina_, f_->carta_, pannello.width(),
                           pannello.height());
  }
  p.drawImage(pannello.topLeft(), pagina_);
  const int sel = f_->selezionato_;
  if (sel >= 0 && sel < f_->impaginatore_.NumeroDisegni()) {
    p.translate(pannello.topLeft());
    // Keeps the frame of a drawing that sticks out of the printable area from being drawn over the
    // rest of the sheet and the grey.
    p.setClipRect(QRect(QPoint(0, 0), pannello.size()));
    TCanvasQt canvas(p);
    MappaturaAnteprima(&canvas, f_->carta_, f_->impaginatore_.scala, pannello.width(), pannello.height());
    DisegnaCorniceDisegno(&canvas, f_->impaginatore_.disegni[static_cast<size_t>(sel)], true);
  }
}

TfrmPreview::TfrmPreview(QWidget* owner, SorgenteDisegni& sorgente, IMPAGINATORE& impaginatore, QPrinter* stampante)
    : DialogoModale(owner, "Anteprima di stampa", -1, DialogoModale::PulsantiPropri{}),
      sorgente_(sorgente),
      impaginatore_(impaginatore),
      stampante_(stampante ? *stampante : StampanteCorrente()) {
  setObjectName("frmPreview");
  resize(1120, 760);
  // Taken once from the height just set: 760 / 40 = 19 pixels, which later resizing does not
  // change.
  margine_ = height() / 40;

  auto* barra = new QToolBar(this);
  barra->setObjectName("ToolBar1");
  barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* modi = new QActionGroup(this);
  // At most one mode is on, and a click on the active button switches it off, leaving neither.
  modi->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  btSelez_ = Comando("btSelez", "Seleziona", "Seleziona singolo disegno");
  btPan_ = Comando("btPan", "Sposta", "Sposta");
  for (QAction* a : {btSelez_, btPan_}) {
    a->setCheckable(true);
    modi->addAction(a);
    barra->addAction(a);
  }
  // toggled and not triggered, because a mode must also hear when the group switches it off in
  // favour of the other.
  connect(btSelez_, &QAction::toggled, this, &TfrmPreview::Seleziona);
  connect(btPan_, &QAction::toggled, this, &TfrmPreview::Sposta);
  barra->addAction(Comando("btDelS", "Elimina", "Elimina singolo disegno", [this] { EliminaSelezionato(); }));
  barra->addAction(Comando("btDel", "Cancella tutti", "Cancella tutti", [this] { CancellaTutti(); }));
  barra->addAction(Comando("btElenco", "Elenco", "Elenco disegni", [this] { ApriElenco(); }));
  barra->addSeparator();
  barra->addAction(Comando("pageprec", "<", "Pagina precedente", [this] { PaginaPrecedente(); }));
  pannelloPagina = new QLabel(barra);
  pannelloPagina->setObjectName("PanelPagina");
  pannelloPagina->setMinimumWidth(40);
  pannelloPagina->setAlignment(Qt::AlignCenter);
  barra->addWidget(pannelloPagina);
  barra->addAction(Comando("pagesucc", ">", "Pagina successiva", [this] { PaginaSuccessiva(); }));
  barra->addSeparator();
  barra->addAction(Comando("btCentraH", "Centra H", "Centra H", [this] { CentraH(); }));
  barra->addAction(Comando("btCentraV", "Centra V", "Centra V", [this] { CentraV(); }));
  barra->addAction(Comando("btM", "Riduci", "Decrementa scala", [this] { Riduci(); }));
  barra->addAction(Comando("btP", "Ingrandisci", "Incrementa scala", [this] { Ingrandisci(); }));
  pannelloScala = new QLabel(barra);
  pannelloScala->setObjectName("PanelScala");
  pannelloScala->setMinimumWidth(90);
  pannelloScala->setAlignment(Qt::AlignCenter);
  barra->addWidget(pannelloScala);
  barra->addAction(Comando("btscala", "Opzioni", "Opzioni", [this] { Opzioni(); }));
  barra->addSeparator();
  barra->addAction(Comando("btSetup", "Setup stampante", "Setup stampante", [this] { SetupStampante(); }));
  // The preview closes whatever StampaPagine returns; whether something was printed is asked
  // afterwards through Stampato.
  barra->addAction(Comando("btStampa", "Stampa", "Stampa", [this] {
    StampaPagine();
    accept();
  }));

  area_ = new AreaAnteprima(this);
  area_->addAction(Comando("Taglia1", "Taglia", "Taglia", [this] { Taglia(); }));
  area_->addAction(Comando("Incolla1", "Incolla", "Incolla", [this] { Incolla(); }));

  auto* stato = new QStatusBar(this);
  stato->setSizeGripEnabled(false);
  pannelloStato = new QLabel(stato);
  pannelloStato->setObjectName("PanelStato");
  pannelloPosizione = new QLabel(stato);
  pannelloPosizione->setObjectName("PanelPosizione");
  stato->addWidget(pannelloStato, 1);
  stato->addWidget(pannelloPosizione, 1);

  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  colonna->addWidget(barra);
  colonna->addWidget(area_, 1);
  colonna->addWidget(stato);

  // The order matters: LeggiCarta needs area_ and sets W_ and H_, the automatic layout needs
  // those, and the pages can be centred only once they are laid out.
  LeggiCarta();
  impaginatore_.ImpaginaAutomatico(W_, H_);
  if (impaginatore_.centraVerticale)
    for (int p = 0; p < impaginatore_.numeroPagine; ++p) impaginatore_.CentraVerticale(H_, p);
  AggiornaPannelli();
}

TfrmPreview::~TfrmPreview() = default;

QAction* TfrmPreview::Comando(const char* nome, const QString& testo, const QString& suggerimento,
                             std::function<void()> azione) {
  auto* a = new QAction(testo, this);
  a->setObjectName(nome);
  a->setToolTip(suggerimento);
  // The two mode buttons pass no function, as they are connected to toggled by the constructor.
  if (azione) connect(a, &QAction::triggered, this, std::move(azione));
  return a;
}

QWidget* TfrmPreview::Area() const { return area_; }

// The panel is known in coordinates of area_, so it is shifted by the position of area_ to give
// those of this window.
QRect TfrmPreview::RettangoloPannello() const { return area_->Pannello().translated(area_->pos()); }

void TfrmPreview::LeggiCarta() {
  carta_ = CartaDi(stampante_);
  // W_ and H_ are the paper in page units at the present scale, so they go stale as soon as the
  // scale or the paper changes.
  W_ = UnitaPagina(carta_.larghezzaMm, impaginatore_.scala);
  H_ = UnitaPagina(carta_.altezzaMm, impaginatore_.scala);
  area_->Disponi();
}

void TfrmPreview::Ridisegna() {
  ControllaIndici();
  area_->Invalida();
}

void TfrmPreview::AggiornaPannelli() {
  pannelloStato->setText(Qs(TestoStatoAnteprima(impaginatore_.NumeroDisegni(), impaginatore_.numeroPagine)));
  // pagina_ counts from 0 and the user from 1.
  pannelloPagina->setText(QString::number(pagina_ + 1));
  pannelloScala->setText(Qs(TestoScalaAnteprima(impaginatore_.scala)));
}

// Drops indices that no longer hold. A selection must exist and lie on the page shown, and a cut
// drawing must still have page -1. The list window can change the drawings behind this one, so
// this runs before each redraw of the page.
void TfrmPreview::ControllaIndici() {
  const int n = impaginatore_.NumeroDisegni();
  if (selezionato_ >= n || (selezionato_ >= 0 && impaginatore_.disegni[static_cast<size_t>(selezionato_)].pagina != pagina_))
    selezionato_ = -1;
  if (tagliato_ >= n || (tagliato_ >= 0 && impaginatore_.disegni[static_cast<size_t>(tagliato_)].pagina != -1))
    tagliato_ = -1;
  // A drag cannot go on without its drawing.
  if (selezionato_ < 0) trascina_ = false;
}

// The layout changed here: the list, open or not, must show it as well.
void TfrmPreview::Modificato() {
  Ridisegna();
  AggiornaPannelli();
  if (frmElencoDisegni) frmElencoDisegni->Aggiorna();
}

// Called by the list after a change of its own, so unlike Modificato it does not refresh the list
// in return.
void TfrmPreview::ElencoModificato() {
  Ridisegna();
  AggiornaPannelli();
}

TPoint TfrmPreview::PuntoPagina(QPoint pixel) const {
  const QRect pannello = area_->Pannello();
  return PuntoPaginaAnteprima(pixel.x(), pixel.y(), carta_, impaginatore_.scala, pannello.width(), pannello.height());
}

// --- Modes and mouse ---

void TfrmPreview::Seleziona(bool attivo) {
  modoSeleziona_ = attivo;
  // Only switching on clears the other mode. The group also unchecks the other button, and its
  // slot, called with false, must not undo the mode just chosen.
  if (attivo) modoSposta_ = false;
  selezionato_ = -1;
  Ridisegna();
}

void TfrmPreview::Sposta(bool attivo) {
  modoSposta_ = attivo;
  if (attivo) modoSeleziona_ = false;
  selezionato_ = -1;
  area_->update();
}

void TfrmPreview::Premuto(QPoint pixel, Qt::MouseButton bottone) {
  if (bottone == Qt::RightButton) {
    // Kept for Incolla: by the time the menu entry is chosen the pointer has moved away from the
    // point clicked.
    puntoDestro_ = pixel;
    return;
  }
  if (bottone != Qt::LeftButton || impaginatore_.NumeroDisegni() == 0 || (!modoSposta_ && !modoSeleziona_)) return;
  const TPoint p = PuntoPagina(pixel);
  const int precedente = selezionato_;
  selezionato_ = impaginatore_.CercaDisegno(p.x, p.y, pagina_);
  if (selezionato_ < 0) {
    area_->update();
    return;
  }
  // In move mode a press starts a drag even on the drawing already selected; in select mode a
  // second press on it deselects it.
  if (modoSposta_) {
    trascina_ = true;
    ultimo_ = p;
  } else if (selezionato_ == precedente) {
    selezionato_ = -1;
  }
  area_->update();
}

void TfrmPreview::Mosso(QPoint pixel) {
  const TPoint p = PuntoPagina(pixel);
  if (trascina_ && selezionato_ >= 0) {
    DISEGNO_PAGINA& d = impaginatore_.disegni[static_cast<size_t>(selezionato_)];
    // Moves by the difference from the last point, so the drawing keeps its place under the
    // pointer: from 100 to 130 adds 30 to x. ultimo_ must then advance, or the same stretch would
    // be added again.
    d.posizione.x += p.x - ultimo_.x;
    d.posizione.y += p.y - ultimo_.y;
    ultimo_ = p;
    pannelloPosizione->setText(Qs(TestoPosizioneAnteprima(d.posizione.x, IMPAGINATORE::Alto(d), impaginatore_.scala)));
    // Only the frame follows the drag. The page picture keeps the drawing at its old place until
    // Rilasciato calls Modificato.
    area_->update();
    return;
  }
  pannelloPosizione->setText(Qs(TestoPosizioneAnteprima(p.x, p.y, impaginatore_.scala)));
}

void TfrmPreview::Rilasciato() {
  if (!trascina_) return;
  trascina_ = false;
  Modificato();
}

// --- Commands ---

void TfrmPreview::EliminaSelezionato() {
  if (selezionato_ < 0) return;
  if (MessaggioConRisposta("Cancellare il disegno selezionato? ", MB_YESNO | MB_ICONQUESTION, TITOLO_APPLICAZIONE) ==
      IDNO)
    return;
  impaginatore_.RimuoviDisegno(selezionato_);
  // Removal shifts the later drawings down by one: with 2 removed, a cut drawing at 4 is found at
  // 3. The two indices never coincide here, since a cut drawing is on page -1 and a selected one
  // on the page shown.
  if (tagliato_ > selezionato_) --tagliato_;
  selezionato_ = -1;
  Modificato();
}

void TfrmPreview::CancellaTutti() {
  if (MessaggioConRisposta("Cancellare i disegni impaginati? ", MB_YESNO | MB_ICONQUESTION, TITOLO_APPLICAZIONE) ==
      IDNO)
    return;
  impaginatore_.SvuotaDisegni();
  selezionato_ = tagliato_ = -1;
  Modificato();
}

void TfrmPreview::ApriElenco() { MostraElencoDisegni(this, impaginatore_, [this] { ElencoModificato(); }); }

void TfrmPreview::PaginaPrecedente() {
  if (pagina_ <= 0) return;
  // Ridisegna then drops a selection left on the old page, while a cut drawing is kept and can be
  // pasted on the new one.
  --pagina_;
  AggiornaPannelli();
  Ridisegna();
}

void TfrmPreview::PaginaSuccessiva() {
  // One empty page past the last, where a cut drawing may be pasted.
  if (pagina_ >= impaginatore_.numeroPagine) return;
  ++pagina_;
  AggiornaPannelli();
  Ridisegna();
}

void TfrmPreview::CentraH() {
  impaginatore_.CentraOrizzontale(W_, pagina_);
  Ridisegna();
}

void TfrmPreview::CentraV() {
  impaginatore_.CentraVerticale(H_, pagina_);
  Ridisegna();
}

// After a change of scale the page size in units is read again, but the drawings are not laid out
// anew. Ingrandisci works the same way.
void TfrmPreview::Riduci() {
  if (!DecrementaScala(impaginatore_, carta_)) return;
  LeggiCarta();
  AggiornaPannelli();
  Ridisegna();
}

void TfrmPreview::Ingrandisci() {
  if (!IncrementaScala(impaginatore_)) return;
  LeggiCarta();
  AggiornaPannelli();
  Ridisegna();
}

void TfrmPreview::Opzioni() {
  // The dialog writes into the pager as the user edits, so the old values are kept here to be put
  // back on cancel.
  const double scala = impaginatore_.scala, spaziatura = impaginatore_.spaziatura;
  const int32_t riposiziona = impaginatore_.riposiziona;
  const bool confermato =
      dialogoScala ? dialogoScala(impaginatore_) : ComandoScalaDisegno(this, impaginatore_);
  if (!confermato) {
    impaginatore_.scala = scala;
    impaginatore_.spaziatura = spaziatura;
    impaginatore_.riposiziona = riposiziona;
    return;
  }
  // Must precede the layout, which would otherwise use W_ and H_ of the old scale.
  LeggiCarta();
  // A change of scale alone leaves the drawings where the user put them; only a request or a new
  // spacing lays them out again.
  if (impaginatore_.riposiziona || impaginatore_.spaziatura != spaziatura) impaginatore_.ImpaginaAutomatico(W_, H_);
  Modificato();
}

void TfrmPreview::SetupStampante() {
  bool confermato = false;
  if (dialogoSetup) {
    confermato = dialogoSetup(stampante_);
  } else {
    QPageSetupDialog d(&stampante_, this);
    confermato = d.exec() == QDialog::Accepted;
  }
  if (!confermato) return;
  // New paper changes the sheet shown, but the drawings keep their positions.
  LeggiCarta();
  Ridisegna();
}

bool TfrmPreview::StampaPagine() {
  const int n = impaginatore_.numeroPagine;
  // The dialog cannot offer an empty range; with no page nothing is printed anyway.
  const int ultima = std::max(n, 1);
  stampante_.setPrintRange(QPrinter::AllPages);
  stampante_.setFromTo(1, ultima);
  bool confermato = false;
  if (dialogoStampa) {
    confermato = dialogoStampa(stampante_);
  } else {
    QPrintDialog d(&stampante_, this);
    d.setOption(QAbstractPrintDialog::PrintPageRange, true);
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setMinMax(1, ultima);
    confermato = d.exec() == QDialog::Accepted;
  }
  if (!confermato) return false;
  // The from and to pages count only if the user chose a range; otherwise the preset 1 to ultima
  // would be taken for a choice.
  const bool intervallo = stampante_.printRange() == QPrinter::PageRange;
  const std::vector<int> pagine = PagineDaStampare(n, intervallo, stampante_.fromPage(), stampante_.toPage());
  if (pagine.empty()) return false;
  // The pages as laid out here, at their scale, on whatever paper the print
  // dialog chose: a sheet too small for them is said before it cuts them.
  const FoglioStampa foglio = FoglioDi(stampante_);
  const std::string avviso = AvvisoFoglioPiccolo(carta_, impaginatore_.scala, foglio);
  // An empty warning means there is nothing to ask. With a warning, only an explicit yes goes on
  // to print.
  if (!avviso.empty() && MessaggioConRisposta(avviso, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;

  QPainter painter;
  if (!painter.begin(&stampante_)) {
    Messaggio("Impossibile avviare la stampa.");
    return false;
  }
  int fogli = 0;
  {
    // The canvas draws through the painter, so its block closes before painter.end().
    TCanvasQt canvas(painter, stampante_.colorMode() == QPrinter::GrayScale ? 2 : -1);
    // The leading :: picks the free function; without it the name would mean this method. The
    // lambda lets it ask for a new sheet without knowing the printer.
    fogli = ::StampaPagine(&canvas, impaginatore_, sorgente_, pagine, carta_, foglio,
                           [this] { return stampante_.newPage(); });
  }
  // Ended in a statement of its own, so that it also happens when fogli is negative; inside the
  // test, || would skip it.
  const bool finito = painter.end();
  if (fogli < 0 || !finito) {
    Messaggio("Stampa non riuscita.");
    return false;
  }
  stampato_ = true;
  Ridisegna();
  return true;
}

void TfrmPreview::Taglia() {
  if (selezionato_ < 0) return;
  TagliaDisegno(impaginatore_, selezionato_);
  // A cut drawing stays in the list with page -1, so its index remains valid until Incolla gives
  // it a page again.
  tagliato_ = selezionato_;
  selezionato_ = -1;
  Modificato();
}

void TfrmPreview::Incolla() {
  if (tagliato_ < 0) return;
  // Pastes where the menu was opened, on the page shown now, which need not be the one it was cut
  // from.
  const TPoint p = PuntoPagina(puntoDestro_);
  IncollaDisegno(impaginatore_, tagliato_, pagina_, p.x, p.y);
  tagliato_ = -1;
  Modificato();
}

void TfrmPreview::done(int risultato) {
  // The list holds a callback to this window, so it is closed first. Both accept and reject pass
  // through done, which covers each way of closing.
  ChiudiElencoDisegni();
  DialogoModale::done(risultato);
}

bool ApriAnteprima(QWidget* principale, SorgenteDisegni& sorgente, IMPAGINATORE& impaginatore) {
  // Only an empty pager receives the current drawing; one that already has drawings is shown with
  // those alone.
  if (impaginatore.NumeroDisegni() == 0) sorgente.AggiungiDisegnoCorrente(impaginatore);
  TfrmPreview f(principale, sorgente, impaginatore);
  f.exec();
  return f.Stampato();
}
