#pragma once
// Faces the drawings ask for and the faces that draw them. Project files name
// Windows faces ("Arial", "Times New Roman"); the build installs the Liberation
// faces, drawn to the same metrics, so widths, heights and the DXF text heights
// derived from them stay those of the faces asked for. "Symbol" is a font whose
// Latin letters are Greek ones: its texts are turned into Greek letters and
// drawn with a serif face.
#include <string>
#include <string_view>

// The installed face that draws `nome`; a face not in the table is itself.
std::string FacciaEquivalente(std::string_view nome);
// True for the "Symbol" face, in any letter case.
bool FacciaSimbolo(std::string_view nome);
// A text meant for the Symbol face, as the Unicode characters it shows
// (UTF-8 in, UTF-8 out): "g" gives "γ", "f" "φ", "²" (code 0xB2) "″".
std::string TestoSimbolo(std::string_view testo);
