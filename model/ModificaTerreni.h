#pragma once
// What the soil dialogs decide: which soils are in use, the soil "Aggiungi"
// offers, deleting a soil with the references that follow it, the change bits
// of an edited soil, the editor's check on "Accetta" and its derived moduli.
#include <string>

#include "geometry/Terreno.h"

struct Progetto;

// A stratum or a fill layer of the block refers to soil k.
bool TerrenoInUso(const Progetto& p, int k);

// The soil "Aggiungi" offers: the record's defaults named "Terreno n" (n the
// number it will get); with soils already there, its fill colour is the last
// one's less 100, never below black.
TERRENO NuovoTerreno(const Progetto& p);

// Removes soil k and moves the strata and fill layers on later soils down by
// one. Refused (false, nothing changed) for the only soil, a soil in use or
// an index outside the soils.
bool EliminaTerreno(Progetto& p, int k);

// The change bits of a soil edited from `prima` to `dopo`. A change of the
// strength values invalidates the results when the soil is in use, a change
// of the deformability values the displacement models (`azzeraModelli`):
// both together give both, never the plain "modified" alone.
int BitsModificaTerreno(const TERRENO& prima, const TERRENO& dopo, bool inUso, bool* azzeraModelli);

// The editor's check on "Accetta": a wall friction above the friction angle
// and an adhesion above the cohesion become 0; then the message that keeps
// the editor open, empty when the soil may be accepted. A name is required
// (blanks alone are none).
std::string ControllaTerreno(TERRENO& t);
inline constexpr const char* MESSAGGIO_TERRENO_SENZA_NOME = "Attenzione!! Manca la descrizione del terreno!";

// The moduli derived from each other (γ the unit weight, Vs in m/s):
// G = E/(2(1 + ν)) and Vs = √(G·10⁴·9.81/γ); E = 2G(1 + ν) and Vs likewise;
// G = Vs²·γ/9.81·10⁻⁴ and E. A velocity needs a unit weight: without one Vs
// is left as it was.
void DerivaDaModuloE(TERRENO& t);
void DerivaDaModuloG(TERRENO& t);
void DerivaDaVelocita(TERRENO& t);

// The values shown beside a stratum or the block's fill: γ and γs without
// decimals, φ in degrees, c; each with its unit label, γ only when `unitaPeso`.
struct ValoriTerreno {
  std::string g, gs, fi, c;
};
ValoriTerreno ValoriMostrati(const TERRENO& t, bool unitaPeso);
