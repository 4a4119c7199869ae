/*
 * Checks the binary form of the thrust results: a critical wedge, the full record with its
 * optional arrays, and the polygons and values of GSPINTA. The array lengths are not taken from
 * the stream but passed in by the caller, so writer and reader must be given the same counts.
 * Flags in the stream tell which optional arrays follow. Writes with counts that do not match the
 * arrays are refused before any byte, and refused reads leave the target untouched.
 */
#include "model/RisultatiSpinta.h"

#include <gtest/gtest.h>

#include "OpzioniTracciato.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// Three vertices make a polygon of 18 + 3 * 16 = 66 bytes, and the leg k tells one triangle from
// another.
cPoligono Triangolo(double k) {
  cPoligono p;
  p.AggiungiVertice({0.0, 0.0}, 1);
  p.AggiungiVertice({k, 0.0}, 1);
  p.AggiungiVertice({0.0, k}, 1);
  return p;
}

// Fields are offset from k by different amounts or have its sign changed, so a swapped pair or a
// wedge at the wrong index is noticed.
CuneoCritico Cuneo(double k) {
  CuneoCritico c;
  c.valore0 = k;
  c.punto8 = {k + 0.5, k + 0.25};
  c.cuneo = Triangolo(k + 1.0);
  c.valore64 = -k;
  c.punto72 = {-k - 0.5, -k - 0.25};
  c.indiceVertice = 2;
  c.intero92 = 9;
  return c;
}

// Bytes of the binary form of a wedge whose polygon has n vertices.
size_t DimensioneCuneo(int n) { return CuneoCritico::DimensioneFissa + 4 + 16 * static_cast<size_t>(n) + 6 + 8; }

std::vector<double> Valori(int n, double base) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(base + i);
  return v;
}
std::vector<CuneoCritico> Cunei(int n, double base) {
  std::vector<CuneoCritico> v;
  for (int i = 0; i < n; ++i) v.push_back(Cuneo(base + i));
  return v;
}

struct Presenze {
  const char* nome;
  bool pressioniSismiche, pressioniFacciata, pressioniSismicheFacciata;
  bool cuneiSismici, cuneiFacciata, cuneiSismiciFacciata;
};

// The two counts differ on purpose: with equal ones, arrays sized by the wrong count would still
// give the right number of bytes.
constexpr int N2 = 3;
constexpr int N3 = 2;

// Many values echo their byte offset, such as 40.5 at byte 40. The bases 1, 11, 21 and 31 separate
// the four pressure arrays, and likewise the four sets of wedges.
RisultatiSpinta Esempio(const Presenze& p) {
  RisultatiSpinta s;
  s.S = 1000.5;
  s.valori8[3] = 32.5;
  s.deltaS = 40.5;
  s.W = 48.5;
  s.delta = 0.25;
  s.valore96 = 96.5;
  s.punto104 = {104.5, 112.5};
  s.puntoS = {120.5, 128.5};
  s.sottospinta = {216.5, 224.5};
  s.risultanteCarichi = {248.5, 256.5};
  s.forzaInerzia = 296.5;
  s.pesoStruttura = 304.5;
  s.baricentro = {312.5, 320.5};
  s.valori360[0] = 360.5;
  s.inerziaVerticale = 392.5;
  s.pressioniStatiche = Valori(N2, 1.0);
  if (p.pressioniSismiche) s.pressioniSismiche = Valori(N2, 11.0);
  if (p.pressioniFacciata) s.pressioniStaticheFacciata = Valori(N3, 21.0);
  if (p.pressioniSismicheFacciata) s.pressioniSismicheFacciata = Valori(N3, 31.0);
  s.cuneiStatici = Cunei(N2, 1.0);
  if (p.cuneiSismici) s.cuneiSismici = Cunei(N2, 11.0);
  if (p.cuneiFacciata) s.cuneiStaticiFacciata = Cunei(N3, 21.0);
  if (p.cuneiSismiciFacciata) s.cuneiSismiciFacciata = Cunei(N3, 31.0);
  return s;
}

std::vector<uint8_t> Immagine(const RisultatiSpinta& s, int n2 = N2, int n3 = N3) {
  ScrittoreBinario w;
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_TRUE(s.Scrivi(w, n2, n3));
  return w.Dati();
}

// Other tests pick the first two entries by index, as the record with the fewest arrays and the
// one with all of them, so keep those in place.
const Presenze casi[] = {
    {"solo statiche", false, false, false, false, false, false},
    {"tutto presente", true, true, true, true, true, true},
    {"facciata senza sismiche", false, true, false, true, true, false},
    {"sismiche senza facciata", true, false, false, true, false, true},
};

TEST(CuneoCritico, Tracciato) {
  ScrittoreBinario w;
  ScriviCuneoCritico(w, Cuneo(2.0));
  const std::vector<uint8_t>& b = w.Dati();
  // The polygon starts at byte 56, so this wedge takes 56 + 66 = 122 bytes.
  ASSERT_EQ(b.size(), DimensioneCuneo(3));
  EXPECT_EQ(Decodifica(b, 0, Tipo::Double), 2.0);
  EXPECT_EQ(Decodifica(b, 8, Tipo::Double), 2.5);
  EXPECT_EQ(Decodifica(b, 16, Tipo::Double), 2.25);
  EXPECT_EQ(Decodifica(b, 24, Tipo::Double), -2.0);
  EXPECT_EQ(Decodifica(b, 32, Tipo::Double), -2.5);
  EXPECT_EQ(Decodifica(b, 40, Tipo::Double), -2.25);
  EXPECT_EQ(Decodifica(b, 48, Tipo::Int), 2);
  EXPECT_EQ(Decodifica(b, 52, Tipo::Int), 9);
  EXPECT_EQ(Decodifica(b, 56, Tipo::Int), 3);  // the polygon's count
  // Past the count and the first vertex: the x of the second vertex, which is k + 1.
  EXPECT_EQ(Decodifica(b, 60 + 16, Tipo::Double), 3.0);
}

TEST(RisultatiSpinta, DimensioniEPosizioni) {
  for (const Presenze& p : casi) {
    SCOPED_TRACE(p.nome);
    const RisultatiSpinta s = Esempio(p);
    const std::vector<uint8_t> b = Immagine(s);
    const size_t c = DimensioneCuneo(3);
    // Static pressures have no flag; the two flags that follow are for the seismic pressures and
    // for those on the facing.
    size_t atteso = RisultatiSpinta::DimensioneFissa + 8 * N2 + 4 + (p.pressioniSismiche ? 8 * N2 : 0) + 4;
    // The flag for seismic facing pressures is written only when static facing pressures exist.
    if (p.pressioniFacciata) atteso += 8 * N3 + 4 + (p.pressioniSismicheFacciata ? 8 * N3 : 0);
    // The wedge flags do not depend on one another: all three are written, so seismic facing
    // wedges may appear without static ones. For the last case the total is 368 + 24 + 4 + 24 + 4
    // + 988 = 1412 bytes.
    atteso += N2 * c + 4 + (p.cuneiSismici ? N2 * c : 0) + 4 + (p.cuneiFacciata ? N3 * c : 0) + 4 +
              (p.cuneiSismiciFacciata ? N3 * c : 0);
    ASSERT_EQ(b.size(), atteso);
    // The pointer slots are not written: the doubles from 360 follow the points at once.
    EXPECT_EQ(Decodifica(b, 0, Tipo::Double), 1000.5);
    EXPECT_EQ(Decodifica(b, 32, Tipo::Double), 32.5);
    EXPECT_EQ(Decodifica(b, 88, Tipo::Double), 0.25);
    EXPECT_EQ(Decodifica(b, 120, Tipo::Double), 120.5);
    EXPECT_EQ(Decodifica(b, 224, Tipo::Double), 224.5);
    EXPECT_EQ(Decodifica(b, 304, Tipo::Double), 304.5);
    EXPECT_EQ(Decodifica(b, 320, Tipo::Double), 320.5);
    EXPECT_EQ(Decodifica(b, 328, Tipo::Double), 360.5);
    // Values from 360 on sit 32 bytes earlier in the stream than their numbers suggest: 360.5 at
    // 328 and 392.5 at 360.
    EXPECT_EQ(Decodifica(b, 360, Tipo::Double), 392.5);
    EXPECT_EQ(Decodifica(b, 368, Tipo::Double), 1.0);  // first static pressure
    // The flag comes right after the three static pressures, at byte 392.
    EXPECT_EQ(Decodifica(b, 368 + 8 * N2, Tipo::Int), p.pressioniSismiche ? 1 : 0);

    RisultatiSpinta l;
    LettoreBinario r(b);
    ASSERT_TRUE(l.Leggi(r, N2, N3));
    EXPECT_TRUE(r.Finito());
    EXPECT_EQ(l.pressioniSismiche.has_value(), p.pressioniSismiche);
    EXPECT_EQ(l.cuneiSismiciFacciata.has_value(), p.cuneiSismiciFacciata);
    EXPECT_EQ(Immagine(l), b);
  }
}

TEST(RisultatiSpinta, LetturaDifettosaLasciaIlRecord) {
  const std::vector<uint8_t> b = Immagine(Esempio(casi[1]));
  // The target lacks the optional arrays that the stream carries, so a partly stored read would
  // change its image.
  const RisultatiSpinta prima = Esempio(casi[0]);
  const std::vector<uint8_t> immaginePrima = Immagine(prima);
  // Cut anywhere, the read fails and leaves the record as it was.
  for (size_t n = 0; n < b.size(); n += 7) {
    RisultatiSpinta s = prima;
    LettoreBinario r(b.data(), n);
    ASSERT_FALSE(s.Leggi(r, N2, N3)) << n;
    ASSERT_EQ(Immagine(s), immaginePrima) << n;
  }
  std::vector<uint8_t> flag = b;
  Codifica(flag, 368 + 8 * N2, Tipo::Int, 2);  // a flag is 0 or 1
  const struct {
    const char* nome;
    const std::vector<uint8_t>& img;
    // Both counts come from the caller; 1 << 28 doubles would need 2^31 bytes, far more than the
    // stream holds.
    int n2, n3;
  } cattivi[] = {
      {"flag non valido", flag, N2, N3},
      {"conteggio negativo", b, -1, N3},
      {"conteggio oltre il file", b, 1 << 28, N3},
  };
  for (const auto& c : cattivi) {
    SCOPED_TRACE(c.nome);
    RisultatiSpinta s = prima;
    LettoreBinario r(c.img);
    EXPECT_FALSE(s.Leggi(r, c.n2, c.n3));
    EXPECT_EQ(Immagine(s), immaginePrima);
  }
}

TEST(RisultatiSpinta, ScritturaRifiutaArrayDiAltreMisure) {
  RisultatiSpinta s = Esempio(casi[1]);
  ScrittoreBinario w;
  // The arrays hold 3 and 2 elements; asking for 4, or for 1 on the facing, is refused, and a
  // longer array is not cut to fit.
  EXPECT_FALSE(s.Scrivi(w, N2 + 1, N3));
  EXPECT_FALSE(s.Scrivi(w, N2, N3 - 1));
  s.pressioniStaticheFacciata.reset();  // seismic facing pressures need the static ones
  EXPECT_FALSE(s.Scrivi(w, N2, N3));
  // One writer serves all three refusals, so any byte let out by one of them would show here.
  EXPECT_EQ(w.Dimensione(), 0u);
}

TEST(GSpinta, PoligoniEValori) {
  GSPINTA g;
  g.LineaPressioniTotali = Triangolo(1.0);
  g.LineaPressioni = Triangolo(2.0);
  g.valoriX = Valori(3, 0.5);
  g.valoriY = Valori(2, 7.5);
  ScrittoreBinario w;
  ASSERT_TRUE(g.Scrivi(w, 3, 2));
  // Two triangles of 66 bytes and a third polygon left empty, 18 bytes: the values start at 150,
  // the second list 24 bytes later.
  const size_t poligoni = 2 * (18 + 3 * 16) + 18;
  ASSERT_EQ(w.Dimensione(), poligoni + 5 * 8);
  EXPECT_EQ(Decodifica(w.Dati(), poligoni, Tipo::Double), 0.5);
  EXPECT_EQ(Decodifica(w.Dati(), poligoni + 24, Tipo::Double), 7.5);
  // This refusal must add nothing to the writer, or the reader below would not be at the end after
  // a full read.
  EXPECT_FALSE(g.Scrivi(w, 2, 2));

  GSPINTA l;
  LettoreBinario r(w.Dati());
  ASSERT_TRUE(l.Leggi(r, 3, 2));
  EXPECT_TRUE(r.Finito());
  EXPECT_TRUE(l.LineaPressioni == g.LineaPressioni);
  EXPECT_EQ(l.valoriY, g.valoriY);

  // Four x values and two y values need six doubles where five remain; -1 is not a count.
  for (int nx : {-1, 4}) {
    GSPINTA intatto;
    intatto.valoriX = {9.0};
    LettoreBinario rc(w.Dati());
    EXPECT_FALSE(intatto.Leggi(rc, nx, 2)) << nx;
    EXPECT_EQ(intatto.valoriX, std::vector<double>{9.0});
    // The polygons come before the values in the stream, so they were readable, yet they must not
    // be stored when the values fail.
    EXPECT_TRUE(intatto.LineaPressioni.Vuoto());
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
