/*
 * Checks the slip surface: its binary record, the results kept for each combination and
 * reinforcement, and what is derived from them, such as centre, radius, safety factors and line
 * crossings. Superficie builds a filled surface, Immagine turns it into bytes, and the tests
 * decode those bytes at fixed offsets or read them back. The record does not hold the numbers of
 * combinations and reinforcements, so reader and writer must be given the same ones. The type and
 * the code decide how many result slots exist.
 */
#include "model/SuperficieScorrimento.h"

#include <gtest/gtest.h>

#include "OpzioniTracciato.h"
#include "model/TerraArmata.h"
#include "model/TipologiaRinforzo.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// The first vertex is (x1, y1). The radius of the wedge types is measured to it.
cPoligono Rettangolo(double x1, double y1, double x2, double y2) {
  cPoligono p;
  for (PointR q : {PointR(x1, y1), PointR(x2, y1), PointR(x2, y2), PointR(x1, y2)}) p.AggiungiVertice(q, 1);
  return p;
}

// A surface of the type and code with every stored field set and its results
// sized for the slots, each value distinct.
cSuperficieScorrimento Superficie(int tipo, int codice, int nComb, int nRinf) {
  cSuperficieScorrimento s;
  s.tipo = tipo;
  s.codice = codice;
  s.numeroStrisce = 20;
  s.larghezzaStrisce = 0.5;
  s.altezzaStrisce = 12.5;
  s.P1 = {-4.0, -3.5};
  s.P2 = {6.0, 1.25};
  s.cerchio.arco = 1;
  s.cerchio.centro = {1.0, 8.0};
  s.cerchio.raggio = 9.5;
  s.poligono = Rettangolo(-4.0, -3.5, 6.0, 1.25);
  s.valori.Aggiungi(-4.0);
  s.valori.Aggiungi(1.0);
  s.spirale.centro = {2.0, 7.0};
  s.spirale.r0 = 6.5;
  // Has to follow tipo and codice, which it uses to size the arrays: a double wedge gets one slot,
  // and an isolated surface gets no reinforcement results.
  s.AllocaRisultati(nComb, nRinf);
  for (size_t i = 0; i < s.fs.size(); ++i) s.fs[i] = 1.25 + i;
  for (size_t i = 0; i < s.rrinfReq.size(); ++i) {
    s.rrinfReq[i] = 100.5 + i;
    s.rrinfDisp[i] = 200.5 + i;
    // The force 10 * i + k tells slot and reinforcement apart as long as there are at most ten
    // reinforcements.
    for (size_t k = 0; k < s.rinforzi[i].size(); ++k)
      s.rinforzi[i][k] = {10.0 * i + k, 0.5 + k, 3.0, 4.0, 5.0};
  }
  return s;
}

// The counts must be those the results were allocated with, otherwise Scrivi refuses and the
// expectation fails.
std::vector<uint8_t> Immagine(const cSuperficieScorrimento& s, int nComb, int nRinf) {
  ScrittoreBinario w;
  EXPECT_TRUE(s.Scrivi(w, nComb, nRinf));
  return w.Dati();
}

// Bytes before the list of values: the ints, doubles and points, the circle
// and the 4-vertex polygon.
constexpr size_t Testa = 4 + 4 + 4 + 8 + 8 + 16 + 16;
// Holds for four vertices of 16 bytes each after a 4-byte count. Another polygon in Superficie
// would shift every later offset.
constexpr size_t Poligono4 = 4 + 4 * 16 + 6 + 8;
// The middle term is the list of values: a 4-byte count and the two doubles that Superficie adds.
constexpr size_t PrimaDeiFs = Testa + cCerchio::DIMENSIONE_FILE + Poligono4 + (4 + 2 * 8) + cSpirale::DIMENSIONE_FILE;

// Keeps the project's block and reinforcement types as they were.
struct GlobaliRinforzi {
  // Copied when the object is created and put back by the destructor, so it must be declared
  // before the globals are changed. The restore also happens when an ASSERT leaves the test early.
  cTerraArmata blocco = TerraArmata;
  std::vector<cTipologiaRinforzo> tipi = TipologieRinforzo;
  ~GlobaliRinforzi() {
    TerraArmata = blocco;
    TipologieRinforzo = tipi;
  }
};

TEST(SuperficieScorrimento, VuotaSonoQuattroByte) {
  cSuperficieScorrimento s = Superficie(SUPERFICIE_VUOTA, 7, 2, 3);
  const std::vector<uint8_t> b = Immagine(s, 2, 3);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(Decodifica(b, 0, Tipo::Int), 0);
  // Starts from a filled circle to show that reading an empty surface clears it. The code becomes
  // CODICE_AZZERATA, since the 7 of the written surface is not in the four bytes.
  cSuperficieScorrimento l = Superficie(SUPERFICIE_CERCHIO, 4, 2, 3);
  LettoreBinario r(b);
  ASSERT_TRUE(l.Leggi(r, 2, 3));
  EXPECT_EQ(l.tipo, SUPERFICIE_VUOTA);
  EXPECT_EQ(l.codice, CODICE_AZZERATA);
  EXPECT_TRUE(l.fs.empty());
  EXPECT_TRUE(l.poligono.Vuoto());
}

TEST(SuperficieScorrimento, FormaBinaria) {
  const struct {
    const char* nome;
    int tipo, codice, nComb, nRinf;
    // Equal to the number of combinations, except for the double wedge, which keeps one slot for
    // all of them.
    int slot;     // result slots written
    bool rinforzi;  // per-reinforcement results written
    bool senzaRinforzi = false;  // the surface holds no per-reinforcement results
  } casi[] = {
      {"cerchio composto", SUPERFICIE_CERCHIO, 1, 2, 3, 2, true},
      {"superficie isolata: fs e flag 0", SUPERFICIE_CERCHIO, CODICE_ISOLATA, 2, 3, 2, false},
      {"doppio cuneo: una combinazione", SUPERFICIE_DOPPIO_CUNEO, 0, 4, 3, 1, true},
      {"spirale senza rinforzi", SUPERFICIE_SPIRALE, 0, 3, 0, 3, true},
      {"cuneo senza combinazioni", SUPERFICIE_CUNEO, 2, 0, 3, 0, false},
      // Read back without them, not as zeroed records that a save would write as results.
      {"composta senza risultati dei rinforzi", SUPERFICIE_CERCHIO, 1, 2, 3, 2, false, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    cSuperficieScorrimento s = Superficie(c.tipo, c.codice, c.nComb, c.nRinf);
    // All three arrays go together, and the flag is then written as 0 although the code would
    // allow reinforcement results.
    if (c.senzaRinforzi) {
      s.rrinfReq.clear();
      s.rrinfDisp.clear();
      s.rinforzi.clear();
    }
    const std::vector<uint8_t> b = Immagine(s, c.nComb, c.nRinf);
    // Each slot has one safety factor, and a 4-byte flag follows them. When the flag is 1, each
    // slot adds two doubles, and each reinforcement in it five more. Two slots with three
    // reinforcements take 16 + 4 + 32 + 240 = 292 bytes after PrimaDeiFs.
    size_t atteso = PrimaDeiFs + 8 * c.slot + 4;
    if (c.rinforzi) atteso += 16 * c.slot + 40 * c.slot * c.nRinf;
    ASSERT_EQ(b.size(), atteso);
    EXPECT_EQ(Decodifica(b, 0, Tipo::Int), c.tipo);
    EXPECT_EQ(Decodifica(b, 4, Tipo::Int), c.codice);
    EXPECT_EQ(Decodifica(b, 8, Tipo::Int), 20);
    EXPECT_EQ(Decodifica(b, 12, Tipo::Double), 0.5);
    EXPECT_EQ(Decodifica(b, 20, Tipo::Double), 12.5);
    EXPECT_EQ(Decodifica(b, 28, Tipo::Double), -4.0);
    EXPECT_EQ(Decodifica(b, 52, Tipo::Double), 1.25);
    EXPECT_EQ(Decodifica(b, Testa, Tipo::Int), 1);  // the circle's arc flag
    EXPECT_EQ(Decodifica(b, Testa + cCerchio::DIMENSIONE_FILE, Tipo::Int), 4);  // the polygon's count
    if (c.slot > 0) {
      EXPECT_EQ(Decodifica(b, PrimaDeiFs, Tipo::Double), 1.25);
    }
    EXPECT_EQ(Decodifica(b, PrimaDeiFs + 8 * c.slot, Tipo::Int), c.rinforzi ? 1 : 0);
    if (c.rinforzi) {
      const size_t req = PrimaDeiFs + 8 * c.slot + 4;
      EXPECT_EQ(Decodifica(b, req, Tipo::Double), 100.5);
      EXPECT_EQ(Decodifica(b, req + 8 * c.slot, Tipo::Double), 200.5);
      if (c.nRinf > 1) {
        // The 40 skips the first reinforcement's record and the 8 skips the force of the second.
        EXPECT_EQ(Decodifica(b, req + 16 * c.slot + 40 + 8, Tipo::Double), 1.5);  // free length of the second
      }
      if (c.nRinf > 0) {  // the rows follow slot after slot: the force of the last row's first
        const size_t ultima = req + 16 * c.slot + 40 * static_cast<size_t>((c.slot - 1) * c.nRinf);
        EXPECT_EQ(Decodifica(b, ultima, Tipo::Double), 10.0 * (c.slot - 1));
      }
    }

    cSuperficieScorrimento l;
    // Set before reading, so that the check below can tell a kept value from a default one.
    l.centro = {3.0, 4.0};
    LettoreBinario r(b);
    ASSERT_TRUE(l.Leggi(r, c.nComb, c.nRinf));
    EXPECT_TRUE(r.Finito());
    EXPECT_EQ(l.fs.size(), static_cast<size_t>(c.slot));
    EXPECT_EQ(l.HaRisultatiRinforzi(), c.rinforzi);
    EXPECT_EQ(l.centro, PointR(3.0, 4.0));  // not in the file
    // Writing the surface again covers the fields that are not decoded one by one above.
    EXPECT_EQ(Immagine(l, c.nComb, c.nRinf), b);
    if (c.rinforzi) {
      EXPECT_EQ(l.rinforzi.size(), static_cast<size_t>(c.slot));  // rows even without reinforcements
      for (int u = 0; u < c.slot; ++u) {
        for (int k = 0; k < c.nRinf; ++k) {
          const RisultatoRinforzoSuperficie* x = l.RisultatoRinforzo(u, k);
          ASSERT_NE(x, nullptr);
          EXPECT_EQ(x->forza, 10.0 * u + k);
          EXPECT_EQ(&l.rinforzi[static_cast<size_t>(u)][static_cast<size_t>(k)], x);
        }
        // One past the last reinforcement must give null. In a flat array the same position would
        // be the first record of the next slot.
        EXPECT_EQ(l.RisultatoRinforzo(u, c.nRinf), nullptr);
      }
      EXPECT_EQ(l.RisultatoRinforzo(c.slot, 0), nullptr);
      EXPECT_EQ(l.RisultatoRinforzo(-1, 0), nullptr);
    }
  }
}

TEST(SuperficieScorrimento, RigheDeiRisultatiDeiRinforzi) {
  RisultatiRinforziSuperficie v;
  const RisultatoRinforzoSuperficie a{1.0, 0.0, 0.0, 0.0, 0.0}, b{2.0, 0.0, 0.0, 0.0, 0.0};
  const std::vector<RisultatoRinforzoSuperficie> due{a, b};
  // The first row fixes the length, here two, for the rows that follow.
  ASSERT_TRUE(v.AggiungiSlot(due));
  ASSERT_TRUE(v.AggiungiSlot(std::vector{b, a}));
  // A row of another length would shift every row after it.
  EXPECT_FALSE(v.AggiungiSlot(std::vector{a}));
  // Two by two needs four records. Three are refused, and the rows already there stay, as the size
  // check below shows.
  EXPECT_FALSE(v.Imposta(2, 2, std::vector{a, b, a}));
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v.Risultato(1, 0)->forza, 2.0);
  EXPECT_EQ(v.Risultato(1, 1)->forza, 1.0);
  EXPECT_EQ(v.Tutti().size(), 4u);
  v.clear();
  EXPECT_TRUE(v.empty());
  EXPECT_EQ(v.Risultato(0, 0), nullptr);
}

TEST(SuperficieScorrimento, LetturaDifettosaLasciaLaSuperficie) {
  const cSuperficieScorrimento s = Superficie(SUPERFICIE_CERCHIO, 1, 2, 3);
  const std::vector<uint8_t> b = Immagine(s, 2, 3);
  // Of another type than the record being read, so a field overwritten before the failure would
  // change its image.
  const cSuperficieScorrimento prima = Superficie(SUPERFICIE_SPIRALE, 0, 2, 3);
  const std::vector<uint8_t> immaginePrima = Immagine(prima, 2, 3);
  // Cuts the record at every fifth length, starting from zero bytes. Leggi has to fail each time
  // and leave the surface whole.
  for (size_t n = 0; n < b.size(); n += 5) {
    cSuperficieScorrimento l = prima;
    LettoreBinario r(b.data(), n);
    ASSERT_FALSE(l.Leggi(r, 2, 3)) << n;
    ASSERT_EQ(Immagine(l, 2, 3), immaginePrima) << n;
  }
  // Returns a copy of the good record with one integer replaced, so each bad case differs from it
  // in a single field.
  auto con = [&](size_t off, int v) {
    std::vector<uint8_t> c = b;
    Codifica(c, off, Tipo::Int, v);
    return c;
  };
  // PrimaDeiFs + 16 is the flag, after two safety factors, and only 0 and 1 are accepted there.
  // The large counts test the size check: 1 << 26 records of 40 bytes are 2684354560 bytes, more
  // than a signed 32-bit integer can hold.
  const struct {
    const char* nome;
    std::vector<uint8_t> img;
    int nComb, nRinf;
  } cattivi[] = {
      {"tipo sconosciuto", con(0, 5), 2, 3},
      {"tipo negativo", con(0, -1), 2, 3},
      {"strisce negative", con(8, -1), 2, 3},
      {"troppe strisce", con(8, MASSIMO_STRISCE + 1), 2, 3},
      {"flag non valido", con(PrimaDeiFs + 16, 2), 2, 3},
      {"combinazioni oltre il file", b, 1 << 27, 3},
      {"rinforzi oltre il file", b, 2, 1 << 26},
      {"conteggio negativo", b, -2, 3},
  };
  for (const auto& c : cattivi) {
    SCOPED_TRACE(c.nome);
    cSuperficieScorrimento l = prima;
    LettoreBinario r(c.img);
    EXPECT_FALSE(l.Leggi(r, c.nComb, c.nRinf));
    // The reader has to be marked as failed too, because its position no longer matches a record.
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(Immagine(l, 2, 3), immaginePrima);
  }
}

TEST(SuperficieScorrimento, ScritturaRifiutaRisultatiDiAltreMisure) {
  const cSuperficieScorrimento s = Superficie(SUPERFICIE_CERCHIO, 1, 2, 3);
  ScrittoreBinario w;
  // The results are for 2 combinations and 3 reinforcements. Other counts are refused before the
  // first byte, so the writer stays empty and its file is not left with half a record.
  EXPECT_FALSE(s.Scrivi(w, 3, 3));
  EXPECT_FALSE(s.Scrivi(w, 2, 2));
  EXPECT_EQ(w.Dimensione(), 0u);
}

TEST(SuperficieScorrimento, AllocaEAzzera) {
  cSuperficieScorrimento s = Superficie(SUPERFICIE_CERCHIO, 1, 3, 2);
  EXPECT_EQ(s.fs.size(), 3u);
  EXPECT_EQ(s.rinforzi.size(), 3u);
  EXPECT_EQ(s.rinforzi[2].size(), 2u);
  s.strisce.resize(4);
  // Results, slices and geometry go, while the type and the requested number of slices stay, so
  // the surface can be computed again.
  s.Azzera();
  EXPECT_EQ(s.tipo, SUPERFICIE_CERCHIO);
  EXPECT_EQ(s.codice, CODICE_AZZERATA);
  EXPECT_TRUE(s.fs.empty() && s.rrinfReq.empty() && s.rinforzi.empty() && s.strisce.empty());
  EXPECT_TRUE(s.poligono.Vuoto());
  EXPECT_TRUE(s.valori.Vuota());
  EXPECT_EQ(s.numeroStrisce, 20);

  cSuperficieScorrimento isolata;
  isolata.codice = CODICE_ISOLATA;
  isolata.AllocaRisultati(2, 3);
  EXPECT_EQ(isolata.fs.size(), 2u);
  EXPECT_TRUE(isolata.rrinfReq.empty() && isolata.rinforzi.empty());

  // Any combination of a double wedge maps to slot 0. For other types the index passes through
  // unchecked, as with 4 for the circle below.
  cSuperficieScorrimento doppio;
  doppio.tipo = SUPERFICIE_DOPPIO_CUNEO;
  doppio.AllocaRisultati(5, 1);
  EXPECT_EQ(doppio.fs.size(), 1u);
  EXPECT_EQ(doppio.IndiceCombinazione(4), 0);
  EXPECT_EQ(s.IndiceCombinazione(4), 4);
}

// The circle and the spiral use their own centre and radius. The wedges use the centro field and
// the distance to the first vertex, here sides 3 and 4, so 5.
TEST(SuperficieScorrimento, CentroERaggio) {
  const struct {
    int tipo;
    PointR centro;
    double raggio;
  } casi[] = {
      {SUPERFICIE_CERCHIO, {1.0, 8.0}, 9.5},
      {SUPERFICIE_SPIRALE, {2.0, 7.0}, 6.5},
      {SUPERFICIE_CUNEO, {-1.0, 0.5}, 5.0},  // from (-1, 0.5) to the first vertex (-4, -3.5)
      {SUPERFICIE_DOPPIO_CUNEO, {-1.0, 0.5}, 5.0},
  };
  for (const auto& c : casi) {
    cSuperficieScorrimento s = Superficie(c.tipo, 0, 1, 1);
    s.centro = {-1.0, 0.5};
    EXPECT_EQ(s.Centro(), c.centro) << c.tipo;
    EXPECT_DOUBLE_EQ(s.Raggio(), c.raggio) << c.tipo;
    EXPECT_DOUBLE_EQ(s.AltezzaCentro(-2.0), c.centro.y + 2.0) << c.tipo;
  }
  cSuperficieScorrimento vuota;
  // With no vertex to measure to, the radius is zero.
  vuota.tipo = SUPERFICIE_CUNEO;
  EXPECT_EQ(vuota.Raggio(), 0.0);
}

TEST(SuperficieScorrimento, FattoriDiSicurezzaDiUnRinforzo) {
  cSuperficieScorrimento s;
  s.AllocaRisultati(2, 2);
  const struct {
    const char* nome;
    double forza;
    double sfilamento, scorrimento, trazione;
  } casi[] = {
      {"forza trascurabile", 0.004, FS_NON_CALCOLABILE, FS_NON_CALCOLABILE, FS_NON_CALCOLABILE},
      {"forza minima", 0.005, 1800.0 / 0.005, 600.0 / 0.005, 500.0 / 0.005},
      {"forza ordinaria", 400.0, 4.5, 1.5, 1.25},
      {"forza negativa", -400.0, FS_NON_CALCOLABILE, FS_NON_CALCOLABILE, FS_NON_CALCOLABILE},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    s.rinforzi[1][1] = {c.forza, 0.0, 0.0, 1800.0, 600.0};
    EXPECT_DOUBLE_EQ(s.FsSfilamento(1, 1), c.sfilamento);
    EXPECT_DOUBLE_EQ(s.FsScorrimento(1, 1), c.scorrimento);
    EXPECT_DOUBLE_EQ(s.FsTrazione(1, 1, 500.0), c.trazione);
  }
  // Beyond the results: no factor, no read past the arrays.
  for (auto [slot, rinf] : {std::pair{2, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
    EXPECT_EQ(s.FsSfilamento(slot, rinf), FS_NON_CALCOLABILE);
    EXPECT_EQ(s.FsTrazione(slot, rinf, 500.0), FS_NON_CALCOLABILE);
  }

  // With the type of the block's reinforcement.
  GlobaliRinforzi salva;
  TerraArmata.ImpostaPredefinita();
  TerraArmata.rinforzi.assign(2, cRinforzo{});
  TerraArmata.rinforzi[1].tipologia = 1;
  TipologieRinforzo.assign(2, cTipologiaRinforzo{});
  // The strength is found in two steps: the reinforcement's tipologia picks the type, and the
  // type's LTDSP is divided by the force, 800 / 400 = 2.
  TipologieRinforzo[1].LTDSP = 800.0;
  s.rinforzi[0][1] = {400.0, 0.0, 0.0, 0.0, 0.0};
  EXPECT_DOUBLE_EQ(s.FsTrazione(0, 1), 2.0);
  TerraArmata.rinforzi[1].tipologia = 2;  // no such type
  EXPECT_EQ(s.FsTrazione(0, 1), FS_NON_CALCOLABILE);
  EXPECT_EQ(s.FsTrazione(0, 2), FS_NON_CALCOLABILE);
}

TEST(SuperficieScorrimento, IntersezioniRetta) {
  cSuperficieScorrimento s;
  s.poligono = Rettangolo(0.0, 0.0, 2.0, 2.0);
  const struct {
    const char* nome;
    PointR a, b;
    int segmento;
    int numero;
    PointR p0, p1;
  } casi[] = {
      {"retta: nell'ordine da A a B", {3.0, 1.0}, {-1.0, 1.0}, 0, 2, {2.0, 1.0}, {0.0, 1.0}},
      {"segmento: ordinati per x", {3.0, 1.0}, {-1.0, 1.0}, 1, 2, {0.0, 1.0}, {2.0, 1.0}},
      {"segmento che non arriva al secondo punto", {-1.0, 1.0}, {1.0, 1.0}, 1, 0, {0.0, 1.0}, {2.0, 1.0}},
      {"retta che manca il poligono", {-1.0, 5.0}, {3.0, 5.0}, 0, 0, {}, {}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // Starts at -1 so that a count never written fails the check.
    int n = -1;
    const std::array<PointR, 2> p = s.IntersezioniRetta(c.a, c.b, &n, c.segmento);
    EXPECT_EQ(n, c.numero);
    // In segment mode the two points are compared even when the count is 0: a segment stopping at
    // x = 1 still gets the crossings of its whole line, at 0 and 2.
    if (c.numero > 0 || c.segmento) {
      EXPECT_NEAR(p[0].x, c.p0.x, 1e-12);
      EXPECT_NEAR(p[1].x, c.p1.x, 1e-12);
    }
  }
}

TEST(SuperficieScorrimento, Strisce) {
  cSuperficieScorrimento s;
  s.numeroStrisce = 2;
  s.strisce.resize(2);
  InizializzaStriscia(s.strisce[0], Rettangolo(0.0, 0.0, 1.0, 1.0));
  InizializzaStriscia(s.strisce[1], Rettangolo(1.0, 0.0, 2.0, 1.0));
  // The result points into the strisce vector, so it is no longer valid once the slices are freed
  // or resized.
  EXPECT_EQ(s.StrisciaInPunto({0.5, 0.5}), &s.strisce[0]);
  EXPECT_EQ(s.StrisciaInPunto({1.0, 0.5}), &s.strisce[0]);  // the first that holds it
  EXPECT_EQ(s.StrisciaInPunto({1.5, 0.5}), &s.strisce[1]);
  EXPECT_EQ(s.StrisciaInPunto({3.0, 0.5}), nullptr);
  // Frees the slices but keeps numeroStrisce, which is the number asked for and not the number
  // held.
  s.LiberaStrisce();
  EXPECT_TRUE(s.strisce.empty());
  EXPECT_EQ(s.numeroStrisce, 2);
  EXPECT_EQ(s.StrisciaInPunto({0.5, 0.5}), nullptr);
}

}  // namespace SPAZIO_PROVA
}  // namespace
