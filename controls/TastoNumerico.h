#pragma once
// Which keys a numeric entry lets in. A key is judged on the text it would
// leave, with the selection replaced by it: that text must still be the
// beginning of a number as LeggiReale or LeggiIntero read it. So a minus typed
// over a selected value or before its digits goes in, while a second separator
// or a sign among the digits does not.
#include <cstddef>
#include <string>

struct RegoleTasto {
  bool reale = true;       // the decimal separator may be typed
  bool esponente = false;  // the exponent letter may be typed (reals only)
  bool negativi = false;   // a minus may open the number (after the exponent letter it always may)
};

// The character that typing `tasto` over the characters [inizio, fine) of
// `testo` puts in (inizio == fine: at the caret there): the user's separator
// for '.' and ',', 'E' for 'e', the key itself for a digit or a minus; '\0'
// when the key is refused. One byte is one character of the entry; bytes that
// are no part of a number make any key refused, Backspace and Delete aside,
// which are not judged here.
char TastoNumerico(const std::string& testo, size_t inizio, size_t fine, char tasto, const RegoleTasto& regole);
