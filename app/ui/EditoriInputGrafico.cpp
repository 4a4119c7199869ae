/*
 * Gathers four commands and a refresh callback in a local record and hands them over in one call.
 */
#include "app/ui/EditoriInputGrafico.h"

#include "app/ui/FrmFalda.h"
#include "app/ui/FrmGeomTerra.h"
#include "app/ui/FrmProfilo.h"
#include "app/ui/FrmStabilita.h"
#include "drawing/ui/FrmInputGrafico.h"

void InstallaEditoriInputGrafico() {
  EditoriInputGrafico e;
  e.profilo = ComandoProfiloTerreno;
  e.falda = ComandoFalda;
  e.blocco = ComandoGeometriaTerraArmata;
  e.maglia = ComandoMagliaCentri;
  // The pointer is tested at each call, because the window may be closed by then.
  e.aggiornaProfilo = [] {
    if (frmProfilo) frmProfilo->Aggiorna();
  };
  ImpostaEditoriInputGrafico(e);
}
