#pragma once
// The chart of the current model's dynamic displacements, in a new chart
// window (any open one is closed first).
#include <filesystem>

class QWidget;

// Always 1; an accelerogram whose displacement file cannot be opened is left
// out. The chart belongs to `owner` and to the model it was drawn for: it
// closes with the model windows, and when another model becomes current.
int GraficoSpostamentiDinamici(QWidget* owner, const std::filesystem::path& progetto);
