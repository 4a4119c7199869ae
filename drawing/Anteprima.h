#pragma once
// The arithmetic of the print preview: page units of the printer's paper,
// the rulers, the sheet's place in the window, the zoom steps and the texts
// of its panels. Nothing here draws or knows a window.
#include <string>
#include <vector>

#include "drawing/Impaginatore.h"

// The paper of the current printer as the preview and printing read it.
struct CartaStampante {
  int larghezzaMm = 0;  // printable area, whole millimetres
  int altezzaMm = 0;
  double larghezzaFisicaMm = 0.0;  // the whole sheet
  double altezzaFisicaMm = 0.0;
};

// Page units of `mm` millimetres of printable paper at the pager's scale:
// truncate(Arrotonda(mm * 0.1 * scala) * ScalaDisegno * 0.01).
int UnitaPagina(int mm, double scala);

// One tick of the rulers, in page units (y up, the page from 0 down to -H).
struct TaccaRighello {
  int x1, y1, x2, y2;
};
// A tick every half centimetre of paper along the four edges, pointing
// inwards: W div 120 long at whole centimetres, half that between them.
std::vector<TaccaRighello> TaccheRighello(int larghezzaMm, int altezzaMm, int W, int H, double scala);

struct RettangoloPixel {
  int x = 0, y = 0, larghezza = 0, altezza = 0;
};
struct LayoutAnteprima {
  RettangoloPixel foglio;   // the white sheet, in the client area
  RettangoloPixel disegno;  // the printable area, inside the sheet
};
// The sheet with the paper's proportions, as large as the client area allows
// (less the bars and a margin all round) and centred across it: portrait
// sheets start below the top bar, landscape ones are centred vertically.
LayoutAnteprima CalcolaLayoutAnteprima(int larghezzaClient, int altezzaClient, int barraSopra, int barraSotto,
                                       int margine, const CartaStampante& carta);

// The zoom steps, shared by all previews of a run. "Decrementa scala" takes
// the next larger scale unless the page would exceed LIMITE_UNITA_PAGINA
// units; "Incrementa scala" the previous one. Both return whether the
// pager's scale changed.
inline constexpr int NUMERO_SCALE_ZOOM = 10;
extern const double ScaleZoom[NUMERO_SCALE_ZOOM];
extern int IndiceZoom;
// Page units the canvas coordinates must stay within.
inline constexpr int LIMITE_UNITA_PAGINA = 32500;
bool DecrementaScala(IMPAGINATORE& impaginatore, const CartaStampante& carta);
bool IncrementaScala(IMPAGINATORE& impaginatore);

// "N° disegni n * N° pagine p"
std::string TestoStatoAnteprima(int disegni, int pagine);
// "Scala 1:" and the scale, whole or with its decimals, in the shown separator.
std::string TestoScalaAnteprima(double scala);
// "X= x   Y= y" in centimetres of paper of the page point (x, y), two decimals.
std::string TestoPosizioneAnteprima(double x, double y, double scala);

// Where a drawing stands on its paper, in centimetres: its left offset and
// its top below the top edge; and the inverse settings.
double XCartaDisegno(const DISEGNO_PAGINA& d, double scala);
double YCartaDisegno(const DISEGNO_PAGINA& d, double scala);
void ImpostaXCartaDisegno(DISEGNO_PAGINA& d, double x, double scala);
void ImpostaYCartaDisegno(DISEGNO_PAGINA& d, double y, double scala);

// The name of a drawing in the drawing list: with view names the view's name
// and " (comb n)" for a drawing of a combination; without, "Disegno " and
// the view plus one.
std::string NomeDisegnoElenco(const DISEGNO_PAGINA& d, const std::vector<std::string>* viste);

// "Taglia": the drawing leaves its page; the page count follows.
void TagliaDisegno(IMPAGINATORE& impaginatore, int indice);
// "Incolla": the cut drawing on `pagina`, its position x at x and its top at
// y (page units); the page count follows.
void IncollaDisegno(IMPAGINATORE& impaginatore, int indice, int pagina, double x, double y);
