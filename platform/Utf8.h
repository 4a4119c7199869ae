#pragma once
// UTF-8, the encoding of every text in the core, one character at a time:
// for the places that turn texts into another encoding or another alphabet.
#include <cstddef>
#include <string>
#include <string_view>

// Decodes the character whose sequence starts at s[i] into c and returns the
// sequence's length; 0, c untouched, when the bytes there are no valid UTF-8
// (a stray continuation byte, a truncated, overlong or surrogate sequence, a
// code beyond U+10FFFF). Callers decide what such a byte means to them.
size_t DecodificaUtf8(std::string_view s, size_t i, char32_t& c);
// Appends the sequence of c (a code up to U+10FFFF).
void AggiungiUtf8(std::string& s, char32_t c);
// The Windows-1252 byte of c, the code page of the texts in files; '?' for a
// character it lacks.
char ByteWindows1252(char32_t c);
// The whole text in Windows-1252; a byte that is not UTF-8 is taken as a
// code-page byte already and kept.
std::string TestoWindows1252(std::string_view testo);

// Cutting text to a size in bytes, as fixed character fields and length limits
// need, without ever leaving half a character behind.
// The bytes of `testo` to keep so that at most `massimo` remain and no
// multi-byte sequence is split.
size_t LunghezzaUtf8(std::string_view testo, size_t massimo);

// Copies `testo` into a buffer of `capacita` bytes (nothing when 0): cut to
// fit with its terminating NUL, and the rest of the buffer zero-filled.
void CopiaInBuffer(char* buffer, size_t capacita, std::string_view testo);
