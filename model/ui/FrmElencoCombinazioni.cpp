/*
 * Lists the design combinations in an upper grid and the conditions of the selected one in a lower
 * grid. Both grids fetch their cells through callbacks that read the global CombinazioniCalcolo,
 * with selezionata_ as the link between them. The member uguali_ keeps the result of the last
 * search for equal combinations; it enables the delete button and makes reject ask, so the methods
 * that change the list or an item compute it again.
 */
#include "model/ui/FrmElencoCombinazioni.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "controls/ui/QVGrid.h"
#include "model/CarichiModifica.h"
#include "model/CombinazioneElenco.h"
#include "model/CombinazioniModifica.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/Messaggi.h"
#include "platform/TipoMsg.h"

namespace {

// While the window closes, deleting the duplicates shows nothing.
bool chiusuraInCorso = false;

// Indexed by the value of favorevole: 0 is unfavourable, 1 favourable.
constexpr const char* TESTI_FAVOREVOLE[] = {"SFAV", "FAV"};

// Creates every column as disabled text, numbered from 1 in the order given. The constructor then
// changes the type of those that differ, so it has to do so after this call.
QVGrid* Griglia(QWidget* padre, std::initializer_list<std::pair<const char*, int>> colonne) {
  auto* g = new QVGrid(padre);
  int c = 1;
  for (const auto& [intestazione, larghezza] : colonne) {
    g->SetVarCol(c, DATO_STRINGA, UDIM, 2, -1e20, 1e20);
    g->SetColHeader(c, QString::fromUtf8(intestazione), ALLINEA_CENTRO);
    g->SetWidthCol(c, larghezza);
    g->SetColEnabled(c, false);
    ++c;
  }
  g->SetWidthCol0(20);
  return g;
}

// Returns null for an index outside the list, which includes any index when the list is empty; the
// callers test for it.
const cCOMBINAZIONE* Combinazione(int i) {
  if (i < 0 || i >= static_cast<int>(CombinazioniCalcolo.size())) return nullptr;
  return &CombinazioniCalcolo[static_cast<size_t>(i)];
}

}  // namespace

TfrmElencoCombinazioni::TfrmElencoCombinazioni(QWidget* owner)
    : DialogoModale(owner, "Elenco Combinazioni", CONTESTO_HELP) {
  Accetta()->hide();
  Annulla()->setText("Chiudi");
  auto* titoloSopra = new QLabel("Combinazioni generate", this);
  combinazioni_ = Griglia(this, {{"N\u00B0", 40}, {"Caso", 80}, {"Sisma H", 80}, {"Sisma V", 130}});
  combinazioni_->SetReadOnly(true);
  auto* titoloSotto = new QLabel("Condizioni della combinazione", this);
  condizioni_ = Griglia(this, {{"N\u00B0", 40}, {"Nome cond.", 180}, {"Fav/Sfav", 60}, {"psi", 60}, {"g", 60},
                               {"psi*g", 60}, {"C", 60}});
  // The favourable or unfavourable choice is the only cell of the lower grid that can be edited.
  condizioni_->SetTipoCol(3, COL_COMBO);
  condizioni_->SetColTipoDato(3, DATO_INT, 0);
  condizioni_->SetColEnabled(3, true);
  for (int c = 4; c <= 7; ++c) {
    condizioni_->SetColTipoDato(c, DATO_DOUBLE, 2);
    condizioni_->SetColTextAlign(c, ALLINEA_DESTRA);
  }
  eliminaCombinazione_ = new QPushButton("Elimina combinazione", this);
  eliminaUguali_ = new QPushButton("Elimina combinazioni uguali", this);
  eliminaCondizione_ = new QPushButton("Elimina condizione", this);
  for (QPushButton* b : {eliminaCombinazione_, eliminaUguali_, eliminaCondizione_}) b->setAutoDefault(false);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(eliminaCombinazione_);
  pulsanti->addWidget(eliminaUguali_);
  pulsanti->addWidget(eliminaCondizione_);
  pulsanti->addStretch(1);
  Corpo()->addWidget(titoloSopra);
  Corpo()->addWidget(combinazioni_, 1);
  Corpo()->addWidget(titoloSotto);
  Corpo()->addWidget(condizioni_, 1);
  Corpo()->addLayout(pulsanti);

  combinazioni_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { CombinazioneCaricata(c, r, v); };
  // Grid rows start at 1 and combination indices at 0.
  combinazioni_->OnRowChanged = [this](QVGrid*, int, int r) { Seleziona(r - 1); };
  condizioni_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { CondizioneCaricata(c, r, v); };
  // Gives the number of entries in the drop-down. Row 2 gets one, so it offers only "SFAV";
  // FavorevoleModificato ignores the same row.
  condizioni_->OnComboDropDown = [](QVGrid*, int, int r, QVariant& n) { n = r == 2 ? 1 : 2; };
  // Entries are counted from 1, the texts from 0.
  condizioni_->OnComboCellLoaded = [](QVGrid*, QComboBox*, int, int voce, QVariant& t) {
    if (voce >= 1 && voce <= 2) t = TESTI_FAVOREVOLE[voce - 1];
  };
  condizioni_->OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { FavorevoleModificato(c, r); };
  connect(eliminaCombinazione_, &QPushButton::clicked, this, &TfrmElencoCombinazioni::EliminaCombinazioneSelezionata);
  connect(eliminaUguali_, &QPushButton::clicked, this, &TfrmElencoCombinazioni::EliminaUguali);
  connect(eliminaCondizione_, &QPushButton::clicked, this, &TfrmElencoCombinazioni::EliminaCondizione);

  // Has to precede Aggiorna, which enables the button for equal combinations according to uguali_.
  uguali_ = CombinazioniCalcoloUguali(ProgettoCorrente);
  resize(620, 520);
  Aggiorna();
  Seleziona(0);
}

void TfrmElencoCombinazioni::Aggiorna() {
  combinazioni_->SetDataRowCount(static_cast<int>(CombinazioniCalcolo.size()));
  combinazioni_->RefreshData();
  eliminaCombinazione_->setEnabled(!CombinazioniCalcolo.empty());
  eliminaUguali_->setEnabled(!uguali_.empty());
}

// Accepts any index and brings it within the list, so it can be called again with the old one
// after a deletion. It also renews what depends on the selection: the partial factors, the rows
// below and the button.
void TfrmElencoCombinazioni::Seleziona(int indice) {
  const int n = static_cast<int>(CombinazioniCalcolo.size());
  selezionata_ = std::clamp(indice, 0, std::max(0, n - 1));
  const cCOMBINAZIONE* c = Combinazione(selezionata_);
  // Computed once for each selection and read by CondizioneCaricata at every cell, so it has to be
  // up to date before RefreshData.
  if (c) fattori_ = CoefficientiParziali(*c, CoeffStatici, CoeffSismici);
  condizioni_->SetDataRowCount(c ? c->NumeroCondizioni() : 0);
  condizioni_->RefreshData();
  // The first two conditions are the minimum; EliminaCondizione applies the same limit.
  eliminaCondizione_->setEnabled(c && c->NumeroCondizioni() > 2);
}

void TfrmElencoCombinazioni::CombinazioneCaricata(int colonna, int riga, QVariant& v) {
  const cCOMBINAZIONE* c = Combinazione(riga - 1);
  if (!c) return;
  switch (colonna) {
    case 1: v = QString::number(riga); break;
    case 2: v = QString::fromStdString(CasoCombinazione(c->tipo)); break;
    case 3: v = QString::fromStdString(SismaOrizzontale(*c)); break;
    case 4: v = QString::fromStdString(SismaVerticale(*c, DatiProgetto.normativa)); break;
    default: break;
  }
}

// Goes from the row to the item and from the item to its condition, checking both indices, and
// leaves the cell untouched if either is out of range.
void TfrmElencoCombinazioni::CondizioneCaricata(int colonna, int riga, QVariant& v) {
  const cCOMBINAZIONE* c = Combinazione(selezionata_);
  if (!c || riga < 1 || riga > c->NumeroCondizioni()) return;
  const VoceCombinazione& voce = c->voci[static_cast<size_t>(riga - 1)];
  if (voce.condizione < 0 || voce.condizione >= static_cast<int>(Condizioni.size())) return;
  const CondizioneCarico& k = Condizioni[static_cast<size_t>(voce.condizione)];
  // The partial factor is worked out from the condition and the item's favourable flag. With a
  // coefficient of 0.7 and g = 1.5, columns 4, 5 and 6 show 0.7, 1.5 and 1.05.
  const double g = CoefficienteParziale(k, voce.favorevole, fattori_);
  switch (colonna) {
    case 1: v = QString::number(riga); break;
    case 2: v = QString::fromStdString(TestoCondizione(k)); break;
    case 3: v = voce.favorevole ? 1 : 0; break;
    case 4: v = voce.coefficiente; break;
    case 5: v = g; break;
    case 6: v = voce.coefficiente * g; break;
    case 7: v = voce.coefficiente; break;
    default: break;
  }
}

// Runs at the end of each cell edit, even if nothing was changed. It writes the choice as 0 or 1
// and refreshes the grid, since the factors in the row depend on it; results are reset only if the
// value is different.
void TfrmElencoCombinazioni::FavorevoleModificato(int colonna, int riga) {
  if (colonna != 3 || riga == 2 || selezionata_ >= static_cast<int>(CombinazioniCalcolo.size())) return;
  cCOMBINAZIONE& c = CombinazioniCalcolo[static_cast<size_t>(selezionata_)];
  if (riga < 1 || riga > c.NumeroCondizioni()) return;
  int valore = 0;
  condizioni_->GetDataCol(3, &valore);
  int& favorevole = c.voci[static_cast<size_t>(riga - 1)].favorevole;
  const int prima = favorevole;
  favorevole = valore != 0 ? 1 : 0;
  condizioni_->RefreshData();
  // The factor of the item changes, and with it what the results were made of.
  if (favorevole == prima) return;
  InviaTipoMsg(MSG_DATACNG | MSG_AZZERAANA);
  AggiornaUguali();
}

void TfrmElencoCombinazioni::AggiornaUguali() {
  // A changed combination may no longer equal the one it was listed with.
  uguali_ = CombinazioniCalcoloUguali(ProgettoCorrente);
  eliminaUguali_->setEnabled(!uguali_.empty());
}

void TfrmElencoCombinazioni::EliminaCondizione() {
  if (selezionata_ >= static_cast<int>(CombinazioniCalcolo.size())) return;
  cCOMBINAZIONE& c = CombinazioniCalcolo[static_cast<size_t>(selezionata_)];
  // At least two conditions have to remain, so a removal needs three or more.
  if (c.NumeroCondizioni() < 3) return;
  c.RimuoviCondizione(condizioni_->CurrentDataRow() - 1);
  AggiornaUguali();
  // Selecting the same index again reloads the shorter list of conditions and the state of the
  // button.
  Seleziona(selezionata_);
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM);
}

void TfrmElencoCombinazioni::EliminaCombinazioneSelezionata() {
  if (CombinazioniCalcolo.empty()) return;
  // Emptied before the deletion shifts the indices of the combinations that follow.
  SvuotaSelezioniCombinazioni();
  const int nuova = ::EliminaCombinazione(selezionata_, CombinazioniCalcolo);
  AllineaConteggi(ProgettoCorrente);
  InviaTipoMsg(MSG_DATACNG | MSG_AZZERAANA);
  // Has to follow the deletion, because the earlier result describes the longer list, and precede
  // Aggiorna, which reads it.
  uguali_ = CombinazioniCalcoloUguali(ProgettoCorrente);
  Aggiorna();
  combinazioni_->SetCurrentDataRow(nuova + 1);
  Seleziona(nuova);
}

void TfrmElencoCombinazioni::EliminaUguali() {
  if (CombinazioniCalcolo.empty() || uguali_.empty()) return;
  InviaTipoMsg(MSG_DATACNG | MSG_AZZERAANA);
  SvuotaSelezioniCombinazioni();
  const int d = EliminaCombinazioniCalcolo(ProgettoCorrente, uguali_);
  // The entries refer to the list as it was before the deletion and must not be used again.
  uguali_.clear();
  // On closing, the message, the new search and the refresh of the grids are skipped.
  if (chiusuraInCorso) return;
  Messaggio("Eliminate " + std::to_string(d) + " combinazioni.");
  uguali_ = CombinazioniCalcoloUguali(ProgettoCorrente);
  Aggiorna();
  // The old index may now lie beyond the end: 9 with 6 combinations left becomes 5.
  Seleziona(selezionata_);
}

// Offers to delete the equal combinations before closing; whatever the answer, the dialog then
// closes.
void TfrmElencoCombinazioni::reject() {
  if (!uguali_.empty() &&
      MessaggioConRisposta("Vi sono " + std::to_string(uguali_.size()) + " combinazioni uguali.\nEliminarle?",
                           MB_YESNO | MB_ICONQUESTION, "Gestione combinazioni") == IDYES) {
    // The flag belongs to the file and not to the dialog, so it has to be put back, or the next
    // dialog would delete without showing anything.
    chiusuraInCorso = true;
    EliminaUguali();
    chiusuraInCorso = false;
  }
  DialogoModale::reject();
}

void ComandoElencoCombinazioni(QWidget* principale) {
  TfrmElencoCombinazioni d(principale);
  d.exec();
}
