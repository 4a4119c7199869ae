#pragma once
// Options for generating and analysing displacement models: one global record
// saved with the project as its 184-byte file image. The fields without a
// control belong to the external solver and are carried unchanged.
//
// Units: time step in seconds, connection-element length in cm (the generator
// converts it to m). Flags are 0/1 ints.
#include <cstddef>
#include <cstdint>
#include <string>

class ScrittoreBinario;
class LettoreBinario;

struct OPZIONI_MODELLO {
  static constexpr size_t Dimensione = 184;  // file image, fixed by the project file

  // A default-constructed record holds the defaults (and 0 in the last field).
  int32_t Solutore0 = 3;                  // [0]
  int32_t MetodoStatico = 0;              // [4] 0 Newton-Raphson, 1 Arc Length Method, 2 Eulero
  int32_t MetodoDinamico = 0;             // [8] 0 Newmark, 1 Wilson, 2 Differenze Centrali, 3 Riemann
  int32_t MetodoModi = 0;                 // [12] 0 Iterazione Inversa, 1 Diretta, 2 Jacobi, 3 Sturm, 4 Lanczos
  double NumeroPassiCarico = 20.0;        // [16]
  double TolleranzaEnergia = 0.0001;      // [24]
  double TolleranzaCaricoTotale = 0.001;  // [32]
  double TolleranzaCaricoPasso = 0.05;    // [40]
  double Solutore48 = 0.01;               // [48]
  double Solutore56[3] = {};              // [56]
  int32_t MaxLoopEquilibrio = 100;        // [80]
  int32_t GrandiSpostamenti = 1;          // [84] copied into every new model
  int32_t RiduzioneG = 0;                 // [88] copied into every new model
  int32_t Solutore92[4] = {};             // [92]
  int32_t Solutore108 = 1;                // [108]
  int32_t Solutore112 = 0;                // [112]
  int32_t CalcoloACollasso = 0;           // [116]
  double Solutore120 = 40.0;              // [120]
  double PassoTempo = 0.001;              // [128] s
  int32_t Solutore136 = 4;                // [136]
  int32_t IntegrazioneTensioni = 0;       // [140] 0 Gauss, 1 Lobatto, 2 Newton-Cotes; copied into new models
  int32_t GenerazioneBlocchi = 1;         // [144] 0 Orizzontale, 1 Verticale, 2 Obliquo
  int32_t LunghezzaConnessioneImposta = 1;   // [148] the first element of a reinforcement takes the length below
  double LunghezzaConnessione = 8.0;      // [152] cm
  int32_t BlocchiPrincipale = 10;         // [160]
  int32_t BlocchiSecondaria = 1;          // [164]
  int32_t PuntiSpigolo = 0;               // [168]
  int32_t TrascuraTangenzialiVerticali = 0;  // [172]
  int32_t TrascuraRotazione = 0;          // [176]
  int32_t Riservato180 = 0;               // [180] no meaning; kept by the defaults, stored by the file
};

extern OPZIONI_MODELLO& OpzioniModello;  // part of the open project (model/Progetto.h), which defines it

// Every field to its default except the last, which keeps its value.
void InizializzaOpzioniModello(OPZIONI_MODELLO* o);
// The 184 bytes, field by field; returns 1.
int ScriviOpzioniModello(const OPZIONI_MODELLO* o, ScrittoreBinario& w);
// The stored image, for the protected edits (platform/ImmagineSalvata.h).
inline void ScriviImmagine(ScrittoreBinario& w, const OPZIONI_MODELLO& o) { ScriviOpzioniModello(&o, w); }
// Reads the 184 bytes; 1 on success, 0 on a short or failed stream, the record
// then unchanged.
int LeggiOpzioniModello(OPZIONI_MODELLO* o, LettoreBinario& r);

// Block counts the generation accepts: the cut positions of one direction
// are at most 100 values.
inline constexpr int BLOCCHI_PRINCIPALE_MINIMI = 2;
inline constexpr int BLOCCHI_PRINCIPALE_MASSIMI = 30;
inline constexpr int BLOCCHI_SECONDARIA_MINIMI = 1;
inline constexpr int BLOCCHI_SECONDARIA_MASSIMI = 100;

// "A" of the model options: the main direction gets 10 blocks when the blocks
// are not horizontal, else one per reinforcement (within the limits); the
// secondary direction 1.
void ImpostaBlocchiAutomatici(OPZIONI_MODELLO& o, int rinforzi);
// 1 when both block counts lie within their limits; else 0 with the Italian
// reason in `errore`.
int ControllaBlocchiModello(const OPZIONI_MODELLO& o, std::string* errore = nullptr);
