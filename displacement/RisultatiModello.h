#pragma once
// The results summary of a model (`RISULTATI_MODELLO`), kept in its .mgr
// file, and the state record that counts interfaces and reinforcements by
// state (`cStatusModello`).
//
// Summary in the file: int32 phases; eleven doubles (two values, the three
// ranges, the multiplier, the reinforcement resultants of both phases);
// eight points (min and max of the static phase, of the seismic phase, of a
// third group, the static load, the seismic load increment); int32 method;
// int32 converged flags of phase 1 and 2; double multiplier again (the one
// kept); the mode shapes (matrix form); the eigenvalues (`Vettore`); the
// participations (int32 n, three doubles each). Displacements in m, loads in kg.
#include <cstddef>
#include <cstdint>
#include <string>

#include "geometry/Lista.h"
#include "geometry/Matrice.h"
#include "geometry/PointR.h"
#include "geometry/Vettore.h"

class cModello;
class ScrittoreBinario;
class LettoreBinario;

class RISULTATI_MODELLO {
public:
  cModello* owner = nullptr;
  int32_t fasi = 0;             // 1 static only, 2 static then seismic
  double valori[2] = {};
  double rangeFase1[2] = {};
  double rangeFase2[2] = {};
  double range3[2] = {};
  double moltiplicatore = -1.0; // load multiplier reached
  double sforzoRinforzi[2] = {};
  PointR minFase1, maxFase1, minFase2, maxFase2, min3, max3;
  PointR caricoFase1;           // total load of the static phase
  PointR caricoFase2;           // load increment of the seismic phase
  int32_t metodo = -1;          // 0 Newton-Raphson, 1 Arc Length Method, 2 Eulero
  int32_t convergenza[2] = {};  // phase 1, phase 2 reached equilibrium
  Matrice modi;                 // mode shapes, one column per mode
  Vettore autovalori;           // omega squared of each mode
  Lista<cPoint3D> partecipazione;

  explicit RISULTATI_MODELLO(cModello* m = nullptr);
  void Reimposta();
  void Svuota();

  // Smallest (into *minimo) and largest displacement component 0 (x) or 1 (y)
  // of the static phase for a single phase, else of the seismic one.
  double MinMaxSpostamento(int componente, double* minimo) const;
  PointR CaricoTotale() const;
  std::string NomeMetodo() const;

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r);
};

// Interfaces by kind and state, reinforcements by the state of their springs
// and connection element.
struct cStatusModello {
  int32_t interfacceTipo1 = 0;
  int32_t interfacceTipo2 = 0;
  int32_t tipo1Stato[3] = {};  // tipo 1 in state 2, 0, 1
  int32_t tipo2Stato[3] = {};  // tipo 2 in state 2, 0, 1
  Lista<int> rinforziScorrenti;          // every spring slips
  Lista<int> rinforziParzialmenteScorrenti;  // at least half (not all) slip
  Lista<int> rinforziSnervati;           // the connection element yielded
};
