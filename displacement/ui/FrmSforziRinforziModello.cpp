// Placeholder until the window is built.
#include "displacement/ui/FinestreModello.h"

void ApriSforziRinforziModello(QWidget*, int, const int*) {}
void SforziRinforziDinamicaMostraPasso(int) {}
