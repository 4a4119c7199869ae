#pragma once
// Drawing the composed pages of a pager on a canvas: the page of the print
// preview and the sheets of the printer. Each placed drawing is drawn by the
// window that made it, from its stored record alone (view, combination,
// surface), never from that window's current state; the global drawing mode
// is the printer's meanwhile.
#include <functional>
#include <vector>

#include "drawing/Anteprima.h"
#include "drawing/Impaginatore.h"
#include "platform/CanvasTipi.h"

class TCanvas;
class SorgenteDisegni;

// The printable area of a printer sheet in its pixels, and the millimetres of
// the paper the pages were laid out on (the preview's). The page is fitted to
// the pixels as the preview fits it to its panel, so a sheet that differs
// from that paper never cuts it.
struct FoglioStampa {
  int larghezzaPixel = 0;
  int altezzaPixel = 0;
  int larghezzaMm = 0;
  int altezzaMm = 0;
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

// Prints the pages in order on a printer canvas: for each, the preview's
// mapping onto the sheet's pixels, its captions and its drawings. A new sheet follows a page unless it
// is the last or no drawing was printed on it, so a page holding only
// captions shares its sheet with the next page. `nuovoFoglio` returns false
// when the printer cannot go on; printing stops there. Returns the sheets
// used, or -1 when a new sheet failed.
int StampaPagine(TCanvas* canvas, IMPAGINATORE& impaginatore, SorgenteDisegni& sorgente,
                 const std::vector<int>& pagine, const FoglioStampa& foglio, const std::function<bool()>& nuovoFoglio);

// The page point (page units) under pixel (px, py) of the preview's panel.
TPoint PuntoPaginaAnteprima(int px, int py, const CartaStampante& carta, double scala, int larghezzaPannello,
                            int altezzaPannello);
