// The theory chapters of each structure type and the seismic data sheet with
// and without results, read by a real word processor: LibreOffice converts
// them to PDF and pdftotext reads them back.
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <utility>

#include "RelazioneProva.h"
#include "SchedaProva.h"
#include "displacement/GestioneModelli.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "model/Risultati.h"
#include "platform/Utf8.h"
#include "report/Relazione.h"
#include "report/SchedaSismica.h"
#include "support/ProgettoCampione.h"
#include "support/TestoDaRtf.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Reports are generated from the global project and options, so both are parked in members during
// a test and put back afterwards; the helpers can then overwrite the globals freely.
class TeoriaSchedaPdf : public RelazioneProva {
protected:
  void SetUp() override {
    RelazioneProva::SetUp();
    // The project is moved out rather than copied, so ProgettoCorrente has no usable content until
    // Teoria or Scheda assigns a sample to it.
    progetto_ = std::move(ProgettoCorrente);
    opzioni_ = OpzioniRelazione;
  }
  void TearDown() override {
    // Teoria leaves a key in this list, which must not reach the next test.
    ElencoModelli.Azzera();
    ProgettoCorrente = std::move(progetto_);
    OpzioniRelazione = opzioni_;
    RelazioneProva::TearDown();
  }

  // The theory chapters alone of a sample project of structure type `tipo`.
  void Teoria(const fs::path& file, int tipo, int codice, int portanza) {
    ProgettoCorrente = campione::Crea({.risultati = false, .tipoStruttura = tipo});
    DatiProgetto.normativa = codice;
    OpzioniAnalisi.metodoPortanza = portanza;
    OpzioniSisma.agSuGSLU = 20.0;
    // Starting from default options, four chapters are switched off; whatever else the defaults
    // print is what the text checks below see.
    OpzioniRelazione = cRelazione{};
    OpzioniRelazione.CapDatiGenerali = OpzioniRelazione.CapNormative = OpzioniRelazione.CapDati =
        OpzioniRelazione.CapCombinazioni = 0;
    ElencoModelli.Azzera();
    ElencoModelli.Chiavi.Aggiungi(TPOINT3D{0, 0, 0});
    bool aperto = false;
    RelazioneVELMO r(aperto, file, NOME_PROGRAMMA_RELAZIONE, false, 0);
    // An ASSERT here leaves only this helper, not the test that called it. The flag is filled in
    // by the constructor, so it is checked before anything is written.
    ASSERT_TRUE(aperto);
    ASSERT_TRUE(ScriviRelazione(r));
    titoli_.push_back(r.Titoli());
  }

  void Scheda(const fs::path& file, bool risultati) {
    ProgettoCorrente = campione::Crea({.risultati = risultati});
    DatiProgetto.normativa = NORMATIVA_NTC08_A1;
    ImpostaSitoDiProva();
    ASSERT_TRUE(EsportaSchedaSisma(file));
  }

  // One list of chapter titles for each theory report, in the order of the Teoria calls.
  std::vector<std::vector<std::string>> titoli_;

private:
  Progetto progetto_;
  cRelazione opzioni_;
};

// Letters of the Symbol font have no text in the PDF: formulas are looked
// for without them.
bool Trova(const std::string& testo, const char* regex) { return std::regex_search(testo, std::regex(regex)); }

TEST_F(TeoriaSchedaPdf, LettiDaUnWordProcessor) {
  if (!ConvertitoriPresenti()) GTEST_SKIP() << "soffice o pdftotext non installati: conversione non provata";
  // The order matters: 0 to 2 are the theory reports, 3 the sheet with results, 4 the one without.
  // The texts read back are picked by the same indexes.
  const std::vector<fs::path> file = {File("teoria-spinta.rtf"), File("teoria-colate.rtf"), File("teoria-massi.rtf"),
                                      File("scheda-risultati.rtf"), File("scheda-senza.rtf")};
  // The last argument selects the bearing capacity method, as the checks below show: 2 prints
  // HANSEN, 1 MEYERHOF and 0 TERZAGHI.
  Teoria(file[0], STRUTTURA_SPINTA, NORMATIVA_NTC18, 2);
  Teoria(file[1], STRUTTURA_IMPATTO_COLATE, NORMATIVA_NTC18, 1);
  Teoria(file[2], STRUTTURA_IMPATTO_MASSI, NORMATIVA_DM88_TA, 0);
  Scheda(file[3], true);
  Scheda(file[4], false);
  std::string errore;
  // All five files are converted in one call. The size check comes before any indexing, and prints
  // the converter's error if texts are lacking.
  const std::vector<std::string> testi = TestiDaRtf(file, errore);
  ASSERT_EQ(testi.size(), file.size()) << errore;
  for (size_t k = 0; k < file.size(); ++k) {
    // On request the PDFs are kept for a look by eye. Each is taken from beside its RTF under the
    // same name, teoria-spinta.rtf giving teoria-spinta.pdf; the extension is changed on a copy of
    // the path.
    if (const char* binari = std::getenv("VELMO_BINARY_DIR"))
      fs::copy_file(fs::path(file[k]).replace_extension(".pdf"), fs::path(binari) / file[k].filename().replace_extension(".pdf"),
                    fs::copy_options::overwrite_existing);
    if (std::getenv("VELMO_STAMPA_TESTO")) std::printf("%s\n", testi[k].c_str());
  }
  // Only the theory reports recorded titles, so this loop stops at three and leaves the two sheets
  // out.
  for (size_t k = 0; k < titoli_.size(); ++k)
    for (const std::string& t : titoli_[k]) EXPECT_NE(testi[k].find(t), std::string::npos) << t;

  const std::string &spinta = testi[0], &colate = testi[1], &massi = testi[2];
  EXPECT_TRUE(Trova(spinta, R"(Effettuando il calcolo tramite le NTC 2018 è necessario)"));
  EXPECT_TRUE(Trova(spinta, R"(Terreno a bassa permeabilità:)"));
  EXPECT_TRUE(Trova(spinta, R"(metodo di HANSEN)"));
  EXPECT_TRUE(Trova(spinta, R"(5\.14)"));
  EXPECT_TRUE(Trova(spinta, R"(metodo di Bishop\.)"));
  EXPECT_TRUE(Trova(spinta, R"(10x10)"));
  EXPECT_TRUE(Trova(spinta, R"(L’implementazione nel software Velmo)"));
  // \S* covers the place of a Symbol letter: the formula matches whether nothing or some glyph
  // comes out between the two asterisks.
  EXPECT_TRUE(Trova(colate, R"(F = 9/2\*\S*\*g\*h\*h)"));
  EXPECT_TRUE(Trova(colate, R"(metodo di MEYERHOF)"));
  EXPECT_TRUE(Trova(colate, R"(Fattori di capacità portante)"));
  // The debris flow report must leave this chapter out, hence the one negative check among the
  // theory texts.
  EXPECT_FALSE(Trova(colate, R"(Verifica alla stabilità globale)"));
  EXPECT_TRUE(Trova(massi, R"(metodo di TERZAGHI)"));
  EXPECT_TRUE(Trova(massi, R"(= arctg\(C\))"));
  EXPECT_TRUE(Trova(massi, R"(Questa verifica ha significato solo\s+per fondazione superficiale)"));

  // What is checked here comes from the project and its site, so it must be present with or
  // without results.
  for (size_t k : {3u, 4u}) {
    const std::string& s = testi[k];
    SCOPED_TRACE(file[k].filename().string());
    // Columns are matched with \s+ because the gap between cells varies in the extracted text. The
    // SLV row agrees with the reference life of 75 years: -75 / ln(1 - 0.10) is 711.8, printed as
    // 712.
    for (const char* r : {"ATTENZIONE!", "Opera progettuale", "Localizzazione", "Identificazione progetto",
                          "Effetti di sito", "Sistema strutturale", R"(Comune\s+Bolzano)", R"(Latitudine\s+46\.500000)",
                          R"(CU\s+1\.50)", R"(Tipo di spettro\s+PVR\s+TR\s+AG\s+F0\s+SS)",
                          R"(SLV\s+0\.10\s+712\s+0\.25\s+2\.43\s+1\.20)", R"(Vita di riferimento \[anni\]\s+75)",
                          R"(nuove costruzioni\s+0\.367)", R"(dimensionamento strutturale)", R"(Terra armata)",
                          R"(Pericolosità sismica)"})
      EXPECT_TRUE(Trova(s, r)) << r;
  }
  // Answers apart from the questions, however close to a tab stop these end.
  EXPECT_TRUE(Trova(testi[3], R"(delle NTC\?\s+SI)"));
  EXPECT_TRUE(Trova(testi[3], R"(dell'opera:\s+Terra armata)"));
  EXPECT_TRUE(Trova(testi[3], R"(Capacità sismica in termini di PGA/g\s+0\.495)"));
  // The ratio agrees with the two accelerations: 0.495 / 0.367 is 1.349, printed as 1.35.
  EXPECT_TRUE(Trova(testi[3], R"(in termini di PGA\)\s+1\.35)"));
  EXPECT_FALSE(Trova(testi[3], "ANALISI NON PRESENTE"));
  EXPECT_TRUE(Trova(testi[4], "ANALISI NON PRESENTE! I DATI ESPORTATI SONO INCOMPLETI"));
  EXPECT_FALSE(Trova(testi[4], "Prestazionalità"));
}

}  // namespace SPAZIO_PROVA
}  // namespace
