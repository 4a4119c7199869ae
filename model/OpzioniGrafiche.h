#pragma once
// Drawing options (`OpzioniGrafiche`, 216 bytes) and drawing fonts
// (`FontDisegno`, 2568 bytes), both saved with the project as these file
// images. A new project keeps the options and zeroes the fonts; a
// default-constructed record holds the values the program starts with.
//
// Units: the dimension offsets are logical units (cm of the drawing), the
// dimension-line abscissa and the grid steps are m; load scales are the load
// drawn 1 m long (0 stands for 1000). Colours are window-system colour values
// (red in the low byte).
#include <cstddef>
#include <cstdint>

#include "platform/CanvasTipi.h"

class ScrittoreBinario;
class LettoreBinario;

struct OPZIONI_GRAFICHE {
  static constexpr size_t Dimensione = 216;  // file image, fixed by the project file

  // Reserved; project files older than the separate caption lists keep here
  // the number of 280-byte caption records that follow the font record.
  int32_t DidascalieVecchioFormato = 0;
  int32_t MostraDidascalie = 1;  // graphics and graphical-input windows
  int32_t Riservato8 = 0;
  int32_t Riservato12 = 1;
  int32_t MostraValoriCarichi = 1;
  int32_t ScalaAutomatica = 1;
  double ScalaCarichiConcentrati = 1000.0;
  double ScalaCarichiDistribuiti = 1000.0;
  double DistanzaQuoteOrizzontali = 100.0;
  double DistanzaQuoteVerticali = 100.0;
  double DistanzaQuoteOrizzontaliSuccessive = 50.0;
  double DistanzaQuoteVerticaliSuccessive = 50.0;
  int32_t QuotatureTotali = 1;        // graphics window
  int32_t QuotatureParziali = 0;
  int32_t QuotatureTotaliInput = 0;   // graphical input window
  int32_t QuotatureParzialiInput = 0;
  int32_t QuotaStrati = 0;
  int32_t MostraEtichetteTerreni = 1;
  int32_t FillaturaTerreni = 1;
  int32_t IndicaQuoteRinforzi = 1;
  int32_t QuotaLunghezzeRinforzi = 0;
  // filler at 108
  double AscissaLineaQuote = 0.25;
  double PassoGrigliaX = 1.0;
  double PassoGrigliaY = 1.0;
  int32_t SnapAttivo = 1;
  int32_t GrigliaVisibile = 1;
  int32_t ColoreGriglia = 0xC0C0C0;
  int32_t EtichetteValoriProgetto = 0;  // 0 characteristic values, 1 design values
  uint8_t Riservati152[8] = {};
  double ScalaDeformata = 1.0;
  double ScalaSforziRinforzi = 1.0;
  double ScalaTensioniInterfaccia = 1.0;
  double AmpiezzaDiagramma = 1.0;         // check views
  double AmpiezzaDiagrammaModello = 1.0;  // displacement-model views
  int32_t TipoDiagramma = 0;              // 0 forces, 1 utilisation
  int32_t MostraIndeformata = 0;
  int32_t MostraNodi = 1;
  int32_t Riservato212 = 0;

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const OPZIONI_GRAFICHE& o) const;  // field by field, fillers aside
  // False on a short or failed stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

// The fonts of one view of the drawings (128 bytes).
// A logical font whose height is 0 is one not yet chosen.
struct FONT_VISTA {
  LOGFONT testo;
  LOGFONT quote;
  TColor coloreTesto = 0;
  TColor coloreQuote = 0;
};

struct FONT_DISEGNO {
  static constexpr size_t Dimensione = 2568;  // file image, fixed by the project file
  static constexpr int NumeroViste = 20;

  FONT_VISTA viste[NumeroViste];
  uint8_t riservati[8] = {};

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const FONT_DISEGNO& o) const;  // field by field, fillers aside
  bool Leggi(LettoreBinario& r);
};
