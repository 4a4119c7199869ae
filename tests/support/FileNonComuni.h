#pragma once
// Files that are not plain files, made where a fixture wants one: a pipe, a
// socket, a device that reads nothing (a copy of /dev/null) and a device
// whose driver no machine has (major 42 is kept for samples), as an archive
// unpacked as root may bring. A device needs root.
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

enum class NonComune { Pipe, Socket, DispositivoNullo, DispositivoSenzaDriver };
inline constexpr NonComune TuttiINonComuni[] = {NonComune::Pipe, NonComune::Socket, NonComune::DispositivoNullo,
                                                 NonComune::DispositivoSenzaDriver};

inline const char* NomeNonComune(NonComune n) {
  switch (n) {
    case NonComune::Pipe: return "una pipe";
    case NonComune::Socket: return "un socket";
    case NonComune::DispositivoNullo: return "un dispositivo come /dev/null";
    case NonComune::DispositivoSenzaDriver: return "un dispositivo senza driver";
  }
  return "";
}

// Makes one at `p`; the reason when it cannot, empty when it did.
inline std::string CreaNonComune(const std::filesystem::path& p, NonComune n) {
  const auto motivo = [&](const char* cosa) { return std::string(cosa) + " " + p.string() + ": " + std::strerror(errno); };
  switch (n) {
    case NonComune::Pipe: return ::mkfifo(p.c_str(), 0600) == 0 ? "" : motivo("mkfifo");
    case NonComune::Socket: {
      sockaddr_un indirizzo{};
      indirizzo.sun_family = AF_UNIX;
      if (p.string().size() >= sizeof indirizzo.sun_path) return "percorso troppo lungo per un socket: " + p.string();
      std::strcpy(indirizzo.sun_path, p.c_str());
      const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (s < 0) return motivo("socket");
      // The name stays once the socket is closed.
      const bool legato = ::bind(s, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) == 0;
      const std::string perche = legato ? "" : motivo("bind");
      ::close(s);
      return perche;
    }
    case NonComune::DispositivoNullo: return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? "" : motivo("mknod");
    case NonComune::DispositivoSenzaDriver:
      return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(42, 0)) == 0 ? "" : motivo("mknod");
  }
  return "tipo sconosciuto";
}

// Tells whether a file was opened, by anybody, since the watch began: an
// open of a pipe or a device acts on it (a pipe waits for a writer, a device
// may rewind a tape or take a terminal), so a reader must not even try.
class AperturaOsservata {
public:
  explicit AperturaOsservata(const std::filesystem::path& p) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    pronta_ = fd_ >= 0 && ::inotify_add_watch(fd_, p.c_str(), IN_OPEN | IN_DONT_FOLLOW) >= 0;
  }
  ~AperturaOsservata() {
    if (fd_ >= 0) ::close(fd_);
  }
  AperturaOsservata(const AperturaOsservata&) = delete;
  AperturaOsservata& operator=(const AperturaOsservata&) = delete;

  bool Pronta() const { return pronta_; }
  // Whether an open was seen since the last call.
  bool Aperto() {
    alignas(inotify_event) char b[4096];
    bool visto = false;
    while (::read(fd_, b, sizeof b) > 0) visto = true;
    return visto;
  }

private:
  int fd_;
  bool pronta_ = false;
};
