/*
 * Checks the stored results of the reinforcements: the byte layout of result records and force
 * diagrams, the refusal of bad counts or cut streams, and the force read from a diagram for a
 * combination. The builders derive their numbers from a base and an index, so a value in the wrong
 * place shows up as a wrong number. RisultatiRinforzi and DiagrammiRinforzi are arrays shared by
 * the whole program. A test that changes them must therefore create a RisultatiSalvati first, or
 * its data would leak into the tests that run after it.
 */
#include "model/RinforzoRisultati.h"

#include <gtest/gtest.h>

#include "OpzioniTracciato.h"
#include "model/Combinazione.h"
#include "model/TerraArmata.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// Base 3 gives doubles 3.5, 4.5, ... and integers 30, 31, ..., so a value tells its own index. The
// halves are exact in binary, which lets the tests compare with EXPECT_EQ.
RisultatiRinforzo Record(double base) {
  RisultatiRinforzo r;
  for (int k = 0; k < RisultatiRinforzo::NumeroValori; ++k) r.valori[k] = base + k + 0.5;
  for (int k = 0; k < RisultatiRinforzo::NumeroInteri; ++k) r.interi[k] = static_cast<int32_t>(base) * 10 + k;
  return r;
}

// Polyline with n points (x = k, y = base + k).
cPolilinea Linea(int n, double base) {
  // The slope is 1, so reading the line at x gives base + x, also where it is extended past its
  // ends.
  cPolilinea p;
  for (int k = 0; k < n; ++k) p.Aggiungi({static_cast<double>(k), base + k});
  return p;
}

// Both the point count and the first y identify a diagram: class 2 has 3 static points starting at
// y 200 and 4 seismic ones starting at 250.
DiagrammiRinforzo Diagrammi() {
  DiagrammiRinforzo d;
  d.intero = 7;
  for (int k = 0; k < NUM_CLASSI_COMBINAZIONE; ++k) {
    d.statici[k] = Linea(k + 1, 100.0 * k);
    d.sismici[k] = Linea(k + 2, 100.0 * k + 50.0);
  }
  return d;
}

// T is deduced from the writer function as well as from the value, so the two must agree on the
// type.
template <class T>
std::vector<uint8_t> Immagine(void (*scrivi)(ScrittoreBinario&, const T&), const T& v) {
  ScrittoreBinario w;
  scrivi(w, v);
  return w.Dati();
}

// Keeps the project's result arrays as they were around a test.
class RisultatiSalvati {
public:
  RisultatiSalvati() : r_(RisultatiRinforzi), d_(DiagrammiRinforzi) {}
  // The restore sits in the destructor because a failed ASSERT returns from the test at once and
  // would skip any cleanup at its end.
  ~RisultatiSalvati() {
    RisultatiRinforzi = r_;
    DiagrammiRinforzi = d_;
  }

private:
  std::vector<std::vector<RisultatiRinforzo>> r_;
  std::vector<DiagrammiRinforzo> d_;
};

cCOMBINAZIONE Combinazione(int tipo, int sismica) {
  cCOMBINAZIONE c;
  c.tipo = tipo;
  c.sismica = sismica;
  return c;
}

TEST(RisultatiRinforzo, Tracciato) {
  const RisultatiRinforzo r = Record(3.0);
  const std::vector<uint8_t> img = Immagine(ScriviRisultatiRinforzo, r);
  ASSERT_EQ(img.size(), RisultatiRinforzo::Dimensione);
  // Twenty doubles fill bytes 0 to 159 and four integers bytes 160 to 175, so a record takes 176
  // bytes.
  for (int k = 0; k < 20; ++k) EXPECT_EQ(Decodifica(img, 8 * k, Tipo::Double), 3.5 + k) << k;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Decodifica(img, 160 + 4 * k, Tipo::Int), 30 + k) << k;
  // The values the checks read.
  EXPECT_EQ(r.Forza(MECCANISMO_PLANARE), 3.5);
  EXPECT_EQ(r.Forza(MECCANISMO_DOPPIO_CUNEO), 5.5);
  EXPECT_EQ(r.LunghezzaLibera(), 6.5);
  // With base 3 the expected value minus 3.5 is the index read: 13.5 is index 10 and 18.5 is index
  // 15. From index 10 on, pull-out and direct sliding alternate, one pair for each mechanism.
  EXPECT_EQ(r.ResistenzaSfilamento(MECCANISMO_PLANARE), 13.5);
  EXPECT_EQ(r.ResistenzaScorrimento(MECCANISMO_PLANARE), 14.5);
  EXPECT_EQ(r.ResistenzaSfilamento(MECCANISMO_ROTAZIONALE), 15.5);
  EXPECT_EQ(r.ResistenzaScorrimento(MECCANISMO_DOPPIO_CUNEO), 18.5);

  RisultatiRinforzo l;
  LettoreBinario lr(img);
  ASSERT_TRUE(LeggiRisultatiRinforzo(lr, l));
  EXPECT_EQ(l, r);
  // One byte short is enough to fail the read, and the target must still equal a default record.
  LettoreBinario corto(img.data(), img.size() - 1);
  RisultatiRinforzo intatto;
  EXPECT_FALSE(LeggiRisultatiRinforzo(corto, intatto));
  EXPECT_EQ(intatto, RisultatiRinforzo{});
}

TEST(RisultatiRinforzi, ArrayPerRinforzoECombinazione) {
  RisultatiSalvati s;
  RisultatiRinforzi = {{Record(1), Record(2), Record(3)}, {Record(4), Record(5), Record(6)}};
  ScrittoreBinario w;
  ASSERT_TRUE(ScriviRisultatiRinforzi(w, 2, 3));
  const std::vector<uint8_t> img = w.Dati();
  ASSERT_EQ(img.size(), 6 * RisultatiRinforzo::Dimensione);
  // Reinforcement by reinforcement, each with its combinations in order.
  EXPECT_EQ(Decodifica(img, 3 * 176, Tipo::Double), 4.5);
  // Record 2 is the last combination of the first reinforcement; record 3, at byte 528, already
  // belongs to the second one.
  EXPECT_EQ(Decodifica(img, 2 * 176, Tipo::Double), 3.5);

  // Three reinforcements where two are held, four combinations where three are held, and a
  // negative count. The counts are checked before the first byte goes out, hence the empty writer.
  for (auto [nr, nc] : {std::pair{3, 1}, std::pair{1, 4}, std::pair{-1, 0}}) {
    ScrittoreBinario nulla;
    EXPECT_FALSE(ScriviRisultatiRinforzi(nulla, nr, nc)) << nr << " " << nc;
    EXPECT_EQ(nulla.Dimensione(), 0u);
  }

  // Emptied first, so that what is found after the read can come from the stream alone.
  LiberaRisultatiRinforzi();
  EXPECT_TRUE(RisultatiRinforzi.empty());
  LettoreBinario r(img);
  ASSERT_TRUE(LeggiRisultatiRinforzi(r, 3, 2));  // the same bytes, read as 3 x 2
  EXPECT_TRUE(r.Finito());
  ASSERT_EQ(RisultatiRinforzi.size(), 3u);
  ASSERT_EQ(RisultatiRinforzi[2].size(), 2u);
  // Read as 3 x 2, element [2][1] is record 2 * 2 + 1 = 5 of the stream, the one built with base
  // 6.
  EXPECT_EQ(RisultatiRinforzi[2][1], Record(6));

  // Zero reinforcements is a valid count: the read succeeds and drops the three rows left by the
  // read above.
  LettoreBinario nessuno(img);
  ASSERT_TRUE(LeggiRisultatiRinforzi(nessuno, 0, 5));
  EXPECT_TRUE(RisultatiRinforzi.empty());
}

TEST(RisultatiRinforzi, ConteggiEFlussiCorrottiRifiutati) {
  RisultatiSalvati s;
  const std::vector<std::vector<RisultatiRinforzo>> prima = {{Record(9)}};
  std::vector<uint8_t> img(4 * RisultatiRinforzo::Dimensione, 0);
  // The stream holds four records, exactly 2 x 2, so 2 x 3 asks for two too many. 65536 x 65536 is
  // 2^32, which becomes 0 in 32 bits and would pass a size check done in that width.
  const struct {
    const char* nome;
    int nr, nc;
    size_t byte;
  } casi[] = {
      {"rinforzi negativi", -1, 2, img.size()},
      {"combinazioni negative", 2, -1, img.size()},
      {"più record di quanti ne entrino", 2, 3, img.size()},
      {"prodotto che trabocca", 65536, 65536, img.size()},
      {"flusso troncato", 2, 2, img.size() - 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    RisultatiRinforzi = prima;
    LettoreBinario r(img.data(), c.byte);
    EXPECT_FALSE(LeggiRisultatiRinforzi(r, c.nr, c.nc));
    // A refused count marks the reader as failed too, even where no byte has run out.
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(RisultatiRinforzi, prima);
  }
}

TEST(RisultatiRinforzi, LiberatiPerIntero) {
  RisultatiSalvati s;
  // Allocated for 3 reinforcements: freeing takes everything, whatever the
  // block's count has become meanwhile.
  std::vector<uint8_t> img(3 * 2 * RisultatiRinforzo::Dimensione + 3 * 36, 0);
  // The results come first, then three empty diagrams of 36 bytes: the integer and eight zero
  // point counts, 4 + 8 * 4.
  LettoreBinario r(img);
  ASSERT_TRUE(LeggiRisultatiRinforzi(r, 3, 2));
  ASSERT_TRUE(LeggiDiagrammiRinforzi(r, 3));
  EXPECT_TRUE(r.Finito());
  LiberaRisultatiRinforzi();
  EXPECT_TRUE(RisultatiRinforzi.empty());
  EXPECT_TRUE(DiagrammiRinforzi.empty());
}

TEST(DiagrammiRinforzo, OrdineNelFile) {
  const DiagrammiRinforzo d = Diagrammi();
  const std::vector<uint8_t> img = Immagine(ScriviDiagrammiRinforzo, d);
  EXPECT_EQ(Decodifica(img, 0, Tipo::Int), 7);
  // Static class 0, seismic class 0, static class 1, ...: count, then the points.
  size_t off = 4;
  for (int k = 0; k < NUM_CLASSI_COMBINAZIONE; ++k) {
    for (int sismico = 0; sismico < 2; ++sismico) {
      SCOPED_TRACE(k * 2 + sismico);
      const int n = k + 1 + sismico;
      ASSERT_EQ(Decodifica(img, off, Tipo::Int), n);
      // Skips the 4-byte count and the 8-byte x to reach the first y; seismic class 1 gives 150.
      EXPECT_EQ(Decodifica(img, off + 12, Tipo::Double), 100.0 * k + 50.0 * sismico);
      off += 4 + 16 * static_cast<size_t>(n);
    }
  }
  // The diagrams hold 10 static and 14 seismic points, so the image ends at 4 + 8 * 4 + 24 * 16 =
  // 420 bytes.
  EXPECT_EQ(off, img.size());

  DiagrammiRinforzo l;
  LettoreBinario r(img);
  ASSERT_TRUE(LeggiDiagrammiRinforzo(r, l));
  EXPECT_EQ(Immagine(ScriviDiagrammiRinforzo, l), img);
  // Tries each shorter length, from empty to one byte less than whole; the target must stay as
  // constructed.
  for (size_t n = 0; n < img.size(); ++n) {
    DiagrammiRinforzo t;
    LettoreBinario rc(img.data(), n);
    EXPECT_FALSE(LeggiDiagrammiRinforzo(rc, t)) << n;
    EXPECT_EQ(Immagine(ScriviDiagrammiRinforzo, t), Immagine(ScriviDiagrammiRinforzo, DiagrammiRinforzo{})) << n;
  }
}

TEST(DiagrammiRinforzi, Array) {
  RisultatiSalvati s;
  DiagrammiRinforzi = {Diagrammi(), DiagrammiRinforzo{}};
  ScrittoreBinario w;
  ASSERT_TRUE(ScriviDiagrammiRinforzi(w, 2));
  ScrittoreBinario nulla;
  EXPECT_FALSE(ScriviDiagrammiRinforzi(nulla, 3));
  EXPECT_EQ(nulla.Dimensione(), 0u);
  const std::vector<uint8_t> img = w.Dati();

  DiagrammiRinforzi.clear();
  LettoreBinario r(img);
  ASSERT_TRUE(LeggiDiagrammiRinforzi(r, 2));
  EXPECT_TRUE(r.Finito());
  ASSERT_EQ(DiagrammiRinforzi.size(), 2u);
  EXPECT_EQ(DiagrammiRinforzi[0].sismici[3].NumeroPunti(), 5);

  // Three diagrams run past the data, -1 is no count, and the last pair is cut inside the second
  // diagram. The array of two must survive all three.
  for (auto [n, byte] : {std::pair{3, img.size()}, std::pair{-1, img.size()}, std::pair{2, img.size() - 1}}) {
    SCOPED_TRACE(n);
    LettoreBinario rc(img.data(), byte);
    EXPECT_FALSE(LeggiDiagrammiRinforzi(rc, n));
    ASSERT_EQ(DiagrammiRinforzi.size(), 2u);
    EXPECT_EQ(DiagrammiRinforzi[0].intero, 7);
  }
  LiberaDiagrammiRinforzi();
  EXPECT_TRUE(DiagrammiRinforzi.empty());
}

TEST(DiagrammiRinforzo, ClasseEForza) {
  const int classi[] = {0, 1, 1, 2, 0, 0, 0, 0, 0, 3, 0};
  // Types 1 and 2 share class 1, type 3 is class 2, type 9 is class 3, and the others up to 10
  // fall in class 0.
  for (int tipo = 0; tipo <= 10; ++tipo) EXPECT_EQ(ClasseCombinazione(tipo), classi[tipo]) << tipo;

  const DiagrammiRinforzo d = Diagrammi();
  const struct {
    const char* nome;
    int tipo, sismica;
    // It is 100 times the class, plus 50 if seismic: type 3 seismic is class 2, so 250.
    double primaY;  // y of the first point of the diagram chosen
  } casi[] = {
      {"EQU statica: classe 0", 8, 0, 0.0},
      {"TAMM sismica", 0, 1, 50.0},
      {"A1-M1 approccio 2", 1, 0, 100.0},
      {"A2-M2 sismica", 3, 1, 250.0},
      {"STAB", 9, 0, 300.0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const cPolilinea p = DiagrammaForzaRinforzo(d, Combinazione(c.tipo, c.sismica));
    ASSERT_FALSE(p.Vuota());
    EXPECT_EQ(p[0]->y, c.primaY);
  }
  // Read at x, extended along the end segments.
  const cCOMBINAZIONE stab = Combinazione(9, 0);  // (0, 300), (1, 301), (2, 302), (3, 303)
  EXPECT_DOUBLE_EQ(ForzaDaDiagramma(d, 1.5, stab), 301.5);
  // Holding the end values would give 303 here and 300 below, so these two cases tell extension
  // from clamping.
  EXPECT_DOUBLE_EQ(ForzaDaDiagramma(d, 5.0, stab), 305.0);
  EXPECT_DOUBLE_EQ(ForzaDaDiagramma(d, -1.0, stab), 299.0);
}

TEST(DiagrammiRinforzi, ForzaRinforzo) {
  RisultatiSalvati s;
  // Reinforcement 0 has empty diagrams, so a force above zero proves that index 1 was used.
  DiagrammiRinforzi = {DiagrammiRinforzo{}, Diagrammi()};
  cTerraArmata b;
  b.ImpostaPredefinita();
  b.rinforzi.resize(2);
  const std::vector<cCOMBINAZIONE> calcolo = {Combinazione(2, 0), Combinazione(3, 1)};
  // The combination index comes before the reinforcement index. Combination 1 is type 3 seismic,
  // 250 + 0.5; combination 0 is type 2 static, 100 + 0.5.
  EXPECT_DOUBLE_EQ(ForzaRinforzo(b, 0.5, 1, 1, calcolo), 250.5);
  EXPECT_DOUBLE_EQ(ForzaRinforzo(b, 0.5, 0, 1, calcolo), 100.5);
  EXPECT_EQ(ForzaRinforzo(b, 0.5, -1, 1, calcolo), 0.0);
  EXPECT_EQ(ForzaRinforzo(b, 0.5, 2, 1, calcolo), 0.0);
  EXPECT_EQ(ForzaRinforzo(b, 0.5, 1, 2, calcolo), 0.0);
  // The block now has one reinforcement while the diagram array still has two: the index must fit
  // the block as well, or the force is 0.
  b.rinforzi.resize(1);
  EXPECT_EQ(ForzaRinforzo(b, 0.5, 1, 1, calcolo), 0.0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
