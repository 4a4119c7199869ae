/*
 * Runs a function in a forked child and collects its exit status, its message boxes and the output
 * of any extra pipes. The parent polls until every pipe is closed or the time limit passes, then
 * reaps the child.
 */
#include "support/AltroProcesso.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/Messaggi.h"

namespace {

// A write may take only part of the data: if 4 bytes of 10 go out, the loop sends the other 6.
bool ScriviTutto(int fd, const char* dati, size_t n) {
  while (n > 0) {
    const ssize_t k = ::write(fd, dati, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    dati += k;
    n -= static_cast<size_t>(k);
  }
  return true;
}

// The child's boxes, each sent the moment it shows, with its default answer.
class MessaggiInviati final : public GestoreMessaggi {
public:
  explicit MessaggiInviati(int fd) : fd_(fd) { ImpostaGestoreMessaggi(this); }
  int Mostra(const std::string& testo, int flags, const std::string&) override {
    const std::string t = testo + "\n---\n";
    if (!ScriviTutto(fd_, t.data(), t.size())) perso = true;
    return RispostaPredefinita(flags);
  }
  // Remembers a failed send, which the child turns into exit code 99.
  bool perso = false;

private:
  int fd_;
};

}  // namespace

EsitoFiglio altro_processo::Esegui(const std::function<int()>& lavoro, std::chrono::seconds limite,
                                   const Figlio& figlio, bool* ucciso) {
  if (ucciso) *ucciso = false;
  int tubo[2];
  // Close-on-exec keeps programs started by the child from holding the pipe open.
  if (pipe2(tubo, O_CLOEXEC) != 0) return {};
  // What this process has yet to print would be printed by the child too.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    ::close(tubo[0]);
    for (const int fd : figlio.letture) ::close(fd);
    auto* messaggi = figlio.messaggi ? new MessaggiInviati(tubo[1]) : nullptr;
    if (figlio.prima && !figlio.prima()) _exit(97);
    const int stato = lavoro();
    std::fflush(nullptr);
    // _exit skips the exit handlers inherited from the parent, hence the flush by hand.
    _exit(messaggi && messaggi->perso ? 99 : stato);
  }
  ::close(tubo[1]);
  // With its own write ends open, the parent would never see the end of the data.
  for (const int fd : figlio.scritture) ::close(fd);
  // The boxes first, then the runner's pipes; each is read until the child closes it.
  std::vector<int> aperti = {tubo[0]};
  aperti.insert(aperti.end(), figlio.letture.begin(), figlio.letture.end());
  EsitoFiglio esito;
  const auto fine = std::chrono::steady_clock::now() + limite;
  bool finito = pid > 0;
  for (size_t restano = aperti.size(); finito && restano > 0;) {
    std::vector<pollfd> p;
    for (const int fd : aperti) p.push_back({fd, POLLIN, 0});
    // Measured against a fixed end time, so interruptions and slow output do not extend the limit.
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fine - std::chrono::steady_clock::now());
    if (resta.count() <= 0) {
      finito = false;
      break;
    }
    const int n = poll(p.data(), p.size(), static_cast<int>(resta.count()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      finito = false;
      break;
    }
    for (size_t i = 0; i < p.size(); ++i) {
      // Closed pipes stay in place as -1, which poll ignores, so indexes keep their meaning.
      if (p[i].fd < 0 || p[i].revents == 0) continue;
      char b[4096];
      const ssize_t k = ::read(p[i].fd, b, sizeof b);
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) {
        ::close(aperti[i]);
        aperti[i] = -1;
        --restano;
      } else if (i == 0) {
        // Pipe 0 carries the boxes; pipe i is the caller's letture[i - 1].
        esito.messaggi.append(b, static_cast<size_t>(k));
      } else if (figlio.letto) {
        figlio.letto(i - 1, b, static_cast<size_t>(k));
      }
    }
  }
  for (const int fd : aperti)
    if (fd >= 0) ::close(fd);
  if (pid <= 0) return esito;
  if (!finito) kill(pid, SIGKILL);
  int stato = 0;
  // Waiting also after a kill leaves no zombie behind.
  if (waitpid(pid, &stato, 0) != pid) return esito;
  if (finito && WIFEXITED(stato)) esito.stato = WEXITSTATUS(stato);
  // True only for a SIGKILL from elsewhere: after this function's own, finito is false.
  if (ucciso) *ucciso = finito && WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL;
  return esito;
}

EsitoFiglio InAltroProcesso(const std::function<int()>& lavoro, std::chrono::seconds limite) {
  return altro_processo::Esegui(lavoro, limite, {}, nullptr);
}
