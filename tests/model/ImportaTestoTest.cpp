// The converted text file of the earlier program: a whole file read into a
// project, files cut or spoilt in each record group refused with the line,
// and the open project replaced only by a file read whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "TestoZEFCampione.h"
#include "model/FileProgetto.h"
#include "model/ImportaTesto.h"
#include "model/Progetto.h"
#include "platform/FlussoBinario.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"

namespace {
namespace SPAZIO_PROVA {

using campione_zef::Sezione;

EsitoImportazione Leggi(const std::string& testo, Progetto& p) {
  // Every read starts from a fresh project, so tests can reuse one variable in a loop without
  // values left over from the read before.
  p = ProgettoNuovo(Progetto{});
  return LeggiTestoZEF(testo.data(), testo.size(), p);
}

// 1-based line on which `pezzo` starts in `testo`.
int RigaDi(const std::string& testo, const std::string& pezzo) {
  // Only the first match counts, so a short piece such as a lone number must be given with enough
  // of its surroundings to be unique; it may run over several lines, and the line where it starts
  // is returned.
  const size_t i = testo.find(pezzo);
  EXPECT_NE(i, std::string::npos) << pezzo;
  return 1 + static_cast<int>(std::count(testo.begin(), testo.begin() + static_cast<std::ptrdiff_t>(i), '\n'));
}

// The sample with one piece of one group replaced.
std::string Con(const char* gruppo, const std::string& da, const std::string& a) {
  std::vector<Sezione> s = campione_zef::Sezioni();
  for (Sezione& x : s)
    if (std::string(x.gruppo) == gruppo) {
      // Only the first occurrence inside the group is replaced. The search is limited to that
      // group, so the same numbers elsewhere in the sample are untouched.
      const size_t i = x.testo.find(da);
      EXPECT_NE(i, std::string::npos) << da;
      x.testo.replace(i, da.size(), a);
    }
  return campione_zef::Testo(s);
}

// Serialises the project with a default header, so that two projects can be compared byte by byte
// without listing their fields.
std::vector<uint8_t> ImmagineFile(const Progetto& p) {
  ScrittoreBinario w;
  EXPECT_TRUE(ScriviProgettoInMemoria(p, INTESTAZIONE_FILE{}, w));
  return w.Dati();
}

TEST(ImportaTesto, FileCompleto) {
  Progetto p;
  const EsitoImportazione e = Leggi(campione_zef::Testo(), p);
  ASSERT_TRUE(e.letto) << e.messaggio;
  // A successful read leaves the message empty, so text in it always goes with a refusal here.
  EXPECT_EQ(e.messaggio, "");

  const DATI_PROGETTO& d = p.dati;
  EXPECT_EQ(d.tipoCalcolo, 1);
  EXPECT_EQ(d.normativa, NORMATIVA_NTC08_A1);
  EXPECT_EQ(d.inclinazioneValle, 10.5);
  EXPECT_EQ(d.quotaValle, 0.5);
  EXPECT_EQ(d.tipoStruttura, STRUTTURA_SPINTA);
  ASSERT_EQ(p.profiloMonte.Numero(), 3);
  EXPECT_EQ(*p.profiloMonte[2], (PointR{15.0, 2.0}));

  ASSERT_EQ(p.tipologie.size(), 2u);
  EXPECT_STREQ(p.tipologie[0].nome, "Geogriglia 80");
  EXPECT_STREQ(p.tipologie[1].nome, "Rete metallica");
  EXPECT_EQ(p.tipologie[1].LTDSP, 9000.0);
  EXPECT_EQ(p.opzioniRinforzi.fsScorrimentoRisvolto, 1.0625);

  const cTerraArmata& b = p.terraArmata;
  EXPECT_EQ(b.NumeroPunti(), 4);
  ASSERT_EQ(b.NumeroStrati(), 2);
  ASSERT_EQ(b.NumeroRinforzi(), 2);
  EXPECT_EQ(d.numeroRinforzi, 2);
  EXPECT_EQ(b.rinforzi[1].tipologia, 1);
  // Imported reinforcements take the factors of the first fill layer.
  EXPECT_EQ(b.rinforzi[1].fds, 0.8);
  EXPECT_EQ(b.rinforzi[1].fpo, 0.9);

  ASSERT_EQ(p.terreni.size(), 2u);
  EXPECT_EQ(d.numeroTerreni, 2);
  EXPECT_STREQ(p.terreni[0].nome, "Sabbia limosa");
  EXPECT_EQ(p.terreni[0].colore, 255);
  // Colours are packed with red in the low byte, then green, then blue: 0 128 255 becomes 0 + 128
  // × 256 + 255 × 65536.
  EXPECT_EQ(p.terreni[1].colore, 128 * 256 + 255 * 65536);
  EXPECT_EQ(p.terreni[0].adesione, 2.5);
  // The modulus must stay at the value of a default-built soil after the import.
  EXPECT_EQ(p.terreni[1].moduloE, TERRENO{}.moduloE);
  ASSERT_EQ(p.strati.size(), 2u);
  EXPECT_EQ(p.strati[1].terreno, 1);
  EXPECT_EQ(p.strati[1].puntoLontano, (PointR{2.5, -5.0}));

  EXPECT_EQ(d.faldaPresente, 1);
  EXPECT_EQ(p.profiloFalda.Numero(), 2);
  ASSERT_EQ(p.carichi.size(), 2u);
  EXPECT_EQ(p.carichi[0].fv, 20.0);

  ASSERT_EQ(p.condizioni.size(), 3u);
  EXPECT_EQ(d.numeroCondizioni, 3);
  // The capacity has to follow the number of conditions read, like the count in the project data.
  EXPECT_EQ(p.capacitaCondizioni, 3);
  EXPECT_STREQ(p.condizioni[0].nome, "Peso proprio");
  // Kind 1 of the earlier program is a variable load here.
  EXPECT_EQ(p.condizioni[0].tipo, 0);
  EXPECT_EQ(p.condizioni[1].tipo, 2);
  EXPECT_EQ(p.condizioni[2].tipo, 3);
  ASSERT_EQ(p.combinazioniBase.size(), 1u);
  // An imported combination has no leading condition, which is marked by -1.
  EXPECT_EQ(p.combinazioniBase[0].principale, -1);
  EXPECT_EQ(p.combinazioniBase[0].voci.size(), 2u);

  EXPECT_EQ(p.coeffStatici.f[CoeffNormativa::G1favEQU], 1.1);
  EXPECT_EQ(p.coeffStatici.f[CoeffNormativa::R1Portanza], 1.0);
  EXPECT_EQ(p.opzioniAnalisi.formaSuperficie, 1);
  EXPECT_EQ(p.opzioniAnalisi.fsRibaltamento, 1.5);
  EXPECT_EQ(p.opzioniSisma.agSuGSLU, 0.15);
  EXPECT_EQ(p.magliaCentri.nx, 10);
  EXPECT_EQ(p.magliaCentri.ny, 12);
  EXPECT_EQ(p.magliaCentri.x0, -2.0);
}

TEST(ImportaTesto, GruppiVuotiENomi) {
  Progetto p;
  std::vector<Sezione> vuote = campione_zef::Sezioni();
  // The three groups are emptied together because loads and combinations refer to conditions by
  // index; without conditions, any of those references would be refused.
  for (Sezione& x : vuote)
    for (const char* g : {"carichi", "condizioni di carico", "combinazioni di carico"})
      if (std::string(x.gruppo) == g) x.testo = "0\n";
  const EsitoImportazione e = Leggi(campione_zef::Testo(vuote), p);
  ASSERT_TRUE(e.letto) << e.messaggio;
  EXPECT_TRUE(p.carichi.empty());
  EXPECT_TRUE(p.condizioni.empty());
  EXPECT_TRUE(p.combinazioniBase.empty());
  EXPECT_EQ(p.dati.numeroCondizioni, 0);

  // A name longer than its field is cut there, never on half a character,
  // and the numbers after it still read.
  const struct {
    // The field holds 63 bytes of text. In the second case 62 letters are followed by an accented
    // one that needs two bytes in UTF-8, which would make 64, so it is dropped whole and the name
    // ends at 62. In the third case each & is read as a space and the single byte e8 becomes è.
    std::string token;
    std::string nome;
  } nomi[] = {
      {std::string(100, 'x'), std::string(63, 'x')},
      {std::string(62, 'a') + "\xe0" "bc", std::string(62, 'a')},
      {"Argilla&compatta&\xe8", "Argilla compatta è"},
  };
  for (const auto& n : nomi) {
    ASSERT_TRUE(Leggi(Con("terreni", "Argilla", n.token), p).letto);
    EXPECT_EQ(std::string(p.terreni[1].nome), n.nome);
    // The weight follows the name in the file, so a wrong value here would mean that the cut name
    // had shifted the reading of the rest of the line.
    EXPECT_EQ(p.terreni[1].peso, 1850.0);
  }
}

// Outlines are kept as the project reader will read them back: a closing
// vertex dropped, a clockwise outline turned round, the corners following.
TEST(ImportaTesto, ContornoComeLoRileggeIlProgetto) {
  Progetto p;
  // The same rectangle is written the other way round with its first point repeated at the end,
  // and the corner indices become 0 3 2 1 so that they still name the same four points.
  const std::string t = Con("geometria della terra armata", "4\n0  0  -3  0  -3  -4  0  -4  \n2 2 0 1 2 3",
                            "5\n0  0  0  -4  -3  -4  -3  0  0  0  \n2 2 0 3 2 1");
  const EsitoImportazione e = Leggi(t, p);
  ASSERT_TRUE(e.letto) << e.messaggio;
  const cTerraArmata& b = p.terraArmata;
  ASSERT_EQ(b.NumeroPunti(), 4);
  // A positive area means that the outline now runs anticlockwise. The corners are then checked by
  // coordinates, since their indices change when the points are reversed.
  EXPECT_GT(b.contorno.Area(), 0.0);
  EXPECT_EQ(b.Punto(b.iSommita1), (PointR{0.0, 0.0}));
  EXPECT_EQ(b.Punto(b.iSommita2), (PointR{-3.0, 0.0}));
  EXPECT_EQ(b.Punto(b.iFondazione1), (PointR{-3.0, -4.0}));
  EXPECT_EQ(b.Punto(b.iFondazione2), (PointR{0.0, -4.0}));

  // A corner on the dropped closing vertex has nowhere to go.
  const std::string chiuso = Con("geometria della terra armata", "4\n0  0  -3  0  -3  -4  0  -4  \n2 2 0 1 2 3",
                                 "5\n0  0  -3  0  -3  -4  0  -4  1e-7  0  \n2 2 4 1 2 3");
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message and leaves its ending free.
  EXPECT_EQ(Leggi(chiuso, p).messaggio.rfind("Valore non ammesso alla riga 15 (geometria della terra armata)", 0), 0u);
}

TEST(ImportaTesto, PrimaParolaSbagliata) {
  // Cuts the correct first word off the sample, so each variant below has valid data after a wrong
  // word: one character short, in lower case, or one character too long. The last two have no word
  // at all.
  const std::string resto = campione_zef::Testo().substr(std::strlen(MagicoTestoZEF));
  for (const std::string& t : {"MM_CONVERT_ZEF1" + resto, "mm_convert_zef11" + resto, "MM_CONVERT_ZEF11X" + resto,
                               std::string(), std::string("\n\n")}) {
    SCOPED_TRACE(t.substr(0, 20));
    Progetto p;
    const EsitoImportazione e = Leggi(t, p);
    EXPECT_FALSE(e.letto);
    // This flag separates a file of another kind from a ZEF file with bad data, for which it stays
    // false.
    EXPECT_TRUE(e.nonZEF);
    EXPECT_EQ(e.messaggio, "Il file selezionato non è un file dati di ZEF");
  }
}

// Each record group cut after its last line but one ends the file early:
// the message names the group and the last line there is.
TEST(ImportaTesto, FileTroncatoInOgniGruppo) {
  const std::vector<Sezione> sezioni = campione_zef::Sezioni();
  for (size_t i = 0; i < sezioni.size(); ++i) {
    SCOPED_TRACE(sezioni[i].gruppo);
    std::vector<Sezione> s(sezioni.begin(), sezioni.begin() + static_cast<std::ptrdiff_t>(i + 1));
    std::string& ultimo = s.back().testo;
    // The search starts before the final newline, so it finds the end of the last line but one,
    // and everything after that is erased. For "a\nb\n" it starts at index 2, finds the newline at
    // 1 and leaves "a\n". If the group has a single line, nothing is found and the + 1 wraps to 0,
    // which empties it.
    ultimo.erase(ultimo.rfind('\n', ultimo.size() - 2) + 1);
    const std::string t = campione_zef::Testo(s);
    // The text still ends with a newline, so the number of newlines is also the number of its last
    // line.
    const int righe = static_cast<int>(std::count(t.begin(), t.end(), '\n'));
    Progetto p;
    const EsitoImportazione e = Leggi(t, p);
    EXPECT_FALSE(e.letto);
    EXPECT_FALSE(e.nonZEF);
    EXPECT_EQ(e.riga, righe);
    EXPECT_EQ(e.messaggio, "Il file termina prima della fine dei dati (riga " + std::to_string(righe) + ", " +
                               sezioni[i].gruppo + "): progetto non importato.");
  }
}

TEST(ImportaTesto, DatiEValoriRifiutati) {
  // Two kinds of refusal are covered: text that is not a number gives "Dato non valido", while a
  // number that reads well but is out of range, or refers to something absent, gives "Valore non
  // ammesso". Indices are tried on both sides: with three conditions, 3 is the first one too high,
  // and -1 is too low.
  const struct {
    const char* caso;
    const char* gruppo;
    std::string da, a;
    const char* inizio;  // of the message
    // This is not always the line that was edited. Lowering the soil count to 1 is reported at the
    // block layer that uses soil 1, because that reference is what no longer holds.
    std::string riga;     // the line's text in the spoilt file
  } casi[] = {
      {"numero malformato", "dati generali", "10.5 0.5", "10.5 abc", "Dato non valido", "1 2 10.5 abc"},
      {"numero malformato in un terreno", "terreni", "1850 1950", "1850 1,9e", "Dato non valido", "Argilla 1850"},
      {"intero malformato in un carico", "carichi", "1 0 0 0 0 1 3", "x 0 0 0 0 1 3", "Dato non valido",
       "x 0 0 0 0 1 3"},
      {"normativa che non esiste", "dati generali", "1 2 10.5", "1 7 10.5", "Valore non ammesso", "1 7 10.5"},
      {"tipo di calcolo che non esiste", "dati generali", "1 2 10.5", "2 2 10.5", "Valore non ammesso", "2 2 10.5"},
      {"conteggio enorme", "terreni", "2\nSabbia", "2000000000\nSabbia", "Valore non ammesso", "2000000000"},
      {"conteggio negativo", "carichi", "2\n2 4", "-1\n2 4", "Valore non ammesso", "-1\n2 4"},
      {"profilo enorme", "profilo del terreno", "3\n0.5  0", "99999\n0.5  0", "Valore non ammesso", "99999"},
      {"colore oltre il byte", "terreni", "0 128 255", "0 128 256", "Valore non ammesso", "0 128 256"},
      {"carico di una condizione che non c'è", "carichi", "2 4 1.5", "3 4 1.5", "Valore non ammesso", "3 4 1.5"},
      {"tipo di carico che non esiste", "carichi", "1 3 10 15 0\n", "1 3 10 15 2\n", "Valore non ammesso",
       "1 0 0 0 0 1 3 10 15 2"},
      {"strato del blocco di un terreno che non c'è", "terreni", "2\nSabbia", "1\nSabbia", "Valore non ammesso",
       "1 1.5 0.7 0.85"},
      {"strato di un terreno che non c'è", "stratigrafia", "1 0 3\n", "2 0 3\n", "Valore non ammesso", "2 0 3"},
      {"rinforzo di una tipologia che non c'è", "geometria della terra armata", "1 -2 3.5", "2 -2 3.5",
       "Valore non ammesso", "2 -2 3.5"},
      {"combinazione di una condizione che non c'è", "combinazioni di carico", "1 1 1.5", "3 1 1.5",
       "Valore non ammesso", "3 1 1.5"},
      {"strato del blocco di terreno negativo", "geometria della terra armata", "0 2.5 0.8", "-1 2.5 0.8",
       "Valore non ammesso", "-1 2.5 0.8"},
      {"angolo del blocco oltre il contorno", "geometria della terra armata", "2 2 0 1 2 3", "2 2 0 1 2 9",
       "Valore non ammesso", "2 2 0 1 2 9"},
      {"rinforzo di tipologia negativa", "geometria della terra armata", "1 -2 3.5", "-1 -2 3.5",
       "Valore non ammesso", "-1 -2 3.5"},
      {"strato di terreno negativo", "stratigrafia", "1 0 3\n", "-1 0 3\n", "Valore non ammesso", "-1 0 3"},
      {"combinazione di condizione negativa", "combinazioni di carico", "1 1 1.5", "-1 1 1.5",
       "Valore non ammesso", "-1 1 1.5"},
      {"maglia oltre il massimo", "maglia dei centri", "10 12 0.25", "10 501 0.25", "Valore non ammesso",
       "10 501 0.25"},
      {"falda né sì né no", "falda", "1\n2\n", "4\n2\n", "Valore non ammesso", "4\n2\n-3"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    const std::string t = Con(c.gruppo, c.da, c.a);
    Progetto p;
    const EsitoImportazione e = Leggi(t, p);
    ASSERT_FALSE(e.letto);
    // The expected line is worked out from the spoilt text, so the cases need no fixed line
    // numbers and still hold if the sample grows.
    const int riga = RigaDi(t, c.riga);
    EXPECT_EQ(e.riga, riga);
    EXPECT_EQ(e.messaggio.rfind(c.inizio, 0), 0u) << e.messaggio;
    EXPECT_NE(e.messaggio.find("alla riga " + std::to_string(riga) + " ("), std::string::npos) << e.messaggio;
  }
}

// Gives each test an open project, a temporary folder and a recorder of the messages shown,
// because importing from a file acts on the global project and reports its refusals to the user.
class ImportaTestoFile : public ::testing::Test {
protected:
  ProgettoAperto aperto;
  CartellaTemporanea dir;
  MessaggiRegistrati messaggi;
};

TEST_F(ImportaTestoFile, RifiutoLasciaIlProgettoAperto) {
  // Makes the open project differ from a new one; otherwise an import that wrongly reset it could
  // leave the same bytes and pass unnoticed.
  TerraArmata.strati.front().altezza = 3.25;
  std::strcpy(Terreni[0].nome, "Mio");
  const std::vector<uint8_t> prima = ImmagineFile(ProgettoCorrente);
  int chiamate = 0;
  // The three files fail at different depths: at the first word, at a load that refers to
  // condition 9, and at a sample cut after 200 characters, when part of the data has already been
  // read.
  for (const std::string& t :
       {std::string("ZEF\n1 2 3\n"), Con("carichi", "2 4 1.5", "9 4 1.5"), campione_zef::Testo().substr(0, 200)}) {
    ScriviTesto(dir / "Muro.txt", t);
    // Clears the message of the round before, so that the count of one below belongs to this
    // import.
    messaggi.mostrati.clear();
    EXPECT_EQ(ImportaTestoZEF(dir / "Muro.txt", [&] { ++chiamate; }), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    Progetto p;
    // The message shown to the user must be the one that the in-memory reader gives for the same
    // text.
    EXPECT_EQ(messaggi.mostrati[0].testo, Leggi(t, p).messaggio);
    EXPECT_EQ(ImmagineFile(ProgettoCorrente), prima);
  }
  EXPECT_EQ(ImportaTestoZEF(dir / "Manca.txt"), 0);
  EXPECT_EQ(ImmagineFile(ProgettoCorrente), prima);
  // The callback belongs to a successful import only, so none of the refused files may have run
  // it.
  EXPECT_EQ(chiamate, 0);
}

TEST_F(ImportaTestoFile, ImportatoSalvatoERiaperto) {
  ScriviTesto(dir / "Muro.txt", campione_zef::Testo());
  int chiamate = 0;
  ASSERT_EQ(ImportaTestoZEF(dir / "Muro.txt", [&] { ++chiamate; }), 1);
  EXPECT_EQ(chiamate, 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_STREQ(Terreni[0].nome, "Sabbia limosa");
  EXPECT_EQ(DatiProgetto.normativa, NORMATIVA_NTC08_A1);
  EXPECT_EQ(TerraArmata.NumeroRinforzi(), 2);

  // Taken before saving, so that the project read back later can be compared with what the import
  // itself produced.
  const std::vector<uint8_t> importato = ImmagineFile(ProgettoCorrente);
  const auto file = dir / "Muro.vlm";
  ASSERT_EQ(ScriviProgetto(file), 1);
  // The work is closed and set up again before reading, so the values found afterwards must come
  // from the saved file and not from the import.
  ChiudiLavoro();
  InizializzaLavoro();
  ASSERT_EQ(LeggiProgetto(file), 1);
  // Equal bytes mean that the project reader changes nothing that the import stored. This holds
  // only if the import already keeps outlines and names in the form that the reader would give
  // them.
  EXPECT_EQ(ImmagineFile(ProgettoCorrente), importato);
  EXPECT_STREQ(TipologieRinforzo[1].nome, "Rete metallica");
}

}  // namespace SPAZIO_PROVA
}  // namespace
