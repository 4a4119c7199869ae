#pragma once
// What the load and condition dialogs decide about a load or a condition,
// apart from the controls: the "extend" commands of a distributed load, the
// checks of the load dialog's confirmation, the text of a condition in the
// lists, the table of recommended ψ values, and the load computations the
// load browser runs after each change.
//
// Lengths in m; the upstream profile is taken in increasing x.
#include <span>
#include <string>

#include "model/Carichi.h"

class LPointR;
struct Progetto;

// Xi = 0, Xf = the abscissa of the profile's last point. An empty profile
// leaves the load as it is.
void EstendiCaricoProfilo(CaricoProfilo& c, const LPointR& profilo);
// Spreads the load over the profile segment that holds its midpoint: before
// the first point from 0 to that point, beyond the last point over the last
// segment; a one-point profile as EstendiCaricoProfilo.
void EstendiCaricoTratto(CaricoProfilo& c, const LPointR& profilo);
// A distributed load with Xi > Xf gets them exchanged (Qi and Qf stay).
void OrdinaAscisseCarico(CaricoProfilo& c);
// The load dialog's confirmation: orders the abscissae, then gives the
// message that keeps the dialog open ("Carico con componenti nulle!",
// "Ascisse coincidenti!") or null when the load may be accepted.
const char* ErroreConfermaCarico(CaricoProfilo& c);

// The check a load passes before the browser stores it: 0 accepted, 1 both
// components 0, 2 beyond the last profile point (compared at 1e-4 m; loads
// left of the first point are not checked).
int ControlloCaricoBrowser(const CaricoProfilo& c, const LPointR& profilo);
const char* MessaggioControlloCarico(int codice);


// Condition name followed by " (P)", " (Pns)", " (V)" or " (Vtf)" by its type.
std::string TestoCondizione(const CondizioneCarico& c);
// 2 and 3: the variable actions, which have ψ factors and a group.
bool CondizioneVariabile(const CondizioneCarico& c);
// True when what the combinations are made from changed: the type or a ψ.
bool CondizioneCambiataPerCombinazioni(const CondizioneCarico& prima, const CondizioneCarico& dopo);
inline constexpr const char* MESSAGGIO_RIGENERA_COMBINAZIONI =
    "Per rendere efficaci le modifiche apportate alle condizioni\noccorre rigenerare le combinazioni.";

// The recommended ψ values of the variable actions (fixed in the program).
struct RigaPsi {
  const char* categoria;
  double psi0, psi1, psi2;
};
std::span<const RigaPsi> TabellaPsi();
