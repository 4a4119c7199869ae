/*
 * Builds the report chapter on the building code out of RTF fragments, each function writing
 * straight to the generator it is given. The entry point takes the code number from the project
 * data and follows one of two paths, the ministerial decrees or the N.T.C., then adds the required
 * safety factors for external, internal and compound checks. Two constant tables pair row texts
 * with factor keys, and the numbers are looked up in the global static or seismic coefficient sets
 * while writing. Every tab group opened on the way has to be closed before the next one starts.
 */
#include "report/RelazioneDatiNormativa.h"

#include <initializer_list>

#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"

namespace {

using F = CoeffNormativa::Fattore;

// The inner braces confine the switch to font 1, so the subscript and the text after it return to
// the surrounding font. The document's font table has to define font 1.
constexpr const char* G_GFAV = "{\\f1 g}{\\sub Gfav}";
constexpr const char* G_GSFAV = "{\\f1 g}{\\sub Gsfav}";
constexpr const char* G_QFAV = "{\\f1 g}{\\sub Qfav}";
constexpr const char* G_QSFAV = "{\\f1 g}{\\sub Qsfav}";

// One row of the partial factors on the actions: EQU, A1, A2.
struct RigaAzioni {
  // The row format puts no space between this text and its tab, so any gap has to be part of the
  // string, as in "Permanenti ".
  const char* carichi;  // "Permanenti NS" and "Variabili TF" run into their tab
  const char* effetto;
  const char* simbolo;
  // Keys, not values: the same row prints static or seismic numbers depending on the coefficient
  // set it is looked up in.
  F equ, a1, a2;
};

// Row order matters twice: it is the printed order, and RIGHE_SISMICHE picks rows by position. A
// row inserted before the variable ones would shift them away from indices 4 and 5, and the
// seismic table would print the wrong loads.
constexpr RigaAzioni AZIONI[] = {
    {"Permanenti ", "Favorevole", G_GFAV, F::G1favEQU, F::G1favA1, F::G1favA2},
    {"Permanenti ", "Sfavorevole", G_GSFAV, F::G1sfavEQU, F::G1sfavA1, F::G1sfavA2},
    {"Permanenti NS", "Favorevole", G_GFAV, F::G2favEQU, F::G2favA1, F::G2favA2},
    {"Permanenti NS", "Sfavorevole", G_GSFAV, F::G2sfavEQU, F::G2sfavA1, F::G2sfavA2},
    {"Variabili ", "Favorevole", G_QFAV, F::QfavEQU, F::QfavA1, F::QfavA2},
    {"Variabili ", "Sfavorevole", G_QSFAV, F::QsfavEQU, F::QsfavA1, F::QsfavA2},
    {"Variabili TF", "Favorevole", G_QFAV, F::QtfFavEQU, F::QtfFavA1, F::QtfFavA2},
    {"Variabili TF", "Sfavorevole", G_QSFAV, F::QtfSfavEQU, F::QtfSfavA1, F::QtfSfavA2},
};
// The seismic block lists the permanent and variable rows only.
constexpr int RIGHE_SISMICHE[] = {0, 1, 4, 5};

// testo is itself the format string handed to ScriviF, so it needs exactly two floating-point
// conversions, M1 first and M2 second. A literal percent sign in it would have to be doubled.
struct RigaGeotecnica {
  const char* testo;
  F m1, m2;
};

// Each text has the symbol after its first tab and the numbers after the third and fourth, which
// matches the header and the four stops set in Geotecnici.
constexpr RigaGeotecnica GEOTECNICI[] = {
    {"\\par Tangente dell'angolo di attrito \\tab {\\f1 g}{\\sub tan{\\f1 f}'} \\tab \\tab %.2f \\tab %.2f",
     F::TanPhiM1, F::TanPhiM2},
    {"\\par Coesione efficace \\tab {\\f1 g}{\\sub c'} \\tab \\tab %.2f \\tab %.2f", F::CoesioneM1, F::CoesioneM2},
    {"\\par Resistenza non drenata \\tab {\\f1 g}{\\sub cu} \\tab \\tab %.2f \\tab %.2f", F::CuM1, F::CuM2},
    {"\\par Resistenza a compressione uniassiale \\tab {\\f1 g}{\\sub qu} \\tab \\tab %.2f \\tab %.2f", F::QuM1,
     F::QuM2},
    {"\\par Peso dell'unità di volume \\tab {\\f1 g}{\\sub {\\f1 g}} \\tab \\tab %.2f \\tab %.2f", F::GammaM1,
     F::GammaM2},
};

// The lines go out as they are, so each one brings its own paragraph mark and tab. The final brace
// closes the group opened by ApriGruppoSimbologia.
void Simbologia(GeneratoreRelazione& r, std::initializer_list<const char*> righe) {
  ApriGruppoSimbologia(r);
  for (const char* riga : righe) r.Scrivi(riga);
  r.Scrivi("} ");
}

constexpr const char* STATICHE = "\\par {\\b Coefficienti di partecipazione combinazioni statiche}";
constexpr const char* SISMICHE = "{\\b Coefficienti di partecipazione combinazioni sismiche}";

// The tab group of the partial factors on the actions and its opening lines.
void ApriAzioni(GeneratoreRelazione& r, const char* titolo) {
  // The group stays open on return because the caller still has its column header and rows to
  // write; Azioni and NormativaDM both end it with ChiudiGruppo.
  r.TabulazioniTipo(1, {15, 45, 80, 100, 120, 140});
  r.Scrivi(titolo);
  r.Scrivi("\\par ");
  r.Scrivi("\\par {\\ul Coefficienti parziali per le azioni o per l'effetto delle azioni:}");
}

// The flag selects the title and the rows while c supplies the numbers. Nothing ties the two
// together, so the caller must pass CoeffSismici with true and CoeffStatici with false.
void Azioni(GeneratoreRelazione& r, const CoeffNormativa& c, bool sismiche) {
  ApriAzioni(r, sismiche ? SISMICHE : STATICHE);
  r.Scrivi("\\par {\\i \\tab Carichi \\tab Effetto \\tab \\tab EQU \\tab A1 \\tab A2}");
  // One formatter serves both tables. Index 4, for example, gives the favourable variable loads
  // with QfavEQU, QfavA1 and QfavA2 under EQU, A1 and A2.
  auto riga = [&](const RigaAzioni& a) {
    r.ScriviF("\\par \\tab %s\\tab %s\\tab %s \\tab %.2f \\tab %.2f \\tab %.2f", a.carichi, a.effetto, a.simbolo,
              c[a.equ], c[a.a1], c[a.a2]);
  };
  // The static table prints all eight rows, the seismic one the four listed in RIGHE_SISMICHE.
  if (sismiche)
    for (int i : RIGHE_SISMICHE) riga(AZIONI[i]);
  else
    for (const RigaAzioni& a : AZIONI) riga(a);
  r.ChiudiGruppo();
}

// This block has no static or seismic title of its own, so it reads correctly only right after the
// Azioni block for the same coefficient set.
void Geotecnici(GeneratoreRelazione& r, const CoeffNormativa& c, bool ultimo) {
  r.TabulazioniTipo(1, {80, 100, 120, 140});
  r.Scrivi("{\\ul Coefficienti parziali per i parametri geotecnici del terreno:}");
  r.Scrivi("\\par {\\i Parametri \\tab \\tab \\tab M1 \\tab M2}");
  for (const RigaGeotecnica& g : GEOTECNICI) r.ScriviF(g.testo, c[g.m1], c[g.m2]);
  if (ultimo) r.Scrivi(" ");
  r.ChiudiGruppo();
}

// Any code other than NORMATIVA_DM88_SL that arrives here is reported as an allowable-stress
// design.
void NormativaDM(GeneratoreRelazione& r, int codice) {
  r.Scrivi(codice == NORMATIVA_DM88_SL ? "\\par Verifiche agli Stati Limite"
                                       : "\\par Verifiche alle Tensioni ammissibili");
  r.Scrivi("\\par {\\ul Spinte e verifiche secondo} : ");
  r.Scrivi("\\par \\tab - D.M. 11/03/1988");
  r.Scrivi("\\par \\tab - D.M. 16/01/1996");
  r.Scrivi("\\par ");
  // Allowable-stress checks use no partial factors, so their section ends with the two decrees and
  // neither legend nor table follows.
  if (codice != NORMATIVA_DM88_SL) return;
  r.Scrivi("Simbologia adottata");
  Simbologia(r, {"\\par {\\f1 g}{\\sub Gsfav}\\tab Coefficiente parziale sfavorevole sulle azioni permanenti",
                 "\\par {\\f1 g}{\\sub Gfav}\\tab Coefficiente parziale favorevole sulle azioni permanenti",
                 "\\par {\\f1 g}{\\sub Qsfav}\\tab Coefficiente parziale sulle azioni variabili"});
  const CoeffNormativa& c = CoeffStatici;
  ApriAzioni(r, STATICHE);
  r.Scrivi("\\par {\\i \\tab Carichi \\tab Effetto}");
  r.ScriviF("\\par \\tab Permanenti \\tab Favorevole \\tab {\\f1 g}{\\sub Gfav} \\tab %.2f", c[F::GfavDM96]);
  r.ScriviF("\\par \\tab Permanenti \\tab Sfavorevole \\tab {\\f1 g}{\\sub Gsfav} \\tab %.2f", c[F::GsfavDM96]);
  // The variable actions' factor of the D.M. 1996 limit states is the unfavourable one.
  r.ScriviF("\\par \\tab Variabili \\tab\\tab {\\f1 g}{\\sub Qfav} \\tab %.2f", c[F::QsfavDM96]);
  r.ChiudiGruppo();
}

// Only NORMATIVA_NTC18 selects the 2018 title; every other code routed here is labelled 2008.
void NormativaNTC(GeneratoreRelazione& r, int codice) {
  r.Scrivi(codice == NORMATIVA_NTC18 ? "{\\ul Spinte e verifiche secondo}:\\tab N.T.C. 2018"
                                     : "{\\ul Spinte e verifiche secondo}:\\tab N.T.C. 2008");
  r.Scrivi("\\par ");
  r.Scrivi("\\par Simbologia adottata");
  Simbologia(
      r,
      {"\\par {\\f1 g}{\\sub Gsfav}\\tab Coefficiente parziale sfavorevole sulle azioni permanenti",
       "\\par {\\f1 g}{\\sub Gfav}\\tab Coefficiente parziale favorevole sulle azioni permanenti",
       "\\par {\\f1 g}{\\sub Qsfav}\\tab Coefficiente parziale sfavorevole sulle azioni variabili",
       "\\par {\\f1 g}{\\sub Qfav}\\tab Coefficiente parziale favorevole sulle azioni variabili",
       "\\par {\\f1 g}{\\sub tan{\\f1 f}'}\\tab Coefficiente parziale di riduzione dell'angolo di attrito drenato",
       "\\par {\\f1 g}{\\sub c'}\\tab Coefficiente parziale di riduzione della coesione drenata",
       "\\par {\\f1 g}{\\sub cu}\\tab Coefficiente parziale di riduzione della coesione non drenata",
       "\\par {\\f1 g}{\\sub qu}\\tab Coefficiente parziale di riduzione del carico ultimo",
       "\\par {\\f1 g}{\\sub {\\f1 g}}\\tab Coefficiente parziale di riduzione della resistenza a compressione "
       "uniassiale delle rocce"});
  // The sequence is static actions, static soil parameters, then the same pair for the seismic
  // set. The last call passes true, which adds a single space before its group is closed.
  Azioni(r, CoeffStatici, false);
  Geotecnici(r, CoeffStatici, false);
  Azioni(r, CoeffSismici, true);
  Geotecnici(r, CoeffSismici, true);
}

// Below the first N.T.C. code the requirement is one overall safety factor per check, taken from
// the analysis options. From that code on it is a set of resistance factors R1, R2 and R3, taken
// from the static coefficients only.
void RichiesteEsterne(GeneratoreRelazione& r, int codice) {
  const OPZIONI_ANALISI& a = OpzioniAnalisi;
  if (codice < NORMATIVA_NTC08_A1) {
    r.TabulazioniTipo(2, {140});
    r.Scrivi("\\par\\par {\\b Verifiche esterne - Coefficienti di sicurezza richiesti}\\par");
    r.ScriviF("\\par Coefficiente di sicurezza a ribaltamento\\tab %.2f", a.fsRibaltamento);
    r.ScriviF("\\par Coefficiente di sicurezza a scorrimento\\tab %.2f", a.fsScorrimento);
    r.ScriviF("\\par Coefficiente di sicurezza a carico ultimo\\tab %.2f", a.fsPortanza);
    r.ScriviF("\\par Coefficiente di sicurezza stabilità globale\\tab %.2f", a.fsStabilitaGlobale);
    r.ChiudiGruppo();
    return;
  }
  const CoeffNormativa& c = CoeffStatici;
  r.TabulazioniTipo(1, {100, 120, 140});
  r.Scrivi(
      "\\par\\par {\\b Verifiche esterne - Coefficienti parziali {\\f1 g}{\\sub R} per le verifiche agli stati "
      "limite ultimi STR e GEO}");
  r.Scrivi("\\par \\tab R1 \\tab R2 \\tab R3");
  r.ScriviF("\\par Capacità portante della fondazione \\tab %.2f \\tab %.2f \\tab %.2f", c[F::R1Portanza],
            c[F::R2Portanza], c[F::R3Portanza]);
  r.ScriviF("\\par Scorrimento \\tab %.2f \\tab %.2f \\tab %.2f", c[F::R1Scorrimento], c[F::R2Scorrimento],
            c[F::R3Scorrimento]);
  r.ScriviF("\\par Resistenza del terreno a valle \\tab %.2f \\tab %.2f \\tab %.2f", c[F::R1Valle], c[F::R2Valle],
            c[F::R3Valle]);
  // Two tabs skip the R1 stop at 100, so the single value lands at 120, under R2.
  r.ScriviF("\\par Stabilità globale \\tab \\tab %.2f", c[F::R2Stabilita]);
  r.ChiudiGruppo();
}

// These factors do not depend on the building code. The internal ones come from the reinforcement
// options and the compound ones from the analysis options, but both share one tab group so that
// their values line up at 140.
void RichiesteInterne(GeneratoreRelazione& r) {
  const OPZIONI_RINFORZI& o = OpzioniRinforzi;
  r.TabulazioniTipo(2, {140});
  r.Scrivi("\\par {\\b Verifiche interne - Coefficienti di sicurezza richiesti}\\par");
  r.ScriviF("\\par Coefficiente di sicurezza allo scorrimento dei rinforzi\\tab %.2f", o.fsScorrimentoDiretto);
  r.ScriviF("\\par Coefficiente di sicurezza allo sfilamento del rinforzo\\tab %.2f", o.fsSfilamento);
  r.ScriviF("\\par Coefficiente di sicurezza alla trazione del rinforzo\\tab %.2f", o.fsTrazione);
  r.ScriviF("\\par Coefficiente di sicurezza allo scorrimento del risvolto\\tab %.2f", o.fsScorrimentoRisvolto);
  r.Scrivi("\\par ");
  r.Scrivi("\\par\\par {\\b Verifiche compound - Coefficienti di sicurezza richiesti}\\par");
  r.ScriviF("\\par Coefficiente di sicurezza alla stabilità locale\\tab %.2f", OpzioniAnalisi.fsComposta);
  r.ScriviF("\\par Coefficiente di sicurezza alla stabilità locale sismica\\tab %.2f",
            OpzioniAnalisi.fsCompostaSismica);
  r.ChiudiGruppo();
  r.Scrivi("\\par ");
}

}  // namespace

// Other structure types leave before the heading is written, so no empty chapter appears in their
// report.
void ScriviDatiNormativa(GeneratoreRelazione& r) {
  if (DatiProgetto.tipoStruttura != STRUTTURA_SPINTA) return;
  r.Titolo("Normativa", 1, 1);
  const int codice = DatiProgetto.normativa;
  // The comparison relies on the numeric order of the code constants: each decree code must stay
  // below NORMATIVA_NTC08_A1 and each N.T.C. code at or above it. RichiesteEsterne makes the same
  // test and must agree with this one.
  if (codice < NORMATIVA_NTC08_A1)
    NormativaDM(r, codice);
  else
    NormativaNTC(r, codice);
  r.Scrivi("\\par ");
  RichiesteEsterne(r, codice);
  RichiesteInterne(r);
}
