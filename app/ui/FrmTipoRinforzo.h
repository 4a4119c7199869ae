#pragma once
// "Caratteristiche Rinforzo": one reinforcement type edited in place (the
// list passes a copy). The allowed strength is computed from LTDS and the
// four damage factors at opening and whenever one of them is left.
#include "controls/ui/DialogoModale.h"

class cTipologiaRinforzo;
class QLabel;
class TPanelColor;
class TQVEdit;

class TfrmTipoRinforzo : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 17;

  TfrmTipoRinforzo(QWidget* owner, cTipologiaRinforzo& tipologia);

  TPanelColor* Campione() const { return campione_; }
  // The commands of the swatch, of a double click on "Descrizione" and of
  // "Definisci diagramma forza - deformazione".
  void ScegliColore();
  void NomeDaResistenza();
  void DefinisciDiagramma();

  // Every field committed and the allowed strength computed from what they
  // hold, even when a field was never left.
  void accept() override;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void Ricalcola();

  cTipologiaRinforzo& t_;
  QLabel* descrizione_;
  TQVEdit* nome_;
  TQVEdit* ammissibile_;
  TPanelColor* campione_;
};
