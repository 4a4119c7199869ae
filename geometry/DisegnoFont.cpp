/*
 * Converts fonts to logical fonts and back, and stores the logical form in project files. A
 * rotated font goes through both conversions: the canvas font is described as a LOGFONT with the
 * angle in it, then rebuilt from that record with the colour, which a LOGFONT cannot hold. The
 * reader and the writer go through the fields in the same order, which is the file format.
 */
#include "geometry/DisegnoFont.h"

#include <cstring>

#include "geometry/QV_Dxf.h"

namespace {

// Fixed by the logical fonts the program has always stored.
constexpr uint8_t PRECISIONE_USCITA = 7;
constexpr uint8_t PASSO_E_FAMIGLIA = 2;
// Weights from semi-bold up draw bold.
constexpr int PESO_GRASSETTO = 600;

}  // namespace

void LogFontDaFont(LOGFONT* lf, const TFont* font, int escapement) {
  if (!lf || !font) return;
  *lf = LOGFONT{};
  lf->lfHeight = font->Height;
  lf->lfWidth = 0;
  lf->lfEscapement = escapement;
  lf->lfOrientation = escapement;
  lf->lfWeight = (font->Style & fsBold) ? FW_BOLD : FW_NORMAL;
  lf->lfItalic = (font->Style & fsItalic) ? 1 : 0;
  lf->lfUnderline = (font->Style & fsUnderline) ? 1 : 0;
  lf->lfStrikeOut = (font->Style & fsStrikeOut) ? 1 : 0;
  lf->lfCharSet = static_cast<uint8_t>(font->Charset);
  lf->lfOutPrecision = PRECISIONE_USCITA;
  lf->lfClipPrecision = 0;
  lf->lfQuality = 0;
  lf->lfPitchAndFamily = PASSO_E_FAMIGLIA;
  // At most LF_FACESIZE - 1 characters are copied; the last byte keeps the zero from LOGFONT{}, so
  // a longer name is cut but still terminated.
  std::strncpy(lf->lfFaceName, font->Name.c_str(), LF_FACESIZE - 1);
}

std::unique_ptr<TFont> FontDaLogFont(const LOGFONT* lf, TColor colore) {
  auto f = std::make_unique<TFont>();
  if (!lf) return f;
  // A record read from a file may fill the whole array without a final zero, so the length is
  // bounded by the array.
  f->Name = std::string(lf->lfFaceName, strnlen(lf->lfFaceName, LF_FACESIZE));
  f->Height = lf->lfHeight;
  f->Color = colore;
  f->Style = (lf->lfWeight >= PESO_GRASSETTO ? fsBold : 0) | (lf->lfItalic ? fsItalic : 0) |
             (lf->lfUnderline ? fsUnderline : 0) | (lf->lfStrikeOut ? fsStrikeOut : 0);
  f->Charset = lf->lfCharSet;
  // The two low bits hold the pitch, the upper ones the family: 2 gives pitch 2.
  f->Pitch = lf->lfPitchAndFamily & 3;
  f->Escapement = lf->lfEscapement;
  f->Orientation = lf->lfOrientation;
  return f;
}

int EscapementModo(int escapementSchermo) {
  return ModoDisegno == MODO_STAMPANTE ? -escapementSchermo : escapementSchermo;
}

void ImpostaFontRuotato(TCanvas* canvas, int escapement, const TFont* font) {
  if (!canvas || !font) return;
  LOGFONT lf;
  // When printing, +900 from EscapementVerticale turns back into -900 here; on screen -900 passes
  // unchanged.
  LogFontDaFont(&lf, font, EscapementModo(escapement));
  canvas->Font = *FontDaLogFont(&lf, font->Color);
}

void ScriviLogFont(ScrittoreBinario& w, const LOGFONT& lf) {
  w.Int(lf.lfHeight);
  w.Int(lf.lfWidth);
  w.Int(lf.lfEscapement);
  w.Int(lf.lfOrientation);
  w.Int(lf.lfWeight);
  // Five 4-byte integers, these eight bytes and the 32-byte name make the 60 bytes; changing the
  // order would make stored projects unreadable.
  for (uint8_t b : {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision, lf.lfClipPrecision,
                    lf.lfQuality, lf.lfPitchAndFamily})
    w.Byte(b);
  w.Testo(lf.lfFaceName, LF_FACESIZE);
}

void LeggiLogFont(LettoreBinario& r, LOGFONT& lf) {
  LOGFONT l;
  l.lfHeight = r.Int();
  l.lfWidth = r.Int();
  l.lfEscapement = r.Int();
  l.lfOrientation = r.Int();
  l.lfWeight = r.Int();
  for (uint8_t* b : {&l.lfItalic, &l.lfUnderline, &l.lfStrikeOut, &l.lfCharSet, &l.lfOutPrecision, &l.lfClipPrecision,
                     &l.lfQuality, &l.lfPitchAndFamily})
    *b = r.Byte();
  r.Testo(l.lfFaceName, LF_FACESIZE);
  // The fields are read into a local record, so a failed read leaves the caller's font as it was.
  if (r.Ok()) lf = l;
}
