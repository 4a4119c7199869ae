/*
 * Edits the base combinations held in the global CombinazioniBase and starts the two generations,
 * base and design. The index corrente_ says which combination is shown; Aggiorna reads it again
 * from the project after a change and Abilita adjusts the controls. Modificato announces an edit
 * and sets cambiato_, which reject consults to decide whether the design combinations are out of
 * date. The modeless participation window follows the same index and is deleted whenever this
 * editor goes.
 */
#include "model/ui/FrmCombinazioniUtente.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "model/CarichiCondizioni.h"
#include "model/CarichiModifica.h"
#include "model/CombinazioneElenco.h"
#include "model/CombinazioniModifica.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "model/ui/FrmElencoCombinazioni.h"
#include "model/ui/FrmOpzGenerazione.h"
#include "model/ui/FrmPartecipazione.h"
#include "platform/Messaggi.h"
#include "platform/TipoMsg.h"

namespace {

constexpr int BIT_COMBINAZIONI = MSG_DATACNG | MSG_AZZERAANA;
// A generation that lasts longer than this shows its progress.
constexpr int ATTESA_AVANZAMENTO_MS = 500;

// QDialog makes its push buttons auto-default, so Enter could press whichever has the focus.
// Switching that off keeps Enter for genera_, the one declared default.
QPushButton* Pulsante(QWidget* padre, const char* testo) {
  auto* b = new QPushButton(QString::fromUtf8(testo), padre);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfrmCombinazioniUtente::TfrmCombinazioniUtente(QWidget* owner)
    : DialogoModale(owner, "Combinazioni di carico di base", CONTESTO_HELP) {
  // Edits are stored as they are made, so there is nothing to accept; the only standard button
  // left closes the dialog.
  Accetta()->hide();
  Accetta()->setDefault(false);
  Annulla()->setText("Chiudi");

  auto* barra = new QMenuBar(this);
  QMenu* menu = barra->addMenu("Combinazioni");
  QAction* generaBase = menu->addAction("Genera combinazioni di base");
  QAction* aggiungiBase = menu->addAction("Aggiungi combinazione base");
  eliminaBase_ = menu->addAction("Elimina combinazione base");
  QAction* eliminaTutte = menu->addAction("Elimina tutte le combinazioni");
  QAction* generaCalcolo = menu->addAction("Genera combinazioni di calcolo");
  layout()->setMenuBar(barra);

  auto* etichetta = new QLabel("Condizioni definite", this);
  condizioni_ = new QListWidget(this);
  etichetta->setBuddy(condizioni_);
  voci_ = new QListWidget(this);
  pannello_ = new QLabel(this);
  pannello_->setAlignment(Qt::AlignCenter);
  pannello_->setFrameShape(QFrame::Panel);
  pannello_->setFrameShadow(QFrame::Sunken);
  auto* aggiungi = Pulsante(this, "Aggiungi >>");
  auto* rimuovi = Pulsante(this, "<<Rimuovi");
  sisma_ = new QCheckBox("Sisma", this);
  auto* precedente = Pulsante(this, "<<");
  auto* successiva = Pulsante(this, ">>");
  auto* genera = Pulsante(this, "Genera");
  auto* nuova = Pulsante(this, "Aggiungi combinazione");
  genera_ = new QPushButton("&Genera combinazioni di calcolo", this);
  genera_->setDefault(true);
  auto* partecipazione = Pulsante(this, "Partecipazione");
  // Controls that act on the combination in view and make no sense without one; Abilita switches
  // them together.
  conBase_ = {precedente, successiva, aggiungi, rimuovi, partecipazione, sisma_};

  auto* g = new QGridLayout;
  g->addWidget(etichetta, 0, 0);
  g->addWidget(pannello_, 0, 2);
  g->addWidget(condizioni_, 1, 0, 4, 1);
  g->addWidget(aggiungi, 1, 1);
  g->addWidget(rimuovi, 2, 1);
  g->addWidget(voci_, 1, 2, 4, 1);
  auto* scorri = new QHBoxLayout;
  scorri->addWidget(precedente);
  scorri->addWidget(sisma_, 1, Qt::AlignCenter);
  scorri->addWidget(successiva);
  g->addLayout(scorri, 5, 2);
  auto* comandi = new QHBoxLayout;
  comandi->addWidget(genera);
  comandi->addWidget(nuova);
  comandi->addWidget(partecipazione);
  comandi->addStretch(1);
  comandi->addWidget(genera_);
  Corpo()->addLayout(g);
  Corpo()->addLayout(comandi);

  connect(aggiungi, &QPushButton::clicked, this, &TfrmCombinazioniUtente::AggiungiVoce);
  connect(rimuovi, &QPushButton::clicked, this, &TfrmCombinazioniUtente::RimuoviVoce);
  connect(sisma_, &QCheckBox::clicked, this, &TfrmCombinazioniUtente::SismaCliccato);
  connect(precedente, &QPushButton::clicked, this, [this] { Scorri(-1); });
  connect(successiva, &QPushButton::clicked, this, [this] { Scorri(1); });
  connect(genera, &QPushButton::clicked, this, &TfrmCombinazioniUtente::GeneraBase);
  connect(generaBase, &QAction::triggered, this, &TfrmCombinazioniUtente::GeneraBase);
  connect(nuova, &QPushButton::clicked, this, &TfrmCombinazioniUtente::AggiungiCombinazione);
  connect(aggiungiBase, &QAction::triggered, this, &TfrmCombinazioniUtente::AggiungiCombinazione);
  connect(eliminaBase_, &QAction::triggered, this, &TfrmCombinazioniUtente::EliminaCombinazione);
  connect(eliminaTutte, &QAction::triggered, this, &TfrmCombinazioniUtente::EliminaTutte);
  connect(genera_, &QPushButton::clicked, this, &TfrmCombinazioniUtente::GeneraCalcolo);
  connect(generaCalcolo, &QAction::triggered, this, &TfrmCombinazioniUtente::GeneraCalcolo);
  connect(partecipazione, &QPushButton::clicked, this, &TfrmCombinazioniUtente::ApriPartecipazione);

  // The rows follow the order of Condizioni with no gaps, so a row number is also a condition
  // index; AggiungiVoce relies on this. The second test keeps the loop inside the array if the
  // count is larger.
  for (int k = 0; k < DatiProgetto.numeroCondizioni && k < static_cast<int>(Condizioni.size()); ++k)
    condizioni_->addItem(QString::fromStdString(TestoCondizioneConGruppo(Condizioni[static_cast<size_t>(k)])));
  condizioni_->setCurrentRow(0);
  Aggiorna();
}

// The participation window calls back into this object through FattoreCambiato, so it must not
// outlive it. Deleting a null pointer does nothing.
TfrmCombinazioniUtente::~TfrmCombinazioniUtente() { delete frmPartecipazione; }

void TfrmCombinazioniUtente::Aggiorna() {
  const int n = static_cast<int>(CombinazioniBase.size());
  // Keeps the index valid after deletions: 5 with 3 combinations left becomes 2, and with none it
  // becomes 0, which the branch below does not use for access.
  corrente_ = std::clamp(corrente_, 0, std::max(0, n - 1));
  voci_->clear();
  if (n == 0) {
    pannello_->setText(QString::fromUtf8("Comb n\u00B0 --"));
    sisma_->setChecked(false);
  } else {
    const cCOMBINAZIONE& c = CombinazioniBase[static_cast<size_t>(corrente_)];
    pannello_->setText(QString::fromUtf8("Comb n\u00B0 %1 di %2").arg(corrente_ + 1).arg(n));
    for (int i = 0; i < c.NumeroCondizioni(); ++i)
      voci_->addItem(QString::fromStdString(TestoVoceCombinazione(c, i, Condizioni)));
    // setChecked does not emit clicked, so refreshing the box does not run SismaCliccato and does
    // not count as an edit.
    sisma_->setChecked(c.sismica != 0);
  }
  Abilita();
}

void TfrmCombinazioniUtente::Abilita() {
  const bool base = !CombinazioniBase.empty();
  for (QWidget* w : conBase_) w->setEnabled(base);
  eliminaBase_->setEnabled(base);
  genera_->setEnabled(base);
}

// Every edit that succeeds has to pass here: without cambiato_, closing would keep design
// combinations made from the old base ones without asking.
void TfrmCombinazioniUtente::Modificato() {
  InviaTipoMsg(BIT_COMBINAZIONI);
  cambiato_ = true;
}

void TfrmCombinazioniUtente::AggiornaPartecipazione() {
  if (frmPartecipazione) frmPartecipazione->Aggiorna(corrente_);
}

// Adds the condition selected on the left to the current combination. If
// AggiungiCondizioneCombinazione returns false, nothing is announced and the selection stays.
void TfrmCombinazioniUtente::AggiungiVoce() {
  const int k = condizioni_->currentRow();
  if (k < 0 || CombinazioniBase.empty()) return;
  cCOMBINAZIONE& c = CombinazioniBase[static_cast<size_t>(corrente_)];
  if (!AggiungiCondizioneCombinazione(c, k, Condizioni)) return;
  Aggiorna();
  // Moves on to the next condition, so that repeated clicks add them in turn; on the last of 5
  // rows min(5, 4) stays at 4.
  condizioni_->setCurrentRow(std::min(k + 1, condizioni_->count() - 1));
  AggiornaPartecipazione();
  Modificato();
}

void TfrmCombinazioniUtente::RimuoviVoce() {
  const int i = voci_->currentRow();
  // Self weight and earth thrust open every combination.
  if (i < 2 || CombinazioniBase.empty()) return;
  CombinazioniBase[static_cast<size_t>(corrente_)].RimuoviCondizione(i);
  Modificato();
  Aggiorna();
  // Selects the item that took the place of the removed one, or the last: removing row 4 of 5
  // selects row 3. The lower bound of 1 covers the case where only the two fixed items remain.
  voci_->setCurrentRow(std::max(1, std::min(i, voci_->count() - 1)));
  AggiornaPartecipazione();
}

// Announces a change only if the call reports that there was one.
void TfrmCombinazioniUtente::SismaCliccato() {
  if (CombinazioniBase.empty()) return;
  if (ImpostaSismaCombinazione(CombinazioniBase[static_cast<size_t>(corrente_)], sisma_->isChecked())) Modificato();
}

// Changes what is shown, not the data, so Modificato is not called.
void TfrmCombinazioniUtente::Scorri(int passo) {
  if (CombinazioniBase.empty()) return;
  corrente_ = IndiceCircolare(corrente_, passo, static_cast<int>(CombinazioniBase.size()));
  Aggiorna();
  voci_->setCurrentRow(0);
  condizioni_->setCurrentRow(0);
  AggiornaPartecipazione();
}

// The selections are emptied before the list of combinations changes, here and in
// EliminaCombinazione.
void TfrmCombinazioniUtente::AggiungiCombinazione() {
  SvuotaSelezioniCombinazioni();
  corrente_ = NuovaCombinazioneBase(ProgettoCorrente);
  Aggiorna();
  AggiornaPartecipazione();
  Modificato();
}

void TfrmCombinazioniUtente::EliminaCombinazione() {
  if (CombinazioniBase.empty()) return;
  SvuotaSelezioniCombinazioni();
  // The :: is needed: without it the name would find this class's own method, which takes no
  // arguments. The function returns the index to show next.
  corrente_ = ::EliminaCombinazione(corrente_, CombinazioniBase);
  AllineaConteggi(ProgettoCorrente);
  Aggiorna();
  AggiornaPartecipazione();
  Modificato();
}

// The participation window is deleted rather than refreshed, since no combination is left for it
// to show.
void TfrmCombinazioniUtente::EliminaTutte() {
  EliminaTutteLeCombinazioni(ProgettoCorrente);
  SvuotaSelezioniCombinazioni();
  Modificato();
  delete frmPartecipazione;
  corrente_ = 0;
  Aggiorna();
}

void TfrmCombinazioniUtente::GeneraBase() {
  // For any normativa other than 0 the method is fixed at 1 before the options dialog opens.
  if (DatiProgetto.normativa != 0) opzioni_.metodo = 1;
  bool genera;
  {
    TfrmOpzGenerazione d(this, 0, opzioni_);
    genera = d.exec() == QDialog::Accepted;
  }
  if (!genera) return;
  int n = 0;
  {
    // Thousands of combinations of hundreds of conditions take a while: the
    // hourglass at once, the progress once half a second has gone by.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lives only in this block, so it is gone before the result message appears. The empty button
    // text leaves it without a cancel button.
    QProgressDialog avanzamento(QString::fromUtf8("Generazione delle combinazioni di base..."), QString(), 0, 1, this);
    avanzamento.setWindowModality(Qt::WindowModal);
    avanzamento.setMinimumDuration(ATTESA_AVANZAMENTO_MS);
    // Without this, reaching the maximum would reset the dialog while the generation may still be
    // running.
    avanzamento.setAutoReset(false);
    // Called back during the generation. The maximum is set each time because the total is known
    // only there, and the value is held to it.
    n = RigeneraCombinazioniBase(ProgettoCorrente, opzioni_, [&avanzamento](long long fatte, long long totale) {
      avanzamento.setMaximum(static_cast<int>(totale));
      avanzamento.setValue(static_cast<int>(std::min(fatte, totale)));
    });
    // Override cursors are stacked, so each set needs its restore; it comes before the message,
    // which would otherwise show the hourglass.
    QApplication::restoreOverrideCursor();
  }
  // The old combinations went only if new ones took their place.
  if (n > 0) {
    SvuotaSelezioniCombinazioni();
    corrente_ = 0;
  }
  Messaggio(MessaggioCombinazioniBase(n));
  if (n > 0) Modificato();
  Aggiorna();
  AggiornaPartecipazione();
}

// Generates the design combinations from the base ones and closes the editor. It returns false,
// leaving the editor open, when there are no base combinations or the options are cancelled.
bool TfrmCombinazioniUtente::GeneraCalcolo() {
  if (CombinazioniBase.empty()) return false;
  const int normativa = DatiProgetto.normativa;
  // Only normativa 1 to 4 asks for options; with other values the generation uses opzioni_ as it
  // stands.
  if (normativa >= 1 && normativa <= 4) {
    // All four are switched on again each time, so an earlier choice is not carried over to the
    // dialog.
    opzioni_.a1m1 = opzioni_.a2m2 = opzioni_.equ = opzioni_.stab = 1;
    opzioni_.riservato = 0;
    bool genera;
    {
      TfrmOpzGenerazione d(this, 1, opzioni_);
      genera = d.exec() == QDialog::Accepted;
    }
    if (!genera) return false;
    opzioni_.metodo = 1;
  }
  // Up to the limit of design combinations over hundreds of conditions the
  // copies and the search for equal ones take a moment: the hourglass meanwhile.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int n = GeneraCombinazioniCalcolo(ProgettoCorrente, opzioni_);
  AllineaConteggi(ProgettoCorrente);
  const int uguali = static_cast<int>(CombinazioniCalcoloUguali(ProgettoCorrente).size());
  QApplication::restoreOverrideCursor();
  Messaggio(MessaggioCombinazioniCalcolo(n, uguali));
  // The design combinations now match the base ones, so there is nothing left to ask on closing.
  cambiato_ = false;
  InviaTipoMsg(BIT_COMBINAZIONI);
  delete frmPartecipazione;
  // Closes as accepted and so does not pass through reject, with its question about regenerating.
  QDialog::accept();
  return true;
}

void TfrmCombinazioniUtente::ApriPartecipazione() {
  if (CombinazioniBase.empty()) return;
  if (!frmPartecipazione) {
    // The pointer f is used only for the setup; the lines after the block rely on the constructor
    // having registered the window in frmPartecipazione.
    auto* f = new TfrmPartecipazione(this, corrente_);
    // A new factor changes the combination as much as a new item.
    f->FattoreCambiato = [this] { cambiato_ = true; };
    f->move(frameGeometry().topRight());
  }
  frmPartecipazione->Aggiorna(corrente_);
  frmPartecipazione->show();
  frmPartecipazione->raise();
}

// Asks only if there are base combinations and they were edited. With design combinations present,
// the choice is to regenerate or delete them; with none, the user can go back to the editor.
void TfrmCombinazioniUtente::reject() {
  if (!CombinazioniBase.empty() && cambiato_) {
    if (!CombinazioniCalcolo.empty()) {
      const int r = MessaggioConRisposta(
          "Sono state modificate le combinazioni di base. Le combinazioni di calcolo saranno cancellate.\n"
          "Vuoi rigenerarle?",
          MB_YESNO | MB_ICONQUESTION);
      // GeneraCalcolo closes the editor itself when it succeeds. If its options are cancelled the
      // editor stays open, with cambiato_ still set, so the question comes back at the next
      // attempt to close.
      if (r == IDYES) {
        GeneraCalcolo();
        return;
      }
      LiberaCombinazioniCalcolo();
      AllineaConteggi(ProgettoCorrente);
    } else if (MessaggioConRisposta("Non sono state generate le combinazioni di calcolo. Uscire ?",
                                    MB_YESNO | MB_ICONQUESTION) == IDNO) {
      return;
    }
  }
  delete frmPartecipazione;
  QDialog::reject();
}

void ComandoCombinazioni(QWidget* principale) {
  // Recounts from the last condition that has a load: index 4 gives 5 conditions. The minimum of 2
  // keeps the two fixed ones.
  ImpostaNumeroCondizioni(ProgettoCorrente, std::max(2, CondizioneUltimoCarico(ProgettoCorrente) + 1));
  // The 2 stands for the fixed conditions. With loads only on 2 and 4 the sum is 2 + 2 = 4 against
  // a count of 5, so condition 3 is empty and the question is asked.
  if (CondizioniConCarichi(ProgettoCorrente) + 2 != DatiProgetto.numeroCondizioni &&
      MessaggioConRisposta("Esistono delle condizioni di carico vuote\nVuoi eliminarle ?",
                           MB_YESNO | MB_ICONQUESTION) == IDYES) {
    EliminaCondizioniVuote(ProgettoCorrente);
    InviaTipoMsg(MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM);
  }
  {
    // The inner block destroys the editor before the list of design combinations opens.
    TfrmCombinazioniUtente d(principale);
    d.exec();
  }
  if (!CombinazioniCalcolo.empty()) ComandoElencoCombinazioni(principale);
}
