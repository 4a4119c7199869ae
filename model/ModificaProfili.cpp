/*
 * Edits the point lists of the ground profile and the water table, and words the slope of a
 * profile segment. Table rows are range-checked before they become 0-based indices, so a refused
 * row changes nothing. Inserting and the slope text treat the origin as the point before the
 * first. The profile keeps its last point, while the water table may be emptied.
 */
#include "model/ModificaProfili.h"

#include <cmath>

#include "controls/Unita.h"
#include "model/Superficie.h"

namespace {

constexpr double X_MINIMA_INSERIMENTO = 0.01;
constexpr double GRADI = 57.29577951308232;

bool RigaValida(const LPointR& l, int riga) { return riga >= 1 && riga <= l.Numero(); }

PointR Precedente(const LPointR& l, int i) { return i > 0 ? *l[i - 1] : PointR{0, 0}; }

PointR Medio(const PointR& a, const PointR& b) { return PointR{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

void AggiungiPuntoProfilo(LPointR& profilo) {
  const PointR ultimo = profilo.Vuota() ? PointR{0, 0} : *profilo.Ultimo();
  profilo.Aggiungi(ultimo.x + 1.0, ultimo.y);
}

bool InserisciPuntoProfilo(LPointR& profilo, int riga) {
  if (!RigaValida(profilo, riga)) return false;
  const int i = riga - 1;
  if (profilo[i]->x <= X_MINIMA_INSERIMENTO) return false;
  // Row 1 with the first point at (4, 2) gets (2, 1), halfway from the origin; the old point moves
  // to row 2.
  profilo.Inserisci(i, Medio(Precedente(profilo, i), *profilo[i]));
  return true;
}

bool EliminaPuntoProfilo(LPointR& profilo, int riga) {
  if (profilo.Numero() <= 1 || !RigaValida(profilo, riga)) return false;
  profilo.Elimina(riga - 1);
  return true;
}

std::string TestoInclinazioneProfilo(const LPointR& profilo, int i) {
  if (i < 0 || i >= profilo.Numero()) return {};
  const PointR d = *profilo[i] - Precedente(profilo, i);
  // A vertical segment has no slope to show.
  if (d.x == 0) return FormattaValore(std::atan2(d.y, d.x) * GRADI, UDIM, 2) + " (---)";
  // The arctangent of the ratio ignores direction: d = (-2, 1) gives about -26.57 degrees, not
  // 153.43, so the angle keeps the sign of the -50 percent beside it.
  const double m = d.y / d.x;
  return FormattaValore(std::atan(m) * GRADI, UDIM, 2) + " (" + FormattaValore(100 * m, UDIM, 2) + ")";
}

void InserisciPuntoFalda(LPointR& falda, int riga) {
  if (falda.Vuota()) {
    falda.Inserisci(0, PointR{1.0, 0.0});
    return;
  }
  if (!RigaValida(falda, riga)) return;
  const int i = riga - 1;
  falda.Inserisci(i, Medio(Precedente(falda, i), *falda[i]));
}

bool EliminaPuntoFalda(LPointR& falda, int riga) {
  if (!RigaValida(falda, riga)) return false;
  falda.Elimina(riga - 1);
  return true;
}

void StratiDaCollocare(std::vector<cSuperficie>& strati) {
  // Only x carries the mark; y keeps its old value.
  for (cSuperficie& s : strati) s.puntoLontano.x = PUNTO_NON_COLLOCATO;
}
