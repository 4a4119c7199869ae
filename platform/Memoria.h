#pragma once
// The program's heap keeps the memory it frees instead of handing it back to
// the system at once: generating combinations again, or reopening a project,
// then reuses pages already touched, where fresh pages would each cost a
// fault (tens of megabytes for the largest generations). Call once, first.
void TrattieniMemoriaLiberata();
