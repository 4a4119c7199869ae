#include "platform/Memoria.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

void TrattieniMemoriaLiberata() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  constexpr int riserva = 256 * 1024 * 1024;
  // Up to 512 MB of free heap stays; blocks up to 32 MB (glibc's ceiling for
  // this threshold) come from the heap, so that freeing them keeps them too.
  mallopt(M_TRIM_THRESHOLD, 2 * riserva);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  // The heap grows once by a large reserve (address space only), which is
  // then marked for huge pages: a first touch maps 2 MB instead of 4 KB.
  mallopt(M_TOP_PAD, riserva);
  void* primo = std::malloc(256 * 1024);
  const auto inizio = (reinterpret_cast<uintptr_t>(primo) + (2u << 20) - 1) & ~uintptr_t{(2u << 20) - 1};
  const auto fine = reinterpret_cast<uintptr_t>(sbrk(0));
  // Only where the block came from the heap just grown, not from a mapping
  // elsewhere (a heap that could not grow in place).
  if (primo && fine > inizio && fine - inizio <= static_cast<uintptr_t>(riserva) + (4u << 20))
    madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_HUGEPAGE);
  std::free(primo);
  mallopt(M_TOP_PAD, 128 * 1024);
#endif
}
