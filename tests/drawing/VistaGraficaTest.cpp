// The graphics window without a screen: extents and mapping, the view
// dispatcher, the section and check views on a recording canvas, and the DXF
// and metafile exports read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "../platform/CanvasProva.h"
#include "SezioneRegistrata.h"
#include "drawing/CarichiGrafica.h"
#include "drawing/EsportaGrafica.h"
#include "drawing/VistaGrafica.h"
#include "geometry/Numerica.h"
#include "platform/CanvasRegistrato.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/ProgettoCampione.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

constexpr AreaGrafica AREA_PROVA{800, 600, 50, 30, 40};

// The sample project with results of every kind, open.
class ProgettoConRisultati : public ::testing::Test {
protected:
  void SetUp() override { ProgettoCorrente = campione::Crea(); }
  ProgettoAperto aperto;
  VistaGrafica v;
};

bool HaTesto(const TCanvasRegistrato& c, const std::string& parte) {
  const auto t = c.Testi();
  return std::any_of(t.begin(), t.end(), [&](const std::string& s) { return s.find(parte) != std::string::npos; });
}

size_t ConPennello(const TCanvasRegistrato& c, TBrushStyle stile, TColor colore) {
  return static_cast<size_t>(std::count_if(c.primitive.begin(), c.primitive.end(), [&](const auto& p) {
    return p.tipo == Tipo::Poligono && p.brush.Style == stile && p.brush.Color == colore;
  }));
}

class SezioneGrafica : public prova::SezioneRegistrata {};

TEST(VistaGrafica, NomiDelleViste) {
  const auto nomi = VistaGrafica::NomiViste();
  ASSERT_EQ(nomi.size(), 19u);
  EXPECT_EQ(nomi[0], "Stratigrafia");
  EXPECT_EQ(nomi[3], "CuneoT ");
  EXPECT_EQ(nomi[7], "StabilitàG");
  EXPECT_EQ(nomi[18], "Disattiva");
}

// Every view of a full project, and of one with nothing to span, keeps
// extents and window extents of at least one unit: the mapping never divides by zero.
TEST_F(ProgettoConRisultati, OgniVistaHaEstremiNonNulli) {
  for (bool vuoto : {false, true}) {
    if (vuoto) {
      ProgettoCorrente = Progetto{};
      TerraArmata.contorno.Svuota();
      ProfiloMonte.Svuota();
      Strati.clear();
    }
    for (int vista = 0; vista < NUMERO_VISTE; ++vista) {
      SCOPED_TRACE(testing::Message() << "vuoto " << vuoto << " vista " << vista);
      v.vista = vista;
      v.CalcolaMappatura();
      EXPECT_LT(v.xmin, v.xmax);
      EXPECT_LT(v.ymin, v.ymax);
      EXPECT_GE(v.zoom.estensioneX, 1);
      EXPECT_GE(v.zoom.estensioneY, 1);
      TCanvasRegistrato c;
      v.ImpostaMappatura(&c, AREA_PROVA);
      EXPECT_TRUE(std::isfinite(c.ScalaX()) && c.ScalaX() > 0);
    }
  }
}

TEST_F(ProgettoConRisultati, EstremiDiAlcuneViste) {
  PointR minimo, massimo;
  TerraArmata.contorno.Ingombro(&minimo, &massimo);
  const int larghezza = static_cast<int>(massimo.x - minimo.x);
  struct Caso {
    int vista;
    int VistaGrafica::*campo;
    int atteso;
  };
  const Caso casi[] = {
      {VISTA_DIAGRAMMI_SFORZI, &VistaGrafica::xmin, -50},  // always 50 left of x = 0
      {VISTA_DIAGRAMMI_SFORZI, &VistaGrafica::ymax, Arrotonda(massimo.y * 100) + 100},
      {VISTA_CUNEI_INTERNI, &VistaGrafica::xmin, Arrotonda(minimo.x * 100) - larghezza},
      {VISTA_TIEBACK, &VistaGrafica::ymin, Arrotonda(minimo.y * 100) - 50},
      {VISTA_SEZIONE, &VistaGrafica::xmax, 2000},  // the end of the upstream profile, 20 m
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.vista);
    v.vista = k.vista;
    v.CalcolaEstremi();
    EXPECT_EQ(v.*k.campo, k.atteso);
  }
  v.vista = VISTA_SEZIONE;
  v.CalcolaEstremi();
  EXPECT_GE(v.ymax, 50);
}

// The middle of the centre box lands in the middle of the drawing area left
// of the right bar, moved by the pan; y points up. Vertically the middle is
// taken between the top of the window and the lower bar, as the program
// always placed it.
TEST_F(ProgettoConRisultati, MappaturaCentraIlDisegno) {
  v.CalcolaMappatura();
  const double cx = (v.zoom.maxX + v.zoom.minX) / 2.0, cy = (v.zoom.maxY + v.zoom.minY) / 2.0;
  const double mx = (AREA_PROVA.larghezza - AREA_PROVA.barraDestra) / 2.0;
  const double my = (AREA_PROVA.altezza - AREA_PROVA.barraSotto) / 2.0;
  for (int pan : {0, 200}) {
    SCOPED_TRACE(pan);
    v.zoom.panX = pan;
    v.zoom.panY = -pan;
    TCanvasRegistrato c;
    v.ImpostaMappatura(&c, AREA_PROVA);
    EXPECT_LT(c.ScalaY(), 0);
    const PuntoD d = c.LogicoADispositivo(cx, cy);
    EXPECT_NEAR(d.x, mx + pan * c.ScalaX(), 3.0);
    EXPECT_NEAR(d.y, my - pan * c.ScalaY(), 3.0);
  }
}

// A view and combination passed in are drawn; the window's own stay as they
// were, also when the view found nothing to draw.
TEST_F(ProgettoConRisultati, VistaPassataNonCambiaQuellaDellaFinestra) {
  v.vista = VISTA_SEZIONE;
  v.combinazione = 1;
  const int vista = VISTA_PRESSIONI_FONDAZIONE, combinazione = 0;
  TCanvasRegistrato c;
  QV_Dxf dc(&c);
  v.DisegnaVista(&dc, &vista, &combinazione);
  EXPECT_TRUE(HaTesto(c, "Pressioni sul terreno"));
  EXPECT_EQ(v.vista, VISTA_SEZIONE);
  EXPECT_EQ(v.combinazione, 1);
  AzzeraRisultati(ProgettoCorrente);
  const int compound = VISTA_COMPOUND;
  v.DisegnaVista(&dc, &compound, nullptr);
  EXPECT_EQ(v.vista, VISTA_SEZIONE);
}

// Stepping the wedges wraps at both ends and skips empty wedges; when every
// wedge is empty it stops after one turn and the selection stays.
TEST_F(ProgettoConRisultati, SpostaCuneo) {
  v.vista = VISTA_CUNEO_STATICO;
  v.combinazione = 0;
  const int n = PoligoniSpinta.LineaPressioniTotali.NumeroVertici();
  ASSERT_EQ(n, 4);
  struct Caso {
    int da, passo, a;
  };
  for (const Caso& k : {Caso{-1, 1, 0}, Caso{3, 1, 0}, Caso{0, -1, 3}, Caso{2, -1, 1}}) {
    v.cuneo = k.da;
    v.SpostaCuneo(k.passo);
    EXPECT_EQ(v.cuneo, k.a) << k.da << " " << k.passo;
  }
  Spinte[0].cuneiStatici[1].cuneo.Svuota();
  v.cuneo = 0;
  v.SpostaCuneo(1);
  EXPECT_EQ(v.cuneo, 2);
  for (CuneoCritico& c : Spinte[0].cuneiStatici) c.cuneo.Svuota();
  v.SpostaCuneo(1);
  EXPECT_EQ(v.cuneo, 2);
}

// Two distributed loads apart give two loaded stretches, each closed at zero;
// overlapping ones add up with their multipliers.
TEST_F(SezioneGrafica, DiagrammaDeiCarichiDistribuiti) {
  CaricoProfilo secondo = Carichi[0];
  secondo.xi = 6.0;
  secondo.xf = 8.0;
  secondo.qi = secondo.qf = 1000;
  Carichi.push_back(secondo);
  const std::vector<CaricoCombinazione> lista = {{0, 10000}, {1, 10000}, {2, 5000}};
  const std::vector<PointR> d = DiagrammaCarichi(lista);
  const std::vector<PointR> atteso = {{1, 0}, {1, 1500}, {4, 800}, {4, 0}, {6, 0}, {6, 500}, {8, 500}, {8, 0}};
  ASSERT_EQ(d.size(), atteso.size());
  for (size_t i = 0; i < d.size(); ++i) {
    EXPECT_NEAR(d[i].x, atteso[i].x, 1e-9) << i;
    EXPECT_NEAR(d[i].y, atteso[i].y, 1e-9) << i;
  }
  // Drawn as two hatched areas, and the concentrated load by itself.
  VistaGrafica v;
  v.carichi = lista;
  v.diagrammaCarichi = d;
  v.DisegnaCarichiCombinazione(&dc);
  EXPECT_EQ(ConPennello(c, bsVertical, RGB(128, 128, 128)), 2u);
  EXPECT_TRUE(HaTesto(c, "1200"));
  EXPECT_TRUE(DiagrammaCarichi(std::vector<CaricoCombinazione>{{1, 10000}}).empty());  // concentrated only
}

// The section: no loads without results; a stratum label not yet placed is
// placed beside the profile's end and kept, one placed stays where it is.
TEST_F(SezioneGrafica, SezioneSenzaRisultatiEEtichetteStrati) {
  VistaGrafica v;
  Strati[0].puntoLontano = PointR(PUNTO_NON_COLLOCATO, PUNTO_NON_COLLOCATO);
  DatiProgetto.risultatiPresenti = 0;
  v.carichi = {{0, 10000}, {1, 10000}};
  v.diagrammaCarichi = DiagrammaCarichi(v.carichi);
  v.DisegnaVista(&dc);
  EXPECT_EQ(ConPennello(c, bsVertical, RGB(128, 128, 128)), 0u);
  EXPECT_FALSE(HaTesto(c, "1200"));
  EXPECT_TRUE(HaTesto(c, "Limo sabbioso"));
  EXPECT_DOUBLE_EQ(Strati[0].puntoLontano.x, 900 + 25);
  EXPECT_EQ(Strati[1].puntoLontano, PointR(300, -500));
  const PointR posto = Strati[0].puntoLontano;
  v.DisegnaVista(&dc);
  EXPECT_EQ(Strati[0].puntoLontano, posto);
}

// Checks not made for the combination's type are said in red instead of drawn.
TEST_F(ProgettoConRisultati, VerificheNonEffettuate) {
  struct Caso {
    int vista, normativa, tipo;
    const char* testo;  // null: no message, the surfaces are drawn
  };
  const Caso casi[] = {
      {VISTA_COMPOUND, NORMATIVA_NTC08_A2, COMBINAZIONE_EQU,
       "Verifica compound non effettuata per la combinazione di tipo EQU"},
      {VISTA_STABILITA, NORMATIVA_NTC08_A2, 2, "Verifica a stabilità globale non effettuata per la combinazione di tipo "},
      {VISTA_STABILITA, NORMATIVA_NTC08_A2, COMBINAZIONE_STAB, nullptr},
      {VISTA_STABILITA, NORMATIVA_DM88_TA, 2, nullptr},
      {VISTA_PRESSIONI_FONDAZIONE, NORMATIVA_NTC08_A2, COMBINAZIONE_STAB,
       "Verifica di capacità portante non effettuata (combinazione di tipo EQU o STAB)."},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << k.vista << " " << k.normativa << " " << k.tipo);
    DatiProgetto.normativa = k.normativa;
    CombinazioniCalcolo[0].tipo = k.tipo;
    v.vista = k.vista;
    v.combinazione = 0;
    v.superficie = -1;
    v.CalcolaEstremi();
    TCanvasRegistrato c;
    QV_Dxf dc(&c);
    v.DisegnaVista(&dc);
    if (k.testo) {
      EXPECT_TRUE(HaTesto(c, k.testo));
      const auto t = c.DiTipo(Tipo::Testo);
      EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const auto& p) { return p.font.Color == clRed; }));
    } else {
      EXPECT_FALSE(HaTesto(c, "non effettuata"));
      EXPECT_FALSE(c.DiTipo(Tipo::Arco).empty() && c.DiTipo(Tipo::Ellisse).empty());
    }
  }
}

// The envelope of the compound view marks every centre grey; one combination
// marks in red the surfaces below the required factor.
TEST_F(ProgettoConRisultati, CentriDelCompound) {
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  v.vista = VISTA_COMPOUND;
  OpzioniAnalisi.fsComposta = 10.0;  // every surface is below it
  const auto rossi = [](const TCanvasRegistrato& c) {
    const auto e = c.DiTipo(Tipo::Ellisse);
    return std::count_if(e.begin(), e.end(), [](const auto& p) { return p.brush.Color == RGB(255, 0, 0); });
  };
  for (int combinazione : {-1, 0}) {
    v.combinazione = combinazione;
    TCanvasRegistrato c;
    QV_Dxf dc(&c);
    v.DisegnaVista(&dc);
    EXPECT_EQ(rossi(c), combinazione == -1 ? 0 : 2);  // two surfaces have factors
  }
}

// Views 1 and 2 draw the pressure diagrams of the combination, filled; the
// envelope of all combinations only their outlines.
TEST_F(ProgettoConRisultati, DiagrammiDellePressioni) {
  for (const auto& [vista, colore] : {std::pair{VISTA_PRESSIONI_TOTALI, TColor{0x8080E6}},
                                      std::pair{VISTA_PRESSIONI_INTERNE, TColor{0xBBFFFF}}}) {
    for (int combinazione : {1, -1}) {
      SCOPED_TRACE(testing::Message() << vista << " " << combinazione);
      v.vista = vista;
      v.combinazione = combinazione;
      TCanvasRegistrato c;
      QV_Dxf dc(&c);
      v.DisegnaVista(&dc);
      EXPECT_EQ(ConPennello(c, bsSolid, colore) > 0, combinazione == 1);
      EXPECT_EQ(v.vista, vista);
    }
  }
}

// View 5 with every edge pressure 0 still draws, at the scale b / 1.
TEST_F(ProgettoConRisultati, PressioniFondazioneNulle) {
  for (RisultatiVerificheEsterne& r : VerificheEsterne) r.Pm = r.Pv = 0.0;
  v.vista = VISTA_PRESSIONI_FONDAZIONE;
  v.combinazione = 0;
  TCanvasRegistrato c;
  QV_Dxf dc(&c);
  v.DisegnaVista(&dc);
  EXPECT_TRUE(HaTesto(c, "Pressioni sul terreno"));
  for (const auto& p : c.primitive)
    for (const PuntoD& q : p.punti) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

// --- Export ---

TEST(EsportaGrafica, IlTipoDalleEstensioneNonDalFiltro) {
  const std::pair<const char*, TipoFileGrafica> casi[] = {
      {"disegno.dxf", TipoFileGrafica::Dxf},         {"DISEGNO.DXF", TipoFileGrafica::Dxf},
      {"a.wmf", TipoFileGrafica::Metafile},          {"a.Imp", TipoFileGrafica::MetafileLogico},
      {"a.bmp", TipoFileGrafica::Bitmap},            {"a.jpg", TipoFileGrafica::Jpeg},
      {"senza_estensione", TipoFileGrafica::Jpeg},   {"a.png", TipoFileGrafica::Jpeg},
      {"cartella.dxf/a.bmp", TipoFileGrafica::Bitmap},
  };
  for (const auto& [nome, tipo] : casi) EXPECT_EQ(TipoFileDaNome(nome), tipo) << nome;
}

constexpr const char* PYTHON = "/usr/bin/python3";
constexpr const char* LETTORE =
    "import sys, ezdxf\n"
    "doc = ezdxf.readfile(sys.argv[1])\n"
    "for e in doc.modelspace(): print(e.dxftype(), e.dxf.text if e.dxftype() == 'TEXT' else '')\n";

std::vector<std::string> LeggiConEzdxf(const std::filesystem::path& file, const std::filesystem::path& script) {
  std::FILE* f = std::fopen(script.c_str(), "w");
  std::fputs(LETTORE, f);
  std::fclose(f);
  const std::string comando = std::string(PYTHON) + " " + script.string() + " " + file.string() + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
  std::string uscita;
  std::array<char, 4096> buf{};
  size_t n;
  while (p && (n = std::fread(buf.data(), 1, buf.size(), p.get())) > 0) uscita.append(buf.data(), n);
  std::vector<std::string> righe;
  std::istringstream in(uscita);
  for (std::string r; std::getline(in, r);) righe.push_back(r);
  return righe;
}

// A message box that fails, as an exception from deep inside an export would.
class MessaggiCheFalliscono final : public GestoreMessaggi {
public:
  MessaggiCheFalliscono() { precedente_ = ImpostaGestoreMessaggi(this); }
  ~MessaggiCheFalliscono() override { ImpostaGestoreMessaggi(precedente_); }
  int Mostra(const std::string&, int, const std::string&) override { throw std::runtime_error("messaggio"); }

private:
  GestoreMessaggi* precedente_;
};

TEST_F(ProgettoConRisultati, DxfLettoDaUnLettoreIndipendente) {
  if (std::system((std::string(PYTHON) + " -c 'import ezdxf' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "python3-ezdxf missing";
  CartellaTemporanea cartella;
  for (int vista : {VISTA_SEZIONE, VISTA_COMPOUND}) {
    SCOPED_TRACE(vista);
    v.vista = vista;
    v.combinazione = 0;
    v.CalcolaMappatura();
    const auto file = cartella / "disegno.dxf";
    ASSERT_TRUE(EsportaDxf(v, file, AREA_PROVA));
    EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
    const auto righe = LeggiConEzdxf(file, cartella / "leggi.py");
    ASSERT_FALSE(righe.empty());
    EXPECT_GT(std::count_if(righe.begin(), righe.end(), [](const std::string& r) { return r.rfind("POLYLINE", 0) == 0; }),
              3);
    if (vista == VISTA_SEZIONE) {
      EXPECT_NE(std::find(righe.begin(), righe.end(), "TEXT Didascalia 0"), righe.end());
    }
  }
}

// A DXF that cannot be opened is reported, nothing is drawn or left behind,
// and the output mode is back to the screen, even when the report throws.
TEST_F(ProgettoConRisultati, DxfImpossibileDaAprire) {
  CartellaTemporanea cartella;
  const auto file = cartella / "manca" / "disegno.dxf";
  {
    MessaggiRegistrati messaggi;
    EXPECT_FALSE(EsportaDxf(v, file, AREA_PROVA));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_NE(messaggi.mostrati[0].testo.find("Impossibile aprire il file DXF"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
  {
    MessaggiCheFalliscono fallisce;
    EXPECT_THROW(EsportaDxf(v, file, AREA_PROVA), std::runtime_error);
    EXPECT_THROW(EsportaMetafile(v, cartella / "manca" / "d.wmf", AREA_PROVA, true), std::runtime_error);
  }
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
}

// The metafile holds the view mapped as on the window; ".imp" holds it in raw
// logical units with y down, so its frame is the section's size in centimetres.
TEST_F(ProgettoConRisultati, Metafile) {
  CartellaTemporanea cartella;
  v.CalcolaMappatura();
  for (bool mappato : {true, false}) {
    SCOPED_TRACE(mappato);
    const auto file = cartella / (mappato ? "d.wmf" : "d.imp");
    ASSERT_TRUE(EsportaMetafile(v, file, AREA_PROVA, mappato));
    EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
    const auto r = LeggiEmf(LeggiTuttoIlFile(file));
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r.front().tipo, EMR_HEADER);
    EXPECT_EQ(r.back().tipo, EMR_EOF);
    EXPECT_FALSE(DiTipo(r, {EMR_POLYGON, EMR_POLYGON16}).empty());
    EXPECT_FALSE(DiTipo(r, {EMR_EXTTEXTOUTW}).empty());
    // Bounds of the picture (header, bytes 8..24): within the area when mapped.
    const int destra = r.front().I(16), basso = r.front().I(20);
    if (mappato) {
      EXPECT_LE(destra, AREA_PROVA.larghezza);
      EXPECT_LE(basso, AREA_PROVA.altezza);
    } else {
      EXPECT_GT(destra, AREA_PROVA.larghezza);  // 20 m of profile are 2000 units
    }
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
