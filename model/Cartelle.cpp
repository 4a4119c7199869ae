#include "model/Cartelle.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path CartellaDelFile(const fs::path& file) {
  if (!file.has_parent_path()) return {};
  return file.parent_path() / "";
}

fs::path CartellaPerFile(const fs::path& file) {
  fs::path p = file;
  p.replace_extension();
  return p;
}

int SvuotaCartella(const fs::path& cartella) {
  std::error_code ec;
  if (cartella.empty() || !fs::is_directory(cartella, ec)) return 0;
  fs::directory_iterator it(cartella, ec);
  if (ec) return 0;
  // Stepping with an error code: a folder that fails half-way is left as it is.
  for (fs::directory_iterator fine; !ec && it != fine; it.increment(ec)) {
    std::error_code ec2;
    if (it->is_regular_file(ec2)) fs::remove(it->path(), ec2);
  }
  return 1;
}
