// The report of a project with displacement models, opened by a real word
// processor: the model chapters' headings, one row of each table and the
// sentences for the models left out, as a reader sees them.
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "ModelliProva.h"
#include "model/ProgettoDati.h"
#include "support/TestoDaRtf.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

using ConversioneModelli = ModelliProva;

// Writes one report to a temporary RTF, converts it to plain text through the installed word
// processor, then searches only the displacement chapters for headings and table rows.
TEST_F(ConversioneModelli, CapitoliDeiModelliLettiDaUnWordProcessor) {
  if (!ConvertitoriPresenti()) GTEST_SKIP() << "soffice o pdftotext non installati: conversione non provata";
  DatiProgetto.risultatiPresenti = 1;
  // A reference, not a copy: the zeros below must land in OpzioniRelazione itself, and before
  // ScriviRelazione runs, to have any bearing on the report.
  cRelazione& o = OpzioniRelazione;
  o.CapVerificheEsterne = o.CapVerificheRinforzi = o.CapVerificheComposte = 0;
  o.CapMetodi = o.CapDati = o.CapNTC = 0;
  const fs::path file = cartella / "modelli.rtf";
  {
    // Starts false, so the assertion after the constructor proves that the constructor set it. The
    // block ends the report object's life before the converter opens the file.
    bool aperto = false;
    RelazioneVELMO r(aperto, file.string(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    ASSERT_TRUE(aperto);
    ASSERT_TRUE(ScriviRelazione(r));
  }
  std::string errore;
  const std::string testo = TestoDaRtf(file, errore);
  ASSERT_FALSE(testo.empty()) << errore;
  // The conversion is expected to leave modelli.pdf beside the RTF. The copy is made only when the
  // variable is set, and replaces the one from an earlier run.
  if (const char* binari = std::getenv("VELMO_BINARY_DIR"))
    fs::copy_file(fs::path(file).replace_extension(".pdf"), fs::path(binari) / "relazione-modelli.pdf",
                  fs::copy_options::overwrite_existing);
  // find returns npos when the heading is missing, and substr would throw on that. Clamped to the
  // size it yields an empty string, which the next assertion reports with the whole text.
  const std::string modelli = testo.substr(std::min(testo.find("Risultati spostamenti"), testo.size()));
  ASSERT_FALSE(modelli.empty()) << testo;
  for (const char* titolo :
       {"Elenco superfici calcolate agli spostamenti", "Modello statico", "Sintesi risultati", "Spostamenti blocchi",
        "Spostamenti nodi", "Sforzo rinforzi", "Tensioni interfacce", "Modello dinamico",
        "Sintesi risultati modello dinamico", "Modello analisi modale", "Risultati analisi modale",
        "Modello n° 1 - Cuneo_C1_I1", "Spostamenti blocchi al tempo t = 0.2600 [s]",
        "Sforzo nei rinforzi al tempo t = 0.2600 [s]"})
    EXPECT_NE(modelli.find(titolo), std::string::npos) << titolo;
  // Rows are patterns because the column gaps vary in the converted text: \s+ takes any gap, and
  // \n\s*1 ties the row number to the start of a line. In the modal row 39.478418 is the square of
  // 6.283185.
  for (const char* riga : {
           R"(n°\s+Forma\s+IS\s+IC\s+DC\s+Nome\s+Statica\s+Modale\s+Dinamica)",
           R"(\n\s*2\s+Planare \(cuneo\)\s+1\s+2\s+--\s+Cuneo_C2_I1\s+SI\s+NO\s+NO)",                        // list
           R"(Modello n° 4: la superficie e la combinazione del modello non corrispondono più)",
           R"(Modello n° 5: il file del modello \(muro_0004\.mgr\) non può essere letto)",
           R"(\n\s*1\s+Newton Raphson\s+1000\.00\s+-25000\.00\s+0\.00\s+0\.00\s+-0\.1234\s+0\.1500\s+-0\.2000\s+0\.2500\s+4321)",
           R"(\[kg\]\s+\[kg\]\s+\[kg\]\s+\[kg\]\s+\[cm\]\s+\[cm\]\s+\[cm\]\s+\[cm\]\s+\[kg\])",                // static units
           R"(\n\s*1\s+-?\d+\.\d\d\s+-?\d+\.\d\d\s+1\.230000\s+0\.000000\s+0\.572958)",                       // blocks
           R"(\n\s*1\s+4\.00; 1\.00\s+5\.00; 1\.00\s+120\.00)",                                               // forces
           R"(\n\s*1\s+0\.00; 0\.00\s+2\.00; 0\.00\s+-10\.00\s+-20\.00\s+3\.00\s+4\.00)",                     // interfaces
           R"(\n\s*1\s+NEWMARK\s+1000\s+0\.0100\s+0\.0000\s+2\s+0\s+50\.0000\s+0\.0000\s+-50\.0000\s+0\.0000\s+321\s+0\.2500)",
           R"(\n\s*1\s+-?\d+\.\d\d\s+-?\d+\.\d\d\s+2\.600000\s+2\.600000\s+1\.489690)",                       // step 26
           R"(Nota: il passo temporale dei risultati dinamici \(dt = 0\.0000 \[s\]\))",
           R"(\n\s*1\s+39\.478418\s+6\.283185\s+1\.000000\s+1\.000000\s+50\.00\s+10\.00\s+0\.00)",           // modal
       })
    EXPECT_TRUE(std::regex_search(modelli, std::regex(riga))) << riga << "\n" << modelli;
}

}  // namespace SPAZIO_PROVA
}  // namespace
