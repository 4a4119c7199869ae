/*
 * Builds the seismic data sheet as an RTF document and saves it. EsportaSchedaSisma resets the
 * styles, opens the writer on the resolved path and, if that worked, hands it to
 * ScriviSchedaSisma, which writes the chapters in a fixed order and finishes the file. Values come
 * from shared project globals such as OpzioniSisma, ParSisma and DatiProgetto, so these must be up
 * to date before the export. The label and value columns depend on tab groups: TabulazioniTipo
 * opens one, ChiudiGruppo ends it, and the site-effects group stays open across the structural
 * chapter.
 */
#include "report/SchedaSismica.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "model/Combinazione.h"
#include "model/OpzioniNormativa.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRelazione.h"
#include "model/Risultati.h"
#include "model/SismaSito.h"
#include "model/SismaCoefficienti.h"
#include "geometry/Numerica.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/OpzFormato.h"
#include "report/Relazione.h"
#include "report/RelazioneComune.h"
#include "report/Table.h"

namespace fs = std::filesystem;

namespace {

constexpr int SALTO = 1;
// Start value of the minimum search in FsMinimoRisultati, and so also its upper limit.
constexpr double FS_NESSUNO = 1e6;
// Return period of the life-safety state over the reference life (PVR 10%).
constexpr double PERIODO_RITORNO_SLV = 9.5;

// The return period of the life-safety state in whole years; "N.D." for a
// reference life that no project holds (negative, or a period past any int).
std::string PeriodoRitornoSLV(int vitaRiferimento) {
  // Computed in double so that a large life cannot overflow an int. 50 years give 475; 75 years
  // give 712.5, which the cast below cuts to 712.
  const double tr = vitaRiferimento * PERIODO_RITORNO_SLV;
  // The range test must come before the cast, because converting a double that does not fit an int
  // is undefined behaviour. A life of 0 passes and prints "0".
  if (!(tr >= 0.0 && tr <= static_cast<double>(INT_MAX))) return "N.D.";
  return std::to_string(static_cast<int>(tr));
}

// Turns a stored zero-based index into its text: index 2 of {"I", "II", "III", "IV"} gives "III",
// while -1 or 4 gives altrimenti. The list itself ends with the calling expression, but the
// returned pointer stays valid because the callers pass string literals.
const char* Voce(int indice, std::initializer_list<const char*> voci, const char* altrimenti = "N.D.") {
  return indice >= 0 && indice < static_cast<int>(voci.size()) ? voci.begin()[indice] : altrimenti;
}

// One match is enough; a project without combinations gives false.
bool CombinazioneDiTipo(int tipo) {
  for (size_t i = 0; i < CombinazioniCalcolo.size(); ++i)
    if (CombinazioniCalcolo[i].tipo == tipo) return true;
  return false;
}

// Every ultimate-state combination of these codes is the second approach's.
bool SecondoApproccio2() {
  return DatiProgetto.normativa == NORMATIVA_NTC08_A2 || DatiProgetto.normativa == NORMATIVA_NTC18;
}

// Peak ground acceleration at the site as a fraction of gravity: rock acceleration times the
// stratigraphic and topographic amplifications. With ag/g = 0.2, ss = 1.2 and st = 1.2 the demand
// is 0.288.
double Domanda() { return OpzioniSisma.agSLU * OpzioniSisma.ssSLU * OpzioniSisma.st / GRAVITA_SISMA; }

// Holds positions in CoeffStatici, not the factors themselves, so the two tables below can be
// constants while the printed values follow the project. The tables are filled by position and
// each member is an int: a changed member order compiles without complaint but prints factors
// beside the wrong labels.
struct Fattori {
  int g1Sfav, g2Sfav, qtfSfav, qSfav, g1Fav, g2Fav, qtfFav, qFav;
  int tanPhi, coesione, cu, gamma;
  int portanza, scorrimento, valle;
};

// The A1, M1 and R1 sets, printed for the structural design checks.
constexpr Fattori STRUTTURALI = {
    CoeffNormativa::G1sfavA1, CoeffNormativa::G2sfavA1, CoeffNormativa::QtfSfavA1, CoeffNormativa::QsfavA1,
    CoeffNormativa::G1favA1,  CoeffNormativa::G2favA1,  CoeffNormativa::QtfFavA1,  CoeffNormativa::QfavA1,
    CoeffNormativa::TanPhiM1, CoeffNormativa::CoesioneM1, CoeffNormativa::CuM1,    CoeffNormativa::GammaM1,
    CoeffNormativa::R1Portanza, CoeffNormativa::R1Scorrimento, CoeffNormativa::R1Valle};
// The A2, M2 and R2 sets, printed for the geotechnical design checks.
constexpr Fattori GEOTECNICI = {
    CoeffNormativa::G1sfavA2, CoeffNormativa::G2sfavA2, CoeffNormativa::QtfSfavA2, CoeffNormativa::QsfavA2,
    CoeffNormativa::G1favA2,  CoeffNormativa::G2favA2,  CoeffNormativa::QtfFavA2,  CoeffNormativa::QfavA2,
    CoeffNormativa::TanPhiM2, CoeffNormativa::CoesioneM2, CoeffNormativa::CuM2,    CoeffNormativa::GammaM2,
    CoeffNormativa::R2Portanza, CoeffNormativa::R2Scorrimento, CoeffNormativa::R2Valle};

// The three leading tabs place the label at the third stop and the fourth tab places the value at
// the last one, so the caller's tab group must define four stops. The index is used without a
// range check.
void Fattore(GeneratoreRelazione& r, const char* testo, int fattore) {
  r.ScriviF("\\par\\tab\\tab\\tab %s\\tab %.2f", testo, CoeffStatici[fattore]);
}

// Prints one set of partial factors in the order unfavourable actions, favourable actions, soil
// parameters, resistances. The flag only adds an empty paragraph before the resistances.
void BloccoFattori(GeneratoreRelazione& r, const Fattori& f, bool aCapoResistenze) {
  r.Scrivi("\\par\\tab\\tab\\tab {\\i Definizione dei coefficienti parziali delle azioni sfavorevoli per la sicurezza}");
  Fattore(r, "Coefficiente parziale dell'azione permanente strutturale o non strutturale assimilabile", f.g1Sfav);
  Fattore(r, "Coefficiente parziale dell'azione permanente non strutturale", f.g2Sfav);
  Fattore(r, "Coefficiente parziale dell'azione variabile da traffico", f.qtfSfav);
  Fattore(r, "Coefficiente parziale dell'azione variabile antropica", f.qSfav);
  r.Scrivi("\\par\\tab\\tab\\tab {\\i Definizione dei coefficienti parziali delle azioni favorevoli per la sicurezza}");
  Fattore(r, "Coefficiente parziale dell'azione permanente strutturale o non strutturale assimilabile", f.g1Fav);
  Fattore(r, "Coefficiente parziale dell'azione permanente non strutturale", f.g2Fav);
  Fattore(r, "Coefficiente parziale dell'azione variabile da traffico", f.qtfFav);
  Fattore(r, "Coefficiente parziale dell'azione variabile antropica", f.qFav);
  r.Scrivi("\\par\\tab\\tab\\tab {\\i Definizione dei coefficienti parziali dei parametri geomeccanici}");
  Fattore(r, "Coefficiente parziale della tangente dell'angolo d'attrito interno", f.tanPhi);
  Fattore(r, "Coefficiente parziale della coesione interna o efficace", f.coesione);
  Fattore(r, "Coefficiente parziale della coesione non drenata", f.cu);
  Fattore(r, "Coefficiente parziale del peso dell'unità di volume di terreno", f.gamma);
  if (aCapoResistenze) r.Scrivi("\\par ");
  r.Scrivi(
      "\\par\\tab\\tab\\tab {\\i Definizione dei coefficienti parziali delle resistenze globali per le fondazioni "
      "dirette}");
  Fattore(r, "Coefficiente parziale per carico limite", f.portanza);
  Fattore(r, "Coefficiente parziale per scorrimento sul piano di posa", f.scorrimento);
  Fattore(r, "Coefficiente parziale di resistenza del terreno a valle dell'opera", f.valle);
  // Not a member of Fattori: both blocks print this same R2 coefficient.
  Fattore(r, "Coefficiente parziale di resistenza del terreno per rilevati e fronti di scavo",
          CoeffNormativa::R2Stabilita);
}

void Topografia(GeneratoreRelazione& r) {
  const int categoria = OpzioniSisma.categoriaTopografica;
  r.Scrivi("\\par\\tab {\\ul Geomorfologia}");
  r.Scrivi("\\par\\tab\\tab {\\i Caratterizzazione topografica dell'opera}");
  r.Scrivi("\\par\\tab\\tab\\tab Inclinazione media in gradi del pendio [°]");
  // The std::string is needed for the concatenation, since Voce returns a plain pointer and two
  // pointers cannot be added. Category indexes 0 to 2 have a text here; another value prints
  // "N.D.".
  r.Scrivi(std::string("\\tab ") + Voce(categoria, {"Inclinazione media minore o uguale di 15°",
                                                   "Inclinazione media maggiore di 15° e minore o uguale a 30°",
                                                   "Inclinazione media maggiore di 30°"}));
  // The question ends just short of a tab stop, which would set the answer
  // against it: the blank keeps the two apart.
  r.Scrivi(
      "\\par\\tab\\tab\\tab La configurazione superficiale può considerarsi semplice ai sensi del §3.2.2 e del "
      "§7.11.3.3 delle NTC? ");
  // Both sides are rounded at the same scale, so a tiny floating-point difference does not turn
  // the answer into NO. When the project's st departs from the value of its category the answer is
  // NO and the category line is left out.
  if (Arrotonda(StMassimoCategoria(), 1000) == Arrotonda(OpzioniSisma.st, 1000)) {
    r.Scrivi("\\tab SI");
    r.Scrivi("\\par\\tab\\tab\\tab Categoria topografica");
    r.Scrivi(std::string("\\tab ") +
             Voce(categoria, {"Superficie pianeggiante, pendii e rilievi isolati con inclinazione media i<=15°",
                              "Rilievi con larghezza in cresta molto minore che alla base e inclinazione media "
                              "15°<=i<=30°",
                              "Rilievi con larghezza in cresta molto minore che alla base e inclinazione media "
                              "i>30°"}));
  } else {
    r.Scrivi("\\tab NO");
  }
}

void Stratigrafia(GeneratoreRelazione& r) {
  const int categoria = OpzioniSisma.categoriaSuolo;
  r.Scrivi("\\par\\tab\\tab {\\i Caratterizzazione stratigrafica dell'opera}");
  r.Scrivi("\\par\\tab\\tab\\tab Categoria stratigrafica");
  r.Scrivi(std::string("\\tab ") +
           Voce(categoria, {"categoria A", "categoria B", "categoria C", "categoria D", "categoria E"}));
  r.Scrivi("\\par\\tab\\tab\\tab Profondità fondazione [m]\\tab N.D.");
  // Asked only for category A, which has index 0.
  if (categoria == 0) r.Scrivi("\\par\\tab\\tab\\tab Spessore strato alterato [m]\\tab N.D.");
}

void Pericolosita(GeneratoreRelazione& r) {
  r.Scrivi("\\par\\tab {\\ul Pericolosità sismica}");
  r.ScriviF("\\par\\tab\\tab Amplificazione topografica orizzontale\\tab %.2f", OpzioniSisma.st);
  r.Scrivi("\\par\\tab\\tab Inserire le caratteristiche spettrali\\par ");
  TABLE t;
  // The column count, the two alignment strings and the widths below must agree, and so must the
  // cells separated by # in each row: six everywhere.
  t.Definisci(6, "CCCCCC", "CRRRRR", nullptr);
  t.SetLarghezze({30, 15, 15, 15, 15, 15});
  t.RigaTestata(r, "Tipo di spettro#PVR#TR#AG#F0#SS");
  t.RigaUnita(r, " # #[anni]#[g]# # ");
  // Without a positive acceleration the table keeps its headings and has no data row. The
  // temporary string behind c_str() lives until the whole call has ended, so FormatoC can still
  // read it.
  if (OpzioniSisma.agSLU > 0)
    t.RigaCorpo(r, FormatoC("SLV#0.10#%s#%.2f#%.2f#%.2f", PeriodoRitornoSLV(ParSisma.VR).c_str(),
                            OpzioniSisma.agSLU / GRAVITA_SISMA, OpzioniSisma.f0SLU, OpzioniSisma.ssSLU));
  t.Chiudi(r);
}

}  // namespace

double StMassimoCategoria() { return CoefficienteSt(OpzioniSisma.categoriaTopografica); }

double FsMinimoRisultati() {
  double fs = FS_NESSUNO;
  // Minima left by results since discarded are no results.
  if (!DatiProgetto.risultatiPresenti) return fs;
  const MINIMI_VERIFICHE& m = MinimiVerifiche;
  // The lowest check governs: minima of 1.8, 1.5 and 2.1 give 1.5. A NaN among them is passed
  // over, because std::min keeps its first argument when the comparison is false.
  for (double v : {m.fsRibaltamento, m.fsScorrimento, m.fsCaricoLimite, m.fsGlobale, m.fsScorrimentoRinforzi,
                   m.fsSfilamentoRinforzi, m.fsTrazioneRinforzi, m.fsComposta})
    fs = std::min(fs, v);
  return fs;
}

void ScriviLocalizzazione(GeneratoreRelazione& r) {
  // A negative latitude counts as no site. The return must stay ahead of TabulazioniTipo, or the
  // group would be left open.
  if (ParSisma.Latitudine < 0) return;
  r.TabulazioniTipo(0, {2, 50});
  r.Titolo("Localizzazione", 2, SALTO);
  r.Scrivi("Comune\\tab " + TestoCampo(ParSisma.Comune));
  r.Scrivi("\\par {\\b Localizzazione geografica}");
  r.ScriviF("\\par\\tab Latitudine\\tab %.6f", ParSisma.Latitudine);
  r.ScriviF("\\par\\tab Longitudine\\tab %.6f", ParSisma.Longitudine);
  r.ChiudiGruppo();
}

// CU is found backwards as reference life over nominal life. The cast to double matters there: 75
// over 50 years prints 1.50, while integer division would give 1.
void ScriviIdentificazioneProgetto(GeneratoreRelazione& r) {
  const cParSisma& s = ParSisma;
  r.TabulazioniTipo(0, {80});
  r.Titolo("Identificazione progetto", 2, SALTO);
  r.Scrivi("Categoria opera\\tab Opere geotecniche");
  r.Scrivi("\\par Tipo di costruzione");
  r.Scrivi(std::string("\\tab ") +
           Voce(s.TipoOpera, {"Opera provvisoria", "Opera ordinaria", "Opera di importanza strategica"}));
  r.ScriviF("\\par Vita nominale [anni]\\tab %d", s.VN);
  r.Scrivi("\\par Classe uso");
  r.Scrivi(std::string("\\tab ") + Voce(s.ClasseUso, {"I", "II", "III", "IV"}));
  r.Scrivi("\\par Definizione della classe d'uso dell'opera nel suo contesto");
  const std::string descrizione = DescrizioneClasseUso(s.ClasseUso);
  r.Scrivi("\\tab " + (descrizione.empty() ? std::string("N.D.") : descrizione));
  // A nominal life of 0 has no quotient: not definable.
  if (s.VN != 0)
    r.ScriviF("\\par CU\\tab %.2f", static_cast<double>(s.VR) / s.VN);
  else
    r.Scrivi("\\par CU\\tab N.D.");
  r.ScriviF("\\par Vita di riferimento [anni]\\tab %d", s.VR);
  r.Scrivi("\\par Metodo di calcolo impiegato nella progettazione dell'opera:");
  // Only the DM88 allowable-stress code selects the first text; each other code counts as a
  // limit-state design.
  r.Scrivi(DatiProgetto.normativa == NORMATIVA_DM88_TA ? "\\tab Metodo alle tensioni ammissibili"
                                                        : "\\tab Metodo agli stati limite");
  r.ChiudiGruppo();
}

void ScriviEffettiSito(GeneratoreRelazione& r) {
  r.Titolo("Effetti di sito", 2, SALTO);
  r.TabulazioniTipo(0, {2, 4, 6, 70});
  r.Scrivi("{\\b Caratterizzazione sismica}");
  r.Scrivi("\\par\\tab E' stata effettuata l'analisi della Risposta Sismica Locale?\\tab N.D.");
  // An acceleration that rounds to zero at this scale is treated as a static calculation, and the
  // topography, soil and hazard sections are skipped together. The geotechnical lines after the
  // branch are written in both cases.
  if (Arrotonda(OpzioniSisma.agSLU, 100) == 0) {
    r.Scrivi("\\par\\tab\\tab Il calcolo è stato eseguito in condizioni statiche");
  } else {
    Topografia(r);
    Stratigrafia(r);
    Pericolosita(r);
  }
  r.Scrivi("\\par ");
  r.Scrivi("\\par {\\b Caratterizzazione geotecnica}");
  r.Scrivi("\\par\\tab Sono presenti fondazioni superficiali\\tab SI");
}

// Relies on the tab group left open by ScriviEffettiSito, so it must come after it, and does not
// close that group itself.
void ScriviSistemaStrutturale(GeneratoreRelazione& r) {
  r.Titolo("Sistema strutturale", 2, SALTO);
  r.Scrivi(" {\\b Tipo struttura}");
  r.Scrivi("\\par\\tab {\\ul Tipologia costruttiva}");
  r.Scrivi("\\par\\tab\\tab Selezionare il tipo di opera geotecnica\\tab Stabilizzazione di pendii naturali");
  // As does this one.
  r.Scrivi("\\par\\tab\\tab Selezionare la tipologia specifica dell'opera: \\tab Terra armata");
  r.Scrivi("\\par ");
  r.Scrivi("\\par {\\b Livelli di sicurezza}");
  ScriviLivelliSicurezza(r);
}

// Opens its own tab group inside the one of the site effects, with the last stop at 120 instead of
// 70 for its longer labels, and closes only its own.
void ScriviLivelliSicurezza(GeneratoreRelazione& r) {
  r.TabulazioniTipo(0, {2, 4, 6, 120});
  r.Scrivi("\\par\\tab {\\ul Livelli di sicurezza}");
  r.ScriviF(
      "\\par\\tab\\tab Ad esclusione della verifica di stabilità globale del complesso opera-terreno, per la quale "
      "è previsto l'impiego dell'Approccio 1 - Combinazione 2, la progettazione è stata effettuata seguendo i "
      "criteri dell'Approccio 2?\\tab %s",
      SecondoApproccio2() ? "SI" : "NO");
  r.Scrivi("\\par ");
  // The structural block is printed for this one code, while the geotechnical block below is
  // printed for each code.
  if (DatiProgetto.normativa == NORMATIVA_NTC08_A1) {
    r.Scrivi("\\par\\tab\\tab {\\i Verifiche agli SLU finalizzate al dimensionamento strutturale}");
    BloccoFattori(r, STRUTTURALI, true);
  }
  r.Scrivi("\\par\\tab\\tab {\\i Verifiche agli SLU finalizzate al dimensionamento delle opere geotecniche}");
  BloccoFattori(r, GEOTECNICI, false);
  r.Scrivi("\\par ");

  r.Scrivi("\\par\\tab\\tab Selezionare gli Stati Limite di Esercizio considerati:");
  // Types 6, 5 and 4 stand for the rare, frequent and quasi-permanent serviceability combinations;
  // one combination of a type is enough for SI.
  r.ScriviF("\\par\\tab\\tab\\tab  Stati limite di esercizio rari?\\tab %s", CombinazioneDiTipo(6) ? "SI" : "NO");
  r.ScriviF("\\par\\tab\\tab\\tab  Stati limite di esercizio frequenti?\\tab %s", CombinazioneDiTipo(5) ? "SI" : "NO");
  r.ScriviF("\\par\\tab\\tab\\tab  Stati limite di esercizio quasi permanenti?\\tab %s",
            CombinazioneDiTipo(4) ? "SI" : "NO");

  const double domanda = Domanda();
  r.ScriviF("\\par\\tab\\tab Domanda sismica in termini di PGA/g per le nuove costruzioni\\tab %.3f", domanda);
  r.Scrivi("\\par ");
  r.Scrivi("\\par\\tab\\tab {\\i Capacità progetto}");
  if (DatiProgetto.risultatiPresenti) {
    const double fs = FsMinimoRisultati();
    r.Scrivi("\\par\\tab\\tab\\tab Prestazionalità sismica:");
    // Capacity is the demand scaled by the lowest safety factor: 1.5 times 0.288 gives 0.432.
    // Capacity over demand is then the factor itself, so the next line prints fs directly and
    // needs no division, which would fail for a zero demand.
    r.ScriviF("\\par\\tab\\tab\\tab Capacità sismica in termini di PGA/g\\tab %.3f", fs * domanda);
    r.ScriviF(
        "\\par\\tab\\tab\\tab Livello di capacità sismica esibita (rapporto tra Capacità e Domanda in termini di "
        "PGA)\\tab %.2f",
        fs);
  }
  r.ChiudiGruppo();
}

bool ScriviSchedaSisma(GeneratoreRelazione& r) {
  r.Titolo("ATTENZIONE!", 0, SALTO);
  r.Scrivi(
      "I dati richiesti dal sistema possono non fare riferimento alla tipologia di struttura che si sta "
      "trasmettendo.");
  r.Scrivi("\\par Alcuni parametri possono non essere presenti all'interno del software, perché non sono di interesse.");
  r.Scrivi(
      "\\par Tutto ciò che non è presente all'interno del software viene riportato nella relazione come non N.D. "
      "(non definibile).");
  r.Scrivi("\\par \\par ");
  // Missing results do not stop the export: the warning is printed, the chapters follow, and the
  // capacity lines are left out.
  if (!DatiProgetto.risultatiPresenti)
    r.Scrivi("\\par\\par {\\b ANALISI NON PRESENTE! I DATI ESPORTATI SONO INCOMPLETI}\\par \\par");
  r.Titolo("Opera progettuale", 1, SALTO);
  ScriviLocalizzazione(r);
  ScriviIdentificazioneProgetto(r);
  ScriviEffettiSito(r);
  ScriviSistemaStrutturale(r);
  // The tab group the site effects opened, kept for the structural lines:
  // left open, the document would not be well formed.
  r.ChiudiGruppo();
  r.Scrivi("\\par}");
  return r.Concludi();
}

bool EsportaSchedaSisma(const fs::path& file) {
  OpzFormato.ImpostaStiliDefault(FontBaseRelazione());
  const std::string nome = PercorsoDocumento(file).string();
  // Strictly less, so that at least one zero byte remains as terminator. A longer path leaves the
  // stored name unchanged, but the sheet is still written to the full path.
  if (nome.size() < sizeof OpzioniRelazione.NomeFile) {
    // Clearing the whole field first supplies the terminator that memcpy does not copy, and
    // removes the tail of a longer earlier name.
    std::memset(OpzioniRelazione.NomeFile, 0, sizeof OpzioniRelazione.NomeFile);
    std::memcpy(OpzioniRelazione.NomeFile, nome.data(), nome.size());
  }
  bool aperto = false;
  // The writer reports through aperto whether it could open; the short circuit below then keeps
  // the chapters from being written to a failed writer.
  RelazioneVELMO r(aperto, nome, NOME_PROGRAMMA_SCHEDA, false, 1);
  return aperto && ScriviSchedaSisma(r);
}

std::string MessaggioSchedaGenerata(const fs::path& nome) {
  // Resolved with the same function as in the export, so the message names the file that was
  // written.
  const fs::path file = PercorsoDocumento(nome);
  std::string cartella = file.parent_path().string();
  // A folder such as /doc gains a closing separator; a root folder already ends with one, and an
  // empty folder stays empty.
  if (!cartella.empty() && cartella.back() != fs::path::preferred_separator) cartella += fs::path::preferred_separator;
  return FormatoC("Relazione <%s%s> generata nella cartella %s%s", file.stem().string().c_str(),
                  file.extension().string().c_str(), file.root_name().string().c_str(), cartella.c_str());
}
