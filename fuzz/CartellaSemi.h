#pragma once
// The one argument of the seed writers: the folder the seeds go to.
#include <cstdio>
#include <filesystem>
#include <optional>

// The folder, made if missing; nothing, after the usage line, on a wrong call.
inline std::optional<std::filesystem::path> CartellaSemi(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s cartella\n", argv[0]);
    return std::nullopt;
  }
  std::filesystem::path cartella = argv[1];
  std::filesystem::create_directories(cartella);
  return cartella;
}
