/*
 * Holds the decisions behind editing a load or a condition: stretching a distributed load over the
 * profile, accepting or refusing it, and labelling conditions. The checks hand back a message or a
 * code and leave showing it to the caller. ErroreConfermaCarico may reorder the load it checks,
 * while ControlloCaricoBrowser leaves it untouched and so has to cope with reversed abscissae.
 */
#include "model/CarichiModifica.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/LPointR.h"
#include "geometry/Lunghezze.h"
#include "geometry/Polilinea.h"
#include "model/CarichiCondizioni.h"
#include "model/CombinazioneElenco.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"

void EstendiCaricoProfilo(CaricoProfilo& c, const LPointR& profilo) {
  if (profilo.Vuota()) return;
  c.xi = 0.0;
  c.xf = profilo.Ultimo()->x;
}

void EstendiCaricoTratto(CaricoProfilo& c, const LPointR& profilo) {
  const int n = profilo.Numero();
  if (n <= 1) {
    EstendiCaricoProfilo(c, profilo);
    return;
  }
  // The midpoint is the same when xi and xf are reversed, so the load need not be ordered first.
  // With points at x = 2, 5 and 9, a load from 4 to 8 has its midpoint at 6 and becomes 5 to 9.
  const double m = (c.xi + c.xf) / 2.0;
  // A midpoint exactly on the first point counts as before it and gives 0 to that point.
  if (profilo[0]->x >= m) {
    c.xi = 0.0;
    c.xf = profilo[0]->x;
    return;
  }
  // A midpoint beyond the last point lies in no segment: the last one serves.
  int i = n - 2;
  for (int k = 0; k + 1 < n; ++k) {
    // Both ends are included, so a midpoint on a shared point goes to the earlier segment.
    if (profilo[k]->x <= m && m <= profilo[k + 1]->x) {
      i = k;
      break;
    }
  }
  c.xi = profilo[i]->x;
  c.xf = profilo[i + 1]->x;
}

void OrdinaAscisseCarico(CaricoProfilo& c) {
  if (c.tipo == 0 && c.xi > c.xf) std::swap(c.xi, c.xf);
}

const char* ErroreConfermaCarico(CaricoProfilo& c) {
  const bool nullo = c.tipo == 0 ? (c.qi == 0.0 && c.qf == 0.0) : (c.fh == 0.0 && c.fv == 0.0);
  // Returns before the ordering, so a load refused here keeps its abscissae as entered.
  if (nullo) return "Carico con componenti nulle!";
  OrdinaAscisseCarico(c);
  if (c.tipo == 0 && c.xi == c.xf) return "Ascisse coincidenti!";
  return nullptr;
}

int ControlloCaricoBrowser(const CaricoProfilo& c, const LPointR& profilo) {
  double posizione;
  if (c.tipo == 1) {
    if (c.fh == 0.0 && c.fv == 0.0) return 1;
    posizione = c.x;
  } else {
    if (c.qi == 0.0 && c.qf == 0.0) return 1;
    posizione = c.xf;
  }
  // Without a profile there is no end to compare with, so any load that is not null passes.
  if (profilo.Vuota()) return 0;
  const double ultimo = profilo.Ultimo()->x;
  // The abscissae may still be reversed here: on a profile ending at 10, xi = 12 with xf = 8 is
  // caught only by this test.
  if (c.tipo == 0 && LunghezzaMinore(ultimo, c.xi)) return 2;
  return LunghezzaMinore(ultimo, posizione) ? 2 : 0;
}

// Every code other than 1 gets the position text, 0 included, so ask only after a check has
// failed.
const char* MessaggioControlloCarico(int codice) {
  return codice == 1 ? "Carico con componenti nulle" : "Posizione carico esterna alla struttura";
}



std::string TestoCondizione(const CondizioneCarico& c) {
  static constexpr const char* sigle[] = {" (P)", " (Pns)", " (V)", " (Vtf)"};
  std::string testo(c.nome);
  // The type indexes the table; a value outside 0 to 3 leaves the bare name.
  if (c.tipo >= 0 && c.tipo < 4) testo += sigle[c.tipo];
  return testo;
}

bool CondizioneVariabile(const CondizioneCarico& c) { return c.tipo == 2 || c.tipo == 3; }

// Name and group are not compared: a change to them alone returns false.
bool CondizioneCambiataPerCombinazioni(const CondizioneCarico& prima, const CondizioneCarico& dopo) {
  return prima.tipo != dopo.tipo || prima.psi0 != dopo.psi0 || prima.psi1 != dopo.psi1 || prima.psi2 != dopo.psi2;
}

std::span<const RigaPsi> TabellaPsi() {
  // The N.T.C. 2008 values for variable actions.
  static constexpr RigaPsi righe[] = {
      {"Categoria A  Ambienti ad uso residenziale", 0.7, 0.5, 0.3},
      {"Categoria B  Uffici", 0.7, 0.5, 0.3},
      {"Categoria C  Ambienti suscettibili di affollamento", 0.7, 0.7, 0.6},
      {"Categoria D  Ambienti ad uso commerciale", 0.7, 0.7, 0.6},
      {"Categoria E  Biblioteche, archivi, magazzini e ambienti ad uso industriale", 1.0, 0.9, 0.8},
      {"Categoria F  Rimesse e parcheggi (per autoveicoli di peso . 30 kN)", 0.7, 0.7, 0.6},
      {"Categoria G  Rimesse e parcheggi (per autoveicoli di peso > 30 kN)", 0.7, 0.5, 0.3},
      {"Categoria H  Coperture", 0.0, 0.0, 0.0},
      {"Vento", 0.6, 0.2, 0.0},
      {"Neve (a quota . 1000 m s.l.m.)", 0.5, 0.2, 0.0},
      {"Neve (a quota > 1000 m s.l.m.)", 0.7, 0.5, 0.2},
      {"Variazioni termiche", 0.6, 0.5, 0.0},
  };
  // The rows have static storage, so the span stays valid after the return.
  return righe;
}

