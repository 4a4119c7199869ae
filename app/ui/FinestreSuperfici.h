#pragma once
// The windows that show the stored results of slip surfaces and mechanisms
// read the results in place: the main window closes them all when the results
// are closed or discarded and when the project is replaced.
void ChiudiFinestreSuperfici();

