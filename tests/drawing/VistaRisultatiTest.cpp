// The check-result views over the sample project with results: the force
// diagrams along the reinforcements, and the strata of view 7 reaching the
// global surfaces that leave the section.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/Unita.h"
#include "drawing/VistaGrafica.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"
#include "platform/CanvasRegistrato.h"
#include "support/ProgettoAperto.h"
#include "support/ProgettoCampione.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

class VistaRisultati : public ::testing::Test {
protected:
  void SetUp() override {
    ProgettoCorrente = campione::Crea();
    AggiornaGeometria();
  }
  // The primitives of one view; a new recording each time.
  const TCanvasRegistrato& Disegna(int vista, int combinazione) {
    v.vista = vista;
    v.combinazione = combinazione;
    v.superficie = -1;
    v.CalcolaMappatura();
    c = std::make_unique<TCanvasRegistrato>();
    QV_Dxf dc(c.get());
    v.DisegnaVista(&dc);
    return *c;
  }
  ProgettoAperto aperto;
  VistaGrafica v;
  std::unique_ptr<TCanvasRegistrato> c;
};

size_t DiagrammiForze(const TCanvasRegistrato& c) {
  const auto p = c.DiTipo(Tipo::Poligono);
  return static_cast<size_t>(std::count_if(p.begin(), p.end(), [](const auto& q) {
    return q.brush.Style == bsVertical && q.brush.Color == RGB(0, 0, 255);
  }));
}

// The diagram mode adds one force diagram per reinforcement to views 6, 8 and
// 10 of a combination; other views and the envelope never show them.
TEST_F(VistaRisultati, DiagrammiDelleForzeNelleVisteDeiRinforzi) {
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  const size_t n = TerraArmata.rinforzi.size();
  ASSERT_GT(n, 0u);
  struct Caso {
    int vista, combinazione;
    bool disegnati;
  } casi[] = {
      {VISTA_COMPOUND, 0, true},     {VISTA_TIEBACK, 0, true},  {VISTA_DOPPIO_CUNEO, 0, true},
      {VISTA_COMPOUND, -1, false},   {VISTA_SEZIONE, 0, false}, {VISTA_STABILITA, 0, false},
      {VISTA_DIAGRAMMI_SFORZI, 0, false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "vista " << k.vista << " combinazione " << k.combinazione);
    v.diagrammaRinforzi = 0;
    EXPECT_EQ(DiagrammiForze(Disegna(k.vista, k.combinazione)), 0u);
    v.diagrammaRinforzi = 1;
    EXPECT_EQ(DiagrammiForze(Disegna(k.vista, k.combinazione)), k.disegnati ? n : 0u);
  }
}

// View 7 extends the strata to the start of a global surface left of the
// downstream ground and to the end of one right of the profile, each side on
// its own; surfaces inside the section leave the strata as the section has them.
TEST_F(VistaRisultati, StratiEstesiSottoLeSuperficiGlobali) {
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  ASSERT_GE(SuperficiGlobali.size(), 2u);
  const double fine = ProfiloMonte.Ultimo()->x * 100;
  const auto estremi = [](const TCanvasRegistrato& c, double& xmin, double& xmax) {
    xmin = 1e30;
    xmax = -1e30;
    for (const auto& p : c.DiTipo(Tipo::Poligono))
      for (const auto& q : p.punti) {
        xmin = std::min(xmin, static_cast<double>(q.x));
        xmax = std::max(xmax, static_cast<double>(q.x));
      }
  };
  double xmin0, xmax0;
  estremi(Disegna(VISTA_STABILITA, 0), xmin0, xmax0);
  EXPECT_GT(xmin0, PuntoInizioValle.x * 100 - 1);
  EXPECT_NEAR(xmax0, fine, 1);

  const PointR primo = SuperficiGlobali[0].P1, secondo = SuperficiGlobali[1].P2;
  struct Caso {
    const char* nome;
    double sinistra, destra;  // m; 0 keeps the sample's point
    double xmin, xmax;        // logical units; 0: as without extension
  } casi[] = {
      {"a sinistra", -15, 0, -1500, 0},
      {"a destra", 0, 30, 0, 3000},
      {"entrambe", -12, 26, -1200, 2600},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    SuperficiGlobali[0].P1 = k.sinistra ? PointR(k.sinistra, -3.0) : primo;
    SuperficiGlobali[1].P2 = k.destra ? PointR(k.destra, 4.0) : secondo;
    double xmin, xmax;
    estremi(Disegna(VISTA_STABILITA, 0), xmin, xmax);
    EXPECT_NEAR(xmin, k.xmin ? k.xmin : xmin0, 1);
    EXPECT_NEAR(xmax, k.xmax ? k.xmax : xmax0, 1);
  }

  // No strata: view 7 draws nothing at all.
  Strati.clear();
  DatiProgetto.numeroStrati = 0;
  EXPECT_TRUE(Disegna(VISTA_STABILITA, 0).DiTipo(Tipo::Poligono).empty());
}

// View 4 writes the wedge's horizontal seismic force W·kh, kh being the
// combination's coefficient as a fraction of g: kh 7 % of W 12000 is 840
// under every building code; an EQU combination of the 2018 code takes 1.5 kh.
TEST_F(VistaRisultati, ForzaSismicaDelCuneo) {
  ResetUnita(UnitaCorrenti);  // forces in kg
  const int c = 1;
  ASSERT_TRUE(ProgettoCorrente.combinazioniCalcolo[c].sismica);
  ASSERT_TRUE(ProgettoCorrente.risultati.spinte[c].cuneiSismici);
  for (CuneoCritico& k : *ProgettoCorrente.risultati.spinte[c].cuneiSismici) k.valore0 = 12000.0;
  ProgettoCorrente.opzioniAnalisi.metodoSpinta = 0;
  ProgettoCorrente.opzioniAnalisi.coeffIntensitaSismica = 7.0;
  OPZIONI_SISMA& o = ProgettoCorrente.opzioniSisma;
  o.agSuGSLU = 7.0;
  o.betamSLU = o.st = o.ssSLU = 1.0;
  struct Caso {
    int normativa, tipo;
    const char* atteso;
  } casi[] = {
      {NORMATIVA_DM88_TA, 2, "Wx=840"}, {NORMATIVA_DM88_SL, 2, "Wx=840"}, {NORMATIVA_NTC08_A1, 2, "Wx=840"},
      {NORMATIVA_NTC08_A2, 2, "Wx=840"}, {NORMATIVA_NTC18, 2, "Wx=840"}, {NORMATIVA_NTC18, COMBINAZIONE_EQU, "Wx=1260"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "normativa " << k.normativa << " tipo " << k.tipo);
    ProgettoCorrente.dati.normativa = k.normativa;
    ProgettoCorrente.combinazioniCalcolo[c].tipo = k.tipo;
    const std::vector<std::string> testi = Disegna(VISTA_CUNEO_SISMICO, c).Testi();
    EXPECT_NE(std::find(testi.begin(), testi.end(), k.atteso), testi.end()) << ::testing::PrintToString(testi);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
