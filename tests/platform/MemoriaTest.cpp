#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/Memoria.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)  // the sanitizer has its own heap
#define HEAP_DI_GLIBC 1
#include <malloc.h>
#endif

namespace {
namespace SPAZIO_PROVA {

#ifdef HEAP_DI_GLIBC

// Tens of megabytes in small blocks, as a large generation of combinations
// holds them: once freed they must stay in the heap for the next one.
TEST(Memoria, LaMemoriaLiberataRestaAlProgramma) {
  TrattieniMemoriaLiberata();
  constexpr size_t blocchi = 8000, dimensione = 6600;
  std::vector<void*> p(blocchi);
  for (auto& b : p) {
    b = std::malloc(dimensione);
    ASSERT_NE(b, nullptr);
    static_cast<char*>(b)[0] = 1;
  }
  for (size_t i = blocchi; i-- > 0;) std::free(p[i]);
  EXPECT_GE(mallinfo2().fordblks, blocchi * dimensione);
}
#endif

}  // namespace SPAZIO_PROVA
}  // namespace

#undef HEAP_DI_GLIBC
