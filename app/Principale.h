#pragma once
// Program-wide values of the main window: its caption, the project's path and
// modified flag, and the texts of the two tool-bar panels. Nothing here is
// saved: every run starts from these values.
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/FileProgetto.h"

inline constexpr const char* TitoloProgramma = "Orsekon * Velmo 14.0";
// Last part of every caption; empty until the main window is built.
extern std::string SuffissoTitolo;
inline constexpr const char* SuffissoFinestraPrincipale = " (32-bit)";
// The help file named at start-up.
inline constexpr const char* FileHelpProgramma = "VELMO.chm";

// Full path of the project file; empty for a project that has no file yet.
extern std::filesystem::path NomeFileProgetto;
// 1 once a change with MSG_DATACNG arrived; 0 only after the project was written.
extern int DatiModificati;
// 1 once the About box was shown at the first paint (it is shown once per run).
extern int AboutMostrato;

// The main window's caption for the current NomeFileProgetto.
std::string TitoloFinestra();

// The texts of the building-code and structure-type panels; empty for a value
// with no text (the panel then keeps what it shows).
std::string TestoNormativa(int normativa);
std::string TestoTipologia(int tipoStruttura);

// The version label of the About box for a build date; empty when the date is
// not one of the program's releases.
std::string EtichettaVersione(int32_t versione = VersioneProgramma);
