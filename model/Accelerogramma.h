#pragma once
// One ground-motion record: times and accelerations in three components, with
// its summary values. Each accelerogram of a project lives in an .acc file of
// its own in the project folder.
//
// Units: times in s, accelerations in m/s². The factor scales every sample
// when it is shown or summarised; the samples themselves are stored unscaled.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/PointR.h"

class ScrittoreBinario;
class LettoreBinario;

class cAccelerogramma {
public:
  // Frozen by the .acc file: a 156-byte head, then 8 bytes per time and 24 per sample.
  static constexpr size_t DimensioneTesta = 156;
  static constexpr size_t DimensioneCampione = 32;
  static constexpr size_t CampoNome = 64;  // NUL included, so at most 63 bytes of name
  // The factors the accelerogram window accepts. Every figure it shows grows
  // with the factor, so a record finite at the largest stays finite at all.
  static constexpr double FattoreMinimo = 0.01;
  static constexpr double FattoreMassimo = 100.0;

  double durata = 0.0;  // t(n-1) - t(0)
  double dtMin = 0.0;
  double dtMax = 0.0;
  cPoint3D aMax;
  cPoint3D aMin;
  std::string nome;  // the .acc file name without extension; cut to 63 bytes when stored
  int32_t id = -1;   // identifier in the accelerogram list, -1 none
  int32_t riserva = 0;
  double fattore = 1.0;
  std::vector<double> tempi;
  std::vector<cPoint3D> campioni;  // one per time

  cAccelerogramma() = default;
  // Copies everything but the spare value, which starts at 0 in the copy.
  cAccelerogramma(const cAccelerogramma& a);
  cAccelerogramma& operator=(const cAccelerogramma&) = default;
  cAccelerogramma& operator=(cAccelerogramma&&) = default;

  int Numero() const { return static_cast<int>(tempi.size()); }
  // Appends a time and its sample; the summary values are left as they are.
  void Aggiungi(double t, const cPoint3D& a);
  // aMax and aMin, each multiplied by the factor.
  void Estremi(cPoint3D& massimo, cPoint3D& minimo) const;
  // The program's own intensity measure, per component: with the samples
  // scaled by the factor, the sum over i >= 1 of
  // (a(i)^2 + 0.5 a(i-1)^2) (t(i) - t(i-1)), divided by pi / (2 g).
  cPoint3D Intensita() const;
  // Whether the intensities, and their ratios to the duration, are finite at
  // every factor the window accepts.
  bool IntensitaFinite() const;
  // Back to the empty state: no samples, empty name, id -1, factor 1.
  void Svuota();

  // The .acc record.
  void Scrivi(ScrittoreBinario& w) const;
  // False on a truncated or corrupt record (a name that is not a plain file
  // name included); the accelerogram then stays as it was.
  bool Leggi(LettoreBinario& r);
};

// A name that can stand as a file name in the project folder: no path
// separator and no NUL, so a stored name never reaches outside that folder.
bool NomeAccelerogrammaValido(const std::string& nome);

// Largest text file the import reads, and most samples it takes.
constexpr size_t DimensioneMassimaTestoAccelerogramma = 64u << 20;
constexpr size_t CampioniMassimiAccelerogramma = 2000000;

// The import of a text file of times (s) and three accelerations (cm/s²), one
// sample a line: the accelerations are stored in m/s². Numbers are decimal
// text only ("0.01", "-1.5e-3"). Lines that do not start with a number (a
// header) are skipped. The name is the file name without folder, cut at its
// first "." and to 63 bytes. A relative `nomeFile` is found in `cartella`
// (the project's folder). On a line that starts with a number but does not
// hold four, a number written otherwise ("inf", "nan", "0x10"), a time that
// does not grow, a time step or duration past a finite double, an intensity
// past it at the largest factor, a file without samples, too large or
// unreadable, false with the reason in Italian (the file and the line), and
// the accelerogram stays as it was.
bool ImportaAccelerogramma(cAccelerogramma& a, const std::filesystem::path& nomeFile, int id,
                           const std::filesystem::path& cartella, std::string* errore = nullptr);
// The same on the text in memory, with the name already chosen.
bool LeggiTestoAccelerogramma(const char* testo, size_t n, const std::string& nome, int id, cAccelerogramma& a,
                              std::string* errore = nullptr);
// The accelerogram name of a text file: no folder, cut at the first "." and
// to the 63 bytes the .acc file holds.
std::string NomeAccelerogrammaDaFile(const std::filesystem::path& nomeFile);

// Whole .acc files. On failure the reason, in Italian, goes to `errore`; a
// factor outside the window's range, or intensities that are not finite at
// its largest factor, fail the read as a corrupt record does.
bool LeggiFileAccelerogramma(const std::filesystem::path& file, cAccelerogramma& a, std::string* errore = nullptr);
bool ScriviFileAccelerogramma(const std::filesystem::path& file, const cAccelerogramma& a,
                              std::string* errore = nullptr);
