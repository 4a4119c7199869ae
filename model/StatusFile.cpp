#include "model/StatusFile.h"

#include <system_error>

#include "model/Cartelle.h"

namespace fs = std::filesystem;

cStatusFile StatusFile;

namespace {

// The project files stay where they are: a folder holds one project.
constexpr const char* EstensioneProgetto = ".vlm";

}  // namespace

bool cStatusFile::CopiaFile(const cStatusFile& s) {
  std::error_code ec;
  fs::directory_iterator it(s.percorsoFile, ec);
  if (ec) return false;
  bool tutti = true;
  for (const fs::directory_entry& e : it) {
    std::error_code ec2;
    if (!e.is_regular_file(ec2)) continue;
    if (e.path().extension() == EstensioneProgetto) continue;
    fs::copy_file(e.path(), s.cartellaProgetto / e.path().filename(), fs::copy_options::overwrite_existing, ec2);
    if (ec2) tutti = false;
  }
  return tutti;
}

void cStatusFile::SvuotaCartellaProgetto() const { SvuotaCartella(cartellaProgetto); }
