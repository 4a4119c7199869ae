/*
 * Covers the acceptance rules for loads, for points of the ground profile and for the elastic
 * modulus of the fill. The functions under test read shared state, namely ProfiloMonte,
 * TerraArmata and Terreni, so the fixture opens a project and refills the profile before each
 * test. Message boxes are recorded in box: a refused load or modulus shows one, while the point
 * check answers by its result alone.
 */
#include "model/ControlliInput.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/Progetto.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"

namespace {
namespace SPAZIO_PROVA {

const char* const NULLO = "Carico con componenti nulle";
const char* const ESTERNO = "Posizione carico esterna alla struttura";

// The new project's block (x from -3 to 0, y from -4 to 0) and a profile
// ending at x = 12.
class ControlliInput : public ::testing::Test {
protected:
  // Runs after the members are built, so the profile goes into the project already opened. It
  // empties the profile first, which lets a test call it again to start afresh.
  void SetUp() override {
    ProfiloMonte.Svuota();
    for (PointR p : {PointR{5, 0}, PointR{8, 2}, PointR{12, 2}}) ProfiloMonte.Aggiungi(p);
  }
  ProgettoAperto progetto;
  MessaggiRegistrati box;
};

// Sets only the fields of a concentrated load, type 1; those of a distributed load keep their
// defaults.
CaricoProfilo Concentrato(double x, double fh, double fv) {
  CaricoProfilo c;
  c.tipo = 1;
  c.x = x;
  c.fh = fh;
  c.fv = fv;
  return c;
}

CaricoProfilo Distribuito(double xi, double xf, double qi, double qf) {
  CaricoProfilo c;
  c.tipo = 0;
  c.xi = xi;
  c.xf = xf;
  c.qi = qi;
  c.qf = qf;
  return c;
}

TEST_F(ControlliInput, Carico) {
  // The profile ends at 12 with a tolerance of 1e-4: 12.00004 passes and 12.0001 does not. There
  // is no limit on the left, so -50 is accepted. A distributed load is null only if both end
  // values are zero, and it is outside as soon as either end is, whatever their order.
  struct Caso {
    const char* nome;
    CaricoProfilo carico;
    const char* messaggio;  // null: accepted
  } casi[] = {
      {"concentrato dentro", Concentrato(10, 0, 5), nullptr},
      {"concentrato alla fine entro 1e-4", Concentrato(12.00004, 1, 0), nullptr},
      {"concentrato oltre la fine", Concentrato(12.0001, 1, 0), ESTERNO},
      {"concentrato nullo", Concentrato(10, 0, 0), NULLO},
      {"concentrato a sinistra del profilo", Concentrato(-50, 1, 1), nullptr},
      {"distribuito da zero", Distribuito(6, 9, 0, 5), nullptr},
      {"distribuito nullo", Distribuito(6, 9, 0, 0), NULLO},
      {"distribuito che finisce oltre", Distribuito(6, 13, 5, 5), ESTERNO},
      {"distribuito che inizia oltre", Distribuito(13, 11, 5, 5), ESTERNO},
  };
  for (const Caso& c : casi) {
    // Emptied for each case, so that the single message counted below belongs to this load.
    box.mostrati.clear();
    EXPECT_EQ(ControllaCarico(c.carico), c.messaggio ? 0 : 1) << c.nome;
    if (c.messaggio) {
      ASSERT_EQ(box.mostrati.size(), 1u) << c.nome;
      EXPECT_EQ(box.mostrati[0].testo, c.messaggio) << c.nome;
      EXPECT_EQ(box.mostrati[0].flags, MB_OK) << c.nome;
    } else {
      EXPECT_TRUE(box.mostrati.empty()) << c.nome;
    }
  }
}

TEST_F(ControlliInput, CaricoSenzaProfiloControllaSoloLeComponenti) {
  // Without a profile there is no end to compare with, so x = 100 is accepted, but a load with
  // zero components is still refused.
  ProfiloMonte.Svuota();
  EXPECT_EQ(ControllaCarico(Concentrato(100, 1, 0)), 1);
  EXPECT_EQ(ControllaCarico(Distribuito(100, 200, 0, 0)), 0);
}

TEST_F(ControlliInput, PuntoNuovo) {
  // Index -1 asks about a point not yet in the profile. The tolerance is 1 cm on the abscissa
  // alone: beside the profile point at x = 8, 8.009 is refused and 8.011 accepted, whatever the
  // height.
  struct Caso {
    PointR p;
    int atteso;
  } casi[] = {
      {{0.005, 1}, 0},   // too close to the facing line
      {{3.0, 1}, 1},
      {{-1, -1}, 0},     // inside the block
      {{0, -2}, 0},      // on its outline
      {{8.009, 5}, 0},   // the abscissa of a profile point
      {{8.011, 5}, 1},
      {{15, 3}, 1},
  };
  for (const Caso& c : casi) EXPECT_EQ(ControllaPuntoProfilo(-1, c.p), c.atteso) << c.p.x << ", " << c.p.y;
  // The abscissa 3.0 was accepted above; a neighbour 9 mm away is enough to have it refused.
  ProfiloMonte.Aggiungi(3.009, 0);
  EXPECT_EQ(ControllaPuntoProfilo(-1, {3.0, 0.5}), 0);
  EXPECT_TRUE(box.mostrati.empty());
}

TEST_F(ControlliInput, PuntoModificato) {
  // The edited point already stands in the profile when it is checked, so it must not be compared
  // with itself. Middle and last points have to stay in order with their neighbours, while the
  // first may pass the second: 9 is accepted although the second is at 8.
  struct Caso {
    const char* nome;
    int i;
    PointR p;
    int atteso;
  } casi[] = {
      {"primo, libero", 0, {4, 1}, 1},
      {"primo, dentro il blocco", 0, {-1, -1}, 0},
      {"primo, sul paramento", 0, {0.005, 0.5}, 0},
      {"primo, sotto la base del blocco", 0, {4, -4.5}, 0},
      {"primo, vicino a un altro punto", 0, {8.005, 2}, 0},
      {"primo, il segmento da (0, 0) attraversa il blocco", 0, {-4, -2}, 0},
      {"primo, oltre il secondo: solo gli altri controlli", 0, {9, 1}, 1},
      {"intermedio, in ordine", 1, {7, 3}, 1},
      {"intermedio, prima del precedente", 1, {4, 3}, 0},
      {"intermedio, dopo il successivo", 1, {13, 3}, 0},
      {"ultimo, dopo il precedente", 2, {20, 2}, 1},
      {"ultimo, alla stessa ascissa del precedente", 2, {8, 5}, 0},
  };
  for (const Caso& c : casi) {
    // The previous case wrote its point into the profile, so the starting one is restored before
    // the next edit.
    SetUp();
    *ProfiloMonte[c.i] = c.p;
    // A copy taken before the call, to prove that the check leaves the profile unchanged whether
    // it accepts or refuses.
    const LPointR prima = ProfiloMonte;
    EXPECT_EQ(ControllaPuntoProfilo(c.i, c.p), c.atteso) << c.nome;
    EXPECT_TRUE(ProfiloMonte == prima) << c.nome;
  }
  EXPECT_EQ(ControllaPuntoProfilo(3, {1, 1}), 0);  // no such point
  EXPECT_TRUE(box.mostrati.empty());
}

// Two points 1 cm apart are not within the tolerance of 1 cm, and 0.99 cm
// apart they are, wherever the pair stands: the gap is taken in whole tenths
// of a millimetre (8.01 - 8.00 is 0.00999...98, 16.01 - 16.00 is 0.0100...016).
TEST_F(ControlliInput, PuntiAUnCentimetroDovunqueStiano) {
  struct Caso {
    double a, b, vicino;
  } casi[] = {
      {8.00, 8.01, 8.0099},    {8.50, 8.51, 8.5099},    {10.00, 10.01, 10.0099},
      {12.30, 12.31, 12.3099}, {16.00, 16.01, 16.0099}, {20.00, 20.01, 20.0099},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
    // Each position is tried with a gap of 100 tenths of a millimetre, accepted, and one of 99
    // tenths, refused.
    for (const auto& [x, atteso] : {std::pair{c.b, 1}, std::pair{c.vicino, 0}}) {
      // Added beside the point at a.
      ProfiloMonte.Svuota();
      // The points at 2 and 30 are far from each tested abscissa, so the one at a alone decides
      // the result.
      for (PointR p : {PointR{2, 0}, PointR{c.a, 1}, PointR{30, 1}}) ProfiloMonte.Aggiungi(p);
      EXPECT_EQ(ControllaPuntoProfilo(-1, {x, 1.5}), atteso) << x;
      // Edited next to it, as the grid and the start of the analysis check it.
      ProfiloMonte.Svuota();
      // The same gap is now between two points of the profile, and index 2 is the edited one.
      for (PointR p : {PointR{2, 0}, PointR{c.a, 1}, PointR{x, 1}, PointR{30, 1}}) ProfiloMonte.Aggiungi(p);
      EXPECT_EQ(ControllaPuntoProfilo(2, {x, 1}), atteso) << x;
    }
  }
  EXPECT_TRUE(box.mostrati.empty());
}

TEST_F(ControlliInput, ModuloElastico) {
  const std::string testo = "Occorre definire il modulo Elastico del terreno costituente la terra armata.";
  ASSERT_FALSE(TerraArmata.strati.empty());
  Terreni[static_cast<size_t>(TerraArmata.strati[0].terreno)].moduloE = 0;
  EXPECT_EQ(ControllaModuloElastico(), 0);
  Terreni[static_cast<size_t>(TerraArmata.strati[0].terreno)].moduloE = 30000;
  EXPECT_EQ(ControllaModuloElastico(), 1);
  // The layer's soil number is an index into Terreni, so it has to be checked against the list
  // before the modulus is read.
  TerraArmata.strati[0].terreno = 7;  // a soil that is not there
  EXPECT_EQ(ControllaModuloElastico(), 0);
  TerraArmata.strati.clear();  // after an import: no fill layer, no soil to read
  EXPECT_EQ(ControllaModuloElastico(), 0);
  // Four calls were made and one was accepted; each of the three refusals shows the same text,
  // whatever the cause.
  ASSERT_EQ(box.mostrati.size(), 3u);
  for (const auto& b : box.mostrati) EXPECT_EQ(b.testo, testo);
}

}  // namespace SPAZIO_PROVA
}  // namespace
