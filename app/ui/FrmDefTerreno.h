#pragma once
// The soil editor "Terreno n° k": name, strength and deformability values and
// fill of one soil, edited in place. "Accetta" corrects a wall friction or an
// adhesion above its limit and refuses a soil that cannot be one.
#include "controls/ui/DialogoModale.h"

struct TERRENO;
class CampioneFillatura;
class TQVEdit;

class TfrmDefTerreno : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 13;

  TfrmDefTerreno(QWidget* owner, int indice, TERRENO* terreno);

  void accept() override;

private:
  void ApriFillatura();

  TERRENO* t_;
  TQVEdit* delta_;
  TQVEdit* adesione_;
  TQVEdit* e_;
  TQVEdit* g_;
  TQVEdit* vs_;
  CampioneFillatura* campione_;
};
