/*
 * Lets the user search for a municipality or type coordinates, then derives the seismic parameters
 * of that site in three stacked pages. The search fills the shared list `ElencoComuni`; the grid
 * holds no rows of its own and reads that list through a callback, and selecting a row copies
 * names into local buffers and coordinates into the site. Type of works, use class and nominal
 * life feed the reference life. Page three recomputes `risultato_` each time it is shown, and that
 * result drives the labels, the sketch, the lamps and whether the dialog can be accepted.
 */
#include "model/ui/FrmCalcSisma.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

#include "controls/FormatoNumeri.h"
#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "controls/ui/RadioG.h"
#include "model/SismaDatabase.h"
#include "platform/CanvasFont.h"
#include "platform/Messaggi.h"
#include "platform/Utf8.h"
#include "platform/ui/ColoriQt.h"

namespace {

constexpr int LARGHEZZA_SCHIZZO = 179, ALTEZZA_SCHIZZO = 98;
// The site and the grid points are drawn with this radius; the numbers beside them are offset by 5
// pixels to clear it.
constexpr int RAGGIO_PUNTO = 4;
constexpr int DIAMETRO_LUCE = 14;
// The first limit serves both latitude and longitude.
const double LATITUDINE_MASSIMA = 100, VN_MASSIMA = 2000, ZERO = 0;

QString Fisso(double v, int decimali) { return QString::fromStdString(FormatoFisso(v, decimali)); }

// Binds an edit field to a name buffer. Taking the array by reference admits only buffers of
// exactly LUNGHEZZA_NOME_SISMA bytes, and since the field stays bound, the buffer must live as
// long as the field; the callers pass members of the dialog.
TQVEdit* CampoTesto(QFormLayout* forma, const QString& etichetta, char (&buffer)[LUNGHEZZA_NOME_SISMA]) {
  auto* l = new QLabel(etichetta, forma->parentWidget());
  auto* e = new TQVEdit(forma->parentWidget());
  l->setBuddy(e);
  e->SetVar(buffer, nullptr, nullptr, 1);
  forma->addRow(l, e);
  return e;
}

}  // namespace

// The pages come before the grid refresh and the connections, which use the widgets the pages
// create. `sito` is kept as a pointer and edited in place, so it must outlive the dialog.
TfrmCalcSisma::TfrmCalcSisma(QWidget* owner, cParSisma* sito)
    : DialogoModale(owner, "Calcolo Parametri Sismici", -1), sito_(sito) {
  Help()->hide();
  Accetta()->setToolTip("Esporta dati nel programma");
  pagine_ = new QStackedWidget(this);
  auto* alto = new QVBoxLayout;
  alto->addWidget(pagine_, 1);
  auto* frecce = new QHBoxLayout;
  indietro_ = new QPushButton("<< Indietro", this);
  avanti_ = new QPushButton("Avanti  >>", this);
  // Keeps Enter in a text field from pressing one of the arrows.
  for (QPushButton* b : {indietro_, avanti_}) b->setAutoDefault(false);
  frecce->addStretch(1);
  frecce->addWidget(indietro_);
  frecce->addWidget(avanti_);
  alto->addLayout(frecce);
  Corpo()->addLayout(alto);

  // Names and limit states reach the site only through "Accetta".
  std::memcpy(comune_, sito_->Comune, sizeof comune_);
  std::memcpy(provincia_, sito_->Provincia, sizeof provincia_);
  std::memcpy(regione_, sito_->Regione, sizeof regione_);
  // The copies take the bytes as they are, so a name filling its whole array would arrive without
  // a terminator; the last byte is forced to NUL.
  comune_[LUNGHEZZA_NOME_SISMA - 1] = provincia_[LUNGHEZZA_NOME_SISMA - 1] = regione_[LUNGHEZZA_NOME_SISMA - 1] = 0;
  // The list is global: emptied here, it gives a grid with no rows until the first search.
  ElencoComuni.clear();

  // The order of insertion matters: page n of `pagina_` is index n - 1 of the stack.
  pagine_->addWidget(PaginaRicerca());
  pagine_->addWidget(PaginaOpera());
  pagine_->addWidget(PaginaParametri());

  // A failed opening does not stop the wizard. `Cerca` then does nothing, and the coordinates can
  // still be typed by hand.
  databaseAperto_ = ApriDatabaseSisma();
  AggiornaGriglia();

  connect(avanti_, &QPushButton::clicked, this, &TfrmCalcSisma::Avanti);
  connect(indietro_, &QPushButton::clicked, this, &TfrmCalcSisma::Indietro);
  connect(cerca_, &TQVEdit::OnChange, this, &TfrmCalcSisma::Cerca);
  // Sets the starting state: page 1, with "Indietro" and "Accetta" disabled.
  MostraPagina();
}

TfrmCalcSisma::~TfrmCalcSisma() {
  ChiudiDatabaseSisma();
  ElencoComuni.clear();
}

// The three name fields write into the local buffers, while latitude and longitude are bound
// directly to the site.
QWidget* TfrmCalcSisma::PaginaRicerca() {
  auto* pagina = new QWidget(pagine_);
  auto* colonna = new QVBoxLayout(pagina);
  auto* f = new QFormLayout;
  cerca_ = CampoTesto(f, "Ricerca il Comune", ricerca_);
  cerca_->setToolTip("Scrivere il nome del comune");
  colonna->addLayout(f);
  auto* localita = new QGroupBox("Localit\u00E0 ", pagina);
  auto* l = new QFormLayout(localita);
  campoComune_ = CampoTesto(l, "Comune", comune_);
  campoProvincia_ = CampoTesto(l, "Provincia", provincia_);
  campoRegione_ = CampoTesto(l, "Regione", regione_);
  latitudine_ = RigaCampo(l, "Latitudine", UDIM, 7, 0, LATITUDINE_MASSIMA, false);
  latitudine_->SetVar(sito_->Latitudine, nullptr, nullptr, 1);
  longitudine_ = RigaCampo(l, "Longitudine", UDIM, 7, 0, LATITUDINE_MASSIMA, false);
  longitudine_->SetVar(sito_->Longitudine, nullptr, nullptr, 1);
  colonna->addWidget(localita);

  griglia_ = new QVGrid(pagina);
  griglia_->SetReadOnly(true);
  struct Colonna {
    const char* intestazione;
    int tipo, larghezza, allineamento, decimali;
  } colonne[] = {
      {"N", DATO_INT, 35, ALLINEA_CENTRO, 0},
      {"Comune ", DATO_STRINGA, 195, ALLINEA_SINISTRA, 0},
      {"Prov ", DATO_STRINGA, 40, ALLINEA_CENTRO, 0},
      {"Latitudine ", DATO_DOUBLE, 80, ALLINEA_DESTRA, 6},
      {"Longitudine ", DATO_DOUBLE, 80, ALLINEA_DESTRA, 6},
  };
  // Grid columns count from 1, and `CellaCaricata` switches on the same numbers, so reordering the
  // table above means reordering that switch too.
  int c = 1;
  for (const Colonna& k : colonne) {
    griglia_->SetVarCol(c, k.tipo, UDIM, k.decimali, 0, 90);
    griglia_->SetColHeader(c, k.intestazione, ALLINEA_CENTRO);
    griglia_->SetWidthCol(c, k.larghezza);
    griglia_->SetColTextAlign(c, k.allineamento);
    griglia_->SetColEnabled(c, false);
    ++c;
  }
  griglia_->SetWidthCol0(20);
  griglia_->SetHeaderFont(cCarFont("MS Sans Serif", 8, clBlack, fsBold), -1);
  // Cells are fetched on demand from `ElencoComuni`. Both row events below apply the current row;
  // running twice is harmless, as `Seleziona` only copies the same values again.
  griglia_->OnCellLoaded = [this](QVGrid*, int col, int riga, QVariant& v) { CellaCaricata(col, riga, v); };
  griglia_->OnRowChanged = [this](QVGrid*, int, int) { Seleziona(); };
  griglia_->OnCellEnter = [this](QVGrid*, int, int) { Seleziona(); };
  // The row header and the five columns take 450 pixels, and 30 are left over, 480 in all. These
  // figures repeat the widths set above and must change with them.
  griglia_->setMinimumWidth(20 + 35 + 195 + 40 + 80 + 80 + 30);
  colonna->addWidget(griglia_, 1);
  return pagina;
}

// The labels and the nominal life field are created before the groups are bound, because the
// handlers of the groups write to them.
QWidget* TfrmCalcSisma::PaginaOpera() {
  auto* pagina = new QGroupBox("Tipo Opera ", pagine_);
  auto* colonna = new QVBoxLayout(pagina);
  tipo_ = new TRadioG(pagina);
  tipo_->setTitle("Tipo di costruzione ");
  tipo_->SetItems({"Opere provvisorie", "Opere ordinarie, opere infrastrutturali di importanza normale",
                   "Grandi opere di importanza strategica"});
  classe_ = new TRadioG(pagina);
  classe_->setTitle("Classe d'uso ");
  classe_->SetItems({"I   -  Presenza occasionale di persone", "II  -  Normali affollamenti, industrie non pericolose",
                     "III -  Affollamenti significativi, industrie pericolose",
                     "IV -  Opere strategiche, industrie molto pericolose"});
  auto* f = new QFormLayout;
  vn_ = RigaCampo(f, "Vita Nominale - V<sub>N</sub> [anni]", UDIM, 0, 0, VN_MASSIMA, false);
  vn_->SetVar(sito_->VN, nullptr, nullptr, 1);
  vn_->setObjectName("VN");
  vr_ = new QLabel(pagina);
  vr_->setObjectName("VR");
  f->addRow(new QLabel("Vita di Riferimento - V<sub>R</sub> [anni]", pagina), vr_);
  MostraVR();
  colonna->addWidget(tipo_);
  colonna->addWidget(classe_);
  colonna->addLayout(f);
  colonna->addStretch(1);

  // As designed, both groups show their second item; binding another value runs its handler.
  tipo_->SetItemIndex(1);
  classe_->SetItemIndex(1);
  // Connected after the preselection, which therefore runs no handler, and before SetVar, whose
  // change of item has to reach one.
  connect(tipo_, &TRadioG::OnClick, this, &TfrmCalcSisma::TipoOpera);
  connect(classe_, &TRadioG::OnClick, this, &TfrmCalcSisma::ClasseUso);
  // A nominal life typed by hand changes the reference life too, so VR is worked out again when
  // the field is left.
  connect(vn_, &TQVEdit::OnExit, this, [this] {
    ClasseUso();
    vn_->Aggiorna();
  });
  tipo_->SetVar(&sito_->TipoOpera, 1);
  classe_->SetVar(&sito_->ClasseUso, 1);
  return pagina;
}

QWidget* TfrmCalcSisma::PaginaParametri() {
  auto* pagina = new QWidget(pagine_);
  auto* g = new QGridLayout(pagina);
  auto* punti = new QVBoxLayout;
  for (int i = 0; i < 4; ++i) {
    punti_[i] = new QLabel(QString("Punto %1 ID = ---").arg(i + 1), pagina);
    punti->addWidget(punti_[i]);
  }
  stato_ = new QLabel(pagina);
  QFont grassetto = stato_->font();
  grassetto.setBold(true);
  stato_->setFont(grassetto);
  punti->addWidget(stato_);
  punti->addStretch(1);
  g->addLayout(punti, 0, 0);
  schizzo_ = new QLabel(pagina);
  schizzo_->setFixedSize(LARGHEZZA_SCHIZZO, ALTEZZA_SCHIZZO);
  schizzo_->setFrameShape(QFrame::Box);
  g->addWidget(schizzo_, 0, 1);
  semaforo_ = new QLabel(pagina);
  // Room for three lamps: `MostraSemaforo` starts them at x = 2, 18 and 34, so the last ends at 48
  // of 50 pixels and keeps a 2-pixel margin.
  semaforo_->setFixedSize(3 * DIAMETRO_LUCE + 8, DIAMETRO_LUCE + 4);
  g->addWidget(semaforo_, 0, 2, Qt::AlignTop);

  auto* parametri = new QGroupBox("Parametri sismici ", pagina);
  auto* t = new QGridLayout(parametri);
  // Column k shows element k of the computed limit states, so this order must match theirs; `nomi`
  // and `righe` must likewise stay parallel, row by row.
  const char* stati[] = {"SLO", "SLD", "SLV", "SLC"};
  const char* nomi[] = {"TR", "ag", "F0", "Tc"};
  const char* righe[] = {"TR [anni]", "ag [m/s\u00B2]", "F0 [---]", "Tc* [s]"};
  for (int k = 0; k < 4; ++k) t->addWidget(new QLabel(stati[k], parametri), 0, k + 1, Qt::AlignCenter);
  for (int r = 0; r < 4; ++r) {
    auto* l = new QLabel(QString::fromUtf8(righe[r]), parametri);
    if (r == 0) l->setToolTip("Tempo di ritorno");
    t->addWidget(l, r + 1, 0);
    for (int k = 0; k < 4; ++k) {
      valori_[r][k] = new QLabel("---", parametri);
      // Gives names such as "TR_SLO" or "ag_SLV", one for each cell.
      valori_[r][k]->setObjectName(QString("%1_%2").arg(nomi[r], stati[k]));
      valori_[r][k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      t->addWidget(valori_[r][k], r + 1, k + 1);
    }
  }
  g->addWidget(parametri, 1, 0, 1, 3);
  return pagina;
}

void TfrmCalcSisma::MostraPagina() {
  pagine_->setCurrentIndex(pagina_ - 1);
  // Must run before the test on "Accetta" below, which reads the state just computed. Returning to
  // page 3 computes again, so changes made on the earlier pages are taken in.
  if (pagina_ == 3) CalcolaParametri();
  indietro_->setEnabled(pagina_ > 1);
  avanti_->setEnabled(pagina_ < 3);
  // Without parameters for the site there is nothing to accept: the record
  // would name this site and keep another's values.
  Accetta()->setEnabled(pagina_ == 3 && risultato_.stato != SITO_NON_RILEVATO);
}

void TfrmCalcSisma::Avanti() {
  // Brings text still being typed into the bound variables, so that the checks below see it.
  AcquisisciValoriEdit(this);
  // A coordinate of exactly 0 counts as not given. The checks run on page 2 as well as on page 1.
  if (sito_->Latitudine == 0) {
    Messaggio("Definire la Latitudine!");
  } else if (sito_->Longitudine == 0) {
    Messaggio("Definire la Longitudine!");
  } else if (pagina_ < 3) {
    ++pagina_;
    MostraPagina();
  }
}

void TfrmCalcSisma::Indietro() {
  if (pagina_ <= 1) return;
  --pagina_;
  MostraPagina();
}

// Runs at each change of the search text. The current row of the new list is applied at once, so
// typing here already replaces the names and coordinates of the site.
void TfrmCalcSisma::Cerca() {
  const QString testo = cerca_->text();
  // Clearing the text keeps the previous list and the chosen site.
  if (testo.isEmpty() || !databaseAperto_) return;
  CercaComuni(testo.toStdString());
  AggiornaGriglia();
  Seleziona();
}

void TfrmCalcSisma::AggiornaGriglia() {
  // The count goes first, so that the current row is set again against the new list before the
  // cells are reloaded.
  griglia_->SetDataRowCount(NumComuni());
  griglia_->SetCurrentDataRow(griglia_->CurrentDataRow());
  griglia_->RefreshData();
}

void TfrmCalcSisma::Seleziona() {
  const int r = griglia_->CurrentDataRow();
  // Rows count from 1: row 1 is element 0. With no valid row, the names and the site keep their
  // values.
  if (ElencoComuni.empty() || r < 1 || r > NumComuni()) return;
  const COMUNE& c = ElencoComuni[static_cast<size_t>(r - 1)];
  CopiaInBuffer(comune_, sizeof comune_, c.Comune);
  CopiaInBuffer(provincia_, sizeof provincia_, c.Provincia);
  CopiaInBuffer(regione_, sizeof regione_, c.Regione);
  sito_->Latitudine = c.Latitudine;
  sito_->Longitudine = c.Longitudine;
  // The fields do not follow their variables by themselves; each has to be told to show the new
  // value.
  for (TQVEdit* e : {campoComune_, campoProvincia_, campoRegione_, latitudine_, longitudine_}) e->Aggiorna();
}

void TfrmCalcSisma::CellaCaricata(int colonna, int riga, QVariant& valore) {
  // A row outside the list leaves `valore` as the grid passed it.
  if (riga < 1 || riga > NumComuni()) return;
  const COMUNE& c = ElencoComuni[static_cast<size_t>(riga - 1)];
  switch (colonna) {
    case 1: valore = riga; break;
    case 2: valore = QString::fromStdString(c.Comune); break;
    case 3: valore = QString::fromStdString(c.Sigla).toUpper(); break;
    case 4: valore = c.Latitudine; break;
    case 5: valore = c.Longitudine; break;
    default: break;
  }
}

// Choosing a type replaces the nominal life, even one typed by hand. VN is set first because
// `ClasseUso` computes VR from it.
void TfrmCalcSisma::TipoOpera() {
  sito_->VN = VitaNominaleTipoOpera(sito_->TipoOpera);
  ClasseUso();
  vn_->Aggiorna();
}

// Also called after a change of type or of nominal life: it is the one place here that writes VR.
void TfrmCalcSisma::ClasseUso() {
  sito_->VR = VitaRiferimento(sito_->VN, sito_->ClasseUso);
  MostraVR();
}

void TfrmCalcSisma::MostraVR() { vr_->setText(QString::number(sito_->VR)); }

void TfrmCalcSisma::CalcolaParametri() {
  // Kept in a member because the lamps, the sketch, the state of "Accetta" and `accept` all read
  // it afterwards.
  risultato_ = CalcolaParametriSito(*sito_);
  for (int i = 0; i < 4; ++i) punti_[i]->setText(QString::fromStdString(risultato_.righePunti[static_cast<size_t>(i)]));
  stato_->setText(QString::fromStdString(risultato_.messaggio));
  // A negative colour means none is given, and the label keeps the one it has.
  if (risultato_.colore >= 0) {
    QPalette p = stato_->palette();
    p.setColor(QPalette::WindowText, ColoreQt(risultato_.colore));
    stato_->setPalette(p);
  }
  for (int k = 0; k < NUM_STATI_LIMITE; ++k) {
    const PARAMETRI_SISMICI& s = risultato_.stati[k];
    // Without a result the cells go back to dashes, so figures of an earlier site do not stay on
    // view.
    const bool trovato = risultato_.stato != SITO_NON_RILEVATO;
    valori_[0][k]->setText(trovato ? Fisso(s.TR, 0) : "---");
    valori_[1][k]->setText(trovato ? Fisso(s.agMS2, 3) : "---");
    valori_[2][k]->setText(trovato ? Fisso(s.F0, 3) : "---");
    valori_[3][k]->setText(trovato ? Fisso(s.Tc, 3) : "---");
  }
  MostraSemaforo();
  DisegnaPunti();
}

void TfrmCalcSisma::DisegnaPunti() {
  QPixmap immagine(LARGHEZZA_SCHIZZO, ALTEZZA_SCHIZZO);
  immagine.fill(Qt::white);
  const auto schizzo = SchizzoPunti(risultato_.punti, sito_->PuntoPiano, LARGHEZZA_SCHIZZO, ALTEZZA_SCHIZZO);
  // With no points to draw, the picture stays plain white.
  if (!schizzo.empty()) {
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(QFont(QString::fromStdString(FacciaEquivalente("Arial")), 8));
    for (const PUNTO_SCHIZZO& q : schizzo) {
      // ID -1 marks the site itself, drawn in red and without a number; the grid points are black
      // with their ID.
      const QColor colore = q.ID == -1 ? QColor(255, 0, 0) : QColor(Qt::black);
      p.setPen(colore);
      p.setBrush(colore);
      p.drawEllipse(QPoint(q.x, q.y), RAGGIO_PUNTO, RAGGIO_PUNTO);
      if (q.ID != -1) p.drawText(q.x + 5, q.y, QString::number(q.ID));
    }
  }
  schizzo_->setPixmap(immagine);
}

void TfrmCalcSisma::MostraSemaforo() {
  QPixmap luce(semaforo_->size());
  luce.fill(Qt::transparent);
  QPainter p(&luce);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colori[] = {QColor(0, 128, 0), ColoreQt(COLORE_SITO_ARANCIO), QColor(255, 0, 0)};
  for (int i = 0; i < 3; ++i) {
    const QRect r(2 + i * (DIAMETRO_LUCE + 2), 2, DIAMETRO_LUCE, DIAMETRO_LUCE);
    p.setPen(Qt::gray);
    // The value of the state is the index of the lamp: 0 lights the green, 1 the orange, 2 the
    // red. The others show only their outline, so the order of the enumeration matters here.
    p.setBrush(i == risultato_.stato ? QBrush(colori[i]) : QBrush(Qt::NoBrush));
    p.drawEllipse(r);
  }
  semaforo_->setPixmap(luce);
}

void TfrmCalcSisma::accept() {
  // `accept` can be reached without a click on the button, so the condition that disables the
  // button is checked here too.
  if (!Accetta()->isEnabled()) return;
  AcquisisciValoriEdit(this);
  // Whole buffers are copied, so the name arrays of the site must have the same size as the local
  // ones.
  std::memcpy(sito_->Comune, comune_, sizeof comune_);
  std::memcpy(sito_->Provincia, provincia_, sizeof provincia_);
  std::memcpy(sito_->Regione, regione_, sizeof regione_);
  // An island zone is a result even without the database.
  for (int k = 0; k < NUM_STATI_LIMITE; ++k) sito_->StatiLimite[k] = risultato_.stati[k];
  DialogoModale::accept();
}
