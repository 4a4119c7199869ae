/*
 * Defines Tabella and returns the Condiviso that model defines.
 */
#include "controls/Valori.h"

// The header's extern gives this const external linkage.
const double Tabella[5] = {1, 2, 3, 4, 5};

int Leggi() { return Condiviso; }
