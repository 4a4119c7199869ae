#pragma once
// The calculation report: its document, the driver that writes the selected
// chapters in their order under their headings, the heading of a design
// combination shared by the chapters, and the generation run by the report
// dialogs. The chapters are chosen by the report options (`OpzioniRelazione`,
// model/ProgettoRelazione.h); each chapter is a free function writing into
// the open document.
#include <filesystem>
#include <string>

#include "report/GeneratoreRelazione.h"

// Program name in the page header of the report and the data sheet.
inline constexpr const char* NOME_PROGRAMMA_RELAZIONE = "VELMO";
// Caption of the message that tells where the report went.
inline constexpr const char* TITOLO_MESSAGGIO_RELAZIONE = "VELMO 14.0";

// Mode 0 is the report ("Relazione di calcolo"), 1 the seismic data sheet
// ("Esportazione dati").
class RelazioneVELMO : public GeneratoreRelazione {
public:
  RelazioneVELMO(bool& aperto, const std::string& nomeFile, const std::string& programma, bool inglese, int modo)
      : GeneratoreRelazione(aperto, nomeFile, programma, inglese, modo, nullptr) {}
};

// Writes every selected chapter of the open project, ends the document and
// puts the file in place. False when the file could not be completed (the
// message has been shown).
bool ScriviRelazione(GeneratoreRelazione& r);
// "Combinazione n° 3" underlined, then " - " and the long name of design
// combination `indice` when `conNome`, else one blank; then two paragraph marks.
void IntestazioneCombinazione(GeneratoreRelazione& r, int indice, int conNome);
// Where a document given by a relative name goes: the open project's folder,
// or the user's home folder while the project has no file.
std::filesystem::path CartellaDocumenti();
// `nome` as a full path: a relative name is taken in `CartellaDocumenti`.
std::filesystem::path PercorsoDocumento(const std::filesystem::path& nome);
// The file the report goes to: `OpzioniRelazione.NomeFile` as a full path.
std::string FileRelazione();
// Writes the report of the open project into `FileRelazione()`, with the
// default styles when none were ever set. False, after the writer's own
// message, when the file could not be created or completed.
bool ScriviFileRelazione();
// Whether "Genera" asks before writing the report to `file`: the file is
// there and it is not the report that the open project's last "Genera"
// wrote (that very file, unchanged since). A project created, opened or
// imported since is another project.
bool RelazioneDaConfermare(const std::string& file);
// The question, with the program's name as its caption.
std::string DomandaSovrascritturaRelazione(const std::string& file);
// "Relazione generata nel file ...": shown only after a report was written.
void AnnunciaRelazione();
// Shown after it when no program on the desktop opened the written report:
// the user is told where to find it.
void AvvisaRelazioneNonAperta();
// Both, as the report dialogs' "Genera" does without a desktop.
bool GeneraRelazione();
