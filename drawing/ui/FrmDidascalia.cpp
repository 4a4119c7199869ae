/*
 * Edits one caption through fields bound straight to its members, so the caption and the phase
 * switch must outlive the dialog. The rotation arrows and the font choice write into the caption
 * at once, while the typed values are collected when the dialog is accepted.
 * EseguiDialogoDidascalia runs it modally, and InstallaDialogoDidascalia hands that function to
 * the drawing code, which can then open the dialog without depending on it.
 */
#include "drawing/ui/FrmDidascalia.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/ui/Form.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "drawing/DidascaliaDisegno.h"
#include "drawing/ui/SceltaFont.h"

namespace {

// The dialog's field allows this many characters of the 128-byte text.
constexpr int CARATTERI_DIDASCALIA = 126;
// Degrees added or taken away by one click on an arrow.
constexpr int PASSO_ROTAZIONE = 5;
int minimoRotazione = -360, massimoRotazione = 360;

}  // namespace

TfrmDidascalia::TfrmDidascalia(QWidget* genitore, DIDASCALIA& d, int contestoHelp, int* soloFase, int riservato)
    : DialogoModale(genitore, QStringLiteral("Didascalia"), contestoHelp), d_(d), riservato_(riservato) {
  QVBoxLayout* colonna = Corpo();
  auto* modulo = new QFormLayout;
  colonna->addLayout(modulo);

  edDidascalia = new TQVEdit(this);
  edDidascalia->SetVtype(TCHARP);
  edDidascalia->setMaxLength(CARATTERI_DIDASCALIA);
  edDidascalia->SetVar(d.testo, nullptr, nullptr, 0);
  edDidascalia->setMinimumWidth(360);
  auto* etichetta = new QLabel(QStringLiteral("Didascalia disegno"), this);
  etichetta->setBuddy(edDidascalia);
  modulo->addRow(etichetta, edDidascalia);

  QVEdit1 = new TQVEdit(this);
  QVEdit1->SetVtype(TINT);
  QVEdit1->SetVuni(UDIM);
  QVEdit1->Setndec(0);
  QVEdit1->SetVar(&d.rotazione, nullptr, nullptr, 0);
  QVEdit1->SetVmin(minimoRotazione);
  QVEdit1->SetVmax(massimoRotazione);
  auto* su = new QToolButton(this);
  su->setArrowType(Qt::UpArrow);
  auto* giu = new QToolButton(this);
  giu->setArrowType(Qt::DownArrow);
  auto* rigaRotazione = new QHBoxLayout;
  rigaRotazione->addWidget(QVEdit1);
  rigaRotazione->addWidget(su);
  rigaRotazione->addWidget(giu);
  auto* etichettaRotazione = new QLabel(QStringLiteral("Rotazione (°)"), this);
  etichettaRotazione->setBuddy(QVEdit1);
  modulo->addRow(etichettaRotazione, rigaRotazione);
  connect(su, &QToolButton::clicked, this, [this] { Ruota(PASSO_ROTAZIONE); });
  connect(giu, &QToolButton::clicked, this, [this] { Ruota(-PASSO_ROTAZIONE); });

  QVCheck1 = new TQVCheck(this);
  QVCheck1->setText(QStringLiteral("Attiva solo in questa fase "));
  // Without a phase switch there is nothing to bind, so the box stays unbound and is hidden on the
  // next line.
  if (soloFase) QVCheck1->SetVar(*soloFase, 0);
  QVCheck1->setVisible(soloFase != nullptr);
  colonna->addWidget(QVCheck1);

  auto* caratteri = new QPushButton(QStringLiteral("Caratteri  >>"), this);
  // Push buttons in a dialog are auto-default, so without this Enter could open the font chooser.
  caratteri->setAutoDefault(false);
  colonna->addWidget(caratteri, 0, Qt::AlignRight);
  connect(caratteri, &QPushButton::clicked, this, &TfrmDidascalia::ScegliCaratteri);
  (void)riservato_;
}

// The field is read first so that the step starts from what has just been typed: with 10 in the
// field, the up arrow passes 10 and +5 to RuotaDidascalia. Its result goes into the caption, and
// Aggiorna then brings the field in line with it.
void TfrmDidascalia::Ruota(int passo) {
  QVEdit1->GetValue();
  d_.rotazione = RuotaDidascalia(d_.rotazione, passo);
  QVEdit1->Aggiorna();
}

void TfrmDidascalia::ScegliCaratteri() {
  // The chooser works on copies, so cancelling it leaves the font and colour of the caption as
  // they were.
  LOGFONT lf = d_.font;
  TColor colore = d_.colore;
  if (!ScegliFont(this, lf, colore)) return;
  d_.font = lf;
  d_.colore = colore;
}

void TfrmDidascalia::accept() {
  // The values still in the edit fields are collected before the base class closes the dialog.
  AcquisisciValoriEdit(this);
  DialogoModale::accept();
}

// Returns 1 when the dialog is accepted and 0 otherwise; the inner block destroys the dialog
// before the function returns.
int EseguiDialogoDidascalia(DIDASCALIA& d, int contestoHelp, int* soloFase, int riservato) {
  int risultato;
  {
    TfrmDidascalia dialogo(QApplication::activeWindow(), d, contestoHelp, soloFase, riservato);
    risultato = dialogo.exec() == QDialog::Accepted ? 1 : 0;
  }
  return risultato;
}

void InstallaDialogoDidascalia() { ImpostaDialogoDidascalia(EseguiDialogoDidascalia); }
