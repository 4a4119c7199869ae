/*
 * Edits the global Strati in a grid that asks Cella for its contents and hands each finished edit
 * to Modificata. Edits and buttons change the list first and then go through Cambiati, which
 * places the strata again when asked, notifies the program and refreshes the window. Grid rows
 * count from 1 and the lists from 0, hence the conversions by one. The structure type is read
 * once, at construction, and decides whether the window offers the whole stratigraphy or only the
 * soil.
 */
#include "app/ui/FrmStratigrafia.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/GrigliaNumerata.h"
#include "app/ui/PannelloTerreno.h"
#include "controls/ui/QVGrid.h"
#include "model/ModificaProfili.h"
#include "model/ModificaTerreni.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/Help.h"
#include "platform/ModificaProtetta.h"

QPointer<TfrmStratigrafia> frmStratigrafia;

namespace {

constexpr int COLONNA_SPESSORE = 2;
constexpr int COLONNA_INCLINAZIONE = 3;
constexpr int COLONNA_TERRENO = 4;

int NumeroStrati() { return static_cast<int>(Strati.size()); }

}  // namespace

TfrmStratigrafia::TfrmStratigrafia(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), soloTerreno_(DatiProgetto.tipoStruttura != 0) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(soloTerreno_ ? "Terreno di base" : "Stratigrafia");
  frmStratigrafia = this;

  griglia_ = new QVGrid(this);
  griglia_->SetVarCol(COLONNA_SPESSORE, DATO_DOUBLE, LUNG1, 2, 0.5, 1000);
  griglia_->SetColHeader(COLONNA_SPESSORE, "Sp ", "Spessore strato", ALLINEA_CENTRO);
  griglia_->SetVarCol(COLONNA_INCLINAZIONE, DATO_DOUBLE, UDIM, 2, -80, 80);
  griglia_->SetColHeader(COLONNA_INCLINAZIONE, "Inc [\u00B0]", "Inclinazione strato", ALLINEA_CENTRO);
  for (int c : {COLONNA_SPESSORE, COLONNA_INCLINAZIONE}) {
    griglia_->SetWidthCol(c, 70);
    griglia_->SetColTextAlign(c, ALLINEA_DESTRA);
  }
  griglia_->SetVarCol(COLONNA_TERRENO, DATO_INT, UDIM, 2, 0, 100);
  griglia_->SetColHeader(COLONNA_TERRENO, "Terreno", "Terreno dello strato", ALLINEA_CENTRO);
  griglia_->SetWidthCol(COLONNA_TERRENO, 180);
  griglia_->SetColTextAlign(COLONNA_TERRENO, ALLINEA_SINISTRA);
  griglia_->SetTipoCol(COLONNA_TERRENO, COL_COMBO);
  // Cella fills these two columns with "---" in this mode, which is not a number, so their data
  // type becomes text.
  if (soloTerreno_) {
    // The single stratum under a barrier has no thickness or inclination to edit.
    griglia_->SetColTipoDato(COLONNA_SPESSORE, DATO_STRINGA, 2);
    griglia_->SetColTipoDato(COLONNA_INCLINAZIONE, DATO_STRINGA, 2);
    griglia_->SetColEnabled(COLONNA_SPESSORE, false);
    griglia_->SetColEnabled(COLONNA_INCLINAZIONE, false);
  }
  ImpostaGrigliaNumerata(griglia_);
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { Cella(c, r, v); };
  // The edited text is ignored here: Modificata asks the grid for the value with GetDataCol.
  griglia_->OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { Modificata(c, r); };
  // A new row of 0 or less is not a stratum and leaves the panel as it is.
  griglia_->OnRowChanged = [this](QVGrid*, int, int nuova) {
    if (nuova > 0) MostraTerreno(nuova - 1);
  };
  // Makes room for every soil without scrolling; the minimum of 1 covers an empty soil list.
  griglia_->OnComboInit = [](QVGrid* g, QComboBox* combo, int, int) {
    combo->setMaxVisibleItems(std::max(static_cast<int>(Terreni.size()), 1));
    combo->setFont(g->font());
  };
  // The number of entries is read from Terreni at each call, so soils added while this window is
  // open are counted.
  griglia_->OnComboDropDown = [](QVGrid*, int, int, QVariant& v) { v = static_cast<int>(Terreni.size()); };
  // Entries count from 1 and soils from 0: entry 3 shows the name of Terreni[2]. An entry outside
  // the list leaves the value untouched.
  griglia_->OnComboCellLoaded = [](QVGrid*, QComboBox*, int, int voce, QVariant& v) {
    if (voce >= 1 && voce <= static_cast<int>(Terreni.size()))
      v = QString::fromUtf8(Terreni[static_cast<size_t>(voce - 1)].nome);
  };
  griglia_->setMinimumSize(20 + 40 + 70 + 70 + 180 + 30, 180);

  pannello_ = new PannelloTerreno(this);
  aggiungi_ = new QPushButton("Aggiungi", this);
  inserisci_ = new QPushButton("Inserisci", this);
  elimina_ = new QPushButton("Elimina", this);
  auto* help = new QPushButton("Help", this);
  auto* destra = new QVBoxLayout;
  destra->addWidget(pannello_);
  for (QPushButton* b : {aggiungi_, inserisci_, elimina_, help}) destra->addWidget(b);
  destra->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(griglia_, 1);
  layout->addLayout(destra);

  // Passes false because the strata already in the list keep their index. Inserting and deleting
  // move the ones that follow, so they pass true.
  connect(aggiungi_, &QPushButton::clicked, this, [this] {
    ::Aggiungi(ProgettoCorrente, Strati, cSuperficie{});
    Cambiati(false);
  });
  connect(inserisci_, &QPushButton::clicked, this, [this] {
    ::Inserisci(ProgettoCorrente, Strati, static_cast<size_t>(griglia_->CurrentDataRow() - 1), cSuperficie{});
    Cambiati(true);
  });
  connect(elimina_, &QPushButton::clicked, this, [this] {
    // At least one stratum must remain. Aggiorna also disables the button at one stratum; this
    // test keeps the rule even if the click gets here.
    if (NumeroStrati() > 1) ::Elimina(ProgettoCorrente, Strati, static_cast<size_t>(griglia_->CurrentDataRow() - 1));
    Cambiati(true);
  });
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  for (QPushButton* b : {aggiungi_, inserisci_, elimina_}) b->setEnabled(!soloTerreno_);
  Aggiorna();
  // The panel opens on the first stratum, whichever row Aggiorna took as the current one.
  MostraTerreno(0);
}

TfrmStratigrafia::~TfrmStratigrafia() {
  if (frmStratigrafia == this) frmStratigrafia = nullptr;
}

// Brings the grid, the soil panel and the Elimina button into line with Strati. The row count is
// set before the refresh, so that the cells are reloaded for the strata that exist now, and the
// panel follows because the current row may hold another soil.
void TfrmStratigrafia::Aggiorna() {
  // In the units of the moment.
  if (!soloTerreno_) griglia_->SetColFactConv(COLONNA_SPESSORE, LUNG1, 2);
  griglia_->SetDataRowCount(NumeroStrati());
  griglia_->RefreshData();
  MostraTerreno(griglia_->CurrentDataRow() - 1);
  elimina_->setEnabled(!soloTerreno_ && NumeroStrati() > 1);
}

// Takes an index from 0, so a current row of 0 arrives as -1 and empties the panel. The same
// happens when the stratum refers to a soil index that is not in Terreni.
void TfrmStratigrafia::MostraTerreno(int strato) {
  if (strato < 0 || strato >= NumeroStrati()) return pannello_->Svuota();
  const int t = Strati[static_cast<size_t>(strato)].terreno;
  if (t < 0 || t >= static_cast<int>(Terreni.size())) return pannello_->Svuota();
  pannello_->Mostra(ValoriMostrati(Terreni[static_cast<size_t>(t)], true));
}

// CellaNumero comes first, and a true result ends the work. The soil cell receives the index of
// the soil, not its name, which OnComboCellLoaded supplies. Rows outside the list leave the value
// untouched.
void TfrmStratigrafia::Cella(int colonna, int riga, QVariant& v) {
  if (CellaNumero(colonna, riga, v) || riga < 1 || riga > NumeroStrati()) return;
  const cSuperficie& s = Strati[static_cast<size_t>(riga - 1)];
  switch (colonna) {
    case COLONNA_SPESSORE: v = soloTerreno_ ? QVariant("---") : QVariant(s.spessore); break;
    case COLONNA_INCLINAZIONE: v = soloTerreno_ ? QVariant("---") : QVariant(s.inclinazione); break;
    case COLONNA_TERRENO: v = s.terreno; break;
    default: break;
  }
}

void TfrmStratigrafia::Modificata(int colonna, int riga) {
  if (riga < 1 || riga > NumeroStrati()) return;
  cSuperficie& s = Strati[static_cast<size_t>(riga - 1)];
  // Kept to tell afterwards whether the thickness really changed. Going from 2 to 2.5 places the
  // strata again; a new inclination or soil, or the same thickness typed once more, does not.
  const double spessore = s.spessore;
  switch (colonna) {
    case COLONNA_SPESSORE: griglia_->GetDataCol(colonna, &s.spessore); break;
    case COLONNA_INCLINAZIONE: griglia_->GetDataCol(colonna, &s.inclinazione); break;
    case COLONNA_TERRENO: {
      // Read into a local first, so that an index outside Terreni never reaches the stratum, which
      // then keeps its previous soil.
      int t = s.terreno;
      griglia_->GetDataCol(colonna, &t);
      if (t >= 0 && t < static_cast<int>(Terreni.size())) s.terreno = t;
      break;
    }
    default: break;
  }
  Cambiati(s.spessore != spessore);
}

// The order matters: the strata are placed before the message goes out, so its receivers work on
// the new positions. The window refreshes itself last.
void TfrmStratigrafia::Cambiati(bool ricollocare) {
  if (ricollocare) StratiDaCollocare(Strati);
  InviaTipoMsg(MSG_TUTTI);
  Aggiorna();
}

void ComandoStratigrafia(QWidget* principale) {
  // The result of new is not stored here because the constructor registers the window in
  // frmStratigrafia, which the next lines use.
  if (!frmStratigrafia) new TfrmStratigrafia(principale);
  frmStratigrafia->Aggiorna();
  frmStratigrafia->show();
  frmStratigrafia->raise();
  frmStratigrafia->activateWindow();
}
