// The benchmarks run in a process set up as the program's own.
#include "platform/Memoria.h"

namespace {
const bool comeIlProgramma = (TrattieniMemoriaLiberata(), true);
}  // namespace
