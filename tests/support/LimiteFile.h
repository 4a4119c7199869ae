#pragma once
// Makes writes beyond a few bytes fail, for root too (folder permissions do
// not stop root): a file-size limit with its signal ignored, for the scope.
#include <sys/resource.h>

#include <csignal>

class LimiteDimensioneFile {
public:
  explicit LimiteDimensioneFile(rlim_t byte) {
    getrlimit(RLIMIT_FSIZE, &prima_);
    segnale_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = prima_;
    limite.rlim_cur = byte;
    attivo_ = setrlimit(RLIMIT_FSIZE, &limite) == 0;
  }
  ~LimiteDimensioneFile() {
    setrlimit(RLIMIT_FSIZE, &prima_);
    std::signal(SIGXFSZ, segnale_);
  }
  LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
  LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

  bool Attivo() const { return attivo_; }

private:
  struct rlimit prima_ {};
  void (*segnale_)(int) = nullptr;
  bool attivo_ = false;
};
