/*
 * Replaces the global operator new and delete with versions over malloc, which keep a running
 * total and its peak in Conto while PiccoAllocazioniDurante runs its function.
 */
#include "support/ContaAllocazioni.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)  // the sanitizer has its own heap
#define CONTA_ALLOCAZIONI 1
#include <malloc.h>
#endif

namespace {

struct Allocazioni {
  bool contando = false;
  // Drops below zero when blocks older than the count are freed: releasing 100 bytes, then taking
  // 150, leaves a peak of 50.
  int64_t inUso = 0;
  int64_t picco = 0;
};
Allocazioni Conto;

}  // namespace

bool AllocazioniContabili() {
#ifdef CONTA_ALLOCAZIONI
  return true;
#else
  return false;
#endif
}

int64_t PiccoAllocazioniDurante(const std::function<void()>& f) {
  Conto = {.contando = true};
  f();
  Conto.contando = false;
  return Conto.picco;
}

#ifdef CONTA_ALLOCAZIONI
// Every allocation of a program that counts passes here; counted only while
// a test asks.
void* operator new(std::size_t n) {
  // malloc(0) may return null, which would pass for exhausted memory.
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  if (Conto.contando) {
    // The usable size, not n, because delete can get the same figure back from the pointer alone.
    Conto.inUso += static_cast<int64_t>(malloc_usable_size(p));
    if (Conto.inUso > Conto.picco) Conto.picco = Conto.inUso;
  }
  return p;
}

void operator delete(void* p) noexcept {
  if (p && Conto.contando) Conto.inUso -= static_cast<int64_t>(malloc_usable_size(p));
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif
