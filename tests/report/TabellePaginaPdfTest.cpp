// A table's title, header and units rows read by a real word processor at
// every height of the page: LibreOffice lays the document out, pdftotext reads
// it back page by page, and the title is on the page of the table's first row.
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "RelazioneProva.h"
#include "model/Progetto.h"
#include "report/RelazioneDatiCarichi.h"
#include "support/ProgettoCampione.h"
#include "support/TestoDaRtf.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// The space before the load chapter, in twips, section by section: from a
// table well up the page to one pushed past its foot, a line's fraction at a time.
constexpr int SPAZIO_MINIMO = 9000;
constexpr int PASSO = 120;
constexpr int SEZIONI = 40;

// The pages of a text pdftotext laid out, at its form feeds.
std::vector<std::string> Pagine(const std::string& testo) {
  std::vector<std::string> pagine(1);
  for (char c : testo) {
    if (c == '\f')
      pagine.emplace_back();
    else
      pagine.back() += c;
  }
  return pagine;
}

// The first page from `da` on that holds `regex`; -1 when none does.
int Pagina(const std::vector<std::string>& pagine, int da, const std::regex& regex) {
  for (int p = da; p < static_cast<int>(pagine.size()); ++p)
    if (std::regex_search(pagine[static_cast<size_t>(p)], regex)) return p;
  return -1;
}

class TabellePaginaPdf : public RelazioneProva {
protected:
  void SetUp() override {
    RelazioneProva::SetUp();
    progetto_ = std::exchange(ProgettoCorrente, campione::Crea({.risultati = false}));
  }
  void TearDown() override {
    ProgettoCorrente = std::move(progetto_);
    RelazioneProva::TearDown();
  }

private:
  Progetto progetto_;
};

TEST_F(TabellePaginaPdf, TitoloETestataConLaPrimaRiga) {
  if (!ConvertitoriPresenti()) GTEST_SKIP() << "soffice o pdftotext non installati: conversione non provata";
  {
    bool aperto = false;
    GeneratoreRelazione r(aperto, File(), "VELMO", false, 0);
    ASSERT_TRUE(aperto);
    // Each section on a page of its own: a marker line of exact height, then
    // the load chapter, whose distributed loads are a titled table with
    // header and units rows.
    for (int k = 0; k < SEZIONI; ++k) {
      if (k > 0) r.Scrivi("\\page ");
      r.ScriviF("\\pard\\sl-%d\\slmult0 Sezione %d\\par\\pard ", SPAZIO_MINIMO + k * PASSO, k);
      ScriviCondizioniCarico(r);
    }
    r.Scrivi("\\par}");
    ASSERT_TRUE(r.Concludi());
  }
  std::string errore;
  const std::string testo = TestoDaRtf(File(), errore);
  ASSERT_FALSE(testo.empty()) << errore;
  if (const char* binari = std::getenv("VELMO_BINARY_DIR"))
    fs::copy_file(cartella / "rel.pdf", fs::path(binari) / "tabelle-pagina.pdf", fs::copy_options::overwrite_existing);

  const std::vector<std::string> pagine = Pagine(testo);
  const std::regex titolo("Carichi distribuiti"), primaRiga(R"(1\.00\s+6\.00\s+4\.9034\s+4\.9034)");
  int spostate = 0;
  for (int k = 0; k < SEZIONI; ++k) {
    SCOPED_TRACE(k);
    const int inizio = Pagina(pagine, 0, std::regex("Sezione " + std::to_string(k) + "\\b"));
    ASSERT_GE(inizio, 0);
    const int t = Pagina(pagine, inizio, titolo), riga = Pagina(pagine, inizio, primaRiga);
    ASSERT_GE(t, 0);
    EXPECT_EQ(t, riga) << pagine[static_cast<size_t>(t)];
    if (t > inizio) ++spostate;
  }
  // The sections ran the table past the foot of the page.
  EXPECT_GT(spostate, 0);
  EXPECT_LT(spostate, SEZIONI);
}

}  // namespace SPAZIO_PROVA
}  // namespace
