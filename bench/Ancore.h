#pragma once
// Anchors that the cases measure themselves against: what the machine needs
// for the same bytes without any of the program's own code.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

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

// All of `n` bytes written to `fd`; false when a write fails.
inline bool ScriviTutto(int fd, const uint8_t* b, size_t n) {
  size_t scritti = 0;
  while (scritti < n) {
    const ssize_t k = ::write(fd, b + scritti, n - scritti);
    if (k <= 0) return false;
    scritti += static_cast<size_t>(k);
  }
  return true;
}

// The bytes written to a new file in plain writes, no rename into place, and
// flushed to the disk only when asked; true when all were written.
[[gnu::noinline]] inline bool ScriviByte(const std::filesystem::path& file, const uint8_t* b, size_t n,
                                         bool sincronizza = false) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool scritti = ScriviTutto(fd, b, n) && (!sincronizza || ::fsync(fd) == 0);
  return ::close(fd) == 0 && scritti;
}

// A file copied to a new one in plain reads and writes through `buffer`, the
// bytes passing through the process as a copy that looks at them must; the
// copy's descriptor, open for the caller to flush (a copy that flushes each
// file only once all are written lets the disk take them together), or -1
// when the copy failed.
[[gnu::noinline]] inline int CopiaByte(const std::filesystem::path& da, const std::filesystem::path& a,
                                       uint8_t* buffer, size_t dimensione) {
  const int in = ::open(da.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return -1;
  int out = ::open(a.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  while (out >= 0) {
    const ssize_t k = ::read(in, buffer, dimensione);
    if (k == 0) break;
    if (k < 0 || !ScriviTutto(out, buffer, static_cast<size_t>(k))) {
      ::close(out);
      out = -1;
    }
  }
  ::close(in);
  return out;
}

// Each descriptor flushed to the disk and closed; true when all were.
[[gnu::noinline]] inline bool SincronizzaEChiudi(const std::vector<int>& fd) {
  bool fatto = true;
  for (int f : fd) {
    fatto = ::fsync(f) == 0 && fatto;
    fatto = ::close(f) == 0 && fatto;
  }
  return fatto;
}

// The names in a folder made durable; true when flushed.
[[gnu::noinline]] inline bool SincronizzaCartella(const std::filesystem::path& cartella) {
  const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool fatto = ::fsync(fd) == 0;
  ::close(fd);
  return fatto;
}

}  // namespace ancore
