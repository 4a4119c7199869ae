/*
 * Edits the outline and fill soil of the reinforced block on a private copy, blocco_, expressed in
 * the editor's own frame. The grid reads and writes the vertices of that copy through Cella and
 * Modificata, and the drawing holds a pointer to it, so both show the same outline. Aggiorna
 * brings grid, delete button and drawing back in step after points are added or removed. Only
 * accept writes to the project: it checks the outline, converts it back to the project frame and
 * recomputes what depends on it.
 */
#include "app/ui/FrmGeomTerra.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/ui/GrigliaNumerata.h"
#include "app/ui/PannelloTerreno.h"
#include "app/ui/VistaContornoBlocco.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVGrid.h"
#include "model/ContornoBlocco.h"
#include "model/ModificaTerreni.h"
#include "model/Progetto.h"
#include "platform/Messaggi.h"
#include "platform/ModificaProtetta.h"

namespace {

constexpr double LIMITE = 9999.9;
// Equal to 0xC0C0C0, that is 192 for red, green and blue; it marks the row that cannot be edited.
constexpr TColor ARGENTO = 12632256;
constexpr TColor BIANCO = clWhite;

// Vertical extent of the outline: vertices between y = 0 and y = 6 give 6. An empty outline gives
// 0 without asking for its extremes.
double AltezzaContorno(const cPoligono& s) { return s.Vuoto() ? 0 : s.Massimo().y - s.Minimo().y; }

}  // namespace

TfrmGeomTerra::TfrmGeomTerra(QWidget* owner)
    : DialogoModale(owner, "Geometria Terra Armata", CONTESTO_HELP),
      blocco_(BloccoInCorniceEditor(TerraArmata)),
      altezzaColata_(DatiColata.altezza) {
  auto* struttura = new QGroupBox(" Struttura Terra Rinforzata ", this);
  auto* s = new QVBoxLayout(struttura);
  auto* forma = new QFormLayout;
  auto* terreno = new TQVCombo(struttura);
  for (const TERRENO& t : Terreni) terreno->addItem(QString::fromUtf8(t.nome));
  auto* etichetta = new QLabel("Terreno", struttura);
  etichetta->setBuddy(terreno);
  forma->addRow(etichetta, terreno);
  s->addLayout(forma);
  pannello_ = new PannelloTerreno(struttura);
  s->addWidget(pannello_);
  // Layer 0 is the one bound to the drop-down. The pointer given to SetVar refers into
  // blocco_.strati, so that container must not be reallocated while the dialog is open.
  if (blocco_.NumeroStrati() > 0) {
    terrenoRicordato_ = blocco_.strati[0].terreno;
    terreno->SetVar(&blocco_.strati[0].terreno, 1);
  } else {
    terreno->setEnabled(false);  // an imported block may have no fill layer
  }

  auto* profilo = new QGroupBox(" Definizione profilo Terra rinforzata ", this);
  auto* p = new QVBoxLayout(profilo);
  griglia_ = new QVGrid(profilo);
  ColonnaCoordinata(griglia_, 2, "X ", -LIMITE, LIMITE, 80);
  ColonnaCoordinata(griglia_, 3, "Y ", -LIMITE, LIMITE, 80);
  ImpostaGrigliaNumerata(griglia_);
  griglia_->setMinimumSize(20 + 40 + 80 + 80 + 30, 200);
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { Cella(c, r, v); };
  griglia_->OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { Modificata(c, r); };
  auto* inserisci = new QPushButton("Inserisci", profilo);
  elimina_ = new QPushButton("Elimina", profilo);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(inserisci);
  pulsanti->addWidget(elimina_);
  pulsanti->addStretch();
  p->addWidget(griglia_, 1);
  p->addLayout(pulsanti);

  auto* sinistra = new QVBoxLayout;
  sinistra->addWidget(struttura);
  sinistra->addWidget(profilo, 1);
  // The drawing keeps the address of blocco_, so the member may be changed in place but must
  // outlive the view.
  vista_ = new VistaContornoBlocco(this, &blocco_);
  auto* sopra = new QHBoxLayout;
  sopra->addLayout(sinistra);
  sopra->addWidget(vista_, 1);
  posizione_ = new QLabel("---", this);
  auto* adatta = new QToolButton(this);
  adatta->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
  adatta->setObjectName("Adatta");
  adatta->setToolTip("Adatta il disegno alla finestra");
  auto* sotto = new QHBoxLayout;
  sotto->addWidget(posizione_, 1);
  sotto->addWidget(adatta);
  Corpo()->addLayout(sopra, 1);
  Corpo()->addLayout(sotto);

  connect(terreno, &TQVCombo::OnChange, this, [this] {
    // The drop-down is enabled only when layer 0 exists, so a choice by the user can index it.
    // Picking the same soil again causes no repaint.
    if (blocco_.strati[0].terreno == terrenoRicordato_) return;
    terrenoRicordato_ = blocco_.strati[0].terreno;
    vista_->update();
  });
  connect(inserisci, &QPushButton::clicked, this, [this] {
    // The selected row, counted from 1, becomes a vertex index counted from 0. Nothing is reloaded
    // when the block reports that no point was inserted.
    if (blocco_.InserisciPunto(griglia_->CurrentDataRow() - 1)) Aggiorna();
  });
  connect(elimina_, &QPushButton::clicked, this, [this] {
    if (blocco_.EliminaPunto(griglia_->CurrentDataRow() - 1)) Aggiorna();
  });
  griglia_->OnRowChanged = [this](QVGrid*, int, int nuova) { vista_->Seleziona(nuova - 1); };
  connect(adatta, &QToolButton::clicked, vista_, &VistaContornoBlocco::Adatta);
  connect(vista_, &VistaContornoBlocco::Posizione, this, [this](double x, double y) {
    posizione_->setText(QString::fromStdString("X = " + FormattaValore(x, LUNG1, 2) +
                                               ";  Y = " + FormattaValore(y, LUNG1, 2)));
  });

  MostraTerreno(0);
  // Has to wait until the grid, the delete button and the drawing exist, as Aggiorna uses all
  // three.
  Aggiorna();
  resize(900, 520);
}

void TfrmGeomTerra::Aggiorna() {
  griglia_->SetDataRowCount(blocco_.NumeroPunti());
  griglia_->RefreshData();
  // Deleting is offered from five points up, so the button cannot take the outline below four: at
  // 5 it is enabled, and after one deletion it is disabled.
  elimina_->setEnabled(blocco_.NumeroPunti() > 4);
  vista_->Seleziona(griglia_->CurrentDataRow() - 1);
}

void TfrmGeomTerra::MostraTerreno(int strato) {
  // The values are those of the soil when the dialog opened, as the drop-down only recolours.
  if (const TERRENO* t = blocco_.TerrenoStrato(strato, Terreni)) pannello_->Mostra(ValoriMostrati(*t, false));
}

void TfrmGeomTerra::Cella(int colonna, int riga, QVariant& v) {
  if (riga < 1 || riga > blocco_.NumeroPunti()) return;
  // The first vertex is the toe, which Modificata refuses to change; its grey background tells the
  // user so.
  const TColor* sfondo = riga == 1 ? &ARGENTO : &BIANCO;
  if (colonna == 1) return griglia_->SetDataCol(colonna, riga, v, sfondo);
  const PointR q = blocco_.Punto(riga - 1);
  griglia_->SetDataCol(colonna, colonna == 2 ? q.x : q.y, v, sfondo);
}

void TfrmGeomTerra::Modificata(int colonna, int riga) {
  // The toe stays at the origin.
  if (riga <= 1 || riga > blocco_.NumeroPunti()) return;
  // A reference to the vertex itself, so the value read from the grid goes straight into the
  // outline, into x for column 2 and into y for column 3.
  PointR& q = *blocco_.contorno[riga - 1];
  griglia_->GetDataCol(colonna, colonna == 2 ? &q.x : &q.y);
  // The deposit may not stand higher than the block: with a deposit of 5 and an outline cut down
  // to 4, the value becomes 4. The project's own figure is untouched until accept.
  altezzaColata_ = std::min(altezzaColata_, AltezzaContorno(blocco_.contorno));
  vista_->Adatta();
}

void TfrmGeomTerra::accept() {
  // The checks work on a copy, so an outline refused here leaves the edited one as the user
  // entered it.
  cPoligono s = blocco_.contorno;
  if (!ContornoAccettabile(s)) {
    Messaggio("Poligono terra armata errato!");
    return;
  }
  // A positive result means that points were corrected. The corrected outline is then shown and
  // the dialog stays open, so the user sees the change and has to accept again.
  if (CorreggiContorno(s, blocco_.iSommita1, blocco_.iSommita2, blocco_.iFondazione2) > 0) {
    blocco_.contorno = s;
    Messaggio("Poligono non definito correttamente. Sono stati modificati dei punti!");
    vista_->Adatta();
    Aggiorna();
    return;
  }
  TerraArmata = blocco_;
  // The assignment above brings in coordinates of the editor's frame, so the conversion follows at
  // once, before the geometry and the layers are recomputed from the block.
  BloccoInCorniceProgetto(TerraArmata);
  AggiornaGeometria();
  TerraArmata.CalcolaRinforzi(-1);
  DatiColata.altezza = altezzaColata_;
  DialogoModale::accept();
}

bool ComandoGeometriaTerraArmata(QWidget* principale) {
  // Takes the block and the deposit height before the dialog opens, so that Concludi can compare
  // them with the state left by accept.
  ModificaProtetta modifica(TerraArmata, DatiColata);
  bool accettato;
  {
    TfrmGeomTerra d(principale);
    accettato = d.exec() == QDialog::Accepted;
  }
  return modifica.Concludi(accettato);
}
