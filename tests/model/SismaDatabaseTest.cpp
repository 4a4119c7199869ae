/*
 * Runs the seismic database code against the file made by the build, then against damaged files,
 * and finally runs the tool that makes the file. A test sets the path, opens the database,
 * searches towns into the global ElencoComuni, and looks up the grid points around a site, whose
 * values are read and interpolated. Path, connection and town list outlive a single test, so they
 * are reset at the end. Messages meant for the user are captured by a MessaggiRegistrati, which
 * lets the tests require silence or one exact text.
 */
#include "model/SismaDatabase.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "model/SismaCalcolo.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Gives an empty path when VELMO_BINARY_DIR is not set; a null pointer must not reach the fs::path
// constructor.
fs::path DatabaseCostruito() {
  const char* dir = std::getenv("VELMO_BINARY_DIR");
  return dir ? fs::path(dir) / NOME_DATABASE_SISMA : fs::path();
}

// Opens the database built from data/seismic and closes it afterwards.
class SismaDatabase : public ::testing::Test {
protected:
  // The path has to be set before opening. The recorder is a member, so it already exists here and
  // catches anything the opening would show.
  void SetUp() override {
    ImpostaPercorsoDatabaseSisma(DatabaseCostruito());
    ASSERT_EQ(ApriDatabaseSisma(), 1) << "manca " << DatabaseCostruito();
    EXPECT_TRUE(messaggi.mostrati.empty());
  }
  // GoogleTest calls this even when the ASSERT in SetUp fails, so closing must also work with no
  // database open.
  void TearDown() override {
    ChiudiDatabaseSisma();
    ImpostaPercorsoDatabaseSisma({});
    ElencoComuni.clear();
  }
  MessaggiRegistrati messaggi;
};

// Compares name and province code exactly, since two towns can share a name, such as Castro in BG
// and LE. The pointer refers to an element of ElencoComuni, so it must be used before the next
// search refills the list.
const COMUNE* Trova(const std::string& nome, const std::string& sigla) {
  for (const COMUNE& c : ElencoComuni)
    if (c.Comune == nome && c.Sigla == sigla) return &c;
  return nullptr;
}

// Keeps the order of the list, so comparing the result with a vector checks the sorting as well as
// the contents.
std::vector<std::string> Nomi() {
  std::vector<std::string> n;
  for (const COMUNE& c : ElencoComuni) n.push_back(c.Comune + " (" + c.Sigla + ")");
  return n;
}

TEST(SismaDatabaseCostruzione, IlBuildProduceIlDatabaseAccantoAlProgramma) {
  ASSERT_FALSE(DatabaseCostruito().empty()) << "VELMO_BINARY_DIR non impostata";
  EXPECT_TRUE(fs::is_regular_file(DatabaseCostruito()));
  // By default the program looks beside its own executable.
  EXPECT_EQ(PercorsoDatabaseSisma(), fs::path(CartellaProgramma()) / NOME_DATABASE_SISMA);
  // Finding the test binary itself there shows that CartellaProgramma is the folder of the running
  // program.
  EXPECT_TRUE(fs::exists(fs::path(CartellaProgramma()) / "test_model"));
}

TEST_F(SismaDatabase, CercaComuniPerPrefissoSenzaRiguardoAlleMaiuscole) {
  struct Caso {
    const char* testo;
    std::vector<std::string> attesi;
  };
  // The search ignores case, also for accented letters, yet keeps i and ì apart, so "forli" misses
  // Forlì. The percent sign and underscore are wildcards of SQL LIKE, the star, question mark and
  // brackets of GLOB; a search that passed them through would return many towns instead of none.
  const Caso casi[] = {
      {"l'AQUILA", {"L'Aquila (AQ)"}},
      {"FORLÌ", {"Forlì (FC)", "Forlì del Sannio (IS)"}},  // accented capital finds the small letter
      {"forli", {"Forlimpopoli (FC)"}},                     // but the accent still counts
      // Two towns of one name come in the order of their provinces.
      {"castro", {"Castro (BG)", "Castro (LE)", "Castro dei Volsci (FR)", "Castrocaro Terme e Terra del Sole (FC)",
                  "Castrocielo (FR)", "Castrofilippo (AG)", "Castrolibero (CS)", "Castronno (VA)",
                  "Castronovo di Sicilia (PA)", "Castronuovo di Sant'Andrea (PZ)", "Castropignano (CB)",
                  "Castroreale (ME)", "Castroregio (CS)", "Castrovillari (CS)"}},
      // Wildcards and quotes typed by the user are plain characters.
      {"S%", {}},
      {"S_n", {}},
      {"S*", {}},
      {"San?", {}},
      {"[S]an", {}},
      {"' OR 1=1 --", {}},
  };
  for (const Caso& c : casi) {
    CercaComuni(c.testo);
    EXPECT_EQ(Nomi(), c.attesi) << c.testo;
  }

  CercaComuni("San");
  EXPECT_EQ(NumComuni(), 518);
  // The comma operator runs the search first and then looks in the list it has just filled.
  const COMUNE* aq = (CercaComuni("L'Aquila"), Trova("L'Aquila", "AQ"));
  ASSERT_NE(aq, nullptr);
  EXPECT_EQ(aq->Provincia, "L'Aquila");
  EXPECT_EQ(aq->Regione, "Abruzzo");
  EXPECT_EQ(aq->Latitudine, 42.35);
  EXPECT_EQ(aq->Longitudine, 13.399);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(SismaDatabase, NumeriConIlPuntoInOgniLocale) {
  // The name is copied because the pointer returned by setlocale may be overwritten by the next
  // call. A failed setlocale leaves the locale as it was, so the skip below needs no cleanup.
  const std::string prima = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "locale it_IT.UTF-8 non disponibile";
  // The Italian locale uses a decimal comma. A conversion that followed it would stop at the point
  // and read 13.399 as 13, sending the site to other grid points.
  CercaComuni("Bolzano");
  cParSisma s;
  s.Latitudine = 42.35;
  s.Longitudine = 13.399;
  CercaPuntiReticolo(s);
  // Restored before the checks, so that a failing ASSERT cannot leave the Italian locale to later
  // tests.
  std::setlocale(LC_ALL, prima.c_str());
  EXPECT_EQ(s.IDPunti[0], 26528);
  EXPECT_EQ(s.IDPunti[3], 26527);
  const COMUNE* bz = Trova("Bolzano", "BZ");
  ASSERT_NE(bz, nullptr);
  EXPECT_EQ(bz->Regione, "Trentino-Alto Adige/Südtirol");
  EXPECT_NEAR(bz->Latitudine, 46.5, 0.01);
  EXPECT_NEAR(bz->Longitudine, 11.35, 0.01);
}

TEST_F(SismaDatabase, RicercaVuotaONessunRisultato) {
  CercaComuni("Messina");
  ASSERT_EQ(NumComuni(), 1);
  // An empty text keeps the previous result, while a text that matches nothing empties the list.
  CercaComuni("");  // does nothing
  EXPECT_EQ(NumComuni(), 1);
  CercaComuni("Zzz");
  EXPECT_EQ(NumComuni(), 0);
}

// Walks the whole chain by hand: town, coordinates, island zone, four grid IDs, the points read,
// interpolation at the site, then the values for each limit state.
TEST_F(SismaDatabase, ParametriDiLuoghiRealiDallaGriglia) {
  struct Caso {
    const char* comune;
    const char* sigla;
    int id[4];
    double sl[4][4];  // TR, ag (g/10), F0, Tc* of SLO, SLD, SLV, SLC with VN 50, class II
  };
  // Worked out independently from the rows of data/seismic/grid2008.csv.
  const Caso casi[] = {
      {"L'Aquila", "AQ", {26528, 26306, 26305, 26527},
       {{30.10722012, 0.7893183652, 2.399537578, 0.2721754974}, {50.2890477, 1.041594324, 2.332019988, 0.2810880947},
        {474.5610791, 2.606526589, 2.363492606, 0.3464880543}, {974.7862873, 3.340481523, 2.399828557, 0.3638243166}}},
      {"Milano", "MI", {12261, 12039, 12038, 12260},
       {{30.10722012, 0.1899738088, 2.555461386, 0.1604180275}, {50.2890477, 0.2416310527, 2.552056274, 0.1904314029},
        {474.5610791, 0.497336959, 2.655064958, 0.2796032397}, {974.7862873, 0.5975575244, 2.694184389, 0.2993824803}}},
      {"Messina", "ME", {44766, 44765, 44987, 44988},
       {{30.10722012, 0.6098652596, 2.36065115, 0.2772056044}, {50.2890477, 0.8202760282, 2.315936845, 0.2940226451},
        {474.5610791, 2.486058535, 2.411031725, 0.3591370473}, {974.7862873, 3.373273057, 2.44642061, 0.3842262141}}},
      {"Norcia", "PG", {24525, 24526, 24304, 24303},
       {{30.10722012, 0.7850357704, 2.387737882, 0.2718864618}, {50.2890477, 1.031073902, 2.322855811, 0.2791926873},
        {474.5610791, 2.54857482, 2.375652056, 0.3348298761}, {974.7862873, 3.271482289, 2.407888554, 0.3530324164}}},
  };
  for (const Caso& c : casi) {
    CercaComuni(c.comune);
    const COMUNE* com = Trova(c.comune, c.sigla);
    ASSERT_NE(com, nullptr) << c.comune;
    cParSisma s;
    s.Latitudine = com->Latitudine;
    s.Longitudine = com->Longitudine;
    // Starting from -1 shows that ZonaIsole really writes the 0 that stands for no island zone.
    int zona = -1;
    ZonaIsole(s.Latitudine, s.Longitudine, &zona);
    EXPECT_EQ(zona, 0) << c.comune;

    CercaPuntiReticolo(s);
    EXPECT_EQ(s.PuntoPiano, CoordinatePiane(s.Latitudine, s.Longitudine));
    std::vector<cPuntoSismico> punti;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(s.IDPunti[k], c.id[k]) << c.comune << " punto " << k;
      // Points are added in the order of IDPunti. All four corners exist for these towns, so -1
      // needs no filtering here.
      punti.push_back(LeggiPuntoSismico(s.IDPunti[k]));
      EXPECT_EQ(punti.back().ID, c.id[k]);
    }
    const cPuntoSismico sito = InterpolaPuntoSismico(s, punti);
    for (int k = 0; k < NUM_STATI_LIMITE; ++k) {
      PARAMETRI_SISMICI r;
      // The return period follows from the probability of exceedance: TR = -VR / ln(1 - PVR). The
      // default VR of 50 years with 10 percent gives 474.56 and with 81 percent 30.107. These fall
      // between the tabulated periods, so the other values are interpolated over TR too.
      ParametriStatoLimite(r, s, sito, PVR_STATI_LIMITE[static_cast<size_t>(k)]);
      EXPECT_NEAR(r.TR, c.sl[k][0], 1e-7) << c.comune << " stato " << k;
      EXPECT_NEAR(r.ag, c.sl[k][1], 1e-8) << c.comune << " stato " << k;
      EXPECT_NEAR(r.F0, c.sl[k][2], 1e-8) << c.comune << " stato " << k;
      EXPECT_NEAR(r.Tc, c.sl[k][3], 1e-8) << c.comune << " stato " << k;
    }
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(SismaDatabase, PuntoLettoComeNellaGriglia) {
  // grid2008.csv: ID 26528, LON 13.42252, LAT 42.33493, then ag F0 Tc per period.
  const cPuntoSismico p = LeggiPuntoSismico(26528);
  EXPECT_EQ(p.ID, 26528);
  EXPECT_EQ(p.Latitudine, 42.33493);
  EXPECT_EQ(p.Longitudine, 13.42252);
  const struct {
    // Position in Valori: 0 is the 30-year period, 6 is 475 and 8 is 2475.
    int j;
    double TR, ag, F0, Tc;
  } attesi[] = {{0, 30, 0.78911, 2.3995, 0.27228}, {6, 475, 2.6099, 2.364, 0.34696}, {8, 2475, 4.5255, 2.4576, 0.38472}};
  for (const auto& a : attesi) {
    const auto& v = p.Valori[static_cast<size_t>(a.j)];
    EXPECT_EQ(v.TR, a.TR);
    EXPECT_EQ(v.ag, a.ag);
    // The table holds ag in g/10 only, so a point as read leaves the m/s² field at zero.
    EXPECT_EQ(v.agMS2, 0.0);
    EXPECT_EQ(v.F0, a.F0);
    EXPECT_EQ(v.Tc, a.Tc);
  }
  // An unknown ID yields a default point, with ID -1 and zero values, so callers test the ID
  // before using the numbers.
  EXPECT_EQ(LeggiPuntoSismico(1).ID, -1);  // no such point
  EXPECT_EQ(LeggiPuntoSismico(1).Valori[6].ag, 0.0);
}

// When the site coincides with a grid point, the result takes that point's ID and its exact ag,
// not an average with the other corners.
TEST_F(SismaDatabase, SitoSulPuntoDellaGrigliaNeHaIValori) {
  cParSisma s;
  s.Latitudine = 42.33493;
  s.Longitudine = 13.42252;
  CercaPuntiReticolo(s);
  ASSERT_EQ(s.IDPunti[0], 26528);
  std::vector<cPuntoSismico> punti;
  // Missing corners are marked -1 and must be dropped before interpolation; at least three points
  // have to remain.
  for (int32_t id : s.IDPunti)
    if (id != -1) punti.push_back(LeggiPuntoSismico(id));
  ASSERT_GE(punti.size(), 3u);
  const cPuntoSismico r = InterpolaPuntoSismico(s, punti);
  EXPECT_EQ(r.ID, 26528);
  EXPECT_EQ(r.Valori[6].ag, 2.6099);
}

TEST_F(SismaDatabase, SitoFuoriDallaGriglia) {
  struct Caso {
    const char* nome;
    double lat, lon;
  };
  const Caso casi[] = {
      {"Lampedusa, nessun punto nella finestra", 35.5, 12.6},
      {"Cagliari, in Sardegna", 39.22, 9.12},
      {"mare Adriatico, punto più vicino oltre 5.5 km", 43.0, 16.5},
  };
  for (const Caso& c : casi) {
    cParSisma s;
    s.Latitudine = c.lat;
    s.Longitudine = c.lon;
    std::strcpy(s.Comune, "X");
    // A stale ID from an earlier search must not survive, so the call has to write -1 even when it
    // finds nothing. The plane coordinates are still computed, and the town name and latitude stay
    // as they were.
    s.IDPunti[0] = 123;
    CercaPuntiReticolo(s);
    for (int32_t id : s.IDPunti) EXPECT_EQ(id, -1) << c.nome;
    EXPECT_EQ(s.PuntoPiano, CoordinatePiane(c.lat, c.lon)) << c.nome;
    EXPECT_EQ(s.Latitudine, c.lat);
    EXPECT_STREQ(s.Comune, "X");
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST(SismaDatabaseGuasto, DatabaseMancanteODanneggiato) {
  CartellaTemporanea dir;
  const fs::path db = dir / NOME_DATABASE_SISMA;
  const std::vector<unsigned char> buono = LeggiTuttoIlFile(DatabaseCostruito());
  // Guards the cases that cut or overwrite the good file. With 100000 bytes the damage starts at
  // 33333 and ends at 53333, well inside the buffer.
  ASSERT_GT(buono.size(), 100000u);

  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::string messaggio;
  };
  const std::string apertura = "Impossibile aprire il database velmo-sisma.sqlite:\n";
  // Each case gives a step that prepares the file and the exact message expected. An empty file
  // counts as a valid SQLite database without tables, hence the complaint about missing data and
  // not about the format. The overwritten pages start at a third of the file and leave the header
  // intact, so the damage shows only when the contents are read. The steps hold db and buono by
  // reference, and both outlive the loop.
  const Caso casi[] = {
      {"mancante", [&] { fs::remove_all(db); }, "Database velmo-sisma.sqlite non trovato!"},
      {"non un database", [&] { ScriviTesto(db, std::string(5000, 'x')); },
       apertura + "il file non è un database SQLite."},
      {"vuoto", [&] { ScriviTesto(db, ""); }, apertura + "il file non contiene i dati sismici attesi."},
      {"troncato",
       [&] { ScriviTuttoIlFile(db, std::vector<unsigned char>(buono.begin(), buono.begin() + buono.size() / 2)); },
       apertura + "il file è danneggiato."},
      {"pagine rovinate",
       [&] {
         auto b = buono;
         for (size_t i = b.size() / 3; i < b.size() / 3 + 20000; ++i) b[i] = static_cast<unsigned char>(i * 7);
         ScriviTuttoIlFile(db, b);
       },
       apertura + "il file è danneggiato."},
      {"cartella", [&] { fs::remove_all(db); fs::create_directory(db); }, apertura + "il file non può essere letto."},
  };
  ImpostaPercorsoDatabaseSisma(db);
  for (const Caso& c : casi) {
    c.prepara();
    // A new recorder for each case, so the count of one covers this opening alone and, further
    // down, proves that the queries after it stay silent.
    MessaggiRegistrati messaggi;
    EXPECT_EQ(ApriDatabaseSisma(), 0) << c.nome;
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << c.nome;
    EXPECT_EQ(messaggi.mostrati[0].testo, c.messaggio) << c.nome;
    EXPECT_EQ(messaggi.mostrati[0].titolo, TITOLO_APPLICAZIONE) << c.nome;

    // Without a database the queries change nothing but the IDs.
    ElencoComuni = {COMUNE{"R", "XX", "P", "C", 1.0, 2.0}};
    CercaComuni("San");
    EXPECT_EQ(NumComuni(), 1) << c.nome;
    cParSisma s;
    s.Latitudine = 42.35;
    s.Longitudine = 13.399;
    s.IDPunti[2] = 7;
    CercaPuntiReticolo(s);
    for (int32_t id : s.IDPunti) EXPECT_EQ(id, -1) << c.nome;
    // Unlike a site off the grid with the database open, here the plane coordinates are not
    // computed and keep their default.
    EXPECT_EQ(s.PuntoPiano, PointR(0, 0)) << c.nome;
    EXPECT_EQ(LeggiPuntoSismico(26528).ID, -1) << c.nome;
    EXPECT_EQ(messaggi.mostrati.size(), 1u) << c.nome;
    // Clears the path for the next case: the last one leaves a directory, which could not be
    // written over as a file.
    fs::remove_all(db);
  }
  ImpostaPercorsoDatabaseSisma({});
  ElencoComuni.clear();
}

TEST(SismaDatabaseGuasto, UnaNuovaAperturaFallitaChiudeLaPrecedente) {
  MessaggiRegistrati messaggi;
  ImpostaPercorsoDatabaseSisma(DatabaseCostruito());
  ASSERT_EQ(ApriDatabaseSisma(), 1);
  // Proves that the first database answers; otherwise the -1 after the failed opening would say
  // nothing about it being closed.
  ASSERT_EQ(LeggiPuntoSismico(26528).ID, 26528);
  CartellaTemporanea dir;
  ImpostaPercorsoDatabaseSisma(dir / "altro.sqlite");
  EXPECT_EQ(ApriDatabaseSisma(), 0);
  EXPECT_EQ(messaggi.mostrati.at(0).testo, "Database altro.sqlite non trovato!");
  EXPECT_EQ(LeggiPuntoSismico(26528).ID, -1);
  ChiudiDatabaseSisma();
  ChiudiDatabaseSisma();  // twice is harmless
  ImpostaPercorsoDatabaseSisma({});
}

const char* const kIntestazioneGriglia =
    "OBJECTID,ID,LON,LAT,T30ag,T30F0,T30Tc,T50ag,T50F0,T50Tc,T72ag,T72F0,T72Tc,T101ag,T101F0,T101Tc,T140ag,T140F0,"
    "T140Tc,T201ag,T201F0,T201Tc,T475ag,T475F0,T475Tc,T975ag,T975F0,T975Tc,T2475ag,T2475F0,T2475Tc\n";

// Builds a row to match the header: four leading fields plus nine periods of ag, F0 and Tc, 31 in
// total. Longitude, latitude and ag are passed as text so that a case can insert an unreadable
// number.
std::string RigaGriglia(int id, const std::string& lon, const std::string& lat, const std::string& ag = "1.5") {
  std::string r = "1," + std::to_string(id) + "," + lon + "," + lat;
  for (int j = 0; j < 9; ++j) r += "," + ag + ",2.5,0.3";
  return r + "\n";
}

// Uses CRLF line ends and an accented capital, so the good run also covers both of these.
const char* const kComuni =
    "comune,provincia,sigla,regione,lat,lng\r\n"
    "Ésempio,Prova,PR,Regione,42.000000,13.000000\r\n"
    "Altro,Prova,PR,Regione,42.1,13.1\r\n";

// Runs the build's database tool; its exit status.
int CreaDatabase(const fs::path& griglia, const fs::path& comuni, const fs::path& uscita) {
  // The caller must have checked the environment variable, because a null pointer cannot be turned
  // into a path.
  const fs::path strumento = fs::path(std::getenv("VELMO_BINARY_DIR")) / "data" / "crea_database_sisma";
  // Single quotes keep a path with spaces as one shell argument, and the tool's output is
  // discarded. Callers compare the result only with zero.
  const std::string comando = "'" + strumento.string() + "' '" + griglia.string() + "' '" + comuni.string() + "' '" +
                              uscita.string() + "' >/dev/null 2>&1";
  return std::system(comando.c_str());
}

TEST(SismaDatabaseCostruzione, DatiGuastiFermanoLaCostruzione) {
  ASSERT_NE(std::getenv("VELMO_BINARY_DIR"), nullptr);
  CartellaTemporanea dir;
  const fs::path griglia = dir / "g.csv", comuni = dir / "c.csv", db = dir / NOME_DATABASE_SISMA;
  // Two grid points with different IDs and valid numbers. The "ID ripetuto" case reuses this text
  // and adds a second row with ID 7.
  const std::string buona = std::string(kIntestazioneGriglia) + RigaGriglia(7, "13.0", "42.0") + RigaGriglia(8, "13.05", "42.0");

  // Good data: a database that opens and answers, accented capital included.
  ScriviTesto(griglia, buona);
  ScriviTesto(comuni, kComuni);
  ASSERT_EQ(CreaDatabase(griglia, comuni, db), 0);
  {
    MessaggiRegistrati messaggi;
    ImpostaPercorsoDatabaseSisma(db);
    ASSERT_EQ(ApriDatabaseSisma(), 1);
    // The small letter must find "Ésempio", so the tool and the search have to fold accented
    // capitals in the same way.
    CercaComuni("é");
    ASSERT_EQ(NumComuni(), 1);
    EXPECT_EQ(ElencoComuni[0].Comune, "Ésempio");
    EXPECT_EQ(ElencoComuni[0].Sigla, "PR");
    EXPECT_EQ(LeggiPuntoSismico(8).Longitudine, 13.05);
    ChiudiDatabaseSisma();
    ImpostaPercorsoDatabaseSisma({});
    ElencoComuni.clear();
  }

  struct Caso {
    const char* nome;
    std::string griglia, comuni;
  };
  const std::string intestazione = kIntestazioneGriglia;
  // Each case breaks one rule and leaves the rest valid: a row of 5 fields instead of 31, trailing
  // text after a number, ag equal to zero, a repeated ID, missing columns, PR used for both Prova
  // and Altra, or an empty latitude.
  const Caso casi[] = {
      {"campo mancante", intestazione + "1,7,13.0,42.0,1.5\n", kComuni},
      {"numero illeggibile", intestazione + RigaGriglia(7, "13.0x", "42.0"), kComuni},
      {"ag nullo", intestazione + RigaGriglia(7, "13.0", "42.0", "0"), kComuni},
      {"ID ripetuto", buona + RigaGriglia(7, "13.1", "42.1"), kComuni},
      {"colonna assente", "ID,LON,LAT\n7,13.0,42.0\n", kComuni},
      {"sigla di due province", buona, std::string(kComuni) + "Terzo,Altra,PR,Regione,42.2,13.2\n"},
      {"coordinate del comune illeggibili", buona, std::string(kComuni) + "Terzo,Prova,PR,Regione,,13.2\n"},
  };
  for (const Caso& c : casi) {
    // Removes the file left by the good run; without this the check that no database exists would
    // fail on the first case.
    fs::remove(db);
    ScriviTesto(griglia, c.griglia);
    ScriviTesto(comuni, c.comuni);
    EXPECT_NE(CreaDatabase(griglia, comuni, db), 0) << c.nome;
    EXPECT_FALSE(fs::exists(db)) << c.nome;
    EXPECT_FALSE(fs::exists(dir / (std::string(NOME_DATABASE_SISMA) + ".tmp"))) << c.nome;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
