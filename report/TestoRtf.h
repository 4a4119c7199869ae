#pragma once
// Text into the rich-text report. The report is written in UTF-8 like every
// text of the core and turned into RTF on its way to the file:
// - `CodificaRtf` makes every character above 127 a Unicode escape followed
//   by its Windows-1252 byte for readers that ignore Unicode (\u224\'e0 for
//   'à'; '?' where the code page lacks the character). A group of letters in
//   the Symbol font, font 1 of the document ({\f1 b} for beta), becomes the
//   Greek letters themselves, escaped the same way (\u946?): a word processor
//   without that font would show nothing or a Latin letter, and a reader
//   copying or searching the text finds the letter. Everything else passes
//   unchanged, control words included.
// - `TestoRtf` makes a plain text (a name, a title, a file name typed by the
//   user) safe inside RTF and inside a table row: backslashes and braces are
//   escaped and the cell separator '#' becomes \'23, which still reads '#'.
#include <string>
#include <string_view>

// The separator of the cells in a row text of a report table.
inline constexpr char SEPARATORE_CELLE = '#';

std::string TestoRtf(std::string_view testo);
// Opens a group of letters in the Symbol font.
inline constexpr std::string_view GRUPPO_SYMBOL = "{\\f1 ";

// Appends `rtf` to `uscita` with its characters above 127 and its Symbol
// letters escaped. A byte that is not UTF-8 is taken as a Windows-1252 byte
// and written \'xx.
void CodificaRtf(std::string_view rtf, std::string& uscita);
