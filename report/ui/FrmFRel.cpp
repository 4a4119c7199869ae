/*
 * Edits the report styles on three tabs. A style's index in `OpzFormato.stili` is also its place
 * in `descrizioni_` and `sfondi_`, where a null pointer means that the style has no such control.
 * Riga makes the controls and fills those slots; font buttons lead to ScegliFont, clicks on a
 * colour panel reach ScegliSfondo through the event filter, and both change the style and then
 * refresh what is shown. The constructor therefore prepares the styles first, builds the rows next
 * and shows colours and descriptions last.
 */
#include "report/ui/FrmFRel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "controls/ui/PanelColor.h"
#include "controls/ui/RadioG.h"
#include "geometry/DisegnoFont.h"
#include "report/OpzFormato.h"

namespace {

// The styles the dialog edits.
constexpr int STILI_MODIFICATI[] = {0, 1, 2, 15, 14, 16, 17, 18, 19};

QFont FontQtDaStile(const StileRelazione& s) {
  const auto f = FontDaLogFont(&s.font, s.coloreTesto);
  QFont q(QString::fromStdString(f->Name));
  // Qt refuses a point size of zero or less, so such a font keeps the default size here.
  if (f->Size() > 0) q.setPointSize(f->Size());
  q.setBold(f->Style & fsBold);
  q.setItalic(f->Style & fsItalic);
  q.setUnderline(f->Style & fsUnderline);
  q.setStrikeOut(f->Style & fsStrikeOut);
  return q;
}

// The style takes the chosen face, size and emphasis; its character set stays.
void ImpostaFontStile(StileRelazione& s, const QFont& q) {
  auto f = FontDaLogFont(&s.font, s.coloreTesto);
  f->Name = q.family().toStdString();
  // A fractional size is rounded, 10.5 to 11. A font sized in pixels reports -1 and leaves the
  // style's size as it was.
  const int punti = qRound(q.pointSizeF());
  if (punti > 0) f->SetSize(punti);
  f->Style = (q.bold() ? fsBold : 0) | (q.italic() ? fsItalic : 0) | (q.underline() ? fsUnderline : 0) |
             (q.strikeOut() ? fsStrikeOut : 0);
  LogFontDaFont(&s.font, f.get(), 0);
}

TRadioG* GruppoAllineamento(QWidget* parent, int* variabile) {
  auto* g = new TRadioG(parent);
  g->setTitle("Allineamento");
  g->SetItems({"Giustificato", "Sinistra", "Centrato", "Destra"});
  // Four columns: the items side by side.
  if (auto* b = qobject_cast<QBoxLayout*>(g->layout())) b->setDirection(QBoxLayout::LeftToRight);
  // The group works on the style's own field, so the variable has to outlive the dialog;
  // `OpzFormato` is global and does.
  g->SetVar(variabile, 0);
  return g;
}

}  // namespace

TfrmFRel::TfrmFRel(QWidget* parent) : DialogoModale(parent, "Formato relazione", -1), pagine_(new QTabWidget(this)) {
  const TFont base = FontBaseRelazione();
  if (!OpzFormato.StiliImpostati()) OpzFormato.ImpostaStiliDefault(base);
  for (int i : STILI_MODIFICATI) {
    StileRelazione& s = OpzFormato.stili[static_cast<size_t>(i)];
    // A zero height counts as a style with no font yet: it gets the base font, so that the
    // description and the font dialog have one to start from.
    if (s.font.lfHeight == 0) LogFontDaFont(&s.font, &base, 0);
  }

  auto* contenuti = new QWidget;
  auto* c = new QVBoxLayout(contenuti);
  c->addWidget(Riga("Titolo:", 0, true, false));
  c->addWidget(Riga("Paragrafo:", 1, true, false));
  c->addWidget(Riga("Sottoparagrafo:", 2, true, false));
  c->addWidget(Riga("Simbologia:", 15, false, false));
  c->addWidget(Riga("Corpo del testo:", 14, true, false));
  c->addStretch();
  pagine_->addTab(contenuti, "Contenuti");

  auto* tabella = new QWidget;
  auto* t = new QVBoxLayout(tabella);
  t->addWidget(Riga("Testata:", 16, false, true));
  t->addWidget(Riga("Unità di misura:", 17, false, true));
  t->addWidget(Riga("Corpo del testo:", 18, false, true));
  auto* bordi = new QWidget;
  auto* b = new QHBoxLayout(bordi);
  b->setContentsMargins(0, 0, 0, 0);
  // Made by hand because the row of style 19, on the last tab, is asked for without a background;
  // this panel shows that style's background as the border colour.
  sfondi_[19] = new TPanelColor(bordi);
  sfondi_[19]->setFixedSize(40, 20);
  sfondi_[19]->installEventFilter(this);
  auto* etichettaBordi = new QLabel("Colore bordi tabella", bordi);
  etichettaBordi->setBuddy(sfondi_[19]);
  b->addWidget(etichettaBordi);
  b->addWidget(sfondi_[19]);
  b->addStretch();
  t->addWidget(bordi);
  auto* colonne = new TRadioG(tabella);
  colonne->setTitle(" Formato stampa per colonne ");
  colonne->SetItems({"Tabulazioni", "Tabelle"});
  colonne->SetVar(&OpzFormato.layoutColonne, 0);
  t->addWidget(colonne);
  t->addStretch();
  pagine_->addTab(tabella, "Tabella");

  auto* altro = new QWidget;
  auto* a = new QVBoxLayout(altro);
  a->addWidget(Riga("Verifiche non soddisfatte:", 19, false, false));
  a->addStretch();
  pagine_->addTab(altro, "Altro");

  Corpo()->addWidget(pagine_);

  // These are the four styles with a panel; for the other indexes the pointer is null. The panels
  // must exist by now.
  for (int i : {16, 17, 18, 19}) sfondi_[static_cast<size_t>(i)]->SetColore(OpzFormato.stili[static_cast<size_t>(i)].coloreSfondo);
  AggiornaDescrizioni();
}

// The alignment group and the colour panel both go in row 1, column 1 of the grid, so a call may
// ask for one of them at most. `stile` has to be below 20, the size of the two arrays.
QWidget* TfrmFRel::Riga(const QString& etichetta, int stile, bool allineamento, bool sfondo) {
  const size_t i = static_cast<size_t>(stile);
  auto* riga = new QWidget;
  auto* l = new QGridLayout(riga);
  l->setContentsMargins(0, 0, 0, 0);
  auto* nome = new QLabel(etichetta, riga);
  nome->setMinimumWidth(150);
  descrizioni_[i] = new QLabel(riga);
  descrizioni_[i]->setObjectName("descrizione");
  descrizioni_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  descrizioni_[i]->setMinimumWidth(260);
  auto* font = new QPushButton("Font ...", riga);
  nome->setBuddy(font);
  connect(font, &QPushButton::clicked, this, [this, stile] { ScegliFont(stile); });
  l->addWidget(nome, 0, 0);
  l->addWidget(descrizioni_[i], 0, 1);
  l->addWidget(font, 0, 2);
  if (allineamento) l->addWidget(GruppoAllineamento(riga, &OpzFormato.stili[i].allineamento), 1, 1, 1, 2);
  if (sfondo) {
    auto* colore = new QWidget(riga);
    auto* c = new QHBoxLayout(colore);
    c->setContentsMargins(0, 0, 0, 0);
    sfondi_[i] = new TPanelColor(colore);
    sfondi_[i]->setFixedSize(40, 20);
    sfondi_[i]->setToolTip("Colore di sfondo");
    sfondi_[i]->installEventFilter(this);
    c->addWidget(new QLabel("Colore di sfondo", colore));
    c->addWidget(sfondi_[i]);
    c->addStretch();
    l->addWidget(colore, 1, 1, 1, 2);
  }
  return riga;
}

// Clicks on the panels are caught here; a press of any mouse button opens the colour choice and is
// consumed. Other events go on to the base class.
bool TfrmFRel::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress)
    for (size_t i = 0; i < sfondi_.size(); ++i)
      if (sfondi_[i] && oggetto == sfondi_[i]) {
        ScegliSfondo(static_cast<int>(i));
        return true;
      }
  return DialogoModale::eventFilter(oggetto, evento);
}

void TfrmFRel::ScegliFont(int stile) {
  StileRelazione& s = OpzFormato.stili[static_cast<size_t>(stile)];
  bool confermato = false;
  const QFont scelto = QFontDialog::getFont(&confermato, FontQtDaStile(s), this, "Font");
  if (!confermato) return;
  ImpostaFontStile(s, scelto);
  AggiornaDescrizioni();
}

void TfrmFRel::ScegliSfondo(int stile) {
  StileRelazione& s = OpzFormato.stili[static_cast<size_t>(stile)];
  // ScegliColore is handed the style's field itself, and the panel is given the new colour only
  // when it reports a choice.
  if (ScegliColore(&s.coloreSfondo, this)) sfondi_[static_cast<size_t>(stile)]->SetColore(s.coloreSfondo);
}

void TfrmFRel::AggiornaDescrizioni() {
  for (size_t i = 0; i < descrizioni_.size(); ++i)
    if (descrizioni_[i]) descrizioni_[i]->setText(QString::fromStdString(OpzFormato.DescrizioneStile(static_cast<int>(i))));
}
