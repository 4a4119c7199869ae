// A generated report opened by a real word processor: converted to PDF with
// LibreOffice and read back as text.
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "RelazioneProva.h"
#include "report/Table.h"
#include "report/TestoRtf.h"

namespace fs = std::filesystem;

namespace {

bool ComandoPresente(const char* nome) { return std::system(("command -v " + std::string(nome) + " >/dev/null 2>&1").c_str()) == 0; }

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
  t.RigaUnita(r, "#kN/m³#°");
  t.RigaCorpo(r, TestoRtf(NOME_UTENTE) + "#18,50#30,00");
  t.RigaCorpo(r, "Ghiaia#19,00#35,00");
  t.Chiudi(r);
  r.TabulazioniTipo(0, {40});
  r.Scrivi("Coesione\\tab 5,00 kPa\\par ");
  r.ChiudiGruppo();
  r.Scrivi("\\par}");
}

}  // namespace

TEST_F(RelazioneProva, LettaDaUnWordProcessor) {
  if (!ComandoPresente("soffice")) GTEST_SKIP() << "soffice (LibreOffice) non installato: conversione non provata";
  ASSERT_TRUE(ComandoPresente("pdftotext")) << "pdftotext (poppler-utils) manca";
  {
    bool aperto = false;
    GeneratoreRelazione r(aperto, File(), "VELMO", false, 0);
    ASSERT_TRUE(aperto);
    ScriviDocumento(r);
    ASSERT_TRUE(r.Concludi());
  }
  const fs::path dir = cartella.Percorso();
  const std::string converti = "cd " + dir.string() + " && timeout 300 soffice -env:UserInstallation=file://" +
                               (dir / "profilo").string() + " --headless --convert-to pdf --outdir " + dir.string() +
                               " rel.rtf >soffice.log 2>&1";
  ASSERT_EQ(std::system(converti.c_str()), 0) << LeggiTesto(dir / "soffice.log");
  ASSERT_TRUE(fs::exists(dir / "rel.pdf")) << LeggiTesto(dir / "soffice.log");
  ASSERT_EQ(std::system(("pdftotext -layout " + (dir / "rel.pdf").string() + " " + (dir / "rel.txt").string()).c_str()), 0);
  if (const char* binari = std::getenv("VELMO_BINARY_DIR"))
    fs::copy_file(dir / "rel.pdf", fs::path(binari) / "relazione-prova.pdf", fs::copy_options::overwrite_existing);

  const std::string testo = LeggiTesto(dir / "rel.txt");
  for (const char* atteso : {"Orsekon s.r.l. * VELMO", "Relazione di calcolo", "Dati generali", "Terreni",
                             "Progettista: Ing. {Rossi} \\Bianchi\\ #1",
                             "Unità di misura: la verifica è soddisfatta, φ = 30°, γ ≤ 20 kN/m²"})
    EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
  for (const char* riga : {R"(Nome\s+Peso\s+Attrito)", R"(kN/m³\s+°)", R"(Ing\. \{Rossi\} \\Bianchi\\ #1\s+18,50\s+30,00)",
                           R"(Ghiaia\s+19,00\s+35,00)", R"(Coesione\s+5,00 kPa)"})
    EXPECT_TRUE(std::regex_search(testo, std::regex(riga))) << riga << "\n" << testo;
}
