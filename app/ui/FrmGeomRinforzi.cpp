/*
 * Edits the reinforcement layers of the block, or the options for designing them, directly in the
 * global project records. The constructor builds two stacked pages and shows the one that matches
 * tipoCalcolo. The grid is fed by callbacks: CellaCaricata reads a cell from TerraArmata.rinforzi,
 * CellaModificata passes an edit to ModificaRinforzo, and after a change Aggiorna reloads the
 * table. ComandoGeomRinforzi hands the records to ModificaProtetta before the dialog exists,
 * because the fields write to them at once and a cancelled dialog has to be undone from outside.
 */
#include "app/ui/FrmGeomRinforzi.h"

#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

#include <utility>

#include "app/GeometriaRinforzi.h"
#include "app/ui/FrmGeneraRinf.h"
#include "app/ui/FrmSpecRinf.h"
#include "app/ui/NomiTipologie.h"
#include "controls/ui/Form.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "controls/ui/RadioG.h"
#include "model/ImmagineRinforzi.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/Messaggi.h"
#include "platform/ModificaProtetta.h"

namespace {

constexpr int ALTEZZA = 440;
constexpr int COL_N = 1;
// Background of the L column while the length follows the block instead of being typed;
// CellaCaricata switches to white when lunghezzaRinforzi is 1.
constexpr TColor SFONDO_LUNGHEZZA_CALCOLATA = RGB(255, 255, 204);
constexpr TColor GRIGIO = RGB(192, 192, 192);

}  // namespace

TfrmGeomRinforzi::TfrmGeomRinforzi(QWidget* owner)
    : DialogoModale(owner, "Geometria Rinforzi", CONTESTO_HELP),
      modoLunghezzaIniziale_(DatiProgetto.lunghezzaRinforzi),
      pagine_(new QStackedWidget(this)) {
  // The generation parameters restart from their defaults each time this dialog opens. Genera then
  // edits the same global record, so values entered once are offered again until the dialog is
  // closed.
  ParametriGenerazioneRinforzi = PARAMETRI_GENERAZIONE_RINFORZI{};

  auto* calcolo = new TRadioG(this);
  calcolo->setTitle(" TIPO CALCOLO ");
  calcolo->SetItems({"Verifica", "Progetto"});
  calcolo->SetVar(&DatiProgetto.tipoCalcolo, 0);
  auto* specifiche = new QGroupBox("Specifiche", this);
  auto* s = new QVBoxLayout(specifiche);
  s->addWidget(pagine_);
  // The order of these two calls fixes the page indices: verification is 0 and design is 1. The
  // index chosen below and widget(1) in PassiLasciati both depend on it.
  pagine_->addWidget(PaginaVerifica());
  pagine_->addWidget(PaginaProgetto());
  // Only the value 1 selects the design page; any other stored value falls back to the
  // verification page, so the index stays within the two pages.
  pagine_->setCurrentIndex(DatiProgetto.tipoCalcolo == 1 ? 1 : 0);
  // The handler reads tipoCalcolo from the project record and not from the button, so it relies on
  // the radio group having stored the choice before it emits OnClick.
  connect(calcolo, &TRadioG::OnClick, this,
          [this] { pagine_->setCurrentIndex(DatiProgetto.tipoCalcolo == 1 ? 1 : 0); });

  auto* lunghezza = new TRadioG(this);
  lunghezza->setTitle(" Lunghezza rinforzi principali ");
  lunghezza->SetItems({"Pari alla dimensione del blocco", "Definita "});
  lunghezza->SetVar(&DatiProgetto.lunghezzaRinforzi, 0);
  connect(lunghezza, &TRadioG::OnClick, this, &TfrmGeomRinforzi::ModoLunghezzaScelto);

  auto* secondari = new QGroupBox("Rinforzi Secondari", this);
  auto* sec = new QFormLayout(secondari);
  auto* inserisci = new TQVCheck(secondari);
  inserisci->setText(QString::fromStdString("Inserisci rinforzi secondari per interasse maggiore di  " +
                                            EtichettaUnita(LUNG1)));
  inserisci->SetVar(OpzioniRinforzi.rinforziSecondari, 0);
  auto* interasse = new TQVEdit(secondari);
  interasse->SetVuni(LUNG1);
  interasse->Setndec(2);
  interasse->SetVmin(0);
  interasse->SetVmax(100);
  interasse->SetVar(OpzioniRinforzi.interasseSecondari, nullptr, nullptr, 0);
  sec->addRow(inserisci, interasse);
  TQVEdit* lunghezzaSecondari = RigaCampo(sec, "Lunghezza rinforzi secondari", LUNG1, 2, 0, 100, true);
  lunghezzaSecondari->SetVar(OpzioniRinforzi.lunghezzaSecondari, nullptr, nullptr, 0);
  // The initial state comes from the stored option, and the connection below keeps it in step with
  // the check box. Without this line a dialog opened with the option off would still accept a
  // length.
  lunghezzaSecondari->setEnabled(OpzioniRinforzi.rinforziSecondari != 0);
  connect(inserisci, &TQVCheck::OnClick, this,
          [lunghezzaSecondari, inserisci] { lunghezzaSecondari->setEnabled(inserisci->isChecked()); });

  // Where fds and fpo come from: kept in the project, not offered.
  for (auto [titolo, campo] : {std::pair{" Coefficiente attrito scorrimento (fds) ", &DatiProgetto.coefficienteFds},
                               std::pair{" Coefficiente attrito sfilamento (fpo) ", &DatiProgetto.coefficienteFpo}}) {
    auto* origine = new TRadioG(this);
    origine->setTitle(titolo);
    origine->SetItems({"Definito su singolo rinforzo", "Da diagramma tipologia rinforzo"});
    origine->SetVar(campo, 0);
    // This choice decides whether the fds and fpo columns are editable and what they show, so a
    // change has to go through Aggiorna, which sets both.
    connect(origine, &TRadioG::OnClick, this, &TfrmGeomRinforzi::Aggiorna);
    origine->hide();
  }

  Corpo()->addWidget(calcolo);
  Corpo()->addWidget(specifiche, 1);
  auto* sotto = new QHBoxLayout;
  sotto->addWidget(lunghezza);
  sotto->addWidget(secondari, 1);
  Corpo()->addLayout(sotto);
  resize(760, ALTEZZA);
}

QWidget* TfrmGeomRinforzi::PaginaVerifica() {
  auto* pagina = new QWidget(pagine_);
  griglia_ = new QVGrid(pagina);
  griglia_->SetFont("Arial", 9, 8, clMaroon, clBlack);
  griglia_->SetVarCol(COL_N, DATO_INT, UDIM, 0, 0, 1e9);
  griglia_->SetColHeader(COL_N, QString::fromUtf8("N\u00B0"));
  // The number column is derived from the row position in CellaCaricata and has no stored value
  // behind it, hence no editing.
  griglia_->SetColEnabled(COL_N, false);
  struct Colonna {
    int c;
    const char* intestazione;
    const char* suggerimento;
    TipoUnita unita;
    int decimali;
    double minimo, massimo;
  };
  // One row for each numeric column: heading, hint, unit, decimals and accepted range. Levels run
  // from -9999.9 up to 0, so a layer cannot be entered above zero, and Lro starts from 0.1 where
  // the other lengths may be 0. A null hint selects the shorter SetColHeader call in the loop
  // below.
  const Colonna colonne[] = {
      {COL_RINF_Y, "y ", "Quota posizione", LUNG1, 2, -9999.9, 0},
      {COL_RINF_L, "L ", "Lunghezza", LUNG1, 2, 0, 100},
      {COL_RINF_LRV, "Lrv ", "Lunghezza risvolto verticale", LUNG1, 2, 0, 100},
      {COL_RINF_LRO, "Lro ", "Lunghezza risvolto orizzontale", LUNG1, 2, 0.1, 100},
      {COL_RINF_FDS, "fds", nullptr, UDIM, 3, 0, 10},
      {COL_RINF_FPO, "fpo", nullptr, UDIM, 3, 0, 10},
  };
  for (const Colonna& c : colonne) {
    griglia_->SetVarCol(c.c, DATO_DOUBLE, c.unita, c.decimali, c.minimo, c.massimo);
    if (c.suggerimento)
      griglia_->SetColHeader(c.c, c.intestazione, c.suggerimento, ALLINEA_CENTRO);
    else
      griglia_->SetColHeader(c.c, c.intestazione);
    griglia_->SetWidthCol(c.c, 70);
  }
  griglia_->SetVarCol(COL_RINF_TIPOLOGIA, DATO_INT, UDIM, 0, 0, 1e9);
  griglia_->SetTipoCol(COL_RINF_TIPOLOGIA, COL_COMBO);
  griglia_->SetColHeader(COL_RINF_TIPOLOGIA, "Rinforzo");
  griglia_->SetWidthCol(COL_N, 40);
  griglia_->SetWidthCol(COL_RINF_TIPOLOGIA, 140);
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { CellaCaricata(c, r, v); };
  griglia_->OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { CellaModificata(c, r); };
  // The drop-down asks for its number of entries each time it opens, so types added to or removed
  // from TipologieRinforzo are followed without rebuilding the column.
  griglia_->OnComboDropDown = [](QVGrid*, int, int, QVariant& v) { v = static_cast<int>(TipologieRinforzo.size()); };
  griglia_->OnComboCellLoaded = [](QVGrid*, QComboBox*, int, int voce, QVariant& v) {
    // Entries count from 1 while the vector counts from 0: entry 1 reads TipologieRinforzo[0]. An
    // entry outside the list leaves the value untouched.
    if (voce >= 1 && voce <= static_cast<int>(TipologieRinforzo.size()))
      v = NomeTipologia(TipologieRinforzo[static_cast<size_t>(voce - 1)]);
  };
  // Mouse and context menu events of a scrolling widget arrive at its viewport, so the filter is
  // installed there and not on the grid itself.
  griglia_->viewport()->installEventFilter(this);
  menu_ = new QMenu(this);
  connect(menu_->addAction("Assegna rinforzo"), &QAction::triggered, this, &TfrmGeomRinforzi::AssegnaRinforzo);

  auto* pulsanti = new QHBoxLayout;
  const std::pair<const char*, void (TfrmGeomRinforzi::*)()> comandi[] = {
      {"&Genera", &TfrmGeomRinforzi::Genera},
      {"Aggiungi", &TfrmGeomRinforzi::Aggiungi},
      {"Inserisci", &TfrmGeomRinforzi::Inserisci},
      {"Elimina", &TfrmGeomRinforzi::Elimina},
  };
  for (const auto& [testo, comando] : comandi) {
    auto* b = new QPushButton(testo, pagina);
    // Inside a dialog a push button is an automatic default, and Enter could press it. Turning
    // that off keeps the key from generating, adding or deleting layers by accident.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, comando);
    pulsanti->addWidget(b);
  }
  pulsanti->addStretch(1);
  auto* colonna = new QVBoxLayout(pagina);
  colonna->addWidget(griglia_, 1);
  colonna->addLayout(pulsanti);
  // First fill of the table. It can run inside the constructor because Aggiorna uses only the grid
  // and the global records, and griglia_ has been set above.
  Aggiorna();
  return pagina;
}

QWidget* TfrmGeomRinforzi::PaginaProgetto() {
  auto* pagina = new QWidget(pagine_);
  auto* f = new QFormLayout(pagina);
  auto* etichettaTipo = new QLabel("Tipo rinforzo", pagina);
  auto* tipo = new TQVCombo(pagina);
  etichettaTipo->setBuddy(tipo);
  tipo->addItems(NomiTipologie());
  tipo->SetVar(&OpzioniRinforzi.tipologia, 0);
  f->addRow(etichettaTipo, tipo);
  TQVEdit* risvolto = RigaCampo(f, "Lunghezza minima risvolto orizzontale", LUNG1, 2, 0.1, 100, true);
  risvolto->SetVar(OpzioniRinforzi.risvoltoOrizzontaleMinimo, nullptr, nullptr, 0);
  auto* passo = new TRadioG(pagina);
  passo->setTitle("Specifiche passo");
  passo->SetItems({"Passo variabile", "Passo costante"});
  passo->SetVar(&OpzioniRinforzi.passoCostante, 0);
  f->addRow(passo);
  passoMinimo_ = RigaCampo(f, "Passo minimo", LUNG1, 2, 0.1, 100, true);
  passoMinimo_->SetVar(OpzioniRinforzi.passoMinimo, nullptr, nullptr, 0);
  passoMassimo_ = RigaCampo(f, "Passo massimo", LUNG1, 2, 0.1, 100, true);
  passoMassimo_->SetVar(OpzioniRinforzi.passoMassimo, nullptr, nullptr, 0);
  // Either field can break the order of the pair, so leaving the one or the other runs the same
  // check.
  for (TQVEdit* e : {passoMinimo_, passoMassimo_}) connect(e, &TQVEdit::OnExit, this, &TfrmGeomRinforzi::PassiLasciati);
  auto* facciata = new QGroupBox("Lunghezza risvolto di facciata", pagina);
  auto* g = new QFormLayout(facciata);
  TQVEdit* massimo =
      RigaCampo(g, "Pari all'interasse tra i rinforzi e comunque non maggiore di", LUNG1, 2, 0.1, 100, true);
  massimo->SetVar(OpzioniRinforzi.risvoltoMassimo, nullptr, nullptr, 0);
  f->addRow(facciata);
  return pagina;
}

void TfrmGeomRinforzi::CellaCaricata(int c, int r, QVariant& v) {
  // Grid rows count from 1 and layers from 0, so row 1 shows rinforzi[0]. A row outside the layers
  // is left as it came, which also covers an empty block.
  if (r < 1 || r > TerraArmata.NumeroRinforzi()) return;
  const cRinforzo& x = TerraArmata.rinforzi[static_cast<size_t>(r - 1)];
  // True only for the column whose own flag is set: with coefficienteFds on and coefficienteFpo
  // off, the fds column is greyed while fpo still shows the value of the layer.
  const bool daDiagramma = (c == COL_RINF_FDS && DatiProgetto.coefficienteFds) ||
                           (c == COL_RINF_FPO && DatiProgetto.coefficienteFpo);
  switch (c) {
    case COL_N: v = r; break;
    case COL_RINF_Y: v = x.y; break;
    case COL_RINF_TIPOLOGIA: v = x.tipologia; break;
    case COL_RINF_L: {
      const TColor sfondo = DatiProgetto.lunghezzaRinforzi == 1 ? clWhite : SFONDO_LUNGHEZZA_CALCOLATA;
      griglia_->SetDataCol(c, x.L, v, &sfondo);
      break;
    }
    case COL_RINF_LRV: v = x.Lrv; break;
    case COL_RINF_LRO: v = x.Lro; break;
    case COL_RINF_FDS:
    case COL_RINF_FPO: {
      if (daDiagramma) {
        // A grey zero stands in the cell when the coefficient comes from the type's diagram. The
        // layer keeps its own fds or fpo, which shows again when the flag is turned off.
        griglia_->SetDataCol(c, 0.0, v, &GRIGIO);
      } else {
        v = c == COL_RINF_FDS ? x.fds : x.fpo;
      }
      break;
    }
    default: break;
  }
}

void TfrmGeomRinforzi::CellaModificata(int c, int r) {
  if (r < 1 || r > TerraArmata.NumeroRinforzi()) return;
  double valore = 0;
  if (c == COL_RINF_TIPOLOGIA) {
    // The type is read as an integer and then widened, because ModificaRinforzo takes a double for
    // every column. Starting from the current type means that a read that writes nothing leaves
    // the layer's type as it is.
    int indice = TerraArmata.rinforzi[static_cast<size_t>(r - 1)].tipologia;
    griglia_->GetDataCol(c, &indice);
    valore = indice;
  } else {
    griglia_->GetDataCol(c, &valore);
  }
  // The table is reloaded only when ModificaRinforzo returns true. The row becomes a layer index
  // here, so row 3 changes layer 2.
  if (ModificaRinforzo(r - 1, c, valore)) Aggiorna();
}

void TfrmGeomRinforzi::Aggiorna() {
  // The row count goes first, so that the refresh at the end asks CellaCaricata for the rows that
  // exist now.
  griglia_->SetDataRowCount(TerraArmata.NumeroRinforzi());
  for (int c : {COL_RINF_FDS, COL_RINF_FPO}) {
    const bool daDiagramma = c == COL_RINF_FDS ? DatiProgetto.coefficienteFds : DatiProgetto.coefficienteFpo;
    griglia_->SetColEnabled(c, !daDiagramma);
  }
  griglia_->RefreshData();
}

void TfrmGeomRinforzi::Genera() {
  {
    // The inner block destroys the parameter dialog before the record is used, so nothing of it is
    // still attached to the parameters when the layers are generated.
    TfrmGeneraRinf d(this, ParametriGenerazioneRinforzi);
    if (d.exec() != QDialog::Accepted) return;
  }
  // A null result means the layers were generated; otherwise the returned text is the reason for
  // the refusal, shown as it is, and the table is not reloaded.
  if (const char* rifiuto = GeneraRinforziDaParametri(ParametriGenerazioneRinforzi)) {
    Messaggio(rifiuto);
    return;
  }
  Aggiorna();
}

void TfrmGeomRinforzi::Aggiungi() {
  TerraArmata.AggiungiRinforzo();
  // The counts kept in the project record must follow the arrays after a layer is added or
  // removed; the main window asserts that they agree when it receives a change message.
  AllineaConteggi(ProgettoCorrente);
  Aggiorna();
}

void TfrmGeomRinforzi::Inserisci() {
  // CurrentDataRow counts from 1, so the subtraction gives the index of the selected layer.
  TerraArmata.InserisciRinforzo(griglia_->CurrentDataRow() - 1);
  AllineaConteggi(ProgettoCorrente);
  Aggiorna();
}

void TfrmGeomRinforzi::Elimina() {
  if (TerraArmata.NumeroRinforzi() == 0) return;
  TerraArmata.EliminaRinforzo(griglia_->CurrentDataRow() - 1);
  // The counts are brought in line with the shortened array before CalcolaRinforzi runs.
  AllineaConteggi(ProgettoCorrente);
  TerraArmata.CalcolaRinforzi(-1);
  Aggiorna();
}

void TfrmGeomRinforzi::AssegnaRinforzo() {
  double lunghezza = 0;
  int modo = 0, tipo = 0;
  {
    TfrmSpecRinf d(this, &lunghezza, &modo, &tipo);
    // Cancelling returns before any layer has been touched.
    if (d.exec() != QDialog::Accepted) return;
  }
  TerraArmata.AssegnaTipologia(tipo);
  Aggiorna();
}

void TfrmGeomRinforzi::ModoLunghezzaScelto() {
  if (DatiProgetto.lunghezzaRinforzi != modoLunghezzaIniziale_ && DatiProgetto.lunghezzaRinforzi == 0)
    TerraArmata.CalcolaRinforzi(-1);
  // Needed for either choice, since the background of the L column depends on the mode.
  Aggiorna();
}

void TfrmGeomRinforzi::PassiLasciati() {
  // OrdinaPassi works on the stored options, so the values still in the fields of the design page
  // are collected first. The two fields are then redrawn from the record, since the ordering may
  // have changed it.
  AcquisisciValoriEdit(pagine_->widget(1));
  OrdinaPassi(OpzioniRinforzi);
  passoMinimo_->Aggiorna();
  passoMassimo_->Aggiorna();
}

void TfrmGeomRinforzi::accept() {
  // The check reads the global layers, which already hold the edits. On refusal the dialog stays
  // open with the values as entered, so the user can correct the levels.
  if (!TerraArmata.RinforziOrdinati()) {
    Messaggio(MESSAGGIO_RINFORZI_NON_ORDINATI);
    return;
  }
  DialogoModale::accept();
}

bool TfrmGeomRinforzi::eventFilter(QObject* o, QEvent* e) {
  if (o == griglia_->viewport()) {
    if (e->type() == QEvent::ContextMenu) {
      menu_->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
      // The event stops here, so the grid does not handle the same right click too.
      return true;
    }
    if (e->type() == QEvent::MouseButtonDblClick && griglia_->CurrentDataCol() == COL_RINF_TIPOLOGIA) {
      // The call is queued so that the grid finishes handling the double click first. Opened
      // directly, the modal dialog would run its own event loop inside this filter.
      QMetaObject::invokeMethod(this, &TfrmGeomRinforzi::AssegnaRinforzo, Qt::QueuedConnection);
    }
  }
  return DialogoModale::eventFilter(o, e);
}

bool ComandoGeomRinforzi(QWidget* principale) {
  // Must come before the dialog is built, because what it is given has to be the state before any
  // field writes to it.
  ModificaProtetta modifica(OpzioniRinforzi, DatiProgetto, TerraArmata.rinforzi);
  bool accettato;
  {
    TfrmGeomRinforzi d(principale);
    accettato = d.exec() == QDialog::Accepted;
  }  // destroyed here: a field still being edited commits before the records are compared
  return modifica.Concludi(accettato);
}
