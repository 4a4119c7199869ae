/*
 * Builds a three-page dialog whose controls are bound straight to the fields of the global
 * `OpzioniModello`: model generation, analysis methods, and advanced limits and tolerances. Small
 * helpers create each page, choice group, number field and tick box together with its binding.
 * Only the two block counts are kept as members, because the automatic button changes them in the
 * record behind the fields' back.
 */
#include "displacement/ui/FrmOpzAnaModello.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QTabWidget>
#include <QToolButton>

#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "controls/ui/Scelte.h"
#include "model/OpzioniModello.h"
#include "model/TerraArmata.h"

namespace {

constexpr int CONTESTO_HELP = 60;

// The page belongs to the tab widget and comes back without a layout, which the caller must add.
QWidget* Pagina(QTabWidget* pagine, const QString& titolo) {
  auto* p = new QWidget(pagine);
  pagine->addTab(p, titolo);
  return p;
}

// `campo` is bound by address, so it has to be a field of a record that outlives the dialog, not a
// local copy. The group is returned so that a caller can adjust it further, as the hidden
// generation group does.
TRadioG* Gruppo(QWidget* padre, QLayout* l, const QString& titolo, const QStringList& voci, int32_t& campo) {
  TRadioG* g = GruppoScelte(padre, titolo, voci);
  g->SetVar(&campo, 0);
  l->addWidget(g);
  return g;
}

}  // namespace

TfrmOpzAnaModello::TfrmOpzAnaModello(QWidget* owner)
    : DialogoModale(owner, "Opzioni Generazione ed Analisi Modello Numerico", CONTESTO_HELP) {
  // A reference, not a copy: the bindings below must reach the global record itself.
  auto& o = OpzioniModello;
  auto* pagine = new QTabWidget(this);
  pagine->setUsesScrollButtons(false);  // every page title in view
  Corpo()->addWidget(pagine);

  QWidget* generazione = Pagina(pagine, "Opzioni Generazione Modello");
  auto* g = new QVBoxLayout(generazione);
  // Bound like the other groups but hidden, so the option keeps its place in the record without
  // being offered to the user.
  Gruppo(generazione, g, "Modello generazione blocchi", {"Orizzontale", "Verticale", "Obliquo"},
         o.GenerazioneBlocchi)
      ->hide();
  auto* blocchi = new QFormLayout;
  g->addLayout(blocchi);
  // Kept as a member because `SpeedButton1Click` has to reread it after changing the record.
  QVEdit1 = RigaCampo(blocchi, "Numero blocchi dir. principale", UDIM, 0, BLOCCHI_PRINCIPALE_MINIMI,
                      BLOCCHI_PRINCIPALE_MASSIMI, false);
  QVEdit1->SetVar(o.BlocchiPrincipale, nullptr, nullptr, 0);
  auto* automatico = new QToolButton(generazione);
  automatico->setText("A");
  automatico->setToolTip("Imposta numero blocchi automaticamente");
  blocchi->addRow(automatico);
  QVEdit2 = RigaCampo(blocchi, "Numero blocchi dir. secondaria", UDIM, 0, 0, BLOCCHI_SECONDARIA_MASSIMI, false);
  QVEdit2->SetVar(o.BlocchiSecondaria, nullptr, nullptr, 0);
  // The secondary count is for display only: the user cannot type in it, and it is reread after
  // the automatic button.
  QVEdit2->setEnabled(false);
  RigaSpunta(generazione, g, "Tieni conto punti spigolo nella generazione blocchi", o.PuntiSpigolo);
  RigaSpunta(generazione, g, "Trascura sforzi tangenziali su interfacce verticali", o.TrascuraTangenzialiVerticali);
  RigaSpunta(generazione, g, "Trascura rotazione blocchi", o.TrascuraRotazione);
  g->addStretch();
  connect(automatico, &QToolButton::clicked, this, &TfrmOpzAnaModello::SpeedButton1Click);

  QWidget* analisi = Pagina(pagine, "Opzioni Analisi");
  auto* a = new QVBoxLayout(analisi);
  Gruppo(analisi, a, "Metodo Analisi", {"Newton-Raphson", "Arc Length Method", "Eulero"}, o.MetodoStatico);
  Gruppo(analisi, a, "Analisi Dinamica al Passo", {"Newmark", "Wilson", "Differenze Centrali", "Riemann"},
         o.MetodoDinamico);
  Gruppo(analisi, a, "Metodo Integrazione tensioni", {"Punti Gauss", "Punti Lobatto", "Punti Newton-Cotes"},
         o.IntegrazioneTensioni);
  Gruppo(analisi, a, "Determinazione Modi",
         {"Iterazione Inversa", "Iterazione Diretta", "Jacobi", "Sturm", "Lanczos"}, o.MetodoModi);
  auto* passo = new QFormLayout;
  a->addLayout(passo);
  // The field is bound in the same statement and its pointer is not kept, since nothing in this
  // dialog changes the value from outside the field.
  RigaCampo(passo, "Passo(sec)", UDIM, 4, 0, 100, false)->SetVar(o.PassoTempo, nullptr, nullptr, 0);

  QWidget* avanzate = Pagina(pagine, "Avanzate");
  auto* v = new QVBoxLayout(avanzate);
  auto* f = new QFormLayout;
  v->addLayout(f);
  // Counts use 0 decimals and start from 1, while the tolerances below use 6 decimals and run from
  // 0 to 1.
  RigaCampo(f, "Numero passi carico", UDIM, 0, 1, 9999, false)->SetVar(o.NumeroPassiCarico, nullptr, nullptr, 0);
  RigaCampo(f, "Tolleranza su norma energia", UDIM, 6, 0, 1, false)
      ->SetVar(o.TolleranzaEnergia, nullptr, nullptr, 0);
  RigaCampo(f, "Tolleranza su norma carico totale", UDIM, 6, 0, 1, false)
      ->SetVar(o.TolleranzaCaricoTotale, nullptr, nullptr, 0);
  RigaCampo(f, "Tolleranza su norma carico passo", UDIM, 6, 0, 1, false)
      ->SetVar(o.TolleranzaCaricoPasso, nullptr, nullptr, 0);
  RigaCampo(f, "Numero massimo loop equilibrio", UDIM, 0, 1, 9999, false)
      ->SetVar(o.MaxLoopEquilibrio, nullptr, nullptr, 0);
  RigaSpunta(avanzate, v, "Calcolo a collasso", o.CalcoloACollasso);
  RigaSpunta(avanzate, v, "Considera grandi spostamenti(non linearità geometriche)", o.GrandiSpostamenti);
  RigaSpunta(avanzate, v, "Applica riduzione modulo rigidezza tagliante G", o.RiduzioneG);
  v->addStretch();
}

// The calculation takes the number of reinforcements and works on the record, not on the controls.
// Both fields must therefore be refreshed afterwards, or they would go on showing the old counts.
void TfrmOpzAnaModello::SpeedButton1Click() {
  ImpostaBlocchiAutomatici(OpzioniModello, TerraArmata.NumeroRinforzi());
  QVEdit1->Aggiorna();
  QVEdit2->Aggiorna();
}
