#pragma once
// What the picture beside the water-table table shows, without the widget:
// the box of the ground line, the block and the water-table points of the open
// project, in logical units (metres times the drawing scale), with the
// outline editor's margins.
#include "model/ContornoBlocco.h"

// The smallest extents when there is nothing to show.
VistaContorno CalcolaVistaFalda(double scala);
