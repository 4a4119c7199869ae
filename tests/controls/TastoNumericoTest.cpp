/*
 * Checks the filter that judges one key press in a numeric field. It receives the current text,
 * the selection, the key and the column's rules, and answers with the character to insert or '\0'
 * to refuse. The answer also depends on the shared decimal separator, a comma in this fixture.
 */
#include "controls/TastoNumerico.h"

#include <gtest/gtest.h>

#include "controls/FormatoNumeri.h"

namespace {
namespace SPAZIO_PROVA {

class TastoNumerico : public ::testing::Test {
protected:
  void SetUp() override { ImpostaSeparatoreDecimale(','); }
  void TearDown() override { ImpostaSeparatoreDecimale(0); }
};

// A grid's real column with a negative minimum, the same without it, an int
// column, and a bound real field (exponent allowed) that takes no negatives.
constexpr RegoleTasto GRIGLIA{.reale = true, .esponente = false, .negativi = true};
constexpr RegoleTasto POSITIVI{.reale = true, .esponente = false, .negativi = false};
constexpr RegoleTasto INTERO{.reale = false, .esponente = false, .negativi = true};
// Refusing negatives concerns the sign of the value only: after "1E" a minus is still accepted, so
// small numbers can be typed.
constexpr RegoleTasto CAMPO{.reale = true, .esponente = true, .negativi = false};

// Each key is judged on the text it leaves, the selection [inizio, fine) replaced.
TEST_F(TastoNumerico, GiudicatoSulTestoCheLascia) {
  struct Caso {
    const char* nome;
    const char* testo;
    size_t inizio, fine;
    char tasto;
    RegoleTasto regole;
    // May differ from the key pressed: '.' comes back as the active ',' and 'e' as 'E'.
    char atteso;
  } casi[] = {
      {"meno sopra tutto il valore", "5,00", 0, 4, '-', GRIGLIA, '-'},
      {"meno sopra un valore già negativo", "-5,00", 0, 5, '-', GRIGLIA, '-'},
      {"meno davanti alle cifre", "5,00", 0, 0, '-', GRIGLIA, '-'},
      {"meno sopra le cifre iniziali", "5,00", 0, 1, '-', GRIGLIA, '-'},
      {"meno in fondo", "5,00", 4, 4, '-', GRIGLIA, '\0'},
      {"meno sopra i decimali", "5,00", 2, 4, '-', GRIGLIA, '\0'},
      {"secondo meno", "-5", 1, 1, '-', GRIGLIA, '\0'},
      {"meno senza negativi", "5,00", 0, 4, '-', POSITIVI, '\0'},
      {"meno dell'esponente anche senza negativi", "1E", 2, 2, '-', CAMPO, '-'},
      {"separatore sopra quello che c'era", "5,00", 1, 4, '.', GRIGLIA, ','},
      {"separatore tra le cifre", "12", 1, 1, '.', GRIGLIA, ','},
      {"secondo separatore", "5,00", 4, 4, ',', GRIGLIA, '\0'},
      {"separatore nell'esponente", "1E2", 3, 3, ',', CAMPO, '\0'},
      {"separatore in un intero", "5", 1, 1, '.', INTERO, '\0'},
      {"cifra davanti al meno", "-5", 0, 0, '3', GRIGLIA, '\0'},
      {"cifra in un valore con esponente", "1,5E-04", 0, 0, '3', GRIGLIA, '3'},
      {"esponente dopo una cifra", "2", 1, 1, 'e', CAMPO, 'E'},
      {"esponente senza mantissa", "-,", 2, 2, 'E', CAMPO, '\0'},
      {"esponente sopra tutto", "2", 0, 1, 'E', CAMPO, '\0'},
      {"nessun esponente nella griglia", "2", 1, 1, 'E', GRIGLIA, '\0'},
      {"secondo esponente", "1E2", 3, 3, 'E', CAMPO, '\0'},
      {"cifra dopo un testo che non è un numero", "Impossibile", 11, 11, '4', CAMPO, '\0'},
      {"cifra sopra un testo che non è un numero", "Impossibile", 0, 11, '4', CAMPO, '4'},
      {"più", "", 0, 0, '+', GRIGLIA, '\0'},
      {"lettera", "1", 1, 1, 'x', CAMPO, '\0'},
      {"posizioni oltre il testo", "5", 9, 9, '1', GRIGLIA, '1'},
  };
  // The leading :: is needed because the fixture has the same name as the function and hides it
  // here. Two rows traced: '.' over [1, 4) of "5,00" leaves "5,", which is accepted, while '-'
  // over [2, 4) would leave "5,-", which is not. Positions past the end count as the end, so '1'
  // at 9 in "5" leaves "51".
  for (const Caso& c : casi)
    EXPECT_EQ(::TastoNumerico(c.testo, c.inizio, c.fine, c.tasto, c.regole), c.atteso) << c.nome;
}

// Either key gives the user's separator.
TEST_F(TastoNumerico, SeparatoreDellUtente) {
  // The reverse of the fixture's setting: now the comma key must yield a point, and a text already
  // holding a comma no longer reads as a number.
  ImpostaSeparatoreDecimale('.');
  EXPECT_EQ(::TastoNumerico("1", 1, 1, ',', GRIGLIA), '.');
  EXPECT_EQ(::TastoNumerico("1,5", 3, 3, '0', GRIGLIA), '\0');  // the other one is no separator
}

}  // namespace SPAZIO_PROVA
}  // namespace
