/*
 * Edits the caller's generation options through two tabs of bound controls, of which only the
 * requested one is visible. The project's normativa value decides which choices are open and which
 * kinds of design combination are shown as ticked. The options are held by reference, so they must
 * outlive the dialog.
 */
#include "model/ui/FrmOpzGenerazione.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/ui/Form.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "controls/ui/Scelte.h"
#include "model/GeneraCombinazioni.h"
#include "model/Progetto.h"

namespace {

constexpr int CONTESTO_BASE = 35;
constexpr int CONTESTO_CALCOLO = 37;

}  // namespace

TfrmOpzGenerazione::TfrmOpzGenerazione(QWidget* owner, int pagina, OpzioniGenerazione& opzioni)
    : DialogoModale(owner, "Opzioni Generazione", pagina == 0 ? CONTESTO_BASE : CONTESTO_CALCOLO), opzioni_(opzioni) {
  Accetta()->setText("Genera");
  Annulla()->setText("Chiudi");
  const int normativa = DatiProgetto.normativa;

  auto* pagine = new QTabWidget(this);
  auto* base = new QWidget(pagine);
  auto* b = new QVBoxLayout(base);
  metodo_ = new TRadioG(base);
  metodo_->setTitle("Metodo di generazione");
  metodo_->SetItems({"Combinatorio", "Probabilistico"});
  metodo_->SetVar(&opzioni.metodo, 1);
  // The method can be chosen only under normativa 0; otherwise it stays as the caller passed it.
  metodo_->setEnabled(normativa == 0);
  b->addWidget(metodo_);
  auto* f = new QWidget(base);
  auto* fl = new QFormLayout(f);
  fl->setContentsMargins(0, 0, 0, 0);
  fattori_[0] = RigaCampo(fl, "Coeff. part. carichi accidentali combinazioni statiche", UDIM, 2, 0, 100, false);
  fattori_[0]->SetVar(opzioni.fattoreStatico, nullptr, nullptr, 1);
  fattori_[1] = RigaCampo(fl, "Coeff. part. carichi accidentali combinazioni sismiche", UDIM, 2, 0, 100, false);
  fattori_[1]->SetVar(opzioni.fattoreSismico, nullptr, nullptr, 1);
  b->addWidget(f);
  RigaSpunta(base, b, QString::fromUtf8("Genera anche combinazioni sismiche"), opzioni.sismica);
  RigaSpunta(base, b, QString::fromUtf8("Genera combinazione con soli permanenti"), opzioni.soloPermanenti);
  RigaSpunta(base, b, QString::fromUtf8("Combina solo condizioni con uguale gruppo"), opzioni.stessoGruppo);
  b->addStretch(1);

  auto* calcolo = new QWidget(pagine);
  auto* c = new QVBoxLayout(calcolo);
  // Under normativa 0 this box and the next are disabled but still show the value held in the
  // options.
  RigaSpunta(calcolo, c, QString::fromUtf8("Genera combinazioni SLE (Rare, Frequenti, Quasi permanenti)"), opzioni.sle)->setEnabled(normativa != 0);
  RigaSpunta(calcolo, c, QString::fromUtf8("Inserisci sisma nelle combinazioni di esercizio"), opzioni.sleSismica)->setEnabled(normativa != 0);
  // What the combination dialog sets itself: shown, not edited.
  auto* tipi = new QGroupBox(calcolo);
  // Clicks pass through the group and its labels, so they need not be disabled, which would change
  // their look.
  tipi->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* t = new QGridLayout(tipi);
  t->setColumnStretch(1, 1);
  const char* nomi[] = {"Genera combinazioni A1M1", "Genera combinazioni A2M2", "Genera combinazioni EQU",
                        "Genera combinazioni STAB"};
  const QPixmap segno = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16);
  for (int i = 0; i < 4; ++i) {
    spunte_[i] = new QLabel(tipi);
    spunte_[i]->setPixmap(segno);
    etichette_[i] = new QLabel(nomi[i], tipi);
    // Grey text and a missing tick go together: the visibility test below is the exact opposite of
    // this one. With normativa 1 all four rows are grey; with 2 all are ticked; with 3 only row 1,
    // A2M2, is grey.
    const bool grigia = normativa < 2 || (i == 1 && normativa > 2);
    if (grigia) etichette_[i]->setStyleSheet("color: #808080");
    spunte_[i]->setVisible(normativa >= 2 && (i != 1 || normativa == 2));
    t->addWidget(spunte_[i], i, 0);
    t->addWidget(etichette_[i], i, 1);
  }
  c->addWidget(tipi);
  c->addStretch(1);

  pagine->addTab(base, "Generazione combinazioni di base");
  pagine->addTab(calcolo, "Generazione combinazioni di calcolo");
  // Both pages are built in either case, so the member pointers are set whichever tab is hidden.
  // Any pagina other than 0 selects the second tab.
  pagine->setTabVisible(pagina == 0 ? 1 : 0, false);
  pagine->setCurrentIndex(pagina == 0 ? 0 : 1);
  Corpo()->addWidget(pagine);
  connect(metodo_, &TRadioG::OnClick, this, &TfrmOpzGenerazione::MetodoScelto);
  // Gives the factor fields their initial state, as no click has happened yet.
  MetodoScelto();
}

// The two factors are open only with metodo 0 and normativa 0. The method is read from the
// options, so the radio group must have stored the choice before it emits OnClick.
void TfrmOpzGenerazione::MetodoScelto() {
  const bool abilitati = opzioni_.metodo == 0 && DatiProgetto.normativa == 0;
  for (TQVEdit* e : fattori_) e->setEnabled(abilitati);
}
