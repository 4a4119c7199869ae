#pragma once
// The dynamic result files of a model, one set per accelerogram: _Disp
// (displacements per time step), _Soll (forces per time step) and _All (the
// final state, a results record).
//
// _Disp header (68 bytes): int32 steps, step size S, offset O of step 0,
// equilibrium errors, an unshown int; doubles largest and smallest
// displacement, their times, dt, largest equilibrium error. Step k at
// O + k S: doubles time, largest and smallest displacement of the step, two
// more; then the displacement vector.
// _Soll header (44 bytes): int32 steps, S, O; doubles dt, largest resultant
// force in the reinforcements, its time, largest inertia force. Step k at
// O + k S: four doubles; per beam element its end forces; per spring its slip
// flag, force and second value; per active interface its normal and
// tangential stress polylines.
// Times in s, displacements in m, forces in kg. A step is read within its S
// bytes and within the file; size and offset always come from the header of
// the file read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/Lista.h"
#include "geometry/Polilinea.h"
#include "geometry/Vettore.h"

class cModello;
class ScrittoreBinario;
class LettoreBinario;

struct TESTATA_SPOSTAMENTI {
  static constexpr size_t Dimensione = 68;
  int32_t nPassi = 0;
  int32_t dimensionePasso = 0;
  int32_t inizio = 68;  // offset of step 0
  int32_t nonMostrato = 0;
  int32_t erroriEquilibrio = 0;
  double minimo = 0.0;
  double massimo = 0.0;
  double tempoMassimo = 0.0;
  double tempoMinimo = 0.0;
  double dt = 0.0;
  double erroreMassimo = 0.0;  // a fraction

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r);
};

struct TESTATA_SOLLECITAZIONI {
  static constexpr size_t Dimensione = 44;
  int32_t nPassi = 0;
  int32_t dimensionePasso = 0;
  int32_t inizio = 44;
  double forzaMassima = 0.0;  // largest resultant force in the reinforcements
  double tempoForza = 0.0;
  double dt = 0.0;
  double inerziaMassima = 0.0;

  void Scrivi(ScrittoreBinario& w) const;
  bool Leggi(LettoreBinario& r);
};

// The record that opens a _Disp step (40 bytes).
struct PASSO_SPOSTAMENTI {
  static constexpr size_t Dimensione = 40;
  double tempo = 0.0;
  double massimo = 0.0;
  double minimo = 0.0;
  double valori[2] = {};
  void Scrivi(ScrittoreBinario& w) const;
};

// The record that opens a _Soll step (32 bytes), passed on unchanged.
struct PASSO_SOLLECITAZIONI {
  static constexpr size_t Dimensione = 32;
  double valori[4] = {};
  void Scrivi(ScrittoreBinario& w) const;
};

// The last headers read, for the windows that show them.
extern TESTATA_SPOSTAMENTI TestataSpostamentiDinamica;
extern TESTATA_SOLLECITAZIONI TestataSollecitazioniDinamica;

// One dynamic file kept open to read its steps: the header is read on
// opening; each step is read from its own bytes.
class FileDinamica {
public:
  FileDinamica() = default;
  ~FileDinamica();
  FileDinamica(const FileDinamica&) = delete;
  FileDinamica& operator=(const FileDinamica&) = delete;

  // tipo 0 a _Disp file, 1 a _Soll file. False, with the reason, when it
  // cannot be opened or its header is short or impossible.
  bool Apri(const std::filesystem::path& percorso, int tipo, std::string* errore = nullptr);
  // The same on a stream already open, which the object then owns and closes.
  bool Apri(FILE* f, const std::string& nome, int tipo, std::string* errore = nullptr);
  const TESTATA_SPOSTAMENTI& Spostamenti() const { return spostamenti_; }
  const TESTATA_SOLLECITAZIONI& Sollecitazioni() const { return sollecitazioni_; }

  // Step k of a _Disp file: its record and displacement vector.
  bool PassoSpostamenti(int k, PASSO_SPOSTAMENTI* passo, Vettore* u, std::string* errore = nullptr);
  // Only the record of step k.
  bool TestataPasso(int k, PASSO_SPOSTAMENTI* passo, std::string* errore = nullptr);
  // The bytes of step k of a _Soll file (at most S, within the file).
  bool PassoSollecitazioni(int k, std::vector<uint8_t>& dati, std::string* errore = nullptr);

private:
  bool Passo(int k, size_t minimo, std::vector<uint8_t>& dati, std::string* errore);

  FILE* f_ = nullptr;
  int tipo_ = 0;
  int64_t dimensione_ = 0;
  std::string nome_;
  TESTATA_SPOSTAMENTI spostamenti_;
  TESTATA_SOLLECITAZIONI sollecitazioni_;
  std::vector<uint8_t> buffer_;
};

// One step of the _Soll file as it applies to a model.
struct StatoPasso {
  PASSO_SOLLECITAZIONI passo;
  std::vector<Vettore> forze;  // per beam element
  struct Molla {
    int32_t scorrimento;
    double forza;
    double valore;
  };
  std::vector<Molla> molle;  // per spring
  std::vector<cPolilinea> normali, tangenziali;  // per active interface
  // The step's bytes for the model's elements, springs and active interfaces.
  bool Leggi(LettoreBinario& r, const cModello& m);
};

// The header of the current model's _Disp (tipo 0) or _Soll (1) file of its
// current accelerogram into the global header; 0 when it cannot be read.
int LeggiTestataDinamica(const std::filesystem::path& progetto, int tipo, std::string* errore = nullptr);
// Step k of the current model's _Disp file: record into *passo, vector into u.
int LeggiPassoSpostamenti(const std::filesystem::path& progetto, int k, Vettore& u, PASSO_SPOSTAMENTI* passo,
                          std::string* errore = nullptr);
// Step k of the current model's _Soll file into the model: element forces
// (both copies), spring flags and forces, stress polylines of the active
// interfaces. 0, the model unchanged, when it cannot be read.
int LeggiPassoSollecitazioni(const std::filesystem::path& progetto, int k, PASSO_SOLLECITAZIONI* passo,
                             std::string* errore = nullptr);
// Reads step k of the _Soll file: the axial force at end 1 of every element;
// the sum over the connection elements into *somma. Empty, with the reason
// in `errore`, when unreadable.
Lista<double> SforziTraviPasso(const std::filesystem::path& progetto, int k, PASSO_SOLLECITAZIONI* passo,
                               double* somma, std::string* errore = nullptr);
// Appends the stress polylines of the active interfaces of step k; 0 when
// unreadable (the reason in `errore`).
int TensioniPasso(const std::filesystem::path& progetto, int k, PASSO_SOLLECITAZIONI* passo,
                  Lista<cPolilinea>& normali, Lista<cPolilinea>& tangenziali, std::string* errore = nullptr);
