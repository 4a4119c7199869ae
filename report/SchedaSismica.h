#pragma once
// The seismic data sheet ("Esportazione dati"): the site, project and safety
// data that the authorities' seismic program asks of a geotechnical work,
// written as a rich-text document from the seismic site, the seismic options,
// the partial factors and the results of the project. Items the project
// holds no value for are written "N.D." (not definable).
#include <filesystem>
#include <string>

class GeneratoreRelazione;

// Program name of the sheet's page header and caption of its message.
inline constexpr const char* NOME_PROGRAMMA_SCHEDA = "VELMO";
// The file name the save dialog proposes.
inline constexpr const char* FILE_SCHEDA_PREDEFINITO = "Terra Armata.rtf";

// The whole body, the end of the document, and the file put in place. False,
// after the writer's Italian message, when the file could not be completed.
bool ScriviSchedaSisma(GeneratoreRelazione& r);
void ScriviLocalizzazione(GeneratoreRelazione& r);
void ScriviIdentificazioneProgetto(GeneratoreRelazione& r);
// Leaves its tab group open: the structural-system lines use its stops.
void ScriviEffettiSito(GeneratoreRelazione& r);
void ScriviSistemaStrutturale(GeneratoreRelazione& r);
void ScriviLivelliSicurezza(GeneratoreRelazione& r);

// The topographic amplification of the project's topography category.
double StMassimoCategoria();
// The least of the eight minimum safety factors of the checks, never above
// 1e6; 1e6 when the project holds no results.
double FsMinimoRisultati();

// The export without its dialogs: the report styles reset to the defaults,
// a relative name taken in `CartellaDocumenti` (report/Relazione.h), the full
// path kept as the report's file name (when it fits), the sheet written.
// False, after the writer's message, when the file could not be written; an
// existing file is then left as it was.
bool EsportaSchedaSisma(const std::filesystem::path& file);
// "Relazione <name.ext> generata nella cartella folder/", the folder in full.
std::string MessaggioSchedaGenerata(const std::filesystem::path& file);
