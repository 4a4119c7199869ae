#pragma once
// The project file (.vlm): one whole project as a sequence of little-endian
// records with no tags and no checksum, the order being the only structure:
//
//   header (28), DatiGenerali (192), unit system (32), DatiProgetto (112),
//   DatiColata (80), upstream profile, reinforcement types, OpzioniRinforzi
//   (96), OpzioniGrafiche (216), FontDisegno (2568), the two caption lists,
//   the block, soils (360 each), strata (72 each), water table, loads (80
//   each), load conditions (104 each), base and design combinations, the two
//   factor sets (392 each), OpzioniAnalisi (248), OpzioniSisma (208),
//   ParSisma (416), OpzioniAvanzate (32), MagliaCentri (392), the accelerogram
//   list, the displacement-model options (184) and, when the project has
//   results, the results section.
//
// Counts of the arrays come from DatiProgetto. Files of older versions lack
// some records or hold shorter ones; the header's version date says which,
// and what a file lacks keeps its new-project value.
//
// Reading never trusts the file: every count and length is checked against
// the bytes there, and a file that does not hold a whole project is refused
// with the open project left as it was. The open project is read from disk
// and written there, with its model list, by displacement/ProgettoLavoro.h.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class FileInLettura;
class ScrittoreBinario;
class LettoreBinario;
struct Progetto;

// Version date of this program, yyyymmdd, written in every file.
inline constexpr int32_t VersioneProgramma = 20190131;
// The two magic texts accepted; files are written with the first.
inline constexpr const char* MagicoVelmo14 = "MM ORSEK VELMO 14";
inline constexpr const char* MagicoVelmo12 = "MM ORSEK VELMO 12";
// Bytes compared when a file is checked: the magic text and its terminator.
inline constexpr size_t ByteMagico = 18;
// Shorter files are not project files.
inline constexpr size_t DimensioneMinimaFile = 192;

// Version dates of the format's changes (yyyymmdd), fixed by the files written
// with them.
inline constexpr int32_t DataDatiColata = 20151126;        // from: DatiColata present
inline constexpr int32_t DataCoefficienti360 = 20151204;   // from: factor sets of 360 bytes (296 before)
inline constexpr int32_t DataCoefficienti392 = 20151207;   // from: factor sets of 392 bytes
inline constexpr int32_t DataListeDidascalie = 20151216;   // from: the two caption lists
inline constexpr int32_t DataOpzioniAvanzate = 20151228;   // from: OpzioniAvanzate present
inline constexpr int32_t DataIncrementoSuperfici = 20160830;  // before: "more surfaces with depth" reads 1
inline constexpr int32_t DataCorrezioneAnalisi = 20180125;    // before: the fix-up below

// Bytes of each building-code factor set in files dated before
// DataCoefficienti360 and before DataCoefficienti392; the factors beyond keep
// their new-project values.
inline constexpr size_t ByteCoefficientiFino296 = 296;
inline constexpr size_t ByteCoefficientiFino360 = 360;
// Size of a caption record in the caption area of files older than the lists.
inline constexpr size_t DimensioneDidascaliaVecchia = 280;

struct INTESTAZIONE_FILE {
  static constexpr size_t Dimensione = 28;     // fixed by the project file
  static constexpr size_t LunghezzaMagico = 20;

  char magico[LunghezzaMagico] = "MM ORSEK VELMO 14";  // NUL-padded
  int32_t versione = VersioneProgramma;  // yyyymmdd of the program that wrote the file
  int32_t riservato = 0;                 // carried from the last file read

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r);
};

// This program's header until a file is read; then that file's header, until
// the next write sets magic and version again.
extern INTESTAZIONE_FILE IntestazioneFile;

// The reading options ("Opzioni lettura file"), kept for the run as the user
// set them. The version fix-up and a read without results change what is read
// of that one file, never these options.
struct OPZIONI_LETTURA {
  int32_t leggiRisultati = 1;  // "Leggi risultati analisi"
  int32_t apriGrafica = 1;     // "Apri finestra visualizzazione grafica"
  int32_t leggiModelli = 1;    // "Leggi modelli numerici"
};
extern OPZIONI_LETTURA OpzioniLettura;

// --- The open project and the disk ---

// Checks that the file exists, can be read, is long enough and starts with a
// magic text; otherwise shows why ("File inesistente", "Errore nell'apertura
// del file !!", "File dati non valido!!", "Il file selezionato non è un file
// dati di VELMO") and returns 0. On 1 the file's bytes are in `dati` when given.
// A pipe, a socket or a device by the name is never opened, nothing waits on
// it, and the message names the file and says that it is no plain file.
int VerificaFileProgetto(const std::filesystem::path& percorso, std::vector<uint8_t>* dati = nullptr);
// The same checks, the file left open in `file` for reading.
int VerificaFileProgetto(const std::filesystem::path& percorso, FileInLettura& file);
// The same in two halves, for a reader that opens the file under a lock and
// shows nothing until it lets go: the file opened without a word, then the
// checks with their messages.
enum class AperturaFile {
  Aperto,
  Inesistente,
  Illeggibile,
  NonComune  // a pipe, a socket, a device: not opened (`FileInLettura::Motivo` says so)
};
AperturaFile ApriFileProgetto(const std::filesystem::path& percorso, FileInLettura& file);
int VerificaFileAperto(AperturaFile apertura, FileInLettura& file);

// --- Any project, in memory ---

enum class EsitoLettura {
  Letto,
  TroppoCorto,  // shorter than DimensioneMinimaFile
  NonVelmo,     // no magic text
  Danneggiato,  // a record is missing, short or impossible; also a version date that is no real day
  Recente,      // written by a newer version
};

struct LetturaProgetto {
  INTESTAZIONE_FILE intestazione;  // the file's
  OPZIONI_LETTURA opzioni;         // in: the options; out: what was read of this file
  // The version fix-up dropped the analysis settings of a file that has results.
  bool analisiAzzerata = false;
};

// Reads a whole project file from memory into `p`, which must hold what an
// older file lacks: a new project (ProgettoNuovo). On anything but Letto `p`
// holds a partial read and is to be thrown away. Touches no global.
EsitoLettura LeggiProgettoDaMemoria(const uint8_t* dati, size_t n, Progetto& p, LetturaProgetto& lettura);
// The same from a reader at the file's start.
EsitoLettura LeggiProgettoDa(LettoreBinario& r, Progetto& p, LetturaProgetto& lettura);
// The image of `p` with the given header. Every array is written whole, with
// its size as its count (model/ProgettoConteggi.h). Results that no longer fit
// the input are left out (`risultatiScartati` set), the input never. False,
// with `errore` naming the part, only when no readable file could be written.
bool ScriviProgettoInMemoria(const Progetto& p, const INTESTAZIONE_FILE& intestazione, ScrittoreBinario& w,
                             std::string* errore = nullptr, bool* risultatiScartati = nullptr);

// The results section, after the displacement-model options; the counts come
// from `p`'s DatiProgetto and RisultatiGenerali (read first in the section);
// the writer takes the combinations and reinforcements from their arrays.
bool LeggiRisultati(LettoreBinario& r, Progetto& p);
bool ScriviRisultati(ScrittoreBinario& w, const Progetto& p, std::string* errore = nullptr);
