/*
 * Turns the eigenvalues and participations of a model into table cells and total texts. Access
 * goes through Risultati, which gives null unless `modale` is set; RigheAutovalori is then 0, and
 * CellaTabellaAutovalori, which checks its row against that count, can afterwards use the results
 * without a null test.
 */
#include "displacement/Autovalori.h"

#include <cmath>
#include <numbers>

#include "controls/Unita.h"
#include "displacement/Modello.h"

namespace {

// The order here must match the cases of CellaTabellaAutovalori, which fills the columns by
// number.
constexpr ColonnaAutovalori COLONNE[COLONNE_AUTOVALORI] = {
    {"N°", 1, 2, 40, 1},         {"Lamda", 0, 6, 89, 2},      {"Omega", 0, 6, 96, 2},
    {"T(sec)", 0, 6, 96, 2},     {"f(Hz)", 0, 6, 85, 2},      {"Part X (%)", 0, 2, 64, 2},
    {"Part Y (%)", 0, 2, 64, 2}, {"Part R (%)", 0, 2, 64, 2},
};

const RISULTATI_MODELLO* Risultati(const cModello& m) { return m.modale ? m.risultati.get() : nullptr; }

}  // namespace

ValoriModo CalcolaModo(double lambda) {
  ValoriModo v;
  v.omega = lambda > 0 ? std::sqrt(lambda) : 0.0;
  // A lambda of 39.478 gives omega 6.283, a period of 1 s and 1 Hz. The fixed period for a tiny
  // omega avoids a division by zero here and keeps the frequency finite.
  v.periodo = v.omega > OMEGA_MINIMA ? 2.0 * std::numbers::pi / v.omega : PERIODO_SENZA_OMEGA;
  v.frequenza = 1.0 / v.periodo;
  return v;
}

const ColonnaAutovalori* ColonnaTabellaAutovalori(int c) {
  return c >= 1 && c <= COLONNE_AUTOVALORI ? &COLONNE[c - 1] : nullptr;
}

int RigheAutovalori(const cModello& m) {
  const RISULTATI_MODELLO* r = Risultati(m);
  return r ? r->autovalori.Dimensione() : 0;
}

CellaAutovalori CellaTabellaAutovalori(const cModello& m, int c, int r) {
  if (r < 1 || r > RigheAutovalori(m) || !ColonnaTabellaAutovalori(c)) return {};
  const RISULTATI_MODELLO& ris = *m.risultati;
  const double lambda = *ris.autovalori[r - 1];
  const ValoriModo v = CalcolaModo(lambda);
  switch (c) {
    case 1: return {CellaAutovalori::INTERO, static_cast<double>(r)};
    case 2: return {CellaAutovalori::REALE, lambda};
    case 3: return {CellaAutovalori::REALE, v.omega};
    case 4: return {CellaAutovalori::REALE, v.periodo};
    case 5: return {CellaAutovalori::REALE, v.frequenza};
    default: break;
  }
  if (r > ris.partecipazione.Numero()) return {};
  const cPoint3D& p = *ris.partecipazione[r - 1];
  // Only columns 6 to 8 get here, so the last choice is column 8, the rotation. A share of 0.4567
  // is shown as 45.67.
  const double quota = c == 6 ? p.x : c == 7 ? p.y : p.z;
  return {CellaAutovalori::REALE, quota * 100.0};
}

std::array<std::string, 3> TestiMassePartecipanti(const cModello* m) {
  cPoint3D somma;
  // Without a model or modal results the loop is skipped and the three sums stay 0.
  if (const RISULTATI_MODELLO* r = m ? Risultati(*m) : nullptr)
    for (int i = 0; i < r->partecipazione.Numero(); ++i) {
      const cPoint3D& p = *r->partecipazione[i];
      somma.x += p.x;
      somma.y += p.y;
      somma.z += p.z;
    }
  const auto testo = [](const char* asse, double s) {
    return std::string(asse) + "=  " + FormattaValore(s * 100.0, UDIM, 2) + " %";
  };
  return {testo("X", somma.x), testo("Y", somma.y), testo("R", somma.z)};
}
