#pragma once
// Makes a file immutable for the scope, as `chattr +i` does (the same call):
// then not even root may remove, rename or write it. It needs root and a
// file system that keeps the flag (ext4); `Attivo` says whether it took.
// The flag goes at the end of the scope, a failed test's too.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

class FileImmutabile {
public:
  explicit FileImmutabile(std::filesystem::path file) : file_(std::move(file)) { attivo_ = Imposta(true); }
  ~FileImmutabile() { Togli(); }
  FileImmutabile(const FileImmutabile&) = delete;
  FileImmutabile& operator=(const FileImmutabile&) = delete;

  bool Attivo() const { return attivo_; }
  // A file like any other again (`chattr -i`).
  void Togli() {
    if (attivo_) attivo_ = !Imposta(false);
  }

private:
  bool Imposta(bool immutabile) const {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    int flag = 0;
    bool fatto = ::ioctl(fd, FS_IOC_GETFLAGS, &flag) == 0;
    if (fatto) {
      flag = immutabile ? (flag | FS_IMMUTABLE_FL) : (flag & ~FS_IMMUTABLE_FL);
      fatto = ::ioctl(fd, FS_IOC_SETFLAGS, &flag) == 0;
    }
    ::close(fd);
    return fatto;
  }

  std::filesystem::path file_;
  bool attivo_ = false;
};
