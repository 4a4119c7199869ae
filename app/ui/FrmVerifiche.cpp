#include "app/ui/FrmVerifiche.h"

#include "app/ui/FrmVerDettQU.h"
#include "app/ui/FrmVerDettagliInterne.h"
#include "app/ui/FrmVerEsterne.h"
#include "app/ui/FrmVerImpatti.h"
#include "app/ui/FrmVerSintesiInterne.h"

void ChiudiFinestreVerifiche() {
  // Deleted at once: a window left for a later deletion could still paint
  // from results that are gone.
  delete frmDettQU;
  delete frmRisultatiEsterni;
  delete frmSintesiRisultatiInterni;
  delete frmDettagliVerificheInterne;
  delete frmRisultatiImpatti;
}
