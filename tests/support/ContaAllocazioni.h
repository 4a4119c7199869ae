#pragma once
// Heap use of a test program, counted by its own operator new. A test that
// calls these links the counting operators into its program; the others keep
// the library's.
#include <cstdint>
#include <functional>

// False where the heap cannot be counted (no glibc, or a sanitizer's heap).
bool AllocazioniContabili();
// The peak of the bytes allocated while `f` runs, beyond those held when it
// starts.
int64_t PiccoAllocazioniDurante(const std::function<void()>& f);
