/*
 * Lays out the advanced analysis options, each control bound straight to a field of
 * OpzioniAvanzate; no copy is made here, and restoring the values on a cancel is left to the guard
 * that ComandoOpzioniAnalisi holds around both dialogs.
 */
#include "app/ui/FrmOpzAvanzate.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "controls/ui/QVCheck.h"
#include "controls/ui/RadioG.h"
#include "controls/ui/Scelte.h"
#include "model/Progetto.h"

namespace {

// The index of the choice, counted from 0, goes into campo through its address, so campo must
// outlive the group.
void Scelta(QWidget* padre, QVBoxLayout* l, const char* titolo, const QStringList& voci, int32_t& campo) {
  TRadioG* g = GruppoScelte(padre, QString::fromUtf8(titolo), voci);
  g->SetVar(&campo, 1);
  l->addWidget(g);
}

}  // namespace

TfrmOpzAvanzate::TfrmOpzAvanzate(QWidget* owner)
    : DialogoModale(owner, "Dettagli opzioni analisi", CONTESTO_HELP) {
  OPZIONI_AVANZATE& o = OpzioniAvanzate;
  auto* cuneo = new QGroupBox(" Doppio Cuneo ", this);
  auto* c = new QVBoxLayout(cuneo);
  // The field reads like a flag but holds the choice: 0 seeks the minimum safety factor, 1 the
  // maximum imbalance of forces.
  Scelta(cuneo, c, "Modalita ricerca superficie", {"Coefficiente sicurezza minimo", "Squilibrio Forze massimo"},
         o.ricercaSquilibrio);
  Scelta(cuneo, c, "Superficie di ricerca", {"Supericie generica", "Superficie bilineare (su primo rinforzo)"},
         o.superficieBilineare);
  RigaSpunta(cuneo, c, QString::fromUtf8("Consenti solo spostamenti orizzontali  punti"), o.soloSpostamentiOrizzontali);

  auto* diagramma = new QGroupBox(" Diagramma resistenza rinforzi ", this);
  auto* d = new QVBoxLayout(diagramma);
  RigaSpunta(diagramma, d, QString::fromUtf8("Metti in conto risvolto"), o.contaRisvolto);
  Scelta(diagramma, d, " Considera resistenza .. ", {"solo a sfilamento", "minimo sfilamento/scorrimento"},
         o.resistenzaMinima);

  auto* altre = new QWidget(this);
  auto* a = new QVBoxLayout(altre);
  // This part has no group box around it, so the layout's own margins are removed.
  a->setContentsMargins(0, 0, 0, 0);
  RigaSpunta(altre, a, QString::fromUtf8("Esegui verifiche risvolto orizzontale rinforzo superiore"), o.verificaRisvoltoSuperiore);
  Scelta(altre, a, " Distribuzione sforzi sui rinforzi ... ", {"Automatica", "Crescente con la profondit\u00E0"},
         o.sforziCrescenti);

  Corpo()->addWidget(cuneo);
  Corpo()->addWidget(diagramma);
  Corpo()->addWidget(altre);
}
