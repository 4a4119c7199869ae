// Placeholder until the window is built.
#include "displacement/ui/FinestreModello.h"

void ApriSpostamentiDinamica(QWidget*, const int*) {}
void SpostamentiDinamicaMostraPasso(int) {}
