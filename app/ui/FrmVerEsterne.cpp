/*
 * Presents the external check results of one combination on five tabs, filled from prepared texts.
 * MostraRisultati fetches them into testi_ and writes them to labels, many found by object name;
 * ImpostaPagine then sets which tabs are visible, and ColoraIndicatori paints the indicators from
 * testi_, so it must come after the texts. The arrows go through Sposta, which also updates or
 * closes the bearing-capacity window. The global frmRisultatiEsterni is set by the constructor and
 * cleared on close or destruction, and the free functions at the end work through it.
 */
#include "app/ui/FrmVerEsterne.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/ui/FrmVerBarra.h"
#include "app/ui/FrmVerDettQU.h"
#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"
#include "platform/Help.h"
#include "platform/ui/ColoriQt.h"

QPointer<TfrmRisultatiEsterni> frmRisultatiEsterni;

namespace {

// The values are used as tab indices, so the constructor must add the pages in this order.
enum Pagina : int { PAGINA_FATTORI = 0, PAGINA_SPINTA, PAGINA_FORZE, PAGINA_RISULTANTI, PAGINA_CERCHI };

constexpr TColor VERDE = RGB(0, 128, 0);
constexpr TColor ROSSO = RGB(255, 0, 0);
constexpr int LATO_INDICATORE = 14;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Didascalia(QWidget* parent, const char* testo) { return new QLabel(QString::fromUtf8(testo), parent); }

}  // namespace

// CustomizeWindowHint drops the default title bar set, leaving the title, the system menu and the
// close button that are asked for. The pointer is read during construction and not kept, so the
// address of a caller's local variable is enough.
TfrmRisultatiEsterni::TfrmRisultatiEsterni(QWidget* owner, const int* combinazione)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmRisultatiEsterni");
  setWindowTitle("Risultati Verifiche esterne");
  frmRisultatiEsterni = this;
  auto* colonna = new QVBoxLayout(this);

  pagine_ = new QTabWidget(this);
  colonna->addWidget(pagine_, 1);

  // Page 0: the safety factors.
  auto* p0 = new QWidget(pagine_);
  auto* g0 = new QGridLayout(p0);
  auto* titoloCalcolati = Didascalia(p0, "CALCOLATI");
  titoloRichiesti_ = Didascalia(p0, "RICHIESTI");
  titoloMinimi_ = Didascalia(p0, "MINIMI");
  g0->addWidget(titoloCalcolati, 0, 1, Qt::AlignCenter);
  g0->addWidget(titoloRichiesti_, 0, 3, Qt::AlignCenter);
  g0->addWidget(titoloMinimi_, 0, 4, Qt::AlignCenter);
  static const char* const Righe[4] = {
      "Coefficiente di sicurezza a ribaltamento", "Coefficiente di sicurezza a scorrimento",
      "Coefficiente di sicurezza a carico limite", "Coefficiente di sicurezza stabilità globale"};
  // Row 0 holds the titles, so factor i goes to row i + 1, with caption, computed value,
  // indicator, required value and minimum in columns 0 to 4. Object names count from 1 as well: i
  // = 0 gives "calcolato1".
  for (int i = 0; i < 4; ++i) {
    const size_t k = static_cast<size_t>(i);
    didascalieFattori_[k] = Didascalia(p0, Righe[i]);
    calcolati_[k] = new QLabel("---", p0);
    richiesti_[k] = new QLabel("---", p0);
    minimi_[k] = new QLabel("---", p0);
    calcolati_[k]->setObjectName(QString("calcolato%1").arg(i + 1));
    richiesti_[k]->setObjectName(QString("richiesto%1").arg(i + 1));
    minimi_[k]->setObjectName(QString("minimo%1").arg(i + 1));
    indicatori_[k] = new QFrame(p0);
    indicatori_[k]->setObjectName(QString("indicatore%1").arg(i + 1));
    indicatori_[k]->setFixedSize(LATO_INDICATORE, LATO_INDICATORE);
    indicatori_[k]->setFrameShape(QFrame::Box);
    // Needed for the colour to appear: ColoraIndicatori changes the palette's Window role, which a
    // child widget does not paint by itself.
    indicatori_[k]->setAutoFillBackground(true);
    g0->addWidget(didascalieFattori_[k], i + 1, 0);
    g0->addWidget(calcolati_[k], i + 1, 1, Qt::AlignRight);
    g0->addWidget(indicatori_[k], i + 1, 2, Qt::AlignCenter);
    g0->addWidget(richiesti_[k], i + 1, 3, Qt::AlignRight);
    g0->addWidget(minimi_[k], i + 1, 4, Qt::AlignRight);
  }
  g0->setColumnMinimumWidth(1, 70);
  g0->setColumnMinimumWidth(3, 70);
  g0->setColumnMinimumWidth(4, 90);
  // The empty row after the titles and four factors takes the spare height and keeps the rows
  // together at the top.
  g0->setRowStretch(5, 1);
  pagine_->addTab(p0, "Coefficienti Sicurezza");

  // Page 1: the thrust.
  auto* p1 = new QWidget(pagine_);
  auto* g1 = new QGridLayout(p1);
  // Puts a caption in column c and an empty value label in column c + 1. The object name is the
  // key by which MostraRisultati finds the label, so it must be spelled the same in both places.
  // The parent comes from the layout, which has to be installed on its page already.
  auto riga = [](QGridLayout* g, int r, int c, const char* didascalia, const char* nome) {
    QWidget* parent = g->parentWidget();
    g->addWidget(Didascalia(parent, didascalia), r, c);
    QLabel* v = new QLabel(parent);
    v->setObjectName(nome);
    g->addWidget(v, r, c + 1);
    return v;
  };
  riga(g1, 0, 0, "Spinta statica", "valoreSpintaStatica");
  riga(g1, 1, 0, "Punto applicazione", "valorePuntoSpinta");
  riga(g1, 2, 0, "Componente dir. X", "valoreSpintaX");
  riga(g1, 3, 0, "Componente dir. Y", "valoreSpintaY");
  riga(g1, 4, 0, "Inclinazione spinta", "valoreInclinazione");
  riga(g1, 0, 2, "Incremento sismico ", "valoreIncremento");
  riga(g1, 1, 2, "Punto applicazione", "valorePuntoIncremento");
  riga(g1, 2, 2, "Componente dir. X", "valoreIncrementoX");
  riga(g1, 3, 2, "Componente dir. Y", "valoreIncrementoY");
  // Kept in a field, unlike the captions made by riga, because MostraRisultati changes its text.
  didascaliaPassiva_ = Didascalia(p1, "Resistenza passiva valle");
  g1->addWidget(didascaliaPassiva_, 5, 0);
  auto* passiva = new QLabel(p1);
  passiva->setObjectName("valorePassiva");
  g1->addWidget(passiva, 5, 1);
  falda_ = new QGroupBox("Falda", p1);
  auto* gf = new QGridLayout(falda_);
  static const char* const NomiFalda[3] = {"valoreSpintaFalda", "valorePuntoFalda", "valoreSottospinta"};
  // The captions start empty; MostraRisultati writes or blanks them according to the combination.
  for (int i = 0; i < 3; ++i) {
    didascalieFalda_[static_cast<size_t>(i)] = new QLabel(falda_);
    gf->addWidget(didascalieFalda_[static_cast<size_t>(i)], i, 0);
    auto* v = new QLabel(falda_);
    v->setObjectName(NomiFalda[i]);
    gf->addWidget(v, i, 1);
  }
  g1->addWidget(falda_, 6, 0, 1, 4);
  g1->setRowStretch(7, 1);
  pagine_->addTab(p1, "Spinta");

  // Page 2: the forces.
  auto* p2 = new QWidget(pagine_);
  auto* g2 = new QGridLayout(p2);
  riga(g2, 0, 0, "Peso struttura", "valorePeso");
  riga(g2, 1, 0, "Inerzia struttura", "valoreInerzia");
  riga(g2, 2, 0, "Coordinate baricentro struttura", "valoreBaricentro");
  // This label has no caption beside it and spans both columns, so the text from inerziaVerticale
  // stands by itself.
  auto* verticale = new QLabel(p2);
  verticale->setObjectName("valoreInerziaVerticale");
  g2->addWidget(verticale, 3, 0, 1, 2);
  carichi_ = new QGroupBox("Risultanti carichi esterni", p2);
  auto* gc = new QVBoxLayout(carichi_);
  for (const char* nome : {"valoreCaricoX", "valoreCaricoY"}) {
    auto* v = new QLabel(carichi_);
    v->setObjectName(nome);
    gc->addWidget(v);
  }
  g2->addWidget(carichi_, 4, 0, 1, 2);
  g2->setRowStretch(5, 1);
  pagine_->addTab(p2, "Forze");

  // Page 3: the resultants on the foundation.
  auto* p3 = new QWidget(pagine_);
  auto* g3 = new QGridLayout(p3);
  riga(g3, 0, 0, "Risultante dir. X ", "valoreRisultanteX");
  riga(g3, 1, 0, "Risultante dir. Y ", "valoreRisultanteY");
  riga(g3, 2, 0, "Momento rib. ", "valoreMomentoRibaltante");
  riga(g3, 3, 0, "Momento stab. ", "valoreMomentoStabilizzante");
  riga(g3, 4, 0, "Componente normale ", "valoreComponenteNormale");
  riga(g3, 5, 0, "Componente parallela ", "valoreComponenteParallela");
  auto* inclinazione = new QLabel(p3);
  inclinazione->setObjectName("valoreInclinazioneRisultante");
  g3->addWidget(inclinazione, 6, 0, 1, 4);
  g3->addWidget(Didascalia(p3, "Pressione terreno "), 7, 0);
  auto* unita = new QLabel(p3);
  unita->setObjectName("unitaPressione");
  g3->addWidget(unita, 7, 1);
  riga(g3, 8, 0, "Valle", "valorePressioneValle");
  riga(g3, 8, 2, "Monte", "valorePressioneMonte");
  riga(g3, 9, 0, "Eccentricità risultante ", "valoreEccentricita");
  riga(g3, 10, 0, "Lung. fondaz. reagente ", "valoreLunghezzaReagente");
  riga(g3, 11, 0, "Carico limite della fondazione ", "valoreCaricoLimite");
  dettagli_ = new QPushButton("dettagli >>", p3);
  QFont grassetto = dettagli_->font();
  grassetto.setBold(true);
  dettagli_->setFont(grassetto);
  dettagli_->setStyleSheet("QPushButton { color: maroon; }");
  g3->addWidget(dettagli_, 12, 3, Qt::AlignRight);
  g3->setRowStretch(13, 1);
  pagine_->addTab(p3, "Risultanti");

  // Page 4: the global-stability circles.
  cerchi_ = new QVGrid(pagine_);
  cerchi_->setObjectName("QVGrid1");
  QVGrid& g = *cerchi_;
  struct Colonna {
    const char* intestazione;
    int tipo;
    TipoUnita unita;
    int larghezza;
    int allineamento;
  };
  static const Colonna Colonne[7] = {
      {"Nr.", DATO_STRINGA, UDIM, 40, ALLINEA_CENTRO}, {"Xc ", DATO_STRINGA, LUNG1, 80, ALLINEA_DESTRA},
      {"Yc ", DATO_STRINGA, LUNG1, 80, ALLINEA_DESTRA}, {"R ", DATO_STRINGA, LUNG1, 80, ALLINEA_DESTRA},
      {"xv ", DATO_STRINGA, LUNG1, 80, ALLINEA_DESTRA}, {"xm ", DATO_STRINGA, LUNG1, 80, ALLINEA_DESTRA},
      {"Fs", DATO_STRINGA, UDIM, 50, ALLINEA_DESTRA}};
  // Grid columns count from 1 and the table from 0. All columns are strings because CellaCerchio
  // delivers finished text.
  for (int c = 1; c <= 7; ++c) {
    const Colonna& k = Colonne[c - 1];
    g.SetVarCol(c, k.tipo, k.unita, 2, 0, 100);
    g.SetColHeader(c, k.intestazione, ALLINEA_CENTRO);
    g.SetWidthCol(c, k.larghezza);
    g.SetColTextAlign(c, k.allineamento);
  }
  g.SetWidthCol0(20);
  ImpostaGrigliaVerifiche(cerchi_);
  g.OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { CellaCerchio(c, r, v); };
  // The row count is taken once, here; later refreshes reload the cells of the same rows.
  g.SetDataRowCount(static_cast<int>(SuperficiGlobali.size()));
  pagine_->addTab(cerchi_, "Cerchi");

  labelF_ = new QLabel("                   Il calcolo è stato eseguito senza tener conto della falda", this);
  labelF_->setObjectName("LabelF");
  labelF_->setAutoFillBackground(true);
  labelF_->setStyleSheet("QLabel { color: red; font-family: Arial; }");
  // The background is painted from the Window role, so the tooltip colour is copied into that role
  // to make the notice stand out.
  QPalette sfondo = labelF_->palette();
  sfondo.setColor(QPalette::Window, sfondo.color(QPalette::ToolTipBase));
  labelF_->setPalette(sfondo);
  colonna->addWidget(labelF_);

  barra_ = new BarraVerifiche(this, "Pcomb", true);
  colonna->addWidget(barra_);
  // The arrows use Sposta rather than CollegaCombinazioni because a step must also reach the
  // bearing-capacity window.
  connect(barra_, &BarraVerifiche::Precedente, this, [this] { Sposta(-1); });
  connect(barra_, &BarraVerifiche::Successiva, this, [this] { Sposta(1); });
  connect(barra_->help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  connect(dettagli_, &QPushButton::clicked, this, &TfrmRisultatiEsterni::Dettagli);
  // Connected after the tabs are added: the first addTab makes its page current and would run this
  // before testi_ is filled.
  connect(pagine_, &QTabWidget::currentChanged, this, [this](int pagina) {
    if (pagina == PAGINA_FATTORI) ColoraIndicatori();
  });

  pagine_->setCurrentIndex(PAGINA_FATTORI);
  labelF_->setVisible(AvvisoFaldaIgnorata());
  comb_ = combinazione ? *combinazione : 0;
  // With a single combination there is nothing to step to, so the arrows and the panel are hidden
  // while "Help" remains.
  barra_->MostraNavigazione(CombinazioniCalcolo.size() > 1);
  // Both boxes are hidden before the first MostraRisultati, which can show them but does not hide
  // them.
  falda_->hide();
  carichi_->hide();
  MostraRisultati();
  ImpostaPagine();
  // For this structure type the page keeps the computed values of the first three factors, without
  // the required and minimum columns or the global stability row. It runs after MostraRisultati,
  // which sets the visibility of the indicators itself.
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) {
    titoloRichiesti_->hide();
    titoloMinimi_->hide();
    for (size_t i = 0; i < 4; ++i) {
      richiesti_[i]->hide();
      minimi_[i]->hide();
    }
    didascalieFattori_[RIGA_GLOBALE]->hide();
    calcolati_[RIGA_GLOBALE]->hide();
    indicatori_[RIGA_GLOBALE]->hide();
  }
  ColoraIndicatori();
}

// Covers deletion without a close, for example together with the owner. The comparison leaves the
// pointer alone if a newer window has already taken it.
TfrmRisultatiEsterni::~TfrmRisultatiEsterni() {
  if (frmRisultatiEsterni == this) frmRisultatiEsterni = nullptr;
}

// The search goes down through the pages and group boxes, so a name must be unique in the whole
// window. The result is null when no label bears the name.
QLabel* TfrmRisultatiEsterni::Etichetta(const QString& nome) const { return findChild<QLabel*>(nome); }

// Refills the panel, the labels and the circles for comb_. Tab visibility and indicator colours
// are left to ImpostaPagine and ColoraIndicatori, which the callers run afterwards.
void TfrmRisultatiEsterni::MostraRisultati() {
  testi_ = TestiRisultatiEsterni(comb_);
  const TestiVerificheEsterne& t = testi_;
  barra_->ImpostaTesto(Q(t.pannello));
  // A name without a label is skipped silently, so a misspelt one shows up as a value that stays
  // empty.
  auto scrivi = [this](const char* nome, const std::string& testo) {
    if (QLabel* l = Etichetta(nome)) l->setText(Q(testo));
  };
  scrivi("valoreSpintaStatica", t.spintaStatica);
  scrivi("valoreSpintaX", t.spintaX);
  scrivi("valoreSpintaY", t.spintaY);
  scrivi("valorePuntoSpinta", t.puntoSpinta);
  scrivi("valoreInclinazione", t.inclinazione);
  scrivi("valoreIncremento", t.incremento);
  scrivi("valoreIncrementoX", t.incrementoX);
  scrivi("valoreIncrementoY", t.incrementoY);
  scrivi("valorePuntoIncremento", t.puntoIncremento);
  static const char* const DidascalieFalda[3] = {"Spinta", "Punto applicazione", "Sottospinta"};
  // A box shown for an earlier combination stays visible, so without groundwater its captions are
  // blanked instead.
  for (size_t i = 0; i < 3; ++i) didascalieFalda_[i]->setText(t.falda ? DidascalieFalda[i] : "");
  scrivi("valoreSpintaFalda", t.spintaFalda);
  scrivi("valorePuntoFalda", t.puntoFalda);
  scrivi("valoreSottospinta", t.sottospinta);
  if (t.falda) falda_->show();

  scrivi("valorePeso", t.peso);
  scrivi("valoreInerzia", t.inerzia);
  scrivi("valoreBaricentro", t.baricentro);
  scrivi("valoreInerziaVerticale", t.inerziaVerticale);
  // Once shown, the box of the external loads stays while the window lives.
  if (t.carichiEsterni) carichi_->show();
  scrivi("valoreCaricoX", t.caricoX);
  scrivi("valoreCaricoY", t.caricoY);

  scrivi("valoreRisultanteX", t.risultanteX);
  scrivi("valoreRisultanteY", t.risultanteY);
  scrivi("valoreMomentoRibaltante", t.momentoRibaltante);
  scrivi("valoreMomentoStabilizzante", t.momentoStabilizzante);
  scrivi("unitaPressione", t.unitaPressione);
  scrivi("valorePressioneValle", t.pressioneValle);
  scrivi("valorePressioneMonte", t.pressioneMonte);
  scrivi("valoreEccentricita", t.eccentricita);
  scrivi("valoreLunghezzaReagente", t.lunghezzaReagente);
  scrivi("valoreComponenteNormale", t.componenteNormale);
  scrivi("valoreComponenteParallela", t.componenteParallela);
  scrivi("valoreInclinazioneRisultante", t.inclinazioneRisultante);
  scrivi("valoreCaricoLimite", t.caricoLimite);
  // Passive resistance is not shown.
  didascaliaPassiva_->clear();
  scrivi("valorePassiva", "");

  // The index ties the data to the captions of the first page: 0 overturning, 1 sliding, 2 bearing
  // capacity, 3 global stability. The fattori entries must come in that order.
  for (size_t i = 0; i < 4; ++i) {
    const RigaFattoreEsterno& r = t.fattori[i];
    calcolati_[i]->setText(Q(r.calcolato));
    richiesti_[i]->setText(Q(r.richiesto));
    minimi_[i]->setText(Q(r.minimo));
    indicatori_[i]->setVisible(r.indicatore);
  }
  // The circle cells are not part of testi_; the refresh makes the grid ask CellaCerchio again,
  // which reads the new comb_.
  cerchi_->RefreshData();
}

// Reads the flags left in testi_ by the last MostraRisultati, so it must run after it. Hidden
// indicators are coloured too, which does no harm to the page.
void TfrmRisultatiEsterni::ColoraIndicatori() {
  for (size_t i = 0; i < 4; ++i) {
    QPalette p = indicatori_[i]->palette();
    p.setColor(QPalette::Window, ColoreQt(testi_.fattori[i].verde ? VERDE : ROSSO));
    indicatori_[i]->setPalette(p);
  }
}

QColor TfrmRisultatiEsterni::ColoreIndicatore(int i) const {
  // An index outside 0 to 3 gives an invalid QColor.
  if (i < 0 || i >= 4) return {};
  return indicatori_[static_cast<size_t>(i)]->palette().color(QPalette::Window);
}

// Entry i of the result belongs to tab i. An entry without a value leaves that tab as it is, so
// its visibility can come from an earlier combination.
void TfrmRisultatiEsterni::ImpostaPagine() {
  const PagineEsterne p = PagineRisultatiEsterni(comb_);
  for (int i = 0; i < static_cast<int>(p.size()); ++i)
    if (p[static_cast<size_t>(i)]) pagine_->setTabVisible(i, *p[static_cast<size_t>(i)]);
}

// The number is stored first because the calls below read comb_, and the colours come last because
// they need the new texts. The number is taken as given, without a range check, so callers must
// pass a valid one.
void TfrmRisultatiEsterni::ImpostaCombinazione(int combinazione) {
  comb_ = combinazione;
  MostraRisultati();
  ImpostaPagine();
  ColoraIndicatori();
}

void TfrmRisultatiEsterni::Sposta(int direzione) {
  const int c = IndiceCiclico(comb_, direzione, static_cast<int>(CombinazioniCalcolo.size()));
  // A negative index means there is no combination to move to; the window stays unchanged.
  if (c < 0) return;
  ImpostaCombinazione(c);
  if (!frmDettQU) return;
  // Tested after ImpostaCombinazione, which may have changed the visible tabs. The factors belong
  // to the resultants page, so their window follows while that page is available and closes
  // otherwise.
  if (pagine_->isTabVisible(PAGINA_RISULTANTI))
    frmDettQU->MostraCombinazione(comb_);
  else
    frmDettQU->close();
}

void TfrmRisultatiEsterni::Dettagli() {
  if (!frmDettQU) {
    // The new window starts right beside the frame: with left 100 and width 500 it opens at x =
    // 600, the first column past the frame. An open one is just shown again where it is.
    const QRect r = frameGeometry();
    new TfrmDettQU(this, r.left() + r.width(), r.top(), comb_);
  }
  frmDettQU->show();
}

void TfrmRisultatiEsterni::CellaCerchio(int colonna, int riga, QVariant& valore) {
  // Grid row 1 is circle 0. As in the other result grids, the font colour is set for black cells
  // too, so that a red one does not affect the next.
  const CellaVerifica c = CellaCerchioGlobale(colonna, riga - 1, comb_);
  valore = Q(c.testo);
  cerchi_->SetColorFont(colonna, c.rosso ? ROSSO : clBlack);
}

void TfrmRisultatiEsterni::closeEvent(QCloseEvent* e) {
  // Closed here, the detail window disappears together with this one instead of waiting for the
  // deferred deletion that destroys its children.
  if (frmDettQU) frmDettQU->close();
  // Forgotten at once: the window is only deleted later.
  if (frmRisultatiEsterni == this) frmRisultatiEsterni = nullptr;
  QWidget::closeEvent(e);
}

void MostraRisultatiEsterni(QWidget* principale) {
  // An open window keeps its combination; the null pointer concerns a new one, which starts at
  // index 0.
  if (!frmRisultatiEsterni) new TfrmRisultatiEsterni(principale, nullptr);
  frmRisultatiEsterni->show();
  frmRisultatiEsterni->raise();
}

// Either branch leaves frmRisultatiEsterni set, since the constructor registers the new window, so
// the calls after it can use the pointer. Passing the address of the parameter works because the
// constructor copies the number.
void MostraRisultatiEsterni(QWidget* principale, int combinazione) {
  if (frmRisultatiEsterni)
    frmRisultatiEsterni->ImpostaCombinazione(combinazione);
  else
    new TfrmRisultatiEsterni(principale, &combinazione);
  frmRisultatiEsterni->show();
  frmRisultatiEsterni->raise();
}

// Does not open a window: with none open, the change of combination is ignored here.
void ImpostaCombinazioneRisultatiEsterni(int combinazione) {
  if (frmRisultatiEsterni) frmRisultatiEsterni->ImpostaCombinazione(combinazione);
}
