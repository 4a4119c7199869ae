/*
 * Defines Condiviso, starting at 0, for the header's extern declaration.
 */
#include "controls/Valori.h"

int Condiviso = 0;
