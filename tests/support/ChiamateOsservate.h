#pragma once
// The renames and removals that a thread asks of the system, each held at the
// moment it is about to happen until the test has looked (the system's own
// notification of the calls, seccomp's): what a save leaves on disk and holds
// at that moment is seen as another program sees it, with no seam in the code.
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace chiamate_osservate {

// The calls held, with the argument that names the file they rename to or
// remove.
struct Chiamata {
  long numero;
  int argomento;
};
inline std::vector<Chiamata> Chiamate() {
  std::vector<Chiamata> c;
#ifdef __NR_rename
  c.push_back({__NR_rename, 1});
#endif
#ifdef __NR_unlink
  c.push_back({__NR_unlink, 0});
#endif
  c.push_back({__NR_renameat, 3});
  c.push_back({__NR_renameat2, 3});
  c.push_back({__NR_unlinkat, 1});
  return c;
}

#if defined(__x86_64__)
constexpr uint32_t Architettura = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t Architettura = AUDIT_ARCH_AARCH64;
#else
constexpr uint32_t Architettura = 0;
#endif

struct Stato {
  std::function<void(const std::string&)> osserva;
  std::atomic<int> ascolto{-1};  // -2: the filter was refused
  std::atomic<bool> finito{false};
};

}  // namespace chiamate_osservate

// Runs `lavoro` on this thread; before each rename (with the name the file
// takes) and each removal that it, or a thread it starts, asks of the system,
// `osserva` is called on another thread with that name, and the call waits
// for it to return (a process it starts is held too, but not watched). False,
// with nothing run, where the system cannot hold the calls. The hold cannot
// be taken off a thread: only in a process of its own (`InAltroProcesso`),
// which ends soon after.
inline bool OsservandoRinomineERimozioni(std::function<void(const std::string&)> osserva,
                                         const std::function<void()>& lavoro) {
  using namespace chiamate_osservate;
  if (Architettura == 0) return false;
  auto stato = std::make_shared<Stato>();
  stato->osserva = std::move(osserva);
  const std::vector<Chiamata> chiamate = Chiamate();
  // Started before the filter, which then holds this thread's calls only.
  std::thread([stato, chiamate] {
    int fd;
    while ((fd = stato->ascolto.load()) == -1) std::this_thread::yield();
    if (fd < 0) return;
    for (;;) {
      seccomp_notif richiesta{};
      if (ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &richiesta) != 0) {
        // A call whose thread was killed meanwhile is no longer there to hold.
        if (errno == EINTR || errno == ENOENT) continue;
        return;
      }
      // A child started meanwhile keeps the hold, but its memory is not ours to read.
      const bool nostra = syscall(SYS_tgkill, getpid(), richiesta.pid, 0) == 0;
      if (nostra && !stato->finito.load())
        for (const Chiamata& c : chiamate)
          if (c.numero == richiesta.data.nr) {
            // The thread that asked waits in the call: the name is still in its memory, which is ours.
            const auto* nome = reinterpret_cast<const char*>(richiesta.data.args[c.argomento]);
            if (nome) stato->osserva(nome);
          }
      seccomp_notif_resp risposta{};
      risposta.id = richiesta.id;
      risposta.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
      ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &risposta);
    }
  }).detach();

  std::vector<sock_filter> filtro = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architettura, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  const size_t n = chiamate.size();
  for (size_t i = 0; i < n; ++i)
    filtro.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(chiamate[i].numero),
                              static_cast<uint8_t>(n - i), 0));
  filtro.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  filtro.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
  const sock_fprog programma{static_cast<unsigned short>(filtro.size()), filtro.data()};
  prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  const long fd = syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &programma);
  stato->ascolto = fd < 0 ? -2 : static_cast<int>(fd);
  if (fd < 0) return false;
  lavoro();
  // What the process does on its way out is not the test's.
  stato->finito = true;
  return true;
}
