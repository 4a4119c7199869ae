// One first call in a new process, set up as the program's own: the
// generation of the largest base combinations ("combinazioni" with the
// count of permanent conditions, or "combinazioni-ancora" for the bare
// lists that the generation must hold), "Apri" of a project file ("apri"
// with its path) or the load of a displacement model ("modello" with the
// project's path and the model's ID). Prints the call's seconds, on the
// clock and on the processor; exits with 1 when the call failed and 2 on a
// wrong command line.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench/ProgettoCombinazioni.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoLavoro.h"
#include "platform/Memoria.h"

namespace {

using Orologio = std::chrono::steady_clock;

double SecondiCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Prints the call's seconds on the clock and on the processor (the latter
// tells the call's own work on a busy machine).
template <class Chiamata>
int Misura(Chiamata chiamata) {
  const double cpu = SecondiCpu();
  const Orologio::time_point inizio = Orologio::now();
  const bool riuscita = chiamata();
  const std::chrono::duration<double> durata = Orologio::now() - inizio;
  const double durataCpu = SecondiCpu() - cpu;
  if (!riuscita) return 1;
  std::printf("%.9f %.9f\n", durata.count(), durataCpu);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TrattieniMemoriaLiberata();
  if (argc < 3) return 2;
  const std::string_view caso = argv[1];
  if (caso == "combinazioni") {
    Progetto p = combinazioni_molte::Crea(std::atoi(argv[2]));
    OpzioniGenerazione o = combinazioni_molte::Opzioni();
    return Misura([&] { return GeneraCombinazioniBase(p, o) > 0; });
  }
  if (caso == "combinazioni-ancora") {
    const std::vector<VoceCombinazione> base = combinazioni_molte::Permanenti(std::atoi(argv[2]));
    std::vector<std::vector<VoceCombinazione>> liste;
    return Misura([&] {
      combinazioni_molte::Liste(base, liste);
      return true;
    });
  }
  if (caso == "apri") return Misura([&] { return LeggiProgetto(argv[2]) == 1; });
  if (caso == "modello" && argc > 3)
    return Misura([&] { return CaricaModello(argv[2], std::atoi(argv[3])) == 1; });
  return 2;
}
