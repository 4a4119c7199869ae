/*
 * Turns paper sizes, zoom steps and drawing positions into page units, pixels and panel texts.
 * Centimetres times the scale give page units, and division leads back; ordinates change sign
 * because page units grow upwards from the top edge while the panels count downwards. The zoom
 * index is shared state: the two step functions move it and copy the matching scale into the
 * pager. Cutting and pasting change a drawing's page first and recount the pages afterwards.
 */
#include "drawing/Anteprima.h"

#include <algorithm>
#include <cmath>

#include "controls/FormatoNumeri.h"
#include "geometry/Numerica.h"

// Must stay ascending: the step functions take the neighbouring entry as the next larger or
// smaller scale.
const double ScaleZoom[NUMERO_SCALE_ZOOM] = {50, 100, 200, 250, 400, 500, 750, 800, 1000, 2000};
int IndiceZoom = 1;

int UnitaPagina(int mm, double scala) {
  return static_cast<int>(std::trunc(Arrotonda(mm * 0.1 * scala) * ScalaDisegno * 0.01));
}

std::vector<TaccaRighello> TaccheRighello(int larghezzaMm, int altezzaMm, int W, int H, double scala) {
  std::vector<TaccaRighello> tacche;
  const int lunga = W / 120;
  // Integer division counts the whole half centimetres: 297 mm gives 59, so 60 ticks with the one
  // at 0.
  for (int i = 0; i <= altezzaMm * 2 / 10; ++i) {
    const int l = i % 2 == 0 ? lunga : lunga / 2;
    const int y = -static_cast<int>(std::trunc(i * scala * 0.5));
    tacche.push_back({0, y, l, y});
    tacche.push_back({W, y, W - l, y});
  }
  for (int i = 0; i <= larghezzaMm * 2 / 10; ++i) {
    const int l = i % 2 == 0 ? lunga : lunga / 2;
    const int x = static_cast<int>(std::trunc(i * scala * 0.5));
    tacche.push_back({x, 0, x, -l});
    tacche.push_back({x, -H, x, -H + l});
  }
  return tacche;
}

LayoutAnteprima CalcolaLayoutAnteprima(int larghezzaClient, int altezzaClient, int barraSopra, int barraSotto,
                                       int margine, const CartaStampante& carta) {
  LayoutAnteprima layout;
  const double h = carta.altezzaFisicaMm, l = carta.larghezzaFisicaMm;
  if (h <= 0 || l <= 0) return layout;
  const double q = h / l;
  const double a = std::max(0, larghezzaClient - 2 * margine);
  const double b = std::max(0, altezzaClient - barraSopra - 2 * margine - barraSotto);
  // As large as the room allows, with the paper's proportions.
  RettangoloPixel& f = layout.foglio;
  // The full height is tried first; if its width does not fit, the width sets the size. With q = 2
  // and b = 600, a = 500 gives a sheet of 300 x 600, while a = 200 gives 200 x 400.
  if (b / q <= a) {
    f.altezza = static_cast<int>(b);
    f.larghezza = static_cast<int>(b / q);
  } else {
    f.larghezza = static_cast<int>(a);
    f.altezza = static_cast<int>(q * a);
  }
  f.x = (larghezzaClient - f.larghezza) / 2;
  f.y = h > l ? barraSopra + margine : (altezzaClient - f.altezza) / 2;
  RettangoloPixel& d = layout.disegno;
  d.altezza = static_cast<int>(carta.altezzaMm * f.altezza / h);
  d.larghezza = static_cast<int>(carta.larghezzaMm * f.larghezza / l);
  d.x = f.x + (f.larghezza - d.larghezza) / 2;
  d.y = f.y + (f.altezza - d.altezza) / 2;
  return layout;
}

bool DecrementaScala(IMPAGINATORE& impaginatore, const CartaStampante& carta) {
  if (IndiceZoom > NUMERO_SCALE_ZOOM - 2) return false;
  const double scala = ScaleZoom[IndiceZoom + 1];
  // Both sides are tested before anything changes, so a refusal leaves the index and the pager's
  // scale as they were.
  if (UnitaPagina(carta.larghezzaMm, scala) > LIMITE_UNITA_PAGINA ||
      UnitaPagina(carta.altezzaMm, scala) > LIMITE_UNITA_PAGINA)
    return false;
  ++IndiceZoom;
  impaginatore.scala = scala;
  return true;
}

bool IncrementaScala(IMPAGINATORE& impaginatore) {
  if (IndiceZoom < 1) return false;
  --IndiceZoom;
  impaginatore.scala = ScaleZoom[IndiceZoom];
  return true;
}

std::string TestoStatoAnteprima(int disegni, int pagine) {
  return "N° disegni " + std::to_string(disegni) + " * N° pagine " + std::to_string(pagine);
}

std::string TestoScalaAnteprima(double scala) {
  std::string t = FormatoFisso(scala, 6);
  const size_t separatore = t.find(SeparatoreDecimale());
  // Zeros go only when there is a separator, so a whole number such as 100 keeps its own. 2.500000
  // becomes 2.5, and 250.000000 loses the separator too.
  if (separatore != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.size() == separatore + 1) t.pop_back();
  }
  return "Scala 1:" + t;
}

std::string TestoPosizioneAnteprima(double x, double y, double scala) {
  return "X= " + FormatoFisso(x / scala, 2, 5) + "   Y= " + FormatoFisso(-y / scala, 2, 5);
}

double XCartaDisegno(const DISEGNO_PAGINA& d, double scala) { return d.posizione.x / scala; }

double YCartaDisegno(const DISEGNO_PAGINA& d, double scala) { return -IMPAGINATORE::Alto(d) / scala; }

void ImpostaXCartaDisegno(DISEGNO_PAGINA& d, double x, double scala) { d.posizione.x = x * scala; }

void ImpostaYCartaDisegno(DISEGNO_PAGINA& d, double y, double scala) {
  // The position is not the top itself, so the extent's top is taken off: y = 5 at scale 100 with
  // an extent top of 30 gives -530, which puts the top at -500.
  d.posizione.y = -y * scala - d.estensione.altoSinistra.y;
}

std::string NomeDisegnoElenco(const DISEGNO_PAGINA& d, const std::vector<std::string>* viste) {
  if (!viste) return "Disegno " + std::to_string(d.vista + 1);
  std::string nome;
  // A view outside the list leaves the name empty; the combination is still appended.
  if (d.vista >= 0 && d.vista < static_cast<int>(viste->size())) nome = (*viste)[static_cast<size_t>(d.vista)];
  if (d.combinazione != -1) nome += " (comb " + std::to_string(d.combinazione + 1) + ")";
  return nome;
}

void TagliaDisegno(IMPAGINATORE& impaginatore, int indice) {
  // The drawing stays in the list, so the other indices still hold and IncollaDisegno can find it
  // by the same index.
  impaginatore.disegni[static_cast<size_t>(indice)].pagina = -1;
  impaginatore.ContaPagine();
}

void IncollaDisegno(IMPAGINATORE& impaginatore, int indice, int pagina, double x, double y) {
  DISEGNO_PAGINA& d = impaginatore.disegni[static_cast<size_t>(indice)];
  d.pagina = pagina;
  d.posizione.x = x;
  d.posizione.y = y - d.estensione.altoSinistra.y;
  impaginatore.ContaPagine();
}
