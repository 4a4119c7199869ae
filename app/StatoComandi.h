#pragma once
// Which commands of the main window the user may use, computed from the open
// project alone (no command keeps a state of its own). The main window applies
// it before it handles any message, so every item shows it whenever the user
// can see or use it.
#include <cstdint>

// What the rules read of the project and of the displacement models.
struct SituazioneProgetto {
  int tipoStruttura = 0;
  bool risultati = false;              // the project holds analysis results
  bool risultatiModelli = false;       // the model list says displacement results exist
  int32_t combinazioniCalcolo = 0;     // design combinations
  bool planare = false;                // failure mechanism switches
  bool doppioCuneo = false;
  bool rotazionale = false;
  bool modelloCorrente = false;        // a displacement model is loaded
  bool analisiStatica = false;         // ... and these of its analyses are done
  bool analisiModale = false;
  bool analisiDinamica = false;
  int modelliInElenco = 0;             // models listed beside the project
};

// The open project's.
SituazioneProgetto SituazioneCorrente();

struct StatoComandi {
  // Enabled.
  bool azzeraAnalisi = true;           // item and the buttons of both bars
  bool menuRisultati = true;           // the whole "Risultati" menu
  bool menuRisultatiSpostamenti = true;
  bool gestioneModelli = true;
  bool elencoCombinazioni = true;
  bool verificheComposte = true;
  bool verificheRinforzi = true;
  bool risultatiStatici = true;        // static group: displacements, interface stresses, reinforcement forces
  bool risultatiDinamici = true;       // the four items of the dynamic group
  bool autovalori = true;
  bool azzeraModelli = true;
  // Visible.
  bool datiColata = true;
  bool comandiSpinta = true;           // the model menus, "Carichi", accelerograms, seismic options, centres grid
  bool verificheDoppioCuneo = true;

  bool operator==(const StatoComandi&) const = default;
};

StatoComandi CalcolaStatoComandi(const SituazioneProgetto& s);

// What depends only on the structure type; applied when it may have changed
// (start, new project, open).
struct VisibilitaTipologia {
  bool barraSpinta = true;    // the first command tool bar; the second shows otherwise
  bool soloSpinta = true;     // "Falda", "Normativa", "Verifiche Composte", reinforcement "Sintesi", critical mechanisms
  bool soloColate = false;    // "Verifiche impatti", "Verifiche rinforzi impatti"

  bool operator==(const VisibilitaTipologia&) const = default;
};

VisibilitaTipologia CalcolaVisibilitaTipologia(int tipoStruttura);
