#pragma once
// The chart of the current model's dynamic displacements, in a new chart
// window (any open one is closed first).
#include <filesystem>

// Always 1; an accelerogram whose displacement file cannot be opened is left out.
int GraficoSpostamentiDinamici(const std::filesystem::path& progetto);
