// The open project: its general records, the new-project values, what "New"
// keeps, the discarding of results and the derived geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "OpzioniTracciato.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Accelerogramma.h"
#include "model/Progetto.h"
#include "displacement/ProgettoModello.h"
#include "model/ProgettoRelazione.h"
#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// Each entry pairs a byte offset with a field. Offsets advance by 4, except after
// inclinazioneValle and quotaValle, doubles that take 8 bytes each: 72, 80, 88. Inserting or
// reordering a field shifts everything behind it, and with it the place of the data in files.
std::vector<Campo<DATI_PROGETTO>> CampiDatiProgetto() {
  using R = DATI_PROGETTO;
  return {
      CAMPO(0, tipoCalcolo, 0),          CAMPO(4, numeroTipologie, 0),     CAMPO(8, numeroRinforzi, 0),
      CAMPO(12, numeroTerreni, 0),       CAMPO(16, riservato16, 0),        CAMPO(20, riservato20, 0),
      CAMPO(24, stratiPredefiniti, 0),   CAMPO(28, numeroStrati, 0),       CAMPO(32, riservato32, 0),
      CAMPO(36, riservato36, 0),         CAMPO(40, numeroCarichi, 0),      CAMPO(44, numeroCondizioni, 0),
      CAMPO(48, numeroCombinazioni, 0),  CAMPO(52, faldaPresente, 0),      CAMPO(56, numeroErrori, 0),
      CAMPO(60, risultatiPresenti, 0),   CAMPO(64, normativa, 0),          CAMPO(68, riservato68, 0),
      CAMPO(72, inclinazioneValle, 0.0), CAMPO(80, quotaValle, 0.0),       CAMPO(88, numeroCombinazioniBase, 0),
      CAMPO(92, lunghezzaRinforzi, 0),   CAMPO(96, coefficienteFpo, 0),    CAMPO(100, coefficienteFds, 0),
      CAMPO(104, tipoStruttura, 0),      CAMPO(108, riservato108, 0),
  };
}

TEST(DatiProgetto, TracciatoDelRecord) { VerificaTracciato(CampiDatiProgetto()); }

// With texts of 32 bytes, offset 64 is the start of the third, comune, and offset 160 the start of
// the sixth, impresa. The writer copies the full field even when it holds no terminator.
TEST(DatiGenerali, SeiTestiDi32ByteTroncatiAlCampo) {
  DATI_GENERALI d;
  EXPECT_STREQ(d.progetto, "Terra armata");
  std::memset(d.impresa, 'x', sizeof d.impresa);  // no terminator: fills the field
  std::strcpy(d.comune, "Bolzano");
  ScrittoreBinario w;
  d.Scrivi(w);
  ASSERT_EQ(w.Dimensione(), DATI_GENERALI::Dimensione);
  EXPECT_EQ(std::memcmp(w.Dati().data() + 64, "Bolzano\0", 8), 0);
  EXPECT_EQ(w.Dati()[160], 'x');

  DATI_GENERALI letto;
  LettoreBinario r(w.Dati());
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_STREQ(letto.comune, "Bolzano");
  // Reading gives up the last byte for a terminator, so 32 characters written come back as 31.
  EXPECT_EQ(std::strlen(letto.impresa), DATI_GENERALI::LunghezzaTesto - 1);

  // One byte short: the read must fail and leave the earlier text in place.
  LettoreBinario corto(w.Dati().data(), DATI_GENERALI::Dimensione - 1);
  EXPECT_FALSE(letto.Leggi(corto));
  EXPECT_STREQ(letto.comune, "Bolzano");
}

// The tests reach the open project through names such as DatiProgetto, Terreni and Strati, which
// stand for parts of the global ProgettoCorrente. That state outlives a test, so the fixture
// rebuilds it before each one.
class ProgettoAperto : public ::testing::Test {
protected:
  void SetUp() override {
    // From the start-up state: what a new project keeps must not come from an earlier test.
    ProgettoCorrente = Progetto{};
    // Close before initializing: the second call builds a new project on top of whatever the
    // global state still holds.
    ChiudiLavoro();
    InizializzaLavoro();
  }
  void TearDown() override { ChiudiLavoro(); }
};

TEST_F(ProgettoAperto, NuovoProgetto) {
  EXPECT_EQ(DatiProgetto.normativa, NORMATIVA_NTC18);
  EXPECT_EQ(DatiProgetto.tipoStruttura, STRUTTURA_SPINTA);
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 0);

  ASSERT_EQ(Terreni.size(), 2u);
  EXPECT_EQ(DatiProgetto.numeroTerreni, 2);
  EXPECT_STREQ(Terreni[0].nome, "Terreno 1");
  EXPECT_STREQ(Terreni[1].nome, "Terreno 2");
  EXPECT_EQ(Terreni[0].colore, 0x64B4FF);
  EXPECT_EQ(Terreni[1].colore, 0xB9FFB9);
  for (const TERRENO& t : Terreni) {
    EXPECT_EQ(t.peso, 1800.0);
    EXPECT_EQ(t.pesoSaturo, 2000.0);
    EXPECT_EQ(t.fi, 30.0);
    EXPECT_EQ(t.delta, 20.0);
    EXPECT_EQ(t.valore208, 0.0);  // zeroed, not the record's own 0.4
  }

  ASSERT_EQ(Strati.size(), 2u);
  EXPECT_EQ(DatiProgetto.numeroStrati, 2);
  EXPECT_EQ(DatiProgetto.stratiPredefiniti, 1);
  EXPECT_EQ(Strati[0].spessore, 4.0);
  EXPECT_EQ(Strati[0].terreno, 0);
  EXPECT_EQ(Strati[1].spessore, 2.0);
  EXPECT_EQ(Strati[1].terreno, 1);
  EXPECT_EQ(Strati[1].puntoLontano, PointR(1e10, 1e10));

  // Three slots exist but two are counted; the third, "Condizione 1", is a reserve that already
  // carries its name and factors.
  ASSERT_EQ(Condizioni.size(), 3u);
  EXPECT_EQ(CapacitaCondizioni, 3);
  EXPECT_EQ(DatiProgetto.numeroCondizioni, 2);
  EXPECT_STREQ(Condizioni[0].nome, "Peso proprio");
  EXPECT_STREQ(Condizioni[1].nome, "Spinta terreno");
  EXPECT_STREQ(Condizioni[2].nome, "Condizione 1");
  EXPECT_EQ(Condizioni[2].tipo, 2);
  EXPECT_EQ(Condizioni[2].psi0, 0.7);
  EXPECT_EQ(Condizioni[2].psi2, 0.2);

  EXPECT_EQ(TipologieRinforzo.size(), 1u);
  EXPECT_EQ(DatiProgetto.numeroTipologie, 1);
  // The open project's block is compared with one built here on its own, so the test follows the
  // default if its dimensions change.
  cTerraArmata predefinito;
  predefinito.ImpostaPredefinita();
  EXPECT_TRUE(TerraArmata == predefinito);
  ASSERT_EQ(ProfiloMonte.Numero(), 1);
  EXPECT_EQ(*ProfiloMonte[0], PointR(5.0, 0.0));
  ASSERT_TRUE(ElencoAccelerogrammi);
  EXPECT_EQ(ElencoAccelerogrammi->GetCount(), 0);
  EXPECT_TRUE(Carichi.empty());
  EXPECT_TRUE(CombinazioniCalcolo.empty());
  EXPECT_TRUE(DidascalieGrafica.Vuota());
}

// StratiPredefiniti looks at the structure type, hence the assignment before the call. For a
// barrier it replaces the usual two strata with a single one of zero thickness, whose far point
// still lies at 1e10.
TEST_F(ProgettoAperto, BarrieraHaUnoStratoAzzerato) {
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_MASSI;
  StratiPredefiniti();
  ASSERT_EQ(Strati.size(), 1u);
  EXPECT_EQ(DatiProgetto.numeroStrati, 1);
  EXPECT_EQ(Strati[0].spessore, 0.0);
  EXPECT_EQ(Strati[0].P2, PointR(0.0, 0.0));
  EXPECT_EQ(Strati[0].puntoLontano, PointR(1e10, 1e10));
  // Freeing the strata also clears the flag that marks them as the default ones, not just the list
  // and its count.
  LiberaStrati();
  EXPECT_TRUE(Strati.empty());
  EXPECT_EQ(DatiProgetto.numeroStrati, 0);
  EXPECT_EQ(DatiProgetto.stratiPredefiniti, 0);
}

// The five new slots are added behind the three existing ones while the count stays at 2. Their
// numbers lag the index by one, as the two fixed conditions have names of their own: index 3 is
// "Condizione 2" and index 7 is "Condizione 6".
TEST_F(ProgettoAperto, AmpliaCondizioniAggiungeCinqueRiserveNumerate) {
  AmpliaCondizioni();
  ASSERT_EQ(Condizioni.size(), 8u);
  EXPECT_EQ(CapacitaCondizioni, 8);
  EXPECT_EQ(DatiProgetto.numeroCondizioni, 2);
  EXPECT_STREQ(Condizioni[2].nome, "Condizione 1");
  for (int k = 3; k < 8; ++k) {
    EXPECT_EQ(std::string(Condizioni[static_cast<size_t>(k)].nome), "Condizione " + std::to_string(k - 1));
    EXPECT_EQ(Condizioni[static_cast<size_t>(k)].tipo, 0);
    EXPECT_EQ(Condizioni[static_cast<size_t>(k)].psi1, 0.5);
  }
}

// What "New" keeps and what it resets.
TEST_F(ProgettoAperto, NuovoTieneIDatiGeneraliEAzzeraIlResto) {
  // The values set here differ from the new-project ones, so that the checks after "New" can tell
  // a kept value from a reset one.
  std::strcpy(DatiGenerali.comune, "Trento");
  UnitaCorrenti.F1 = 2;
  OpzioniAvanzate.sforziCrescenti = 0;
  MagliaCentri.nx = 33;
  OpzioniGrafiche.QuotaStrati = 1;
  DatiColata.altezza = 7.5;
  ProfiloFalda.Aggiungi(1.0, -2.0);
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  DatiProgetto.faldaPresente = 1;
  FontDisegno.viste[3].testo.lfHeight = 12;
  OpzioniAnalisi.metodoStabilita = 2;
  ProfiloMonte.Aggiungi(9.0, 1.0);
  DidascalieGrafica.Aggiungi();

  ChiudiLavoro();
  InizializzaLavoro();
  EXPECT_STREQ(DatiGenerali.comune, "Trento");
  EXPECT_EQ(UnitaCorrenti.F1, 2);
  EXPECT_EQ(OpzioniAvanzate.sforziCrescenti, 0);
  EXPECT_EQ(MagliaCentri.nx, 33);
  EXPECT_EQ(OpzioniGrafiche.QuotaStrati, 1);
  EXPECT_EQ(DatiColata.altezza, 7.5);
  // The water table's profile survives although the flag that says a water table is present goes
  // back to 0, as checked below.
  EXPECT_EQ(ProfiloFalda.Numero(), 1);

  EXPECT_EQ(DatiProgetto.normativa, NORMATIVA_NTC18);
  EXPECT_EQ(DatiProgetto.faldaPresente, 0);
  EXPECT_EQ(FontDisegno.viste[3].testo.lfHeight, 0);
  // Compared with a freshly built record instead of a literal, so a change of default does not
  // break the test.
  EXPECT_EQ(OpzioniAnalisi.metodoStabilita, OPZIONI_ANALISI{}.metodoStabilita);
  // The point added above is gone and the single default one is back.
  EXPECT_EQ(ProfiloMonte.Numero(), 1);
  EXPECT_TRUE(DidascalieGrafica.Vuota());
}

// The names used by the rest of the program refer to members of ProgettoCorrente, so moving
// another project into it changes what they show without rebinding anything. One soil was removed
// from the default two, which leaves 1.
TEST_F(ProgettoAperto, IlProgettoApertoSiSostituisceIntero) {
  Progetto altro = ProgettoNuovo(ProgettoCorrente);
  altro.dati.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  std::strcpy(altro.datiGenerali.ditta, "Altra");
  altro.terreni.pop_back();
  ProgettoCorrente = std::move(altro);
  EXPECT_EQ(DatiProgetto.tipoStruttura, STRUTTURA_IMPATTO_COLATE);
  EXPECT_STREQ(DatiGenerali.ditta, "Altra");
  EXPECT_EQ(Terreni.size(), 1u);
}

// The units and errors that the controls read are the open project's, also
// after another project replaced it.
TEST_F(ProgettoAperto, UnitaEErroriDeiControlliSonoQuelliDelProgetto) {
  Progetto altro = ProgettoNuovo(ProgettoCorrente);
  altro.unita.F1 = 1;  // T
  altro.risultati.errori.resize(2);
  ProgettoCorrente = std::move(altro);
  // Addresses are compared, not values: equal contents in a separate copy would go stale at the
  // next change of units.
  EXPECT_EQ(&UnitaAttive(), &UnitaCorrenti);
  EXPECT_EQ(&ErroriAttivi(), &ErroriCalcolo);
  EXPECT_DOUBLE_EQ(FattoreUnita(FORZA1), 1000.0);
  // The number comes from the error list, which was resized to 2; the count in the general record
  // was not touched.
  EXPECT_EQ(NumErroriCalcolo(), 2);
  ResetUnita(UnitaCorrenti);
}

// The first argument is the same in both calls, and what changes the outcome is risultatiPresenti.
// While it is 0 the call leaves even filled lists alone; once it is 1 the same call empties
// errors, external checks and impact results, and drops the displacement models with them.
TEST_F(ProgettoAperto, AzzeraAnalisi) {
  ErroriCalcolo.push_back(ERRORE_CALCOLO{});
  DatiProgetto.numeroErrori = 1;
  RisultatiImpatto.resize(3);

  // Without results and asked only when present: nothing, not even the errors.
  AzzeraAnalisi(1, 0);
  EXPECT_EQ(ErroriCalcolo.size(), 1u);
  EXPECT_EQ(RisultatiImpatto.size(), 3u);

  DatiProgetto.risultatiPresenti = 1;
  VerificheEsterne.resize(2);
  // The current model and the list of models rest on the discarded results, so both have to go in
  // the same call.
  ElencoModelli.ModelliPresenti = 1;
  ModelloCorrente = std::make_unique<cModello>();
  AzzeraAnalisi(1, 0);
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 0);
  EXPECT_EQ(DatiProgetto.numeroErrori, 0);
  EXPECT_TRUE(ErroriCalcolo.empty());
  EXPECT_TRUE(VerificheEsterne.empty());
  EXPECT_TRUE(RisultatiImpatto.empty());
  EXPECT_FALSE(ModelloCorrente);
  EXPECT_EQ(ElencoModelli.ModelliPresenti, 0);
}

struct CasoGeometria {
  // Also becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
  // but no spaces.
  const char* nome;
  double quota;
  double inclinazione;
  double xCarico;  // 0: no load
  PointR riferimento;
  PointR inizioValle;
};
// Names the case in the test list (the default would print its bytes).
void PrintTo(const CasoGeometria& c, std::ostream* os) { *os << c.nome; }

// Takes the reset of the open project from ProgettoAperto and the case from the parameter
// interface, so each case starts from the default block.
class GeometriaValle : public ProgettoAperto, public ::testing::WithParamInterface<CasoGeometria> {};

// The default block: toe at (-3, -4), vertical facing, 4 m high.
TEST_P(GeometriaValle, PuntoDiRiferimentoEInizioValle) {
  const CasoGeometria& c = GetParam();
  DatiProgetto.quotaValle = c.quota;
  DatiProgetto.inclinazioneValle = c.inclinazione;
  if (c.xCarico != 0.0) {
    CaricoProfilo q;
    q.tipo = 0;
    q.xi = 2.0;
    q.xf = c.xCarico;
    // numeroCarichi stays 0 here, so the case needs the geometry to take the load from the list
    // itself.
    Carichi.push_back(q);
  }
  AggiornaGeometria();
  EXPECT_NEAR(TerraArmata.puntoRiferimento.x, c.riferimento.x, 1e-12);
  EXPECT_NEAR(TerraArmata.puntoRiferimento.y, c.riferimento.y, 1e-12);
  EXPECT_NEAR(PuntoInizioValle.x, c.inizioValle.x, 1e-12);
  EXPECT_NEAR(PuntoInizioValle.y, c.inizioValle.y, 1e-12);
}

// In the first three cases the ground starts 4 m out from the toe, at x = -7. A level of 1 lifts
// the reference point from -4 to -3. With a slope of 45 degrees the ground then drops 4 m over
// those 4 m, from -3 to -7. A load that ends at -9 reaches beyond -7 and moves the start out to
// -9.
INSTANTIATE_TEST_SUITE_P(
    Casi, GeometriaValle,
    ::testing::Values(CasoGeometria{"AlPiede", 0.0, 0.0, 0.0, {-3, -4}, {-7, -4}},
                      CasoGeometria{"TerrenoValleUnMetro", 1.0, 0.0, 0.0, {-3, -3}, {-7, -3}},
                      CasoGeometria{"Inclinato45", 1.0, 45.0, 0.0, {-3, -3}, {-7, -7}},
                      CasoGeometria{"CaricoPiuAValle", 0.0, 0.0, -9.0, {-3, -4}, {-9, -4}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ProgettoAperto, FacciataOrizzontaleNonPortaAllInfinito) {
  // The edge before the toe lies flat: no level can be met along it.
  cTerraArmata& b = TerraArmata;
  // The new outline needs its own indexes: vertices 0 and 1 are the top, 3 and 4 the base. Vertex
  // 3 is the toe (-3, -4) and the edge leading to it comes from (-2, -4), so its height difference
  // is zero.
  b.contorno.Svuota();
  for (PointR p : {PointR{0, 0}, PointR{-3, 0}, PointR{-2, -4}, PointR{-3, -4}, PointR{0, -4}})
    b.contorno.AggiungiVertice(p, 1);
  b.iSommita1 = 0;
  b.iSommita2 = 1;
  b.iFondazione1 = 3;
  b.iFondazione2 = 4;
  DatiProgetto.quotaValle = 1.0;
  AggiornaGeometria();
  EXPECT_TRUE(std::isfinite(PuntoInizioValle.y));
  // A level of 1 would ask for a point at y = -3, which a flat edge cannot give; the reference
  // point stays at the toe.
  EXPECT_EQ(TerraArmata.puntoRiferimento, PointR(-3, -4));
}

TEST_F(ProgettoAperto, PreparaModelloSoloPerMeccanismiValidi) {
  // Starts at a value that is neither 0 nor 1, so the check shows that the call writes the flag
  // even when it prepares nothing.
  int caricato = 7;
  EXPECT_EQ(PreparaModello(0, 0, 0, &caricato), 0);  // no compound surfaces
  EXPECT_EQ(caricato, 0);
  EXPECT_EQ(PreparaModello(5, 0, 0, &caricato), 0);
  EXPECT_EQ(PreparaModello(2, 0, 0, &caricato), 0);  // no thrust results

  // A listed model is loaded rather than generated, whatever loading gives.
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CERCHIO;
  // Gives mechanism 0 the surface it lacked in the first call; the combination added below
  // completes what it needs to qualify.
  SuperficiComposte.push_back(s);
  cCOMBINAZIONE c;
  c.tipo = 2;
  CombinazioniCalcolo.push_back(c);
  DatiProgetto.numeroCombinazioni = 1;
  auto m = ElencoModelli.AggiungiModello(0, 0, 0);
  // The return value and the flag say different things: 0 means that no model was made ready,
  // while the flag at 1 shows that loading was the path taken.
  EXPECT_EQ(PreparaModello(0, 0, 0, &caricato), 0);
  EXPECT_EQ(caricato, 1);
  // EQU serves no check under the N.T.C. codes: the mechanism does not qualify.
  CombinazioniCalcolo[0].tipo = 8;
  EXPECT_EQ(PreparaModello(0, 0, 0, &caricato), 0);
  EXPECT_EQ(caricato, 0);
}

TEST_F(ProgettoAperto, NomeDellAccelerogrammaDelModello) {
  CartellaTemporanea dir;
  // Set before anything is added, because adding an accelerogram also writes its file, which then
  // ends up in the temporary folder.
  ElencoAccelerogrammi->SetCartella(dir.Percorso());
  cAccelerogramma a;
  a.nome = "Friuli 1976";
  a.tempi = {0.0, 0.01};
  a.campioni = {cPoint3D{}, cPoint3D{}};
  ElencoAccelerogrammi->Aggiungi(a);
  cModello m;
  // A new model has no accelerogram assigned, which gives an empty name and not an error.
  EXPECT_EQ(NomeAccelerogrammaModello(m), "");
  m.accelerogrammaCorrente = ElencoAccelerogrammi->Id(0);
  // The list returns the name in capitals, whatever the case in which it was added.
  EXPECT_EQ(NomeAccelerogrammaModello(m), "FRIULI 1976");
  // One past the id of the sole entry: an id that is not in the list also gives an empty name.
  m.accelerogrammaCorrente += 1;
  EXPECT_EQ(NomeAccelerogrammaModello(m), "");
}

TEST_F(ProgettoAperto, ConteggiPerIlProgressoDellaRelazione) {
  cRelazione r;
  EXPECT_STREQ(r.NomeFile, "relterra.rtf");
  EXPECT_EQ(r.ModoCerchiComposti, 2);
  EXPECT_EQ(r.CapitoliModello(), 3);
  r.CapModelloModale = 0;
  EXPECT_EQ(r.CapitoliModello(), 2);
  // Counts the nonzero entries, three out of four. The 0 in second place also leaves out the
  // second of the models listed below.
  for (int v : {1, 0, 1, 1}) r.SelModelli.Aggiungi(v);
  EXPECT_EQ(r.ConteggioSelezioni(), 3);

  // Selected models: one whose compound surface is gone, one listed but
  // missing its file. Neither becomes current, so the model current before,
  // which has every result, counts for none of them.
  ElencoModelli.AggiungiModello(0, 5, 0);
  ElencoModelli.AggiungiModello(0, 0, 0);
  ElencoModelli.AggiungiModello(2, -1, 0);
  // Called again before each count, because walking through the selected models can replace or
  // drop the current one; both counts must start from a current model with its three kinds of
  // results.
  auto corrente = [] {
    ModelloCorrente = std::make_unique<cModello>();
    ModelloCorrente->statica = ModelloCorrente->modale = ModelloCorrente->dinamica = 1;
  };
  corrente();
  EXPECT_EQ(TabelleModelloStatico(r), 0);
  corrente();
  EXPECT_EQ(TabelleModelloDinamico(r), 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
