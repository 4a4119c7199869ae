// The report of each sample project (every structure type, every building
// code) read by a real word processor: LibreOffice converts it to PDF and
// pdftotext reads it back, so each heading, a value of each table and the
// accented words are looked for as a reader sees them.
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <utility>

#include "RelazioneProva.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "platform/Utf8.h"
#include "report/Relazione.h"
#include "support/ProgettoCampione.h"
#include "support/TestoDaRtf.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

struct Campione {
  const char* nome;
  int struttura;
  int codice;
};

// The wall type runs under all five codes; the two impact types run once each, since they mainly
// change which chapters appear.
constexpr Campione CAMPIONI[] = {
    {"spinta-dm88-ta", STRUTTURA_SPINTA, NORMATIVA_DM88_TA},
    {"spinta-dm88-sl", STRUTTURA_SPINTA, NORMATIVA_DM88_SL},
    {"spinta-ntc08-a1", STRUTTURA_SPINTA, NORMATIVA_NTC08_A1},
    {"spinta-ntc08-a2", STRUTTURA_SPINTA, NORMATIVA_NTC08_A2},
    {"spinta-ntc18", STRUTTURA_SPINTA, NORMATIVA_NTC18},
    {"colate-ntc18", STRUTTURA_IMPATTO_COLATE, NORMATIVA_NTC18},
    {"massi-ntc08-a2", STRUTTURA_IMPATTO_MASSI, NORMATIVA_NTC08_A2},
};

// A row of a table as pdftotext lays it out: the cells in order, blanks between.
std::string Riga(std::initializer_list<const char*> celle) {
  std::string r;
  for (const char* c : celle) {
    if (!r.empty()) r += R"(\s+)";
    // Each character with a meaning in a regex gets a backslash before it, $& being the character
    // matched. So "[m]" becomes "\[m\]" and the point in "38.000" matches a point alone.
    r += std::regex_replace(std::string(c), std::regex(R"([.*+?()\[\]{}|^$\\])"), R"(\$&)");
  }
  return r;
}

// Keeps the global project and options aside while the test installs its own. SetUp moves the
// project out instead of copying it, so Prepara must fill ProgettoCorrente before a report is
// written.
class RelazioneCampioniPdf : public RelazioneProva {
protected:
  void SetUp() override {
    RelazioneProva::SetUp();
    progetto_ = std::move(ProgettoCorrente);
    opzioni_ = OpzioniRelazione;
  }
  void TearDown() override {
    ProgettoCorrente = std::move(progetto_);
    OpzioniRelazione = opzioni_;
    RelazioneProva::TearDown();
  }

  // The sample project as `c` asks, with a located seismic site, and the
  // report options that leave out the result chapters.
  void Prepara(const Campione& c) {
    // The new project comes first; the code and the coefficients that depend on it are then
    // written over the sample's values.
    ProgettoCorrente = campione::Crea({.tipoStruttura = c.struttura});
    DatiProgetto.normativa = c.codice;
    ImpostaCoeffStatici(CoeffStatici, c.codice);
    ImpostaCoeffSismici(CoeffSismici, c.codice);
    CopiaInBuffer(DatiGenerali.progettista, sizeof DatiGenerali.progettista, "Ing. Nicolò Rossi");
    // Under the N.T.C. a zero agSuGSLU would make the report declare a static analysis, and a
    // latitude near zero would leave out the site block, so the seismic rows expected below would
    // be missing.
    OpzioniSisma.agSuGSLU = 20.0;
    OpzioniSisma.agSLU = 2.5;
    ParSisma.Latitudine = 46.5;
    ParSisma.Longitudine = 11.35;
    OpzioniRelazione = cRelazione{};
    OpzioniRelazione.CapVerificheEsterne = OpzioniRelazione.CapVerificheRinforzi =
        OpzioniRelazione.CapVerificheComposte = 0;
    OpzioniRelazione.CapModelloStatico = OpzioniRelazione.CapModelloModale = OpzioniRelazione.CapModelloDinamico = 0;
  }

private:
  Progetto progetto_;
  cRelazione opzioni_;
};

TEST_F(RelazioneCampioniPdf, OgniCapitoloLettoDaUnWordProcessor) {
  if (!ConvertitoriPresenti()) GTEST_SKIP() << "soffice o pdftotext non installati: conversione non provata";
  std::vector<fs::path> file;
  std::vector<std::vector<std::string>> titoli;
  for (const Campione& c : CAMPIONI) {
    Prepara(c);
    file.push_back(File((std::string(c.nome) + ".rtf").c_str()));
    bool aperto = false;
    // All the reports are written before a single conversion call. The object r ends with each
    // turn of the loop, so its headings are copied out while it still exists.
    RelazioneVELMO r(aperto, file.back(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    ASSERT_TRUE(aperto);
    ASSERT_TRUE(ScriviRelazione(r));
    titoli.push_back(r.Titoli());
  }
  std::string errore;
  const std::vector<std::string> testi = TestiDaRtf(file, errore);
  // A failed conversion stops here with its reason, before testi is indexed by the position of the
  // file.
  ASSERT_EQ(testi.size(), file.size()) << errore;
  for (size_t k = 0; k < file.size(); ++k) {
    const Campione& c = CAMPIONI[k];
    const std::string& testo = testi[k];
    SCOPED_TRACE(c.nome);
    // The PDF is taken from beside its RTF, under the same stem, and copied out for reading by
    // eye.
    if (const char* binari = std::getenv("VELMO_BINARY_DIR"))
      fs::copy_file(fs::path(file[k]).replace_extension(".pdf"), fs::path(binari) / (std::string(c.nome) + ".pdf"),
                    fs::copy_options::overwrite_existing);
    if (std::getenv("VELMO_STAMPA_TESTO")) std::printf("%s\n", testo.c_str());

    for (const std::string& t : titoli[k]) EXPECT_NE(testo.find(t), std::string::npos) << t;

    const bool spinta = c.struttura == STRUTTURA_SPINTA, colata = c.struttura == STRUTTURA_IMPATTO_COLATE;
    // Relies on the order of the constants: the N.T.C. codes follow the two DM88 ones.
    const bool ntc = c.codice >= NORMATIVA_NTC08_A1;
    // These rows are expected in all seven reports; the blocks below add those that depend on the
    // structure or the code.
    std::vector<std::string> righe = {
        Riga({"Progettista:", "Ing. Nicolò Rossi"}),
        Riga({"Impresa:", "Impresa è"}),
        Riga({"Ghiaia", "17.6523", "19.6136", "38.000", "20.000", "0.125", "0.000"}),
        Riga({"1", "0.00", "0.00", "2", "-3.00", "0.00", "3", "-3.00", "-4.00"}),
        Riga({"Geogriglia 2", "49.0340", "1.00"}),
        Riga({"1", "0.50", "0.75", "2", "--", "--"}),
        Riga({"3", "-1.25", "rinforzo 1", "4.50", "0.50", "1.00", "0.90", "--"}),
        Riga({"1.00", "6.00", "4.9034", "4.9034"}),
        Riga({"2.00", "0.0000", "9.8068"}),
        Riga({"1", "Condizione 1", "0.70", "0.50", "0.20"}),
        Riga({"Quota terreno rispetto al piano di posa", "[m]", "0.50"}),
        Riga({"Le verifiche di capacità portante sono state eseguite con il metodo di VESIC."}),
        Riga({"Le verifiche di stabilità globale e di compound sono state eseguite con il metodo di BISHOP."}),
        Riga({"1", "-10.00", "-3.00", "2", "20.00", "-1.00"}),
    };
    if (!colata) {
      righe.push_back(Riga({"Velocità onde di taglio, espressa in [m/s]"}));
      righe.push_back(Riga({"2", "2.00", "0.000", "Ghiaia"}));
      righe.push_back(Riga({"1", "5.00", "0.00", "2", "8.00", "1.00", "3", "20.00", "3.00"}));
      righe.push_back(Riga({"Normative di riferimento"}));
    } else {
      righe.push_back(Riga({"Altezza", "2.50 [m]"}));
      righe.push_back(Riga({"Velocità", "1.00 [m/s]"}));
    }
    if (spinta) {
      righe.push_back(Riga({"Coefficiente di sicurezza alla stabilità locale sismica", "1.30"}));
      righe.push_back(Riga({"Combinazione n° 2 -"}));
      // With allowable stresses the row has one coefficient. The other codes print two and the
      // effect, so a search for the short row alone would not notice missing columns.
      righe.push_back(c.codice == NORMATIVA_DM88_TA ? Riga({"Condizione 1", "1.50"})
                                                    : Riga({"Condizione 1", "1.50", "1.50", "Sfavorevole"}));
    }
    if (spinta && ntc) {
      righe.push_back(Riga({"Capacità portante della fondazione", "1.00", "1.00"}));
      righe.push_back(Riga({"Peso dell'unità di volume"}));
    }
    // Written as a raw pattern, not through Riga, because the subscript may come back with or
    // without a blank after the letter.
    if (c.codice != NORMATIVA_DM88_TA) righe.push_back(R"(Ψ\s*0, Ψ\s*1, Ψ\s*2\s+Coefficienti di combinazione)");
    if (!colata && ntc) {
      // Greek letters are text a reader finds, not a symbol font's private characters.
      righe.push_back(Riga({"Coefficiente di riduzione"}) + R"(\s+β\s*m\s+0\.20\s+0\.20)");
      // The line before the table ends where the table begins.
      righe.push_back(R"(Vita di riferimento\s+50 anni *\n)");
      righe.push_back(Riga({"Periodo inizio tratto spettro a velocità costante", "Tc*", "0.37", "0.37", "[s]"}));
      righe.push_back(Riga({"Latitudine", "46.500000"}));
      righe.push_back(Riga({"Il sottoscritto Ing. Nicolò Rossi, in qualità di calcolatore"}));
      righe.push_back(Riga({"( Ing. Nicolò Rossi )"}));
    }
    if (!colata && !ntc) righe.push_back(Riga({"Coeff. di intensità sismica orizzontale", "7.00", "[%]"}));
    // Each pattern is searched in the whole text, so this proves presence and the order of cells
    // within a row, not the order of the rows.
    for (const std::string& r : righe) EXPECT_TRUE(std::regex_search(testo, std::regex(r))) << r;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
