/*
 * Writes the load conditions, the seismic data and the calculation options as RTF text and tables,
 * reading the global project data. For the loads, each condition from index 2 on has its loads
 * sorted into distributed and concentrated ones, each kind with its own table, and the variable
 * conditions are gathered for a final table of combination factors. The seismic chapter takes one
 * of two paths according to the design code, and both can end in a single line saying that the
 * analysis is static. Indexes stored in the project are turned into words through Voce.
 */
#include "report/RelazioneDatiCarichi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/InputGrafico.h"
#include "geometry/Numerica.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/SismaSito.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"
#include "report/Table.h"

namespace {

// The first condition that carries loads of its own.
constexpr int PRIMA_CONDIZIONE_CARICHI = 2;

// An index outside the table gives an empty string, so an unexpected value in the project leaves a
// gap in the text instead of reading outside the array.
const char* Voce(const char* const* voci, int n, int i) { return i >= 0 && i < n ? voci[i] : ""; }

// Takes the number of entries from the array type itself, so a table can gain or lose entries
// without a separate count to keep in step.
template <int N>
const char* Voce(const char* const (&voci)[N], int i) {
  return Voce(voci, N, i);
}

void LegendaCarichi(GeneratoreRelazione& r) {
  const std::string l = UnitaRelazione(LUNG1), f = UnitaRelazione(FORZA1), q = UnitaRelazione(QLINEARE);
  std::vector<std::string> righe = {
      "Carichi verticali positivi verso il basso.",
      "Carichi orizzontali positivi verso sinistra.",
      "Momento positivo senso antiorario.",
      "X\\tab Ascissa del punto di applicazione del carico concentrato espressa in " + l,
      "F{\\sub x}\\tab Componente orizzontale del carico concentrato espressa in " + f,
      "F{\\sub y}\\tab Componente verticale del carico concentrato espressa in " + f,
      "X{\\sub i}\\tab Ascissa del punto iniziale del carico ripartito espressa in " + l,
      "X{\\sub f}\\tab Ascissa del punto finale del carico ripartito espressa in " + l,
      "Q{\\sub i}\\tab Intensità del carico per x=X{\\sub i} espressa in " + q,
      "Q{\\sub f}\\tab Intensità del carico per x=X{\\sub f} espressa in " + q,
      "D / C\\tab Tipo carico : D=distribuito C=concentrato"};
  // The combination factors are explained only when the code is not the allowable-stress one.
  if (DatiProgetto.normativa != NORMATIVA_DM88_TA)
    righe.push_back("{\\f1 Y}{\\sub 0}, {\\f1 Y}{\\sub 1}, {\\f1 Y}{\\sub 2}\\tab Coefficienti di combinazione");
  ScriviSimbologia(r, righe, "Simbologia e convenzioni di segno adottate");
}

// The caller passes a list that is not empty, otherwise the table would have headings and no rows.
// The "\\keepn" keeps the caption on the same page as the paragraph after it.
void CarichiDistribuiti(GeneratoreRelazione& r, const std::vector<const CaricoProfilo*>& carichi) {
  const std::string l = UnitaRelazione(LUNG1), q = UnitaRelazione(QLINEARE);
  r.Scrivi("\\par \\keepn {\\i Carichi distribuiti}\\par ");
  TABLE t;
  t.Definisci(4, "CCCC", "RRRR", nullptr);
  t.SetLarghezze({15, 15, 25, 25});
  t.RigaTestata(r, "X{\\sub i}#X{\\sub f}#Q{\\sub i}#Q{\\sub f}");
  t.RigaUnita(r, l + "#" + l + "#" + q + "#" + q);
  for (const CaricoProfilo* c : carichi)
    t.RigaCorpo(r, ValoreRelazione(c->xi, LUNG1, 2) + "#" + ValoreRelazione(c->xf, LUNG1, 2) + "#" +
                       ValoreRelazione(c->qi, QLINEARE, 2) + "#" + ValoreRelazione(c->qf, QLINEARE, 2));
  t.Chiudi(r);
}

void CarichiConcentrati(GeneratoreRelazione& r, const std::vector<const CaricoProfilo*>& carichi) {
  const std::string l = UnitaRelazione(LUNG1), f = UnitaRelazione(FORZA1);
  r.Scrivi("\\par \\keepn {\\i Carichi concentrati}\\par ");
  TABLE t;
  t.Definisci(3, "CCC", "RRR", nullptr);
  t.SetLarghezze({15, 25, 25});
  t.RigaTestata(r, "X#F{\\sub X}#F{\\sub Y}");
  t.RigaUnita(r, l + "#" + f + "#" + f);
  for (const CaricoProfilo* c : carichi)
    t.RigaCorpo(r, ValoreRelazione(c->x, LUNG1, 2) + "#" + ValoreRelazione(c->fh, FORZA1, 2) + "#" +
                       ValoreRelazione(c->fv, FORZA1, 2));
  t.Chiudi(r);
}

// The list holds indexes into Condizioni, already checked by the caller. The printed number is the
// index minus 1, as in the heading of the condition: index 2 is shown as 1, because conditions 0
// and 1 are not listed.
void CoefficientiCombinazione(GeneratoreRelazione& r, const std::vector<int>& variabili) {
  r.Titolo("Coeff. di combinazione", 2, 1);
  TABLE t;
  t.Definisci(5, "CCCCC", "RLRRR", nullptr);
  t.SetLarghezze({10, 60, 15, 15, 15});
  t.RigaTestata(r, "Ic#Descrizione#{\\f1 Y}{\\sub 0}#{\\f1 Y}{\\sub 1}#{\\f1 Y}{\\sub 2}");
  for (int c : variabili) {
    const CondizioneCarico& k = Condizioni[static_cast<size_t>(c)];
    t.RigaCorpo(r, FormatoC("%d#%s#%.2f#%.2f#%.2f", c - 1, TestoCampo(k.nome).c_str(), k.psi0, k.psi1, k.psi2));
  }
  t.Chiudi(r);
}

constexpr const char* CATEGORIE_SUOLO[] = {"A", "B", "C", "D", "E"};
constexpr const char* CATEGORIE_TOPOGRAFICHE[] = {"T1", "T2", "T3", "T4"};
constexpr const char* TIPI_OPERA[] = {"Opera provvisoria", "Opera ordinaria", "Opera di importanza strategica"};
// These names, like those of the stability methods, carry their full stop because they close a
// sentence begun in ScriviOpzioniCalcolo. Their order must follow the values stored in the
// options.
constexpr const char* METODI_PORTANZA[] = {"TERZAGHI.", "MEYERHOF.", "HANSEN.", "VESIC."};
constexpr const char* METODI_STABILITA[] = {"FELLENIUS.", "BISHOP.", "JANBU."};

// A site is located once both coordinates are set; they are 0 until then.
constexpr double COORDINATA_MINIMA = 1.0;

void SitoEOpera(GeneratoreRelazione& r) {
  const cParSisma& p = ParSisma;
  r.Scrivi("\\par \\par {\\b Identificazione del sito }");
  r.ScriviF("\\par Latitudine\\tab %.6f", p.Latitudine);
  r.ScriviF("\\par Longitudine\\tab %.6f", p.Longitudine);
  r.ScriviF("\\par Comune\\tab %s", TestoCampo(p.Comune).c_str());
  r.ScriviF("\\par Provincia\\tab %s", TestoCampo(p.Provincia).c_str());
  r.ScriviF("\\par Regione\\tab %s", TestoCampo(p.Regione).c_str());
  r.Scrivi("\\par ");
  r.Scrivi("\\par Punti di interpolazione del reticolo\\tab ");
  for (int k = 0; k < 4; ++k) {
    // An entry of -1 stands for no grid point, so its number is not printed.
    if (p.IDPunti[k] == -1) continue;
    r.ScriviF("%d ", p.IDPunti[k]);
    if (k < 3) r.Scrivi("- ");
  }
  r.Scrivi("\\par ");
  r.Scrivi("\\par \\par {\\b Tipo di opera }");
  r.Scrivi("\\par Tipo di costruzione \\tab ");
  r.Scrivi(Voce(TIPI_OPERA, p.TipoOpera));
  r.ScriviF("\\par Vita nominale\\tab %d anni", p.VN);
  r.Scrivi("\\par Classe d'uso \\tab ");
  r.Scrivi(TestoClasseUso(p.ClasseUso));
  // The table of the parameters follows: its first cell is not this line's.
  r.ScriviF("\\par Vita di riferimento\\tab %d anni\\par ", p.VR);
}

// The rows have six cells separated by '#', with a blank where a cell is empty. The Tipo cell is
// filled for the soil and topographic categories only. The topographic factor has a single value,
// so it is repeated under both SLU and SLE.
void ParametriSisma(GeneratoreRelazione& r) {
  const OPZIONI_SISMA& s = OpzioniSisma;
  TABLE t;
  t.Definisci(6, "CCCCCC", "LCCRRC", nullptr);
  t.SetLarghezze({100, 15, 10, 15, 15, 15});
  t.RigaTestata(r, "Descrizione#Simbolo#Tipo#SLU#SLE#U.M.");
  t.RigaCorpo(r, FormatoC("Accelerazione al suolo#a{\\sub g}# #%.2f#%.2f#[m/s{\\super 2}]", s.agSLU, s.agSLE));
  t.RigaCorpo(r, FormatoC("Massimo fattore amplificazione spettro orizzontale#F{\\sub 0}# #%.2f#%.2f# ", s.f0SLU,
                          s.f0SLE));
  t.RigaCorpo(r, FormatoC("Periodo inizio tratto spettro a velocità costante#Tc*# #%.2f#%.2f#[s]", s.tcSLU, s.tcSLE));
  t.RigaCorpo(r, FormatoC("Tipo di sottosuolo e Coefficiente stratigrafico#S{\\sub S}#%s#%.2f#%.2f# ",
                          Voce(CATEGORIE_SUOLO, s.categoriaSuolo), s.ssSLU, s.ssSLE));
  t.RigaCorpo(r, FormatoC("Categoria topografica e Coefficiente amplificazione topografica#S{\\sub T}#%s#%.2f#%.2f# ",
                          Voce(CATEGORIE_TOPOGRAFICHE, s.categoriaTopografica), s.st, s.st));
  t.RigaCorpo(r, FormatoC("Coefficiente di riduzione#{\\f1 b}{\\sub m}# #%.2f#%.2f# ", s.betamSLU, s.betamSLE));
  t.Chiudi(r);
}

}  // namespace

void ScriviCondizioniCarico(GeneratoreRelazione& r) {
  // Leaving before the title avoids a heading and a legend with nothing under them.
  if (Carichi.empty()) return;
  r.Titolo("Condizioni di carico", 1, 1);
  LegendaCarichi(r);
  // The declared number of conditions and the length of the list are separate values. The smaller
  // one bounds the loop, so with 6 declared and 4 stored the indexes stop at 3.
  const int n = std::min(DatiProgetto.numeroCondizioni, static_cast<int>(Condizioni.size()));
  std::vector<int> variabili;
  std::vector<const CaricoProfilo*> distribuiti, concentrati;
  for (int c = PRIMA_CONDIZIONE_CARICHI; c < n; ++c) {
    const CondizioneCarico& k = Condizioni[static_cast<size_t>(c)];
    // The two lists are reused for every condition, so they must be emptied here or the loads of
    // the previous condition would be printed again.
    distribuiti.clear();
    concentrati.clear();
    // The lists hold pointers into Carichi, which therefore must not change until the tables are
    // written. Type 0 is a distributed load and any other type is treated as concentrated.
    for (const CaricoProfilo& q : Carichi)
      if (q.condizione == c) (q.tipo == 0 ? distribuiti : concentrati).push_back(&q);
    // Conditions of type 2 or 3 go into the closing table of combination factors, whether or not
    // they have loads.
    if (k.tipo == 2 || k.tipo == 3) variabili.push_back(c);
    std::string testo;
    TestoCondizione(testo, k);
    r.ScriviF(" {\\ul Condizione n° %d - %s - (%s)}\\par ", c - 1, TestoRtf(testo).c_str(),
              TestoCampo(k.nome).c_str());
    if (!distribuiti.empty()) CarichiDistribuiti(r, distribuiti);
    if (!concentrati.empty()) CarichiConcentrati(r, concentrati);
  }
  if (!variabili.empty()) CoefficientiCombinazione(r, variabili);
}

void ScriviDatiSisma(GeneratoreRelazione& r) {
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) return;
  r.Titolo("Dati parametri sisma", 1, 1);
  const int codice = DatiProgetto.normativa;
  const OPZIONI_SISMA& s = OpzioniSisma;
  // Relies on the numeric order of the code constants: those below NORMATIVA_NTC08_A1 have a
  // single horizontal coefficient and neither site data nor SLU and SLE parameters.
  if (codice < NORMATIVA_NTC08_A1) {
    // The range test below is written as a negated "less than" because comparisons with NaN are
    // false: a NaN then takes the "N.D." branch together with huge values, and the truncation sees
    // only finite numbers.
    const double kh = CalcolaKh(s, 0, codice, OpzioniAnalisi);
    // No project holds a coefficient that is not a number or lies past any int.
    if (!(std::fabs(kh) < LIMITE_ARROTONDA))
      r.Scrivi("\\par Coeff. di intensità sismica orizzontale\\tab N.D.\\tab [%]");
    else if (std::trunc(kh) == 0.0)
      r.Scrivi("\\par {\\b Analisi in condizioni statiche}");
    else
      r.ScriviF("\\par Coeff. di intensità sismica orizzontale\\tab %.2f\\tab [%%]",
                OpzioniAnalisi.coeffIntensitaSismica);
    return;
  }
  // When the coefficients of the two cases add up to zero the chapter is reduced to one line,
  // since the site and the spectrum parameters would describe an action that is not applied.
  if (CalcolaKh(s, 1, codice, OpzioniAnalisi) + CalcolaKh(s, 4, codice, OpzioniAnalisi) == 0) {
    r.Scrivi("\\par {\\b Analisi in condizioni statiche}");
    return;
  }
  // Only the site and structure block depends on the coordinates; the parameter table is written
  // either way.
  if (ParSisma.Latitudine > COORDINATA_MINIMA && ParSisma.Longitudine > COORDINATA_MINIMA) SitoEOpera(r);
  ParametriSisma(r);
  r.ScriviF("Intensità sismica Verticale/Orizzontale\\tab %.2f", s.rapportoVerticale);
  r.ScriviF("\\par Forma diagramma incremento sismico\\tab {\\b %s}\\par ",
            s.formaDiagramma == 0 ? "Rettangolare" : "Stessa forma diagramma statico");
}

void ScriviOpzioniCalcolo(GeneratoreRelazione& r) {
  const OPZIONI_ANALISI& a = OpzioniAnalisi;
  r.Titolo("Opzioni di calcolo", 1, 1);
  r.Scrivi("Le verifiche di capacità portante sono state eseguite con il metodo di ");
  r.Scrivi(Voce(METODI_PORTANZA, a.metodoPortanza));
  r.Scrivi("\\par Le verifiche di stabilità globale e di compound sono state eseguite con il metodo di ");
  r.Scrivi(Voce(METODI_STABILITA, a.metodoStabilita));
  r.Scrivi("\\par Per le verifiche interne sono stati analizzati i meccanismi: ");
  // The three mechanisms are independent flags, so the list can have from none to three lines. The
  // shape of the surface matters only for the rotational one, where 1 is circular and any other
  // value is the logarithmic spiral.
  if (a.meccanismoPlanare) r.Scrivi("\\par - rottura planare");
  if (a.meccanismoDoppioCuneo) r.Scrivi("\\par - rottura doppio cuneo");
  if (a.meccanismoRotazionale)
    r.ScriviF("\\par - rottura superficie curvilinea (%s)",
              a.formaSuperficie == 1 ? "Circolare" : "Spirale logaritmica");
  r.Scrivi("\\par ");
}
