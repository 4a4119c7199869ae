/*
 * Turns the project data and a few values handed in by the window into panel texts, list positions
 * and the flags that switch its controls. The functions keep no state between calls, so the window
 * has to ask again whenever the view, the results or the displacement model change. Combinations
 * and surfaces are counted from 0 in the code and from 1 in the texts a user reads or types.
 */
#include "drawing/StatoGrafica.h"

#include <algorithm>
#include <cstdlib>

#include "controls/FormatoNumeri.h"
#include "controls/Unita.h"
#include "drawing/Impaginatore.h"
#include "drawing/VistaGrafica.h"
#include "model/Combinazione.h"
#include "model/Progetto.h"

std::string TestoCoordinate(TPoint p) { return TestoCoordinate(p.x, p.y); }

std::string TestoCoordinate(double x, double y) {
  return "X = " + FormattaValore(x / ScalaDisegno, LUNG1, 2) + ";  Y = " + FormattaValore(y / ScalaDisegno, LUNG1, 2);
}

std::string TestoPannelloCombinazione(int vista, int combinazione, int modo, double tempo) {
  if (DatiProgetto.tipoStruttura != STRUTTURA_SPINTA) {
    // At least one step, so the division holds when no pours are set. A height of 6 m in 3 pours
    // gives, at index 1, step 2 at 4 m.
    const int n = std::max(DatiColata.numeroColate, 1);
    return "Step " + std::to_string(combinazione + 1) + " - h= " +
           FormattaValore(DatiColata.altezza / n * (combinazione + 1), LUNG1, 2) + " " + NomeUnita(LUNG1);
  }
  if (vista == VISTA_MODI) return "modo " + std::to_string(modo + 1);
  if (vista == VISTA_SPOSTAMENTI_DINAMICI || vista == VISTA_SFORZI_DINAMICI || vista == VISTA_TENSIONI_DINAMICHE)
    return "T = " + FormattaValore(tempo, UDIM, 4) + " sec";
  if (vista == VISTA_MODELLO || vista == VISTA_SPOSTAMENTI_STATICI || vista == VISTA_SFORZI_STATICI) return "---";
  if (combinazione == -1) return "INVILUPPO";
  std::string testo = "Comb n° " + std::to_string(combinazione + 1) + "/" + std::to_string(CombinazioniCalcolo.size());
  // An index past the list still shows its number and the total, but there is no entry to take a
  // label from.
  if (combinazione >= 0 && combinazione < static_cast<int>(CombinazioniCalcolo.size()))
    testo += " - " + SiglaCombinazione(CombinazioniCalcolo[static_cast<size_t>(combinazione)], 0, DatiProgetto.normativa,
                                       DatiProgetto.tipoStruttura);
  return testo;
}

std::string TestoPannelloCerchio(int vista, int superficie) {
  if (vista == VISTA_COMPOUND || vista == VISTA_STABILITA) return "Cerchio n. " + std::to_string(superficie + 1);
  return "---";
}

// Wraps to the opposite end instead of taking a remainder: over 5 items, 0 stepped by -1 gives 4
// and 4 stepped by +1 gives 0. An empty list leaves the index as it was.
int IndiceConPasso(int indice, int passo, int n) {
  if (n <= 0) return indice;
  int i = indice + passo;
  if (i < 0) i = n - 1;
  if (i >= n) i = 0;
  return i;
}

std::optional<int> IndiceDaTesto(const std::string& testo, int n) {
  int v = 0;
  if (n <= 0 || !LeggiIntero(testo, &v)) return std::nullopt;
  const long long i = static_cast<long long>(v) - 1;  // INT_MIN - 1 must not overflow
  // Over 5 items, a typed 9 becomes 8 and is held at 4; a typed 0 becomes -1 and is held at 0.
  return static_cast<int>(i < 0 ? 0 : i > n - 1 ? n - 1 : i);
}

StatoControlli CalcolaStatoControlli(int vista, int famiglia, const StatoModello& m) {
  const bool R = DatiProgetto.risultatiPresenti != 0;
  const bool vistaModello = vista == VISTA_MODELLO || vista == VISTA_SPOSTAMENTI_STATICI ||
                            vista == VISTA_SFORZI_STATICI || vista == VISTA_TENSIONI_STATICHE;
  StatoControlli s;
  s.risultati = R && famiglia != FAMIGLIA_NESSUNA;
  s.combinazioni = !vistaModello;
  // Relies on the order of the view numbers: those from VISTA_MODELLO on belong to the
  // displacement model and have no envelope.
  s.inviluppo = R && vista < VISTA_MODELLO;
  s.superfici = R && (vista == VISTA_COMPOUND || vista == VISTA_STABILITA);
  s.dettagliVisibile = !vistaModello;
  s.barraModello = vista >= VISTA_MODELLO;
  s.accelerogrammi = famiglia == FAMIGLIA_MODELLO_DINAMICO;
  s.modello = m.presente;
  s.modale = m.presente && m.modale;
  s.statica = m.presente && m.statico;
  s.dinamica = m.presente && m.dinamico;
  s.scorriModelli = m.piuModelli;
  s.viste = R;
  s.tieback = R && OpzioniAnalisi.meccanismoPlanare;
  s.compound = R && OpzioniAnalisi.meccanismoRotazionale;
  s.doppioCuneo = R && OpzioniAnalisi.meccanismoDoppioCuneo;
  s.cuneiSpinta = DatiProgetto.tipoStruttura == STRUTTURA_SPINTA;
  s.generaModello = R && (vista == VISTA_COMPOUND || vista == VISTA_TIEBACK || vista == VISTA_CUNEI_INTERNI ||
                          vista == VISTA_DOPPIO_CUNEO);
  s.sequenza =
      m.presente && m.dinamico &&
      (vista == VISTA_SPOSTAMENTI_DINAMICI || vista == VISTA_SFORZI_DINAMICI || vista == VISTA_TENSIONI_DINAMICHE);
  s.diagrammaRinforzi = vista == VISTA_COMPOUND || vista == VISTA_TIEBACK || vista == VISTA_DOPPIO_CUNEO;
  return s;
}

bool VistaModelloDisponibile(int vista, const StatoModello& m) {
  switch (vista) {
    case VISTA_MODI: return m.presente && m.modale;
    case VISTA_SPOSTAMENTI_STATICI:
    case VISTA_SFORZI_STATICI:
    case VISTA_TENSIONI_STATICHE: return m.presente && m.statico;
    case VISTA_SPOSTAMENTI_DINAMICI:
    case VISTA_SFORZI_DINAMICI:
    case VISTA_TENSIONI_DINAMICHE: return m.presente && m.dinamico;
    // The model view lands here too, so it counts as available even when no model is present.
    default: return true;
  }
}
