/*
 * Connects the graphics window to the windows of the displacement model by filling the callback
 * table FinestreDelModello. Through it a pick reaches Interroga and a details request reaches
 * Dettagli, and both choose the window to open from the view number. Step changes travel the same
 * way to the open dynamic windows.
 */
#include "displacement/ui/GraficaModello.h"

#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/VisteModello.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmGestioneSequenze.h"
#include "displacement/ui/GraficoSpostamentiDinamici.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/StatusFile.h"

namespace {

// Query and diagram windows of a pick (the window has found something).
void Interroga(TfrmGrafica& g, int vista, const ColpoModello& c) {
  // The installing call also returns the views, which are needed here for the step vector and the
  // diagram switch.
  VisteModello& viste = InstallaVisteModello();
  switch (vista) {
    case VISTA_MODELLO:
      InterrogaModelloMostra(&g, 1, c.blocco, -1, c.nodo, nullptr);
      break;
    case VISTA_SPOSTAMENTI_STATICI:
      InterrogaModelloMostra(&g, 0, c.blocco, -1, c.nodo, nullptr);
      break;
    case VISTA_SPOSTAMENTI_DINAMICI:
      // Passes the displacements of the loaded step; the two cases above pass null because they
      // have no step.
      InterrogaModelloMostra(&g, 0, c.blocco, -1, c.nodo, &viste.SpostamentiPasso());
      break;
    case VISTA_TENSIONI_STATICHE:
    case VISTA_TENSIONI_DINAMICHE:
      // The diagram comes first when the switch is on and a block was hit. With the switch off,
      // the same pick falls through to the face, if there is one; an index below 0 means nothing
      // of that kind was hit.
      if (c.blocco >= 0 && viste.diagrammaModello)
        DiagrammaRinforzoMostra(&g, c.blocco, -1, 2);
      else if (c.faccia >= 0)
        InterrogaModelloFaccia(&g, c.faccia);
      break;
    case VISTA_SFORZI_STATICI:
    case VISTA_SFORZI_DINAMICI:
      if (c.elemento < 0) break;
      if (viste.diagrammaModello) {
        // With the diagram switch on, an element without a reinforcement opens nothing, not even
        // the query window.
        if (c.rinforzo >= 0) DiagrammaRinforzoMostra(&g, c.rinforzo, g.Vista().combinazione, 1);
      } else {
        InterrogaModelloMostra(&g, 0, -1, c.elemento, -1, nullptr);
      }
      break;
    default: break;
  }
}

// Opens the table matching the view, provided the model has results of that kind. The two result
// sets are tested separately because a model may hold both.
void Dettagli(TfrmGrafica& g, int vista) {
  const cModello* m = ModelloCorrente.get();
  if (!m) return;
  if (m->statica) {
    if (vista == VISTA_SFORZI_STATICI) ApriSforziRinforziModello(&g, 0, nullptr);
    if (vista == VISTA_SPOSTAMENTI_STATICI) ApriSpostamentiBlocchi(&g);
    if (vista == VISTA_TENSIONI_STATICHE) ApriTensioniInterfacce(&g, 0);
  }
  if (m->dinamica) {
    if (vista == VISTA_SFORZI_DINAMICI) ApriSforziRinforziModello(&g, 1, g.Passo());
    if (vista == VISTA_SPOSTAMENTI_DINAMICI) ApriSpostamentiDinamica(&g, g.Passo());
    if (vista == VISTA_TENSIONI_DINAMICHE) ApriTensioniInterfacce(&g, 1);
  }
}

}  // namespace

void InstallaGraficaModello() {
  InstallaVisteModello();
  FinestreModelloGrafica& f = FinestreDelModello;
  f.risultati = [](TfrmGrafica& g, int famiglia) {
    // Family 2 needs dynamic results, while family 1 only needs a current model.
    if (famiglia == 2 && ModelloCorrente && ModelloCorrente->dinamica) ApriRisultatiDinamica(&g);
    if (famiglia == 1 && ModelloCorrente) ApriRisultatiModello(&g);
  };
  f.dettagli = Dettagli;
  f.andamentoSpostamenti = [](TfrmGrafica& g) { GraficoSpostamentiDinamici(&g, StatusFile.percorsoFile); };
  f.info = [](TfrmGrafica& g) { ApriInfoModello(&g); };
  f.sequenza = [](TfrmGrafica& g) { ApriGestioneSequenze(&g); };
  f.interroga = Interroga;
  // Every view other than the dynamic displacements passes its step to the reinforcement forces
  // window.
  f.passoCambiato = [](int vista, int passo) {
    if (vista == VISTA_SPOSTAMENTI_DINAMICI)
      SpostamentiDinamicaMostraPasso(passo);
    else
      SforziRinforziDinamicaMostraPasso(passo);
  };
  f.modelloCorrente = [] { GestioneModelliMostraCorrente(); };
  f.generato = [](int risultato) { GestioneModelliDopoGenerazione(risultato); };
}
