#pragma once
// What the graphics window's bars show and allow, without the window: the
// texts of the coordinate, combination and surface panels, the stepping and
// the typed choice of a combination, and the enabled and visible state of the
// controls, derived from the project and the window state.
#include <optional>
#include <string>

#include "platform/CanvasTipi.h"

// The coordinate read-out of a logical point: metres in the first length unit.
std::string TestoCoordinate(TPoint p);
// The same read-out of a point not rounded to logical units.
std::string TestoCoordinate(double x, double y);

// The combination panel. `modo` and `tempo` are those of the model views
// (vibration mode, time of the step shown).
std::string TestoPannelloCombinazione(int vista, int combinazione, int modo = 0, double tempo = 0.0);
// The surface panel: "Cerchio n. k" in views 6 and 7, else "---".
std::string TestoPannelloCerchio(int vista, int superficie);

// One step (+1 / -1) over n items with wrap; -1 and below steps back to n - 1.
int IndiceConPasso(int indice, int passo, int n);
// A typed index from 1: minus 1, clamped to [0, n - 1]. Nothing when the text
// is not an integer or n is 0.
std::optional<int> IndiceDaTesto(const std::string& testo, int n);

// Result families of the window.
inline constexpr int FAMIGLIA_VERIFICHE = 0;
inline constexpr int FAMIGLIA_MODELLO_STATICO = 1;
inline constexpr int FAMIGLIA_MODELLO_DINAMICO = 2;
inline constexpr int FAMIGLIA_NESSUNA = -1;

// What the window knows of the current displacement model (the model is not
// visible from the drawings).
struct StatoModello {
  bool presente = false;
  bool modale = false, statico = false, dinamico = false;
  bool piuModelli = false;
};

struct StatoControlli {
  bool risultati = false;           // btRis
  bool combinazioni = false;        // combprec, combsucc, Panelco
  bool inviluppo = false;           // btCombInv
  bool superfici = false;           // cerchprec, cerchsucc, invcerchi, btdett, Panelcer
  bool dettagliVisibile = false;    // btdett
  bool barraModello = false;        // ToolBarUp3
  bool accelerogrammi = false;      // PanelAc, btaccprec, btaccsucc
  // btModello, btModale, btStatica, btDinamica; statica and dinamica also
  // the commands of the static and dynamic bands.
  bool modello = false, modale = false, statica = false, dinamica = false;
  bool scorriModelli = false;       // btModPrec, btModSucc
  bool viste = false;               // btPressCunei, btPressF, btStab and the reduced bar's tagged buttons
  bool tieback = false, compound = false, doppioCuneo = false;
  bool cuneiSpinta = false;         // btCuneoSt, btCuneoSis visible
  bool generaModello = false;       // btGenMod and its menu item
  bool sequenza = false;            // "Visualizza Sequenza" visible
  bool diagrammaRinforzi = false;   // ToolButton9
};

StatoControlli CalcolaStatoControlli(int vista, int famiglia, const StatoModello& m);

// Whether the current model has the results view v shows: the modes for view
// 13, the static results for 14, 15 and 18, the dynamic ones for 16, 17 and
// 19. The model view and the views of the checks ask nothing of the model.
bool VistaModelloDisponibile(int vista, const StatoModello& m);
