#pragma once
// The result windows that the graphics window opens beside its drawings, and
// the pop-ups that follow its mouse, its combination and its surface. The
// graphics window cannot see this folder: the application installs them into
// its hooks once, at start-up.
void InstallaFinestreGrafica();
