/*
 * Writes the prose and formulas that explain earth thrust, overturning, sliding and bearing
 * capacity. The four public functions put fixed text into the report they are given, in call
 * order, and compute no results of their own. What varies is read from the global project data and
 * analysis options: the building code picks between kh/kv and C notation, the seismic coefficient
 * admits or drops the seismic chapter, and the bearing-capacity method picks one author's
 * formulas. The helpers in teoria turn a formula into its own paragraph, a three-line fraction or
 * a row of a tabbed list. The rows need the tab stops set by their caller, so each list is opened
 * with TabulazioniTipo and closed with ChiudiGruppo.
 */
#include <string>

#include "model/ParametriProgetto.h"
#include "model/Progetto.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneTeoria.h"

namespace teoria {

namespace {

// The paragraph mark of a kept paragraph ends the text before it: that text
// is ended first, so that it keeps its own alignment.
void Paragrafo(GeneratoreRelazione& r, int allineamento, const std::string& testo) {
  // This mark goes out before the new paragraph is opened, so the running text ends under its own
  // settings. Written after ApriParagrafo, it would end that text with the formula's alignment.
  r.Scrivi("\\par ");
  r.ApriParagrafo(allineamento);
  r.Scrivi(" " + testo);
  r.ChiudiParagrafo();
}

}  // namespace

// The alignment codes used here are 2 for centred and 1 for left; Frazione passes the same two.
void Formula(GeneratoreRelazione& r, const char* formula) { Paragrafo(r, 2, formula); }
void FormulaSinistra(GeneratoreRelazione& r, const char* formula) { Paragrafo(r, 1, formula); }

// Numerator, bar and denominator form a single paragraph parted by \line rather than \par, so the
// three lines share one alignment and are kept together. The name on the left and any trailing
// factor stand on the bar's line, level with the fraction.
void Frazione(GeneratoreRelazione& r, const char* sinistra, const char* numeratore, const char* denominatore,
              int trattini, const char* destra, bool centrata) {
  // The bar is built by appending a string because an en dash takes several bytes in UTF-8 and is
  // not one char. A count of zero or less leaves the bar empty. The count is chosen by hand to
  // suit the longer term, so it needs another look when a term changes.
  std::string barra;
  for (int i = 0; i < trattini; ++i) barra += "–";
  // Left-aligned, the terms start at the first default tab, past the name.
  const std::string tab = centrata ? "" : R"(\tab )";
  // With left alignment, N, 4 dashes and a trailing factor give: tab, numerator; then N, tab, four
  // dashes, factor; then tab, denominator. The tab on all three lines is what lines the terms up.
  // Centred, the tab is empty and centring does that work.
  Paragrafo(r, centrata ? 2 : 1,
            tab + numeratore + R"(\line )" + sinistra + tab + barra + destra + R"(\line )" + tab + denominatore);
}

// Usable only between TabulazioniTipo and ChiudiGruppo, whose two stops place the formula and its
// condition. Without a condition the row still ends with the second tab.
void RigaFormula(GeneratoreRelazione& r, const char* formula, const char* condizione) {
  // The blank after \tab ends the control word. Without it, the row starting with "k = D/B" would
  // be read as the unknown word \tabk and its first letter would be lost.
  r.Scrivi(R"(\par\par\tab )");
  r.Scrivi(formula);
  r.Scrivi(R"(\tab )");
  r.Scrivi(condizione);
}

}  // namespace teoria

using namespace teoria;

namespace {

constexpr int SALTO = 1;

// Depends on the order of the code constants: whatever compares greater than NORMATIVA_DM88_SL is
// treated as NTC. A constant added to that list must fall on the proper side, since this test also
// picks the seismic coefficient and its notation.
bool CodiceNTC() { return DatiProgetto.normativa > NORMATIVA_DM88_SL; }

// Called only when CodiceNTC() holds. The test below knows just two names, so each NTC value other
// than NORMATIVA_NTC18 is reported as NTC 2008.
void ValoriDiCalcolo(GeneratoreRelazione& r) {
  r.Titolo("Valori caratteristici e valori di calcolo", 2, SALTO);
  r.Scrivi(DatiProgetto.normativa == NORMATIVA_NTC18 ? "Effettuando il calcolo tramite le NTC 2018 è necessario "
                                                     : "Effettuando il calcolo tramite le NTC 2008 è necessario ");
  // Raw strings carry the RTF backslashes and braces unescaped, and adjacent pieces are joined
  // with nothing between them. Each piece that breaks between words therefore ends with a blank,
  // which must be kept when the text is rewrapped.
  r.Scrivi(
      R"(distinguere i valori caratteristici dai valori di calcolo delle azioni e delle resistenze: i valori di )"
      R"(calcolo si ottengono da quelli caratteristici per mezzo di coefficienti parziali {\f1 g}. Le combinazioni )"
      R"(di tipo {\b A1-M1} incrementano i carichi permanenti e lasciano invariati i parametri di resistenza del )"
      R"(terreno; le combinazioni di tipo {\b A2-M2} riducono i parametri di resistenza del terreno e lasciano )"
      R"(invariati i carichi. Per questo le verifiche globali possono essere condotte con coefficienti di )"
      R"(sicurezza unitari.\par\par )");
}

// Written whatever OpzioniAnalisi.metodoSpinta says; that option is looked at only for the closing
// paragraph of the seismic chapter.
void Culmann(GeneratoreRelazione& r) {
  r.Titolo("Metodo di Culmann", 2, SALTO);
  r.Scrivi(
      R"(Il metodo di Culmann adotta le stesse ipotesi di base del metodo di Coulomb, ma consente di trattare un )"
      R"(profilo del terreno di forma qualsiasi, carichi concentrati e distribuiti comunque disposti e la coesione )"
      R"(del terreno spingente. Nato come metodo grafico, viene impiegato in forma numerica (metodo del cuneo di )"
      R"(tentativo) con una superficie di rottura piana.\par )");
  r.Scrivi("I passi del procedimento risolutivo sono i seguenti: ");
  r.Scrivi(
      R"(\par - si impone una superficie di rottura inclinata dell'angolo {\f1 r} rispetto all'orizzontale e si )"
      R"(considera il cuneo di spinta compreso fra la superficie, la parete e il profilo del terreno;)");
  r.Scrivi(
      R"(\par - si valutano tutte le forze agenti sul cuneo: il peso proprio W, i carichi sul terrapieno, le )"
      R"(resistenze per attrito R e per coesione C lungo la superficie di rottura e l'adesione A sulla parete;)");
  r.Scrivi(R"(\par - dall'equilibrio del cuneo si ricava la spinta S sulla parete.)");
  r.Scrivi(
      R"(\par Il procedimento viene ripetuto variando l'angolo di rottura fino a trovare quello che rende massima )"
      R"(la spinta. Il procedimento non converge quando il terrapieno è più inclinato dell'angolo d'attrito del )"
      R"(terreno. Nei casi in cui si applica la teoria di Coulomb (profilo rettilineo e carico uniforme) i due )"
      R"(metodi danno lo stesso risultato. Le pressioni sulla parete si ottengono derivando la spinta S rispetto )"
      R"(alla profondità z; il loro diagramma fornisce il punto di applicazione della spinta.\par )");
}

// The text runs in dependency order: fictitious angles, the angle {\f1 q} that enlarges them, the
// increment, its factor A, the point of application and the inertia forces. The building code is
// tested once and kept in ntc, so that notation and prose agree throughout.
void SpintaSismica(GeneratoreRelazione& r) {
  const bool ntc = CodiceNTC();
  r.Titolo("Spinta in presenza di sisma", 2, SALTO);
  r.Scrivi(
      R"(L'incremento di spinta dovuto al sisma viene valutato con il metodo di Mononobe-Okabe, come previsto dalla )"
      R"(normativa italiana.\par )");
  r.Scrivi(
      R"(Detta {\f1 e} l'inclinazione del terrapieno rispetto all'orizzontale e {\f1 b} l'inclinazione della parete )"
      R"(rispetto alla verticale, la spinta S' si calcola con i valori fittizi:)");
  // {\f1 q} is the rotation that stands for the seismic force: backfill and wall are both tilted
  // by it and the static method is applied again. With a backfill at 10° and {\f1 q} = 6°, S' is
  // found for 16°.
  Formula(r, R"({\f1 e}' = {\f1 e} + {\f1 q})");
  Formula(r, R"({\f1 b}' = {\f1 b} + {\f1 q})");
  if (ntc) {
    r.Scrivi("dove ");
    // The double sign gives two angles to try. With kh = 0.1 and kv = 0.05, the plus gives
    // arctg(0.1/1.05) = 5.4° and the minus arctg(0.1/0.95) = 6.0°.
    Formula(r, R"({\f1 q} = arctg(k{\sub h} / (1 ± k{\sub v})))");
    r.Scrivi(
        R"(con k{\sub h} coefficiente sismico orizzontale e k{\sub v} coefficiente sismico verticale. In presenza )"
        R"(di falda a monte:\par )");
    r.Scrivi("Terreno a bassa permeabilità:");
    // Water raises the angle because the seismic force acts on the saturated weight while only the
    // submerged weight resists. With weights of 20 and 10 the ratio is 2, so kh = 0.1 and kv = 0
    // give arctg(0.2) = 11.3° instead of 5.7°.
    Formula(r, R"({\f1 q} = arctg[({\f1 g}{\sub sat} / ({\f1 g}{\sub sat} - {\f1 g}{\sub w})) · (k{\sub h} / (1 ± )"
               R"(k{\sub v}))])");
    r.Scrivi("Terreno a permeabilità elevata:");
    // In permeable soil the numerator is the weight without the pore water. With 18 in place of 20
    // the ratio drops to 1.8 and the same kh gives 10.2°.
    Formula(r, R"({\f1 q} = arctg[({\f1 g} / ({\f1 g}{\sub sat} - {\f1 g}{\sub w})) · (k{\sub h} / (1 ± )"
               R"(k{\sub v}))])");
  } else {
    r.Scrivi("dove ");
    // The older codes have one coefficient and no vertical part: C = 0.1 gives 5.7°. The last
    // parenthesis before the quote closes the raw string, not the formula.
    Formula(r, R"({\f1 q} = arctg(C))");
    r.Scrivi(R"(con C coefficiente di intensità sismica.\par )");
  }
  r.Scrivi(R"(Detta S la spinta statica, l'incremento di spinta sismica vale:)");
  // S is subtracted because S' already contains the static thrust. With A = 1, S = 100 and S' =
  // 130, the increment is 30.
  Formula(r, R"({\f1 D}S = A · S' - S)");
  r.Scrivi("dove ");
  // For a vertical wall {\f1 b} is 0 and the fraction reduces to cos{\f1 q}, about 0.995 at 5.7°,
  // close to the value 1 that the text adopts further on.
  Frazione(r, "A = ", R"(cos{\super 2}({\f1 b} + {\f1 q}))", R"(cos{\super 2}{\f1 b} · cos{\f1 q})", 14);
  if (ntc)
    r.Scrivi(
        R"(In presenza di falda, nel calcolo di {\f1 q} all'interno di A entrano i pesi dell'unità di volume come )"
        R"(sopra indicato.\par )");
  r.Scrivi(R"(Adottando il metodo di Mononobe-Okabe il coefficiente A viene posto pari a 1.\par )");
  r.Scrivi(ntc ? R"(L'incremento di spinta è applicato a metà altezza della parete quando il suo diagramma è )"
                 R"(rettangolare, e nel punto di applicazione della spinta statica quando il diagramma ha la stessa )"
                 R"(forma di quello statico.\par )"
               : R"(L'incremento di spinta è applicato a 2/3 dell'altezza della parete a partire dalla base.\par )");
  r.Scrivi(R"(Alla spinta si aggiungono le forze d'inerzia orizzontali )");
  // Vertical inertia belongs to the kh/kv notation only, so this word and the second formula below
  // must depend on the same flag.
  if (ntc) r.Scrivi("e verticali ");
  r.Scrivi(R"(date da:)");
  Formula(r, ntc ? R"(F{\sub iH} = k{\sub h} · W     F{\sub iV} = ± k{\sub v} · W)" : R"(F{\sub i} = C · W)");
  r.Scrivi(
      R"(dove W è il peso della parete, del terreno sovrastante la mensola di monte e dei relativi carichi, e le )"
      R"(forze sono applicate nel loro baricentro.\par )");
  // Both branches end with the same two paragraph marks, so what follows is spaced alike whichever
  // thrust method is chosen.
  if (OpzioniAnalisi.metodoSpinta == 0)
    r.Scrivi(
        R"(Con il metodo di Culmann l'incremento di spinta è compreso direttamente nel calcolo, per mezzo della )"
        R"(forza d'inerzia del cuneo di spinta; la superficie di rottura in presenza di sisma risulta meno )"
        R"(inclinata di quella statica.\par\par )");
  else
    r.Scrivi(R"(\par\par )");
}

// The seismic coefficient that decides whether the seismic thrust is explained.
double CoefficienteSismico() {
  // The choice matches the symbols SpintaSismica prints: kh under the NTC, C under the older
  // codes. The NTC value is computed from the current project, not read from the options.
  return CodiceNTC() ? CalcolaKhSLU(ProgettoCorrente) : OpzioniAnalisi.coeffIntensitaSismica;
}

// The formula is followed by its symbols, the capacity factors and the shape factors. The symbol
// list is a tab group of its own, closed before the factors because these are separate paragraphs,
// not rows.
void Terzaghi(GeneratoreRelazione& r) {
  r.Scrivi(R"(\par Si adotta per il calcolo del carico limite in fondazione il metodo di TERZAGHI:)");
  Formula(r, R"(q{\sub u} = c · N{\sub c} · s{\sub c} + q · N{\sub q} + 0.5 · B · {\f1 g} · N{\sub {\f1 g}} · )"
             R"(s{\sub {\f1 g}})");
  r.TabulazioniTipo(0, {10, 30});
  r.Scrivi(R"(\par dove:)");
  r.Scrivi(R"(\par\tab c, {\f1 f}, {\f1 g}\tab coesione, angolo d'attrito e peso dell'unità di volume del terreno )"
           R"(di fondazione;)");
  r.Scrivi(R"(\par\tab B\tab larghezza della fondazione;)");
  r.Scrivi(R"(\par\tab D\tab profondità del piano di posa;)");
  r.Scrivi(R"(\par\tab q\tab pressione geostatica alla quota del piano di posa.)");
  r.ChiudiGruppo();
  r.Scrivi(R"(I fattori di capacità portante valgono:)");
  // Left-aligned, so the name starts the bar's line and the terms stand past the tab. At {\f1 f} =
  // 0 the expression gives 1 / (2 · 0.5) = 1, the value expected of a soil without friction.
  Frazione(r, R"(N{\sub q} = )", R"(e{\super 2(0.75{\f1 p} - {\f1 f}/2) tg{\f1 f}})",
           R"(2 · cos{\super 2}(45 + {\f1 f}/2))", 16, "", false);
  FormulaSinistra(r, R"(N{\sub c} = (N{\sub q} - 1) · ctg{\f1 f})");
  // The factor in parentheses goes in as the text right of the bar, so it multiplies the whole
  // fraction instead of joining the numerator.
  Frazione(r, R"(N{\sub {\f1 g}} = )", R"(tg{\f1 f})", "2", 4,
           R"( · (K{\sub p{\f1 g}} / cos{\super 2}{\f1 f} - 1))", false);
  r.Scrivi(
      R"(I fattori di forma s{\sub c} e s{\sub {\f1 g}} valgono 1 per fondazioni nastriformi o allungate, e )"
      R"(rispettivamente 1.3 e 0.8 per fondazioni quadrate. Poiché K{\sub p{\f1 g}} non ha un'espressione in forma )"
      R"(chiusa, si adotta per N{\sub {\f1 g}} l'espressione di Vesic:)");
  // The same expression stands in the list of Vesic(); the prose above names it as his, so the two
  // must stay equal.
  Formula(r, R"(N{\sub {\f1 g}} = 2 · (N{\sub q} + 1) · tg{\f1 f})");
}

// One tab group holds all three factor lists, with the conditions at the second stop. The general
// formula is written before the group opens, since it is a centred paragraph and not a row.
void Meyerhof(GeneratoreRelazione& r) {
  r.Scrivi(R"(\par Si adotta per il calcolo del carico limite in fondazione il metodo di MEYERHOF.)");
  Formula(r, R"(Q{\sub u} = c · N{\sub c} · d{\sub c} · i{\sub c} + q · N{\sub q} · d{\sub q} · i{\sub q} + 0.5 · )"
             R"({\f1 g} · B · N{\sub {\f1 g}} · d{\sub {\f1 g}} · i{\sub {\f1 g}})");
  r.Scrivi(
      R"(dove c, {\f1 f} e {\f1 g} sono la coesione, l'angolo d'attrito e il peso dell'unità di volume del terreno di )"
      R"(fondazione, B la larghezza e D la profondità del piano di posa, q la pressione geostatica a quella quota, )"
      R"(N i fattori di capacità portante, d i fattori di profondità e i i fattori di inclinazione del carico.)");
  r.TabulazioniTipo(0, {10, 100});
  r.Scrivi(R"(\par\par {\ul\i Fattori di capacità portante})");
  RigaFormula(r, R"(N{\sub q} = e{\super {\f1 p} tg{\f1 f}} · tg{\super 2}(45° + {\f1 f}/2))");
  RigaFormula(r, R"(N{\sub c} = (N{\sub q} - 1) · ctg{\f1 f})");
  RigaFormula(r, R"(N{\sub {\f1 g}} = (N{\sub q} - 1) · tg(1.4{\f1 f}))");
  r.Scrivi(R"(\par\par {\ul\i Fattori di profondità})");
  RigaFormula(r, R"(K{\sub p} = tg{\super 2}(45° + {\f1 f}/2))");
  // The exponent 0.5 is a square root. For {\f1 f} = 30°, Kp is 3, so D/B = 1 gives d{\sub c} = 1
  // + 0.2 · 1.73 = 1.35.
  RigaFormula(r, R"(d{\sub c} = 1 + 0.2 · D · K{\sub p}{\super 0.5} / B)");
  RigaFormula(r, R"(d{\sub q} = d{\sub {\f1 g}} = 1)", R"(per {\f1 f} = 0)");
  RigaFormula(r, R"(d{\sub q} = d{\sub {\f1 g}} = 1 + 0.1 · D · K{\sub p}{\super 0.5} / B)", R"(per {\f1 f} > 0)");
  r.Scrivi(R"(\par\par {\ul\i Fattori di inclinazione})");
  r.Scrivi(R"(\par\par {\f1 q} angolo della risultante rispetto alla verticale, in gradi)");
  // Both angles are in degrees, hence the division by 90: a resultant 9° off the vertical gives
  // 0.9 squared, 0.81.
  RigaFormula(r, R"(i{\sub c} = i{\sub q} = (1 - {\f1 q}°/90){\super 2})");
  // The case {\f1 f} = 0 has its own row because this one would divide by zero. With 9° against
  // {\f1 f} = 30° it gives 0.7 squared, 0.49.
  RigaFormula(r, R"(i{\sub {\f1 g}} = (1 - {\f1 q}°/{\f1 f}°){\super 2})", R"(per {\f1 f} > 0)");
  RigaFormula(r, R"(i{\sub {\f1 g}} = 0)", R"(per {\f1 f} = 0)");
  r.ChiudiGruppo();
}

// The general form and the cohesive one, shared by Hansen and Vesic.
void FormaGenerale(GeneratoreRelazione& r) {
  r.Scrivi(R"(\par Nel caso generale:)");
  Formula(r, R"(q{\sub u} = c · N{\sub c} · s{\sub c} · d{\sub c} · i{\sub c} · g{\sub c} · b{\sub c} + q · N{\sub q} )"
             R"(· s{\sub q} · d{\sub q} · i{\sub q} · g{\sub q} · b{\sub q} + 0.5 · B · {\f1 g} · N{\sub {\f1 g}} · )"
             R"(s{\sub {\f1 g}} · d{\sub {\f1 g}} · i{\sub {\f1 g}} · g{\sub {\f1 g}} · b{\sub {\f1 g}})");
  r.Scrivi(R"(Per terreno puramente coesivo ({\f1 f} = 0):)");
  // Here the corrections are added to 1 instead of multiplied, so several factors have separate
  // {\f1 f} = 0 rows. With s{\sub c} = 0.1, d{\sub c} = 0.2 and the other terms zero, the bracket
  // is 1.3.
  Formula(r, R"(q{\sub u} = 5.14 · c · (1 + s{\sub c} + d{\sub c} - i{\sub c} - g{\sub c} - b{\sub c}) + q)");
  r.Scrivi(
      R"(dove N sono i fattori di capacità portante, s i fattori di forma, d di profondità, i di inclinazione del )"
      R"(carico, b di inclinazione del piano di posa e g di inclinazione del piano campagna.)");
}

// Written by Hansen and Vesic alike, inside the tab group the caller has opened; a change here
// alters both chapters.
void FattoriFormaProfondita(GeneratoreRelazione& r) {
  r.Scrivi(R"(\par\par {\ul\i Fattori di forma})");
  // No shape effect is 0 in the additive form and 1 in the product form. For B/L = 0.5 this row
  // gives 0.1, while the next gives 1 plus half of N{\sub q}/N{\sub c}.
  RigaFormula(r, R"(s{\sub c} = 0.2 · B/L)", R"(per {\f1 f} = 0)");
  RigaFormula(r, R"(s{\sub c} = 1 + (N{\sub q}/N{\sub c}) · (B/L))", R"(per {\f1 f} > 0)");
  RigaFormula(r, R"(s{\sub q} = 1 + (B/L) · tg{\f1 f})");
  RigaFormula(r, R"(s{\sub {\f1 g}} = 1 - 0.4 · B/L)");
  r.Scrivi(R"(\par\par {\ul\i Fattori di profondità})");
  RigaFormula(r, "k = D/B", "per D/B <= 1");
  // The arctangent, taken in radians, keeps the depth effect bounded: D/B = 2 gives k = 1.11,
  // hence d{\sub c} = 1.44 for {\f1 f} > 0 and 0.44 for {\f1 f} = 0.
  RigaFormula(r, "k = arctg(D/B)", "per D/B > 1");
  RigaFormula(r, R"(d{\sub c} = 0.4 · k)", R"(per {\f1 f} = 0)");
  RigaFormula(r, R"(d{\sub c} = 1 + 0.4 · k)", R"(per {\f1 f} > 0)");
  // Needs no separate row for {\f1 f} = 0, where the tangent vanishes and the factor is 1.
  RigaFormula(r, R"(d{\sub q} = 1 + 2 · tg{\f1 f} · (1 - sen{\f1 f}){\super 2} · k)");
  RigaFormula(r, R"(d{\sub {\f1 g}} = 1)");
}

// Gives only the heading and symbols, because the load inclination formulas differ between the two
// methods and are added by the caller straight afterwards.
void SimboliInclinazione(GeneratoreRelazione& r) {
  r.Scrivi(R"(\par\par {\ul\i Fattori di inclinazione del carico})");
  // The reduced area takes twice the eccentricity off each side: B = 3 with e{\sub B} = 0.25 gives
  // B' = 2.5, and with L' = 10 the area is 25.
  r.Scrivi(
      R"(\par\par V e H componenti del carico normale e parallela alla base, A{\sub f} = B' · L' con B' = B - )"
      R"(2e{\sub B} e L' = L - 2e{\sub L}, {\f1 h} inclinazione della base in gradi)");
}

void Hansen(GeneratoreRelazione& r) {
  r.Scrivi(R"(\par Si adotta per il calcolo del carico limite in fondazione il metodo di HANSEN.)");
  FormaGenerale(r);
  r.TabulazioniTipo(0, {10, 100});
  r.Scrivi(R"(\par\par {\ul\i Fattori di capacità portante})");
  RigaFormula(r, R"(N{\sub q} = e{\super {\f1 p} tg{\f1 f}} · K{\sub p})");
  RigaFormula(r, R"(N{\sub c} = (N{\sub q} - 1) · ctg{\f1 f})");
  RigaFormula(r, R"(N{\sub {\f1 g}} = 1.5 · (N{\sub q} - 1) · tg{\f1 f})");
  FattoriFormaProfondita(r);
  SimboliInclinazione(r);
  // The root requires H not to exceed A{\sub f} · c{\sub a}. A ratio of 0.36 gives 0.5 · (1 - 0.8)
  // = 0.1, and H = 0 gives 0, so nothing is subtracted in the cohesive form.
  RigaFormula(r, R"(i{\sub c} = 0.5 · [1 - (1 - H/(A{\sub f} · c{\sub a})){\super 0.5}])", R"(per {\f1 f} = 0)");
  // Limited to {\f1 f} > 0 because at {\f1 f} = 0 N{\sub q} is 1 and the denominator vanishes.
  RigaFormula(r, R"(i{\sub c} = i{\sub q} - (1 - i{\sub q})/(N{\sub q} - 1))", R"(per {\f1 f} > 0)");
  RigaFormula(r, R"(i{\sub q} = [1 - 0.5 · H/(V + A{\sub f} · c{\sub a} · ctg{\f1 f})]{\super 5})");
  RigaFormula(r, R"(i{\sub {\f1 g}} = [1 - 0.7 · H/(V + A{\sub f} · c{\sub a} · ctg{\f1 f})]{\super 5})",
              R"(per {\f1 h} = 0)");
  // Joins the row above without a jump: at {\f1 h} = 0 the coefficient is 0.7 again, while a base
  // inclined by 45° lowers it to 0.6.
  RigaFormula(r, R"(i{\sub {\f1 g}} = [1 - (0.7 - {\f1 h}°/450°) · H/(V + A{\sub f} · c{\sub a} · )"
                 R"(ctg{\f1 f})]{\super 5})",
              R"(per {\f1 h} > 0)");
  r.Scrivi(R"(\par\par {\ul\i Fattori di inclinazione del piano di posa})");
  // Subtracted in the cohesive form and multiplied in the general one, hence the two rows: {\f1 h}
  // = 14.7° gives 0.1 here and 0.9 in the next.
  RigaFormula(r, R"(b{\sub c} = {\f1 h}°/147°)", R"(per {\f1 f} = 0)");
  RigaFormula(r, R"(b{\sub c} = 1 - {\f1 h}°/147°)", R"(per {\f1 f} > 0)");
  RigaFormula(r, R"(b{\sub q} = e{\super -2{\f1 h} tg{\f1 f}})");
  RigaFormula(r, R"(b{\sub {\f1 g}} = e{\super -2.7{\f1 h} tg{\f1 f}})");
  r.Scrivi(R"(\par\par {\ul\i Fattori di inclinazione del piano campagna} ({\f1 b} inclinazione del pendio))");
  RigaFormula(r, R"(g{\sub c} = {\f1 b}°/147°)", R"(per {\f1 f} = 0)");
  RigaFormula(r, R"(g{\sub c} = 1 - {\f1 b}°/147°)", R"(per {\f1 f} > 0)");
  RigaFormula(r, R"(g{\sub q} = g{\sub {\f1 g}} = (1 - 0.05 · tg{\f1 b}){\super 5})");
  r.ChiudiGruppo();
  r.Scrivi(R"(La formula è valida quando:)");
  // The horizontal load must stay below the friction and adhesion available on the base, the same
  // kind of resistance ScriviTeoriaScorrimento describes for sliding.
  Formula(r, R"(H < V · tg{\f1 d} + A{\sub f} · c{\sub a})");
  r.Scrivi(R"(e inoltre {\f1 b} <= {\f1 f}, i{\sub q} e i{\sub {\f1 g}} > 0, {\f1 b} + {\f1 h} <= 90°.)");
}

// Repeats Hansen's layout and shares its general form, shape and depth rows and load symbols; the
// rows that differ are written out here, with the conditions at a nearer tab stop.
void Vesic(GeneratoreRelazione& r) {
  r.Scrivi(
      R"(\par Si adotta per il calcolo del carico limite in fondazione il metodo di VESIC. La formula è uguale a )"
      R"(quella di Hansen, salvo che per N{\sub {\f1 g}} e per alcuni coefficienti.)");
  FormaGenerale(r);
  r.TabulazioniTipo(0, {10, 70});
  r.Scrivi(R"(\par\par {\ul\i Fattori di capacità portante})");
  RigaFormula(r, R"(N{\sub q} = e{\super {\f1 p} tg{\f1 f}} · K{\sub p})");
  RigaFormula(r, R"(N{\sub c} = (N{\sub q} - 1) · ctg{\f1 f})");
  // This is where the two methods part most visibly: at {\f1 f} = 30°, N{\sub q} is about 18.4, so
  // this gives about 22.4 against about 15.1 from Hansen's expression.
  RigaFormula(r, R"(N{\sub {\f1 g}} = 2 · (N{\sub q} + 1) · tg{\f1 f})");
  FattoriFormaProfondita(r);
  SimboliInclinazione(r);
  // The exponent depends on the footing's shape: 2 for a strip, where B/L tends to 0, and 1.5 for
  // a square. It must come before the rows that use it.
  RigaFormula(r, R"(m = (2 + B/L)/(1 + B/L))");
  RigaFormula(r, R"(i{\sub c} = 1 - m · H/(A{\sub f} · c{\sub a} · N{\sub c}))", R"(per {\f1 f} = 0)");
  RigaFormula(r, R"(i{\sub c} = i{\sub q} - (1 - i{\sub q})/(N{\sub q} - 1))", R"(per {\f1 f} > 0)");
  RigaFormula(r, R"(i{\sub q} = [1 - H/(V + A{\sub f} · c{\sub a} · ctg{\f1 f})]{\super m})");
  RigaFormula(r, R"(i{\sub {\f1 g}} = [1 - H/(V + A{\sub f} · c{\sub a} · ctg{\f1 f})]{\super m+1})");
  r.Scrivi(R"(\par\par {\ul\i Fattori di inclinazione del piano di posa})");
  RigaFormula(r, R"(b{\sub c} = {\f1 h}°/147°)", R"(per {\f1 f} = 0)");
  RigaFormula(r, R"(b{\sub c} = 1 - {\f1 h}°/147°)", R"(per {\f1 f} > 0)");
  RigaFormula(r, R"(b{\sub q} = b{\sub {\f1 g}} = (1 - {\f1 h} · tg{\f1 f}){\super 2})");
  r.Scrivi(R"(\par\par {\ul\i Fattori di inclinazione del piano campagna} ({\f1 b} inclinazione del pendio))");
  RigaFormula(r, R"(g{\sub c} = {\f1 b}°/147°)", R"(per {\f1 f} = 0)");
  RigaFormula(r, R"(g{\sub c} = 1 - {\f1 b}°/147°)", R"(per {\f1 f} > 0)");
  RigaFormula(r, R"(g{\sub q} = g{\sub {\f1 g}} = (1 - tg{\f1 b}){\super 2})");
  r.ChiudiGruppo();
}

}  // namespace

// The partial-factor section comes first because it explains the design values behind the rest,
// and only the NTC codes have it. A seismic coefficient of zero drops the whole seismic section.
void ScriviTeoriaSpinta(GeneratoreRelazione& r) {
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) return;
  r.Titolo("Calcolo della spinta sulla parete", 1, SALTO);
  if (CodiceNTC()) ValoriDiCalcolo(r);
  Culmann(r);
  if (CoefficienteSismico() > 0) SpintaSismica(r);
}

void ScriviTeoriaRibaltamento(GeneratoreRelazione& r) {
  r.Titolo("Verifica a ribaltamento", 2, SALTO);
  r.Scrivi(
      R"(La verifica a ribaltamento confronta il momento ribaltante M{\sub r} e il momento stabilizzante )"
      R"(M{\sub s} rispetto allo spigolo di valle della base, che devono soddisfare la relazione:)");
  // In these checks {\f1 h} with a subscript is the required safety factor; in the Hansen and
  // Vesic lists the same letter is the inclination of the base.
  Formula(r, R"(M{\sub s} / M{\sub r} >= {\f1 h}{\sub r})");
  r.Scrivi(
      R"(Al momento ribaltante contribuiscono la componente orizzontale della spinta e, in presenza di sisma, le )"
      R"(forze d'inerzia della parete e del terreno sovrastante la mensola di monte. Al momento stabilizzante )"
      R"(contribuiscono il peso della parete, applicato nel suo baricentro, e il peso del terreno sovrastante la )"
      R"(mensola di monte. La componente verticale della spinta è stabilizzante quando l'angolo d'attrito )"
      R"(terra-muro {\f1 d} è positivo (il terrapieno scorre verso il basso lungo la parete) ed è ribaltante quando )"
      R"({\f1 d} è negativo (la parete scorre verso il basso rispetto al terrapieno, come in una spalla da ponte )"
      R"(molto caricata). Gli eventuali tiranti contribuiscono al momento stabilizzante. )");
  r.Scrivi("Questa verifica ha significato solo per fondazione superficiale e non per fondazione su pali.");
  r.Scrivi(R"(\par\par )");
}

// The text is fixed and reads no project data, so it describes the check in general terms and not
// the values adopted in the analysis.
void ScriviTeoriaScorrimento(GeneratoreRelazione& r) {
  r.Titolo("Verifica a scorrimento", 2, SALTO);
  r.Scrivi(
      R"(La verifica a scorrimento sul piano di posa confronta la forza resistente F{\sub r} con la forza che )"
      R"(tende a far scorrere l'opera F{\sub s}, che devono soddisfare la relazione:)");
  Formula(r, R"(F{\sub r} / F{\sub s} >= {\f1 h}{\sub s})");
  r.Scrivi(
      R"(dove F{\sub s} è la somma delle componenti della spinta e delle forze d'inerzia parallele al piano di )"
      R"(fondazione, e la forza resistente vale:)");
  // Friction acts on the normal load and adhesion on the reacting width only. With N = 200, {\f1
  // d}{\sub f} = 30°, c{\sub a} = 10 and B{\sub r} = 2, the resistance is 115.5 + 20 = 135.5.
  Formula(r, R"(F{\sub r} = N tg{\f1 d}{\sub f} + c{\sub a} · B{\sub r})");
  r.Scrivi(
      R"(con N componente del carico normale al piano di posa, {\f1 d}{\sub f} angolo d'attrito fra terreno e )"
      R"(fondazione, c{\sub a} adesione e B{\sub r} larghezza reagente della fondazione. La normativa consente di )"
      R"(tenere conto di una parte della spinta passiva del terreno a valle, al massimo il 50 per cento, adottando )"
      R"(un coefficiente di sicurezza maggiore. L'angolo {\f1 d}{\sub f} viene di solito assunto pari all'angolo )"
      R"(d'attrito del terreno di fondazione.\par )");
}

void ScriviTeoriaCaricoLimite(GeneratoreRelazione& r) {
  r.Titolo("Verifica al carico limite", 2, SALTO);
  r.Scrivi(
      R"(La verifica al carico limite confronta il carico ultimo Q{\sub u} che il terreno di fondazione può )"
      R"(sopportare con la risultante dei carichi verticali R, che devono soddisfare la relazione:)");
  Formula(r, R"(Q{\sub u} / R >= {\f1 h}{\sub q})");
  // The option's numbers are matched literally: 0 to 3 select Terzaghi, Meyerhof, Hansen and
  // Vesic. Any other value leaves the chapter with only its introduction and the general relation,
  // so a new method needs its own case.
  switch (OpzioniAnalisi.metodoPortanza) {
    case 0: Terzaghi(r); break;
    case 1: Meyerhof(r); break;
    case 2: Hansen(r); break;
    case 3: Vesic(r); break;
    default: break;
  }
  r.Scrivi(R"(\par\par )");
}
