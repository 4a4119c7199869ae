/*
 * Shows the internal check results of one combination in four grids, one to a tab, whose cells are
 * fetched as text when a grid loads them. The shared state is the pair comb_ and superficie_: the
 * two bars change it, and Aggiorna then rewrites both panels and refreshes the grids, whose
 * callbacks read the fields anew. The constructor has to set both fields and create the grids and
 * bars before its first Aggiorna.
 */
#include "app/ui/FrmVerDettagliInterne.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/VerificheInterneTesti.h"
#include "app/ui/FrmVerBarra.h"
#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"
#include "platform/Help.h"

QPointer<TfrmDettagliVerificheInterne> frmDettagliVerificheInterne;

namespace {

constexpr TColor ROSSO = RGB(255, 0, 0);

struct Colonna {
  const char* intestazione;
  const char* suggerimento;
  TipoUnita unita;
  int larghezza;
};

// The columns are all of type string because Cella delivers finished text. Column 1, the
// reinforcement index, is centred; the others are right-aligned so that the figures line up.
void Definisci(QVGrid& g, int c, const Colonna& k) {
  g.SetVarCol(c, DATO_STRINGA, k.unita, 2, 0, 100);
  g.SetColHeader(c, QString::fromUtf8(k.intestazione), QString::fromUtf8(k.suggerimento), ALLINEA_CENTRO);
  g.SetWidthCol(c, k.larghezza);
  g.SetColTextAlign(c, c == 1 ? ALLINEA_CENTRO : ALLINEA_DESTRA);
}

// The colour is set at each call, black included: SetColorFont is given a column and no row, so a
// red left from one cell must not pass to the next.
void Cella(QVGrid* g, int colonna, const CellaVerifica& c, QVariant& valore) {
  valore = QString::fromStdString(c.testo);
  g->SetColorFont(colonna, c.rosso ? ROSSO : clBlack);
}

QVGrid* GrigliaSforzi(QWidget* parent) {
  auto* g = new QVGrid(parent);
  static const Colonna Colonne[4] = {
      {"n°", "Indice del rinforzo", UDIM, 40},
      {"Sft ", "Sforzo nel rinforzo per meccanismo planare", QLINEARE, 100},
      {"Sfdc ", "Sforzo nel rinforzo per meccanismo doppio cuneo", QLINEARE, 100},
      {"Sfr ", "Sforzo nel rinforzo per meccanismo rotazionale", QLINEARE, 100}};
  for (int c = 1; c <= 4; ++c) Definisci(*g, c, Colonne[c - 1]);
  return g;
}

QVGrid* GrigliaMeccanismo(QWidget* parent, bool doppioCuneo) {
  auto* g = new QVGrid(parent);
  // Not static, unlike the table in GrigliaSforzi: one caption depends on doppioCuneo, and a
  // static table would keep the choice of the first call.
  const Colonna Colonne[10] = {
      {"n°", "Indice del rinforzo", UDIM, 40},
      {"Sf ", "Sforzo nel rinforzo per meccanismo planare", QLINEARE, 82},
      {"Rsco ", "Resistenza allo scorrimento", QLINEARE, 82},
      {"FSsco ", "Fattore di sicurezza allo scorrimento", UDIM, 60},
      {"Rsfi ", "Resistenza allo sfilamento", QLINEARE, 82},
      {"FSsfi", "Fattore di sicurezza allo sfilamento", UDIM, 60},
      {"Rtra ", "Resistenza a trazione", QLINEARE, 82},
      {doppioCuneo ? "FStra" : "FStra ", "Fattore di sicurezza a trazione", UDIM, 60},
      {"Ll ", "Lunghezza libera", LUNG1, 60},
      {"Lf ", "Lunghezza di fondazione", LUNG1, 60}};
  for (int c = 1; c <= 10; ++c) Definisci(*g, c, Colonne[c - 1]);
  return g;
}

}  // namespace

TfrmDettagliVerificheInterne::TfrmDettagliVerificheInterne(QWidget* owner) : QWidget(owner, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmDettagliVerificheInterne");
  setWindowTitle("Dettagli verifiche interne");
  frmDettagliVerificheInterne = this;
  auto* colonna = new QVBoxLayout(this);
  pagine_ = new QTabWidget(this);
  colonna->addWidget(pagine_, 1);

  griglie_[SCHEDA_SFORZI] = GrigliaSforzi(pagine_);
  griglie_[SCHEDA_PLANARE] = GrigliaMeccanismo(pagine_, false);
  griglie_[SCHEDA_DOPPIO] = GrigliaMeccanismo(pagine_, true);
  griglie_[SCHEDA_ROTAZIONALE] = GrigliaMeccanismo(pagine_, false);
  for (int p = 0; p < 4; ++p) {
    QVGrid* g = griglie_[static_cast<size_t>(p)];
    g->setObjectName(QString("QVGrid%1").arg(p + 1));
    g->SetWidthCol0(20);
    ImpostaGrigliaVerifiche(g);
    if (p == SCHEDA_SFORZI) {
      // Capturing the window rather than the number lets a refresh see the current comb_. Data
      // rows count from 1 and the text functions from 0, so row 1 asks for reinforcement 0.
      g->OnCellLoaded = [this](QVGrid* q, int c, int r, QVariant& v) {
        Cella(q, c, CellaSforziMassimi(c, r - 1, comb_), v);
      };
    } else {
      // Translates the tab index into the page constant that CellaMeccanismo expects, without
      // relying on the two enumerations having equal values. The lambda copies the result, since
      // this local ends with the loop pass.
      const int meccanismo = p == SCHEDA_PLANARE  ? PAGINA_PLANARE
                             : p == SCHEDA_DOPPIO ? PAGINA_DOPPIO_CUNEO
                                                  : PAGINA_ROTAZIONALE;
      g->OnCellLoaded = [this, meccanismo](QVGrid* q, int c, int r, QVariant& v) {
        Cella(q, c, CellaMeccanismo(meccanismo, c, r - 1, comb_, superficie_), v);
      };
    }
  }
  pagine_->addTab(griglie_[SCHEDA_SFORZI], "Sforzi massimi");
  pagine_->addTab(griglie_[SCHEDA_PLANARE], "Meccanismo planare");
  pagine_->addTab(griglie_[SCHEDA_DOPPIO], "Meccanismo doppio cuneo");

  auto* rotazionale = new QWidget(pagine_);
  auto* colonnaRot = new QVBoxLayout(rotazionale);
  colonnaRot->setContentsMargins(0, 0, 0, 0);
  // The grid was created as a child of the tab widget; it moves into a page of its own so that it
  // can share the tab with the surface bar.
  griglie_[SCHEDA_ROTAZIONALE]->setParent(rotazionale);
  colonnaRot->addWidget(griglie_[SCHEDA_ROTAZIONALE], 1);
  barraSuperfici_ = new BarraVerifiche(rotazionale, "pMeccRot", false);
  colonnaRot->addWidget(barraSuperfici_);
  pagine_->addTab(rotazionale, "Meccanismo rotazionale");

  barra_ = new BarraVerifiche(this, "Pcomb", true);
  colonna->addWidget(barra_);
  // The bar receives the address of comb_ and changes the field directly; the callback then brings
  // the panels and grids up to date.
  CollegaCombinazioni(barra_, this, &comb_, [this] { Aggiorna(); });
  connect(barra_->help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  connect(barraSuperfici_, &BarraVerifiche::Precedente, this, [this] { SpostaSuperficie(-1); });
  connect(barraSuperfici_, &BarraVerifiche::Successiva, this, [this] { SpostaSuperficie(1); });
  connect(barraSuperfici_, &BarraVerifiche::PannelloCliccato, this, &TfrmDettagliVerificheInterne::ScegliSuperficie);

  comb_ = PrimaCombinazioneVerifiche();
  superficie_ = 0;
  pagine_->setCurrentIndex(SCHEDA_PLANARE);
  Aggiorna();
  // The number of rows is read once, here. Aggiorna reloads the cells but does not resize the
  // grids.
  const int righe = TerraArmata.NumeroRinforzi();
  for (QVGrid* g : griglie_) g->SetDataRowCount(righe);
  const PagineDettagliInterne v = PagineVerificheInterne();
  // The Scheda values serve as tab indices, so the addTab calls above must keep the order of that
  // enumeration.
  pagine_->setTabVisible(SCHEDA_SFORZI, v.sforzi);
  pagine_->setTabVisible(SCHEDA_PLANARE, v.planare);
  pagine_->setTabVisible(SCHEDA_DOPPIO, v.doppioCuneo);
  pagine_->setTabVisible(SCHEDA_ROTAZIONALE, v.rotazionale);
  resize(780, 400);
}

// Forgotten at once: the window is only deleted later.
void TfrmDettagliVerificheInterne::closeEvent(QCloseEvent* e) {
  // With the pointer cleared, a request arriving before the deferred deletion builds a new window
  // instead of showing the one that is going away.
  if (frmDettagliVerificheInterne == this) frmDettagliVerificheInterne = nullptr;
  QWidget::closeEvent(e);
}

TfrmDettagliVerificheInterne::~TfrmDettagliVerificheInterne() {
  if (frmDettagliVerificheInterne == this) frmDettagliVerificheInterne = nullptr;
}

void TfrmDettagliVerificheInterne::Aggiorna() {
  barra_->ImpostaTesto(QString::fromStdString(PannelloCombinazioneVerifiche(comb_, true)));
  barraSuperfici_->ImpostaTesto(QString::fromStdString(PannelloSuperficieComposta(superficie_)));
  for (QVGrid* g : griglie_) g->RefreshData();
}

// Steps to the neighbouring compound surface in the given direction, -1 or 1, and does nothing
// unless the rotational page is in front.
void TfrmDettagliVerificheInterne::SpostaSuperficie(int direzione) {
  if (pagine_->currentIndex() != SCHEDA_ROTAZIONALE) return;
  superficie_ = SuperficieCompostaVicina(superficie_, direzione);
  Aggiorna();
}

void TfrmDettagliVerificheInterne::ScegliSuperficie() {
  const std::optional<int> s =
      ChiediIndiceVerifiche(this, "Seleziona cerchio", superficie_, static_cast<int>(SuperficiComposte.size()));
  // Without an answer the current surface stays and nothing is redrawn.
  if (!s) return;
  superficie_ = *s;
  Aggiorna();
}

void MostraDettagliVerificheInterne(QWidget* principale) {
  // The result of new is not stored because the constructor sets the global pointer itself, which
  // the next two lines rely on.
  if (!frmDettagliVerificheInterne) new TfrmDettagliVerificheInterne(principale);
  frmDettagliVerificheInterne->show();
  frmDettagliVerificheInterne->raise();
}
