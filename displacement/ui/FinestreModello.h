#pragma once
// The displacement-model windows as a whole, and the entries through which the
// main window and the graphics window open them. Each window enrols itself with
// its place in the refresh order; after another model became current the main
// window refreshes the open ones in that order, and closes them all when the
// models are discarded. Each entry below is defined in its window's own file.
#include <functional>

class QWidget;
class Vettore;

// The refresh order; the model manager is closed with the others but never
// refreshed by them.
enum RangoFinestraModello : int {
  RANGO_INFO_MODELLO = 0,
  RANGO_RISULTATI_MODELLO,
  RANGO_SPOSTAMENTI_BLOCCHI,
  RANGO_SFORZI_STATICA,
  RANGO_SFORZI_DINAMICA,
  RANGO_TENSIONI_STATICA,
  RANGO_TENSIONI_DINAMICA,
  RANGO_SPOSTAMENTI_DINAMICA,
  RANGO_AUTOVALORI,
  RANGO_ANDAMENTO_SPOSTAMENTI,
  RANGO_GESTIONE_MODELLI,
};

// Enrols `finestra` until it is destroyed; `aggiorna` (may be empty) is its refresh.
void IscriviFinestraModello(QWidget* finestra, int rango, std::function<void()> aggiorna);
// Refreshes every enrolled window that is open, in rank order. A window that
// closes itself meanwhile is deleted later, never under this loop.
void AggiornaFinestreModello();
// Closes every enrolled window.
void ChiudiFinestreModello();

// --- Opening: a modeless window is created once with `owner` and shown again
// when it exists; nothing happens without a current model. ---
void ApriGestioneModelli(QWidget* owner);   // "Gestione Modelli"
void ApriRisultatiModello(QWidget* owner);  // static summary
void ApriSpostamentiBlocchi(QWidget* owner);
// `passo`: the graphics window's current step, or null (step 0).
void ApriSpostamentiDinamica(QWidget* owner, const int* passo);
void ApriRisultatiDinamica(QWidget* owner);  // modal
// `modo` 0 static, 1 dynamic (then `passo` as above).
void ApriSforziRinforziModello(QWidget* owner, int modo, const int* passo);
void ApriTensioniInterfacce(QWidget* owner, int modo);
void ApriAutovalori(QWidget* owner);
void ApriInfoModello(QWidget* owner);

// --- What the graphics window tells the open windows ---
// The model manager: shows the current model and selects its row.
void GestioneModelliMostraCorrente();
// The model manager, when open, reads every model again (their results changed).
void GestioneModelliRileggi();
// The model manager after the graphics window generated a model (its result).
void GestioneModelliDopoGenerazione(int risultato);
// The dynamic displacements window and the dynamic reinforcement-force window
// move to the graphics window's step.
void SpostamentiDinamicaMostraPasso(int passo);
void SforziRinforziDinamicaMostraPasso(int passo);
// The query window, created in `modo` (0 result views, 1 model view) when
// absent, shows the picked items; -1 skips one. `spostamenti` may be null.
void InterrogaModelloMostra(QWidget* grafica, int modo, int blocco, int elemento, int nodo,
                            const Vettore* spostamenti);
// The same in the interface mode (2) for an interface face.
void InterrogaModelloFaccia(QWidget* grafica, int faccia);
void ChiudiInterrogaModello();
// The diagram window, created when absent (model flag 1 for kinds 1 and 2),
// shows reinforcement or block `indice` in kind 0 (project results), 1 (model
// reinforcement) or 2 (model block).
void DiagrammaRinforzoMostra(QWidget* grafica, int indice, int combinazione, int tipo);
// The graphics window's design combination changed: an open diagram of a
// reinforcement shows that reinforcement's project results for it (kind 0).
void DiagrammaRinforzoCombinazione(int combinazione);
