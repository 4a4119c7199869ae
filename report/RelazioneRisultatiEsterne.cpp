/*
 * Writes the thrust chapter and the two foundation chapters as tables. Each chapter follows the
 * same path: title, legend, column set-up, heading and unit rows, then body rows for the
 * combinations let through by a filter, and Chiudi last. Rows are single strings whose cells are
 * split by '#', so the number of cells in a row must agree with the columns given to Definisci.
 * Results are fetched by combination index through Elemento, and a combination without a stored
 * record gets no row. Indices count from zero in the arrays and are printed from one.
 */
#include "report/RelazioneRisultatiEsterne.h"

#include <cmath>
#include <string>

#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/Risultati.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"
#include "report/RelazioneRisultatiComune.h"
#include "report/Table.h"

using namespace relazione_risultati;

namespace {

// Kinds of design combination under the N.T.C. codes.
constexpr int TIPO_EQU = 8;
constexpr int TIPO_STAB = 9;

std::string Forza(double v) { return ValoreRelazione(v, FORZA1, 0); }
// Both coordinates go in one cell, hence the semicolon: a '#' between them would start a new
// column.
std::string Punto(const PointR& p) { return ValoreRelazione(p.x, LUNG1, 2) + "; " + ValoreRelazione(p.y, LUNG1, 2); }

// Reads the array without a bound check, so i must come from CombinazioniRiportate, whose count is
// bounded by the records of the combinations.
int TipoCombinazione(int i) { return CombinazioniCalcolo[static_cast<size_t>(i)].tipo; }
// An ordered comparison: it relies on the N.T.C. codes having values from NORMATIVA_NTC08_A1
// upwards and on the other codes lying below it.
bool NormativaNtc() { return DatiProgetto.normativa >= NORMATIVA_NTC08_A1; }

// Writes one to three rows for a combination. The angle delta is in radians and is measured from
// the horizontal, so S = 100 with delta = 0.5236 (30°) gives So = 86.6 and Sv = 50; it is turned
// into degrees just for the last cell.
void RigheSpinta(TABLE& t, GeneratoreRelazione& r, int i, const RisultatiSpinta& s) {
  const double c = std::cos(s.delta), sn = std::sin(s.delta);
  t.RigaCorpo(r, FormatoC("%d#Spinta statica#", i + 1) + Forza(s.S) + "#" + Forza(s.S * c) + "#" +
                     Forza(s.S * sn) + "#" + Punto(s.puntoS) + "#" + ValoreRelazione(s.delta * GRADI, ANGOLI, 2));
  // The increment is split with the same cosine and sine as the static thrust. The number and
  // inclination cells hold a blank, since they would repeat the row above, but must stay to keep
  // seven cells.
  if (CombinazioniCalcolo[static_cast<size_t>(i)].sismica)
    t.RigaCorpo(r, " #Incremento sismico#" + Forza(s.deltaS) + "#" + Forza(s.deltaS * c) + "#" +
                       Forza(s.deltaS * sn) + "#" + Punto(s.puntoDeltaS) + "# ");
  // The water thrust counts as horizontal: W fills both the total and the horizontal column, and
  // the inclination is a fixed 0.00. The vertical column takes the magnitude of the uplift vector,
  // which is not a component of W. The row depends on the project having a water table, even if W
  // is zero.
  if (DatiProgetto.faldaPresente)
    t.RigaCorpo(r, " #Spinta falda#" + Forza(s.W) + "#" + Forza(s.W) + "#" +
                       Forza(std::hypot(s.sottospinta.x, s.sottospinta.y)) + "#" + Punto(s.puntoW) + "#0.00");
}

void Risultanti(GeneratoreRelazione& r) {
  r.Titolo("Risultanti al piano di posa", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice della combinazione"},
           {"\\par Rp\\tab Risultante al piano di posa, espressa in %s", FORZA1},
           {"\\par {\\f1 b}\\tab Inclinazione della risultante rispetto al piano di posa, espresse in [°]"},
           {"\\par Rn\\tab Risultante normale al piano di posa, espressa in %s", FORZA1},
           {"\\par Rt\\tab Risultante tangente al piano di posa, espressa in %s", FORZA1},
           {"\\par Rx\\tab Risultante in direzione X, espressa in %s", FORZA1},
           {"\\par Ry\\tab Risultante in direzione Y, espressa in %s", FORZA1},
           {"\\par e\\tab Eccentricità rispetto al baricentro della fondazione, espressa in %s", LUNG1},
           {"\\par Mr\\tab Momento ribaltante, espresso in %s", MOMENTO},
           {"\\par Ms\\tab Momento stabilizzante, espresso in %s", MOMENTO}});
  TABLE t;
  t.Definisci(10, "CCCCCCCCCC", "RRRRRRRRRR", nullptr);
  t.SetLarghezze({10, 18, 15, 18, 18, 18, 18, 15, 20, 20});
  t.RigaTestata(r, "n°#Rp#{\\f1 b}#Rn#Rt#Rx#Ry#e#Mr#Ms");
  // The unit texts are kept in named strings because the format takes their raw pointers several
  // times; the one built inside the call lives until the call ends, which is long enough.
  const std::string f = UnitaRelazione(FORZA1), m = UnitaRelazione(MOMENTO);
  t.RigaUnita(r, FormatoC(" #%s#[°]#%s#%s#%s#%s#%s#%s#%s", f.c_str(), f.c_str(), f.c_str(), f.c_str(), f.c_str(),
                          UnitaRelazione(LUNG1).c_str(), m.c_str(), m.c_str()));
  for (int i : CombinazioniRiportate(Filtro::Tutte)) {
    // Under the N.T.C. codes a stability combination has no row here; under other codes the type
    // is not looked at.
    if (NormativaNtc() && TipoCombinazione(i) == TIPO_STAB) continue;
    const RisultatiVerificheEsterne* v = Elemento(VerificheEsterne, i);
    if (!v) continue;
    // A zero normal force gives an angle of 0 instead of a division by zero. Otherwise Rt = 50 and
    // Rn = 200 give atan(0.25) = 14.04 degrees, printed beside Rp = 206.
    const double beta = v->Rn == 0.0 ? 0.0 : std::atan(v->Rt / v->Rn) * 180.0 / M_PI;
    // Under the N.T.C. codes the moments are shown just for the EQU combinations; elsewhere their
    // cells hold a blank, so that the row still has ten cells.
    const bool momenti = !NormativaNtc() || TipoCombinazione(i) == TIPO_EQU;
    const std::string mr = momenti ? ValoreRelazione(v->Mr, MOMENTO, 0) : " ", ms = momenti ? ValoreRelazione(v->Ms, MOMENTO, 0) : " ";
    t.RigaCorpo(r, FormatoC("%d#%s#%.2f#", i + 1, Forza(std::hypot(v->Rn, v->Rt)).c_str(), beta) + Forza(v->Rn) +
                       "#" + Forza(v->Rt) + "#" + Forza(v->Rx) + "#" + Forza(v->Ry) + "#" + ValoreRelazione(v->e, LUNG1, 3) +
                       "#" + mr + "#" + ms);
  }
  t.Chiudi(r);
}

// Uses the narrower Verifiche filter, so its rows can be fewer than those of the resultants table.
// The six capacity factors are pure numbers: they are formatted directly and have blank cells in
// the unit row.
void CaricoLimite(GeneratoreRelazione& r) {
  r.Titolo("Verifica a carico limite", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice della combinazione"},
           {"\\par Rn\\tab Risultante normale al piano di posa, espressa in %s", FORZA1},
           {"\\par Qu\\tab Carico ultimo della fondazione, espressa in %s", FORZA1},
           {"\\par Pv\\tab Pressione terreno allo spigolo di valle, espressa in %s", PRESS1},
           {"\\par Pm\\tab Pressione terreno allo spigolo di monte, espressa in %s", PRESS1},
           {"\\par Lr\\tab Lunghezza fondazione reagente, espressa in %s", LUNG1},
           {"\\par Nc, Nq, N{\\sub g}\\tab Coeff. di capacità portante"},
           {"\\par N'c, N'q, N'{\\sub g}\\tab Coeff. di capacità portante corretti dai coeff. di forma, profondità, "
            "inclinazione del piano di posa e inclinazione del piano campagna a valle"}});
  TABLE t;
  t.Definisci(12, "CCCCCCCCCCCC", "RRRRRRRRRRRR", nullptr);
  t.SetLarghezze({10, 18, 18, 15, 15, 15, 13, 13, 13, 13, 13, 13});
  t.RigaTestata(r, "n°#N#Qu#Pv#Pm#Lr#Nc#Nq#N{\\sub g}#N'c#N'q#N'{\\sub g}");
  const std::string f = UnitaRelazione(FORZA1), p = UnitaRelazione(PRESS1);
  t.RigaUnita(r, FormatoC(" #%s#%s#%s#%s#%s# # # # # # ", f.c_str(), f.c_str(), p.c_str(), p.c_str(),
                          UnitaRelazione(LUNG1).c_str()));
  for (int i : CombinazioniRiportate(Filtro::Verifiche)) {
    const RisultatiVerificheEsterne* v = Elemento(VerificheEsterne, i);
    if (!v) continue;
    t.RigaCorpo(r, FormatoC("%d#", i + 1) + Forza(v->Rn) + "#" + Forza(v->Qu) + "#" + ValoreRelazione(v->Pv, PRESS1, 3) +
                       "#" + ValoreRelazione(v->Pm, PRESS1, 3) + "#" + ValoreRelazione(v->Lr, LUNG1, 2) +
                       FormatoC("#%.2f#%.2f#%.2f#%.2f#%.2f#%.2f", v->Nc, v->Nq, v->Ng, v->Nc1, v->Nq1, v->Ng1));
  }
  t.Chiudi(r);
}

}  // namespace

void ScriviRisultatiSpinta(GeneratoreRelazione& r) {
  r.Titolo("Risultati spinta", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice della combinazione"},
           {"\\par S\\tab Spinta statica, incremento sismico della spinta e spinta falda, espresse in %s", FORZA1},
           {"\\par So\\tab Componente orizzontale della spinta statica, espresse in %s", FORZA1},
           {"\\par Sv\\tab Componente verticale della spinta statica, dell'incremento sismico o la sottospinta "
            "della falda, espresse in %s",
            FORZA1},
           {"\\par P\\tab Punto di applicazione della spinta, dell'incremento sismico e della spinta della falda, "
            "espresse in %s",
            LUNG1},
           {"\\par Is\\tab Inclinazione della spinta rispetto all'orizzontale, espressa in [°]"}});
  TABLE t;
  t.Definisci(7, "CCCCCCC", "RLRRRRR", nullptr);
  t.SetLarghezze({10, 45, 20, 20, 20, 30, 15});
  t.RigaTestata(r, "n°#Descrizione#S#So#Sv#P#Is");
  const std::string f = UnitaRelazione(FORZA1);
  t.RigaUnita(r, FormatoC(" # #%s#%s#%s#%s#%s", f.c_str(), f.c_str(), f.c_str(), UnitaRelazione(LUNG1).c_str(),
                          UnitaRelazione(ANGOLI).c_str()));
  // The filter gives combinations by the live count, and Elemento drops those that the stored
  // thrusts do not reach.
  for (int i : CombinazioniRiportate(Filtro::Verifiche))
    if (const RisultatiSpinta* s = Elemento(Spinte, i)) RigheSpinta(t, r, i, *s);
  t.Chiudi(r);
}

// The order of the two calls is the order of the chapters in the report.
void ScriviRisultantiFondazione(GeneratoreRelazione& r) {
  Risultanti(r);
  CaricoLimite(r);
}
