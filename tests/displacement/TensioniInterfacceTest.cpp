// The stresses on the active interfaces of a model for their window: the
// cells and the information lines of both variants, the steps, and what
// happens when a step cannot be read or the interfaces changed.
#include "displacement/TensioniInterfacce.h"

#include <gtest/gtest.h>

#include "displacement/GestioneModelli.h"
#include "support/CartellaTemporanea.h"
#include "support/UnitaIniziali.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

class Tensioni : public ::testing::Test {
protected:
  void SetUp() override {
    GeometriaCorrente = campione_modello::Geometria();
    ModelloCorrente = campione_modello::Modello();
    ScriviSoll(campione_modello::FileSollecitazioni(*ModelloCorrente, 5, 0.01));
  }
  void TearDown() override { LiberaModelloCorrente(); }
  cModello& M() { return *ModelloCorrente; }
  fs::path Soll() const { return NomeFileDinamica(progetto, ModelloCorrente->ID, 1, ModelloCorrente->accelerogrammaCorrente); }
  void ScriviSoll(const std::vector<uint8_t>& dati) { ScriviTuttoIlFile(Soll(), {dati.begin(), dati.end()}); }
  // A cell as the grid shows it: the value of a real, else the text.
  static std::string Vista(const TensioniInterfacce& t, int c, int r) {
    const CellaRisultati x = t.Cella(c, r);
    return x.tipo == CellaRisultati::REALE ? FormattaValore(x.valore, PRESS2, 2) : x.testo;
  }

  UnitaIniziali unita;
  CartellaTemporanea dir;
  fs::path progetto = dir / "muro.vlm";
};

TEST(TensioniColonne, IntestazioniEDecimali) {
  ASSERT_EQ(ColonneTensioni(), 7);
  const char* intestazioni[] = {"N°", "X Y 1 ", "X Y 2 ", "SgN 1 ", "SgN 2 ", "SgT 1 ", "SgT 2 "};
  const int larghezze[] = {42, 92, 100, 101, 94, 95, 100};
  for (int c = 1; c <= 7; ++c) {
    EXPECT_STREQ(ColonnaTensioni(c)->intestazione, intestazioni[c - 1]);
    EXPECT_EQ(ColonnaTensioni(c)->decimali, 2);
    EXPECT_EQ(ColonnaTensioni(c)->larghezza, larghezze[c - 1]);
    EXPECT_EQ(ColonnaTensioni(c)->unita, c == 1 ? UDIM : c <= 3 ? LUNG1 : PRESS2);
  }
  EXPECT_EQ(ColonnaTensioni(8), nullptr);
}

// The static variant: the two active interfaces (the base on the support
// line, then the one between the blocks), their ends, the ends of their own
// polylines; the boundary one shows one adjacent block.
TEST_F(Tensioni, Statica) {
  TensioniInterfacce t(progetto, 0, 0);
  t.Aggiorna();
  EXPECT_EQ(t.Titolo(), "Tensioni interfacce statica");
  ASSERT_EQ(t.Righe(), 2);
  EXPECT_EQ(t.Cella(1, 2).tipo, CellaRisultati::INTERO);
  EXPECT_EQ(t.Cella(1, 2).valore, 2);
  EXPECT_EQ(Vista(t, 2, 2), "2.00    0.00");  // four blanks
  EXPECT_EQ(Vista(t, 3, 2), "2.00    2.00");
  EXPECT_EQ(Vista(t, 4, 1), "-10.00");
  EXPECT_EQ(Vista(t, 5, 1), "-20.00");
  EXPECT_EQ(Vista(t, 6, 1), "3.00");
  EXPECT_EQ(Vista(t, 7, 1), "4.00");
  EXPECT_EQ(t.Cella(8, 1).tipo, CellaRisultati::VUOTA);
  EXPECT_EQ(t.Cella(1, 3).tipo, CellaRisultati::VUOTA);
  EXPECT_EQ(t.RigaGeometria(1), "L = 2.000     Alfa° = 0.00     *     Blocchi Adiacenti  1");
  EXPECT_EQ(t.RigaGeometria(2), "L = 2.000     Alfa° = 90.00     *     Blocchi Adiacenti  1  2");
  const std::string r = t.RigaRisultante(2);
  EXPECT_EQ(r.rfind("Rx= ", 0), 0u) << r;
  EXPECT_NE(r.find("    Ry= "), std::string::npos) << r;
  EXPECT_NE(r.find("    M="), std::string::npos) << r;
  EXPECT_EQ(t.RigaGeometria(0), "");
  EXPECT_EQ(t.RigaRisultante(3), "");

  // An empty polyline has no ends.
  M().interfacce[0].tensioniT.Svuota();
  EXPECT_EQ(Vista(t, 6, 1), "--");
  EXPECT_EQ(Vista(t, 7, 1), "--");

  // No active interface: no rows, empty lines.
  for (cSeam& s : M().interfacce) s.tipo = 0;
  t.Aggiorna();
  EXPECT_EQ(t.Righe(), 0);
  EXPECT_EQ(t.RigaGeometria(1), "");
}

// The dynamic variant: the step's polylines in the table, the interface's
// own in the resultant line; stepping as for the forces.
TEST_F(Tensioni, DinamicaPassoPerPasso) {
  TensioniInterfacce t(progetto, 1, 0);
  t.Aggiorna();
  EXPECT_EQ(t.Errore(), "");
  EXPECT_EQ(t.Titolo(), "Tensioni interfacce (Dinamica) []");
  const std::string risultante = t.RigaRisultante(1);
  EXPECT_EQ(Vista(t, 4, 2), "0.00");
  t.Indietro();  // from step 0 to the last
  EXPECT_EQ(t.Passo(), 4);
  EXPECT_DOUBLE_EQ(t.tempo, 0.04);
  EXPECT_EQ(Vista(t, 4, 2), "-4.00");
  EXPECT_EQ(Vista(t, 5, 2), "-4.00");
  EXPECT_EQ(Vista(t, 6, 2), "4.00");
  EXPECT_EQ(t.RigaRisultante(1), risultante);
  EXPECT_FALSE(t.Avanti());
  t.tempo = 0.012;
  t.VaiATempo();
  EXPECT_EQ(t.Passo(), 2);
  EXPECT_TRUE(t.Avanti());
  EXPECT_EQ(Vista(t, 7, 1), "3.00");
}

// A step that cannot be read, or one read for another list of interfaces,
// leaves no polyline of before and is never read past its end; a header
// that cannot be read bounds the stepping to nothing; dt 0 keeps the step.
TEST_F(Tensioni, DinamicaIlleggibileOInterfacceCambiate) {
  TensioniInterfacce t(progetto, 1, 3);
  t.Aggiorna();
  ASSERT_EQ(Vista(t, 4, 1), "-3.00");

  // A third active interface: the step of the file has two, and is refused.
  M().interfacce[2].tipo = 1;
  t.Aggiorna();
  EXPECT_EQ(t.Righe(), 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Vista(t, 4, r), "--") << r;
  EXPECT_FALSE(t.Errore().empty());
  M().interfacce[2].tipo = 0;
  t.Aggiorna();
  EXPECT_EQ(t.Errore(), "");

  // The model lost interfaces before the window was refreshed: no row reads past them.
  M().interfacce.resize(1);
  EXPECT_EQ(t.Cella(4, 2).tipo, CellaRisultati::VUOTA);
  EXPECT_EQ(t.RigaGeometria(2), "");
  t.Aggiorna();
  EXPECT_EQ(t.Righe(), 1);
  ModelloCorrente = campione_modello::Modello();

  ScriviSoll(campione_modello::FileSollecitazioni(M(), 2, 0.0));
  t.Aggiorna();
  EXPECT_EQ(Vista(t, 4, 1), "--");
  EXPECT_NE(t.Errore().find("Passo 3 assente"), std::string::npos) << t.Errore();
  t.tempo = 0.5;
  t.VaiATempo();  // dt 0: the step stays
  EXPECT_EQ(t.Passo(), 3);

  fs::remove(Soll());
  TestataSollecitazioniDinamica.nPassi = 500;
  t.Aggiorna();
  EXPECT_NE(t.Errore().find("Impossibile aprire il file dei risultati dinamici"), std::string::npos) << t.Errore();
  EXPECT_EQ(t.NumeroPassi(), 0);
  EXPECT_FALSE(t.Avanti());
  t.Indietro();
  EXPECT_EQ(t.Passo(), 0);
  EXPECT_EQ(Vista(t, 5, 2), "--");
}

}  // namespace SPAZIO_PROVA
}  // namespace
