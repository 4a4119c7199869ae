#include "drawing/DidascaliaDisegno.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "controls/FormatoNumeri.h"
#include "geometry/DisegnoFont.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasRegistrato.h"
#include "platform/TipoMsg.h"

namespace {
namespace SPAZIO_PROVA {

// The box is only a 10 by 10 starting size hanging from its top left corner (x, y), with y growing
// upwards, so its bottom is y - 10. Drawing replaces it with the measured size of the text.
DIDASCALIA Didascalia(const char* testo, int vista, int fase, double x = 100, double y = 200) {
  DIDASCALIA d;
  std::strncpy(d.testo, testo, DIDASCALIA::LunghezzaTesto - 1);
  d.font.lfHeight = -20;
  std::strcpy(d.font.lfFaceName, "Arial");
  d.vista = vista;
  d.fase = fase;
  d.box = TQVRect(x, y, x + 10, y - 10);
  return d;
}

// Receives messages only while it is in scope. One declared inside a loop therefore starts each
// pass with an empty list, and the previous receiver is back before the next one is installed.
struct Registratore final : RicevitoreTipoMsg {
  Registratore() { precedente = ImpostaRicevitorePrincipale(this); }
  ~Registratore() override { ImpostaRicevitorePrincipale(precedente); }
  void RiceviTipoMsg(int bits, int) override { ricevuti.push_back(bits); }
  std::vector<int> ricevuti;
  RicevitoreTipoMsg* precedente = nullptr;
};

// The dialog as the test scripts it.
struct Copione {
  int accetta = 1;
  std::string testo = "Nuovo";
  int soloFase = 0;
  int rotazione = 30;
};
Copione copione;
// Writes the scripted text and rotation into the caption even when it returns 0, so a cancelled
// edit really has something to undo. Clearing the whole text first leaves a terminating zero after
// the longest copy.
int DialogoProva(DIDASCALIA& d, int, int* soloFase, int) {
  std::memset(d.testo, 0, sizeof d.testo);
  std::strncpy(d.testo, copione.testo.c_str(), DIDASCALIA::LunghezzaTesto - 1);
  d.rotazione = copione.rotazione;
  if (soloFase) *soloFase = copione.soloFase;
  return copione.accetta;
}

class DialogoInstallato : public ::testing::Test {
protected:
  void SetUp() override { precedente_ = ImpostaDialogoDidascalia(DialogoProva); }
  // The script is shared by the tests, so it goes back to its defaults here; a cancel or an empty
  // text left in it would change the next test's edit.
  void TearDown() override {
    ImpostaDialogoDidascalia(precedente_);
    copione = Copione{};
  }
  DialogoDidascaliaFn precedente_ = nullptr;
};

// _COMB and _FASE are both filled from `numero`, but with both present only _COMB is. A pile of -1
// leaves _PALO as written, while a plinth of -2 is printed as a number. The scale 100.05 loses its
// decimals, whereas 12.5 keeps its own.
TEST(Segnaposto, Sostituzioni) {
  ImpostaSeparatoreDecimale(',');
  struct Caso {
    const char* testo;
    int numero;
    double scala;
    int palo, plinto;
    const char* atteso;
  } casi[] = {
      {"Scala _SCALA", 0, 100, -1, -2, "Scala 1:100"},
      {"Scala _SCALA", 0, 12.5, -1, -2, "Scala 1:12,5"},
      {"Scala _SCALA", 0, 100.05, -1, -2, "Scala 1:100"},
      {"Comb. _COMB", 3, 100, -1, -2, "Comb. 3"},
      {"_FASE _COMB", 3, 100, -1, -2, "_FASE 3"},
      {"Fase _FASE", 4, 100, -1, -2, "Fase 4"},
      {"_COMB e _COMB", 1, 100, -1, -2, "1 e _COMB"},
      {"_SCALA _COMB _COMB", 2, 50, -1, -2, "1:50 2 2"},
      {"_PALO _PLINTO", 1, 100, -1, -2, "_PALO -2"},
      {"_PALO _PLINTO", 1, 100, 7, 8, "7 8"},
      {"", 1, 100, -1, -2, ""},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(SostituisciSegnaposto(c.testo, c.numero, c.scala, c.palo, c.plinto), c.atteso) << c.testo;
  ImpostaSeparatoreDecimale(0);
}

// A full caption of placeholders with any scale yields the whole text, never cut or overrun.
TEST(Segnaposto, TestoPienoDiSegnapostoEScalaEnorme) {
  std::string testo;
  while (testo.size() + 6 <= 126) testo += "_SCALA";
  // 21 placeholders of 6 characters fill the 126 allowed by the loop; each becomes 18 characters,
  // so the result is 378 long, three times the source.
  const std::string r = SostituisciSegnaposto(testo, 0, 1e15, -1, -2);
  EXPECT_EQ(r.find("_SCALA"), std::string::npos);
  EXPECT_EQ(r.size(), 21u * std::string("1:1000000000000000").size());
  std::string comb;
  while (comb.size() + 5 <= 126) comb += "_COMB";
  // The smallest int, written as a subtraction because 2147483648 does not fit an int, takes 11
  // characters for each of the 25 _COMB.
  EXPECT_EQ(SostituisciSegnaposto(comb + "_SCALA", -2147483647 - 1, 1e300, -1, -2).find("_SCALA"), std::string::npos);
}

// The view must match in either mode. MODO_OGNI_FASE does not let every caption through: it admits
// those of phase -1 besides those of the window's phase, so phase 4 stays out of phase 0. In exact
// mode it is a requested phase of -1 that accepts a caption of phase 4.
TEST(Didascalie, RegolaDelleFasi) {
  struct Caso {
    int vistaD, faseD, vista, fase, ogniFase;
    bool dentro;
  } casi[] = {
      {2, 0, 2, 0, MODO_FASE_ESATTA, true},   {2, 0, 3, 0, MODO_FASE_ESATTA, false},
      {2, -1, 2, 0, MODO_FASE_ESATTA, false}, {2, -1, 2, 0, MODO_OGNI_FASE, true},
      {2, 4, 2, -1, MODO_FASE_ESATTA, true},  {2, 4, 2, 0, MODO_OGNI_FASE, false},
      {2, 4, 2, 4, MODO_OGNI_FASE, true},
  };
  for (const Caso& c : casi) {
    const DIDASCALIA d = Didascalia("x", c.vistaD, c.faseD);
    EXPECT_EQ(DidascaliaInFase(d, c.vista, c.fase, c.ogniFase), c.dentro)
        << c.vistaD << " " << c.faseD << " " << c.vista << " " << c.fase << " " << c.ogniFase;
  }
}

TEST(Didascalie, DisegnoAggiornaIlRiquadroECercaTrovaAncheLeInvisibili) {
  Lista<DIDASCALIA> lista;
  lista.Aggiungi(Didascalia("Scala _SCALA", 2, 0, 100, 200));
  lista.Aggiungi(Didascalia("Altra vista", 3, 0, 500, 200));
  DIDASCALIA invisibile = Didascalia("Nascosta", 2, 0, 1000, 200);
  invisibile.visibile = 0;
  lista.Aggiungi(invisibile);
  lista[0]->rotazione = 90;
  // Kept different from the rotation of 90 to show that drawing does not copy one into the other;
  // the box angle is updated by ModificaDidascalia.
  lista[0]->box.angolo = 0;

  TCanvasRegistrato c;
  c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
  const TFont prima = c.Font;
  QV_Dxf dc(&c);
  const double scala = 250;
  DisegnaDidascalie(&dc, lista, 2, 1, &scala, 0, -1, -2, MODO_FASE_ESATTA);
  ASSERT_EQ(c.Testi(), std::vector<std::string>{"Scala 1:250"});
  const auto testi = c.DiTipo(TCanvasRegistrato::Tipo::Testo);
  // Font angles are in tenths of a degree and run opposite to the caption's rotation: 90 becomes
  // -900.
  EXPECT_EQ(testi[0].font.Escapement, -900);
  EXPECT_EQ(testi[0].font.Height, -20);
  // The box follows the text from its anchor, measured in its own font; the angle stays.
  TCanvasRegistrato misura;
  misura.Font = *FontDaLogFont(&lista[0]->font, 0);
  const TSize e = misura.TextExtent("Scala 1:250");
  EXPECT_DOUBLE_EQ(lista[0]->box.altoSinistra.x, 100);
  EXPECT_DOUBLE_EQ(lista[0]->box.altoSinistra.y, 200);
  EXPECT_DOUBLE_EQ(lista[0]->box.bassoDestra.x, 100 + e.cx);
  EXPECT_DOUBLE_EQ(lista[0]->box.bassoDestra.y, 200 - e.cy);
  EXPECT_EQ(lista[0]->box.angolo, 0);
  // Canvas state back as it was.
  EXPECT_EQ(c.GetTextAlign(), TA_RIGHT | TA_BOTTOM);
  EXPECT_EQ(c.Font.Escapement, prima.Escapement);

  EXPECT_EQ(CercaDidascalia(105, 195, 2, lista, 0, MODO_FASE_ESATTA), 0);
  EXPECT_EQ(CercaDidascalia(105, 195, 3, lista, 0, MODO_FASE_ESATTA), -1);
  // The result is the index in the list, not among the drawn captions: the hidden one is third,
  // and the point lies 5 units inside its corner at (1000, 200).
  EXPECT_EQ(CercaDidascalia(1005, 195, 2, lista, 0, MODO_FASE_ESATTA), 2);

  // Printing turns the same caption the same way as seen.
  TCanvasRegistrato carta;
  QV_Dxf dcCarta(&carta);
  {
    ModoDisegnoTemporaneo modo(MODO_STAMPANTE);
    DisegnaDidascalie(&dcCarta, lista, 2, 1, &scala, 0, -1, -2, MODO_FASE_ESATTA);
  }
  EXPECT_DOUBLE_EQ(carta.DiTipo(TCanvasRegistrato::Tipo::Testo)[0].testo.angolo, testi[0].testo.angolo);
}

TEST(Didascalie, ListaVuotaNonDisegnaNulla) {
  Lista<DIDASCALIA> lista;
  TCanvasRegistrato c;
  QV_Dxf dc(&c);
  DisegnaDidascalie(&dc, lista, 0, 0, nullptr, 0, -1, -2, MODO_OGNI_FASE);
  EXPECT_TRUE(c.primitive.empty());
}

// Edited with the window's phase and drawn in any-phase mode, the caption stays
// visible and can be found again, whether limited to the phase or not.
TEST_F(DialogoInstallato, UnaDidascaliaModificataRestaVisibile) {
  for (int soloFase : {0, 1}) {
    Lista<DIDASCALIA> lista;
    lista.Aggiungi(Didascalia("Titolo", 0, 0));
    copione.soloFase = soloFase;
    Registratore r;
    int sel = 0;
    EXPECT_EQ(ModificaDidascalia(lista, &sel, 0, 0, 0), 1);
    EXPECT_EQ(sel, -1);
    EXPECT_EQ(r.ricevuti, std::vector<int>{MSG_DATACNG});
    ASSERT_EQ(lista.Numero(), 1);
    // Without the flag the phase becomes -1, which only any-phase mode shows; with it, the caption
    // takes the window's phase, here 0.
    EXPECT_EQ(lista[0]->fase, soloFase ? 0 : -1);
    EXPECT_EQ(lista[0]->box.angolo, 30);

    TCanvasRegistrato c;
    QV_Dxf dc(&c);
    DisegnaDidascalie(&dc, lista, 0, 0, nullptr, 0, -1, -2, MODO_OGNI_FASE);
    EXPECT_EQ(c.Testi(), std::vector<std::string>{"Nuovo"}) << soloFase;
    EXPECT_EQ(CercaDidascalia(102, 198, 0, lista, 0, MODO_OGNI_FASE), 0) << soloFase;
  }
}

// "Annulla" after toggling "Attiva solo in questa fase" (or emptying the text)
// leaves the caption as it was: its phase, its box angle, its place in the list.
TEST_F(DialogoInstallato, AnnullaRipristinaETestoVuotoElimina) {
  struct Caso {
    int fase;          // the caption's
    int faseFinestra;  // the window's
    int soloFase;      // the flag as the dialog leaves it
    const char* testo;
  } casi[] = {
      {-1, 3, 1, "Nuovo"},
      {5, 2, 0, "Nuovo"},
      {5, 2, 1, ""},
  };
  for (const Caso& c : casi) {
    Lista<DIDASCALIA> lista;
    lista.Aggiungi(Didascalia("Titolo", 0, c.fase));
    lista[0]->rotazione = 10;
    Registratore r;
    int sel = 0;
    copione.accetta = 0;
    copione.soloFase = c.soloFase;
    copione.testo = c.testo;
    EXPECT_EQ(ModificaDidascalia(lista, &sel, 0, c.faseFinestra, 0), 0);
    EXPECT_EQ(sel, -1);
    ASSERT_EQ(lista.Numero(), 1) << c.fase;
    EXPECT_STREQ(lista[0]->testo, "Titolo");
    EXPECT_EQ(lista[0]->fase, c.fase);
    EXPECT_EQ(lista[0]->box.angolo, 0);
    EXPECT_TRUE(r.ricevuti.empty());
  }

  Lista<DIDASCALIA> lista;
  lista.Aggiungi(Didascalia("Titolo", 0, 5));
  Registratore r;
  int sel = 0;
  // The loop left `accetta` at 0; the fresh script accepts again, so the empty text now deletes
  // the caption.
  copione = Copione{};
  copione.testo = "";
  sel = 0;
  EXPECT_EQ(ModificaDidascalia(lista, &sel, 0, 0, 0), 1);
  EXPECT_TRUE(lista.Vuota());
  EXPECT_EQ(r.ricevuti, std::vector<int>{MSG_DATACNG});

  sel = 3;  // no such caption
  EXPECT_EQ(ModificaDidascalia(lista, &sel, 0, 0, 0), 0);
  EXPECT_EQ(sel, -1);
}

// Accepted as it was, the caption list is unchanged and the project too.
TEST_F(DialogoInstallato, AccettataSenzaCambiNonModificaIlProgetto) {
  Lista<DIDASCALIA> lista;
  lista.Aggiungi(Didascalia("Titolo", 0, -1));
  // Rotation, box angle, text and phase already equal what the script leaves, so nothing differs
  // afterwards. The return value of 1 reports the acceptance, not a change.
  lista[0]->rotazione = 30;
  lista[0]->box.angolo = 30;
  copione.testo = "Titolo";
  Registratore r;
  int sel = 0;
  EXPECT_EQ(ModificaDidascalia(lista, &sel, 0, 0, 0), 1);
  EXPECT_STREQ(lista[0]->testo, "Titolo");
  EXPECT_TRUE(r.ricevuti.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
