// An independent DXF reader (python3-ezdxf) reads back a drawing the context wrote.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>

#include "controls/DisegnoQuote.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasRegistrato.h"
#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

// The system interpreter: the one Debian's python3-ezdxf is installed for.
constexpr const char* PYTHON = "/usr/bin/python3";

// Prints one line per entity: type, layer and what identifies it.
constexpr const char* LETTORE = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for l in doc.layers:
    print("LAYER", l.dxf.name, l.dxf.color)
for e in doc.modelspace():
    t = e.dxftype(); d = e.dxf
    if t == "LINE":
        print(t, d.layer, int(d.start.x), int(d.start.y), int(d.end.x), int(d.end.y))
    elif t == "POLYLINE":
        v = [(int(p.dxf.location.x), int(p.dxf.location.y)) for p in e.vertices]
        print(t, d.layer, int(e.is_closed), len(v), *[f"{x},{y}" for x, y in v])
    elif t == "CIRCLE":
        print(t, d.layer, f"{d.center.x:.2f}", f"{d.center.y:.2f}", f"{d.radius:.2f}")
    elif t == "ARC":
        print(t, d.layer, f"{d.center.x:.2f}", f"{d.center.y:.2f}", f"{d.radius:.2f}", f"{d.start_angle:.2f}", f"{d.end_angle:.2f}")
    elif t == "TEXT":
        print(t, d.layer, d.text.replace(" ", "_"), d.height, f"{d.rotation:.2f}", d.halign, d.valign,
              int(d.align_point.x), int(d.align_point.y))
    else:
        print(t, d.layer)
)";

// Exit status 0 needs both the interpreter and the module: the shell also fails when the
// interpreter is missing, so one call covers both cases.
bool EzdxfPresente() {
  const std::string comando = std::string(PYTHON) + " -c 'import ezdxf' 2>/dev/null";
  return std::system(comando.c_str()) == 0;
}

std::string Esegui(const std::string& comando) {
  // The pointer calls pclose on every way out. If popen fails it stays null, the read loop ends at
  // once and the result is empty.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
  std::string uscita;
  std::array<char, 4096> buf{};
  size_t n;
  while (p && (n = std::fread(buf.data(), 1, buf.size(), p.get())) > 0) uscita.append(buf.data(), n);
  return uscita;
}

std::vector<std::string> Righe(const std::string& s) {
  std::vector<std::string> r;
  std::istringstream in(s);
  for (std::string riga; std::getline(in, riga);) r.push_back(riga);
  return r;
}

TEST(QV_DxfEzdxf, UnLettoreIndipendenteTrovaOgniEntitaSulSuoStrato) {
  if (!EzdxfPresente())
    GTEST_SKIP() << PYTHON << " with the ezdxf module is missing (Debian package python3-ezdxf)";
  CartellaTemporanea cartella;
  const auto dxf = cartella / "sezione.dxf";
  ImpostaLayerDxf();
  {
    ModoDisegnoTemporaneo modo(MODO_DXF);
    TCanvasRegistrato canvas;
    // This font is measured 22 high and reaches the file as 11.0.
    canvas.Font.Height = -20;
    QV_Dxf dc(&canvas);
    ASSERT_TRUE(dc.ApriDxf(dxf));
    dc.Linea(0, 0, 1000, 0);
    LayerDxf.Corrente = 18;  // SEZIONE
    const TPoint profilo[3] = {{0, 0}, {400, 300}, {900, 300}};
    // The 2 counts segments, so three points are drawn, while Poligono below counts vertices and
    // closes itself.
    dc.Polilinea(profilo, 2);
    const TPoint blocco[4] = {{100, 0}, {400, 0}, {400, 500}, {100, 500}};
    dc.Poligono(blocco, 4);
    LayerDxf.Corrente = 3;  // FERRI
    dc.CerchioCentro(600, 150, 50);
    // Box (5, 1)-(7, 3) at scale 100: centre (600, 200), radius 100, from the direction of (7, 2),
    // 0 degrees, to that of (6, 3), 90 degrees.
    dc.ArcoR(PointR(5, 1), PointR(7, 3), PointR(7, 2), PointR(6, 3), 100);
    // Text drawn with layer 0 current is expected on TESTO, not on PRINCIPALE.
    LayerDxf.Corrente = 0;
    canvas.SetTextAlign(TA_LEFT | TA_TOP);
    dc.Testo(50, 700, "Sezione A-A", 0);
    LayerDxf.Corrente = 4;
    canvas.SetTextAlign(TA_CENTER | TA_BOTTOM);
    // Tenths of a degree, with the sign turned on the way out: -900 is read back as 90.00.
    canvas.Font.Escapement = -900;
    dc.Testo(80, 250, "5.00", 0);
    // A chain of two dimensions under the block, in metres.
    const PointR base[3] = {{100, 0}, {400, 0}, {900, 0}};
    TFont quote;
    quote.Height = -20;
    // Three base points give two dimensions: 400 - 100 is written 3.00 and 900 - 400 is 5.00.
    // Their line lies at y = -60 with ticks from -65 to -55.
    EXPECT_EQ(DisegnaQuote(&dc, base, 3, 1, -60, LUNG1, 2, &quote, PointR(0, 0), 1, 1, 0), 2);
    ASSERT_TRUE(dc.ChiudiDxf());
  }
  // The layer table is global, so it is emptied before the next test.
  LiberaLayerDxf();

  // The script goes to the shell between single quotes, so LETTORE must not contain one. With 2>&1
  // a Python error lands among the lines and is printed by the size assertion.
  const auto righe = Righe(Esegui(std::string(PYTHON) + " -c '" + LETTORE + "' '" + dxf.string() + "' 2>&1"));
  std::vector<std::string> strati, entita;
  for (const auto& r : righe) (r.rfind("LAYER ", 0) == 0 ? strati : entita).push_back(r);
  // The reader adds its own "0" and "Defpoints" after the file's layers.
  ASSERT_GE(strati.size(), 19u) << testing::PrintToString(righe);
  EXPECT_EQ(strati[2], "LAYER TESTO 144");
  EXPECT_EQ(strati[18], "LAYER SEZIONE 7");
  // The whole list is compared, so an extra, lost or reordered entity fails. The polygon has five
  // vertices because the first is repeated at the end.
  EXPECT_EQ(entita, (std::vector<std::string>{
                        "LINE PRINCIPALE 0 0 1000 0",
                        "POLYLINE SEZIONE 0 3 0,0 400,300 900,300",
                        "POLYLINE SEZIONE 1 5 100,0 400,0 400,500 100,500 100,0",
                        "CIRCLE FERRI 600.00 150.00 50.00",
                        "ARC FERRI 600.00 200.00 100.00 0.00 90.00",
                        "TEXT TESTO Sezione_A-A 11.0 0.00 0 3 50 700",
                        "TEXT LINEE_QUOTA 5.00 11.0 90.00 1 1 80 250",
                        "LINE LINEE_QUOTA 100 -65 100 -55",
                        "LINE LINEE_QUOTA 100 -60 400 -60",
                        "TEXT LINEE_QUOTA 3.00 11.0 0.00 1 1 250 -58",
                        "LINE LINEE_QUOTA 400 -65 400 -55",
                        "LINE LINEE_QUOTA 400 -60 900 -60",
                        "TEXT LINEE_QUOTA 5.00 11.0 0.00 1 1 650 -58",
                        "LINE LINEE_QUOTA 900 -65 900 -55",
                    }));
}

}  // namespace SPAZIO_PROVA
}  // namespace
