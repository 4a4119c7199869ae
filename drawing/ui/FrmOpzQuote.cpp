/*
 * Builds the tabbed options dialog over the global OpzioniGrafiche, binding its controls to the
 * fields there. NuovaPagina gives each tab the same frame, which the constructor then fills. The
 * caller number decides which pair of dimension switches is bound and whether the strata tab is
 * shown; the other options are common to all callers. ScalaCliccata keeps the two load scales in
 * step with the automatic-scale switch.
 */
#include "drawing/ui/FrmOpzQuote.h"

#include <QFormLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/ui/Form.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "controls/ui/Scelte.h"
#include "model/Progetto.h"

namespace {

constexpr double DISTANZA_MASSIMA = 999999;
constexpr double SCALA_MASSIMA = 1000000;
// Used with both signs, so the dimension line may lie on either side of the origin, from -9999 to
// 9999.
constexpr double ASCISSA_LIMITE = 9999;

// A page: its check boxes above, its fields below.
struct Pagina {
  QWidget* w;
  QVBoxLayout* spunte;
  QFormLayout* campi;
};

Pagina NuovaPagina(QTabWidget* schede, const char* titolo) {
  auto* w = new QWidget(schede);
  auto* colonna = new QVBoxLayout(w);
  auto* spunte = new QVBoxLayout;
  auto* campi = new QFormLayout;
  colonna->addLayout(spunte);
  colonna->addLayout(campi);
  // The stretch takes up the spare height, so boxes and fields stay together at the top of a tall
  // tab.
  colonna->addStretch(1);
  schede->addTab(w, titolo);
  return {w, spunte, campi};
}

}  // namespace

TfrmOpzQuote::TfrmOpzQuote(QWidget* owner, int chiamante)
    : DialogoModale(owner, "Opzioni grafiche", CONTESTO_HELP) {
  OPZIONI_GRAFICHE& o = OpzioniGrafiche;
  const bool input = chiamante == 1;
  auto* schede = new QTabWidget(this);

  Pagina q = NuovaPagina(schede, "Quotature");
  // The condition yields the field itself, not a copy, so the box writes the caller's own switch:
  // QuotatureTotaliInput for caller 1, QuotatureTotali for the others.
  RigaSpunta(q.w, q.spunte, "Quotature totali", input ? o.QuotatureTotaliInput : o.QuotatureTotali);
  RigaSpunta(q.w, q.spunte, "Quotature parziali", input ? o.QuotatureParzialiInput : o.QuotatureParziali);
  // The table holds addresses so that the loop binds the global fields. There is one set of
  // distances, so a change made from either kind of caller holds for both.
  const std::pair<const char*, double*> distanze[] = {
      {"Distanza quotature orizzontali", &o.DistanzaQuoteOrizzontali},
      {"Distanza quotature verticali", &o.DistanzaQuoteVerticali},
      {"Distanza quotature orizz. successive", &o.DistanzaQuoteOrizzontaliSuccessive},
      {"Distanza quotature vert. successive", &o.DistanzaQuoteVerticaliSuccessive},
  };
  for (const auto& [etichetta, campo] : distanze)
    RigaCampo(q.campi, etichetta, LUNG2, 2, 0, DISTANZA_MASSIMA, true)->SetVar(*campo, nullptr, nullptr, 1);

  Pagina s = NuovaPagina(schede, "Stratigrafia");
  RigaSpunta(s.w, s.spunte, "Quota strati", o.QuotaStrati);
  RigaSpunta(s.w, s.spunte, "Scrivi caratteristiche terreni", o.MostraEtichetteTerreni);
  RigaSpunta(s.w, s.spunte, "Fillatura terreni", o.FillaturaTerreni);
  TRadioG* valori = GruppoScelte(s.w, QString(), {"Valori caratteristici", "Valori di progetto"});
  valori->SetVar(&o.EtichetteValoriProgetto, 1);
  s.spunte->addWidget(valori);

  Pagina c = NuovaPagina(schede, "Carichi");
  RigaSpunta(c.w, c.spunte, "Quota carichi", o.MostraValoriCarichi);
  TQVCheck* automatica = RigaSpunta(c.w, c.spunte, "Scala automatica", o.ScalaAutomatica);
  scale_[0] = RigaCampo(c.campi, "Scala carichi concentrati", UDIM, 2, 1, SCALA_MASSIMA, false);
  scale_[0]->SetVar(o.ScalaCarichiConcentrati, nullptr, nullptr, 1);
  scale_[1] = RigaCampo(c.campi, "Scala carichi distribuiti", UDIM, 2, 1, SCALA_MASSIMA, false);
  scale_[1]->SetVar(o.ScalaCarichiDistribuiti, nullptr, nullptr, 1);
  connect(automatica, &TQVCheck::OnClick, this, &TfrmOpzQuote::ScalaCliccata);

  Pagina r = NuovaPagina(schede, "Rinforzi");
  RigaSpunta(r.w, r.spunte, "Indica quote rinforzi", o.IndicaQuoteRinforzi);
  RigaSpunta(r.w, r.spunte, "Quota lunghezze rinforzo", o.QuotaLunghezzeRinforzi);
  RigaCampo(r.campi, "Ascissa linea di quotatura", LUNG1, 2, -ASCISSA_LIMITE, ASCISSA_LIMITE, true)
      ->SetVar(o.AscissaLineaQuote, nullptr, nullptr, 1);

  // 1 is the position of "Stratigrafia" in the order the tabs were added; a tab inserted before it
  // would need this number changed.
  schede->setTabVisible(1, !input);
  schede->setCurrentIndex(0);
  Corpo()->addWidget(schede);
  // No click has come yet, so the first state of the scale fields is set by hand, once both
  // entries of scale_ are filled.
  ScalaCliccata();
}

void TfrmOpzQuote::ScalaCliccata() {
  // Reads the option and not the check box, so the box must have stored its new value before it
  // emits OnClick.
  for (TQVEdit* e : scale_) e->setEnabled(!OpzioniGrafiche.ScalaAutomatica);
}
