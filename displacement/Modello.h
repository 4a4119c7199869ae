#pragma once
// The displacement model as far as the project, the menus and the model list
// need it: its key, the analyses the solver has run and the accelerograms
// analysed. The model's blocks, interfaces and elements, and its geometry,
// come with the readers of the model file.
#include <cstdint>

#include "geometry/Lista.h"

// The geometry of a model (materials, reinforcement lines, supports).
class cGeometria {
public:
  cGeometria() = default;
};

class cModello {
public:
  int32_t ID = 0;            // model ID in the model list
  int32_t combinazione = 0;  // design combination of the key
  int32_t tipo = 0;          // mechanism: 0 composite surface, 1 double wedge, 2 wedge
  int32_t superficie = 0;    // surface index of the key
  int32_t statica = 0;       // 1 when static results exist
  int32_t modale = 0;        // 1 when modal results exist
  int32_t dinamica = 0;      // 1 when dynamic results exist
  Lista<int> accelerogrammi;           // the accelerograms analysed
  int32_t accelerogrammaCorrente = -1;  // the one whose dynamic results are shown, -1 none

  cModello() = default;

  // How many of the three analyses have results (0 when none).
  int AnalisiPresenti() const { return statica + modale + dinamica; }
};
