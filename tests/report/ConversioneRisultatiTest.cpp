// The result chapters of the report of each kind of sample project, opened by
// a real word processor: every chapter's heading and one value of each table
// as a reader sees them.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <utility>

#include "RisultatiProva.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "report/Relazione.h"
#include "support/RisultatiCampione.h"
#include "support/RisultatiCompostiCampione.h"
#include "support/TestoDaRtf.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// One sample project with what its report must and must not show. apri loads the project and may
// adjust the options, so it has to run after they are reset and before the report is written.
struct Caso {
  const char* nome;
  std::function<void()> apri;
  std::vector<const char*> titoli;
  std::vector<const char*> assenti;
  std::vector<const char*> valori;  // one line of each table, as a pattern
};

// What every report with results holds, whatever the structure.
const std::vector<const char*> SINTESI = {"Risultati", "Sintesi - Fattori di sicurezza", "Verifiche esterne",
                                          "Risultati spinta", "Risultanti al piano di posa",
                                          "Verifica a carico limite", "Verifiche interne", "Risultati rinforzi",
                                          "Meccanismi di rottura", "Meccanismo rottura planare"};

// ASSERT_TRUE needs a function returning void. When it fails it leaves only this function: the
// test is marked as failed, but the caller goes on.
void ApriCampione(int tipoStruttura) {
  risultati_campione::Opzioni o;
  o.tipoStruttura = tipoStruttura;
  ASSERT_TRUE(risultati_campione::Apri(o));
}

// Takes v by value, so the shared lists SINTESI and valoriComuni stay as they are. Only pointers
// are copied, which is enough for string literals.
std::vector<const char*> Con(std::vector<const char*> v, std::initializer_list<const char*> altri) {
  v.insert(v.end(), altri);
  return v;
}

using ConversioneRisultati = RisultatiProva;

// Works in two passes: the first writes a report for each case, the second checks the texts after
// a single conversion call for all the files.
TEST_F(ConversioneRisultati, CapitoliDeiRisultatiLettiDaUnWordProcessor) {
  if (!ConvertitoriPresenti()) GTEST_SKIP() << "soffice o pdftotext non installati: conversione non provata";
  // Rows hold together numerically: 8776 and 4794 are the components of 10000 at 28.65 degrees,
  // 4123 is the resultant of 4000 and 1000, and 1800.00 over 1000.00 gives 1.800. A pattern ending
  // in \s*\n also fails if the row has a further column.
  const std::vector<const char*> valoriComuni = {
      R"(IC\s+FSScor\s+FSQlim\s+FSRib\s+FSStab)",
      R"(\n\s*1\s+1\.250\s+2\.500\s+1\.500\s+1\.200\s*\n)",                       // external summary
      R"(\n\s*2\s+0\.900\s+2\.000\s+1\.000\s+1\.400\s*\n)",                       // internal summary
      R"(Spinta statica\s+10000\s+8776\s+4794\s+-3\.00; 2\.50\s+28\.65)",          // thrust
      R"(\n\s*1\s+4123\s+14\.04\s+4000\s+1000\s+1000\s+20000\s+0\.125\s+15000\s+45000)",  // resultants
      R"(\n\s*1\s+4000\s+90000\s+0\.750\s+1\.500\s+3\.50\s+30\.14\s+18\.40\s+15\.67)",    // bearing capacity
      R"(\n\s*1\s+1000\.00\s+700\.00\s+800\.00\s*\n)",                             // forces
      R"(1000\.00\s+1800\.00\s+1\.800\s+4000\.00\s+4\.000\s+2000\.00\s+2\.000\s+1\.50\s+2\.50)",  // planar
  };
  // assenti matters as much as titoli: it catches a chapter printed for a structure that should
  // not have it. The added rows carry ratios too, such as 1000.00 / 700.00 = 1.429 and 600.00 /
  // 102.00 = 5.882.
  const Caso casi[] = {
      {"spinta", [] { ApriCampione(STRUTTURA_SPINTA); },
       Con(SINTESI, {"Fattori di sicurezza delle superfici analizzate", "Stabilità globale terra armata + terreno",
                     "Meccanismo rottura doppio cuneo", "Verifiche composte",
                     "Fattori di sicurezza delle superfici interne alla terra armata",
                     "Stabilità globale della terra armata"}),
       {"Risultati impatti"},
       Con(valoriComuni, {R"(\n\s*1\s+1\.00\s+8\.00\s+10\.00\s+-5\.00\s+6\.00\s+1\.200)",  // surface lists
                          R"(700\.00\s+1000\.00\s+1\.429\s+1500\.00\s+2\.143\s+3000\.00\s+2\.857)",  // double wedge
                          R"(IC\s+FSComp)"})},
      {"colate", [] { ApriCampione(STRUTTURA_IMPATTO_COLATE); }, Con(SINTESI, {"Risultati impatti"}),
       {"Stabilità globale terra armata + terreno", "Meccanismo rottura doppio cuneo",
        "Stabilità globale della terra armata"},
       Con(valoriComuni, {R"(1\.00\s+1000\.00\s+2500\.00\s+2\.50\s+1500\.00\s+6000\.00\s+4\.00)"})},
      {"massi", [] { ApriCampione(STRUTTURA_IMPATTO_MASSI); },
       Con(SINTESI, {"Stabilità globale terra armata + terreno", "Meccanismo rottura doppio cuneo"}),
       {"Risultati impatti", "Stabilità globale della terra armata"}, valoriComuni},
      {"composte e doppio cuneo",
       [] {
         // The two settings follow Apri so that they hold whatever it loads.
         composti::Apri();
         DatiProgetto.normativa = NORMATIVA_DM88_TA;
         OpzioniRelazione.ModoCerchiEsterni = 0;
       },
       {"Stabilità globale terra armata + terreno", "Meccanismo rottura doppio cuneo",
        "Meccanismo rottura rotazionale", "Verifiche composte", "Stabilità globale della terra armata"},
       {"Risultati impatti"},
       {R"(Superficie di scorrimento n° 1 - Fs = )",
        R"(Cerchio n° 2 - Centro \(1\.25; 6\.50\) - Raggio 8\.75 - Intersezione profilo valle \(-4\.00; -2\.00\))",
        R"(\n\s*1\s+\d+\s+-?\d+\.\d{3}\s+-?\d+\.\d{3}\s+\d+\.\d\d\s+\d+\.\d\d\s+\d+\.\d\d\s+-?\d+\s+-?\d+\s+-?\d+\s+-?\d+)",  // slices
        R"(102\.00\s+600\.00\s+5\.882\s+500\.00\s+4\.902)"}},
  };
  std::vector<fs::path> file;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Back to the defaults for each case, so nothing set for one report reaches the next. It must
    // precede apri, since the last case changes ModoCerchiEsterni there.
    OpzioniRelazione = cRelazione{};
    OpzioniRelazione.ElencoFsEsterne = OpzioniRelazione.ElencoFsComposte = 1;
    c.apri();
    // The size is read before the push, so the names run from risultati-0.rtf to risultati-3.rtf
    // in the order of casi.
    file.push_back(cartella / ("risultati-" + std::to_string(file.size()) + ".rtf"));
    bool aperto = false;
    RelazioneVELMO r(aperto, file.back().string(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    ASSERT_TRUE(aperto);
    ASSERT_TRUE(ScriviRelazione(r));
  }
  std::string errore;
  const std::vector<std::string> testi = TestiDaRtf(file, errore);
  // The loop below uses one index for file, casi and testi, so a missing text has to stop the test
  // here.
  ASSERT_EQ(testi.size(), file.size()) << errore;
  for (size_t k = 0; k < file.size(); ++k) {
    const Caso& c = casi[k];
    SCOPED_TRACE(c.nome);
    if (const char* binari = std::getenv("VELMO_BINARY_DIR"))
      fs::copy_file(fs::path(file[k]).replace_extension(".pdf"),
                    fs::path(binari) / ("relazione-" + file[k].stem().string() + ".pdf"),
                    fs::copy_options::overwrite_existing);
    const std::string& testo = testi[k];
    // The line feeds on both sides ask for a line holding just this word, so "Risultati spinta"
    // does not match. If it is missing, the clamp gives an empty string instead of an exception,
    // and the assertion below fails.
    const std::string risultati = testo.substr(std::min(testo.find("\nRisultati\n"), testo.size()));
    ASSERT_FALSE(risultati.empty());
    for (const char* titolo : c.titoli) EXPECT_NE(risultati.find(titolo), std::string::npos) << titolo;
    // Searched only from the results onwards: the same words earlier in the report do not count.
    for (const char* titolo : c.assenti) EXPECT_EQ(risultati.find(titolo), std::string::npos) << titolo;
    for (const char* valore : c.valori)
      EXPECT_TRUE(std::regex_search(risultati, std::regex(valore))) << valore << "\n" << risultati;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
