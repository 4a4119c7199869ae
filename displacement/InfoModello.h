#pragma once
// What "Informazioni Modello" shows of a model: its size, and its volume per
// unit length and weight in the project's units.
#include <string>

class cModello;

struct InfoModello {
  std::string titolo;  // "Informazioni Modello * " and the model's label
  int blocchi = 0;
  int travi = 0;
  int winkler = 0;
  int interfacce = 0;
  std::string volumePeso;  // "V = 3.75 [mc]   W = 75.25 [kg]", in the project's units
};

InfoModello CalcolaInfoModello(const cModello& m);
