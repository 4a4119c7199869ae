/*
 * Draws the captions of a view, finds the one under a point and edits it through an installed
 * dialog. Drawing expands the placeholders, writes the text and stores its measured extent in the
 * caption's box; the search tests that same box, so it matches the text as last drawn. The dialog
 * and the list notice are function pointers held here for the whole program, and both may be null.
 */
#include "drawing/DidascaliaDisegno.h"

#include <cmath>
#include <cstring>

#include "controls/FormatoNumeri.h"
#include "geometry/DisegnoFont.h"
#include "geometry/DisegnoTesto.h"
#include "platform/LocaleC.h"
#include "platform/ModificaProtetta.h"
#include "geometry/QV_Dxf.h"
#include "platform/TipoMsg.h"

namespace {

DialogoDidascaliaFn dialogo_ = nullptr;
AvvisoElencoDidascalieFn avvisoElenco_ = nullptr;

// Replaces the first `segnaposto`; true when there was one.
bool SostituisciPrimo(std::string& t, const char* segnaposto, const std::string& valore) {
  const size_t p = t.find(segnaposto);
  if (p == std::string::npos) return false;
  t.replace(p, std::strlen(segnaposto), valore);
  return true;
}

std::string TestoScala(double scala) {
  // Any scale fits: the text grows as it must.
  const double intero = std::round(scala);
  // 99.95 is within 0.1 of 100 and gives "1:100"; 33.3 is not near enough to 33 and gives
  // "1:33.3", with the user's separator.
  if (std::fabs(scala - intero) <= 0.1) return "1:" + FormatoC("%.0f", intero);
  std::string s = FormatoC("%.1f", scala);
  for (char& c : s)
    if (c == '.') c = SeparatoreDecimale();
  return "1:" + s;
}

// The text as the canvas draws it: the style markers take no room.
std::string SenzaMarcatori(std::string t) {
  // Searches again after each erasure until no marker is left, so repeated markers go too.
  for (std::string m = TrovaMarcatore(t); !m.empty(); m = TrovaMarcatore(t)) t.erase(t.find(m), m.size());
  return t;
}

// The bounded length keeps the read inside the array even when the text fills it with no
// terminator.
std::string Testo(const DIDASCALIA& d) { return std::string(d.testo, strnlen(d.testo, DIDASCALIA::LunghezzaTesto)); }

}  // namespace

bool DidascaliaInFase(const DIDASCALIA& d, int vista, int fase, int ogniFase) {
  if (d.vista != vista) return false;
  if (ogniFase) return d.fase == -1 || d.fase == fase;
  return fase == -1 || d.fase == fase;
}

std::string SostituisciSegnaposto(const std::string& testo, int numero, double scala, int palo, int plinto) {
  std::string t = testo;
  const std::string n = std::to_string(numero);
  bool scalaTrovata = true;
  // A text with one "_SCALA" takes two passes: the first replaces it, the second finds none and
  // ends the loop. It does end, because the text put in never contains "_SCALA" itself.
  while (scalaTrovata) {
    if (!SostituisciPrimo(t, "_COMB", n)) SostituisciPrimo(t, "_FASE", n);
    if (palo != -1) SostituisciPrimo(t, "_PALO", std::to_string(palo));
    if (plinto != -1) SostituisciPrimo(t, "_PLINTO", std::to_string(plinto));
    scalaTrovata = SostituisciPrimo(t, "_SCALA", TestoScala(scala));
  }
  return t;
}

void DisegnaDidascalie(QV_Dxf* dc, Lista<DIDASCALIA>& lista, int vista, int numero, const double* scala, int fase,
                       int palo, int plinto, int ogniFase) {
  if (!dc || !dc->Canvas || lista.Vuota()) return;
  TCanvas& c = *dc->Canvas;
  // Full copies, since the loop changes font, brush style and alignment for each caption.
  const TFont font = c.Font;
  const TBrush pennello = c.Brush;
  const int allineamento = c.SetTextAlign(TA_LEFT | TA_TOP);
  for (DIDASCALIA& d : lista) {
    if (!DidascaliaInFase(d, vista, fase, ogniFase) || !d.visibile) continue;
    const std::unique_ptr<TFont> f = FontDaLogFont(&d.font, d.colore);
    // The font wants tenths of a degree, with the sign turned: a rotation of 90 becomes -900.
    ImpostaFontRuotato(&c, EscapementModo(-10 * d.rotazione), f.get());
    c.Brush.Style = bsClear;
    const std::string t =
        SostituisciSegnaposto(Testo(d), numero, scala ? *scala : SCALA_DIDASCALIE_PREDEFINITA, palo, plinto);
    const PointR a = d.box.punto1;
    ScriviTestoFormattato(dc, static_cast<int>(a.x), static_cast<int>(a.y), t, 0);
    // Measured while the caption's own font is still selected. With y growing upwards, the box
    // runs from the anchor right by the width and down by the height.
    const TSize e = c.TextExtent(SenzaMarcatori(t));
    d.box.Imposta(a.x, a.y, a.x + e.cx, a.y - e.cy);
  }
  c.SetTextAlign(allineamento);
  c.Brush = pennello;
  c.Font = font;
}

int CercaDidascalia(int x, int y, int vista, const Lista<DIDASCALIA>& lista, int fase, int ogniFase) {
  // Where boxes overlap, the caption earliest in the list wins.
  for (int i = 0; i < lista.Numero(); ++i)
    if (DidascaliaInFase(*lista[i], vista, fase, ogniFase) && lista[i]->box.Contiene(x, y)) return i;
  return -1;
}

AvvisoElencoDidascalieFn ImpostaAvvisoElencoDidascalie(AvvisoElencoDidascalieFn avviso) {
  const AvvisoElencoDidascalieFn prima = avvisoElenco_;
  avvisoElenco_ = avviso;
  return prima;
}

DialogoDidascaliaFn ImpostaDialogoDidascalia(DialogoDidascaliaFn dialogo) {
  const DialogoDidascaliaFn prima = dialogo_;
  dialogo_ = dialogo;
  return prima;
}

int DialogoDidascalia(DIDASCALIA& d, int contestoHelp, int* soloFase, int riservato) {
  return dialogo_ ? dialogo_(d, contestoHelp, soloFase, riservato) : 0;
}

int ModificaDidascalia(Lista<DIDASCALIA>& lista, int* selezionata, int contestoHelp, int fase, int riservato) {
  if (!selezionata) return 0;
  const int i = *selezionata;
  *selezionata = -1;
  if (i < 0 || i >= lista.Numero()) return 0;
  // The dialog works on a copy: cancelled, the caption stays whole as it was,
  // its phase too, and no reference into the list outlives the dialog.
  DIDASCALIA d = *lista[i];
  // The choice starts from the caption's present state: set when it is tied to a phase, clear when
  // its phase is -1.
  int soloFase = d.fase != -1 ? 1 : 0;
  // The index is tested again because the list may have become shorter while the dialog was open.
  if (!DialogoDidascalia(d, contestoHelp, &soloFase, riservato) || i >= lista.Numero()) return 0;
  d.box.angolo = d.rotazione;
  d.fase = soloFase ? fase : -1;
  // The whole list: an emptied caption leaves it before the message goes.
  ModificaProtetta modifica(lista);
  if (d.testo[0] == '\0')
    lista.Rimuovi(i);
  else
    *lista[i] = d;
  // Called only once the list holds its final content, so whoever reads it then sees the edit or
  // the removal.
  if (avvisoElenco_) avvisoElenco_();
  modifica.Concludi(true, MSG_DATACNG);
  return 1;
}

int RuotaDidascalia(int rotazione, int passo) {
  int r = rotazione + passo;
  // 360 + 5 gives 365 and comes back as 5; -360 - 5 comes back as -5. Exactly 360 and -360 stay. A
  // single turn is enough while the step is small.
  if (r > 360) r -= 360;
  if (r < -360) r += 360;
  return r;
}
