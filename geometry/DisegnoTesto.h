#pragma once
// Texts with style markers. Markers are three characters and go in pairs
// around a piece of text; an opening marker without its closing one styles
// the rest of the text:
//   "__S" Symbol font (Greek letters)   "__B" bold   "__I" italic
//   "__U" underline   "__R" new line (no closing action)
//   "__P" subscript   "__A" superscript   "__C" red
#include <string>

#include "geometry/QV_Dxf.h"

// The marker that occurs first in the text; empty when there is none.
std::string TrovaMarcatore(const std::string& testo);
// Draws the pieces one after the other from (x, y) with QV_Dxf::Testo in the
// canvas's font and alignment. Name, height and colour of the font are as
// before afterwards; a style marker leaves the style plain.
void ScriviTestoFormattato(QV_Dxf* dc, int x, int y, const std::string& testo, int riquadro);
void ScriviTestoFormattatoR(QV_Dxf* dc, double x, double y, const std::string& testo, int riquadro);
