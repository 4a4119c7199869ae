#pragma once
// Analysis options of the project (`OpzioniAnalisi`, 248 bytes) and the
// advanced options of the analysis (`OpzioniAvanzate`, 32 bytes).
//
// The byte layout is the file image in the project file: little-endian int32
// and doubles, with 4-byte fillers (written as zeros) before doubles that
// would otherwise sit off an 8-byte boundary. The `parametro...` slots are
// parameters of the analysis run that produced the stored results: they are
// kept, compared and imported, but nothing in this program computes with
// them. Their suffix is their byte offset.
//
// A default-constructed record holds the values the program starts with
// (the defaults routine applied to a zeroed record).
#include <cstddef>
#include <cstdint>
#include <cstdio>

class ScrittoreBinario;
class LettoreBinario;

struct OPZIONI_ANALISI {
  static constexpr size_t Dimensione = 248;  // file image, fixed by the project file

  int32_t metodoSpinta = 0;    // 0 Culmann (the only value the dialogs give)
  int32_t metodoPortanza = 1;  // 0 Terzaghi, 1 Meyerhof, 2 Hansen, 3 Vesic
  int32_t metodoStabilita = 1; // 0 Fellenius, 1 Bishop, 2 Janbu, -1 none
  // filler at 12
  double coeffIntensitaSismica = 7.0;  // percent of g, D.M. 1996 codes
  double parametro24 = 0.0;
  // Required safety factors of the D.M. 1996 codes.
  double fsRibaltamento = 1.5;
  double fsScorrimento = 1.3;
  double fsPortanza = 2.0;
  double fsStabilitaGlobale = 1.3;
  double parametro64 = 1.0;
  int32_t parametri72[4] = {0, 0, 0, 1};  // 72, 76, 80, 84
  double parametro88 = 0.0;
  double parametro96 = 2.0;
  int32_t parametri104[9] = {0, 25, 0, 1, 0, 0, 0, 0, 0};  // 104 .. 136
  // filler at 140
  double parametro144 = 50.0;
  double fsStabilitaGlobaleSismica = 1.3;  // D.M. 1996
  double fsComposta = 1.3;                 // compound stability, static combinations
  double fsCompostaSismica = 1.3;          // compound stability, seismic combinations
  int32_t formaSuperficie = 1;             // 1 circle, 4 logarithmic spiral, 0 none
  int32_t incrementaSuperfici = 0;         // more surfaces with depth
  int32_t escludiPrimoRinforzo = 0;        // skip circles through the top reinforcement
  int32_t parametri188[2] = {0, 0};        // 188, 192: left alone by the defaults routine
  // filler at 196
  double parametri200[4] = {0, 0, 0, 0};   // 200 .. 224: left alone by the defaults routine
  int32_t meccanismoPlanare = 1;
  int32_t meccanismoDoppioCuneo = 1;
  int32_t meccanismoRotazionale = 1;
  // filler at 244

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const OPZIONI_ANALISI& o) const;  // field by field, fillers aside
  // False on a short or failed stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

// Resets the fields of a new project; `parametri188` and `parametri200` keep
// whatever they hold.
void InizializzaOpzioniAnalisi(OPZIONI_ANALISI& o);

// 1 when every int and double slot is equal (doubles compared with ==), else 0.
int ConfrontaOpzioniAnalisi(const OPZIONI_ANALISI& a, const OPZIONI_ANALISI& b);

// Text form of the converted file of the earlier program: seven lines (six
// with modoImporta 1, which also forces the circular surface shape). False
// when a line is missing or malformed; the record is then unchanged.
bool LeggiOpzioniAnalisiTesto(OPZIONI_ANALISI& o, FILE* f, int modoImporta);

struct OPZIONI_AVANZATE {
  static constexpr size_t Dimensione = 32;  // eight int32 in the project file

  int32_t ricercaSquilibrio = 1;          // 0 minimum safety factor, 1 largest force imbalance
  int32_t superficieBilineare = 1;        // 0 generic surface, 1 bilinear (on the first reinforcement)
  int32_t soloSpostamentiOrizzontali = 1;
  int32_t contaRisvolto = 1;              // the wrap counts in the resistance diagram
  int32_t resistenzaMinima = 1;           // 0 pull-out only, 1 least of pull-out and sliding
  int32_t verificaRisvoltoSuperiore = 1;
  int32_t sforziCrescenti = 1;            // 0 automatic, 1 increasing with depth
  int32_t riservato = 0;

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const OPZIONI_AVANZATE& o) const;  // field by field, fillers aside
  bool Leggi(LettoreBinario& r);
};

void InizializzaOpzioniAvanzate(OPZIONI_AVANZATE& o);
bool LeggiOpzioniAvanzate(OPZIONI_AVANZATE& o, LettoreBinario& r);
void ScriviOpzioniAvanzate(const OPZIONI_AVANZATE& o, ScrittoreBinario& w);
