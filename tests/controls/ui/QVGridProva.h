#pragma once
// A small form around a QVGrid for the widget tests: it keeps a table of
// values in internal units, serves OnCellLoaded from it, stores every finished
// edit through GetDataCol and records the events it sees; its window records
// the change messages (ModuloProva). Keys and clicks go where a user's would:
// to the focused widget, at a point of a cell.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

#include "support/ui/ModuloProva.h"
#include "controls/ui/QVGrid.h"

class ModuloGriglia {
public:
  ModuloGriglia(int righe, int colonne) : dati(static_cast<size_t>(righe), std::vector<QVariant>(colonne)) {
    finestra = std::make_unique<ModuloProva>();
    griglia = finestra->Aggiungi<QVGrid>();
    finestra->resize(600, 300);
    griglia->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) {
      ++richieste;
      if (r >= 1 && r <= static_cast<int>(dati.size()) && c >= 1 && c <= static_cast<int>(dati[0].size()))
        v = dati[r - 1][c - 1];
    };
    griglia->OnEndCellEdit = [this](QVGrid* g, int c, int r, const QString& testo) {
      fine.push_back({c, r, testo});
      QVariant& cella = dati[r - 1][c - 1];
      const TQVGridColumn* col = g->Colonna(c);
      if (col->TipoDato == DATO_DOUBLE) {
        double x = cella.toDouble();
        g->GetDataCol(c, &x);
        cella = x;
      } else if (col->TipoDato == DATO_INT) {
        int n = cella.toInt();
        g->GetDataCol(c, &n);
        cella = n;
      } else {
        QString s;
        g->GetDataCol(c, &s);
        cella = s;
      }
    };
    griglia->OnRowChanged = [this](QVGrid*, int prima, int dopo) { righeCambiate.push_back({prima, dopo}); };
    griglia->OnCellEnter = [this](QVGrid*, int c, int r) { entrate.push_back({c, r}); };
    griglia->OnCellExit = [this](QVGrid*, int c, int r) { uscite.push_back({c, r}); };
    griglia->SetDataRowCount(righe);
  }

  // Shows the form and gives the grid the focus, as after a click into it.
  void Mostra() {
    ASSERT_TRUE(finestra->Mostra());
    griglia->setFocus();
    QApplication::processEvents();
  }

  static QWidget* Fuoco() { return QApplication::focusWidget(); }
  void Tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(Fuoco(), k, m); }
  // Each character to the widget that has the focus at that moment, as typing does.
  void Scrivi(const QString& testo) {
    for (QChar ch : testo) {
      QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(Fuoco(), &giu);
      QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(Fuoco(), &su);
    }
  }
  QPoint Centro(int c, int r) const { return griglia->RettangoloCella(c, r).center(); }
  void Clic(int c, int r, QPoint scarto = {}) {
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, Qt::NoModifier, Centro(c, r) + scarto);
  }
  bool EditorAperto() const { return !griglia->EditorCella()->isHidden(); }

  struct Fine {
    int c, r;
    QString testo;
  };
  struct Coppia {
    int a, b;
    bool operator==(const Coppia&) const = default;
  };

  std::vector<std::vector<QVariant>> dati;  // [row - 1][column - 1]
  std::unique_ptr<ModuloProva> finestra;
  QVGrid* griglia = nullptr;
  int richieste = 0;
  std::vector<Fine> fine;
  std::vector<Coppia> righeCambiate, entrate, uscite;
};
