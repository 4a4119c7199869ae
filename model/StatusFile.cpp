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
  // Stepping with an error code: a folder that fails half-way ends the copy
  // instead of throwing.
  for (fs::directory_iterator fine; !ec && it != fine; it.increment(ec)) {
    std::error_code ec2;
    const fs::path& file = it->path();
    if (!it->is_regular_file(ec2) || file.extension() == EstensioneProgetto) continue;
    fs::copy_file(file, s.cartellaProgetto / file.filename(), fs::copy_options::overwrite_existing, ec2);
    if (ec2) tutti = false;
  }
  return tutti && !ec;
}

void cStatusFile::SvuotaCartellaProgetto() const { SvuotaCartella(cartellaProgetto); }
