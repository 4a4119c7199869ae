#pragma once
// A piece of work run in a child process, whose message boxes come back to
// the test as they are shown: what a child killed midway had said so far
// comes back too.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// What a child process did: its exit status (-1 when it was killed, or is
// still running when the test stops waiting, and is killed then) and the
// message boxes it showed, each text followed by "\n---\n".
struct EsitoFiglio {
  int stato = -1;
  std::string messaggi;
};

// Runs `lavoro` in a child process, which ends with `_exit` so that nothing of
// this process (the folder, the message recorder) is undone twice. Each box
// the child shows gets its default answer.
EsitoFiglio InAltroProcesso(const std::function<int()>& lavoro,
                            std::chrono::seconds limite = std::chrono::seconds(60));

namespace altro_processo {

// `InAltroProcesso` for a runner that needs more of its child: `prima` runs
// in the child before `lavoro` (false ends the child with 97, nothing run);
// the runner's pipes, whose ends `letture` the parent reads and `scritture`
// the child writes, are read to their end while the child runs, each piece
// handed to `letto` with the place of its pipe in `letture`. `ucciso` tells
// whether the child ended by SIGKILL. `messaggi` false leaves the child's
// boxes to whatever records them in this process, and none comes back.
struct Figlio {
  bool messaggi = true;
  std::function<bool()> prima;
  std::vector<int> letture, scritture;
  std::function<void(size_t quale, const char* dati, size_t n)> letto;
};
EsitoFiglio Esegui(const std::function<int()>& lavoro, std::chrono::seconds limite, const Figlio& figlio,
                   bool* ucciso);

}  // namespace altro_processo
