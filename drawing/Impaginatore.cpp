/*
 * Keeps the list of drawings placed on printable pages and works out their positions. A drawing
 * with page -1 is waiting: ImpaginaAutomatico gives it a page and an offset, and the centring
 * methods can then shift the drawings of one page. Positions are offsets added to a drawing's own
 * extents, so each placement subtracts the extents' corner to bring an edge where it is wanted.
 */
#include "drawing/Impaginatore.h"

#include <algorithm>

IMPAGINATORE ImpaginatoreGrafica;

void IMPAGINATORE::SvuotaDisegni() {
  disegni.clear();
  disegni.shrink_to_fit();
}

void IMPAGINATORE::Azzera() {
  didascalie.Svuota();
  SvuotaDisegni();
  numeroPagine = 0;
}

void IMPAGINATORE::RimuoviDisegno(int i) {
  disegni.erase(disegni.begin() + i);
  if (disegni.empty()) SvuotaDisegni();
}

int IMPAGINATORE::ContaPagine() {
  // Starting at -1 makes an empty or wholly unplaced list count 0 pages.
  int ultima = -1;
  for (const DISEGNO_PAGINA& d : disegni) ultima = std::max(ultima, static_cast<int>(d.pagina));
  numeroPagine = ultima + 1;
  return numeroPagine;
}

int IMPAGINATORE::CercaVista(int vista, int combinazione) const {
  for (int i = 0; i < NumeroDisegni(); ++i) {
    const DISEGNO_PAGINA& d = disegni[static_cast<size_t>(i)];
    if (d.vista == vista && d.combinazione == combinazione && d.attivo == 1) return i;
  }
  return -1;
}

int IMPAGINATORE::CercaDisegno(int x, int y, int pagina) const {
  for (int i = 0; i < NumeroDisegni(); ++i) {
    const DISEGNO_PAGINA& d = disegni[static_cast<size_t>(i)];
    if (d.pagina != pagina) continue;
    const TQVRect box(d.posizione.x + d.estensione.altoSinistra.x, Alto(d), d.posizione.x + d.estensione.bassoDestra.x,
                      Basso(d));
    if (box.Contiene(x, y)) return i;
  }
  return -1;
}

void IMPAGINATORE::CentraOrizzontale(double larghezza, int pagina) {
  for (DISEGNO_PAGINA& d : disegni)
    if (d.pagina == pagina) d.posizione.x = (larghezza - d.estensione.Larghezza()) / 2 - d.estensione.altoSinistra.x;
}

// On a page 1000 high, drawings of 200 and 300 spanning -100 to -800 leave a margin of 150 and a
// gap of 200. The first top goes to -150, the second to -550, and the last bottom to -850.
void IMPAGINATORE::CentraVerticale(double altezza, int pagina) {
  std::vector<DISEGNO_PAGINA*> sulla;
  double alto = 0.0, basso = 0.0, somma = 0.0;
  for (DISEGNO_PAGINA& d : disegni) {
    if (d.pagina != pagina) continue;
    alto = sulla.empty() ? Alto(d) : std::max(alto, Alto(d));
    basso = sulla.empty() ? Basso(d) : std::min(basso, Basso(d));
    somma += d.estensione.Altezza();
    sulla.push_back(&d);
  }
  if (sulla.empty()) return;
  const double margine = (altezza - (alto - basso)) * 0.5;
  // A lone drawing has no gaps to share, and the division below would be by zero.
  if (sulla.size() == 1) {
    sulla[0]->posizione.y = -margine - sulla[0]->estensione.altoSinistra.y;
    return;
  }
  std::stable_sort(sulla.begin(), sulla.end(), [](const DISEGNO_PAGINA* a, const DISEGNO_PAGINA* b) {
    return Alto(*a) > Alto(*b);
  });
  const double spazio = (alto - basso - somma) / static_cast<double>(sulla.size() - 1);
  double cursore = -margine;
  for (DISEGNO_PAGINA* d : sulla) {
    d->posizione.y = cursore - d->estensione.altoSinistra.y;
    cursore -= d->estensione.Altezza() + spazio;
  }
}

void IMPAGINATORE::ImpaginaAutomatico(double larghezza, double altezza) {
  int ultima = -1;
  for (const DISEGNO_PAGINA& d : disegni) ultima = std::max(ultima, static_cast<int>(d.pagina));
  double cursore = -MARGINE_PRIMA_PAGINA;
  numeroPagine = 0;
  if (ultima >= 0) {
    numeroPagine = ultima;
    for (const DISEGNO_PAGINA& d : disegni)
      if (d.pagina == ultima) cursore = std::min(cursore, d.posizione.y - d.estensione.Altezza());
  }
  for (DISEGNO_PAGINA& d : disegni) {
    if (d.pagina != -1) continue;
    const double ymax = d.estensione.altoSinistra.y, ymin = d.estensione.bassoDestra.y;
    double y = cursore - ymax;
    // With a page 1000 high, the cursor at -700 and extents from 300 to -100, y is -1000 and the
    // bottom -1100, so a new page starts and y becomes -300, which puts the top at 0.
    if (y + ymin < -altezza) {
      ++numeroPagine;
      cursore = 0.0;
      y = cursore - ymax;
    }
    d.posizione.x = centraOrizzontale ? (larghezza - d.estensione.Larghezza()) * 0.5 - d.estensione.altoSinistra.x
                                      : d.estensione.altoSinistra.x;
    d.posizione.y = y;
    d.pagina = numeroPagine;
    cursore -= d.estensione.Altezza();
    cursore -= spaziatura * scala;
  }
  // Up to here numeroPagine was the index of the page being filled; this turns it into a count.
  ++numeroPagine;
}
