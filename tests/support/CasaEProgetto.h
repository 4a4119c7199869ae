#pragma once
// Where documents with a relative name go, set for a test: the home folder
// and the open project's file, both put back when the guard goes, even when
// the test stops halfway.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "model/StatusFile.h"

class CasaEProgetto {
public:
  // An empty `progetto` is a project with no file yet.
  CasaEProgetto(const std::filesystem::path& casa, const std::filesystem::path& progetto) : stato_(StatusFile) {
    if (const char* c = std::getenv("HOME")) casa_ = c;
    setenv("HOME", casa.c_str(), 1);
    StatusFile.percorsoFile = progetto;
  }
  ~CasaEProgetto() {
    if (casa_)
      setenv("HOME", casa_->c_str(), 1);
    else
      unsetenv("HOME");
    StatusFile = stato_;
  }
  CasaEProgetto(const CasaEProgetto&) = delete;
  CasaEProgetto& operator=(const CasaEProgetto&) = delete;

private:
  std::optional<std::string> casa_;
  cStatusFile stato_;
};
