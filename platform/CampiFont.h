#pragma once
// The 60-byte stored form of a logical font as slots of a record's field
// list (platform/Campi.h): five int32, eight bytes, the 32-byte face name.
#include <type_traits>

#include "platform/CanvasTipi.h"

template <class F, class V>
  requires std::is_same_v<std::remove_const_t<F>, LOGFONT>
void CampiDi(F& f, V& v) {
  v(f.lfHeight);
  v(f.lfWidth);
  v(f.lfEscapement);
  v(f.lfOrientation);
  v(f.lfWeight);
  v(f.lfItalic);
  v(f.lfUnderline);
  v(f.lfStrikeOut);
  v(f.lfCharSet);
  v(f.lfOutPrecision);
  v(f.lfClipPrecision);
  v(f.lfQuality);
  v(f.lfPitchAndFamily);
  v(f.lfFaceName);
}
