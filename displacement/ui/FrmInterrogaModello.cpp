// Placeholder until the window is built.
#include "displacement/ui/FinestreModello.h"

void InterrogaModelloMostra(QWidget*, int, int, int, int, const Vettore*) {}
void InterrogaModelloFaccia(QWidget*, int) {}
void ChiudiInterrogaModello() {}
