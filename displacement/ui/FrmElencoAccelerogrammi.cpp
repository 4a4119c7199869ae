/*
 * Runs the modal window on the project's accelerograms and the command that opens it. The two
 * lists mirror ElencoAccelerogrammi row by row, while the one accelerogram on show is read from
 * its file into corrente_. Its correction factor travels from the field to fattoreCorrente_, then
 * into corrente_, and reaches the file only when it differs from fattoreLetto_. So each path that
 * replaces corrente_ first collects and saves the factor, or drops corrente_ on purpose. The chart
 * is a separate window, rebuilt whenever the entry, component or factor changes. When the window
 * closes, the command discards results no longer selected and refreshes the models.
 */
#include "displacement/ui/FrmElencoAccelerogrammi.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/Unita.h"
#include "controls/ui/QVEdit.h"
#include "displacement/AccelerogrammiModello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmChart.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/Cartelle.h"
#include "platform/Messaggi.h"
#include "platform/TipoMsg.h"

namespace {

constexpr int CONTESTO_HELP = 62;
// Named objects and not literals, because SetVar is given their addresses along with the variable
// to edit.
const double FATTORE_MINIMO = cAccelerogramma::FattoreMinimo;
const double FATTORE_MASSIMO = cAccelerogramma::FattoreMassimo;

QString Numero(double v, int decimali = 2) { return QString::fromStdString(FormattaValore(v, UDIM, decimali)); }

}  // namespace

TfrmElencoAccelerogrammi::TfrmElencoAccelerogrammi(QWidget* owner)
    : DialogoModale(owner, "Elenco Accelerogrammi disponibili", CONTESTO_HELP, DialogoModale::PulsantiPropri{}),
      elenco_(new QListWidget(this)),
      risultati_(new QListWidget(this)),
      importa_(new QPushButton("Importa accelerogramma -->", this)),
      copia_(new QPushButton("Copia accelerogramma", this)),
      elimina_(new QPushButton("Elimina accelerogramma", this)),
      componenteBtn_(new QPushButton("X", this)),
      fattore_(new TQVEdit(this)) {
  // The array index is the label's number, so slot 0 stays null and the loops over it start at 1.
  for (int k = 1; k <= 10; ++k) etichette_[k] = new QLabel("---", this);
  fattore_->SetVuni(UDIM);
  fattore_->Setndec(2);
  fattore_->SetVmin(FATTORE_MINIMO);
  fattore_->SetVmax(FATTORE_MASSIMO);
  // The field is bound to this member and not to corrente_->fattore, since corrente_ is destroyed
  // and replaced at each selection and the binding has to outlive it.
  fattore_->SetVar(fattoreCorrente_, &FATTORE_MINIMO, &FATTORE_MASSIMO, 0);
  risultati_->setMaximumWidth(28);
  elenco_->setMinimumWidth(180);
  componenteBtn_->setMaximumWidth(32);
  auto* chiudi = new QPushButton("Chiudi", this);
  auto* help = new QPushButton("Help", this);

  auto* liste = new QHBoxLayout;
  liste->setSpacing(0);
  liste->addWidget(elenco_);
  liste->addWidget(risultati_);
  auto* valori = new QVBoxLayout;
  valori->addWidget(importa_);
  // Display order, not index order: name, sample count, duration, then the X, Y and Z extremes (8,
  // 1, 2) and the X, Y and Z intensities (4, 9, 10). Label 6 goes beside the factor field.
  for (int k : {3, 5, 7, 8, 1, 2, 4, 9, 10}) valori->addWidget(etichette_[k]);
  auto* riga = new QHBoxLayout;
  riga->addWidget(etichette_[6]);
  riga->addWidget(fattore_);
  riga->addWidget(componenteBtn_);
  valori->addLayout(riga);
  valori->addStretch(1);
  auto* sopra = new QHBoxLayout;
  sopra->addLayout(liste, 1);
  sopra->addLayout(valori);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(copia_);
  pulsanti->addWidget(elimina_);
  pulsanti->addStretch(1);
  pulsanti->addWidget(chiudi);
  pulsanti->addWidget(help);
  auto* tutto = new QVBoxLayout(this);
  tutto->addLayout(sopra, 1);
  tutto->addLayout(pulsanti);
  resize(560, 360);

  // Qt emits itemClicked for mouse clicks only. Rows set by code therefore load nothing by
  // themselves, which is why Seleziona calls CaricaCorrente.
  connect(elenco_, &QListWidget::itemClicked, this, &TfrmElencoAccelerogrammi::ElementoCliccato);
  connect(elenco_, &QListWidget::itemChanged, this, &TfrmElencoAccelerogrammi::ElementoCambiato);
  connect(risultati_, &QListWidget::itemChanged, this, &TfrmElencoAccelerogrammi::RisultatoCambiato);
  connect(importa_, &QPushButton::clicked, this, [this] {
    ChiudiChart();
    const QString file = QFileDialog::getOpenFileName(this, "Carica accelerogramma", QString(),
                                                      "Accelerogramma (*.txt)");
    if (!file.isEmpty()) Importa(file);
  });
  connect(copia_, &QPushButton::clicked, this, &TfrmElencoAccelerogrammi::Copia);
  connect(elimina_, &QPushButton::clicked, this, &TfrmElencoAccelerogrammi::Elimina);
  connect(componenteBtn_, &QPushButton::clicked, this, &TfrmElencoAccelerogrammi::ProssimaComponente);
  // Leaving the field moves the factor into the current accelerogram but writes no file; that
  // waits for SalvaCorrente. The chart plots scaled values, so it is redrawn if open.
  connect(fattore_, &TQVEdit::OnExit, this, [this] {
    if (corrente_) corrente_->fattore = fattoreCorrente_;
    MostraValori();
    if (frmChart) MostraGrafico();
  });
  connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
  connect(help, &QPushButton::clicked, this, &TfrmElencoAccelerogrammi::ApriContesto);

  Riempi();
  Seleziona(0);
}

TfrmElencoAccelerogrammi::~TfrmElencoAccelerogrammi() = default;

// QDialog brings both accept and reject here, so the factor is saved however the dialog ends. The
// order matters: read the field, save, and only then drop the accelerogram.
void TfrmElencoAccelerogrammi::done(int r) {
  // The factor typed last is kept: the accelerogram goes back to its file.
  LeggiFattore();
  SalvaCorrente();
  corrente_.reset();
  ChiudiChart();
  DialogoModale::done(r);
}

// Commits what is typed, even if the field never lost focus. With no current accelerogram the
// value stops at fattoreCorrente_, and the next entry's factor replaces it in MostraValori.
void TfrmElencoAccelerogrammi::LeggiFattore() {
  fattore_->GetValue();
  if (corrente_) corrente_->fattore = fattoreCorrente_;
}

void TfrmElencoAccelerogrammi::SalvaCorrente() {
  // The factor is all this window edits; the file may be another project's
  // too, so looking at an entry must not write it over.
  if (!corrente_ || !ElencoAccelerogrammi || corrente_->fattore == fattoreLetto_) return;
  std::string errore;
  if (!ElencoAccelerogrammi->Salva(*corrente_, &errore)) {
    Messaggio(errore);
    return;
  }
  // Updated only after a successful save. Read as 1.0 and edited to 1.5, the factor is written
  // once and later calls return early; after a failed save the two still differ, so the next call
  // tries again.
  fattoreLetto_ = corrente_->fattore;
}

void TfrmElencoAccelerogrammi::Riempi() {
  // Setting the check state of an item already in a list emits itemChanged. Without this flag,
  // filling the lists would run RisultatoCambiato and discard the very results being shown.
  riempiendo_ = true;
  elenco_->clear();
  risultati_->clear();
  cElencoAccelerogrammi& e = *ElencoAccelerogrammi;
  for (int i = 0; i < e.GetCount(); ++i) {
    auto* n = new QListWidgetItem(QString::fromStdString(e.Nome(i)), elenco_);
    n->setFlags(n->flags() | Qt::ItemIsUserCheckable);
    n->setCheckState(e.Selezionato(i) ? Qt::Checked : Qt::Unchecked);
    auto* r = new QListWidgetItem(QString(), risultati_);
    r->setFlags(r->flags() | Qt::ItemIsUserCheckable);
    const int32_t v = e.Risultati(i);
    // The box has three states: 0 is unchecked, 1 is checked, and any other value is partially
    // checked.
    r->setCheckState(v == 0 ? Qt::Unchecked : v == 1 ? Qt::Checked : Qt::PartiallyChecked);
  }
  riempiendo_ = false;
}

// Saves the outgoing entry, then loads entry k. It leaves the chart alone: callers that want one
// call MostraGrafico afterwards.
void TfrmElencoAccelerogrammi::Seleziona(int k) {
  LeggiFattore();
  SalvaCorrente();
  const int n = ElencoAccelerogrammi->GetCount();
  for (QWidget* w : std::initializer_list<QWidget*>{elimina_, copia_, componenteBtn_, fattore_}) w->setEnabled(n > 0);
  if (n == 0) {
    corrente_.reset();
    MostraValori();
    return;
  }
  // The return above for an empty list is needed here, as std::clamp requires its upper bound not
  // to be below the lower. With 2 entries left, k = 2 becomes 1.
  k = std::clamp(k, 0, n - 1);
  elenco_->setCurrentRow(k);
  CaricaCorrente(k);
}

// Replaces corrente_ without saving it, so callers must have called LeggiFattore and SalvaCorrente
// before. On a failed read corrente_ ends up null, which the other methods take as nothing
// selected.
void TfrmElencoAccelerogrammi::CaricaCorrente(int i) {
  std::string errore;
  corrente_ = std::make_unique<cAccelerogramma>();
  if (!LeggiFileAccelerogramma(ElencoAccelerogrammi->FileAccelerogramma(i), *corrente_, &errore))
    corrente_.reset();
  else
    fattoreLetto_ = corrente_->fattore;
  componente_ = 0;
  componenteBtn_->setText("X");
  // Cleared first, so that nothing of the previous accelerogram stays on
  // show beside the message.
  MostraValori();
  if (corrente_) return;
  ChiudiChart();
  if (!errore.empty()) Messaggio(errore);
}

// The old accelerogram is saved before the load replaces it. If the load fails, MostraGrafico only
// closes the chart.
void TfrmElencoAccelerogrammi::ElementoCliccato(QListWidgetItem* item) {
  LeggiFattore();
  SalvaCorrente();
  CaricaCorrente(elenco_->row(item));
  MostraGrafico();
}

void TfrmElencoAccelerogrammi::ElementoCambiato(QListWidgetItem* item) {
  if (riempiendo_) return;
  // The list hands out a reference, so the assignment changes its entry directly. The row is the
  // same index in both, as Riempi adds one item for each entry in order.
  ElencoAccelerogrammi->Selezionato(elenco_->row(item)) = item->checkState() == Qt::Checked ? 1 : 0;
}

// The user can only clear this box: whatever state the click produced, it goes back to unchecked.
// The flag is raised meanwhile because setCheckState emits itemChanged again and would re-enter
// this slot.
void TfrmElencoAccelerogrammi::RisultatoCambiato(QListWidgetItem* item) {
  if (riempiendo_) return;
  riempiendo_ = true;
  item->setCheckState(Qt::Unchecked);
  riempiendo_ = false;
  // Results the box no longer shows are discarded: no model claims them, and
  // their files go at the next save.
  const int i = risultati_->row(item);
  if (ElencoAccelerogrammi->Risultati(i) != 0) ElencoAccelerogrammi->EliminaRisultati(i);
  ElencoAccelerogrammi->Risultati(i) = 0;
}

// Nothing enters the list until the name is new, the text has been read and any overwriting is
// confirmed; a failure or refusal on the way leaves the list and the current entry as they were.
void TfrmElencoAccelerogrammi::Importa(const QString& file) {
  ChiudiChart();
  const std::string nome = NomeAccelerogrammaDaFile(file.toStdString());
  if (ElencoAccelerogrammi->Indice(nome) != -1) {
    Messaggio("L'accelerogramma selezionato è gia presente nell'elenco");
    return;
  }
  auto nuovo = std::make_unique<cAccelerogramma>();
  std::string errore;
  if (!ImportaAccelerogramma(*nuovo, file.toStdString(), -1, ElencoAccelerogrammi->Cartella(), &errore)) {
    Messaggio(errore);
    return;
  }
  // The folder's .acc files may be listed by other projects of the folder.
  if (ElencoAccelerogrammi->FileDiAltroRecord(*nuovo) &&
      MessaggioConRisposta("Il file " + (ElencoAccelerogrammi->Cartella() / (nuovo->nome + ".acc")).string() +
                               " già esiste. Sovrascriverlo ?",
                           MB_YESNO | MB_ICONQUESTION, "VELMO") != IDYES)
    return;
  if (ElencoAccelerogrammi->Aggiungi(*nuovo, &errore) < 0) {
    Messaggio(errore);
    return;
  }
  // The previous entry's pending factor is saved while corrente_ still refers to it, before the
  // lists are rebuilt.
  LeggiFattore();
  SalvaCorrente();
  // Read back from its file below: the field still holds the factor of the
  // entry it was typed for.
  corrente_.reset();
  Riempi();
  Seleziona(ElencoAccelerogrammi->GetCount() - 1);
  MostraGrafico();
}

// The typed factor is collected first so that the copy carries it too. The original stays current:
// its row is selected again after the refill, with no reload, and its own factor is still waiting
// to be saved.
void TfrmElencoAccelerogrammi::Copia() {
  if (!corrente_) return;
  LeggiFattore();
  cAccelerogramma copia(*corrente_);
  copia.nome = ElencoAccelerogrammi->NomeCopia(corrente_->nome);
  std::string errore;
  if (ElencoAccelerogrammi->Aggiungi(copia, &errore) < 0) Messaggio(errore);
  Riempi();
  elenco_->setCurrentRow(ElencoAccelerogrammi->Indice(corrente_->nome));
}

void TfrmElencoAccelerogrammi::Elimina() {
  const int i = elenco_->currentRow();
  if (i < 0) return;
  ChiudiChart();
  // Dropped before the deletion, so that the save inside Seleziona finds nothing and cannot write
  // the deleted entry's file again.
  corrente_.reset();
  ElencoAccelerogrammi->Elimina(i);
  Riempi();
  // The same index now names the entry that followed the deleted one, or is clamped to the last.
  Seleziona(i);
}

void TfrmElencoAccelerogrammi::ProssimaComponente() {
  if (!frmChart || !corrente_ || corrente_->Numero() == 0) return;
  // Cycles 0, 1, 2 and back to 0, as (2 + 1) % 3 = 0. The button's letter is 'X' plus the
  // component, so 1 gives Y.
  componente_ = (componente_ + 1) % 3;
  componenteBtn_->setText(QString(QChar(static_cast<char16_t>(u'X' + componente_))));
  MostraGrafico();
}

// The chart is built anew each time, at the right edge of this window. With no current
// accelerogram the call just closes the old one.
void TfrmElencoAccelerogrammi::MostraGrafico() {
  ChiudiChart();
  if (!corrente_) return;
  frmChart = new TfrmChart(parentWidget(), QPoint(x() + width(), y()));
  frmChart->SetTitoliAssi("Tempo (sec)", "Accelerazione (m/sec^2)");
  frmChart->SetTitolo(QString::fromStdString("Accelerogramma " + corrente_->nome));
  QList<QPointF> punti;
  punti.reserve(corrente_->Numero());
  for (int i = 0; i < corrente_->Numero(); ++i) {
    const cPoint3D& c = corrente_->campioni[static_cast<size_t>(i)];
    const double v = componente_ == 0 ? c.x : componente_ == 1 ? c.y : c.z;
    // Samples are stored unscaled and the factor is applied only for drawing: a sample of 2.0 with
    // factor 1.5 is plotted at 3.0.
    punti.append(QPointF(corrente_->tempi[static_cast<size_t>(i)], v * corrente_->fattore));
  }
  frmChart->SetPuntiSerie(std::move(punti), 0);
  frmChart->show();
}

void TfrmElencoAccelerogrammi::MostraValori() {
  fattore_->setEnabled(corrente_ != nullptr);
  if (!corrente_) {
    for (int k = 1; k <= 10; ++k) etichette_[k]->clear();
    etichette_[6]->setText("Fattore correttivo acceler.");
    // Not a commit: the field is bound to no accelerogram now.
    fattore_->clear();
    return;
  }
  cAccelerogramma& a = *corrente_;
  etichette_[6]->setText("Fattore correttivo acceler.");
  // The accelerogram's factor goes into the bound variable before Aggiorna shows it. Calling this
  // with an uncommitted edit would lose the edit, hence LeggiFattore first.
  fattoreCorrente_ = a.fattore;
  fattore_->Aggiorna();
  cPoint3D mx, mn;
  a.Estremi(mx, mn);
  etichette_[7]->setText("Durata sec." + Numero(a.durata) + "  " + Numero(a.dtMin, 4));
  etichette_[8]->setText("Amax-Amin  " + Numero(mx.x) + "/ " + Numero(mn.x) + "   ");
  etichette_[1]->setText("Amax-Amin  " + Numero(mx.y) + "/ " + Numero(mn.y));
  etichette_[2]->setText("Amax-Amin  " + Numero(mx.z) + "/ " + Numero(mn.z));
  etichette_[3]->setText(QString::fromStdString(a.nome));
  etichette_[5]->setText("(" + QString::number(a.Numero()) + ")");
  const cPoint3D e = a.Intensita();
  const auto intensita = [&](const char* sigla, double v) {
    // The bracketed figure is the value divided by the duration: 12 over 4 seconds shows 3. A
    // duration of zero shows 0 instead of dividing.
    return QString(sigla) + Numero(v) + " (" + Numero(a.durata > 0 ? v / a.durata : 0.0) + ")";
  };
  etichette_[4]->setText(intensita("Ex= ", e.x));
  etichette_[9]->setText(intensita("Ey= ", e.y));
  etichette_[10]->setText(intensita("Ez= ", e.z));
}

void ComandoGestioneAccelerogrammi(QWidget* principale, const std::filesystem::path& progetto) {
  if (progetto.empty()) {
    Messaggio("Salvare il progetto prima di gestire gli accelerogrammi: i loro file stanno nella cartella del progetto.");
    return;
  }
  if (!ElencoAccelerogrammi) ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
  ElencoAccelerogrammi->SetCartella(CartellaDelFile(progetto));
  // Counted before the window opens, because both the window and the clean-up after it may discard
  // results. If the count goes from 2 to 3, the models must be updated; if it stays at 2, nothing
  // more is done.
  const size_t scartati = ElencoAccelerogrammi->RisultatiScartati().size();
  {
    TfrmElencoAccelerogrammi finestra(principale);
    finestra.exec();
  }
  ElencoAccelerogrammi->EliminaRisultatiNonSelezionati();
  if (ElencoAccelerogrammi->RisultatiScartati().size() == scartati) return;
  // The models drop what was discarded at once; the model windows follow.
  if (!ModelliSenzaRisultatiScartati(progetto)) return;
  GestioneModelliRileggi();
  FlagModelloCambiato = 1;
  InviaTipoMsg(0);
}
