#pragma once
// What the fuzz targets share: a broken property stops the run at once, so the
// fuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void Guasto(const char* perche) {
  std::fprintf(stderr, "%s\n", perche);
  std::abort();
}
