// The dynamic analysis summary: its texts from the two headers, the reading
// of both for the current model, and the stepping through the accelerograms.
#include "displacement/SintesiDinamica.h"

#include <gtest/gtest.h>

#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "support/CartellaTemporanea.h"
#include "support/UnitaIniziali.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

TEST(SintesiDinamica, Valori) {
  UnitaIniziali unita;
  TESTATA_SPOSTAMENTI d;
  d.nPassi = 1000;
  d.dt = 0.001;
  d.erroreMassimo = 0.0123;
  d.erroriEquilibrio = 4;
  d.massimo = 0.0456;
  d.tempoMassimo = 1.25;
  d.minimo = -0.01;
  d.tempoMinimo = 3.5;
  TESTATA_SOLLECITAZIONI f;
  f.inerziaMassima = 1234.567;
  f.forzaMassima = 89.125;
  f.tempoForza = 2.0;
  SintesiDinamica s;
  // The displacements come out a hundred times larger with three decimals, so 0.0456 reads 4.560,
  // and the maximum error is scaled alike but keeps five decimals: 0.0123 reads 1.23000.
  ValoriSintesiDinamica(&d, &f, &s);
  EXPECT_EQ(s.metodo, "NEWMARK");
  EXPECT_EQ(s.passi, "1000");
  EXPECT_EQ(s.dt, "0.001");
  EXPECT_EQ(s.erroreMassimo, "1.23000");
  EXPECT_EQ(s.erroriEquilibrio, "4");
  EXPECT_EQ(s.spostamentoMassimo, "4.560");
  EXPECT_EQ(s.tempoMassimo, "1.2500 sec");
  EXPECT_EQ(s.spostamentoMinimo, "-1.000");
  EXPECT_EQ(s.tempoMinimo, "3.5000 sec");
  EXPECT_EQ(s.inerziaMassima, "1234.57");
  // 89.125 is exact in binary and so a true tie: the expected text rounds it away from zero, where
  // half-to-even would give 89.12.
  EXPECT_EQ(s.forzaMassima, "89.13");
  EXPECT_EQ(s.tempoForza, "2.0000 sec");
  d.dt = 0.0125;
  // The same s is filled a second time, so the force texts of the first call must be overwritten
  // with "--" when the forces header is null.
  ValoriSintesiDinamica(&d, nullptr, &s);
  EXPECT_EQ(s.dt, "0.0125");
  EXPECT_EQ(s.forzaMassima, "--");
  EXPECT_EQ(s.tempoForza, "--");
  EXPECT_EQ(s.inerziaMassima, "--");
}

// A forces file that cannot be read shows "--" and says why, never the
// forces another model left in the global header.
TEST(SintesiDinamica, TestataMancante) {
  UnitaIniziali unita;
  CartellaTemporanea dir;
  const auto progetto = dir / "muro.vlm";
  GeometriaCorrente = campione_modello::Geometria();
  ModelloCorrente = campione_modello::Modello();
  const auto dati = campione_modello::FileSpostamenti(20, 12, 0.005);
  // Only the displacements file is written; its name must carry the ID and accelerogram of the
  // sample model, or its header would not be found either.
  ScriviTuttoIlFile(NomeFileDinamica(progetto, 7, 0, 3), {dati.begin(), dati.end()});
  // Planted before the reading: a summary that trusted the global header would show this force
  // instead of "--".
  TestataSollecitazioniDinamica.forzaMassima = 777.0;
  const SintesiDinamica s = LeggiSintesiDinamica(progetto);
  EXPECT_EQ(s.titolo, "Risultati dinamica  * DoppioCuneo_C2_I0");
  EXPECT_EQ(s.passi, "20");
  EXPECT_EQ(s.dt, "0.005");
  EXPECT_EQ(s.forzaMassima, "--");
  EXPECT_NE(s.messaggio.find("Impossibile aprire"), std::string::npos) << s.messaggio;
  LiberaModelloCorrente();
}

TEST(SintesiDinamica, Accelerogrammi) {
  Lista<int> l;
  EXPECT_EQ(AccelerogrammaSuccessivo(l, 5), 5);
  EXPECT_EQ(AccelerogrammaPrecedente(l, 5), 5);
  EXPECT_EQ(NumeroAccelerogrammi(l), "[0]");
  l.Aggiungi(3);
  EXPECT_EQ(NumeroAccelerogrammi(l), "[1]");
  l.Aggiungi(12);
  l.Aggiungi(20);
  struct Caso {
    int corrente, avanti, indietro;
  };
  // Forward wraps from the last to the first (20 to 3), backward stops at the first (3 stays 3). A
  // number not in the list goes forward to the first entry and backward to itself.
  const Caso casi[] = {{3, 12, 3}, {12, 20, 3}, {20, 3, 12}, {-1, 3, -1}, {99, 3, 99}};
  for (const Caso& c : casi) {
    EXPECT_EQ(AccelerogrammaSuccessivo(l, c.corrente), c.avanti) << c.corrente;
    EXPECT_EQ(AccelerogrammaPrecedente(l, c.corrente), c.indietro) << c.corrente;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
