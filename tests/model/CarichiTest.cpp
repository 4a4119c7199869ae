/*
 * Pins the stored form of load conditions and profile loads, both as binary records and as lines
 * of text. Tables give the byte offset and default of the fields, and shared layout helpers
 * compare them with what the records write and read. The name of a condition has its own tests,
 * since it is a fixed 64-byte field that must be cut to fit and ended by a NUL. For condition text
 * lines, the tests also fix what a malformed line leaves behind.
 */
#include "model/Carichi.h"

#include <gtest/gtest.h>

#include "OpzioniTracciato.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

std::vector<Campo<CondizioneCarico>> CampiCondizione() {
  using R = CondizioneCarico;
  // The name is not in this table: it fills bytes 4 to 67 and is checked by hand in the layout
  // test. The first double then starts at 72, the next multiple of 8 after 68.
  return {CAMPO(0, tipo, 0),   CAMPO(72, psi0, 0.0),  CAMPO(80, psi1, 0.0),
          CAMPO(88, psi2, 0.0), CAMPO(96, gruppo, 0), CAMPO(100, riservato, 0)};
}

std::vector<Campo<CaricoProfilo>> CampiCarico() {
  using R = CaricoProfilo;
  return {CAMPO(0, condizione, 0), CAMPO(8, x, 0.0),   CAMPO(16, quota, 0.0), CAMPO(24, fh, 0.0),
          CAMPO(32, fv, 0.0),      CAMPO(40, xi, 0.0), CAMPO(48, xf, 0.0),    CAMPO(56, qi, 0.0),
          CAMPO(64, qf, 0.0),      CAMPO(72, tipo, 0)};
}

TEST(CondizioneCarico, Tracciato) {
  VerificaTracciato(CampiCondizione());
  // The name lies at 4, NUL-padded to 64 bytes.
  CondizioneCarico c;
  c.ImpostaNome("Spinta terreno");
  c.psi0 = 0.7;
  const std::vector<uint8_t> img = Immagine(c);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[4])), "Spinta terreno");
  // Byte 67 is the last of the name field, 4 + 64 - 1.
  EXPECT_EQ(img[67], 0);
  EXPECT_EQ(Decodifica(img, 72, Tipo::Double), 0.7);
  CondizioneCarico l;
  LettoreBinario r(img);
  ASSERT_TRUE(l.Leggi(r));
  EXPECT_STREQ(l.nome, "Spinta terreno");
  // Writing the record just read must give the same bytes, so nothing is lost on the way in.
  EXPECT_EQ(Immagine(l), img);
}

TEST(CondizioneCarico, NomeCheRiempieIlCampoTagliatoConIlTerminatore) {
  CondizioneCarico c;
  c.ImpostaNome(std::string(80, 'x').c_str());
  // Of 80 characters 63 remain, as the 64th byte is kept for the terminator.
  EXPECT_EQ(std::strlen(c.nome), 63u);
  // A stored name without terminator is cut at its field, not run past it.
  std::vector<uint8_t> img = Immagine(CondizioneCarico{});
  std::fill(img.begin() + 4, img.begin() + 68, 'y');
  LettoreBinario r(img);
  ASSERT_TRUE(c.Leggi(r));
  EXPECT_EQ(std::string(c.nome), std::string(63, 'y'));
}

TEST(CondizioneCarico, RigaDiTesto) {
  const std::string n63(63, 'a');
  const struct {
    const char* nome;
    std::string riga;
    bool ok;
    int tipo;
    const char* nomeAtteso;
  } casi[] = {
      {"permanente", "0 Peso&proprio 1 1 1 0\n", true, 0, "Peso proprio"},
      {"variabile di un tempo diventa variabile", "1 Neve 0.5 0.2 0 0\n", true, 2, "Neve"},
      {"variabile", "2 Folla 0.7 0.5 0.2 9\n", true, 2, "Folla"},
      {"traffico", "3 Traffico&&pesante 0.75 0.75 0 0\n", true, 3, "Traffico  pesante"},
      {"nome lungo quanto il campo", "2 " + n63 + " 0.7 0.5 0.2 0\n", true, 2, n63.c_str()},
      {"nome più lungo del campo, tagliato", "2 " + n63 + "bbb 0.7 0.5 0.2 0\n", true, 2, n63.c_str()},
      {"nome in Windows-1252", "2 Qualit\xe0&alta 0.7 0.5 0.2 0\n", true, 2, "Qualità alta"},
      {"numero mancante", "2 Vento 0.6 0.2\n", false, 0, ""},
      {"numero malformato", "2 Vento 0.6 abc 0 0\n", false, 0, ""},
      {"tipo mancante", "Vento 0.6 0.2 0 0\n", false, 0, ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    CondizioneCarico k;
    // Group 4 and psi0 -1 occur in no row as expected results: a good line must replace both, a
    // bad one must leave the whole record byte for byte as it was.
    k.gruppo = 4;
    k.psi0 = -1.0;
    const std::vector<uint8_t> prima = Immagine(k);
    FileTesto f(c.riga);
    ASSERT_EQ(LeggiCondizioneTesto(k, f), c.ok);
    if (!c.ok) {
      EXPECT_EQ(Immagine(k), prima);
      continue;
    }
    EXPECT_EQ(k.tipo, c.tipo);
    EXPECT_STREQ(k.nome, c.nomeAtteso);
    // The group ends at 0 whatever the last number on the line, as the row ending in 9 shows.
    EXPECT_EQ(k.gruppo, 0);
    EXPECT_NE(k.psi0, -1.0);
  }
}

TEST(CondizioneCarico, RigheSuccessive) {
  FileTesto f("0 Peso&proprio 1.0 1.0 1.0 0\n2 Folla 0.7 0.5 0.2 0\n");
  CondizioneCarico a, b;
  ASSERT_TRUE(LeggiCondizioneTesto(a, f));
  // The second read goes on from where the first stopped, so each call must consume exactly its
  // own line.
  ASSERT_TRUE(LeggiCondizioneTesto(b, f));
  EXPECT_EQ(a.psi2, 1.0);
  EXPECT_STREQ(b.nome, "Folla");
  EXPECT_EQ(b.psi0, 0.7);
  EXPECT_EQ(b.psi1, 0.5);
  EXPECT_EQ(b.psi2, 0.2);
}

TEST(CaricoProfilo, TracciatoETesto) {
  const auto campi = CampiCarico();
  VerificaTracciato(campi);
  // The offsets name the fields held in the text: all ten of the table, with the type last.
  VerificaTesto(campi, {{0, 8, 16, 24, 32, 40, 48, 56, 64, 72}}, LeggiCaricoTesto);
}

}  // namespace SPAZIO_PROVA
}  // namespace
