// Result files: the static results record, the dynamic headers and steps,
// and the values derived from them.
#include <gtest/gtest.h>

#include <filesystem>

#include "displacement/GestioneModelli.h"
#include "displacement/GraficoSpostamenti.h"
#include "model/ProgettoCarichi.h"
#include "support/CartellaTemporanea.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
using namespace campione_modello;

// Each test writes result files into a temporary folder beside muro.vlm, reads them back through
// the current model, and checks both the values and what a refused read leaves alone. The project
// file itself is never written, because its path only serves to derive the side file names. The
// readers work on shared globals: the current geometry and model, the calculation combinations,
// and the two dynamic headers. SetUp therefore rebuilds the first three for every test, and a test
// that depends on a header in memory sets it itself.
class RisultatiTest : public ::testing::Test {
protected:
  void SetUp() override {
    GeometriaCorrente = Geometria();
    ModelloCorrente = Modello();
    CombinazioniCalcolo.assign(2, cCOMBINAZIONE{});
    CombinazioniCalcolo[1].sismica = 1;  // the model's combination: phase 1
  }
  void TearDown() override {
    LiberaModelloCorrente();
    CombinazioniCalcolo.clear();
  }
  cModello& M() { return *ModelloCorrente; }
  void Scrivi(const fs::path& p, const std::vector<uint8_t>& dati) { ScriviTuttoIlFile(p, {dati.begin(), dati.end()}); }
  // Results where every block moves by (0.1, 0.2), elements carry forze[3] = f.
  std::vector<uint8_t> Risultati(double f, int statoInterfacce) {
    // The values go into a fresh sample model, not the current one, so whatever a test later finds
    // in M() can only have come from the file.
    auto r = Modello();
    for (auto& e : r->elementi) *e.forze[3] = f;
    for (auto& s : r->interfacce) s.statoFase2 = statoInterfacce;
    // Three components per block: block 0 uses entries 0 and 1, block 1 entries 3 and 4, which is
    // why blocchi[1].spostamenti[1] later reads 0.2.
    Vettore u(12);
    *u[0] = *u[3] = 0.1;
    *u[1] = *u[4] = 0.2;
    return FileRisultati(*r, u);
  }
  CartellaTemporanea dir;
  fs::path progetto = dir / "muro.vlm";
};

// The model id and the accelerogram number are padded to four digits, and a longer number is kept
// whole (12345). Accelerogram -1 gives a wildcard over the model's .din files, whatever type is
// passed.
TEST_F(RisultatiTest, NomiDeiFileLaterali) {
  const fs::path p = fs::path("/p") / "muro.vlm";
  EXPECT_EQ(NomeFileRisultati(p, 5, 1), fs::path("/p/muro_0005_Res1.rmd"));
  EXPECT_EQ(NomeFileDinamica(p, 5, 1, 2), fs::path("/p/muro_0005_Soll_A0002.din"));
  EXPECT_EQ(NomeFileDinamica(p, 5, 0, 12345), fs::path("/p/muro_0005_Disp_A12345.din"));
  EXPECT_EQ(NomeFileDinamica(p, 5, 2, 7), fs::path("/p/muro_0005_All_A0007.din"));
  EXPECT_EQ(NomeFileDinamica(p, 5, 1, -1), fs::path("/p/muro_0005*.din"));
  // Names that are built must also be recognised as the model's own, so a change to the format has
  // to reach FileDelModello too.
  for (const auto& nome : {NomeFileRisultati(p, 5, 1), NomeFileDinamica(p, 5, 1, 2), NomeFileDinamica(p, 5, 2, 7)})
    EXPECT_TRUE(FileDelModello(nome.filename().string(), "muro", 5)) << nome;
}

TEST_F(RisultatiTest, RisultatiStaticiLettiUnaVoltaEApplicati) {
  Vettore u;
  std::string errore;
  EXPECT_EQ(M().LeggiRisultati(1, u, nullptr, progetto, &errore), 0);  // missing: a failure
  EXPECT_FALSE(errore.empty());
  EXPECT_EQ(M().CaricaRisultati(0, -1, progetto), 0);
  // -1 means that no results are applied; a failed load must leave it so, or the next request
  // would be taken as already served.
  EXPECT_EQ(M().caricatiTipo, -1);

  Scrivi(dir / "muro_0007_Res1.rmd", Risultati(55.0, 1));
  ASSERT_EQ(M().CaricaRisultati(0, -1, progetto), 1);
  EXPECT_EQ(M().caricatiTipo, 0);
  EXPECT_EQ(M().caricatiAccelerogramma, -1);
  EXPECT_EQ(*M().elementi[1].forze[3], 55.0);
  EXPECT_EQ(M().interfacce[0].statoFase2, 1);
  EXPECT_DOUBLE_EQ(*M().blocchi[1].spostamenti[1], 0.2);
  EXPECT_EQ(M().SpostamentoMassimo().x, 0.1);
  // Applied already: the file is not read again.
  fs::remove(dir / "muro_0007_Res1.rmd");
  // 0 is also what the missing file gave above: it says that nothing was loaded by this call, not
  // that the model has no results. The values from the first load must still be there.
  EXPECT_EQ(M().CaricaRisultati(0, -1, progetto), 0);
  EXPECT_EQ(*M().elementi[1].forze[3], 55.0);
}

TEST_F(RisultatiTest, UnFileDiRisultatiCortoOEstraneoNonCambiaIlModello) {
  const auto dati = Risultati(55.0, 1);
  const auto prima = FileModello(*GeometriaCorrente, M());
  // Empty, cut inside the first fields, cut further on, one byte short and one byte too long: the
  // length must match exactly, so trailing bytes are refused as well.
  for (size_t n : {size_t{0}, size_t{3}, dati.size() / 3, dati.size() / 2, dati.size() - 1, dati.size() + 1}) {
    auto d = dati;
    d.resize(n);
    Scrivi(dir / "muro_0007_Res1.rmd", d);
    // Two entries where the file would give twelve, so a vector resized before the read has fully
    // succeeded shows up below.
    Vettore u(2);
    std::string errore;
    EXPECT_EQ(M().LeggiRisultati(1, u, nullptr, progetto, &errore), 0) << n;
    EXPECT_NE(errore.find("muro_0007_Res1.rmd"), std::string::npos) << errore;
    EXPECT_EQ(u.Dimensione(), 2);
    EXPECT_EQ(FileModello(*GeometriaCorrente, M()), prima) << n;
    EXPECT_EQ(M().caricatiTipo, -1);
  }
}

TEST_F(RisultatiTest, SforziStaticiSenzaPerdereIDinamici) {
  Scrivi(dir / "muro_0007_Res1.rmd", Risultati(55.0, 1));
  Scrivi(dir / "muro_0007_All_A0003.din", Risultati(77.0, 0));
  ASSERT_EQ(M().CaricaRisultati(1, 3, progetto), 1);
  EXPECT_EQ(M().caricatiTipo, 1);
  EXPECT_EQ(M().caricatiAccelerogramma, 3);
  EXPECT_EQ(*M().elementi[0].forze[3], 77.0);

  double somma = 0;
  // The static forces are asked for while the dynamic ones (77) are applied. They come from the
  // _Res1 file, and the model must afterwards still hold 77 and still be marked as type 1.
  const Lista<double> sforzi = M().SforziTravi(&somma, progetto);
  ASSERT_EQ(sforzi.Numero(), 2);
  EXPECT_EQ(*sforzi[1], 55.0);
  EXPECT_EQ(somma, 55.0);  // the one connection element
  EXPECT_EQ(M().caricatiTipo, 1);
  EXPECT_EQ(*M().elementi[0].forze[3], 77.0);
}

TEST_F(RisultatiTest, RiepilogoDeiRisultati) {
  const RISULTATI_MODELLO& r = *M().risultati;
  EXPECT_EQ(r.NomeMetodo(), "Arc Length Method");
  RISULTATI_MODELLO nuovo;
  EXPECT_EQ(nuovo.NomeMetodo(), "");
  EXPECT_EQ(nuovo.moltiplicatore, -1.0);
  EXPECT_EQ(nuovo.minFase1, PointR(1e20, 1e20));
  EXPECT_EQ(r.CaricoTotale(), PointR(11, 22));
  double minimo = 0;
  EXPECT_EQ(r.MinMaxSpostamento(1, &minimo), 0.04);
  EXPECT_EQ(minimo, -0.04);
  RISULTATI_MODELLO statico = RISULTATI_MODELLO();
  // With a single phase the second phase's load is ignored: the total is (3, 4), not (4, 5), and
  // the largest displacement comes from maxFase1. The minimum is optional, hence the null pointer.
  statico.fasi = 1;
  statico.caricoFase1 = {3, 4};
  statico.caricoFase2 = {1, 1};
  statico.maxFase1 = {0.5, 0.6};
  EXPECT_EQ(statico.CaricoTotale(), PointR(3, 4));
  EXPECT_EQ(statico.MinMaxSpostamento(0, nullptr), 0.5);
}

TEST_F(RisultatiTest, ClassificazioneDeiRinforzi) {
  // Reinforcement r has `molle` springs of which `scorrono` slip in the static
  // phase; at least half of them (the half rounded down), but some, make it
  // partially slipping.
  struct Caso {
    int molle, scorrono;
    bool tutte, meta;
  };
  // With 5 springs the half is 5 / 2 = 2, so 2 slipping are enough and 1 is not. With 1 spring the
  // half is 0, and only the demand that some spring slips keeps {1, 0} out of the list.
  const Caso casi[] = {{4, 2, false, true},  {4, 4, false, false}, {1, 0, false, false}, {3, 1, false, true},
                       {3, 2, false, true},  {5, 2, false, true},  {5, 1, false, false}, {2, 0, false, false},
                       {1, 1, true, false}};  // the last leaves one slipping spring for the checks below
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.molle << " molle, " << c.scorrono << " scorrono");
    cModello& m = M();
    m.molle.clear();
    for (int i = 0; i < c.molle; ++i) {
      // The second argument alternates between 0 and 1, yet the lists are expected to hold one
      // reinforcement at most: the springs are counted together.
      cWinkler w(&m, i % 2, 1.0, 1.0);
      w.scorrimentoFase1 = i < c.scorrono;
      m.molle.push_back(w);
    }
    // The same model serves all the cases, so each call must rebuild the lists instead of adding
    // to them.
    m.ClassificaRinforzi(0);
    const bool tutte = c.scorrono == c.molle;
    EXPECT_EQ(m.stato.rinforziScorrenti.Numero(), tutte ? 1 : 0);
    // The two lists exclude each other: 4 slipping out of 4 also passes the half, but counts as
    // slipping only.
    EXPECT_EQ(m.stato.rinforziParzialmenteScorrenti.Numero(), (!tutte && c.meta) ? 1 : 0);
  }
  cModello& m = M();
  m.elementi[0].snervamentoFase2 = 1;
  // Argument 1 looks at the second phase. The spring left by the last case slips in the first
  // phase only, so no reinforcement is slipping here, while snervamentoFase2 makes one yielded.
  m.ClassificaRinforzi(1);
  EXPECT_EQ(m.stato.interfacceTipo1, 1);
  EXPECT_EQ(m.stato.interfacceTipo2, 1);
  EXPECT_EQ(m.stato.tipo1Stato[0], 1);  // state 2
  EXPECT_EQ(m.stato.rinforziScorrenti.Numero(), 0);
  ASSERT_EQ(m.stato.rinforziSnervati.Numero(), 1);
  EXPECT_EQ(*m.stato.rinforziSnervati[0], 0);

  // A reinforcement index at the top of the range (from a file) sizes nothing.
  GeometriaCorrente->Travi[0].rinforzo = INT32_MAX;
  m.molle[0].scorrimentoFase1 = 1;
  // The list must carry the index as a value. A table with one place per index would need
  // INT32_MAX + 1 entries, a count that does not even fit in an int.
  m.ClassificaRinforzi(0);
  ASSERT_EQ(m.stato.rinforziScorrenti.Numero(), 1);  // its one spring slips
  EXPECT_EQ(*m.stato.rinforziScorrenti[0], INT32_MAX);
}

TEST_F(RisultatiTest, PassiDegliSpostamenti) {
  auto dati = FileSpostamenti(5, 12, 0.01, 16);
  Scrivi(dir / "muro_0007_Disp_A0003.din", dati);
  // No accelerogram is passed: the 3 in the file name comes from the model's current one. Type 0
  // fills TestataSpostamentiDinamica, type 1 the header of the stresses.
  ASSERT_EQ(LeggiTestataDinamica(progetto, 0), 1);
  EXPECT_EQ(TestataSpostamentiDinamica.nPassi, 5);
  EXPECT_EQ(TestataSpostamentiDinamica.inizio, 68);
  EXPECT_EQ(TestataSpostamentiDinamica.erroriEquilibrio, 2);
  EXPECT_EQ(TestataSpostamentiDinamica.nonMostrato, 9);
  EXPECT_EQ(TestataSpostamentiDinamica.massimo, 0.5);
  EXPECT_EQ(TestataSpostamentiDinamica.dt, 0.01);

  Vettore u;
  PASSO_SPOSTAMENTI p;
  ASSERT_EQ(LeggiPassoSpostamenti(progetto, 3, u, &p), 1);
  EXPECT_EQ(p.tempo, 0.03);
  EXPECT_EQ(p.minimo, -3.0);
  ASSERT_EQ(u.Dimensione(), 12);
  EXPECT_EQ(*u[11], 0.003);

  // Step k lies at O + k S of the file's own header, whatever header another
  // model left in memory.
  TestataSpostamentiDinamica.dimensionePasso = 1000;
  ScrittoreBinario w;
  TESTATA_SPOSTAMENTI t;
  t.nPassi = 4;
  t.dimensionePasso = 1000;
  t.Scrivi(w);
  // The header takes 68 bytes and step 3 starts at 68 + 3 x 1000 = 3068, so 3000 zero bytes fill
  // steps 0 to 2. The file ends right after the single value of step 3, well short of a full 1000
  // bytes, and the step is still readable.
  w.Zeri(3068 - 68);
  PASSO_SPOSTAMENTI passo3;
  passo3.tempo = 9.5;
  passo3.Scrivi(w);
  w.Int(1);
  w.Double(0.25);
  Scrivi(dir / "muro_0007_Disp_A0003.din", w.Dati());
  TestataSpostamentiDinamica = TESTATA_SPOSTAMENTI{};
  ASSERT_EQ(LeggiPassoSpostamenti(progetto, 3, u, &p), 1);
  EXPECT_EQ(p.tempo, 9.5);
  EXPECT_EQ(*u[0], 0.25);
  ASSERT_EQ(LeggiPassoSpostamenti(progetto, 2, u, &p), 1);  // zero bytes: an empty step
  EXPECT_EQ(u.Dimensione(), 0);
  // Four steps are numbered 0 to 3, so 4 and -1 are the nearest numbers outside on either side.
  EXPECT_EQ(LeggiPassoSpostamenti(progetto, 4, u, &p), 0);
  EXPECT_EQ(LeggiPassoSpostamenti(progetto, -1, u, &p), 0);
}

// The chart's series: per analysed accelerogram whose _Disp file opens, the
// step times against -100 x the smallest and the largest displacement; an
// accelerogram without its file takes no colour, and the model's current
// accelerogram is put back.
TEST_F(RisultatiTest, SerieDegliSpostamentiDinamici) {
  M().accelerogrammi.Svuota();
  for (const int id : {3, 5, 7}) M().accelerogrammi.Aggiungi(id);
  M().accelerogrammaCorrente = 5;
  // The vectors have 2 entries where the model has 12 degrees of freedom: the series does not need
  // them to match.
  Scrivi(NomeFileDinamica(progetto, M().ID, 0, 3), FileSpostamenti(3, 2, 0.01));
  Scrivi(NomeFileDinamica(progetto, M().ID, 0, 7), FileSpostamenti(2, 2, 0.5));
  const auto serie = LeggiSerieSpostamentiDinamici(progetto);
  ASSERT_EQ(serie.size(), 2u);
  EXPECT_EQ(serie[0].colore, 0x000000);
  // Accelerogram 7 is third in the model's list but second among the series, and the colour
  // follows the series.
  EXPECT_EQ(serie[1].colore, 0xFF0000);
  ASSERT_EQ(serie[0].minimi.Numero(), 3);
  EXPECT_DOUBLE_EQ(serie[0].minimi[2]->x, 0.02);
  EXPECT_EQ(serie[0].minimi[2]->y, 200.0);   // smallest -2 m
  EXPECT_EQ(serie[0].massimi[2]->y, -200.0);  // largest 2 m
  ASSERT_EQ(serie[1].massimi.Numero(), 2);
  EXPECT_EQ(serie[1].massimi[1]->x, 0.5);
  EXPECT_EQ(M().accelerogrammaCorrente, 5);
  EXPECT_EQ(ColoreSerieSpostamenti(7), 0x000000);
  LiberaModelloCorrente();
  // Without a current model the result is an empty list, not a failure. TearDown then releases the
  // model a second time.
  EXPECT_TRUE(LeggiSerieSpostamentiDinamici(progetto).empty());
}

TEST_F(RisultatiTest, FileDinamiciGuastiSonoRifiutati) {
  const auto dati = FileSpostamenti(3, 4, 0.01);
  // One 32-bit value of a good file is overwritten at `offset`, then step `passo` is asked for.
  struct Caso {
    const char* nome;
    size_t offset;
    int32_t valore;
    int passo;
  };
  // Offsets 0, 4 and 8 hold the number of steps, the step size and the start of the steps; 68 + 40
  // is the vector length of step 0, after its 40-byte record. The huge size puts step 1 at 68 +
  // 2147483647, beyond a 32-bit int. In the last case step 3 is valid for the 9 declared steps,
  // but the file holds only 3.
  const Caso casi[] = {{"passi negativi", 0, -1, 0},           {"passo piu corto del record", 4, 39, 0},
                       {"inizio dentro la testata", 8, 60, 0}, {"inizio negativo", 8, -68, 0},
                       {"vettore oltre il passo", 68 + 40, 5, 0}, {"passo enorme", 4, INT32_MAX, 1},
                       {"passo oltre il file", 0, 9, 3}};
  for (const Caso& c : casi) {
    auto d = dati;
    ScrittoreBinario w;
    w.Int(c.valore);
    std::copy(w.Dati().begin(), w.Dati().end(), d.begin() + static_cast<long>(c.offset));
    Scrivi(dir / "muro_0007_Disp_A0003.din", d);
    // The 42 must survive every refusal: the caller's vector changes only when the whole step has
    // been accepted.
    Vettore u(1);
    *u[0] = 42.0;
    std::string errore;
    EXPECT_EQ(LeggiPassoSpostamenti(progetto, c.passo, u, nullptr, &errore), 0) << c.nome;
    EXPECT_FALSE(errore.empty()) << c.nome;
    EXPECT_EQ(*u[0], 42.0) << c.nome;
  }
  // Every length from 0 to one byte less than the header must be refused.
  for (size_t n = 0; n < TESTATA_SPOSTAMENTI::Dimensione; ++n) {
    Scrivi(dir / "muro_0007_Disp_A0003.din", {dati.begin(), dati.begin() + static_cast<long>(n)});
    EXPECT_EQ(LeggiTestataDinamica(progetto, 0), 0) << n;
  }
  fs::remove(dir / "muro_0007_Disp_A0003.din");
  Vettore u;
  EXPECT_EQ(LeggiPassoSpostamenti(progetto, 0, u, nullptr), 0);
  EXPECT_EQ(LeggiTestataDinamica(progetto, 1), 0);
}

TEST_F(RisultatiTest, PassiDelleSollecitazioni) {
  Scrivi(dir / "muro_0007_Soll_A0003.din", FileSollecitazioni(M(), 4, 0.02));
  ASSERT_EQ(LeggiTestataDinamica(progetto, 1), 1);
  EXPECT_EQ(TestataSollecitazioniDinamica.nPassi, 4);
  EXPECT_EQ(TestataSollecitazioniDinamica.inizio, 44);
  EXPECT_EQ(TestataSollecitazioniDinamica.dt, 0.02);
  EXPECT_EQ(TestataSollecitazioniDinamica.forzaMassima, 321.0);

  PASSO_SOLLECITAZIONI p;
  // Reading a step writes straight into the current model's elements, springs and active
  // interfaces. The sample values grow with the step, which shows that the right one was read:
  // forze[3] is 5 at step 2 and 6 at step 3.
  ASSERT_EQ(LeggiPassoSollecitazioni(progetto, 2, &p), 1);
  EXPECT_EQ(p.valori[0], 0.04);
  EXPECT_EQ(*M().elementi[1].forze[3], 5.0);
  EXPECT_EQ(*M().elementi[1].forze2[0], 2.0);
  EXPECT_EQ(M().molle[0].forza2, 20.0);
  EXPECT_EQ(M().molle[0].scorrimentoFase1, 0);
  EXPECT_EQ(M().molle[1].valori4[1], 1.0);
  EXPECT_EQ(M().interfacce[1].tensioniN.NumeroPunti(), 1);
  EXPECT_EQ(M().interfacce[1].tensioniN[0]->y, -2.0);
  EXPECT_EQ(M().interfacce[2].tensioniN.NumeroPunti(), 2);  // inactive: not in the step

  double somma = 0;
  const Lista<double> sforzi = SforziTraviPasso(progetto, 3, nullptr, &somma);
  ASSERT_EQ(sforzi.Numero(), 2);
  EXPECT_EQ(*sforzi[0], 6.0);
  EXPECT_EQ(somma, 6.0);
  Lista<cPolilinea> n, t;
  ASSERT_EQ(TensioniPasso(progetto, 1, nullptr, n, t), 1);
  // The model has three interfaces and the inactive one is left out, so positions in these lists
  // are not interface indices.
  ASSERT_EQ(n.Numero(), 2);
  EXPECT_EQ(t[1]->operator[](0)->y, 1.0);

  // A step written for another model (one element fewer) is refused whole.
  M().elementi.push_back(M().elementi[0]);
  // Taken after the element is added, so the comparison shows only what the refused read might
  // have changed.
  const auto prima = FileModello(*GeometriaCorrente, M());
  EXPECT_EQ(LeggiPassoSollecitazioni(progetto, 1, &p), 0);
  EXPECT_EQ(FileModello(*GeometriaCorrente, M()), prima);
  EXPECT_EQ(SforziTraviPasso(progetto, 1, nullptr, &somma).Numero(), 0);
  fs::remove(dir / "muro_0007_Soll_A0003.din");
  EXPECT_EQ(TensioniPasso(progetto, 1, nullptr, n, t), 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
