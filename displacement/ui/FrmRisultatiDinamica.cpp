// Placeholder until the window is built.
#include "displacement/ui/FinestreModello.h"

void ApriRisultatiDinamica(QWidget*) {}
