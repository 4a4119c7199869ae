#include "app/ui/FinestreTerreno.h"

#include "app/ui/FrmProfilo.h"
#include "app/ui/FrmProfilo2.h"
#include "app/ui/FrmStratigrafia.h"
#include "app/ui/FrmTerreni.h"

void ChiudiFinestreTerreno() {
  // Deleted at once: a window left for later would show the next project's rows.
  delete frmTerreni;
  delete frmStratigrafia;
  delete frmProfilo;
  delete frmProfilo2;
}
