#pragma once
// "Avvia analisi". The engine of a complete analysis run is not part of the
// program: the results come with a project file that holds them. The command
// still checks the input such a run would take (the upstream ground profile
// and the loads, by the checks of the data-entry windows) and tells the user
// what is wrong, or else that the analysis is not run here.

// Shown once the input passed the checks.
inline constexpr const char* MessaggioAnalisiEsterna =
    "Il calcolo delle verifiche non viene eseguito da questo programma: i risultati si leggono dal file "
    "di progetto che li contiene (File > Apri).";

// 1 when the input passed the checks (the analysis is not run either way);
// 0 after the message of the first fault found.
int AvviaAnalisi();
