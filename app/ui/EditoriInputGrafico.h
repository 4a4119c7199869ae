#pragma once
// Lends the graphical input window the editors of the main window that its
// modify command opens (ground profile, water table, block, centres grid)
// and the refresh of the ground-profile window.
void InstallaEditoriInputGrafico();
