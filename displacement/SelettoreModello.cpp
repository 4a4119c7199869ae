/*
 * Maps positions in a window's model choice to rows of the global model list. The rows are taken
 * once, by the constructor; Scegli writes the shared IndiceModelloCorrente through them and
 * Seleziona finds it again.
 */
#include "displacement/SelettoreModello.h"

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "model/StatusFile.h"

SelettoreModello::SelettoreModello(int tipo) : righe_(ElencoModelli.ModelliConRisultati(tipo)) {}

std::vector<std::string> SelettoreModello::Voci() const {
  std::vector<std::string> voci;
  for (int i = 0; i < righe_.Numero(); ++i) voci.push_back(ElencoModelli.DescriviModello(*righe_[i]));
  return voci;
}

int SelettoreModello::Seleziona() {
  // A row that is not offered also ends at position 0, so a result of 0 does not prove that the
  // first row's model is current.
  const int p = IndiceModelloCorrente < 0 ? -1 : righe_.Cerca(IndiceModelloCorrente);
  posizione_ = p < 0 ? 0 : p;
  return posizione_;
}

bool SelettoreModello::Scegli(int p) {
  if (p < 0 || p >= righe_.Numero()) return false;
  const int riga = *righe_[p];
  // The list may have changed since the window was opened.
  if (riga < 0 || riga >= ElencoModelli.Chiavi.Numero()) return false;
  posizione_ = p;
  IndiceModelloCorrente = riga;
  const TPOINT3D chiave = *ElencoModelli.Chiavi[riga];
  PreparaModello(chiave.x, chiave.y, chiave.z);
  // The load by ID follows the one by key, and only when the ID list reaches this row.
  if (riga < ElencoModelli.ID.Numero()) ModelloElencatoCorrente(StatusFile.percorsoFile, *ElencoModelli.ID[riga]);
  return true;
}

bool ModelloConRisultati(int variante) {
  return ModelloCorrente && (variante == 0 ? ModelloCorrente->statica : ModelloCorrente->dinamica);
}
