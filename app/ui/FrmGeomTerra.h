#pragma once
// "Geometria Terra Armata": the outline of the block as a table of vertices
// beside its drawing, and the soil of its fill. The dialog works on a copy of
// the block in a frame of its own (the toe at the origin) and writes it back,
// with the deposit height kept within it, only when a valid outline is
// accepted.
#include "controls/ui/DialogoModale.h"
#include "model/TerraArmata.h"

class PannelloTerreno;
class QLabel;
class QPushButton;
class QVGrid;
class TQVCombo;
class VistaContornoBlocco;

class TfrmGeomTerra : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 22;

  explicit TfrmGeomTerra(QWidget* owner);

  void accept() override;

  void Aggiorna();
  const cTerraArmata& Blocco() const { return blocco_; }
  QVGrid* Griglia() const { return griglia_; }
  VistaContornoBlocco* Disegno() const { return vista_; }
  double AltezzaColata() const { return altezzaColata_; }

private:
  void MostraTerreno(int strato);
  void Cella(int colonna, int riga, QVariant& valore);
  void Modificata(int colonna, int riga);

  cTerraArmata blocco_;
  int terrenoRicordato_ = 0;
  double altezzaColata_;  // the deposit height, kept within the block being edited
  QVGrid* griglia_;
  QPushButton* elimina_;
  PannelloTerreno* pannello_;
  VistaContornoBlocco* vista_;
  QLabel* posizione_;
};

// The command "Geometria Terra Armata": the dialog, modal; the block and the
// deposit height change only when accepted, and every change bit is sent when
// they differ from before. True when something changed.
bool ComandoGeometriaTerraArmata(QWidget* principale);
