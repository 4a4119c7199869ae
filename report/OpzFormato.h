#pragma once
// The look of the calculation report: 20 styles, each a font, a text colour, a
// background colour and an alignment. They live only for the program run:
// zero (never set) at start, filled with the defaults the first time a report
// dialog or the format dialog opens, and whenever the seismic data sheet is
// written.
//
// Style i is RTF style i + 2. Heading level n uses style n (level -1 style 13);
// 14 is the body text, 15 symbol lists, 16-18 table header, units and body
// rows, 19 the values of failed checks (its background is the table border).
#include <array>
#include <cstdint>
#include <string>

#include "platform/Canvas.h"

struct StileRelazione {
  int32_t allineamento = 0;  // 0 justified, 1 left, 2 centre, 3 right
  TColor coloreTesto = 0;
  TColor coloreSfondo = 0;
  LOGFONT font;              // height 0: the style was never set
  std::string prefisso;      // ready RTF run prefix, built by the report writer
};

class cOpzFormato {
public:
  static constexpr int NumeroStili = 20;

  int32_t numero = NumeroStili;
  std::array<StileRelazione, NumeroStili> stili{};
  int32_t layoutColonne = 1;  // 1 "Tabelle", 0 "Tabulazioni"

  // Every style from the face and character set of `base`, with the default
  // size, emphasis and colours of each; alignments are kept. `base` itself
  // is left as it is.
  void ImpostaStiliDefault(const TFont& base);
  // Gives `font` the size (points) and style set, then stores its logical
  // font (not turned) and the two colours in the style; the alignment is kept.
  // An index out of range changes nothing.
  void ImpostaStile(int stile, TFont& font, int punti, int stileFont, TColor testo, TColor sfondo);
  // True once the styles were filled (style 0 has a font).
  bool StiliImpostati() const { return stili[0].font.lfHeight != 0; }
  // "Tahoma - Grassetto - 10": face, emphasis, underline and strike-out, size in points.
  std::string DescrizioneStile(int stile) const;
};

// The font the report dialogs pass to `ImpostaStiliDefault`: Tahoma in the
// default character set.
TFont FontBaseRelazione();

// Style index of a heading level.
inline int IndiceStile(int livello) { return livello; }
// "Titolo 01" ... "Verifiche non soddisfatte"; empty out of range.
const char* NomeStile(int stile);

extern cOpzFormato OpzFormato;
