#pragma once
// "Fillatura terreno": the fill pattern and colour of a soil, written in place
// at each click (already stored whether the picker is accepted or not).
#include <QList>
#include <cstdint>

#include "controls/ui/DialogoModale.h"

class CampioneFillatura;

class TfrmColoreTerreno : public DialogoModale {
  Q_OBJECT

public:
  TfrmColoreTerreno(QWidget* owner, uint8_t* fillatura, int32_t* colore);

  const QList<CampioneFillatura*>& Campioni() const { return campioni_; }

private:
  void Ridisegna();
  void ScegliColoreTerreno();

  uint8_t* fillatura_;
  int32_t* colore_;
  QList<CampioneFillatura*> campioni_;
};
