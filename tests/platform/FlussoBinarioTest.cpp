#include "platform/FlussoBinario.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/SorgenteProva.h"

namespace {
namespace SPAZIO_PROVA {

TEST(FlussoBinario, ScriveLittleEndianCampoPerCampo) {
  ScrittoreBinario w;
  w.Int(-2);
  w.Double(1.0);
  w.Testo("abcdef", 4);  // cut at the field
  w.Testo("x", 3);       // padded with NULs
  const std::vector<uint8_t> atteso = {0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                                       'a',  'b',  'c',  'd',  'x', 0, 0};
  EXPECT_EQ(w.Dati(), atteso);
}

TEST(FlussoBinario, RileggeQuelloCheHaScritto) {
  ScrittoreBinario w;
  w.Int(123456789);
  w.Double(-3.25);
  w.Testo("nome", 8);
  w.Byte(7);
  LettoreBinario r(w.Dati());
  EXPECT_EQ(r.Int(), 123456789);
  EXPECT_EQ(r.Double(), -3.25);
  EXPECT_EQ(r.Testo(8), "nome");
  EXPECT_EQ(r.Byte(), 7);
  EXPECT_TRUE(r.Ok());
  EXPECT_TRUE(r.Finito());
}

TEST(FlussoBinario, LetturaOltreLaFineFallisceEResta) {
  const std::vector<uint8_t> tre = {1, 2, 3};
  LettoreBinario r(tre);
  EXPECT_EQ(r.Int(), 0);
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.Byte(), 0);  // sticky: nothing more is read
  EXPECT_EQ(r.Rimanenti(), 0u);
}

TEST(FlussoBinario, TestoSenzaTerminatoreTagliatoAlCampo) {
  const std::vector<uint8_t> dati = {'a', 'b', 'c', 'd'};
  LettoreBinario r(dati);
  char buf[4];
  r.Testo(buf, 4);
  EXPECT_STREQ(buf, "abc");
  EXPECT_TRUE(r.Ok());
}

// Text is UTF-8 in memory and Windows-1252 in the field; a read into a buffer
// that the text outgrows is cut at a character boundary.
TEST(FlussoBinario, TestoInWindows1252NelCampo) {
  const std::string nome = "Forl\u00EC \u00E0\u00E8\u00EC\u00F2\u00F9\u00B0";  // 17 bytes in memory
  ScrittoreBinario w;
  w.Testo(nome, 12);
  w.Testo(nome, 6);  // cut at the field, whole characters on file
  const std::vector<uint8_t> atteso = {'F', 'o', 'r', 'l', 0xEC, ' ', 0xE0, 0xE8, 0xEC, 0xF2, 0xF9, 0xB0,
                                       'F', 'o', 'r', 'l', 0xEC, ' '};
  ASSERT_EQ(w.Dati(), atteso);

  LettoreBinario r(w.Dati());
  EXPECT_EQ(r.Testo(12), nome);
  char buf[6];
  r.Testo(buf, sizeof buf);
  EXPECT_STREQ(buf, "Forl");  // "Forlì" takes 6 bytes: no room for its NUL
  EXPECT_TRUE(r.Ok());

  LettoreBinario q(w.Dati());
  char lungo[12];
  q.Testo(lungo, sizeof lungo);
  EXPECT_STREQ(lungo, "Forl\u00EC \u00E0\u00E8");  // 11 bytes, the next character would split
}

TEST(FlussoBinario, ConteggiImpossibiliRifiutati) {
  struct Caso {
    const char* nome;
    int32_t conteggio;
    size_t byteDopo;
    size_t perElemento;
    int32_t massimo;
    bool ok;
  };
  const Caso casi[] = {
      {"negativo", -1, 0, 16, INT32_MAX, false},
      {"enorme per i byte presenti", 1000000, 32, 16, INT32_MAX, false},
      {"sta nei byte", 2, 32, 16, INT32_MAX, true},
      {"oltre il massimo", 5, 100, 1, 4, false},
      {"zero", 0, 0, 16, INT32_MAX, true},
  };
  for (const Caso& c : casi) {
    ScrittoreBinario w;
    w.Int(c.conteggio);
    w.Zeri(c.byteDopo);
    LettoreBinario r(w.Dati());
    const int32_t n = r.Conteggio(c.perElemento, c.massimo);
    EXPECT_EQ(r.Ok(), c.ok) << c.nome;
    EXPECT_EQ(n, c.ok ? c.conteggio : 0) << c.nome;
    // The same check of a count that an earlier record gave.
    LettoreBinario s(w.Dati());
    s.Int();
    EXPECT_EQ(s.ContoValido(c.conteggio, c.perElemento, c.massimo), c.ok) << c.nome;
    EXPECT_EQ(s.Ok(), c.ok) << c.nome;
  }
  LettoreBinario fallito(nullptr, 0);
  fallito.Fallisci();
  EXPECT_FALSE(fallito.ContoValido(0, 0));
}

// Blocks of doubles are checked once: the same bytes as value by value, and a
// block longer than what is left fails whole, zeroed, and the reader stays failed.
TEST(FlussoBinario, BlocchiDiDouble) {
  std::vector<double> v(1000);
  for (size_t i = 0; i < v.size(); ++i) v[i] = 0.5 * static_cast<double>(i) - 7.25;
  ScrittoreBinario a, b;
  a.Int(3);
  a.Doubles(v.data(), v.size());
  b.Int(3);
  for (double d : v) b.Double(d);
  ASSERT_EQ(a.Dati(), b.Dati());  // past the first growth of the buffer too

  LettoreBinario r(a.Dati());
  std::vector<double> letti(v.size());
  EXPECT_EQ(r.Int(), 3);
  EXPECT_TRUE(r.Doubles(letti.data(), letti.size()));
  EXPECT_EQ(letti, v);
  EXPECT_TRUE(r.Finito());

  LettoreBinario corto(a.Dati());
  corto.Int();
  std::vector<double> troppi(v.size() + 1, 9.0);
  EXPECT_FALSE(corto.Doubles(troppi.data(), troppi.size()));
  EXPECT_EQ(troppi, std::vector<double>(v.size() + 1, 0.0));
  EXPECT_FALSE(corto.Ok());
  EXPECT_EQ(corto.Double(), 0.0);
}

// A block of records is checked once, then every item is built from its own
// bytes in file order; a block that runs past the end, by a byte or by a count
// no file could hold, is refused whole: the array stays as it was and the
// reader stays failed.
TEST(FlussoBinario, BlocchiDiRecord) {
  struct Coppia {
    int32_t a;
    double b;
    bool operator==(const Coppia&) const = default;
  };
  const auto decodifica = [](const uint8_t* p) {
    return Coppia{LettoreBinario::DecodificaInt(p), LettoreBinario::DecodificaDouble(p + 4)};
  };
  ScrittoreBinario w;
  for (int i = 0; i < 3; ++i) {
    w.Int(-i);
    w.Double(0.5 + i);
  }
  const std::vector<Coppia> tre = {{0, 0.5}, {-1, 1.5}, {-2, 2.5}};
  struct Caso {
    const char* nome;
    size_t n;
    bool ok;
  };
  const Caso casi[] = {
      {"tutti", 3, true},
      {"nessuno", 0, true},
      {"un record oltre la fine", 4, false},
      {"conteggio che traboccherebbe", SIZE_MAX / 6, false},
  };
  for (const Caso& c : casi) {
    LettoreBinario r(w.Dati());
    std::vector<Coppia> v = {{9, 9.0}};
    EXPECT_EQ(r.Records(c.n, 12, v, decodifica), c.ok) << c.nome;
    EXPECT_EQ(r.Ok(), c.ok) << c.nome;
    if (c.ok) {
      EXPECT_EQ(v, std::vector<Coppia>(tre.begin(), tre.begin() + static_cast<std::ptrdiff_t>(c.n))) << c.nome;
      EXPECT_EQ(r.Posizione(), 12 * c.n) << c.nome;
    } else {
      EXPECT_EQ(v, (std::vector<Coppia>{{9, 9.0}})) << c.nome;
      EXPECT_EQ(r.Int(), 0) << c.nome;
    }
  }

  // Doubles the same way; a reader that has failed reads no block.
  LettoreBinario r(w.Dati());
  r.Int();
  std::vector<double> d{7.0, 8.0, 9.0};  // what it held before goes
  EXPECT_TRUE(r.Doubles(1, d));
  EXPECT_EQ(d, std::vector<double>{0.5});
  r.Fallisci();
  EXPECT_FALSE(r.Doubles(0, d));
  EXPECT_EQ(d, std::vector<double>{0.5});
}

// A stream of every kind of read: values, a text, a counted block, a skip,
// a long run of records and one of doubles.
struct Flusso {
  std::vector<uint8_t> byte;
  Flusso() {
    ScrittoreBinario w;
    w.Int(-7);
    w.Double(2.5);
    w.Testo("nome", 8);
    w.Int(3);
    for (int i = 0; i < 3; ++i) w.Double(i + 0.25);
    w.Zeri(10);
    for (int i = 0; i < 50; ++i) {
      w.Int(i);
      w.Double(-i);
    }
    for (int i = 0; i < 20; ++i) w.Double(i * 1.5);
    w.Byte(9);
    byte = w.Dati();
  }

  struct Letto {
    int32_t a = 0;
    double b = 0;
    std::string testo;
    std::vector<double> contati, doppi;
    std::vector<std::pair<int32_t, double>> record;
    uint8_t fine = 0;
    bool operator==(const Letto&) const = default;
  };
  static Letto Leggi(LettoreBinario& r) {
    Letto l;
    l.a = r.Int();
    l.b = r.Double();
    l.testo = r.Testo(8);
    int32_t n = 0;
    if (const uint8_t* p = r.BloccoContato(n, 8))
      for (int32_t i = 0; i < n; ++i) l.contati.push_back(LettoreBinario::DecodificaDouble(p + 8 * i));
    r.Salta(10);
    r.Records(50, 12, l.record, [](const uint8_t* p) {
      return std::pair{LettoreBinario::DecodificaInt(p), LettoreBinario::DecodificaDouble(p + 4)};
    });
    r.Doubles(20, l.doppi);
    l.fine = r.Byte();
    return l;
  }
};

// A stream read a window at a time gives what the bytes in memory give, the
// long runs included, whatever the window's size: each block is brought whole
// into the window, a run of records a window at a time.
TEST(FlussoBinario, LettoAFinestreComeInMemoria) {
  const Flusso f;
  LettoreBinario m(f.byte);
  const Flusso::Letto atteso = Flusso::Leggi(m);
  ASSERT_TRUE(m.Ok() && m.Finito());
  ASSERT_EQ(atteso.record.size(), 50u);
  for (size_t finestra : {size_t{1}, size_t{5}, size_t{64}, f.byte.size(), LettoreBinario::FinestraNormale}) {
    SorgenteProva s(f.byte);
    LettoreBinario r(s, f.byte.size(), finestra);
    EXPECT_EQ(Flusso::Leggi(r), atteso) << finestra;
    EXPECT_TRUE(r.Ok() && r.Finito()) << finestra;
    EXPECT_EQ(s.letture > 1, finestra < f.byte.size()) << finestra;
  }
}

// A file that comes to an end before its length (it shrank while it was read)
// fails the reader where its bytes stop, as a short stream would: a run of
// records stopped halfway leaves the array as it was.
TEST(FlussoBinario, FileCheFinisceInAnticipo) {
  const Flusso f;
  for (size_t limite : {size_t{0}, size_t{3}, size_t{40}, size_t{300}, f.byte.size() - 1}) {
    SorgenteProva s(f.byte, limite);
    LettoreBinario r(s, f.byte.size(), 16);
    Flusso::Leggi(r);
    EXPECT_FALSE(r.Ok()) << limite;
    EXPECT_EQ(r.Int(), 0) << limite;
  }
  SorgenteProva s(f.byte, 200);
  LettoreBinario r(s, f.byte.size(), 16);
  r.Salta(4 + 8 + 8 + 4 + 3 * 8 + 10);
  std::vector<int32_t> v = {42};
  EXPECT_FALSE(r.Records(50, 12, v, [](const uint8_t* p) { return LettoreBinario::DecodificaInt(p); }));
  EXPECT_EQ(v, std::vector<int32_t>{42});
}

// What was written may be cut back and patched in place; nothing past the end is touched.
TEST(FlussoBinario, TroncaERiscrive) {
  ScrittoreBinario w;
  w.Int(1);
  w.Int(2);
  w.Int(3);
  w.Tronca(8);
  w.Int(4);
  w.IntA(0, -1);
  const uint8_t due[] = {0xAA, 0xBB};
  w.BytesA(11, due, 2);  // only the last byte is there
  EXPECT_EQ(w.Dati(), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 4, 0, 0, 0xAA}));
  w.Tronca(100);
  EXPECT_EQ(w.Dimensione(), 12u);
}

// A writer that keeps only a window hands the sink the very stream a writer
// in memory holds, whatever the window, blocks larger than it included; a
// patch inside the window is the stream's, one behind it is told.
TEST(FlussoBinario, ScrittoAFinestreComeInMemoria) {
  struct Raccolta final : PozzoBinario {
    std::vector<uint8_t> byte;
    int consegne = 0;
    void Ricevi(const uint8_t* dati, size_t n) override {
      byte.insert(byte.end(), dati, dati + n);
      ++consegne;
    }
  };
  const std::vector<double> lungo(40, 2.5);
  const auto scrivi = [&](ScrittoreBinario& w) {
    w.Int(7);
    w.Testo("campo", 12);
    w.Doubles(lungo.data(), lungo.size());
    w.Zeri(3);
    w.Riserva(1000);
    w.Double(-1.0);
    w.IntA(w.Dimensione() - 8, 9);  // the last bytes, always in the window
  };
  ScrittoreBinario m;
  scrivi(m);
  for (size_t finestra : {size_t{1}, size_t{5}, size_t{64}, size_t{4096}}) {
    Raccolta r;
    ScrittoreBinario w(r, finestra);
    scrivi(w);
    EXPECT_EQ(w.Dimensione(), m.Dimensione()) << finestra;
    w.Scarica();
    EXPECT_EQ(r.byte, m.Dati()) << finestra;
    EXPECT_FALSE(w.Riscritto()) << finestra;
    EXPECT_EQ(r.consegne > 1, finestra < m.Dimensione()) << finestra;
  }
  for (const bool tronca : {false, true}) {
    Raccolta r;
    ScrittoreBinario w(r, 8);
    scrivi(w);
    if (tronca)
      w.Tronca(4);
    else
      w.IntA(0, 1);
    EXPECT_TRUE(w.Riscritto()) << tronca;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
