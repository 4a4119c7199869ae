#pragma once
// The cells of the internal checks windows: the summary of the governing
// safety factors per reinforcement and over the combination, and the details
// per failure mechanism. Reinforcements count from 0, columns as the windows
// number them (1 the row number). A reinforcement, combination or surface
// the results do not hold gives an empty cell.
#include <string>

#include "app/VerificheTesti.h"

// Upper table of the summary: "n°", "FS_sc", "FS_sf", "FS_tr", "FS_sfr".
CellaVerifica CellaSintesiRinforzo(int colonna, int rinforzo, int combinazione);
// The summary table below it: rows 1 "RICHIESTI", 2 "CALCOLATI", 3 "MINIMI".
CellaVerifica CellaSintesiRiepilogo(int colonna, int riga, int combinazione);

// "Sforzi massimi": "n°", "Sft ", "Sfdc ", "Sfr ".
CellaVerifica CellaSforziMassimi(int colonna, int rinforzo, int combinazione);

enum PaginaMeccanismo : int { PAGINA_PLANARE = 0, PAGINA_DOPPIO_CUNEO = 1, PAGINA_ROTAZIONALE = 2 };
// The ten columns of a mechanism page; `superficie` is the compound surface
// of the rotational page (ignored by the others).
CellaVerifica CellaMeccanismo(int pagina, int colonna, int rinforzo, int combinazione, int superficie);

// "n / count" of the compound surface shown.
std::string PannelloSuperficieComposta(int superficie);
// One step among the compound surfaces, wrapping both ways; 0 when there are none.
int SuperficieCompostaVicina(int superficie, int direzione);

// Which pages of the details window show.
struct PagineDettagliInterne {
  bool sforzi = true;
  bool planare = true;
  bool doppioCuneo = true;
  bool rotazionale = true;
};
PagineDettagliInterne PagineVerificheInterne();
