#pragma once
// The texts of the static analysis summary of the current model ("Risultati
// statica"): loads, reinforcement resultant and extreme block displacements
// of the static and the seismic phase, the method, the multiplier lines and
// the counts of reinforcements pulled out or broken. Numbers have 3 decimals
// and no unit conversion: displacements in cm (stored in m), loads in kg.
// Every text is filled at every call, so nothing of another model stays.
#include <string>

class cModello;

struct SintesiStatica {
  // Index 0 the static column, 1 the seismic one; x then y.
  std::string carico[2][2];       // Label10/Label11, Label13/Label14
  std::string risultante[2];      // Label16, Label17
  std::string minimo[2][2];       // Label6/Label8, Label7/Label9
  std::string massimo[2][2];      // Label25/Label23, Label24/Label22
  std::string metodo;             // Label12
  std::string messaggio1;         // Label20
  std::string messaggio2;         // Label21
  bool rossa[2] = {};             // the headings "Statica" and "Sismica" in red
  // Label31, Label32, Label33; only shown when `informazioni` is set (the
  // page keeps what it showed while no static results are at hand).
  bool informazioni = false;
  std::string sfilamentoTotale, sfilamentoParziale, rottura;
  bool vuota = true;              // no static results: "--" and "Analisi non eseguita"
};

// The summary of `m` (null: none). Recomputes the model's state record for
// the static phase. `collasso`: the option "Calcolo a collasso".
SintesiStatica CalcolaSintesiStatica(cModello* m, int collasso);
