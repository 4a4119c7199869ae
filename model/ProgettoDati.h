#pragma once
// The project's general record (`DatiProgetto`, 112 bytes) and its
// identification texts (`DatiGenerali`, 192 bytes), saved in the project file
// as these images. Both live in the open project (model/Progetto.h); the names
// below are references into it.
//
// The counts of `DatiProgetto` are the sizes of the project's arrays: every
// routine that resizes an array sets its count. The reinforcement count is a
// copy of the block's and the error count a copy of the stored errors', both
// refreshed by the file routines.
#include <cstddef>
#include <cstdint>

class ScrittoreBinario;
class LettoreBinario;

// Building codes.
enum Normativa : int32_t {
  NORMATIVA_DM88_TA = 0,  // "D.M. 1988 + D.M. 1996   Tens. Amm"
  NORMATIVA_DM88_SL = 1,  // "D.M. 1988 + D.M. 1996   Stato Limite"
  NORMATIVA_NTC08_A1 = 2,
  NORMATIVA_NTC08_A2 = 3,
  NORMATIVA_NTC18 = 4,
};

// Structure types.
enum TipoStruttura : int32_t {
  STRUTTURA_SPINTA = 0,          // retaining structure under earth thrust
  STRUTTURA_IMPATTO_COLATE = 1,  // debris-flow barrier
  STRUTTURA_IMPATTO_MASSI = 2,   // rockfall barrier
};

struct DATI_PROGETTO {
  static constexpr size_t Dimensione = 112;  // file image, fixed by the project file

  int32_t tipoCalcolo = 0;       //   0  0 "Verifica", 1 "Progetto"
  int32_t numeroTipologie = 0;   //   4  reinforcement types
  int32_t numeroRinforzi = 0;    //   8  copy of the block's count
  int32_t numeroTerreni = 0;     //  12
  int32_t riservato16 = 0;       //  16  stored, never used
  int32_t riservato20 = 0;       //  20
  int32_t stratiPredefiniti = 0; //  24  1 after the default strata were made; nothing reads it
  int32_t numeroStrati = 0;      //  28
  int32_t riservato32 = 0;       //  32
  int32_t riservato36 = 0;       //  36
  int32_t numeroCarichi = 0;     //  40
  int32_t numeroCondizioni = 0;  //  44  load conditions counted (the array may hold spare ones)
  int32_t numeroCombinazioni = 0;  // 48  design combinations
  int32_t faldaPresente = 0;     //  52  "Falda presente"
  int32_t numeroErrori = 0;      //  56  copy of the stored error count
  int32_t risultatiPresenti = 0; //  60  set only by reading a file with results
  int32_t normativa = NORMATIVA_DM88_TA;  // 64
  int32_t riservato68 = 0;       //  68
  double inclinazioneValle = 0.0;  // 72  downstream ground, degrees
  double quotaValle = 0.0;       //  80  downstream ground above the foundation plane, m
  int32_t numeroCombinazioniBase = 0;  // 88
  int32_t lunghezzaRinforzi = 0; //  92  0 "Pari alla dimensione del blocco", 1 "Definita "
  int32_t coefficienteFpo = 0;   //  96  0 "Definito su singolo rinforzo", 1 "Da diagramma tipologia rinforzo"
  int32_t coefficienteFds = 0;   // 100  same two values
  int32_t tipoStruttura = STRUTTURA_SPINTA;  // 104
  int32_t riservato108 = 0;      // 108

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const DATI_PROGETTO& o) const;  // field by field, fillers aside
  // False on a short stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

struct DATI_GENERALI {
  static constexpr size_t Dimensione = 192;  // file image, fixed by the project file
  static constexpr size_t LunghezzaTesto = 32;  // each text, NUL included

  char progetto[LunghezzaTesto] = "Terra armata";
  char ditta[LunghezzaTesto] = {};
  char comune[LunghezzaTesto] = {};
  char progettista[LunghezzaTesto] = {};
  char direttoreLavori[LunghezzaTesto] = {};
  char impresa[LunghezzaTesto] = {};

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const DATI_GENERALI& o) const;  // field by field, fillers aside
  // False on a short stream; the record is then unchanged. A text that fills
  // its field is cut to keep the terminator.
  bool Leggi(LettoreBinario& r);
};

extern DATI_PROGETTO& DatiProgetto;
extern DATI_GENERALI& DatiGenerali;
