// The displacement-model chapters of the report over six models of a wall:
// the tables and their labels, values and units, and what the report says of
// a model it cannot report.
#include <cmath>
#include <functional>
#include <regex>
#include <sstream>

#include "ModelliProva.h"
#include "RigheTabelle.h"
#include "displacement/ProgettoModello.h"
#include "displacement/SforziRinforzi.h"
#include "displacement/TabellaSpostamenti.h"
#include "model/Combinazione.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "platform/LocaleC.h"
#include "report/RelazioneModelloComune.h"
#include "report/RelazioneModelloSforzi.h"
#include "report/RelazioneModelloSintesi.h"
#include "report/RelazioneModelloSpostamenti.h"
#include "report/TestoRtf.h"

namespace {
namespace SPAZIO_PROVA {

class RelazioneModelli : public ModelliProva {
protected:
  // What `capitolo` writes after the prologue.
  std::string Scritto(const std::function<void(GeneratoreRelazione&)>& capitolo) {
    std::string prologo;
    {
      bool aperto = false;
      RelazioneVELMO r(aperto, File("vuota.rtf"), NOME_PROGRAMMA_RELAZIONE, false, 0);
      EXPECT_TRUE(r.Concludi());
      prologo = LeggiTesto(File("vuota.rtf"));
    }
    bool aperto = false;
    RelazioneVELMO r(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    capitolo(r);
    EXPECT_TRUE(r.Concludi());
    return Dopo(LeggiTesto(File()), prologo);
  }

  // The rows of the table that follows `titolo` (up to the next heading).
  std::vector<std::string> RigheDopo(const std::string& rtf, const std::string& titolo) {
    const size_t a = rtf.find(titolo + "{\\*\\bkmkend");
    EXPECT_NE(a, std::string::npos) << titolo;
    if (a == std::string::npos) return {};
    const size_t b = rtf.find("\\bkmkstart", a);
    return Righe(rtf.substr(a, b == std::string::npos ? std::string::npos : b - a));
  }

  static std::string Sigla() {
    return SiglaCombinazione(CombinazioniCalcolo[0], 0, DatiProgetto.normativa, DatiProgetto.tipoStruttura);
  }
};

using Righe_t = std::vector<std::string>;

// RTF as the file holds it: characters above 127 escaped.
std::string C(std::string_view rtf) {
  std::string s;
  CodificaRtf(rtf, s);
  return s;
}
Righe_t C(const Righe_t& righe) {
  Righe_t v;
  for (const std::string& r : righe) v.push_back(C(r));
  return v;
}
// A plain text (a heading, a sentence) as the file holds it.
std::string T(std::string_view testo) { return C(TestoRtf(testo)); }

TEST_F(RelazioneModelli, ElencoConIModelliNonRiportatiSpiegati) {
  const std::string rtf = Scritto(ScriviElencoModelliCalcolati);
  const std::string dc = TestoRtf(Sigla());
  EXPECT_EQ(Righe(rtf), C(Righe_t{"n°#Forma#IS#IC#DC#Nome#Statica#Modale#Dinamica",
                                 "1#Planare (cuneo)#1#1#" + dc + "#Cuneo_C1_I1#SI#SI#SI",
                                 "2#Planare (cuneo)#1#2#--#Cuneo_C2_I1#SI#NO#NO",
                                 "3#Planare (cuneo)#1#3#--#Cuneo_C3_I1#SI#NO#SI",
                                 "4#Doppio cuneo#0#1#" + dc + "#--#--#--#--",
                                 "5#Planare (cuneo)#1#5#--#--#--#--#--",
                                 "6#Planare (cuneo)#1#6#--#Cuneo_C6_I1#NO#NO#SI"}));
  EXPECT_NE(rtf.find("\\par Statica\\tab Analisi statica\\par Modale\\tab Analisi modale"), std::string::npos);
  EXPECT_NE(rtf.find(T("Modello n° 4: la superficie e la combinazione del modello non corrispondono più a "
                              "nessun meccanismo del progetto; il modello non è riportato.")),
            std::string::npos);
  EXPECT_NE(rtf.find(T("Modello n° 5: il file del modello (muro_0004.mgr) non può essere letto; il modello "
                              "non è riportato.")),
            std::string::npos);
  // The last model that could be loaded stays current.
  ASSERT_TRUE(ModelloCorrente);
  EXPECT_EQ(ModelloCorrente->ID, *ElencoModelli.ID[5]);
}

// A model that matches nothing, or cannot be read, gives no row: never the
// numbers of the model loaded before it.
TEST_F(RelazioneModelli, SintesiStatica) {
  const std::string rtf = Scritto(ScriviSintesiModelloStatico);
  EXPECT_EQ(Righe(rtf),
            C(Righe_t{"n°#Metodo#Px#Py#Ix#Iy#S{\\sub min,X}#S{\\sub max,X}#S{\\sub min,Y}#S{\\sub max,Y}#Sr",
                     " # #[kg]#[kg]#[kg]#[kg]#[cm]#[cm]#[cm]#[cm]#[kg]",
                     "1#Newton Raphson#1000.00#-25000.00#0.00#0.00#-0.1234#0.1500#-0.2000#0.2500#4321",
                     // Inertia forces: the seismic phase's resultant.
                     "2#Arc Length Method#10.00#20.00#1.00#2.00#-3.0000#3.0000#-4.0000#4.0000#222",
                     "3#Arc Length Method#10.00#20.00#0.00#0.00#-3.0000#3.0000#-4.0000#4.0000#111"}));
  EXPECT_NE(rtf.find("\\par S{\\sub max,Y}\\tab Spostamento massimo in direzione Y, espresso in [cm]"),
            std::string::npos);
}

TEST_F(RelazioneModelli, SintesiDinamica) {
  const std::string rtf = Scritto(ScriviSintesiModelloDinamico);
  const Righe_t righe = Righe(rtf);
  ASSERT_EQ(righe.size(), 5u) << ::testing::PrintToString(righe);
  EXPECT_EQ(righe[0], "Is#Metodo#Np#dt#E#Ne#FIm#Smax#Tmax#Smin#Tmin#Sr#TSr");
  EXPECT_EQ(righe[1], " # # #[s]#[%]# #[kg]#[cm]#[s]#[cm]#[s]#[kg]#[s]");
  EXPECT_EQ(righe[2], "1#NEWMARK#1000#0.0100#0.0000#2#0#50.0000#0.0000#-50.0000#0.0000#321#0.2500");
  EXPECT_EQ(righe[3], "3#NEWMARK#5#0.0000#0.0000#2#0#50.0000#0.0000#-50.0000#0.0000#321#0.2500");
  EXPECT_EQ(righe[4], "6#NEWMARK#--#--#--#--#--#--#--#--#--#--#--");
  EXPECT_NE(rtf.find("\\par E\\tab Errore massimo equilibrio, espresso in [%]"), std::string::npos);
  EXPECT_NE(rtf.find(T("Modello n° 6 - Cuneo_C6_I1: il file degli spostamenti dinamici non può essere letto; il file "
                       "delle sollecitazioni dinamiche non può essere letto (muro_0005_Disp_A0001.din, "
                       "muro_0005_Soll_A0001.din).")),
            std::string::npos)
      << rtf;
}

// A model that names no accelerogram has no dynamic file to read.
TEST_F(RelazioneModelli, SenzaAccelerogramma) {
  const TPOINT3D k = *ElencoModelli.Chiavi[5];
  PreparaModello(k.x, k.y, k.z);
  ASSERT_TRUE(ModelloCorrente);
  ModelloCorrente->accelerogrammaCorrente = -1;
  ASSERT_EQ(ScriviModello(progetto), 1);
  const std::string rtf = Scritto(ScriviSintesiModelloDinamico);
  EXPECT_EQ(Righe(rtf).back(), "6#NEWMARK#--#--#--#--#--#--#--#--#--#--#--");
  EXPECT_NE(rtf.find(T("Modello n° 6 - Cuneo_C6_I1: il modello non indica l'accelerogramma dei risultati dinamici.")),
            std::string::npos);
}

TEST_F(RelazioneModelli, AnalisiModale) {
  const std::string rtf = Scritto(ScriviAnalisiModale);
  EXPECT_EQ(RigheDopo(rtf, T("Modello n° 1 - Cuneo_C1_I1")),
            C(Righe_t{"n°#Lamda#Omega#T#F#Px#Py#Pz", " # # #[s]#[s{\\super -1}]#[%]#[%]#[%]",
                     "1#39.478418#6.283185#1.000000#1.000000#50.00#10.00#0.00",
                     "2#0.000000#0.000000#99999.900000#0.000010#25.00#60.00#0.00",
                     "3#-4.000000#0.000000#99999.900000#0.000010#--#--#--"}));
  EXPECT_EQ(Righe(rtf).size(), 5u) << "only the model with modal results";
}

TEST_F(RelazioneModelli, SpostamentiStaticiEDinamici) {
  const std::string statici = Scritto([](GeneratoreRelazione& r) { ScriviSpostamentiBlocchi(r, false); });
  const Righe_t primo = RigheDopo(statici, T("Modello n° 1 - Cuneo_C1_I1"));
  ASSERT_GE(primo.size(), 3u);
  EXPECT_EQ(primo[0], C("n°#X#Y#Ux#Uy#{\\f1 f}"));
  EXPECT_EQ(primo[1], C(" #[m]#[m]#[cm]#[cm]#[°]"));
  EXPECT_TRUE(std::regex_match(primo[2], std::regex(R"(1#-?\d+\.\d\d#-?\d+\.\d\d#1\.230000#0\.000000#0\.572958)")))
      << primo[2];
  EXPECT_EQ(RigheDopo(statici, T("Modello n° 2 - Cuneo_C2_I1"))[2], "1#1.00#1.00#0.000000#0.000000#0.000000");

  // Step 26 (t = 0.25 s, dt = 0.01 s): every value 0.026, and the time the
  // step's record carries, 0.26 s, as the dynamic window shows it.
  const std::string dinamici = Scritto([](GeneratoreRelazione& r) { ScriviSpostamentiNodi(r, true); });
  EXPECT_NE(dinamici.find("Spostamenti nodi al tempo t = 0.2600 [s]\\par "), std::string::npos);
  const Righe_t nodi = RigheDopo(dinamici, T("Modello n° 1 - Cuneo_C1_I1"));
  ASSERT_GE(nodi.size(), 3u);
  EXPECT_TRUE(std::regex_match(nodi[2], std::regex(R"(1#-?\d+\.\d\d#-?\d+\.\d\d#2\.600000#2\.600000#1\.489690)")))
      << nodi[2];
  EXPECT_EQ(dinamici.find("Cuneo_C2_I1"), std::string::npos) << "static results only";

  // A time step of 0 places no step: "--" and the reason, no message box.
  const Righe_t zero = RigheDopo(dinamici, T("Modello n° 3 - Cuneo_C3_I1"));
  ASSERT_GE(zero.size(), 3u);
  EXPECT_EQ(zero[2], "1#5.00#1.00#--#--#--");
  EXPECT_NE(dinamici.find(T("Nota: il passo temporale dei risultati dinamici (dt = 0.0000 [s]) non permette di "
                          "individuare il passo al tempo t = 0.2500 [s].")),
            std::string::npos);
  // No dynamic files: no time, "--" and the files named.
  const Righe_t senza = RigheDopo(dinamici, T("Modello n° 6 - Cuneo_C6_I1"));
  ASSERT_GE(senza.size(), 3u);
  EXPECT_EQ(senza[2], "1#5.00#1.00#--#--#--");
  EXPECT_NE(dinamici.find("muro_0005_Disp_A0001.din, muro_0005_Soll_A0001.din)."), std::string::npos);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The static tables of the report and of the model windows read one model
// alike: a degree of freedom past the stored vector (the solver keeps the free
// ones, the restrained come after them) is "--" in both, never 0 in one.
TEST_F(RelazioneModelli, SpostamentiComeNelleFinestre) {
  using namespace relazione_modelli;
  const ModelloSelezionato s = ModelliSelezionati()[0];
  ASSERT_EQ(RendiCorrente(s), Caricamento::Corrente);
  {
    cModello& m = *ModelloCorrente;
    ASSERT_GE(m.nNodi(), 1);
    const int uy = m.nodi[0].gdl[1];
    ASSERT_GT(uy, 0);
    m.spostamenti = Vettore(uy);
    for (int i = 0; i < uy; ++i) *m.spostamenti[i] = 0.001 * (i + 1);
    ASSERT_EQ(ScriviModello(progetto), 1);
  }
  LiberaModelloCorrente();
  const std::string blocchi = Scritto([](GeneratoreRelazione& r) { ScriviSpostamentiBlocchi(r, false); });
  const std::string nodi = Scritto([](GeneratoreRelazione& r) { ScriviSpostamentiNodi(r, false); });
  ASSERT_EQ(RendiCorrente(s), Caricamento::Corrente);
  const cModello& m = *ModelloCorrente;
  const auto campi = [](const std::string& riga) {
    std::vector<std::string> v;
    std::stringstream in(riga);
    for (std::string c; std::getline(in, c, '#');) v.push_back(c);
    return v;
  };
  // Ux, Uy and, for a block, the rotation: the report's cells against the window's.
  const auto confronta = [&](const Righe_t& righe, int primaRiga, int n, int colonne) {
    ASSERT_EQ(righe.size(), static_cast<size_t>(n) + 2);
    for (int i = 0; i < n; ++i) {
      const std::vector<std::string> r = campi(righe[static_cast<size_t>(i) + 2]);
      for (int c = 3; c < 3 + colonne; ++c) {
        const CellaSpostamenti f = CellaTabellaSpostamenti(m, m.spostamenti, TabellaSpostamenti::Statica, c, primaRiga + i);
        const std::string finestra = f.tipo == CellaSpostamenti::REALE ? FormattaValore(f.valore, LUNG2, 6) : f.testo;
        EXPECT_EQ(r.at(static_cast<size_t>(c)), finestra) << "riga " << primaRiga + i << ", colonna " << c;
      }
    }
  };
  const std::string titolo = T("Modello n° 1 - Cuneo_C1_I1");
  confronta(RigheDopo(blocchi, titolo), 1, m.nBlocchi(), 3);
  confronta(RigheDopo(nodi, titolo), m.nBlocchi() + 1, m.nNodi(), 2);
  EXPECT_EQ(campi(RigheDopo(nodi, titolo).at(2)).at(4), "--");
}

TEST_F(RelazioneModelli, SforziRinforzi) {
  const std::string statici = Scritto(ScriviSforziRinforziStatico);
  const Righe_t piccolo = RigheDopo(statici, T("Modello n° 2 - Cuneo_C2_I1"));
  EXPECT_EQ(piccolo, C(Righe_t{"n°#Pi#Pf#Sr", " #[m]#[m]#[kg]", "1#4.00; 1.00#5.00; 1.00#120.00",
                              "2#5.00; 1.00#6.00; 1.00#0.00", "{\\b  # # #120}"}));
  const Righe_t generato = RigheDopo(statici, T("Modello n° 1 - Cuneo_C1_I1"));
  ASSERT_GE(generato.size(), 4u);
  EXPECT_TRUE(std::regex_match(generato[2], std::regex(R"(1#-?\d+\.\d\d; -?\d+\.\d\d#-?\d+\.\d\d; -?\d+\.\d\d#100\.00)")));
  // No .rmd: the reason, never the forces the model file held.
  EXPECT_TRUE(RigheDopo(statici, T("Modello n° 3 - Cuneo_C3_I1")).empty());
  EXPECT_NE(statici.find(T("Nota: i risultati statici del modello non possono essere letti (file muro_0002_Res0.rmd).")),
            std::string::npos);

  // Step 26 (t = 0.25 s, dt = 0.01 s) of the forces file: element forces
  // 26 .. 31, the fourth being the axial one, under the time its record
  // carries, 0.26 s; the largest resultant from the header.
  const std::string dinamici = Scritto(ScriviSforziRinforziDinamico);
  EXPECT_NE(dinamici.find("Sforzo nei rinforzi al tempo t = 0.2600 [s]\\par "), std::string::npos);
  EXPECT_EQ(dinamici.find("Sforzo nei rinforzi al tempo t = 0.2500"), std::string::npos);
  const Righe_t passo = RigheDopo(dinamici, T("Modello n° 1 - Cuneo_C1_I1"));
  ASSERT_GE(passo.size(), 4u);
  EXPECT_TRUE(std::regex_match(passo[2], std::regex(R"(1#.*#29\.00)"))) << passo[2];
  EXPECT_EQ(passo.back(), "{\\b  # # #321}");
  const Righe_t zero = RigheDopo(dinamici, T("Modello n° 3 - Cuneo_C3_I1"));
  EXPECT_EQ(zero, C(Righe_t{"n°#Pi#Pf#Sr", " #[m]#[m]#[kg]", "1#4.00; 1.00#5.00; 1.00#--", "2#5.00; 1.00#6.00; 1.00#--",
                           "{\\b  # # #321}"}));
  EXPECT_EQ(dinamici.find("Cuneo_C2_I1"), std::string::npos);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The dynamic forces of the report and of the forces window sent to the
// time of the largest force: one step, one time, the same values.
TEST_F(RelazioneModelli, SforziDinamiciComeNellaFinestra) {
  using namespace relazione_modelli;
  const std::string dinamici = Scritto(ScriviSforziRinforziDinamico);
  const ModelloSelezionato s = ModelliSelezionati()[0];
  ASSERT_EQ(RendiCorrente(s), Caricamento::Corrente);
  SforziRinforzi finestra(progetto, 1, 0);
  finestra.Aggiorna();
  finestra.tempo = TEMPO_FORZA;
  finestra.VaiATempo();
  ASSERT_EQ(finestra.Errore(), "");
  EXPECT_EQ(finestra.Passo(), PassoTempo(TEMPO_FORZA, DT));
  EXPECT_NE(dinamici.find(FormatoC("Sforzo nei rinforzi al tempo t = %.4f [s]\\par ", finestra.tempo)),
            std::string::npos)
      << finestra.tempo;
  const Righe_t righe = RigheDopo(dinamici, T("Modello n° 1 - Cuneo_C1_I1"));
  ASSERT_EQ(righe.size(), static_cast<size_t>(finestra.Righe()) + 3);
  for (int r = 1; r <= finestra.Righe(); ++r) {
    const std::string& riga = righe[static_cast<size_t>(r) + 1];
    EXPECT_EQ(riga.substr(riga.rfind('#') + 1), finestra.Cella(4, r).testo) << "riga " << r;
  }
}

TEST_F(RelazioneModelli, TensioniInterfacce) {
  const std::string rtf = Scritto(ScriviTensioniInterfacce);
  EXPECT_EQ(RigheDopo(rtf, T("Modello n° 2 - Cuneo_C2_I1")),
            C(Righe_t{"n°#pi#pf#{\\f1 s}{\\sub n,1}#{\\f1 s}{\\sub n,2}#{\\f1 s}{\\sub t,1}#{\\f1 s}{\\sub t,2}",
                     " #[m]#[m]#[kg/mq]#[kg/mq]#[kg/mq]#[kg/mq]", "1#0.00; 0.00#2.00; 0.00#-10.00#-20.00#3.00#4.00",
                     "2#2.00; 0.00#2.00; 2.00#-10.00#-20.00#3.00#4.00"}));
  EXPECT_EQ(Scritto(ScriviTensioniInterfacceDinamico), "");
}

TEST(PassoTempoRelazione, PassoDelTempoDellaForzaMassima) {
  using relazione_modelli::PassoTempo;
  EXPECT_EQ(PassoTempo(0.25, 0.01), 26);
  EXPECT_EQ(PassoTempo(0.0, 0.01), 1);
  for (double dt : {0.0, -0.01, std::nan(""), HUGE_VAL}) EXPECT_EQ(PassoTempo(0.25, dt), -1) << dt;
  EXPECT_EQ(PassoTempo(1.0e300, 1.0e-300), -1);
  EXPECT_EQ(PassoTempo(std::nan(""), 0.01), -1);
}

// The report of the project: the model chapters under their headings, in order.
TEST_F(RelazioneModelli, NellaRelazione) {
  DatiProgetto.risultatiPresenti = 1;
  OpzioniRelazione.CapVerificheEsterne = OpzioniRelazione.CapVerificheRinforzi = OpzioniRelazione.CapVerificheComposte = 0;
  OpzioniRelazione.CapMetodi = OpzioniRelazione.CapDati = OpzioniRelazione.CapNTC = 0;
  const std::vector<std::string> titoli = Titoli();
  const auto da = std::find(titoli.begin(), titoli.end(), "Risultati spostamenti");
  ASSERT_NE(da, titoli.end());
  const std::vector<std::string> attesi = {
      "Risultati spostamenti", "Elenco superfici calcolate agli spostamenti", "Modello statico", "Sintesi risultati",
      "Spostamenti blocchi", "Modello n° 1 - Cuneo_C1_I1", "Modello n° 2 - Cuneo_C2_I1", "Modello n° 3 - Cuneo_C3_I1",
      "Spostamenti nodi"};
  EXPECT_TRUE(std::equal(attesi.begin(), attesi.end(), da)) << ::testing::PrintToString(titoli);
  for (const char* t : {"Modello dinamico", "Sintesi risultati modello dinamico", "Modello analisi modale",
                        "Risultati analisi modale", "Sforzo rinforzi", "Tensioni interfacce"})
    EXPECT_NE(std::find(da, titoli.end(), t), titoli.end()) << t;
  for (const auto& m : messaggi.mostrati) ADD_FAILURE() << m.testo;
}

// Writing the report is no choice of a model: the one current before, with
// whatever the windows loaded into it, is current after, in the list too.
TEST_F(RelazioneModelli, IlModelloCorrenteResta) {
  DatiProgetto.risultatiPresenti = 1;
  OpzioniRelazione.CapVerificheEsterne = OpzioniRelazione.CapVerificheRinforzi = OpzioniRelazione.CapVerificheComposte = 0;
  const TPOINT3D primo = *ElencoModelli.Chiavi[0];
  PreparaModello(primo.x, primo.y, primo.z);
  IndiceModelloCorrente = 0;
  ASSERT_TRUE(ModelloCorrente);
  const cModello* corrente = ModelloCorrente.get();
  const int id = ElencoModelli.IDCorrente;
  ASSERT_EQ(id, *ElencoModelli.ID[0]);
  const std::vector<std::string> titoli = Titoli();
  ASSERT_NE(std::find(titoli.begin(), titoli.end(), "Modello dinamico"), titoli.end());
  EXPECT_EQ(ModelloCorrente.get(), corrente);
  EXPECT_EQ(ElencoModelli.IDCorrente, id);
  EXPECT_EQ(IndiceModelloCorrente, 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
