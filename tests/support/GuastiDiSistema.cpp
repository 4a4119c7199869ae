#include "support/GuastiDiSistema.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace guasti {

namespace {

#if defined(__x86_64__)
constexpr uint32_t Architettura = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t Architettura = AUDIT_ARCH_AARCH64;
#else
constexpr uint32_t Architettura = 0;
#endif

// How a system call names what it acts on: the argument of a folder's
// descriptor (-1: the working folder) and of a path, for one path or two;
// or the argument of a descriptor; and where its flags may say AT_EMPTY_PATH.
struct Forma {
  long numero;
  const char* nome;
  Tipo tipo;
  int cartella1 = -1, percorso1 = -1, cartella2 = -1, percorso2 = -1;
  int descrittore = -1;
  int flag = -1;
  int apertura = -1;  // the argument of an open's flags; -1: creat's, fixed; -2: openat2's, in the struct there
};

std::vector<Forma> Forme() {
  using T = Tipo;
  std::vector<Forma> f;
  const auto percorso = [&](long nr, const char* nome, T t, int cartella, int p, int flag = -1) {
    f.push_back({nr, nome, t, cartella, p, -1, -1, -1, flag});
  };
  const auto apertura = [&](long nr, const char* nome, int cartella, int p, int flag) {
    f.push_back({nr, nome, T::Apertura, cartella, p, -1, -1, -1, -1, flag});
  };
  const auto due = [&](long nr, const char* nome, T t, int c1, int p1, int c2, int p2, int flag = -1) {
    f.push_back({nr, nome, t, c1, p1, c2, p2, -1, flag});
  };
  const auto descrittore = [&](long nr, const char* nome, T t) { f.push_back({nr, nome, t, -1, -1, -1, -1, 0, -1}); };
#ifdef __NR_open
  apertura(__NR_open, "open", -1, 0, 1);
#endif
#ifdef __NR_creat
  apertura(__NR_creat, "creat", -1, 0, -1);
#endif
  apertura(__NR_openat, "openat", 0, 1, 2);
#ifdef __NR_openat2
  apertura(__NR_openat2, "openat2", 0, 1, -2);
#endif
  descrittore(__NR_read, "read", T::Lettura);
  descrittore(__NR_pread64, "pread64", T::Lettura);
  descrittore(__NR_readv, "readv", T::Lettura);
  descrittore(__NR_preadv, "preadv", T::Lettura);
  descrittore(__NR_write, "write", T::Scrittura);
  descrittore(__NR_pwrite64, "pwrite64", T::Scrittura);
  descrittore(__NR_writev, "writev", T::Scrittura);
  descrittore(__NR_pwritev, "pwritev", T::Scrittura);
  descrittore(__NR_fsync, "fsync", T::Sincronizzazione);
  descrittore(__NR_fdatasync, "fdatasync", T::Sincronizzazione);
  descrittore(__NR_syncfs, "syncfs", T::Sincronizzazione);
#ifdef __NR_rename
  due(__NR_rename, "rename", T::Rinomina, -1, 0, -1, 1);
#endif
#ifdef __NR_renameat
  due(__NR_renameat, "renameat", T::Rinomina, 0, 1, 2, 3);
#endif
  due(__NR_renameat2, "renameat2", T::Rinomina, 0, 1, 2, 3);
#ifdef __NR_unlink
  percorso(__NR_unlink, "unlink", T::Rimozione, -1, 0);
#endif
#ifdef __NR_rmdir
  percorso(__NR_rmdir, "rmdir", T::Rimozione, -1, 0);
#endif
  percorso(__NR_unlinkat, "unlinkat", T::Rimozione, 0, 1);
#ifdef __NR_mkdir
  percorso(__NR_mkdir, "mkdir", T::NuovaCartella, -1, 0);
#endif
  percorso(__NR_mkdirat, "mkdirat", T::NuovaCartella, 0, 1);
  descrittore(__NR_getdents64, "getdents64", T::Elenco);
#ifdef __NR_getdents
  descrittore(__NR_getdents, "getdents", T::Elenco);
#endif
  percorso(__NR_newfstatat, "newfstatat", T::Esame, 0, 1, 3);
  percorso(__NR_statx, "statx", T::Esame, 0, 1, 2);
  descrittore(__NR_fstat, "fstat", T::Esame);
#ifdef __NR_stat
  percorso(__NR_stat, "stat", T::Esame, -1, 0);
#endif
#ifdef __NR_lstat
  percorso(__NR_lstat, "lstat", T::Esame, -1, 0);
#endif
  descrittore(__NR_flock, "flock", T::Blocco);
  descrittore(__NR_fcntl, "fcntl", T::Blocco);  // its record locks alone reach the harness
#ifdef __NR_link
  due(__NR_link, "link", T::Collegamento, -1, 0, -1, 1);
#endif
  due(__NR_linkat, "linkat", T::Collegamento, 0, 1, 2, 3, 4);
  return f;
}

const std::vector<Forma>& TutteLeForme() {
  static const std::vector<Forma> f = Forme();
  return f;
}

// The filter: the calls of the table held, those on a descriptor only past
// the standard three (the test's own output is never held), fcntl only for
// a record lock; any other call, and any other architecture's, let through.
std::vector<sock_filter> Programma() {
  std::vector<sock_filter> p;
  const auto salto = [&](uint32_t k) {
    p.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, k, 0, 0));
    return p.size() - 1;
  };
  std::vector<size_t> aNotifica, aDescrittore, aFcntl;
  p.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  p.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architettura, 1, 0));
  p.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  p.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  for (const Forma& f : TutteLeForme()) {
    const size_t i = salto(static_cast<uint32_t>(f.numero));
    (f.numero == __NR_fcntl ? aFcntl : f.descrittore >= 0 ? aDescrittore : aNotifica).push_back(i);
  }
  p.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const size_t fcntl = p.size();
  p.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])));
  for (const uint32_t comando : {F_SETLK, F_SETLKW, F_OFD_SETLK, F_OFD_SETLKW}) aNotifica.push_back(salto(comando));
  p.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const size_t descrittore = p.size();
  p.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
  p.push_back(BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, 2, 1, 0));
  p.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const size_t notifica = p.size();
  p.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
  for (const size_t i : aNotifica) p[i].jt = static_cast<uint8_t>(notifica - i - 1);
  for (const size_t i : aDescrittore) p[i].jt = static_cast<uint8_t>(descrittore - i - 1);
  for (const size_t i : aFcntl) p[i].jt = static_cast<uint8_t>(fcntl - i - 1);
  return p;
}

// Holds the calls of this thread and of the threads and processes it starts
// from now on: the descriptor that receives them, or -1 with errno.
int TrattieniChiamate() {
  if (Architettura == 0) {
    errno = ENOSYS;
    return -1;
  }
  static const std::vector<sock_filter> programma = Programma();
  const sock_fprog fprog{static_cast<unsigned short>(programma.size()), const_cast<sock_filter*>(programma.data())};
  // A call held and then signalled would be made again, and seen twice:
  // where the kernel can, a call once received waits for fatal signals only.
  const unsigned long modi[] = {SECCOMP_FILTER_FLAG_NEW_LISTENER | SECCOMP_FILTER_FLAG_WAIT_KILLABLE_RECV,
                                SECCOMP_FILTER_FLAG_NEW_LISTENER};
  for (const bool senzaPrivilegi : {false, true}) {
    // Without CAP_SYS_ADMIN a filter needs the thread to give up gaining privileges.
    if (senzaPrivilegi && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    for (const unsigned long modo : modi) {
      const long fd = syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, modo, &fprog);
      if (fd >= 0) return static_cast<int>(fd);
      if (errno != EINVAL && errno != EACCES) return -1;
      if (errno == EACCES) break;
    }
  }
  return -1;
}

// A NUL-ended string of the task `tid` at `indirizzo`, a page at a time
// (the next page may not be there); false when it cannot be read or is longer than `n`.
bool LeggiStringa(pid_t tid, uint64_t indirizzo, char* b, size_t n) {
  if (indirizzo == 0) return false;
  for (size_t letti = 0; letti + 1 < n;) {
    const uint64_t a = indirizzo + letti;
    size_t pezzo = 4096 - (a & 4095);
    if (pezzo > n - 1 - letti) pezzo = n - 1 - letti;
    iovec locale{b + letti, pezzo};
    iovec remoto{reinterpret_cast<void*>(a), pezzo};
    const ssize_t k = process_vm_readv(tid, &locale, 1, &remoto, 1, 0);
    if (k <= 0) return false;
    if (std::memchr(b + letti, 0, static_cast<size_t>(k))) return true;
    letti += static_cast<size_t>(k);
  }
  return false;
}

// What the link /proc/<tid>/<quale> leads to, NUL-ended; false when it cannot be read.
bool Collegato(pid_t tid, const char* quale, char* b, size_t n) {
  char nome[64];
  std::snprintf(nome, sizeof nome, "/proc/%d/%s", static_cast<int>(tid), quale);
  const ssize_t k = ::readlink(nome, b, n - 1);
  if (k <= 0) return false;
  b[k] = 0;
  // A file removed since it was opened.
  constexpr const char tolto[] = " (deleted)";
  const size_t l = static_cast<size_t>(k);
  if (l > sizeof tolto - 1 && std::strcmp(b + l - (sizeof tolto - 1), tolto) == 0) b[l - (sizeof tolto - 1)] = 0;
  return b[0] == '/';
}

bool Descrittore(pid_t tid, uint64_t fd, char* b, size_t n) {
  char quale[32];
  std::snprintf(quale, sizeof quale, "fd/%d", static_cast<int>(fd));
  return Collegato(tid, quale, b, n);
}

constexpr size_t Lunghezza = 2 * PATH_MAX + 2;

// The path a call names by a folder's descriptor and a path, as the kernel
// would look it up (not resolving links or dots); false when it cannot be told.
bool Risolvi(const seccomp_notif& r, int cartella, int percorso, int flag, char* esito, bool* vuoto) {
  char nome[PATH_MAX];
  const uint64_t indirizzo = r.data.args[percorso];
  // No path at all, the folder's descriptor the file's own (fstat as the C library makes it).
  *vuoto = flag >= 0 && (r.data.args[flag] & AT_EMPTY_PATH) &&
           (indirizzo == 0 || (LeggiStringa(r.pid, indirizzo, nome, sizeof nome) && nome[0] == 0));
  if (*vuoto) return cartella >= 0 && Descrittore(r.pid, r.data.args[cartella], esito, Lunghezza);
  if (!LeggiStringa(r.pid, indirizzo, nome, sizeof nome)) return false;
  if (nome[0] == '/') {
    std::memcpy(esito, nome, std::strlen(nome) + 1);
    return true;
  }
  const int dfd = cartella < 0 ? AT_FDCWD : static_cast<int>(r.data.args[cartella]);
  const bool base = dfd == AT_FDCWD ? Collegato(r.pid, "cwd", esito, PATH_MAX)
                                    : Descrittore(r.pid, static_cast<uint64_t>(dfd), esito, PATH_MAX);
  if (!base) return false;
  const size_t l = std::strlen(esito);
  esito[l] = '/';
  std::memcpy(esito + l + 1, nome, std::strlen(nome) + 1);
  return true;
}

// The flags of an open (creat's are fixed).
int FlagApertura(const seccomp_notif& r, const Forma& f) {
  if (f.tipo != Tipo::Apertura) return 0;
  if (f.apertura >= 0) return static_cast<int>(r.data.args[f.apertura]);
  if (f.apertura == -1) return O_CREAT | O_WRONLY | O_TRUNC;
  uint64_t flag = 0;
  iovec locale{&flag, sizeof flag};
  iovec remoto{reinterpret_cast<void*>(r.data.args[2]), sizeof flag};
  return process_vm_readv(r.pid, &locale, 1, &remoto, 1, 0) == sizeof flag ? static_cast<int>(flag) : 0;
}

// `p` is `cartella` or lies under it.
bool Sotto(const char* p, const std::string& cartella) {
  if (cartella.empty() || std::strncmp(p, cartella.c_str(), cartella.size()) != 0) return false;
  return p[cartella.size()] == 0 || p[cartella.size()] == '/';
}

// The listener: receives each held call, tells whether it concerns the
// folder, asks the rule, records it and answers.
class Ascolto {
public:
  Ascolto(int fd, const fs::path& cartella, const Regola& regola, bool inFiglio,
          std::function<void(const Chiamata&)> registra)
      : fd_(fd), regola_(regola), inFiglio_(inFiglio), registra_(std::move(registra)) {
    data_ = cartella.lexically_normal().string();
    while (data_.size() > 1 && data_.back() == '/') data_.pop_back();
    std::error_code ec;
    canonica_ = fs::weakly_canonical(cartella, ec).string();
    if (ec || canonica_ == data_) canonica_.clear();
  }

  // Serves the calls until none can come any more (true) or `basta` says
  // so, asked whenever none came for a while.
  bool Servi(const std::function<bool()>& basta) {
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      const int n = poll(&p, 1, 20);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return true;
      if (n == 0) {
        if (basta && basta()) return false;
        continue;
      }
      if (p.revents & POLLIN) {
        Ricevi();
        continue;
      }
      if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
    }
  }

private:
  void Ricevi() {
    seccomp_notif r{};
    if (ioctl(fd_, SECCOMP_IOCTL_NOTIF_RECV, &r) != 0) return;  // gone meanwhile (killed), or none
    // Until it counts, nothing here allocates: the thread held may be inside
    // the allocator's own calls.
    const Forma* forma = nullptr;
    for (const Forma& f : TutteLeForme())
      if (f.numero == r.data.nr) forma = &f;
    // Only this process's threads: a process the work starts is held but not watched.
    const bool nostra = syscall(SYS_tgkill, getpid(), r.pid, 0) == 0;
    char a[Lunghezza], b[Lunghezza];
    a[0] = b[0] = 0;
    bool letta = forma && nostra;
    bool descrittore = letta && forma->descrittore >= 0, vuoto = false;
    if (descrittore) {
      letta = Descrittore(r.pid, r.data.args[forma->descrittore], a, sizeof a);
    } else if (letta) {
      letta = Risolvi(r, forma->cartella1, forma->percorso1, forma->flag, a, &descrittore) &&
              (forma->percorso2 < 0 || Risolvi(r, forma->cartella2, forma->percorso2, -1, b, &vuoto));
    }
    // What was read is the call's own only if the call still waits.
    if (letta && ioctl(fd_, SECCOMP_IOCTL_NOTIF_ID_VALID, &r.id) != 0) return;
    const bool conta = letta && (Dentro(a) || (b[0] && Dentro(b)));
    Risposta risposta;
    if (conta) {
      Chiamata c;
      c.tipo = forma->tipo;
      c.nome = forma->nome;
      c.percorso = Dato(a);
      if (b[0]) c.destinazione = Dato(b);
      c.flag = FlagApertura(r, *forma);
      c.descrittore = descrittore;
      c.indice = contate_++;
      if (regola_) risposta = regola_(c);
      if (risposta.cosa == Risposta::Cosa::Uccidi && !inFiglio_) {
        ADD_FAILURE() << "a kill at " << Testo(c) << ": only in a child process";
        risposta = Esegui();
      }
      c.risposta = risposta;
      registra_(c);
      // The call never runs: the process ends while it waits.
      if (risposta.cosa == Risposta::Cosa::Uccidi) {
        kill(getpid(), SIGKILL);
        for (;;) pause();
      }
    }
    seccomp_notif_resp esito{};
    esito.id = r.id;
    if (risposta.cosa == Risposta::Cosa::Errore) {
      esito.error = -risposta.errore;
    } else {
      esito.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    }
    ioctl(fd_, SECCOMP_IOCTL_NOTIF_SEND, &esito);
  }

  bool Dentro(const char* p) const { return Sotto(p, data_) || Sotto(p, canonica_); }
  // The path as the test named the folder, whichever way the call reached it.
  fs::path Dato(const char* p) const {
    fs::path percorso = !canonica_.empty() && Sotto(p, canonica_) ? data_ + (p + canonica_.size()) : std::string(p);
    return percorso.lexically_normal();
  }

  int fd_;
  const Regola& regola_;
  bool inFiglio_;
  std::function<void(const Chiamata&)> registra_;
  std::string data_, canonica_;
  int contate_ = 0;
};

// A call sent from a child to the test: nine numbers, then the three texts.
void Invia(int fd, const Chiamata& c) {
  const std::string nome = c.nome, p = c.percorso.string(), d = c.destinazione.string();
  const uint32_t n[] = {static_cast<uint32_t>(c.tipo),          static_cast<uint32_t>(c.indice),
                        static_cast<uint32_t>(c.risposta.cosa), static_cast<uint32_t>(c.risposta.errore),
                        static_cast<uint32_t>(c.flag),          static_cast<uint32_t>(c.descrittore),
                        static_cast<uint32_t>(nome.size()),     static_cast<uint32_t>(p.size()),
                        static_cast<uint32_t>(d.size())};
  std::string t(reinterpret_cast<const char*>(n), sizeof n);
  t += nome + p + d;
  for (size_t fatto = 0; fatto < t.size();) {
    const ssize_t k = ::write(fd, t.data() + fatto, t.size() - fatto);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return;
    fatto += static_cast<size_t>(k);
  }
}

// The calls in what a child sent, as far as they are whole.
void Ricevi(std::string& dati, std::vector<Chiamata>& chiamate) {
  uint32_t n[9];
  while (dati.size() >= sizeof n) {
    std::memcpy(n, dati.data(), sizeof n);
    const size_t tutto = sizeof n + n[6] + n[7] + n[8];
    if (dati.size() < tutto) return;
    Chiamata c;
    c.tipo = static_cast<Tipo>(n[0]);
    c.indice = static_cast<int>(n[1]);
    c.risposta = {static_cast<Risposta::Cosa>(n[2]), static_cast<int>(n[3])};
    c.flag = static_cast<int>(n[4]);
    c.descrittore = n[5] != 0;
    size_t i = sizeof n;
    c.nome = dati.substr(i, n[6]);
    i += n[6];
    c.percorso = dati.substr(i, n[7]);
    i += n[7];
    c.destinazione = dati.substr(i, n[8]);
    chiamate.push_back(std::move(c));
    dati.erase(0, tutto);
  }
}

}  // namespace

const char* NomeTipo(Tipo t) {
  switch (t) {
    case Tipo::Apertura: return "apertura";
    case Tipo::Lettura: return "lettura";
    case Tipo::Scrittura: return "scrittura";
    case Tipo::Sincronizzazione: return "sincronizzazione";
    case Tipo::Rinomina: return "rinomina";
    case Tipo::Rimozione: return "rimozione";
    case Tipo::NuovaCartella: return "nuova cartella";
    case Tipo::Elenco: return "elenco";
    case Tipo::Esame: return "esame";
    case Tipo::Blocco: return "blocco";
    case Tipo::Collegamento: return "collegamento";
  }
  return "?";
}

std::string Testo(const Chiamata& c) {
  std::string t = std::string(NomeTipo(c.tipo)) + " " + c.percorso.string();
  if (!c.destinazione.empty()) t += " -> " + c.destinazione.string();
  t += " (" + c.nome + ")";
  if (c.risposta.cosa == Risposta::Cosa::Errore) t += ": errore " + std::to_string(c.risposta.errore);
  if (c.risposta.cosa == Risposta::Cosa::Uccidi) t += ": ucciso";
  return t;
}

namespace {
const fs::path& Bersaglio(const Chiamata& c) { return c.destinazione.empty() ? c.percorso : c.destinazione; }
}  // namespace

Filtro Ogni() {
  return [](const Chiamata&) { return true; };
}
Filtro Di(Tipo t) {
  return [t](const Chiamata& c) { return c.tipo == t; };
}
Filtro Creazione() {
  return [](const Chiamata& c) { return c.tipo == Tipo::Apertura && (c.flag & O_CREAT); };
}
Filtro PerNome() {
  return [](const Chiamata& c) { return !c.descrittore; };
}
Filtro Su(fs::path p) {
  p = p.lexically_normal();
  return [p](const Chiamata& c) { return c.percorso == p || c.destinazione == p; };
}
Filtro Verso(fs::path p) {
  p = p.lexically_normal();
  return [p](const Chiamata& c) { return Bersaglio(c) == p; };
}
Filtro Nome(std::function<bool(const std::string&)> nome) {
  return [nome = std::move(nome)](const Chiamata& c) { return nome(Bersaglio(c).filename().string()); };
}
Filtro In(fs::path cartella) {
  cartella = cartella.lexically_normal();
  return [cartella](const Chiamata& c) { return Bersaglio(c).parent_path() == cartella; };
}
Filtro operator&&(Filtro a, Filtro b) {
  return [a = std::move(a), b = std::move(b)](const Chiamata& c) { return a(c) && b(c); };
}
Filtro operator||(Filtro a, Filtro b) {
  return [a = std::move(a), b = std::move(b)](const Chiamata& c) { return a(c) || b(c); };
}
Filtro operator!(Filtro a) {
  return [a = std::move(a)](const Chiamata& c) { return !a(c); };
}

namespace {
// Counts the calls `f` picks: true at the `volta`-th, or at each with 0.
std::function<bool(const Chiamata&)> Conta(Filtro f, int volta) {
  auto n = std::make_shared<int>(0);
  return [f = std::move(f), volta, n](const Chiamata& c) { return f(c) && (++*n == volta || volta == 0); };
}
}  // namespace

Regola ErroreA(Filtro f, int errore, int volta) {
  return [scelta = Conta(std::move(f), volta), errore](const Chiamata& c) {
    return scelta(c) ? Errore(errore) : Esegui();
  };
}
Regola UccidiA(Filtro f, int volta) {
  return [scelta = Conta(std::move(f), volta)](const Chiamata& c) { return scelta(c) ? Uccidi() : Esegui(); };
}
Regola PrimaDi(Filtro f, std::function<void(const Chiamata&)> azione, int volta) {
  return [scelta = Conta(std::move(f), volta), azione = std::move(azione)](const Chiamata& c) {
    if (scelta(c)) azione(c);
    return Esegui();
  };
}
Regola Dopo(Filtro f, Regola poi) {
  auto visto = std::make_shared<bool>(false);
  return [f = std::move(f), poi = std::move(poi), visto](const Chiamata& c) {
    if (*visto) return poi(c);
    *visto = f(c);
    return Esegui();
  };
}
Regola Insieme(std::vector<Regola> regole) {
  return [regole = std::move(regole)](const Chiamata& c) {
    Risposta r;
    for (const Regola& g : regole) {
      if (!g) continue;
      const Risposta s = g(c);
      if (r.cosa == Risposta::Cosa::Esegui) r = s;
    }
    return r;
  };
}

const std::string& GuastiImpossibili() {
  static const std::string perche = [] {
    if (Architettura == 0) return std::string("this architecture's system calls are not known to the harness");
    // Tried in a process that ends at once: a thread held with nobody
    // listening would have its last calls (the sanitizers', as it ends) fail.
    const pid_t figlio = fork();
    if (figlio == 0) _exit(TrattieniChiamate() >= 0 ? 0 : errno & 0xff);
    int stato = 0;
    if (figlio < 0 || waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato))
      return std::string("the harness could not try whether this system holds a program's calls");
    const int err = WEXITSTATUS(stato);
    if (err == 0) return std::string();
    return "this system does not let a test hold a program's calls (seccomp's notification: " +
           std::string(std::strerror(err)) + ")";
  }();
  return perche;
}

GuastiDiSistema::GuastiDiSistema(fs::path cartella) : cartella_(std::move(cartella)) {}

namespace {

struct Filo {
  const std::function<void()>* lavoro;
  std::atomic<int> fd{-1};  // -2: the system refused
};

// Lets every call through until no thread is held any more: the threads a
// work left behind (a wait for a lock) run on untouched after it.
void LasciaPassare(int fd) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, -1) < 0 && errno == EINTR) continue;
    if (!(p.revents & POLLIN)) break;
    seccomp_notif r{};
    if (ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &r) != 0) continue;
    seccomp_notif_resp esito{};
    esito.id = r.id;
    esito.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &esito);
  }
  ::close(fd);
}

void* CorpoDelFilo(void* p) {
  auto* f = static_cast<Filo*>(p);
  const int fd = TrattieniChiamate();
  f->fd = fd < 0 ? -2 : fd;
  f->fd.notify_all();
  if (fd >= 0) (*f->lavoro)();
  return nullptr;
}

}  // namespace

bool GuastiDiSistema::SulFilo(const std::function<void()>& lavoro, const Regola& regola,
                              std::vector<Chiamata>* viste) const {
  if (!GuastiImpossibili().empty()) return false;
  // This thread listens; the work runs on a thread that the filter holds
  // alone, and takes it away when it ends.
  Filo filo;
  filo.lavoro = &lavoro;
  pthread_t t;
  if (pthread_create(&t, nullptr, CorpoDelFilo, &filo) != 0) return false;
  filo.fd.wait(-1);
  const int fd = filo.fd;
  if (fd < 0) {
    pthread_join(t, nullptr);
    return false;
  }
  std::vector<Chiamata> chiamate;
  Ascolto ascolto(fd, cartella_, regola, false, [&](const Chiamata& c) { chiamate.push_back(c); });
  // Threads the work left behind (a wait for a lock) keep the filter: the
  // work is over once its own thread is, and what they ask later runs untouched.
  bool unito = false;
  const bool finito = ascolto.Servi([&] { return unito = pthread_tryjoin_np(t, nullptr) == 0; });
  if (!unito) pthread_join(t, nullptr);
  if (finito) {
    ::close(fd);
  } else {
    std::thread(LasciaPassare, fd).detach();
  }
  if (viste) *viste = std::move(chiamate);
  return true;
}

namespace {

EsitoSorvegliato NelFiglio(const fs::path& cartella, const std::function<int()>& lavoro, const Regola& regola,
                           std::chrono::seconds limite, bool messaggi) {
  EsitoSorvegliato esito;
  if (!GuastiImpossibili().empty()) return esito;
  int tubo[2];
  if (pipe2(tubo, O_CLOEXEC) != 0) return esito;
  altro_processo::Figlio figlio;
  figlio.messaggi = messaggi;
  figlio.letture = {tubo[0]};
  figlio.scritture = {tubo[1]};
  // In the child: the listener's thread first, which the filter then does not hold.
  figlio.prima = [&] {
    struct Avvio {
      std::atomic<int> fd{-1};
      const fs::path* cartella;
      const Regola* regola;
      int tubo;
    };
    auto* avvio = new Avvio{};
    avvio->cartella = &cartella;
    avvio->regola = &regola;
    avvio->tubo = tubo[1];
    pthread_t t;
    const auto corpo = +[](void* p) -> void* {
      auto* a = static_cast<Avvio*>(p);
      a->fd.wait(-1);
      if (a->fd < 0) return nullptr;
      Ascolto ascolto(a->fd, *a->cartella, *a->regola, true, [a](const Chiamata& c) { Invia(a->tubo, c); });
      ascolto.Servi(nullptr);
      return nullptr;
    };
    if (pthread_create(&t, nullptr, corpo, avvio) != 0) return false;
    const int fd = TrattieniChiamate();
    avvio->fd = fd < 0 ? -2 : fd;
    avvio->fd.notify_all();
    return fd >= 0;
  };
  std::string ricevuti;
  figlio.letto = [&](size_t, const char* dati, size_t n) {
    ricevuti.append(dati, n);
    Ricevi(ricevuti, esito.chiamate);
  };
  bool ucciso = false;
  const EsitoFiglio e = altro_processo::Esegui(lavoro, limite, figlio, &ucciso);
  esito.sorvegliato = e.stato != 97;
  esito.stato = e.stato;
  esito.messaggi = e.messaggi;
  esito.ucciso = ucciso && !esito.chiamate.empty() && esito.chiamate.back().risposta.cosa == Risposta::Cosa::Uccidi;
  return esito;
}

}  // namespace

EsitoSorvegliato GuastiDiSistema::InUnFiglio(const std::function<int()>& lavoro, const Regola& regola,
                                             std::chrono::seconds limite) const {
  return NelFiglio(cartella_, lavoro, regola, limite, true);
}

void GuastiDiSistema::ProvaNelFiglio(const std::function<void()>& prova, const Regola& regola,
                                     std::chrono::seconds limite) const {
  const EsitoSorvegliato e = NelFiglio(
      cartella_,
      [&] {
        const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int prima = r->total_part_count();
        prova();
        int falliti = 0;
        for (int i = prima; i < r->total_part_count(); ++i) falliti += r->GetTestPartResult(i).failed();
        return falliti == 0 ? 0 : 1;
      },
      regola, limite, false);
  EXPECT_TRUE(e.sorvegliato) << GuastiImpossibili();
  EXPECT_EQ(e.stato, 0) << (e.stato == 1 ? "the child process failed as it printed above"
                                         : "the child process was killed, or did not end in time");
}

std::vector<Chiamata> GuastiDiSistema::Elenca(const std::function<int()>& lavoro) const {
  return InUnFiglio(lavoro).chiamate;
}

}  // namespace guasti
