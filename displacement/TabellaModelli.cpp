/*
 * Keeps one connection force sum per row beside the global model list, and changes the list, its
 * current index and the current model together. Apri fills the sums by making each row's model
 * current in turn and then restores the choice; the other actions start from the rows it set up.
 * The sums and their computed flags grow and shrink as a pair, so an index valid for one is valid
 * for the other.
 */
#include "displacement/TabellaModelli.h"

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "model/Combinazione.h"
#include "model/ControlliInput.h"
#include "model/Progetto.h"
#include "model/Risultati.h"
#include "model/StatusFile.h"
#include "model/SuperficiCritiche.h"

namespace {

constexpr const char* SENZA_INDICE = "---";

// Keys and IDs are separate lists, so a row must lie within both before either is read.
bool RigaValida(int riga) { return riga >= 0 && riga < ElencoModelli.Chiavi.Numero() && riga < ElencoModelli.ID.Numero(); }

// Makes the model of the row current. A listed model whose mechanism no
// longer qualifies is not loaded by PreparaModello, which would leave the
// previous model current under this row: it is then loaded by its ID.
void RendiCorrente(int riga) {
  if (!RigaValida(riga)) return;
  const TPOINT3D k = *ElencoModelli.Chiavi[riga];
  const int id = *ElencoModelli.ID[riga];
  PreparaModello(k.x, k.y, k.z);
  ModelloElencatoCorrente(StatusFile.percorsoFile, id);
}

}  // namespace

StatoModelloCorrente DescriviModelloCorrente() {
  StatoModelloCorrente s;
  const cModello* m = ModelloCorrente.get();
  if (!m) return s;
  s.descrizione = m->Descrizione();
  s.blocchi = std::to_string(m->nBlocchi());
  s.statica = m->EsitoStatico() ? "OK" : m->statica ? "NO Ok" : "NO";
  s.dinamica = m->dinamica ? "OK [" + std::to_string(m->accelerogrammi.Numero()) + " acc.]" : "NO";
  return s;
}

int TabellaModelli::Righe() const { return ElencoModelli.Chiavi.Numero(); }

std::string TabellaModelli::Testo(int riga, int colonna) const {
  if (!RigaValida(riga)) return {};
  const TPOINT3D k = *ElencoModelli.Chiavi[riga];
  switch (colonna) {
    case 1: return ElencoModelli.TipoModello(riga);
    // Indices are stored from 0 and shown from 1: a stored 4 reads "5", and -1 means there is
    // none.
    case 2: return k.y == -1 ? SENZA_INDICE : std::to_string(k.y + 1);
    case 3: {
      if (k.z == -1) return SENZA_INDICE;
      std::string s = std::to_string(k.z + 1) + " - ";
      // The number stays visible when the combination is outside the present list and only the
      // short name is dropped: a stored 7 with five combinations reads "8 - ".
      if (k.z >= 0 && k.z < static_cast<int>(CombinazioniCalcolo.size()))
        s += SiglaCombinazione(CombinazioniCalcolo[static_cast<size_t>(k.z)], 0, DatiProgetto.normativa,
                               DatiProgetto.tipoStruttura);
      return s;
    }
    default: return {};
  }
}

double TabellaModelli::Somma(int riga) const {
  return riga >= 0 && riga < static_cast<int>(somme_.size()) ? somme_[static_cast<size_t>(riga)] : 0.0;
}

bool TabellaModelli::SommaCalcolata(int riga) const {
  return riga >= 0 && riga < static_cast<int>(calcolate_.size()) && calcolate_[static_cast<size_t>(riga)];
}

int TabellaModelli::Apri() {
  const int n = Righe();
  // An index outside the list falls back to the first row, or to -1 when the list is empty.
  if (IndiceModelloCorrente < 0 || IndiceModelloCorrente >= n) IndiceModelloCorrente = n ? 0 : -1;
  // The loop below makes other models current, so the current ID is set aside here and put back
  // before the current row is looked up.
  const int idCorrente = ElencoModelli.IDCorrente;
  somme_.clear();
  calcolate_.clear();
  for (int r = 0; r < n; ++r) {
    RendiCorrente(r);
    double somma = 0.0;
    // A model that could not be loaded has no sum: never the previous row's.
    const bool calcolata = ModelloCorrente && RigaValida(r) && ModelloCorrente->ID == *ElencoModelli.ID[r] &&
                           ModelloCorrente->AnalisiPresenti();
    if (calcolata) ModelloCorrente->ElementiConnessioneRisultante(&somma);
    // Each row gets an entry, 0 when nothing was computed, so that positions in the vectors match
    // rows of the list.
    somme_.push_back(somma);
    calcolate_.push_back(calcolata);
  }
  ElencoModelli.IDCorrente = idCorrente;
  int riga = -1;
  ElencoModelli.ChiaveModelloCorrente(&riga);
  // When the lookup finds no row, the current index is used instead.
  if (riga < 0) riga = IndiceModelloCorrente;
  if (riga >= 0) {
    IndiceModelloCorrente = riga;
    RendiCorrente(riga);
  }
  return riga;
}

void TabellaModelli::Scegli(int riga) {
  if (!RigaValida(riga)) return;
  IndiceModelloCorrente = riga;
  RendiCorrente(riga);
}

bool TabellaModelli::EliminaCorrente() {
  const bool eliminato = ModelloCorrente != nullptr;
  if (eliminato) {
    // The sum goes with the model's own row, wherever the grid stands.
    const int riga = ElencoModelli.ID.Cerca(ModelloCorrente->ID);
    // The row was looked up before this call because the deletion takes the model out of the list
    // and stops it from being the current one.
    ElencoModelli.EliminaModelloCorrente();
    if (riga >= 0 && riga < static_cast<int>(somme_.size())) {
      somme_.erase(somme_.begin() + riga);
      calcolate_.erase(calcolate_.begin() + riga);
    }
    const int n = Righe();
    IndiceModelloCorrente = n ? 0 : -1;
    if (n) RendiCorrente(0);
  }
  // This runs even when nothing was deleted, so the flag always matches the present list.
  ElencoModelli.ModelliPresenti = Righe() ? 1 : 0;
  return eliminato;
}

int TabellaModelli::GeneraDefault() {
  if (!ControllaModuloElastico()) return -1;
  std::vector<TPOINT3D> chiavi;
  int combinazione = -1;
  const int superficie = SuperficieCompostaCritica(ProgettoCorrente, &combinazione);
  // A key holds mechanism, surface and combination: surface 3 under combination 5 gives (0, 3, 5).
  // The double wedge (1) and the wedge (2) pass 0 as their surface. A search that returns -1 adds
  // no key.
  if (superficie != -1) chiavi.emplace_back(0, superficie, combinazione);
  const int doppio = DoppioCuneoSforzoMassimo();
  if (doppio != -1) chiavi.emplace_back(1, 0, doppio);
  double somma = 0.0;
  const int cuneo = TerraArmata.CombinazioneSforzoMassimo(&somma);
  if (cuneo != -1) chiavi.emplace_back(2, 0, cuneo);
  int generati = 0;
  for (const TPOINT3D& k : chiavi) {
    // Models already listed are skipped and not counted, so the result can be 0 although governing
    // mechanisms were found.
    if (ElencoModelli.TrovaModello(k.x, k.y, k.z) != -1) continue;
    if (PreparaModello(k.x, k.y, k.z) != 0) {
      ++generati;
      // The empty sum goes at the end, so it pairs with the new model as long as new models are
      // listed last.
      AggiungiRiga();
    }
  }
  // The last model generated is the current one: its row too.
  if (generati) ElencoModelli.ChiaveModelloCorrente(&IndiceModelloCorrente);
  return generati;
}

std::string MessaggioGenerazione(int generati) {
  // The -1 that GeneraDefault returns without an elastic modulus gets the same text as 0.
  return generati > 0 ? "Generati nr. " + std::to_string(generati) + " modelli" : "Non sono stati generati modelli";
}
