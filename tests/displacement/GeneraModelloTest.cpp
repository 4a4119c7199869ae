// Model generation from the wall: reinforcement lines, materials and grid,
// beams, springs and loads, and whole models of three mechanisms.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "displacement/GeneraBlocchi.h"
#include "displacement/GeneraModello.h"
#include "displacement/GeneraTravi.h"
#include "displacement/Geometria.h"
#include "displacement/Modello.h"
#include "model/AnalisiGlobale.h"
#include "model/ParametriProgetto.h"
#include "displacement/ProgettoModello.h"
#include "tests/displacement/MeccanismiCampione.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

using meccanismi::Muro;

// The generators under test read and write global state (GeometriaCorrente, TerraArmata,
// OpzioniModello, ElencoModelli) that outlives a fixture object. SetUp therefore opens the wall
// anew, and TearDown drops the current model, empties the list and restores the default options,
// so that one test's settings do not reach the next.
class GeneraTest : public ::testing::Test {
protected:
  ProgettoAperto progetto;
  MessaggiRegistrati messaggi;

  void SetUp() override { meccanismi::ApriMuro(muro); }
  void TearDown() override {
    LiberaModelloCorrente();
    ElencoModelli.Azzera();
    OpzioniModello = OPZIONI_MODELLO{};
  }

  Muro muro;
};

// Vertices go in exactly as listed, so the caller chooses the orientation of the outline; the
// calls here list them counter-clockwise.
cPoligono Poligono(std::initializer_list<PointR> vertici) {
  cPoligono p;
  for (const PointR& v : vertici) p.AggiungiVertice(v, 0);
  return p;
}

TEST_F(GeneraTest, LineeDeiRinforzi) {
  // The slip line from the toe (-4, -4) to (2, 0): x = -4 + 1.5 (y + 4).
  GeometriaCorrente = std::make_unique<cGeometria>(Poligono({{-4, -4}, {2, 0}, {-4, 0}}), PointR(-4, -4), PointR(2, 0));
  // The expected pieces depend on this length: a line that crosses the slip surface is split half
  // a connection, 0.04, beyond the crossing.
  LunghezzaConnessione = 0.08;
  struct Caso {
    const char* nome;
    double y, L;
    std::vector<cSegmento> pezzi;  // with their flags below
    std::vector<int> flag;
  };
  // Worked case "diviso": at y = -2 the slip line is at x = -4 + 1.5 * 2 = -1, so the inner piece
  // ends at -1 + 0.04 = -0.96 and the rest, up to -4 + 4 = 0, is anchored. In "accorciato sulla
  // superficie" the reinforcement ends at -4 + 3.03 = -0.97, past the surface but short of -0.96:
  // no anchored piece is left and the inner one is cut back to -1. At y = -0.5 the surface is at
  // 1.25, beyond the end at -3, so the line stays whole.
  const std::vector<Caso> casi = {
      {"sotto l'inizio", -4.2, 4, {}, {}},
      {"sopra la fine", 0.2, 4, {}, {}},
      {"dall'inizio", -4, 4, {cSegmento({-4, -4}, {0, -4})}, {LINEA_INTERNA}},
      {"diviso", -2, 4, {cSegmento({-3.99, -2}, {-0.96, -2}), cSegmento({-0.96, -2}, {0, -2})},
       {LINEA_INTERNA, LINEA_ANCORATA}},
      {"accorciato sulla superficie", -2, 3.03, {cSegmento({-3.99, -2}, {-1, -2})}, {LINEA_INTERNA}},
      {"tutto dentro", -0.5, 1, {cSegmento({-3.99, -0.5}, {-3, -0.5})}, {LINEA_INTERNA}},
  };
  for (const Caso& c : casi) {
    // Emptied for each case, so that t holds only the pieces of the single reinforcement set up
    // below.
    GeometriaCorrente->Travi.clear();
    TerraArmata.rinforzi.assign(1, cRinforzo{});
    TerraArmata.rinforzi[0].y = c.y;
    TerraArmata.rinforzi[0].L = c.L;
    TerraArmata.rinforzi[0].inizio = {-4, c.y};
    GeneraLineeRinforzi();
    const std::vector<cTrave>& t = GeometriaCorrente->Travi;
    ASSERT_EQ(t.size(), c.pezzi.size()) << c.nome;
    for (size_t i = 0; i < t.size(); ++i) {
      EXPECT_NEAR(t[i].segmento.A.x, c.pezzi[i].A.x, 1e-12) << c.nome;
      EXPECT_NEAR(t[i].segmento.B.x, c.pezzi[i].B.x, 1e-12) << c.nome;
      EXPECT_EQ(t[i].flag, c.flag[i]) << c.nome;
      EXPECT_EQ(t[i].rinforzo, 0);
      // Index 1 is the second entry that GeneraMateriali creates, the one for the reinforcements;
      // index 0 is the fill.
      EXPECT_EQ(t[i].materiale, 1);
      EXPECT_EQ(t[i].rigidezza, TipologieRinforzo[0].Rigidezza());
      EXPECT_EQ(t[i].resistenza, TipologieRinforzo[0].LTDS);
    }
  }
}

TEST_F(GeneraTest, MaterialiEGriglia) {
  // An empty geometry is enough here: the materials come from the project's data and the grid from
  // the reinforcement heights, not from a body.
  GeometriaCorrente = std::make_unique<cGeometria>();
  GeneraMateriali(0);
  ASSERT_EQ(GeometriaCorrente->Materiali.size(), 2u);
  const cMateriale& riempimento = GeometriaCorrente->Materiali[0];
  // A cohesion of zero is raised to 1, so the fill never enters the model without any.
  EXPECT_DOUBLE_EQ(riempimento.coesione, 1.0);  // design cohesion 0
  EXPECT_DOUBLE_EQ(riempimento.E, 300.0 * 10000.0);
  EXPECT_DOUBLE_EQ(riempimento.G, 115.0 * 10000.0);
  EXPECT_EQ(riempimento.valore7, 0.0);
  const cMateriale& rinforzi = GeometriaCorrente->Materiali[1];
  EXPECT_EQ(rinforzi.E, 1.0);
  EXPECT_EQ(rinforzi.G, cMateriale{}.G);
  EXPECT_EQ(rinforzi.peso, 0.0);

  TerraArmata.rinforzi.resize(4);
  // The layers stand at -0.5, -1.5, -2.5 and -3.5. The grid cuts halfway between neighbours, so
  // four layers give three segments, at -3, -2 and -1, stored from the bottom up although the
  // layers are listed from the top down.
  for (int i = 0; i < 4; ++i) TerraArmata.rinforzi[static_cast<size_t>(i)].y = -0.5 - i;
  GeneraSegmentiGriglia(GeometriaCorrente.get());
  ASSERT_EQ(GeometriaCorrente->SegmentiGriglia.size(), 3u);
  EXPECT_EQ(GeometriaCorrente->SegmentiGriglia[0].A, PointR(-100, -3));
  EXPECT_EQ(GeometriaCorrente->SegmentiGriglia[2].B, PointR(100, -1));
}

// A 3 x 1 row of unit blocks (x 0 ... 3) as the current model.
class TraviTest : public GeneraTest {
protected:
  void SetUp() override {
    // The base SetUp comes first because it opens the wall; the geometry that follows then
    // replaces the current one with the plain row.
    GeneraTest::SetUp();
    GeometriaCorrente =
        std::make_unique<cGeometria>(Poligono({{0, 0}, {3, 0}, {3, 1}, {0, 1}}), PointR(0, 0), PointR(3, 0));
    GeneraMateriali(0);
    // Three columns by one row: block i covers x from i to i + 1, which is what the block indices
    // expected in the tests rely on. Interface properties are not computed here; a test that needs
    // stiffnesses calls ProprietaInterfacce itself.
    GeneraBlocchiInterfacce(&m, 3, 1, 0, 0, 0, nullptr);
    LunghezzaConnessione = 0.08;
  }
  // Adds a beam line by hand, without GeneraLineeRinforzi, so that a test can choose its ends and
  // flag freely. Material 1 is the one GeneraMateriali made for the reinforcements.
  void Linea(PointR a, PointR b, int flag, int rinforzo = 0) {
    cTrave t(a, b, 1);
    t.flag = flag;
    t.rinforzo = rinforzo;
    t.materiale = 1;
    GeometriaCorrente->AggiungiTrave(t);
  }
  cModello m;
};

// Lines that start at x = 4, beyond the body's edge at 3, become chains of node-to-node elements.
// The expected counts fit whole steps of 0.2 with a minimum of two: 1.0 gives 5, while 0.3 and
// 0.05 both give 2.
TEST_F(TraviTest, CateneFuoriDalCorpo) {
  struct Caso {
    double lunghezza;
    int elementi;
  };
  for (const Caso c : {Caso{0.3, 2}, Caso{1.0, 5}, Caso{0.05, 2}}) {
    GeometriaCorrente->Travi.clear();
    Linea({4, 0.5}, {4 + c.lunghezza, 0.5}, LINEA_ANCORATA);
    EXPECT_EQ(GeneraTravi(&m), c.elementi) << c.lunghezza;
    // The same m serves the three cases, so this equality also shows that GeneraTravi replaces the
    // nodes of the previous chain instead of adding to them.
    EXPECT_EQ(m.nNodi(), c.elementi + 1);
    for (const cPunto& n : m.nodi) {
      EXPECT_EQ(n.vincoli, 6);  // y and rotation
      EXPECT_EQ(n.indiceTrave, 0);
    }
    for (const cElementoTrave& e : m.elementi) EXPECT_EQ(e.flagEstremi, ESTREMI_NODI);
  }
}

TEST_F(TraviTest, TreBlocchiPoiLaParteAncorata) {
  Linea({0.2, 0.5}, {3.04, 0.5}, LINEA_INTERNA);
  Linea({3.04, 0.5}, {4, 0.5}, LINEA_ANCORATA);
  ASSERT_EQ(GeneraTravi(&m), 7);
  const std::vector<cElementoTrave>& e = m.elementi;
  EXPECT_EQ(e[0].flagEstremi, ESTREMI_BLOCCHI);
  EXPECT_EQ(e[0].estremi[0], 0);
  EXPECT_EQ(e[0].estremi[1], 1);
  EXPECT_EQ(e[1].flagEstremi, ESTREMI_BLOCCHI);
  EXPECT_EQ(e[1].estremi[1], 2);
  EXPECT_NEAR(e[1].segmento.B.x, 3.04 - 0.08, 1e-12);
  ASSERT_EQ(e[2].flagEstremi, ESTREMI_CONNESSIONE);
  EXPECT_EQ(e[2].estremi[0], 2);
  const int primoNodo = e[2].estremi[1];
  EXPECT_EQ(m.nodi[static_cast<size_t>(primoNodo)].posizione, PointR(3.04, 0.5));
  EXPECT_EQ(e[3].estremi[0], primoNodo);  // the anchored chain starts there
  EXPECT_EQ(m.nNodi(), 5);

  // Runs after GeneraTravi because the springs attach to the nodes which that call creates.
  GeneraWinkler(&m);
  ASSERT_EQ(m.nMolle(), 5);  // one per chain node, none at the block
  // Half the length of a chain element, 0.12. A node collects this share from each chain element
  // that meets there: one at the first node, two at an inner one.
  const double h = 0.96 / 4 / 2;
  EXPECT_NEAR(m.molle[0].rigidezza, RIGIDEZZA_MOLLA * h, 1e-6);
  EXPECT_NEAR(m.molle[1].rigidezza, 2 * RIGIDEZZA_MOLLA * h, 1e-6);  // two half lengths
  EXPECT_NEAR(m.molle[1].rigidezza0, m.molle[1].rigidezza, 1e-9);
  EXPECT_NEAR(m.molle[1].valore3, 2 * VALORE3_MOLLA * h, 1e-6);
  // Pull-out diagram of reinforcement 0. The limit force of an element between blocks is its
  // length times the diagram's value at its midpoint.
  const cPolilinea d = DiagrammaSfilamento(ProgettoCorrente, StratiBlocco(ProgettoCorrente), 0, 0);
  for (int i : {0, 1}) EXPECT_DOUBLE_EQ(e[i].forzaLimite, e[i].Lunghezza() * d.InterpolaY(e[i].PuntoMedio().x));
}

// A line that starts right at the beginning of the slip surface has no inner part. GeneraTravi
// turns its flag from internal to anchored and makes the first 0.08 the connection to block 0; the
// remaining 4.92 becomes a chain of 24 elements.
TEST_F(TraviTest, ConnessioneDallInizioSenzaMollaSulBlocco) {
  Linea({0, 0}, {5, 0}, LINEA_INTERNA);
  GeneraTravi(&m);
  EXPECT_EQ(GeometriaCorrente->Travi[0].flag, LINEA_ANCORATA);
  ASSERT_EQ(m.elementi[0].flagEstremi, ESTREMI_CONNESSIONE);
  EXPECT_EQ(m.elementi[0].estremi[0], 0);
  EXPECT_EQ(m.elementi[0].segmento.B, PointR(0.08, 0));
  GeneraWinkler(&m);
  // Each node has exactly one spring; the block end of the connection none.
  EXPECT_EQ(m.nMolle(), m.nNodi());
  // Equal totals alone would also hold if one node had two springs and another none; counting the
  // distinct nodes rules that out.
  std::set<int> nodi;
  for (const cWinkler& w : m.molle) nodi.insert(w.nodo);
  EXPECT_EQ(static_cast<int>(nodi.size()), m.nNodi());
  // The first node takes half the connection, 0.08 / 2 = 0.04, plus half of the first chain
  // element, 4.92 / 24 / 2 = 0.1025. In the previous test the first node has only the chain's
  // share.
  EXPECT_NEAR(m.molle[0].rigidezza, RIGIDEZZA_MOLLA * (0.04 + 4.92 / 24 / 2), 1e-6);
}

TEST_F(TraviTest, CarichiSulleInterfacceEsterneESuiBlocchi) {
  // Puts the right side on a support line before the properties are computed. An outer interface
  // without support has zero stiffness, and the reduction checked at the end would not show on it.
  GeometriaCorrente->AggiungiLineaVincolo(cLineaP({3, 0}, {3, 1}, 1));
  ProprietaInterfacce(&m);
  cLineaP nulla({3, 0}, {3, 1}, 1);
  nulla.xA = 0.0004;
  nulla.xB = -0.0004;
  GeometriaCorrente->AggiungiLineaCarico(nulla);
  // With these flags the load is expected in carico2 of the block rather than in carico, and the
  // interface it acts on is softened. The side is 1 long, so -100 per unit length gives a
  // resultant of 100.
  cLineaP spinta({3, 0}, {3, 1}, 1);  // pushing the right side inwards
  spinta.xA = spinta.xB = -100.0;
  spinta.flag80 = 0;
  spinta.flag84 = 1;
  GeometriaCorrente->AggiungiLineaCarico(spinta);
  cLineaP sopra({0, 1}, {1, 1}, 1);
  sopra.yA = sopra.yB = -10.0;
  GeometriaCorrente->AggiungiLineaCarico(sopra);
  cCaricoConcentrato dentro, fuori;
  dentro.punto = {1.5, 0.5};
  dentro.fv = -7.0;
  fuori.punto = {9, 9};
  GeometriaCorrente->AggiungiCaricoConcentrato(dentro);
  GeometriaCorrente->AggiungiCaricoConcentrato(fuori);
  CarichiBlocchi(&m);

  EXPECT_NEAR(std::fabs(m.blocchi[2].carico2.x), 100.0, 1e-9);
  EXPECT_EQ(m.blocchi[2].carico.x, 0.0);  // the tiny line gave nothing
  EXPECT_NEAR(std::fabs(m.blocchi[0].carico.y), 10.0, 1e-9);
  EXPECT_EQ(m.blocchi[1].carico.y, -7.0);
  // CarichiBlocchi stores in codice the index of the block that contains the point: 1 for (1.5,
  // 0.5), and -1 for (9, 9), which lies in no block.
  EXPECT_EQ(GeometriaCorrente->CarichiConcentrati[0].codice, 1);
  EXPECT_EQ(GeometriaCorrente->CarichiConcentrati[1].codice, -1);
  int ridotte = 0;
  for (const cSeam& s : m.interfacce) {
    // Skips untouched interfaces, including the outer ones whose two stiffnesses are both zero.
    if (s.kn == s.kn0) continue;
    ++ridotte;
    EXPECT_DOUBLE_EQ(s.kn, s.kn0 * RIDUZIONE_SPINTA);
    EXPECT_DOUBLE_EQ(s.ks, s.ks0 * RIDUZIONE_SPINTA);
    EXPECT_EQ(s.Segmento().A.x, 3.0);
  }
  EXPECT_EQ(ridotte, 1);
}

TEST_F(GeneraTest, ControlliPrimaDiGenerare) {
  const cPoligono corpo = meccanismi::Cerchio(muro);
  // Runs one generation and pairs its result with the first message shown, or an empty string if
  // there was none. Messages are cleared first so that an earlier refusal is not read as this
  // one's.
  const auto esito = [&](const cPoligono* c) {
    messaggi.mostrati.clear();
    const int r = GeneraModello(0, 0, 0, c, meccanismi::Piede(muro), meccanismi::Uscita(muro));
    return std::make_pair(r, messaggi.mostrati.empty() ? std::string() : messaggi.mostrati[0].testo);
  };
  // An empty body: a message, and neither the list nor the current model changes.
  const cPoligono vuoto;
  EXPECT_EQ(esito(&vuoto), std::make_pair(0, std::string("Definire la gemetria")));
  EXPECT_EQ(ElencoModelli.ID.Numero(), 0);
  EXPECT_EQ(ElencoModelli.ModelliPresenti, 0);
  EXPECT_FALSE(ModelloCorrente);

  // The accepted range is 1 to 100: 0 and 101 are refused with a message, 100 still generates.
  OpzioniModello.BlocchiSecondaria = 0;
  EXPECT_EQ(esito(&corpo).first, 0);
  EXPECT_NE(esito(&corpo).second.find("Numero di blocchi"), std::string::npos);
  OpzioniModello.BlocchiSecondaria = 100;
  EXPECT_EQ(esito(&corpo).first, 1);
  EXPECT_GT(ModelloCorrente->nBlocchi(), 500);
  OpzioniModello.BlocchiSecondaria = 101;
  EXPECT_EQ(esito(&corpo).first, 0);
  // Back to a valid count, so that the next refusal can only come from the elastic modulus.
  OpzioniModello.BlocchiSecondaria = 1;

  Terreni[static_cast<size_t>(TerraArmata.strati[0].terreno)].moduloE = 0.0;
  EXPECT_EQ(esito(&corpo),
            std::make_pair(0, std::string("Occorre definire il modulo Elastico del terreno costituente la terra armata.")));
  // Only the run with 100 entered the list; the refused ones added nothing.
  EXPECT_EQ(ElencoModelli.ID.Numero(), 1);
}

// Every element between blocks runs from a point of its first block to a
// point of its second; a connection starts in its block.
void TraviNeiBlocchi(const cModello& m) {
  // ASSERT needs a void function and ends only this helper, so the calling test goes on after a
  // failure here.
  for (const cElementoTrave& e : m.elementi) {
    // Skips the chain elements, whose first end is a node and not a block.
    if (!(e.flagEstremi & 1)) continue;
    const cBlock* b0 = m.Blocco(e.estremi[0]);
    ASSERT_TRUE(b0);
    EXPECT_TRUE(b0->Contiene(e.segmento.A.x, e.segmento.A.y, 0, 0.0));
    if (e.flagEstremi == ESTREMI_BLOCCHI) {
      const cBlock* b1 = m.Blocco(e.estremi[1]);
      ASSERT_TRUE(b1);
      EXPECT_TRUE(b1->Contiene(e.segmento.B.x, e.segmento.B.y, 0, 0.0));
    } else {
      EXPECT_TRUE(m.Nodo(e.estremi[1]));
    }
  }
}

TEST_F(GeneraTest, ModelliDeiTreMeccanismi) {
  CartellaTemporanea dir;
  // The models are written beside this path, so it must point into the temporary folder before the
  // first PreparaModello.
  StatusFile.percorsoFile = dir / "muro.vlm";
  PointR uscitaSpirale;
  cSuperficieScorrimento cerchio, spirale, cunei;
  cerchio.tipo = SUPERFICIE_CERCHIO;
  cerchio.poligono = meccanismi::Cerchio(muro);
  cerchio.P1 = meccanismi::Piede(muro);
  cerchio.P2 = meccanismi::Uscita(muro);
  spirale.tipo = SUPERFICIE_SPIRALE;
  spirale.poligono = meccanismi::Spirale(muro, &uscitaSpirale);
  spirale.P1 = meccanismi::Piede(muro);
  spirale.P2 = uscitaSpirale;
  cunei.tipo = SUPERFICIE_DOPPIO_CUNEO;
  cunei.poligono = meccanismi::DoppioCuneo(muro);
  // The lists keep copies. The second number of each case below is an index into SuperficiComposte
  // for tipo 0 and into SuperficiDoppioCuneo for tipo 1, while the bodies compared come from the
  // local surfaces.
  SuperficiComposte = {cerchio, spirale};
  SuperficiDoppioCuneo = {cunei};

  struct Caso {
    int tipo, superficie;
    const cPoligono* corpo;
  };
  const std::vector<Caso> casi = {{0, 0, &cerchio.poligono}, {0, 1, &spirale.poligono}, {1, 0, &cunei.poligono}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tipo * 10 + c.superficie);
    // Neither 0 nor 1, so the check below proves that PreparaModello sets it.
    int caricato = 7;
    ASSERT_EQ(PreparaModello(c.tipo, c.superficie, 0, &caricato), 1);
    EXPECT_EQ(caricato, 0);
    const cModello& m = *ModelloCorrente;
    EXPECT_EQ(ElencoModelli.TrovaModello(c.tipo, c.superficie, 0), m.ID);
    // Still 1 after the second and third model: it tells that models are present, not how many.
    EXPECT_EQ(ElencoModelli.ModelliPresenti, 1);
    EXPECT_EQ(m.nBlocchi(), 10);  // 10 columns by 1 row
    double area = 0.0;
    for (const cBlock& b : m.blocchi) area += b.area;
    EXPECT_NEAR(area, c.corpo->Area(), 1e-6);
    EXPECT_GT(m.nElementi(), 0);
    EXPECT_GT(m.nMolle(), 0);
    EXPECT_EQ(m.nMolle(), m.nNodi());
    EXPECT_TRUE(m.Coerente(*GeometriaCorrente));
    TraviNeiBlocchi(m);
    int vincolate = 0;
    for (const cSeam& s : m.interfacce) vincolate += s.tipo == 2;
    EXPECT_GT(vincolate, 0);
    EXPECT_TRUE(GeometriaCorrente->SegmentiGriglia.empty());

    // Written beside the project: reloading gives the same model.
    const int id = m.ID, blocchi = m.nBlocchi(), nodi = m.nNodi(), elementi = m.nElementi(), molle = m.nMolle();
    // The second call returns 0 and sets caricato to 1, since the model comes from its file. The
    // counts were copied beforehand because m refers to the current model; read through it now,
    // they would be compared with themselves.
    ASSERT_EQ(PreparaModello(c.tipo, c.superficie, 0, &caricato), 0);
    EXPECT_EQ(caricato, 1);
    ASSERT_TRUE(ModelloCorrente);
    EXPECT_EQ(ModelloCorrente->ID, id);
    EXPECT_EQ(ModelloCorrente->nBlocchi(), blocchi);
    EXPECT_EQ(ModelloCorrente->nNodi(), nodi);
    EXPECT_EQ(ModelloCorrente->nElementi(), elementi);
    EXPECT_EQ(ModelloCorrente->nMolle(), molle);
  }
  EXPECT_EQ(ElencoModelli.ID.Numero(), 3);
  for (int id : {0, 1, 2}) EXPECT_TRUE(std::filesystem::exists(NomeFileModello(StatusFile.percorsoFile, id))) << id;
}

// A circle as files bring it, its arc and no sliding body: the model is
// generated from the body its arc closes in the block, the one the views cut
// into slices, and the stored surface stays as read.
TEST_F(GeneraTest, CerchioSenzaCorpoDalSuoArco) {
  CartellaTemporanea dir;
  StatusFile.percorsoFile = dir / "muro.vlm";
  cSuperficieScorrimento cerchio;
  cerchio.tipo = SUPERFICIE_CERCHIO;
  cerchio.codice = TerraArmata.NumeroRinforzi();  // through the toe
  // The centre is equally far from the toe (-4, -4) and from the end (-0.5, 0): both offsets are
  // 0.25 and 3.75, so one radius serves the two. The strips span the 3.5 between these abscissae.
  cerchio.cerchio.centro = {-4.25, -0.25};
  cerchio.cerchio.inizio = cerchio.P1 = meccanismi::Piede(muro);
  cerchio.cerchio.fine = cerchio.P2 = {-0.5, 0.0};
  cerchio.cerchio.raggio = (cerchio.P1 - cerchio.cerchio.centro).Modulo();
  cerchio.cerchio.arco = 1;
  cerchio.numeroStrisce = 20;
  cerchio.larghezzaStrisce = 3.5 / 20;
  cerchio.altezzaStrisce = 5.0;
  cerchio.fs = {1.25};
  SuperficiComposte = {cerchio};
  // The body is computed on a copy, which leaves the stored surface without one; PreparaModello
  // has to build it for itself.
  cSuperficieScorrimento vista = cerchio;
  CalcolaSuperficie(ProgettoCorrente, vista, 0);
  const cPoligono& corpo = vista.poligono;
  // Guards the comparison of areas below, which two empty bodies would also pass.
  ASSERT_GT(corpo.Area(), 1.0);

  ASSERT_EQ(PreparaModello(0, 0, 0), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  double area = 0.0;
  for (const cBlock& b : ModelloCorrente->blocchi) area += b.area;
  EXPECT_NEAR(area, corpo.Area(), 1e-6);
  EXPECT_TRUE(SuperficiComposte.front().poligono.Vuoto());
  EXPECT_TRUE(SuperficiComposte.front().strisce.empty());
}

TEST_F(GeneraTest, OrizzontaleUnaRigaPerStratoSenzaRotazioni) {
  OpzioniModello.GenerazioneBlocchi = 0;
  // In the other orientation this value is refused, as ControlliPrimaDiGenerare shows.
  OpzioniModello.BlocchiSecondaria = 0;  // not used horizontally
  OpzioniModello.TrascuraRotazione = 1;
  const cPoligono corpo = meccanismi::Cerchio(muro);
  ASSERT_EQ(GeneraModello(0, 0, 0, &corpo, meccanismi::Piede(muro), meccanismi::Uscita(muro)), 1);
  const cModello& m = *ModelloCorrente;
  EXPECT_EQ(m.orientamento, 0);
  EXPECT_EQ(m.nBlocchi(), muro.rinforzi);  // one per layer
  // Bit 4 of the constraints is the rotation; the chain nodes' value 6 is y (2) plus rotation (4).
  for (const cBlock& b : m.blocchi) EXPECT_TRUE(b.vincoli & 4);
  for (const cPunto& n : m.nodi) EXPECT_TRUE(n.vincoli & 4);
  TraviNeiBlocchi(m);
}

TEST_F(GeneraTest, SenzaCorpoIlContornoDelBlocco) {
  // A null body is accepted and stands for the whole outline of the block, 4 by 4 and so 16 in
  // area, whereas a pointer to an empty polygon is refused with a message.
  ASSERT_EQ(GeneraModello(0, 2, 0, nullptr, meccanismi::Piede(muro), {0, 0}), 1);
  EXPECT_EQ(ModelloCorrente->nBlocchi(), 10);
  double area = 0.0;
  for (const cBlock& b : ModelloCorrente->blocchi) area += b.area;
  EXPECT_NEAR(area, 16.0, 1e-9);
  EXPECT_TRUE(GeometriaCorrente->Travi.empty());  // no lines without a mechanism body
  EXPECT_EQ(ModelloCorrente->nElementi(), 0);
  // Supported from the toe along the foundation and up the back, to vertex 0.
  ASSERT_EQ(GeometriaCorrente->LineeVincolo.size(), 2u);
  EXPECT_EQ(GeometriaCorrente->LineeVincolo[0].A, meccanismi::Piede(muro));
  EXPECT_EQ(GeometriaCorrente->LineeVincolo[1].B, PointR(0, 0));
}

}  // namespace SPAZIO_PROVA
}  // namespace
