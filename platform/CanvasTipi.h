#pragma once
// The plain types of the drawing canvas: colours, pen, brush, font, the logical
// font record stored in project files, and the numeric constants the drawing
// code passes (text alignment, background mode, mapping modes, raster
// operations, device capabilities). The values are those of the Windows
// graphics interface, because they are stored in project files (brush styles,
// logical fonts, colours) and passed through unchanged by the drawing code.
#include <cstdint>
#include <string>

// A device point in pixels or logical units.
struct TPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TPoint&) const = default;
};

// Colour as 0x00BBGGRR: red in the low byte.
using TColor = int32_t;

constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RossoDi(TColor c) { return c & 0xFF; }
constexpr int VerdeDi(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BluDi(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// Frozen by the project file (soil fill patterns are stored as these numbers).
enum TPenStyle : int32_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TBrushStyle : int32_t { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Font style set: a combination of these bits.
using TFontStyles = int;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

constexpr int DEFAULT_CHARSET = 1;
constexpr int ANSI_CHARSET = 0;
constexpr int SYMBOL_CHARSET = 2;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
// Screen resolution the point sizes of fonts refer to.
constexpr int PIXEL_PER_POLLICE = 96;

// Text alignment flags.
constexpr int TA_NOUPDATECP = 0;
constexpr int TA_UPDATECP = 1;
constexpr int TA_LEFT = 0;
constexpr int TA_RIGHT = 2;
constexpr int TA_CENTER = 6;
constexpr int TA_TOP = 0;
constexpr int TA_BOTTOM = 8;
constexpr int TA_BASELINE = 24;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// Raster operations of pen and brush.
constexpr int R2_BLACK = 1;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_COPYPEN = 13;
constexpr int R2_WHITE = 16;

// Device capability indexes.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

struct TSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const TSize&) const = default;
};

// Logical font: 60 bytes in project files (five int32, eight bytes, a 32-byte face name).
constexpr int LF_FACESIZE = 32;
struct LOGFONT {
  int32_t lfHeight = 0;
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;  // tenths of a degree
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};
constexpr int DIMENSIONE_LOGFONT = 60;

struct TPen {
  TColor Color = clBlack;
  // Logical units, scaled by the mapping; 0 is always one pixel.
  int Width = 1;
  TPenStyle Style = psSolid;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

// A font of the canvas. Heights are in logical units of the canvas it is
// drawn on: negative gives the character height, positive the cell height
// (ascent plus descent), 0 a default height.
struct TFont {
  std::string Name = "Arial";
  int Height = -12;
  TColor Color = clBlack;
  TFontStyles Style = 0;
  int Charset = DEFAULT_CHARSET;
  int Pitch = 0;
  // Angle of the base line in tenths of a degree; see TCanvas for the sense.
  int Escapement = 0;
  int Orientation = 0;

  // Size in points at the screen resolution.
  int Size() const;
  void SetSize(int punti);
};
