// A generated report opened by a real word processor: converted to PDF with
// LibreOffice and read back as text.
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "RelazioneProva.h"
#include "report/Table.h"
#include "report/TestoRtf.h"
#include "support/TestoDaRtf.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Braces and backslashes are RTF syntax and # separates the cells of a table row, so this name
// breaks the document wherever it is written without TestoRtf.
const std::string NOME_UTENTE = "Ing. {Rossi} \\Bianchi\\ #1";

void ScriviDocumento(GeneratoreRelazione& r) {
  r.Titolo("Dati generali", 0, 1);
  r.ApriParagrafo(0);
  r.Scrivi("\\par Progettista: " + TestoRtf(NOME_UTENTE) + "\\par ");
  r.Scrivi("Unità di misura: la verifica è soddisfatta, φ = 30°, γ ≤ 20 kN/m²\\par ");
  r.ChiudiParagrafo();
  r.Titolo("Terreni", 1, 1);
  TABLE t;
  t.Definisci(3, "CCC", "LRR", nullptr);
  t.RigaTestata(r, "Nome#Peso#Attrito");
  // The leading # leaves the first cell empty, so the units fall under Peso and Attrito.
  t.RigaUnita(r, "#kN/m³#°");
  // TestoRtf also escapes the # inside the name; otherwise the row would split into four cells
  // instead of three.
  t.RigaCorpo(r, TestoRtf(NOME_UTENTE) + "#18,50#30,00");
  t.RigaCorpo(r, "Ghiaia#19,00#35,00");
  t.Chiudi(r);
  // Opens a group that ChiudiGruppo closes; the tab in the next line stops at 40 mm.
  r.TabulazioniTipo(0, {40});
  r.Scrivi("Coesione\\tab 5,00 kPa\\par ");
  r.ChiudiGruppo();
  // The prologue leaves the outermost {\rtf1 group open and Concludi adds no brace, so the writer
  // of the document closes it here.
  r.Scrivi("\\par}");
}

TEST_F(RelazioneProva, LettaDaUnWordProcessor) {
  if (!ConvertitoriPresenti()) GTEST_SKIP() << "soffice o pdftotext non installati: conversione non provata";
  {
    bool aperto = false;
    GeneratoreRelazione r(aperto, File(), "VELMO", false, 0);
    ASSERT_TRUE(aperto);
    ScriviDocumento(r);
    // Needed before the conversion: a document destroyed without Concludi is abandoned and leaves
    // no new file.
    ASSERT_TRUE(r.Concludi());
  }
  std::string errore;
  const std::string testo = TestoDaRtf(File(), errore);
  ASSERT_FALSE(testo.empty()) << errore;
  if (const char* binari = std::getenv("VELMO_BINARY_DIR"))
    fs::copy_file(cartella / "rel.pdf", fs::path(binari) / "relazione-prova.pdf", fs::copy_options::overwrite_existing);
  // The first two strings come from the page header written by the constructor, the others from
  // ScriviDocumento.
  for (const char* atteso : {"Orsekon s.r.l. * VELMO", "Relazione di calcolo", "Dati generali", "Terreni",
                             "Progettista: Ing. {Rossi} \\Bianchi\\ #1",
                             "Unità di misura: la verifica è soddisfatta, φ = 30°, γ ≤ 20 kN/m²"})
    EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
  for (const char* riga : {R"(Nome\s+Peso\s+Attrito)", R"(kN/m³\s+°)", R"(Ing\. \{Rossi\} \\Bianchi\\ #1\s+18,50\s+30,00)",
                           R"(Ghiaia\s+19,00\s+35,00)", R"(Coesione\s+5,00 kPa)"})
    EXPECT_TRUE(std::regex_search(testo, std::regex(riga))) << riga << "\n" << testo;
}

}  // namespace SPAZIO_PROVA
}  // namespace
