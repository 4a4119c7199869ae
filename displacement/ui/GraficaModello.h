#pragma once
// The graphics window's displacement-model views wired to the model: the
// drawings draw and load through VisteModello, and the window's buttons and
// picks open the model windows. Called once at start-up, after the graphics
// window's other result windows are installed.
void InstallaGraficaModello();
