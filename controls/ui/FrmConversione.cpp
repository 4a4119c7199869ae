/*
 * Runs a calculator with one page per unit family, built in a loop from the descriptions Pagina
 * returns. The edit field is bound to ValoriConversione[p] and the two radio groups to da_[p] and
 * a_[p]; a click, an edit or leaving the field calls Calcola(p), which reads those variables, not
 * the controls, and writes the result box. The variables must therefore be set before a group is
 * bound, and the result boxes made before the first Calcola.
 */
#include "controls/ui/FrmConversione.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"

QPointer<TfrmConversione> frmConversione;

namespace {

QStringList Voci(const std::vector<const char*>& v) {
  QStringList l;
  for (const char* s : v) l << QString::fromUtf8(s);
  return l;
}

constexpr int MARGINE_RISULTATO = 8;

// The widest result in the font of `m`: twelve significant digits, the
// point, and an exponent of four digits with its sign, every digit as wide
// as the widest one.
int LarghezzaRisultato(const QFontMetrics& m) {
  int cifra = 0;
  for (char c = '0'; c <= '9'; ++c) cifra = std::max(cifra, m.horizontalAdvance(QChar(c)));
  const int segno = std::max(m.horizontalAdvance(QChar('+')), m.horizontalAdvance(QChar('-')));
  // Sixteen digits are the twelve significant ones plus four of the exponent. With digits and
  // signs of 7 px, a point of 3 and an E of 8, the width is 112 + 3 + 8 + 7 = 130 px.
  return 16 * cifra + m.horizontalAdvance(QChar('.')) + m.horizontalAdvance(QChar('E')) + segno;
}

QLabel* Riquadro(QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  // Any result reads whole, at any scaling of the screen or size of the font.
  l->setMinimumWidth(LarghezzaRisultato(l->fontMetrics()) + 2 * l->frameWidth() + MARGINE_RISULTATO);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace

TfrmConversione::TfrmConversione(QWidget* owner) : DialogoModale(owner, QString::fromUtf8("Conversione unit\u00E0 di misura"), -1, DialogoModale::PulsantiPropri{}), pagine_(new QTabWidget(this)) {
  frmConversione = this;
  for (int p = 0; p < NUM_PAGINE_CONVERSIONE; ++p) {
    const DescrizionePagina& d = Pagina(p);
    // Set before SetVar below passes their addresses, since the constructor gives da_ and a_ no
    // other starting value.
    da_[p] = d.daIniziale;
    a_[p] = d.aIniziale;
    auto* pagina = new QWidget(pagine_);
    auto* colonna = new QVBoxLayout(pagina);
    auto* forma = new QFormLayout;
    auto* etichetta = new QLabel("Valore", pagina);
    auto* valore = new TQVEdit(pagina);
    etichetta->setBuddy(valore);
    valore->SetVuni(UDIM);
    valore->Setndec(d.decimali);
    valore->SetVmin(0);
    valore->SetVmax(d.massimo);
    // Bound to an array outside the dialog, the typed number survives the dialog's destruction and
    // is there at the next opening.
    valore->SetVar(ValoriConversione[p], nullptr, nullptr, 0);
    forma->addRow(etichetta, valore);
    colonna->addLayout(forma);

    auto* gruppi = new QHBoxLayout;
    auto* da = new TRadioG(pagina);
    da->setTitle("Da");
    da->SetItems(Voci(d.da));
    da->SetVar(&da_[p], 0);
    auto* a = new TRadioG(pagina);
    a->setTitle("A");
    a->SetItems(Voci(d.a));
    a->SetVar(&a_[p], 0);
    gruppi->addWidget(da, 0, Qt::AlignTop);
    gruppi->addWidget(a, 0, Qt::AlignTop);
    colonna->addLayout(gruppi);

    auto* risultati = new QFormLayout;
    risultato_[p] = Riquadro(pagina);
    risultati->addRow("Risultato", risultato_[p]);
    if (p == CONV_ANGOLI) {
      pendenza_ = Riquadro(pagina);
      risultati->addRow("Pendenza    (%)", pendenza_);
    }
    colonna->addLayout(risultati);
    colonna->addStretch(1);
    pagine_->addTab(pagina, QString::fromUtf8(d.titolo));

    // p is captured by value: the loop variable is gone by the time the user clicks or types.
    connect(da, &TRadioG::OnClick, this, [this, p] { Calcola(p); });
    connect(a, &TRadioG::OnClick, this, [this, p] { Calcola(p); });
    connect(valore, &TQVEdit::OnChange, this, [this, p] { Calcola(p); });
    connect(valore, &TQVEdit::OnExit, this, [this, p] { Calcola(p); });
  }
  // Every tab whole: the dialog takes the width of the nine.
  pagine_->setUsesScrollButtons(false);
  pagine_->setElideMode(Qt::ElideNone);
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(pagine_);
  auto* pulsanti = new QDialogButtonBox(this);
  QPushButton* chiudi = pulsanti->addButton("Chiudi", QDialogButtonBox::RejectRole);
  // Chiudi rejects, so Enter on this default button and Esc close the dialog the same way, without
  // accept.
  chiudi->setDefault(true);
  connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
  colonna->addWidget(pulsanti);
  for (int p = 0; p < NUM_PAGINE_CONVERSIONE; ++p) Calcola(p);
  pagine_->setCurrentIndex(CONV_FORZE);
}

TfrmConversione::~TfrmConversione() {
  // Clears the pointer only if it still names this dialog, so a later instance that replaced it is
  // not lost.
  if (frmConversione == this) frmConversione = nullptr;
}

void TfrmConversione::Calcola(int p) {
  const double valore = ValoriConversione[p];
  risultato_[p]->setText(QString::fromStdString(TestoConversione(p, da_[p], a_[p], valore)));
  // The slope follows the same rule at opening as at every click, so an input
  // kept above 90 degrees never shows a negative slope.
  if (p == CONV_ANGOLI) pendenza_->setText(QString::fromStdString(TestoPendenza(da_[p], valore)));
}

void ComandoConversione(QWidget* principale) {
  TfrmConversione d(principale);
  d.exec();
}
