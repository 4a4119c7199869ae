/*
 * Writes the designer's declarations as mostly fixed Italian prose, one bold heading after
 * another. What varies is the designer's name, used in the opening statement and again under the
 * signature line, and the wording that depends on which N.T.C. edition the project uses. The text
 * is sent in reading order, and the tabbed parts each sit in a group of their own.
 */
#include "report/RelazioneDichiarazioniNTC.h"

#include <string>

#include "model/ProgettoDati.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"

namespace {

// The phases print in this order as one running list: items end with a semicolon and the last with
// a full stop, so a new phase belongs before the last entry. The final literals have no commas
// between them and join into a single entry, which makes six in all.
constexpr const char* FASI[] = {
    "\\par - Calcolo della spinta del terreno;",
    "\\par - Verifica a ribaltamento;",
    "\\par - Verifica a scorrimento sul piano di posa;",
    "\\par - Verifica della stabilità complesso fondazione terreno (carico limite);",
    "\\par - Verifica della stabilità globale;",
    "\\par - Verifica dell'opera nei confronti delle potenziali superfici di rottura interne alla terra armata: "
    "un'analisi di stabilità interna locale (tieback), che ripartisce uniformemente le tensioni fra i rinforzi, "
    "e un'analisi globale (compound), che assicura la stabilità d'insieme e in particolare che i rinforzi siano "
    "abbastanza lunghi da essere ancorati nel terreno stabile.",
};

}  // namespace

// The whole chapter is fixed text sent straight to the generator, so moving a call moves a
// paragraph of the signed declaration.
void ScriviDichiarazioniNTC(GeneratoreRelazione& r) {
  const int codice = DatiProgetto.normativa;
  // Codes are compared by number, so this relies on the decree codes lying below
  // NORMATIVA_NTC08_A1. The return comes before the title, and an excluded project shows no trace
  // of the chapter.
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE || codice < NORMATIVA_NTC08_A1) return;
  // Any accepted code other than NORMATIVA_NTC18 gets the 2008 wording, both in the title and in
  // the decree cited for seismic analysis.
  const bool ntc18 = codice == NORMATIVA_NTC18;
  // Converted once and used twice, so the name in the statement and the one under the signature
  // cannot differ.
  const std::string progettista = TestoCampo(DatiGenerali.progettista);
  // The first number is 0 here, whereas the data chapters pass 1 for a chapter and 2 for a
  // section.
  r.Titolo(ntc18 ? "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)" : "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)",
           0, 1);

  r.Scrivi("\\par {\\b Analisi e verifiche svolte con l'ausilio di codici di calcolo} ");
  // The name goes in as an argument and not as part of the format, so a percent sign typed in it
  // does no harm.
  r.ScriviF(
      "\\par Il sottoscritto %s, in qualità di calcolatore delle opere in progetto, dichiara quanto segue.\\par",
      progettista.c_str());
  r.Scrivi("\\par");

  r.Scrivi("\\par {\\b Tipo di analisi svolta} ");
  r.Scrivi(
      "\\par L'analisi e le verifiche sono condotte con l'ausilio di un codice di calcolo automatico. \\par Il "
      "calcolo delle terre armate viene eseguito secondo le seguenti fasi:");
  for (const char* fase : FASI) r.Scrivi(fase);
  // This sentence is finished by the next call. The trailing space and the missing paragraph mark
  // in the second half keep the two on one line.
  r.Scrivi("\\par L'analisi sotto le azioni sismiche è condotta con il metodo dell'analisi statica equivalente ");
  r.Scrivi(ntc18 ? "secondo le disposizioni del capitolo 7 del DM 17/01/2018."
                 : "secondo le disposizioni del capitolo 7 del DM 14/01/2008.");
  r.Scrivi(
      "\\par Le combinazioni di carico adottate sono esaustive relativamente agli scenari di carico più gravosi cui "
      "l'opera sarà soggetta.\\par");
  r.Scrivi("\\par");

  r.Scrivi("\\par {\\b Origine e caratteristiche dei codici di calcolo} ");
  // The stop at 30 lines up the three values and lasts until ChiudiGruppo; the prose after it runs
  // without that stop.
  r.TabulazioniTipo(0, {30});
  r.Scrivi("\\par Titolo\\tab VELMO - Terre Armate");
  // Title, version and producer are literals, not read from the running program, so they change
  // only when these lines are edited.
  r.Scrivi("\\par Versione\\tab 14.0");
  r.Scrivi("\\par Produttore\\tab Orsekon s.r.l.");
  r.ChiudiGruppo();

  r.Scrivi("\\par {\\b Affidabilità dei codici di calcolo} ");
  r.Scrivi(
      "\\par Un attento esame preliminare della documentazione a corredo del programma ha consentito di valutarne "
      "l'affidabilità. La documentazione descrive le basi teoriche, gli algoritmi impiegati e i campi d'impiego del "
      "programma. Il produttore ha verificato l'affidabilità e la robustezza del codice di calcolo su un numero "
      "significativo di casi prova, confrontandone i risultati con soluzioni teoriche.");
  r.Scrivi("\\par");

  r.Scrivi("\\par {\\b Modalità di presentazione dei risultati} ");
  r.Scrivi(
      "\\par La relazione di calcolo strutturale presenta i dati in modo da garantirne la leggibilità, la corretta "
      "interpretazione e la riproducibilità; i dati di ingresso e i risultati sono riportati in tabelle.");
  r.Scrivi("\\par");

  r.Scrivi("\\par {\\b Informazioni generali sull'elaborazione} ");
  r.Scrivi(
      "\\par Il programma esegue controlli automatici che segnalano gli errori di modellazione, il mancato rispetto "
      "dei limiti geometrici e di armatura e gli elementi che non superano le verifiche; i dati del modello "
      "strutturale sono mostrati in forma grafica e in tabelle.");
  r.Scrivi("\\par");

  r.Scrivi("\\par {\\b Giudizio motivato di accettabilità dei risultati} ");
  r.Scrivi(
      "\\par I risultati sono stati esaminati dal sottoscritto utente, anche mediante confronto con semplici calcoli "
      "tradizionali, e valutati con riguardo agli stati tensionali e deformativi e alle scelte di modellazione.");
  r.Scrivi(
      "\\par Il sottoscritto afferma pertanto che l'elaborazione è corretta e idonea al caso specifico, e che i suoi "
      "risultati sono validi e accettabili.");
  r.Scrivi("\\par");
  r.Scrivi("\\par");

  // Place and date sit at the left stop, 30, and the signature at 120. They need different stops,
  // hence two groups, with the first closed before the second opens.
  r.TabulazioniTipo(1, {30});
  r.Scrivi("\\par\\tab Luogo e data\\par");
  // The rule to write on is a run of 24 underscores; the signature below gets a longer one of 37.
  r.Scrivi("\\par\\tab " + std::string(24, '_'));
  r.ChiudiGruppo();
  r.TabulazioniTipo(1, {120});
  r.Scrivi("\\par\\tab Il progettista");
  r.ScriviF("\\par\\tab ( %s )\\par", progettista.c_str());
  r.Scrivi("\\par\\tab " + std::string(37, '_'));
  r.ChiudiGruppo();
}
