#pragma once
// Cutting UTF-8 text to a size in bytes, as fixed character fields and length
// limits need, without ever leaving half a character behind.
#include <cstddef>
#include <string_view>

// The bytes of `testo` to keep so that at most `massimo` remain and no
// multi-byte sequence is split.
size_t LunghezzaUtf8(std::string_view testo, size_t massimo);

// Copies `testo` into a buffer of `capacita` bytes (nothing when 0): cut to
// fit with its terminating NUL, and the rest of the buffer zero-filled.
void CopiaInBuffer(char* buffer, size_t capacita, std::string_view testo);
