/*
 * Builds a group box with two edit fields bound directly to the project data, and refreshes the
 * dependent geometry and load levels when either is left.
 */
#include "app/ui/GruppoValle.h"

#include <QFormLayout>
#include <QGroupBox>

#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "model/CarichiGeometria.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"

QGroupBox* GruppoValle(QWidget* finestra) {
  auto* gruppo = new QGroupBox(" Definizione profilo terreno a valle ", finestra);
  auto* f = new QFormLayout(gruppo);
  TQVEdit* quota = RigaCampo(f, "Quota terreno rispetto al piano di posa", LUNG1, 2, 0, 100, true);
  quota->tipomsg = MSG_TUTTI;
  quota->SetVar(DatiProgetto.quotaValle, nullptr, nullptr, 1);
  TQVEdit* inclinazione = RigaCampo(f, "Inclinazione terreno valle [\u00B0]", UDIM, 2, 0, 100, false);
  inclinazione->tipomsg = MSG_TUTTI;
  inclinazione->SetVar(DatiProgetto.inclinazioneValle, nullptr, nullptr, 1);
  // The group is the context of the connections, so they end when it is destroyed. The geometry is
  // updated before the load levels.
  for (TQVEdit* campo : {quota, inclinazione})
    QObject::connect(campo, &TQVEdit::OnExit, gruppo, [] {
      AggiornaGeometria();
      AggiornaQuoteCarichi(ProgettoCorrente);
    });
  // Already a child of finestra, which frees it; the caller only has to place it in a layout.
  return gruppo;
}
