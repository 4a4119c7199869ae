#pragma once
// The coloured panel of the main values of a soil: γ, γs, φ and c, each
// after its caption. The strata and the block outline windows show one.
#include <QFrame>

class QLabel;
struct ValoriTerreno;

class PannelloTerreno : public QFrame {
  Q_OBJECT

public:
  explicit PannelloTerreno(QWidget* parent);

  void Mostra(const ValoriTerreno& v);
  void Svuota();
  QLabel* lbg;
  QLabel* lbgs;
  QLabel* lbfi;
  QLabel* lbc;
};
