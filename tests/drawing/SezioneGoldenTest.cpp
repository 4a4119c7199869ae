// The section of a small project drawn by the drawing routines into a DXF file
// (read back by an independent reader, python3-ezdxf) and into a metafile
// (read back record by record). The picture itself is checked in ui/.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

#include "../platform/CanvasProva.h"
#include "SezioneProva.h"
#include "platform/CanvasEmf.h"
#include "platform/CanvasRegistrato.h"
#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

constexpr const char* PYTHON = "/usr/bin/python3";

// One line per entity: type, layer, closed flag and vertex count, or the text.
constexpr const char* LETTORE = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    t = e.dxftype(); d = e.dxf
    if t == "POLYLINE":
        v = [(int(p.dxf.location.x), int(p.dxf.location.y)) for p in e.vertices]
        print(t, d.layer, int(e.is_closed), len(v), *[f"{x},{y}" for x, y in v])
    elif t == "TEXT":
        print(t, d.layer, d.text.replace(" ", "_"), f"{d.rotation:.0f}")
    else:
        print(t, d.layer)
)";

bool EzdxfPresente() { return std::system((std::string(PYTHON) + " -c 'import ezdxf' 2>/dev/null").c_str()) == 0; }

std::vector<std::string> Righe(const std::string& comando) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
  std::string uscita;
  std::array<char, 4096> buf{};
  size_t n;
  while (p && (n = std::fread(buf.data(), 1, buf.size(), p.get())) > 0) uscita.append(buf.data(), n);
  std::vector<std::string> r;
  std::istringstream in(uscita);
  for (std::string riga; std::getline(in, riga);) r.push_back(riga);
  return r;
}

class SezioneGolden : public ::testing::Test {
protected:
  void SetUp() override {
    ProgettoCorrente = Progetto{};
    InizializzaLavoro();
    prova::CreaProgetto();
    ImpostaLayerDxf();
  }
  void TearDown() override {
    LiberaLayerDxf();
    ChiudiLavoro();
  }
  CartellaTemporanea cartella;
  prova::Font font;
};

size_t Conta(const std::vector<std::string>& v, const std::string& prefisso) {
  return static_cast<size_t>(std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.rfind(prefisso, 0) == 0; }));
}

TEST_F(SezioneGolden, DxfRilettoDaUnLettoreIndipendente) {
  if (!EzdxfPresente()) GTEST_SKIP() << PYTHON << " with the ezdxf module is missing (Debian package python3-ezdxf)";
  const auto dxf = cartella / "sezione.dxf";
  TCanvasRegistrato canvas;
  {
    ModoDisegnoTemporaneo modo(MODO_DXF);
    QV_Dxf dc(&canvas);
    ASSERT_TRUE(dc.ApriDxf(dxf));
    prova::DisegnaSezione(dc, font);
    ASSERT_TRUE(dc.ChiudiDxf());
  }
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
  const auto e = Righe(std::string(PYTHON) + " -c '" + LETTORE + "' '" + dxf.string() + "' 2>&1");
  ASSERT_FALSE(e.empty());
  std::map<std::string, int> perStrato;
  for (const auto& r : e) {
    std::istringstream in(r);
    std::string tipo, strato;
    in >> tipo >> strato;
    ++perStrato[tipo + "@" + strato];
  }
  SCOPED_TRACE(testing::PrintToString(perStrato));

  // The block outline, closed, in centimetres: its one fill layer and the outline over it.
  EXPECT_EQ(Conta(e, "POLYLINE PRINCIPALE 1 5 0,0 -300,0 -300,-400 0,-400 0,0"), 2u);
  // The upstream profile from the origin, the downstream ground, the ground line.
  EXPECT_EQ(Conta(e, "POLYLINE PRINCIPALE 0 3 0,0 200,50 900,150"), 1u);
  // The ground band: one hatched strip per stretch of the 6-point ground line.
  EXPECT_EQ(Conta(e, "POLYLINE PRINCIPALE 0 6 "), 1u);
  // Four reinforcements, each an open line of four points.
  EXPECT_EQ(Conta(e, "POLYLINE PRINCIPALE 0 4 "), 4u);
  // Arrows: 22 of the distributed load over 3 m, 2 of the concentrated load.
  EXPECT_EQ(Conta(e, "POLYLINE PRINCIPALE 1 6 "), 24u);
  // Dimensions on their layer, texts of captions, labels and loads.
  EXPECT_GT(perStrato["LINE@LINEE_QUOTA"], 0);
  EXPECT_EQ(Conta(e, "TEXT TITOLI Sezione_tipo_-_Scala_1:50 0"), 1u);
  EXPECT_EQ(Conta(e, "TEXT TITOLI Comb._1 0"), 1u);
  EXPECT_EQ(Conta(e, "TEXT PRINCIPALE Limo_sabbioso 0") + Conta(e, "TEXT TESTO Limo_sabbioso 0"), 1u);
  EXPECT_EQ(Conta(e, "TEXT PRINCIPALE Ghiaia 0") + Conta(e, "TEXT TESTO Ghiaia 0"), 1u);
  size_t verticali = 0;
  for (const auto& r : e) verticali += r.rfind("TEXT", 0) == 0 && r.size() > 3 && r.substr(r.size() - 3) == " 90";
  EXPECT_EQ(verticali, 3u + 1);  // both intensities, the vertical force, the block height
}

// The metafile holds the same primitives the drawing made, record by record.
TEST_F(SezioneGolden, MetafileConGliStessiRecord) {
  TCanvasRegistrato registrato;
  {
    QV_Dxf dc(&registrato);
    MappaSezione(registrato);
    prova::DisegnaSezione(dc, font);
  }
  const auto file = cartella / "sezione.emf";
  {
    ModoDisegnoTemporaneo modo(MODO_IMMAGINE);
    TCanvasEmf emf(file, {LARGHEZZA_SEZIONE, ALTEZZA_SEZIONE});
    QV_Dxf dc(&emf);
    MappaSezione(emf);
    prova::DisegnaSezione(dc, font);
    std::string errore;
    ASSERT_TRUE(emf.Chiudi(&errore)) << errore;
  }
  const auto r = LeggiEmf(LeggiTuttoIlFile(file));
  ASSERT_GE(r.size(), 3u);
  EXPECT_EQ(r.front().tipo, EMR_HEADER);
  EXPECT_EQ(r.back().tipo, EMR_EOF);
  using T = TCanvasRegistrato::Tipo;
  EXPECT_EQ(DiTipo(r, {EMR_POLYGON, EMR_POLYGON16}).size(),
            registrato.DiTipo(T::Poligono).size() + registrato.DiTipo(T::Riempimento).size());
  EXPECT_EQ(DiTipo(r, {EMR_POLYLINE, EMR_POLYLINE16}).size(), registrato.DiTipo(T::Linee).size());
  EXPECT_EQ(DiTipo(r, {EMR_ELLIPSE}).size(), registrato.DiTipo(T::Ellisse).size());
  EXPECT_EQ(DiTipo(r, {EMR_EXTTEXTOUTW}).size(), registrato.Testi().size());
  EXPECT_GT(registrato.Testi().size(), 10u);
  // The hatched ground band and the captions' font reach the file.
  const auto pennelli = DiTipo(r, {EMR_CREATEBRUSHINDIRECT});
  EXPECT_TRUE(std::any_of(pennelli.begin(), pennelli.end(),
                          [](const RecordEmf& p) { return p.I(12) == 2 && p.I(16) == 0x00C800; }));
  EXPECT_FALSE(DiTipo(r, {EMR_EXTCREATEFONTINDIRECTW}).empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
