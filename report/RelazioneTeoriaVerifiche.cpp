/*
 * Writes the theory text that explains the stability checks in the report, as fixed Italian RTF
 * paragraphs with formulas between them. Each chapter function appends to the GeneratoreRelazione
 * it is given, so the order of calls is the order in the document. The structure type, the chosen
 * stability method and the number of displacement models decide what is written; no computed
 * result enters the text.
 */
#include "model/ProgettoDati.h"
#include "displacement/ProgettoModello.h"
#include "model/ProgettoOpzioni.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneTeoria.h"

using teoria::Formula;
using teoria::Frazione;

namespace {

constexpr int SALTO = 1;

// Splits the chapters by structure type: the impact chapter needs true, while the
// global-stability, composite and block-model chapters need false.
bool Colata() { return DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE; }

// Legend shared by the Fellenius and Bishop branches, so a symbol renamed in one formula must be
// renamed here and in the other. The base length follows from the width: a strip 1 m wide with its
// base at 60° has l = 1 / 0.5 = 2 m. Letters in \f1 groups are drawn in font 1 of the RTF font
// table.
void SimboliStrisce(GeneratoreRelazione& r) {
  r.Scrivi(
      R"(dove n è il numero delle strisce, b{\sub i} e {\f1 a}{\sub i} la larghezza e l'inclinazione della base )"
      R"(della striscia i-esima, W{\sub i} il peso della striscia, c{\sub i} e {\f1 f}{\sub i} la coesione e )"
      R"(l'angolo d'attrito lungo la base, u{\sub i} la pressione neutra e l{\sub i} = b{\sub i} / cos{\f1 a}{\sub i} )"
      R"(la lunghezza della base.\par )");
}

}  // namespace

void ScriviTeoriaImpattoColate(GeneratoreRelazione& r) {
  if (!Colata()) return;
  r.Titolo("Modello di calcolo impatto colate", 1, SALTO);
  r.Scrivi(
      R"(Le forze d'impatto delle colate detritiche sulle opere di protezione possono essere ricavate da modelli )"
      R"(di urto fra solidi e da modelli idraulici. )");
  r.Scrivi("I modelli idraulici si suddividono in modelli idrostatici e modelli idrodinamici.");
  r.Scrivi(
      R"(\par I modelli idrostatici assumono che la spinta dinamica di una colata su una struttura rigida sia pari )"
      R"(alla spinta idrostatica moltiplicata per un coefficiente maggiore di uno, pari a 9 secondo un modello )"
      R"(pubblicato nel 1993:\par )");
  // Hydrostatic thrust is 1/2*rho*g*h*h, and the coefficient 9 quoted above turns it into 9/2. For
  // h = 2 m the formula gives 18*rho*g against a hydrostatic 2*rho*g.
  r.Scrivi(R"( F = 9/2*{\f1 r}*g*h*h)");
  r.Scrivi("\\par con h: spessore colata, rho: densità miscel, g: accelerazione gravità.\\par ");
  r.Scrivi(
      R"(\par I modelli idrodinamici si basano sulla conservazione della quantità di moto per un fluido omogeneo )"
      R"(e forniscono la forza d'impatto come:\par )");
  r.Scrivi(R"( F = k*{\f1 r}*v*v*h{\sub f})");
  r.Scrivi("\\par con k: fattore moltiplicativo ,v: velocità flusso, h{\\sub f}: altezza flusso.\\par ");
  r.Scrivi("\\par ");
}

void ScriviTeoriaStabilitaGlobale(GeneratoreRelazione& r) {
  if (Colata()) return;
  r.Titolo("Verifica alla stabilità globale", 2, SALTO);
  // The 10x10 grid and the 50 strips are literal text, not values read from the options, so they
  // must be edited here if the search itself is changed.
  r.Scrivi(
      R"(La verifica alla stabilità globale del complesso opera-terreno deve fornire un coefficiente di sicurezza )"
      R"(non inferiore a {\f1 h}{\sub g}. La superficie di rottura, suddivisa in strisce, è circolare e non taglia )"
      R"(il profilo della parete né gli eventuali pali di fondazione. Il coefficiente di sicurezza minimo viene )"
      R"(ricercato su una maglia di centri di dimensioni 10x10 posta in prossimità della sommità della parete; il )"
      R"(numero delle strisce è pari a 50.\par )");
  // Each known method prints its formula, the legend and the procedure. Another method value
  // prints none of them, leaving the general paragraph above and the closing breaks below.
  switch (OpzioniAnalisi.metodoStabilita) {
    case 0:
      r.Scrivi("Il coefficiente di sicurezza fornito da Fellenius si esprime secondo la seguente formula:");
      Frazione(r, R"({\f1 h} = )",
               R"({\f1 S}{\sub i}{\super n} ( c{\sub i} · b{\sub i} / cos{\f1 a}{\sub i} + [W{\sub i} · )"
               R"(cos{\f1 a}{\sub i} - u{\sub i} · l{\sub i}] · tg{\f1 f}{\sub i} ))",
               R"({\f1 S}{\sub i}{\super n} W{\sub i} · sen{\f1 a}{\sub i})", 40);
      SimboliStrisce(r);
      r.Scrivi(
          R"(Una superficie di tentativo viene suddivisa in n strisce e se ne calcola il coefficiente {\f1 h} con la )"
          R"(formula precedente; il procedimento si ripete per tutti i centri scelti e il valore minimo ottenuto è )"
          R"(il coefficiente di sicurezza del pendio.\par )");
      break;
    case 1:
      r.Scrivi("Si adotta per la verifica di stabilità globale il metodo di Bishop.");
      Frazione(r, R"({\f1 h} = )",
               R"({\f1 S}{\sub i} ( (c{\sub i} · b{\sub i} + (W{\sub i} - u{\sub i} · b{\sub i}) · )"
               R"(tg{\f1 f}{\sub i}) / m ))",
               R"({\f1 S}{\sub i} W{\sub i} · sen{\f1 a}{\sub i})", 36);
      r.Scrivi("con ");
      Frazione(r, "m = ", R"(1 + tg{\f1 f}{\sub i} · tg{\f1 a}{\sub i})", R"({\f1 h})", 16,
               R"( · cos{\f1 a}{\sub i})");
      SimboliStrisce(r);
      // Only this branch describes an iteration: here h stands on both sides of the equation
      // through m, whereas the Fellenius quotient has no h on its right side and is evaluated
      // directly.
      r.Scrivi(
          R"(Poiché m dipende da {\f1 h}, l'equazione viene risolta per approssimazioni successive: partendo da un )"
          R"(valore iniziale di {\f1 h} si ripete il calcolo finché il valore calcolato coincide con quello )"
          R"(assunto.\par )");
      break;
    default:
      break;
  }
  r.Scrivi(R"(\par\par )");
}

// Has no structure-type test of its own, unlike the other chapters, so a caller that wants it left
// out must not call it. Each check divides a resistance by an acting force and compares the ratio
// with a required factor; S, defined first, serves the sliding, pullout and wrap formulas.
void ScriviTeoriaVerificheInterne(GeneratoreRelazione& r) {
  r.Titolo("Verifiche interne", 2, SALTO);
  r.Scrivi(
      R"(Le verifiche interne assicurano che non vengano superate le resistenze dei rinforzi nei confronti di:)");
  r.Scrivi(R"(\par - scorrimento diretto;\par - sfilamento;\par - resistenza a trazione.)");
  r.Scrivi(R"(\par S indica la spinta agente alla quota del rinforzo considerato.\par )");

  r.Scrivi(
      R"(\par {\b Scorrimento diretto}\par La lunghezza del rinforzo deve impedire lo scorrimento del blocco )"
      R"(rinforzato che gli sta sopra. La resistenza allo scorrimento vale:)");
  Formula(r, R"({\f1 t}{\sub scor} = {\f1 s}'{\sub v} · f{\sub ds} · tan{\f1 f}')");
  r.Scrivi(R"(con f{\sub ds} coefficiente di resistenza allo scorrimento; in termini di forza:)");
  // Stress times area gives the force: with s'v = 100 kPa, fds = 0.8 and tan f' = 0.5 the stress
  // is 40 kPa, and L = 3 m with B = 1 m gives T = 120 kN. Against S = 60 kN the ratio is 2.
  Formula(r, R"(T{\sub scor} = L{\sub scor} × B × {\f1 t}{\sub scor})");
  r.Scrivi(
      R"(con L{\sub scor} lunghezza del rinforzo e B la sua larghezza (1 metro). La verifica è soddisfatta )"
      R"(quando:)");
  Formula(r, R"(T{\sub scor} / S >= FS{\sub scor})");

  r.Scrivi(
      R"(\par {\b Sfilamento}\par La resistenza allo sfilamento vale {\f1 t}{\sub sfil} = {\f1 s}'{\sub v} × )"
      R"(f{\sub po} × tan{\f1 f}', con f{\sub po} coefficiente di sfilamento; in termini di forza:)");
  // The factor 2 counts both faces of the reinforcement, since a layer being pulled out rubs on
  // the soil above and below it; direct sliding counts one face.
  Formula(r, R"(T{\sub sfil} = L{\sub sfil} × B × 2 {\f1 t}{\sub sfil})");
  r.Scrivi(R"(La verifica è soddisfatta quando:)");
  Formula(r, R"(T{\sub sfil} / S >= FS{\sub sfil})");

  r.Scrivi(
      R"(\par {\b Resistenza a trazione}\par La tensione nel rinforzo non deve superare quella ammissibile:)");
  Formula(r, R"(P / T >= FS{\sub traz})");
  r.Scrivi("con ");
  // The reduction factors multiply: LTDS = 60 with factors 1, 1.2, 1.25 and 1 gives P = 60 / 1.5 =
  // 40, and a force T = 20 then gives P / T = 2.
  Frazione(r, "P = ", "LTDS",
           R"(FS{\sub giunzione} × FS{\sub chimico} × FS{\sub biologico} × FS{\sub danni ambientali})", 40);
  r.Scrivi(
      R"(dove LTDS è la resistenza di progetto a lungo termine del rinforzo e T la forza agente nel rinforzo.\par )");

  r.Scrivi(
      R"(\par La {\i verifica del risvolto} impedisce il rigonfiamento del paramento. La resistenza allo )"
      R"(scorrimento del risvolto vale:)");
  Formula(r, R"({\f1 t}{\sub scor,risv} = {\f1 s}'{\sub v} · f{\sub ds} · tan{\f1 f}')");
  Formula(r, R"(T{\sub scor,risv} = L{\sub risv} × B × {\f1 t}{\sub scor,risv})");
  r.Scrivi(R"(La verifica è soddisfatta quando:)");
  Formula(r, R"(T{\sub scor,risv} / S >= FS{\sub scor})");
  r.Scrivi(R"(\par )");
}

void ScriviTeoriaVerificheComposte(GeneratoreRelazione& r) {
  if (Colata()) return;
  r.Titolo("Verifiche composte", 2, SALTO);
  r.Scrivi(
      R"(Le verifiche composte ricercano i meccanismi di rottura che coinvolgono insieme il terreno e i rinforzi, )"
      R"(esaminando famiglie di superfici circolari.\par )");
  r.Scrivi(
      R"(Il coefficiente di sicurezza di ciascuna superficie circolare viene calcolato con il metodo delle strisce, )"
      R"(tenendo conto della resistenza dei rinforzi che la superficie attraversa.\par )");
}

void ScriviTeoriaModelloBlocchi(GeneratoreRelazione& r) {
  // Without a displacement model in the project the chapter would describe an analysis that has no
  // subject, so it is left out.
  if (Colata() || NumeroModelli() == 0) return;
  r.Titolo("Modello a blocchi per analisi agli spostamenti", 1, SALTO);
  r.Scrivi(
      R"(A partire da una qualsiasi superficie di rottura viene generato un modello a blocchi rigidi per l'analisi )"
      R"(agli spostamenti, noto come Rigid Finite Element Method (RFEM) o come Rigid Block Spring Model (RBSM), )"
      R"(della famiglia dei metodi agli elementi discreti. )");
  r.Scrivi("L’implementazione nel software Velmo fa riferimento alla metodologia riportata nei lavori di ");
  r.Scrivi(R"(ricerca pubblicati su questo metodo.\par )");
  r.Scrivi(
      R"(Il volume di terreno viene suddiviso in blocchi rigidi collegati da interfacce a comportamento elastico o )"
      R"(elasto-plastico, così che le deformazioni si sviluppano nelle interfacce, la cui rigidezza e resistenza )"
      R"(derivano dalle caratteristiche del terreno. Il terreno segue il criterio di rottura di Mohr-Coulomb.\par )");
  r.Scrivi(
      R"(I rinforzi sono elementi asta che lavorano solo a trazione, con un diagramma tensione-deformazione non )"
      R"(lineare; il loro ancoraggio è non lineare e segue un diagramma forza-spostamento. Le matrici delle masse )"
      R"(e di rigidezza vengono assemblate come in un qualsiasi programma agli elementi finiti.\par )");
}
