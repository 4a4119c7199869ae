#pragma once
// The texts of the compound, double-wedge and critical-mechanism result
// windows, read from the open project's stored results. The windows only lay
// them out. Any combination, row or surface outside what the results hold
// gives empty texts: a window left open over discarded results never reads
// past an array.
#include <string>

#include "geometry/Lista.h"
#include "platform/CanvasTipi.h"

class cSuperficieScorrimento;

// A cell: its text and whether it is written in red (a failing factor).
struct CellaRisultato {
  std::string testo;
  bool rosso = false;
};

// The design combinations the results can be browsed by.
int NumeroCombinazioniRisultati();
// "n - sigla" with the seismic suffix; empty for no such combination.
std::string TestoCombinazione(int combinazione);
// The required compound factor: the seismic one for a seismic combination.
double FsCompostaRichiesto(int combinazione);

// Compound results, one row (0-based) per compound surface; columns 1 to 8.
CellaRisultato CellaComposta(int colonna, int riga, int combinazione);

struct SommarioComposte {
  std::string minimoCombinazione = "---";
  std::string richiesto = "---";
  std::string minimoAssoluto = "---";
  std::string combinazione;
  bool verificato = false;  // the indicator is green
};
SommarioComposte CalcolaSommarioComposte(int combinazione);

// What a row of the double-wedge window designates. Mode 0: combination r and
// double-wedge surface r; mode 1: the pair's combination and compound surface.
struct RigaSuperficie {
  int combinazione = -1;
  int indice = -1;  // in its array
  cSuperficieScorrimento* superficie = nullptr;
};
RigaSuperficie RigaDoppioCuneo(int modo, int riga, const Lista<TPoint>& coppie);
// Columns 1 to 6 of the double-wedge window; the volume is the area of the
// sliding mass (MassaScorrimento: a circle stored without one shows the mass
// its arc closes, as the views draw it).
std::string CellaDoppioCuneo(const RigaSuperficie& r, int colonna);

// The critical surface and combination of each mechanism, taken once.
struct StatoSintesi {
  int superficie = -1;  // compound surface
  int combinazione = -1;
  int doppioCuneo = -1;  // double-wedge surface with the largest force
  int combinazioneSforzo = -1;  // planar wedge: combination with the largest sum
  double somma = 0.0;
};
StatoSintesi CalcolaSintesi();
// Rows 0 to 2, columns 1 to 4 of "Meccanismi e combinazioni critiche".
std::string CellaSintesi(const StatoSintesi& s, int colonna, int riga);
