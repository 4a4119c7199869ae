/*
 * Reads the links under a process's /proc fd folder and keeps the targets that start with the
 * given prefix; a file held by two descriptors appears twice.
 */
#include "support/DescrittoriAperti.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

std::vector<std::string> ApertiQui(const std::string& cartella) {
  std::vector<std::string> aperti;
  std::error_code ec;
  for (std::filesystem::directory_iterator i("/proc/self/fd", ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string file = std::filesystem::read_symlink(i->path(), ec).string();
    if (!ec && file.starts_with(cartella)) aperti.push_back(file);
    // A link that cannot be read is skipped; only an error of the listing itself ends the loop.
    ec.clear();
  }
  return aperti;
}

// The program lists its own descriptors.
std::vector<std::string> ApertiDaUnProgramma(const std::string& cartella) {
  // The shell expands $$ to its own pid, so the descriptors shown are those it inherited, plus its
  // own pipe.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen("readlink /proc/$$/fd/* 2>/dev/null", "re"), pclose);
  if (!p) return {"(il programma non parte)"};
  std::vector<std::string> aperti;
  for (char riga[4096]; std::fgets(riga, sizeof riga, p.get());) {
    std::string file(riga);
    if (file.ends_with('\n')) file.pop_back();
    if (file.starts_with(cartella)) aperti.push_back(file);
  }
  return aperti;
}
