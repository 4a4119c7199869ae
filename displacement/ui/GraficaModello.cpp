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
  VisteModello& viste = InstallaVisteModello();
  switch (vista) {
    case 12:
      InterrogaModelloMostra(&g, 1, c.blocco, -1, c.nodo, nullptr);
      break;
    case 14:
      InterrogaModelloMostra(&g, 0, c.blocco, -1, c.nodo, nullptr);
      break;
    case 16:
      InterrogaModelloMostra(&g, 0, c.blocco, -1, c.nodo, &viste.SpostamentiPasso());
      break;
    case 18:
    case 19:
      if (c.blocco >= 0 && viste.diagrammaModello)
        DiagrammaRinforzoMostra(&g, c.blocco, -1, 2);
      else if (c.faccia >= 0)
        InterrogaModelloFaccia(&g, c.faccia);
      break;
    case 15:
    case 17:
      if (c.elemento < 0) break;
      if (viste.diagrammaModello) {
        if (c.rinforzo >= 0) DiagrammaRinforzoMostra(&g, c.rinforzo, g.Vista().combinazione, 1);
      } else {
        InterrogaModelloMostra(&g, 0, -1, c.elemento, -1, nullptr);
      }
      break;
    default: break;
  }
}

void Dettagli(TfrmGrafica& g, int vista) {
  const cModello* m = ModelloCorrente.get();
  if (!m) return;
  if (m->statica) {
    if (vista == 15) ApriSforziRinforziModello(&g, 0, nullptr);
    if (vista == 14) ApriSpostamentiBlocchi(&g);
    if (vista == 18) ApriTensioniInterfacce(&g, 0);
  }
  if (m->dinamica) {
    if (vista == 17) ApriSforziRinforziModello(&g, 1, g.Passo());
    if (vista == 16) ApriSpostamentiDinamica(&g, g.Passo());
    if (vista == 19) ApriTensioniInterfacce(&g, 1);
  }
}

}  // namespace

void InstallaGraficaModello() {
  InstallaVisteModello();
  FinestreModelloGrafica& f = FinestreDelModello;
  f.risultati = [](TfrmGrafica& g, int famiglia) {
    if (famiglia == 2 && ModelloCorrente && ModelloCorrente->dinamica) ApriRisultatiDinamica(&g);
    if (famiglia == 1 && ModelloCorrente) ApriRisultatiModello(&g);
  };
  f.dettagli = Dettagli;
  f.andamentoSpostamenti = [](TfrmGrafica& g) { GraficoSpostamentiDinamici(&g, StatusFile.percorsoFile); };
  f.info = [](TfrmGrafica& g) { ApriInfoModello(&g); };
  f.sequenza = [](TfrmGrafica& g) { ApriGestioneSequenze(&g); };
  f.interroga = Interroga;
  f.passoCambiato = [](int vista, int passo) {
    if (vista == 16)
      SpostamentiDinamicaMostraPasso(passo);
    else
      SforziRinforziDinamicaMostraPasso(passo);
  };
  f.modelloCorrente = [] { GestioneModelliMostraCorrente(); };
  f.generato = [](int risultato) { GestioneModelliDopoGenerazione(risultato); };
}
