#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

#include "QVGridProva.h"

namespace {
namespace SPAZIO_PROVA {

QImage Immagine(QWidget* w) { return w->grab().toImage(); }

// Two columns: a check box and a double; three rows.
struct Modulo : ModuloGriglia {
  Modulo() : ModuloGriglia(3, 2) {
    griglia->SetVarCol(1, DATO_INT, UDIM, 0, 0, 1);
    griglia->SetTipoCol(1, COL_CHECK);
    griglia->SetVarCol(2, DATO_DOUBLE, UDIM, 2, 0, 10);
    griglia->SetWidthCol(1, 60);
    griglia->SetWidthCol(2, 80);
    dati = {{1, 1.0}, {0, 2.0}, {1, 3.0}};
  }
};

TEST(QVGridDisegno, CasellePallinoEColoriDelleCelle) {
  Modulo m;
  const TColor rosso = clRed;
  m.griglia->OnCellLoaded = [&](QVGrid* g, int c, int r, QVariant& v) {
    g->SetDataCol(c, m.dati[r - 1][c - 1], v, (c == 2 && r == 2) ? &rosso : nullptr);
  };
  m.Mostra();
  m.Clic(2, 2);  // current cell away from the check boxes: its focus frame stays out of the way
  const QImage img = Immagine(m.griglia->viewport());

  // The checked and unchecked pictures sit on the cell centre.
  auto Casella = [&](int r) {
    const QPoint c = m.Centro(1, r);
    return img.copy(c.x() - 8, c.y() - 8, 16, 16);
  };
  EXPECT_EQ(Casella(1), Casella(3));
  EXPECT_NE(Casella(1), Casella(2));
  QImage attesa(16, 16, Casella(2).format());
  attesa.fill(Qt::white);
  QPainter(&attesa).drawPixmap(0, 0, m.griglia->Immagine(1));
  EXPECT_EQ(Casella(2), attesa);

  // A cell coloured by the form, its neighbours on the column background.
  const QRect r2 = m.griglia->RettangoloCella(2, 2);
  EXPECT_EQ(img.pixelColor(r2.right() - 3, r2.top() + 3), QColor(255, 0, 0));
  const QRect r3 = m.griglia->RettangoloCella(2, 3);
  EXPECT_EQ(img.pixelColor(r3.right() - 2, r3.top() + 2), QColor(Qt::white));

  // The current row carries a black dot in its heading.
  QHeaderView* h = m.griglia->verticalHeader();
  const QImage righe = Immagine(h->viewport());
  auto Pallino = [&](int r) {
    return righe.pixelColor(h->width() / 2, h->sectionViewportPosition(r - 1) + h->sectionSize(r - 1) / 2);
  };
  EXPECT_EQ(Pallino(2), QColor(Qt::black));
  EXPECT_NE(Pallino(1), QColor(Qt::black));
}

TEST(QVGridDisegno, SenzaRigheSoloLoSfondo) {
  ModuloGriglia m(0, 1);
  m.griglia->SetVarCol(1, DATO_DOUBLE, UDIM, 2, 0, 10);
  m.griglia->SetColorGrid(clBlue);
  m.Mostra();
  const QImage img = Immagine(m.griglia->viewport());
  EXPECT_EQ(m.richieste, 0);
  const QRect r = m.griglia->RettangoloCella(1, 1);
  EXPECT_EQ(img.pixelColor(r.center()), QColor(0, 0, 255));
}

TEST(QVGridDisegno, IlModuloCambiaFontMentreLaGrigliaDisegna) {
  // The error window sets the text font from its cell handler; that must not
  // start another paint, or the grid would repaint for ever.
  Modulo m;
  m.griglia->OnCellLoaded = [&](QVGrid* g, int c, int r, QVariant& v) {
    ++m.richieste;
    g->SetTxtFont(cCarFont("Arial", 9, r == 2 ? clRed : clBlack, 0), -1);
    v = m.dati[r - 1][c - 1];
  };
  m.Mostra();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m.finestra.get()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.richieste > 0; }));
  // A paint started from the handler would post another one at every round.
  auto Giri = [] {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  };
  Giri();
  const int dopoIlPrimo = m.richieste;
  Giri();
  EXPECT_EQ(m.richieste, dopoIlPrimo);
}

// A drop-down cell shows the text of the item at its index, and past the list
// the last item there is; drawn as a text cell draws the same text.
TEST(QVGridDisegno, TendinaMostraIlTestoDellaVoce) {
  ModuloGriglia m(2, 2);
  QVGrid& g = *m.griglia;
  g.SetVarCol(1, DATO_INT, UDIM, 0, 0, 10);
  g.SetTipoCol(1, COL_COMBO);
  g.SetVarCol(2, DATO_STRINGA, UDIM, 0, 0, 0);
  for (int c : {1, 2}) g.SetWidthCol(c, 120);
  const QStringList voci = {"sabbia", "ghiaia", "argilla"};
  int piuAlta = 0;
  g.OnComboDropDown = [&](QVGrid*, int, int, QVariant& v) { v = static_cast<int>(voci.size()); };
  g.OnComboCellLoaded = [&](QVGrid*, QComboBox*, int, int voce, QVariant& v) {
    piuAlta = std::max(piuAlta, voce);
    v = voci[voce - 1];
  };
  m.dati = {{0, "sabbia"}, {7, "argilla"}};
  m.Mostra();
  const QImage img = Immagine(g.viewport());
  for (int r : {1, 2}) {
    // The text only: no focus frame, no arrow.
    const QRect tendina = g.RettangoloCella(1, r).adjusted(2, 2, -22, -2);
    const QRect testo = g.RettangoloCella(2, r).adjusted(2, 2, -22, -2);
    EXPECT_EQ(img.copy(tendina), img.copy(testo)) << r;
  }
  EXPECT_EQ(piuAlta, 3);  // never beyond the list
}

}  // namespace SPAZIO_PROVA
}  // namespace
