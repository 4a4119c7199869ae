/*
 * Defines the Condiviso, starting at 1, that Leggi returns.
 */
#include "controls/Valori.h"

int Condiviso = 1;
