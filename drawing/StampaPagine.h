#pragma once
// Drawing the composed pages of a pager on a canvas: the page of the print
// preview and the sheets of the printer. Each placed drawing is drawn by the
// window that made it, from its stored record alone (view, combination,
// surface), never from that window's current state; the global drawing mode
// is the printer's meanwhile.
#include <functional>
#include <string>
#include <vector>

#include "drawing/Anteprima.h"
#include "drawing/Impaginatore.h"
#include "platform/CanvasTipi.h"

class TCanvas;
class SorgenteDisegni;

// The printable area of a printer sheet in its pixels, and the printer's
// pixels per millimetre of paper.
struct FoglioStampa {
  int larghezzaPixel = 0;
  int altezzaPixel = 0;
  double pixelMm = 0.0;
};

// Page indices of a print range: with `intervallo` the dialog's pages `da` to
// `a` (from 1), otherwise every page; only pages the pager has.
std::vector<int> PagineDaStampare(int numeroPagine, bool intervallo, int da, int a);

// The page captions of page `pagina` (a caption's view field holds its page),
// their text as stored: no placeholders replaced, no style markers.
void DisegnaDidascaliePagina(TCanvas* canvas, Lista<DIDASCALIA>& didascalie, int pagina);
// The drawings of the page in list order, each with the viewport origin at
// its position; returns how many were drawn. The canvas's pen, brush, font
// and alignment are put back after each.
int DisegnaDisegniPagina(TCanvas* canvas, IMPAGINATORE& impaginatore, SorgenteDisegni& sorgente, int pagina);

// The preview's page on a panel of the given pixels: page units W x H
// mapped isotropically (y up), the rulers, the page captions, the drawings.
void DisegnaPaginaAnteprima(TCanvas* canvas, IMPAGINATORE& impaginatore, SorgenteDisegni& sorgente, int pagina,
                            const CartaStampante& carta, int larghezzaPannello, int altezzaPannello);
// The isotropic mapping of the preview's panel.
void MappaturaAnteprima(TCanvas* canvas, const CartaStampante& carta, double scala, int larghezzaPannello,
                        int altezzaPannello);
// The frame of a drawing on its page (red when selected), with a small
// circle at its position x on its top edge. Brush and pen are put back.
void DisegnaCorniceDisegno(TCanvas* canvas, const DISEGNO_PAGINA& d, bool selezionato);

// The page laid out on `carta` (the preview's paper) mapped onto a sheet at
// the pager's scale: a millimetre of paper holds scala x ScalaDisegno / 1000
// page units whatever the sheet, and the page is centred on its printable
// area, so a drawing measures the same on any paper.
void MappaturaFoglio(TCanvas* canvas, const CartaStampante& carta, double scala, const FoglioStampa& foglio);
// Empty when the page fits the sheet's printable area at its scale; else the
// question to ask before printing, since the sheet would cut the page.
std::string AvvisoFoglioPiccolo(const CartaStampante& carta, double scala, const FoglioStampa& foglio);

// Prints the pages in order on a printer canvas: for each, the page at its
// scale on the sheet (MappaturaFoglio), its captions and its drawings. A new
// sheet follows a page unless it is the last or no drawing was printed on it,
// so a page holding only captions shares its sheet with the next page.
// `nuovoFoglio` returns false when the printer cannot go on; printing stops
// there. Returns the sheets used, or -1 when a new sheet failed.
int StampaPagine(TCanvas* canvas, IMPAGINATORE& impaginatore, SorgenteDisegni& sorgente,
                 const std::vector<int>& pagine, const CartaStampante& carta, const FoglioStampa& foglio,
                 const std::function<bool()>& nuovoFoglio);

// The page point (page units) under pixel (px, py) of the preview's panel.
TPoint PuntoPaginaAnteprima(int px, int py, const CartaStampante& carta, double scala, int larghezzaPannello,
                            int altezzaPannello);
