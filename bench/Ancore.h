#pragma once
// Anchors that the cases measure themselves against: what the machine needs
// for the same bytes without any of the program's own code.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace ancore {

// The bytes of a file read in one go into fresh memory; the count read. Kept
// out of line, as the cases' own bodies are, so that an instruction count can
// be taken of it alone (callgrind --toggle-collect).
[[gnu::noinline]] inline size_t LeggiByte(const std::filesystem::path& file, std::unique_ptr<uint8_t[]>& b) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st {};
  ::fstat(fd, &st);
  const auto n = static_cast<size_t>(st.st_size);
  b = std::make_unique_for_overwrite<uint8_t[]>(n);
  const ssize_t letti = ::read(fd, b.get(), n);
  ::close(fd);
  return letti > 0 ? static_cast<size_t>(letti) : 0;
}

// The bytes written to a new file in one plain write: no flush to the disk,
// no rename into place; true when all were written.
[[gnu::noinline]] inline bool ScriviByte(const std::filesystem::path& file, const uint8_t* b, size_t n) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t scritti = 0;
  while (scritti < n) {
    const ssize_t k = ::write(fd, b + scritti, n - scritti);
    if (k <= 0) break;
    scritti += static_cast<size_t>(k);
  }
  return ::close(fd) == 0 && scritti == n;
}

}  // namespace ancore
