#pragma once
// Windows-1252, the encoding of the text in the program's files; in memory
// text is UTF-8. Converted once, where fixed character fields are written and read.
#include <string>
#include <string_view>

// Every byte has a character: the five codes Windows-1252 leaves undefined
// stand for the control characters of the same number, so any field reads
// back to the bytes it came from.
std::string Utf8DaWindows1252(std::string_view byte);
// A character Windows-1252 lacks, and a byte that is no valid UTF-8, becomes '?'.
std::string Windows1252DaUtf8(std::string_view testo);
