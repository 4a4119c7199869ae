// Placeholder until the window is built.
#include "displacement/ui/FinestreModello.h"

void ApriGestioneModelli(QWidget*) {}
void GestioneModelliMostraCorrente() {}
void GestioneModelliDopoGenerazione(int) {}
