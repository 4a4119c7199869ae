/*
 * Writes the ground chapters of the report from the global project data: soils, layers, ground and
 * water profiles, and debris-flow data. Most chapters follow one pattern: heading, legend of
 * symbols, then a table whose header, units and body rows are strings with cells separated by '#'.
 * Quantities pass through ValoreRelazione and their labels through UnitaRelazione with the same
 * unit type, which keeps number and label consistent. The structure type decides which parts
 * appear, since debris-flow barriers replace or drop several of them.
 */
#include "report/RelazioneDatiTerreno.h"

#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoTerreno.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"
#include "report/Table.h"

namespace {

// The column layout and the widths in ScriviTabellaPunti are spelled out for twelve columns, three
// per point, so a new value here needs both of them changed too.
constexpr int PUNTI_PER_RIGA = 4;

// Copies the list into a vector because the table writer reaches its points by index.
std::vector<PointR> Punti(const LPointR& l) { return {l.begin(), l.end()}; }

// Both coordinates are described as lengths, so this legend suits tables that use PUNTI_LUNGHEZZE;
// a table with other column types needs its own.
void LegendaPunti(GeneratoreRelazione& r) {
  const std::string u = UnitaRelazione(LUNG1);
  ScriviSimbologia(r,
                   {"n°\\tab Indice punto",
                    "X\\tab Ascissa punto, espresso in " + u,
                    "Y\\tab Ordinata punto, espresso in " + u});
}

}  // namespace

// The lower bound is tested before the cast to size_t, which would turn a negative index into a
// huge one.
std::string NomeTerrenoRelazione(int indice) {
  if (indice < 0 || indice >= static_cast<int>(Terreni.size())) return "--";
  return TestoCampo(Terreni[static_cast<size_t>(indice)].nome);
}

// Builds one header, one units row and one alignment string by repeating a three-column group for
// each point of a row, then fills the rows from the vector.
void ScriviTabellaPunti(GeneratoreRelazione& r, const std::vector<PointR>& punti, const ColonnePunti& c) {
  std::string corpo, testata, unita;
  // Without a unit for y the cell holds a space, so the units row still has twelve cells.
  const std::string ux = UnitaRelazione(c.tipoX), uy = c.unitaY ? UnitaRelazione(c.tipoY) : " ";
  for (int k = 0; k < PUNTI_PER_RIGA; ++k) {
    const std::string sep = k ? "#" : "";
    // Alignments are one letter per column and take no separator, unlike the header and units
    // strings, where '#' divides the cells.
    corpo += c.corpo;
    testata += sep + "n°#" + c.testataX + "#" + c.testataY;
    unita += sep + " #" + ux + "#" + uy;
  }
  TABLE t;
  t.Definisci(3 * PUNTI_PER_RIGA, "CCCCCCCCCCCC", corpo.c_str(), nullptr);
  t.SetLarghezze({10, 15, 15, 10, 15, 15, 10, 15, 15, 10, 15, 15});
  t.RigaTestata(r, testata);
  t.RigaUnita(r, unita);
  const int n = static_cast<int>(punti.size());
  std::string riga;
  // The last row is always completed to four groups. Five points give two rows; the second starts
  // at k = 4 and holds point 5 with its coordinates, then 6, 7 and 8 followed by dashes.
  for (int k = 0; k < n; k += PUNTI_PER_RIGA) {
    riga.clear();
    for (int j = k; j < k + PUNTI_PER_RIGA; ++j) {
      if (j > k) riga += '#';
      riga += std::to_string(j + 1);
      if (j < n) {
        const PointR& p = punti[static_cast<size_t>(j)];
        riga += "#" + ValoreRelazione(p.x, c.tipoX, 2) + "#" + ValoreRelazione(p.y, c.tipoY, 2);
      } else {
        riga += "#--#--";
      }
    }
    t.RigaCorpo(r, riga);
  }
  t.Chiudi(r);
}

// Strength properties come first and deformability second, each with its own legend and table over
// the same soil list.
void ScriviTerreni(GeneratoreRelazione& r) {
  const std::string peso = UnitaRelazione(PESO), press = UnitaRelazione(PRESS1);
  r.Titolo("Descrizione terreni", 1, 1);
  r.Titolo("Caratteristiche fisico meccaniche", 2, 1);
  // The test follows both headings, so a project without soils still shows the chapter, with a
  // sentence in it.
  if (Terreni.empty()) return ScriviNessunDato(r, "Nessun terreno definito.");
  ScriviSimbologia(r,
                   {"Descrizione\\tab Descrizione terreno",
                    "{\\f1 g}\\tab Peso di volume del terreno espresso in " + peso,
                    "{\\f1 g}{\\sub sat}\\tab Peso di volume saturo del terreno espresso in " + peso,
                    "{\\f1 f}\\tab Angolo di attrito interno del terreno espresso in [°]",
                    "{\\f1 d}\\tab Angolo di attrito palo-terreno espresso in [°]",
                    "c\\tab Coesione del terreno espressa in " + press,
                    "ca\\tab Adesione del terreno espressa in " + press});
  TABLE t;
  t.Definisci(7, "CCCCCCC", "LRRRRRR", nullptr);
  t.SetLarghezze({70, 15, 15, 15, 15, 15, 15});
  t.RigaTestata(r, "Descrizione#{\\f1 g}#{\\f1 g}{\\sub sat}#{\\f1 f}#{\\f1 d}#c#ca");
  // The degree units are fixed text because the two angles are printed directly from the soil,
  // with no conversion. The cells must follow the header's order, since nothing but position links
  // them.
  t.RigaUnita(r, FormatoC(" #%s#%s#[°]#[°]#%s#%s", peso.c_str(), peso.c_str(), press.c_str(), press.c_str()));
  // The c_str() pointers refer to temporaries that live until the end of the full statement, so
  // the formatting has to stay inside this one call.
  for (const TERRENO& s : Terreni)
    t.RigaCorpo(r, FormatoC("%s#%s#%s#%.3f#%.3f#%s#%s", TestoCampo(s.nome).c_str(),
                            ValoreRelazione(s.peso, PESO, 2).c_str(), ValoreRelazione(s.pesoSaturo, PESO, 2).c_str(),
                            s.fi, s.delta, ValoreRelazione(s.coesione, PRESS1, 3).c_str(),
                            ValoreRelazione(s.adesione, PRESS1, 3).c_str()));
  t.Chiudi(r);
  // Debris-flow reports stop after the strength table and carry no deformability section.
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) return;

  r.Titolo("Caratteristiche di deformabilità", 2, 1);
  ScriviSimbologia(r,
                   {"Descrizione\\tab Descrizione terreno",
                    "E\\tab Modulo elastico ,espresso in " + press,
                    "{\\f1 n}\\tab Coefficiente di Poisson",
                    "G\\tab Modulo tangenziale, espresso in " + press,
                    "Vs\\tab Velocità onde di taglio, espressa in [m/s]"});
  // The same table object is defined again with five columns, which is done only after Chiudi has
  // ended the previous table.
  t.Definisci(5, "CCCCC", "LRRRR", nullptr);
  t.SetLarghezze({70, 15, 15, 15, 15});
  t.RigaTestata(r, "Descrizione#E#{\\f1 n}#G#Vs");
  t.RigaUnita(r, FormatoC(" #%s# #%s#[m/s]", press.c_str(), press.c_str()));
  for (const TERRENO& s : Terreni)
    t.RigaCorpo(r, FormatoC("%s#%s#%.3f#%s#%.2f", TestoCampo(s.nome).c_str(),
                            ValoreRelazione(s.moduloE, PRESS1, 2).c_str(), s.poisson,
                            ValoreRelazione(s.moduloG, PRESS1, 2).c_str(), s.vs));
  t.Chiudi(r);
}

// A debris-flow barrier gets just the name of the soil in the first layer; other structures get
// the full table of layers.
void ScriviStratigrafia(GeneratoreRelazione& r) {
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) {
    r.Titolo("Terreno fondazione", 1, 1);
    // This check also protects the front() call below, which is undefined on an empty container.
    if (Strati.empty()) return ScriviNessunDato(r, "Nessuno strato di terreno definito.");
    r.ScriviF("\\par %s \\par", NomeTerrenoRelazione(Strati.front().terreno).c_str());
    return;
  }
  r.Titolo("Stratigrafia terreno spingente", 1, 1);
  if (Strati.empty()) return ScriviNessunDato(r, "Nessuno strato di terreno definito.");
  const std::string u = UnitaRelazione(LUNG1);
  ScriviSimbologia(r,
                   {"n°\\tab Identificativo strato",
                    "Sp\\tab Spessore dello strato, espresso in " + u,
                    "{\\f1 a}\\tab Inclinazione dello strato, espresso in [°]",
                    "Terreno\\tab Terreno dello strato"});
  TABLE t;
  t.Definisci(4, "CCCC", "RRRL", nullptr);
  t.SetLarghezze({10, 15, 15, 60});
  t.RigaTestata(r, "n°#Sp#{\\f1 a}#Terreno");
  t.RigaUnita(r, FormatoC(" #%s#[°]# ", u.c_str()));
  // Layers are numbered from 1 in list order; the number is not stored in the layer.
  int n = 0;
  for (const cSuperficie& s : Strati)
    t.RigaCorpo(r, FormatoC("%d#%s#%.3f#%s", ++n, ValoreRelazione(s.spessore, LUNG1, 2).c_str(), s.inclinazione,
                            NomeTerrenoRelazione(s.terreno).c_str()));
  t.Chiudi(r);
}

// For a debris-flow barrier the upstream points are skipped and only the downstream data are
// written.
void ScriviProfiloTerreno(GeneratoreRelazione& r) {
  if (DatiProgetto.tipoStruttura != STRUTTURA_IMPATTO_COLATE) {
    r.Titolo("Profilo terreno", 1, 1);
    r.Titolo("Profilo terreno a monte", 2, 1);
    LegendaPunti(r);
    ScriviTabellaPunti(r, Punti(ProfiloMonte));
  }
  ScriviProfiloValle(r);
}

void ScriviProfiloValle(GeneratoreRelazione& r) {
  r.Titolo("Profilo terreno a valle", 2, 1);
  // Both lines put the unit at the first stop and the value at the second.
  r.Tabulazioni("CR", {80, 100});
  r.ScriviF("Quota terreno rispetto al piano di posa\\tab %s\\tab %s", UnitaRelazione(LUNG1).c_str(),
            ValoreRelazione(DatiProgetto.quotaValle, LUNG1, 2).c_str());
  r.ScriviF("\\par Inclinazione terreno a valle\\tab [°]\\tab %.3f", DatiProgetto.inclinazioneValle);
  r.ChiudiGruppo();
}

void ScriviProfiloFalda(GeneratoreRelazione& r) {
  r.Titolo("Profilo falda", 1, 1);
  LegendaPunti(r);
  ScriviTabellaPunti(r, Punti(ProfiloFalda));
}

// Callers need not test the structure type, because other structures return before anything is
// written.
void ScriviDatiColata(GeneratoreRelazione& r) {
  if (DatiProgetto.tipoStruttura != STRUTTURA_IMPATTO_COLATE) return;
  const DATI_COLATA& d = DatiColata;
  const std::string lung = UnitaRelazione(LUNG1), peso = UnitaRelazione(PESO);
  r.Titolo("Dati colata", 1, 1);
  r.TabulazioniTipo(0, {55});
  r.ScriviF("\\par Altezza\\tab %s %s", ValoreRelazione(d.altezza, LUNG1, 2).c_str(), lung.c_str());
  r.ScriviF("\\par Numero colate intermedie\\tab %d", d.numeroColate);
  r.ScriviF("\\par Peso di volume fluido\\tab %s %s", ValoreRelazione(d.pesoFluido, PESO, 2).c_str(), peso.c_str());
  r.ScriviF("\\par Peso di volume strato depositato\\tab %s %s", ValoreRelazione(d.pesoDeposito, PESO, 2).c_str(),
            peso.c_str());
  // Angle and velocity carry their units as fixed text, so they are passed with UDIM instead of a
  // type whose label is looked up.
  r.ScriviF("\\par Angolo di attrito\\tab %s [°]", ValoreRelazione(d.angoloAttrito, UDIM, 2).c_str());
  r.ScriviF("\\par Velocità\\tab %s [m/s]", ValoreRelazione(d.velocita, UDIM, 2).c_str());
  r.ChiudiGruppo();
}
