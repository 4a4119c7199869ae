#pragma once
// The time histories of the current model's dynamic displacements, one pair
// of series per analysed accelerogram, read from the _Disp files.
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/LPointR.h"
#include "platform/CanvasTipi.h"

struct SerieSpostamentiDinamici {
  std::string nome;     // the accelerogram's name, as the model shows it
  TColor colore = 0;    // by the accelerogram's place among those read
  LPointR minimi;       // time, -100 x the step's smallest displacement (cm)
  LPointR massimi;      // time, -100 x the step's largest displacement (cm)
};

// Colour of the k-th accelerogram read: black past the table's end.
TColor ColoreSerieSpostamenti(int k);

// One entry per analysed accelerogram of the current model whose _Disp file
// opens; a file that does not open is skipped and takes no colour, a step
// that cannot be read ends its series. The model's current accelerogram is
// put back. Empty when there is no current model.
std::vector<SerieSpostamentiDinamici> LeggiSerieSpostamentiDinamici(const std::filesystem::path& progetto);
