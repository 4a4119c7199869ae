#pragma once
// The first call of a command in a new process, where nothing is warm yet:
// velmo_prima (built beside the benchmarks) sets the process up as the
// program does, makes the one call and reports its seconds, which the case
// takes as the iteration's time (UseManualTime). What the new process does
// before and after the call is not counted.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace prima_chiamata {

// The seconds of one first call, on the clock and on the processor.
struct Durata {
  double secondi = -1.0;
  double cpu = -1.0;
};

// The first call of `caso` with its arguments; negative seconds when the
// call or the process failed.
inline Durata Misura(const std::vector<std::string>& argomenti) {
  static const std::string programma =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmo_prima").string();
  std::vector<char*> argv{const_cast<char*>(programma.c_str())};
  for (const std::string& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int tubo[2];
  if (pipe(tubo) != 0) return {};
  posix_spawn_file_actions_t azioni;
  posix_spawn_file_actions_init(&azioni);
  posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&azioni, tubo[0]);
  pid_t pid = 0;
  const int esito = posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&azioni);
  close(tubo[1]);
  std::string testo;
  char b[256];
  for (ssize_t n; esito == 0 && (n = read(tubo[0], b, sizeof b)) > 0;) testo.append(b, static_cast<size_t>(n));
  close(tubo[0]);
  if (esito != 0) return {};
  int stato = 0;
  if (waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return {};
  Durata d;
  const char* fine = testo.data() + testo.size();
  const auto [dopo, errore] = std::from_chars(testo.data(), fine, d.secondi);
  if (errore == std::errc() && dopo < fine) std::from_chars(dopo + 1, fine, d.cpu);
  return d;
}

// Each iteration one new process with the first call of `argomenti`, timed
// by the call's own clock (UseManualTime); its processor time as "cpu_ms".
inline void Casi(benchmark::State& state, const std::vector<std::string>& argomenti) {
  double cpu = 0.0;
  for (auto _ : state) {
    const Durata d = Misura(argomenti);
    if (d.secondi < 0.0) {
      state.SkipWithError("velmo_prima non riuscito");
      break;
    }
    state.SetIterationTime(d.secondi);
    cpu += d.cpu;
  }
  state.counters["cpu_ms"] = benchmark::Counter(1000.0 * cpu, benchmark::Counter::kAvgIterations);
}

}  // namespace prima_chiamata
