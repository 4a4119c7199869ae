#pragma once
// What the model result windows' tests read and do alike: the sample wall
// opened in a temporary folder with its model list, and the main window as
// far as the model windows see it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QVariant>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

#include "controls/FormatoNumeri.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVGrid.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/PannelloSelettore.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/StatusFile.h"
#include "platform/TipoMsg.h"
#include "support/CartellaTemporanea.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "tests/displacement/MeccanismiCampione.h"

namespace finestre_modello {

// What the grid shows in a cell: a real in the column's display unit and decimals.
inline QString Cella(QVGrid* g, int c, int r) {
  QVariant v;
  g->OnCellLoaded(g, c, r, v);
  const TQVGridColumn* k = g->Colonna(c);
  if (k->TipoDato == DATO_DOUBLE && v.typeId() == QMetaType::Double)
    return QString::fromStdString(FormatoFisso(v.toDouble() / k->Fattore, k->Decimali, 8));
  return v.toString();
}

// The user picks entry `posizione` of the window's model selector.
inline void Scegli(PannelloSelettore* p, int posizione) {
  p->Combo()->setCurrentIndex(posizione);
  emit p->Combo()->activated(posizione);
}

inline void EliminaDifferite() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The main window as far as the model windows see it: after another model
// became current it refreshes them all and clears the flag.
struct Principale : RicevitoreTipoMsg {
  int messaggi = 0;
  void RiceviTipoMsg(int, int) override {
    ++messaggi;
    if (!FlagModelloCambiato) return;
    AggiornaFinestreModello();
    FlagModelloCambiato = 0;
  }
};

// The sample wall as the open project, its file in a temporary folder, the
// accelerograms named listed beside it; the model windows, the current model
// and the list go at the end.
class ProgettoMuro : public ::testing::Test {
protected:
  void Apri(std::initializer_list<const char*> accelerogrammi) {
    meccanismi::ApriMuro(muro);
    StatusFile.percorsoFile = progetto;
    if (!ElencoAccelerogrammi) ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
    ElencoAccelerogrammi->Svuota();
    ElencoAccelerogrammi->SetCartella(dir.Percorso());
    for (const char* nome : accelerogrammi) {
      cAccelerogramma a;
      a.nome = nome;
      ASSERT_GE(ElencoAccelerogrammi->Aggiungi(a), 0);
    }
  }
  // The model windows then refresh as the main window has them do.
  void AscoltaPrincipale() {
    precedente_ = ImpostaRicevitorePrincipale(&ricevitore);
    ascolta_ = true;
  }
  void TearDown() override {
    ChiudiFinestreModello();
    EliminaDifferite();
    if (ascolta_) ImpostaRicevitorePrincipale(precedente_);
    LiberaModelloCorrente();
    ElencoModelli.Azzera();
    if (ElencoAccelerogrammi) ElencoAccelerogrammi->Svuota();
    StatusFile.percorsoFile.clear();
  }

  static void Scrivi(const std::filesystem::path& p, const std::vector<uint8_t>& dati) {
    ScriviTuttoIlFile(p, {dati.begin(), dati.end()});
  }
  static void Elenca(int riga, int statici, int dinamici) {
    *ElencoModelli.Statici[riga] = statici;
    *ElencoModelli.Dinamici[riga] = dinamici;
  }
  // Makes the model of that row current, as the model manager does.
  static void Rendi(int riga) {
    IndiceModelloCorrente = riga;
    const TPOINT3D k = *ElencoModelli.Chiavi[riga];
    PreparaModello(k.x, k.y, k.z);
    ASSERT_EQ(ModelloCorrente->ID, *ElencoModelli.ID[riga]);
  }

  ProgettoAperto aperto;
  UnitaIniziali unita;
  CartellaTemporanea dir;
  std::filesystem::path progetto = dir / "muro.vlm";
  meccanismi::Muro muro;
  Principale ricevitore;

private:
  RicevitoreTipoMsg* precedente_ = nullptr;
  bool ascolta_ = false;
};

}  // namespace finestre_modello
