#pragma once
// The theory chapters of the report ("Richiami teorici"): fixed Italian prose
// and formulas that explain how the results were obtained. What varies is
// chosen by the structure type, the building code, the methods of the
// analysis options, the seismic coefficient and whether the project lists
// displacement models; each chapter applies its own conditions and writes
// nothing when they exclude it.
//
// Greek letters are Latin letters in the Symbol font ({\f1 g} is gamma; the
// writer makes them Greek letters in the file), a displayed formula is a
// centred kept paragraph beginning with a blank, a fraction is three lines
// with a bar of en dashes, and lists of formulas with their conditions are
// tab groups.
class GeneratoreRelazione;

// Earth thrust by Culmann's method and, with a seismic coefficient, its
// seismic increment. Not for debris-flow barriers.
void ScriviTeoriaSpinta(GeneratoreRelazione& r);
// Overturning, sliding and bearing capacity, for every structure type.
void ScriviTeoriaRibaltamento(GeneratoreRelazione& r);
void ScriviTeoriaScorrimento(GeneratoreRelazione& r);
void ScriviTeoriaCaricoLimite(GeneratoreRelazione& r);

// The impact model of debris flows: debris-flow barriers only.
void ScriviTeoriaImpattoColate(GeneratoreRelazione& r);
// Global stability (Fellenius or Bishop) and composite checks: not for
// debris-flow barriers.
void ScriviTeoriaStabilitaGlobale(GeneratoreRelazione& r);
void ScriviTeoriaVerificheComposte(GeneratoreRelazione& r);
// The internal checks of the reinforcements, for every structure type.
void ScriviTeoriaVerificheInterne(GeneratoreRelazione& r);
// The rigid-block model of the displacement analysis: not for debris-flow
// barriers, and only when the project lists at least one model.
void ScriviTeoriaModelloBlocchi(GeneratoreRelazione& r);

// Writing aids shared by the theory chapters.
namespace teoria {
// A displayed formula: one centred kept paragraph.
void Formula(GeneratoreRelazione& r, const char* formula);
// The same, left-aligned.
void FormulaSinistra(GeneratoreRelazione& r, const char* formula);
// A fraction over three lines: numerator, `sinistra` + bar + `destra`,
// denominator; the bar is `trattini` en dashes. Centred, or left-aligned.
void Frazione(GeneratoreRelazione& r, const char* sinistra, const char* numeratore, const char* denominatore,
              int trattini, const char* destra = "", bool centrata = true);
// A line of a formula list: two paragraph marks, a tab, the formula, a tab
// and its condition.
void RigaFormula(GeneratoreRelazione& r, const char* formula, const char* condizione = "");
}  // namespace teoria
