// The .mgr file: geometry and model written, read back field by field, and
// refused when short, damaged or foreign.
#include <gtest/gtest.h>

#include <filesystem>

#include "displacement/GestioneModelli.h"
#include "support/Byte.h"
#include "support/CartellaTemporanea.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
using namespace campione_modello;

// The current model and the model list are globals, so they are emptied both before and after each
// case. The samples are therefore built with no current geometry, which leaves the elements' axial
// stiffness at zero.
class ModelloFileTest : public ::testing::Test {
protected:
  void SetUp() override { Pulisci(); }
  void TearDown() override { Pulisci(); }
  static void Pulisci() {
    LiberaModelloCorrente();
    ElencoModelli.Azzera();
  }
  CartellaTemporanea dir;
  // Model files sit beside the project file and take its stem plus the ID in four digits, so model
  // 7 is muro_0007.mgr.
  fs::path progetto = dir / "muro.vlm";
};

// Comparing this image with the input covers the stored fields at once. Two members exchanged in
// both reading and writing would still give equal bytes, which is why other cases check values by
// name. EXPECT is used because ASSERT cannot appear in a function that returns a value.
std::vector<uint8_t> Rilettura(const std::vector<uint8_t>& dati) {
  cGeometria g;
  cModello m;
  EXPECT_TRUE(LeggiFileModello(dati.data(), dati.size(), g, m));
  return FileModello(g, m);
}

TEST_F(ModelloFileTest, OgniFormaSiRileggeUgualeByte) {
  for (int gdl : {3, 6})
    for (bool riepilogo : {false, true}) {
      SCOPED_TRACE(testing::Message() << gdl << " gdl, riepilogo " << riepilogo);
      const auto dati = FileModello(*Geometria(), *Modello(gdl, riepilogo));
      EXPECT_EQ(Rilettura(dati), dati);
    }
  // Three blocks with four nodes each: 12 nodes, 12 elements and 12 springs, and no results
  // summary.
  const auto grande = FileModello(*Geometria(), *ModelloGrande(3, 4));
  EXPECT_EQ(Rilettura(grande), grande);
}

TEST_F(ModelloFileTest, CampiRilettiUnoAUno) {
  const auto g0 = Geometria();
  const auto m0 = Modello(6);
  const auto dati = FileModello(*g0, *m0);
  // The geometry's header at its offsets.
  EXPECT_EQ(IntA(dati, 0), 1);   // load lines
  EXPECT_EQ(IntA(dati, 4), 1);   // support lines
  EXPECT_EQ(IntA(dati, 8), 2);   // materials
  EXPECT_EQ(IntA(dati, 12), 1);  // reinforcement lines
  EXPECT_EQ(IntA(dati, 28), 1);  // polygons
  // The header is ten 4-byte integers, then five doubles: the width at 40, the start point at 48,
  // the end point at 64. The 7 is riservato[1].
  EXPECT_EQ(IntA(dati, 36), 7);
  EXPECT_EQ(DoubleA(dati, 40), 12.5);
  EXPECT_EQ(DoubleA(dati, 64), 4.0);

  cGeometria g;
  // Set before reading, so that a reader which cleared the whole geometry would be caught.
  g.altezza = 3.0;
  cModello m;
  ASSERT_TRUE(LeggiFileModello(dati.data(), dati.size(), g, m));
  EXPECT_EQ(g.altezza, 3.0);  // not in the file
  ASSERT_EQ(g.Poligoni.size(), 1u);
  EXPECT_EQ(g.Poligoni[0].NumeroVertici(), 4);
  EXPECT_EQ(g.LineeVincolo[0], g0->LineeVincolo[0]);
  EXPECT_EQ(g.LineeCarico[0].yB, -20.0);
  EXPECT_EQ(g.CarichiConcentrati[0], g0->CarichiConcentrati[0]);
  EXPECT_EQ(g.Materiali[1].E, 2.0e9);
  EXPECT_EQ(g.Travi[0].rinforzo, 0);
  EXPECT_EQ(g.Travi[0].flag, 2);
  EXPECT_EQ(g.SegmentiGriglia[0].B, PointR(2, 2));

  EXPECT_EQ(m.ID, 7);
  EXPECT_EQ(m.tipo, 1);
  EXPECT_EQ(m.superficie, -1);
  EXPECT_EQ(m.orientamento, 2);
  EXPECT_EQ(m.gdlBlocco, 6);
  EXPECT_EQ(m.accelerogrammi.Numero(), 2);
  EXPECT_EQ(*m.accelerogrammi[1], 12);
  EXPECT_EQ(m.nGdlLiberi, 12);
  ASSERT_EQ(m.nBlocchi(), 2);
  const cBlock& b = m.blocchi[1];
  // Owner pointers cannot come from the file: the reader must set them to the model that receives
  // the data, or they would point at some other object.
  EXPECT_EQ(b.owner, &m);
  EXPECT_EQ(b.vertici, (std::vector<int32_t>{1, 4, 5, 2}));
  // The second block shares interface 1 with the first: adding the common side from both blocks
  // stores it once, hence three interfaces for four additions.
  EXPECT_EQ(b.interfacce, (std::vector<int32_t>{-1, -1, -1, 1}));
  EXPECT_EQ(b.area, 4.0);
  EXPECT_EQ(b.posizione, PointR(3, 1));
  EXPECT_EQ(b.carico2.z, 6.0);
  EXPECT_EQ(b.spostamenti.Dimensione(), 6);
  EXPECT_EQ(b.vettore3.Dimensione(), 2);
  EXPECT_EQ(b.gdl[0], 3);
  ASSERT_EQ(m.nInterfacce(), 3);
  const cSeam& s = m.interfacce[1];
  EXPECT_EQ(s.owner, &m);
  EXPECT_EQ(s.blocchi[0], 0);
  EXPECT_EQ(s.blocchi[1], 1);
  EXPECT_EQ(s.tipo, 1);
  EXPECT_EQ(s.normale, PointR(1, 0));
  EXPECT_EQ(s.tensioniT.NumeroPunti(), 2);
  EXPECT_EQ(s.punti2[0]->z, 3.0);
  EXPECT_EQ(s.coesione, 0.0);
  ASSERT_EQ(m.nElementi(), 2);
  EXPECT_EQ(m.elementi[0].flagEstremi, 1);
  EXPECT_EQ(m.elementi[0].forzaLimite, 900.0);
  EXPECT_EQ(m.elementi[0].rigidezzaAssiale, 0.0);  // no current geometry when the fixture was made
  EXPECT_EQ(*m.elementi[0].forze[3], 120.0);
  EXPECT_EQ(m.nodi[1].indiceTrave, 0);
  EXPECT_EQ(m.molle[1].nodo, 1);
  EXPECT_EQ(m.molle[1].valori2[1], 2000.0);
  ASSERT_TRUE(m.risultati);
  EXPECT_EQ(m.risultati->owner, &m);
  EXPECT_EQ(m.risultati->moltiplicatore, 1.75);
  EXPECT_EQ(m.risultati->modi.Righe(), 2);
  EXPECT_EQ(m.risultati->partecipazione[0]->y, 0.2);
}

// Nodes, springs and the fixed parts of blocks, interfaces and elements are
// built straight from their bytes: with every stored field a value of its own, any
// field taken from another's place shows in the image written back.
TEST_F(ModelloFileTest, RecordCostruitiDaiByteOgniCampoAlSuoPosto) {
  auto m = Modello();
  cPunto& n = m->nodi[1];
  n.posizione = {5.5, 1.25};
  n.indiceTrave = 0;
  n.gdl[0] = 11;
  n.gdl[1] = 12;
  n.gdl[2] = 13;
  n.vincoli = 5;
  cWinkler& w = m->molle[0];
  w.nodo = 1;
  // One counter runs through the records: the spring takes 1 to 12, the interface 13 to 29, the
  // element 30 to 34 and the block 35 to 46, so no two doubles filled from it are equal.
  double v = 1.0;
  for (double* x : {&w.rigidezza, &w.rigidezza0, &w.limite, &w.valore3, &w.forza, &w.forza2, &w.valori4[0],
                    &w.valori4[1], &w.valori1[0], &w.valori1[1], &w.valori2[0], &w.valori2[1]})
    *x = v++;
  w.scorrimentoFase2 = 21;
  w.scorrimentoFase1 = 22;
  cSeam& s = m->interfacce[0];
  // Indices must stay in range or the reader refuses the file: points 4 and 5 of six, block 1 of
  // two, and -1 for no second block.
  s.nodi[0] = 4;
  s.nodi[1] = 5;
  s.blocchi[0] = 1;
  s.blocchi[1] = -1;
  for (double* x : {&s.valori1, &s.valori2, &s.kn, &s.ks, &s.kn0, &s.ks0, &s.attrito0, &s.attrito, &s.coesione0,
                    &s.coesione, &s.limite1, &s.limite2, &s.spessore, &s.normale.x, &s.normale.y, &s.direzione.x,
                    &s.direzione.y})
    *x = v++;
  s.intero = 31;
  s.tipo = 32;
  cElementoTrave& e = m->elementi[1];
  e.indiceTrave = -1;
  e.estremi[0] = 1;
  e.estremi[1] = 0;
  e.ultimo = 41;
  e.flagEstremi = 2;
  e.forzaLimite = v++;
  e.segmento = cSegmento({v, v + 1}, {v + 2, v + 3});
  v += 4;
  cBlock& b = m->blocchi[1];
  b.indiceMateriale = 1;
  b.indiceTrave = 0;
  for (double* x : {&b.momentoPolare, &b.area, &b.carico.x, &b.carico.y, &b.carico.z, &b.carico2.x, &b.carico2.y,
                    &b.carico2.z, &b.peso, &b.inerziaRotazionale, &b.posizione.x, &b.posizione.y})
    *x = v++;
  const auto dati = FileModello(*Geometria(), *m);
  EXPECT_EQ(Rilettura(dati), dati);

  cGeometria g;
  cModello letto;
  ASSERT_TRUE(LeggiFileModello(dati.data(), dati.size(), g, letto));
  EXPECT_EQ(letto.nodi[1].gdl[2], 13);
  EXPECT_EQ(letto.nodi[1].owner, &letto);
  EXPECT_EQ(letto.molle[0].valori2[1], 12.0);
  EXPECT_EQ(letto.molle[0].punto, PointR());  // not in the file
  EXPECT_EQ(letto.molle[0].owner, &letto);
  EXPECT_EQ(letto.interfacce[0].direzione.y, letto.interfacce[0].normale.y + 2);
  EXPECT_EQ(letto.interfacce[0].owner, &letto);
  EXPECT_EQ(letto.elementi[1].segmento.B.y, e.segmento.B.y);
  EXPECT_EQ(letto.elementi[1].owner, &letto);
  EXPECT_EQ(letto.blocchi[1].carico2.z, b.carico2.z);
  EXPECT_EQ(letto.blocchi[1].owner, &letto);
}

TEST_F(ModelloFileTest, GeometriaVuotaDiOttantaByte) {
  ScrittoreBinario w;
  for (int i = 0; i < 10; ++i) w.Int(0);
  w.Double(5.0);
  for (double v : {1.0, 2.0, 3.0, 4.0}) w.Double(v);
  ASSERT_EQ(w.Dimensione(), 80u);
  LettoreBinario r(w.Dati());
  cGeometria g;
  ASSERT_TRUE(g.Leggi(r));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(g.larghezza, 5.0);
  EXPECT_EQ(g.fine, PointR(3, 4));
  EXPECT_TRUE(g.Poligoni.empty());
  g.Svuota();
  EXPECT_TRUE(g.Materiali.empty());
}

TEST_F(ModelloFileTest, IlVerticeDiChiusuraSiPerde) {
  cPoligono p = Rettangolo(0, 0, 1, 1);
  cGeometria g(p, {}, {});
  ScrittoreBinario w;
  g.Scrivi(w);
  // The polygon written with its first vertex repeated at the end.
  ScrittoreBinario v;
  for (size_t i = 0; i < 80; ++i) v.Byte(w.Dati()[i]);
  // The vertex count goes from 4 to 5, and i % 4 brings the first vertex round again as the fifth.
  // The header is copied unchanged, since there is still one polygon.
  v.Int(5);
  for (int i = 0; i <= 4; ++i) ScriviPunto(v, *p[i % 4]);
  // Skips the header, the old count (4 bytes) and four vertices of 16 bytes, and copies whatever
  // follows.
  for (size_t i = 80 + 4 + 64; i < w.Dimensione(); ++i) v.Byte(w.Dati()[i]);
  LettoreBinario r(v.Dati());
  cGeometria letta;
  ASSERT_TRUE(letta.Leggi(r));
  EXPECT_EQ(letta.Poligoni[0].NumeroVertici(), 4);
}

TEST_F(ModelloFileTest, OgniTroncamentoERifiutatoSenzaToccareNulla) {
  const auto dati = FileModello(*Geometria(), *Modello(3));
  // The earlier content has another shape, six freedoms per block and no summary, so that any part
  // of the new file left behind by a refused read would change the image.
  const auto prima = FileModello(*Geometria(), *Modello(6, false));
  // Cuts at each length from zero up to one byte short. The targets are loaded anew for each cut,
  // so one length's result cannot depend on another's.
  for (size_t n = 0; n < dati.size(); ++n) {
    cGeometria g;
    cModello m;
    ASSERT_TRUE(LeggiFileModello(prima.data(), prima.size(), g, m));
    std::string errore;
    ASSERT_FALSE(LeggiFileModello(dati.data(), n, g, m, &errore)) << n;
    EXPECT_EQ(errore, "Il file non contiene un modello numerico valido");
    ASSERT_EQ(FileModello(g, m), prima) << n;
  }
  // A byte too many is not a model file either.
  auto lungo = dati;
  lungo.push_back(0);
  cGeometria g;
  cModello m;
  EXPECT_FALSE(LeggiFileModello(lungo.data(), lungo.size(), g, m));
}

// Records whose arrays outgrow the room they keep in place (a block of many
// vertices, an interface of many stress points and list items) read back the
// same, and every truncation of them is refused with the model before whole.
TEST_F(ModelloFileTest, ArrayOltreIlPostoInLinea) {
  auto m = Modello(3);
  cBlock& b = m->blocchi[0];
  // Vertices and interface entries grow together, since a block has one entry per side; the
  // remainder keeps each vertex a valid point index, and -1 means a side without an interface.
  for (int k = b.NumeroVertici(); k < cBlock::VerticiInLinea + 3; ++k) {
    b.vertici.push_back(k % m->nPunti());
    b.interfacce.push_back(-1);
  }
  cSeam& s = m->interfacce[0];
  for (int k = 0; k <= cPolilinea::InLinea; ++k)
    for (cPolilinea* p : {&s.tensioniN, &s.tensioniT, &s.tensioni3, &s.tensioni4}) p->Aggiungi({2.0 + 0.1 * k, -1.0 * k});
  for (int k = 0; k < 3; ++k) {
    s.liste1.Aggiungi(k);
    s.liste2.Aggiungi(-k);
    s.punti1.Aggiungi(cPoint3D(k, k, k));
    s.punti2.Aggiungi(cPoint3D(-k, 0, k));
  }
  const auto dati = FileModello(*Geometria(), *m);
  EXPECT_EQ(Rilettura(dati), dati);

  const auto prima = FileModello(*Geometria(), *Modello(6, false));
  for (size_t n = 0; n < dati.size(); ++n) {
    cGeometria g;
    cModello letto;
    ASSERT_TRUE(LeggiFileModello(prima.data(), prima.size(), g, letto));
    ASSERT_FALSE(LeggiFileModello(dati.data(), n, g, letto)) << n;
    ASSERT_EQ(FileModello(g, letto), prima) << n;
  }
}

TEST_F(ModelloFileTest, ConteggiEIndiciImpossibiliSonoRifiutati) {
  const auto g0 = Geometria();
  const auto base = FileModello(*g0, *Modello());
  ScrittoreBinario solaGeometria;
  g0->Scrivi(solaGeometria);
  // The geometry is written alone to learn where the model part starts; that offset moves with the
  // sample's content.
  const size_t inizioModello = solaGeometria.Dimensione();
  // Offsets within the model part of the counts and options.
  struct Caso {
    const char* nome;
    size_t offset;
    int32_t valore;
  };
  // Skips the model's first 40 bytes, the accelerogram count (4 bytes) and the two accelerogram
  // numbers (8 bytes). A sample with another number of them needs another offset.
  const size_t dopoAccelerogrammi = inizioModello + 4 + 28 + 8 + 4 + 8;
  // Each value is negative, asks for more records than the bytes left can hold, or is not an
  // accepted option (4 freedoms, flag 2). For the accelerograms, 1 << 29 items of 4 bytes make
  // 2^31 bytes, too large for a signed 32-bit size.
  const Caso casi[] = {
      {"materiali negativi", 8, -1},
      {"poligoni oltre i byte", 28, 1000000},
      {"travi enormi", 12, INT32_MAX},
      {"accelerogrammi oltre i byte", inizioModello + 40, 1 << 29},
      {"gdl per blocco 4", dopoAccelerogrammi + 40, 4},
      {"nodi enormi", dopoAccelerogrammi + 44, INT32_MAX},
      {"punti negativi", dopoAccelerogrammi + 48, -3},
      {"riepilogo con flag 2", dopoAccelerogrammi + 76, 2},
  };
  for (const Caso& c : casi) {
    auto dati = base;
    ScrittoreBinario w;
    w.Int(c.valore);
    std::copy(w.Dati().begin(), w.Dati().end(), dati.begin() + static_cast<long>(c.offset));
    cGeometria g;
    cModello m;
    EXPECT_FALSE(LeggiFileModello(dati.data(), dati.size(), g, m)) << c.nome;
  }
}

TEST_F(ModelloFileTest, IndiciFuoriDaiLoroArraySonoRifiutati) {
  using Guasto = void (*)(cModello&);
  // Most values are the first past the end: the sample has six points, three interfaces, two
  // materials, blocks and nodes, and one reinforcement line. An element's end is a block index or
  // a node index according to flagEstremi, hence two cases for the ends.
  const std::pair<const char*, Guasto> casi[] = {
      {"vertice di blocco", [](cModello& m) { m.blocchi[0].vertici[2] = 6; }},
      {"interfaccia di blocco", [](cModello& m) { m.blocchi[1].interfacce[0] = 3; }},
      {"materiale di blocco", [](cModello& m) { m.blocchi[0].indiceMateriale = 2; }},
      {"nodo di interfaccia", [](cModello& m) { m.interfacce[2].nodi[1] = -1; }},
      {"blocco di interfaccia", [](cModello& m) { m.interfacce[0].blocchi[1] = 2; }},
      {"estremo su blocco", [](cModello& m) { m.elementi[0].estremi[0] = 2; }},
      {"estremo su nodo", [](cModello& m) { m.elementi[1].estremi[1] = 2; }},
      {"trave di elemento", [](cModello& m) { m.elementi[1].indiceTrave = 1; }},
      {"trave di nodo", [](cModello& m) { m.nodi[0].indiceTrave = 5; }},
      {"nodo di molla", [](cModello& m) { m.molle[0].nodo = 2; }},
  };
  const auto g = Geometria();
  for (const auto& [nome, guasta] : casi) {
    auto m = Modello();
    guasta(*m);
    // The writer does not check indices, so the bad one reaches the file and the refusal comes
    // from the reader.
    const auto dati = FileModello(*g, *m);
    cGeometria gl;
    cModello ml;
    EXPECT_FALSE(LeggiFileModello(dati.data(), dati.size(), gl, ml)) << nome;
  }
}

TEST_F(ModelloFileTest, CaricaModelloSostituisceIlCorrenteEScriviModelloLoRiscrive) {
  ElencoModelli.AggiungiModello(1, -1, 1);
  const auto dati = FileModello(*Geometria(), *Modello());
  ScriviTuttoIlFile(dir / "muro_0007.mgr", dati);
  ModelloCorrente = std::make_unique<cModello>();
  GeometriaCorrente = std::make_unique<cGeometria>();

  ASSERT_EQ(CaricaModello(progetto, 7), 1);
  EXPECT_EQ(ModelloCorrente->ID, 7);
  EXPECT_EQ(GeometriaCorrente->Travi.size(), 1u);
  EXPECT_EQ(ElencoModelli.IDCorrente, 7);
  EXPECT_EQ(ModelloCorrente->blocchi[0].owner, ModelloCorrente.get());

  // The file is removed first so that the bytes compared below can come from the save alone.
  fs::remove(dir / "muro_0007.mgr");
  ASSERT_EQ(ScriviModello(progetto), 1);
  EXPECT_EQ(LeggiTuttoIlFile(dir / "muro_0007.mgr"), std::vector<unsigned char>(dati.begin(), dati.end()));

  // A damaged file leaves the current model and the list as they were.
  auto corto = dati;
  corto.resize(dati.size() / 2);
  ScriviTuttoIlFile(dir / "muro_0008.mgr", {corto.begin(), corto.end()});
  const cModello* prima = ModelloCorrente.get();
  std::string errore;
  EXPECT_EQ(RicaricaModello(progetto, 8, &errore), 0);
  EXPECT_NE(errore.find("muro_0008.mgr"), std::string::npos);
  EXPECT_FALSE(ModelloCorrente);  // reloading frees first
  ASSERT_EQ(CaricaModello(progetto, 7), 1);
  prima = ModelloCorrente.get();
  // Loading, unlike reloading, must not give up the old model until the new one has been read, so
  // after a failure the same object is still current.
  EXPECT_EQ(CaricaModello(progetto, 8), 0);
  EXPECT_EQ(ModelloCorrente.get(), prima);
  EXPECT_EQ(ElencoModelli.IDCorrente, 7);

  // Without a project file nothing is written, and it is said.
  EXPECT_EQ(ScriviModello(fs::path(), &errore), 0);
  EXPECT_NE(errore.find("non salvato"), std::string::npos);
}

}  // namespace SPAZIO_PROVA
}  // namespace
