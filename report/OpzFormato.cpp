/*
 * Keeps the global table of report styles and fills it with defaults. ImpostaStiliDefault runs one
 * working font through the defaults, and ImpostaStile stores each result as a logical font with
 * its colours. The report writer turns the table into RTF prefixes when it is constructed, so
 * changes must come before that.
 */
#include "report/OpzFormato.h"

#include "geometry/DisegnoFont.h"
#include "platform/Canvas.h"

cOpzFormato OpzFormato;

namespace {

constexpr TColor BIANCO = RGB(255, 255, 255);
constexpr TColor OLIVA = RGB(128, 128, 0);
constexpr TColor AZZURRO = RGB(185, 225, 255);
constexpr TColor GRIGIO = RGB(200, 200, 200);
constexpr TColor ROSSO = RGB(255, 0, 0);

struct Predefinito {
  int punti;
  int stile;
  TColor testo;
  TColor sfondo;
};

// Body text 8 points, tables 6.
constexpr Predefinito PREDEFINITI[cOpzFormato::NumeroStili] = {
    {10, fsBold, 0, BIANCO},      {10, fsUnderline, 0, BIANCO}, {10, fsItalic, 0, BIANCO},
    {9, fsBold, 0, BIANCO},       {9, fsUnderline, 0, BIANCO},  {9, fsItalic, 0, BIANCO},
    {8, fsBold, 0, BIANCO},       {8, fsUnderline, 0, BIANCO},  {8, fsItalic, 0, BIANCO},
    {8, 0, 0, BIANCO},            {8, 0, 0, BIANCO},            {8, 0, 0, BIANCO},
    {8, 0, 0, BIANCO},            {8, 0, OLIVA, BIANCO},        {8, 0, 0, BIANCO},
    {6, 0, 0, BIANCO},            {6, fsBold, 0, AZZURRO},      {6, fsItalic, 0, AZZURRO},
    {6, 0, 0, BIANCO},            {6, 0, ROSSO, GRIGIO},
};

// In the order of PREDEFINITI and of the style numbers the writer uses: entry 13 must stay "Stile
// NO" and entry 14 the body text.
constexpr const char* NOMI[cOpzFormato::NumeroStili] = {
    "Titolo 01", "Titolo 02", "Titolo 03", "Titolo 04",       "Titolo 05",
    "Titolo 06", "Titolo 07", "Titolo 08", "Titolo 09",       "Titolo 10",
    "Titolo 11", "Titolo 12", "Titolo 13", "Stile NO",        "Corpo del testo",
    "Simbologia", "Testata tabella", "Unità di misura tabella", "Corpo tabella", "Verifiche non soddisfatte",
};

bool IndiceValido(int stile) { return stile >= 0 && stile < cOpzFormato::NumeroStili; }

}  // namespace

TFont FontBaseRelazione() {
  TFont f;
  f.Name = "Tahoma";
  f.Charset = DEFAULT_CHARSET;
  f.SetSize(8);
  return f;
}

const char* NomeStile(int stile) { return IndiceValido(stile) ? NOMI[stile] : ""; }

// The caller's font keeps the new size and emphasis. The style's prefix is not touched here, so it
// follows only when the next writer is built.
void cOpzFormato::ImpostaStile(int stile, TFont& font, int punti, int stileFont, TColor testo, TColor sfondo) {
  if (!IndiceValido(stile)) return;
  font.SetSize(punti);
  font.Style = stileFont;
  StileRelazione& s = stili[static_cast<size_t>(stile)];
  LogFontDaFont(&s.font, &font, 0);
  s.coloreTesto = testo;
  s.coloreSfondo = sfondo;
}

void cOpzFormato::ImpostaStiliDefault(const TFont& base) {
  TFont font = base;
  for (int i = 0; i < NumeroStili; ++i) {
    const Predefinito& p = PREDEFINITI[i];
    // One font serves all the styles: size and emphasis are overwritten at each step, so only the
    // face and character set of the base carry over.
    ImpostaStile(i, font, p.punti, p.stile, p.testo, p.sfondo);
  }
}

std::string cOpzFormato::DescrizioneStile(int stile) const {
  if (!IndiceValido(stile)) return {};
  const StileRelazione& s = stili[static_cast<size_t>(stile)];
  const auto font = FontDaLogFont(&s.font, s.coloreTesto);
  const bool grassetto = font->Style & fsBold, corsivo = font->Style & fsItalic;
  std::string d = font->Name;
  // Underline does not count as emphasis here: default style 1 on the Tahoma base reads "Tahoma -
  // Normale - Sottolineato - 10".
  d += grassetto && corsivo ? " - Grassetto corsivo" : grassetto ? " - Grassetto" : corsivo ? " - Corsivo" : " - Normale";
  if (font->Style & fsUnderline) d += " - Sottolineato";
  if (font->Style & fsStrikeOut) d += " - Barrato";
  return d + " - " + std::to_string(font->Size());
}
