#pragma once
// The windows that show the stored results of slip surfaces and mechanisms
// read the results in place: the main window closes them all when the results
// are closed or discarded and when the project is replaced.
void ChiudiFinestreSuperfici();

// Installs these windows as those the graphics window opens
// (drawing/ui/FinestreSuperficiGrafica.h). Once, at start-up.
void InstallaFinestreSuperfici();
