/*
 * Draws lines, polygons, circles, arcs and texts on a canvas and, in DXF mode with a file open,
 * appends matching entities to that file. ApriDxf writes the header and leaves the entities
 * section open, the primitives add to it, and ChiudiDxf ends it and confirms the file. Real-valued
 * variants convert their points and hand over to the integer ones, except ArcoR, which draws
 * itself. Mode, print colour and layer table are globals shared by all contexts. Before an entity
 * is written, LayerCorrente must refresh the layer text that its format inserts.
 */
#include "geometry/QV_Dxf.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <system_error>

#include "platform/LocaleC.h"
#include "platform/CanvasFont.h"
#include "platform/Messaggi.h"
#include "platform/Utf8.h"

int ModoDisegno = MODO_SCHERMO;
int StampaColori = 1;
TLayerDxf LayerDxf;

namespace {

struct Layer {
  const char* nome;
  int colore;
};

// The program's layers; their names and ACI colours are in every DXF it writes.
constexpr Layer LAYER_PREDEFINITI[] = {
    {"PRINCIPALE", 4},       {"TITOLI", 5},           {"TESTO", 144},           {"FERRI", 8},
    {"LINEE_QUOTA", 7},      {"STAFFE", 96},          {"LAYER_7", 11},          {"LAYER_8", 12},
    {"PILASTRI", 32},        {"TRAVI_ELEVAZIONE", 150}, {"TRAVI_FONDAZIONE", 84}, {"SOLAI", 161},
    {"PIASTRE", 246},        {"PIASTRE_FONDAZIONE", 118}, {"PARETI", 175},      {"IMPALCATI", 185},
    {"ELEMENTI_SECONDARI", 15}, {"PLINTI", 246},      {"SEZIONE", 7},
};

// Degrees per radian as the DXF angles have always been computed.
constexpr float GRADI_PER_RADIANTE = 57.29578f;

}  // namespace

// Three colours and five names give three layers; names without colours give an empty table, which
// ApriDxf then replaces with the predefined one. Colours without names are ignored. Do not pass
// LayerDxf's own lists, since they are emptied first.
void ImpostaLayerDxf(const Lista<int>* colori, const std::vector<std::string>* nomi) {
  LayerDxf.Colori.Svuota();
  LayerDxf.Nomi.clear();
  if (nomi) {
    const int n = colori ? std::min(colori->Numero(), static_cast<int>(nomi->size())) : 0;
    for (int i = 0; i < n; ++i) {
      LayerDxf.Colori.Aggiungi(*(*colori)[i]);
      LayerDxf.Nomi.push_back((*nomi)[static_cast<size_t>(i)]);
    }
  } else {
    for (const Layer& l : LAYER_PREDEFINITI) {
      LayerDxf.Colori.Aggiungi(l.colore);
      LayerDxf.Nomi.emplace_back(l.nome);
    }
  }
  // The header loop runs up to Numero and indexes both lists, so the three must stay in step.
  LayerDxf.Numero = LayerDxf.Colori.Numero();
}

// A count of zero makes the next ApriDxf install the predefined layers again.
void LiberaLayerDxf() {
  LayerDxf.Colori.Svuota();
  LayerDxf.Nomi.clear();
  LayerDxf.Numero = 0;
  LayerDxf.Corrente = 0;
}

// Creating a context resets the current layer and the print colour for every context, and
// ModoDisegno must already be set for the printer test to apply. The canvas is not owned and has
// to outlive the context; without one, Brush, Pen and Font are null.
QV_Dxf::QV_Dxf(TCanvas* canvas)
    : Canvas(canvas),
      Brush(canvas ? &canvas->Brush : nullptr),
      Pen(canvas ? &canvas->Pen : nullptr),
      Font(canvas ? &canvas->Font : nullptr) {
  LayerDxf.Corrente = LAYER_PRINCIPALE;
  StampaColori = 1;
  // -1 counts more than 256 colours: only a real one- or two-colour device prints black.
  if (ModoDisegno == MODO_STAMPANTE && canvas) {
    const int colori = canvas->GetDeviceCaps(NUMCOLORS);
    if (colori >= 0 && colori <= 2) StampaColori = 0;
  }
}

// A drawing left open is abandoned with its temporary file (FileSostitutivo).
QV_Dxf::~QV_Dxf() = default;

// ---- file ----

void QV_Dxf::Scrivi(const char* formato, ...) {
  // Without an open file this does nothing, so callers need no test of their own.
  if (!FileDxf) return;
  va_list a;
  va_start(a, formato);
  const std::string testo = FormatoCV(formato, a);
  va_end(a);
  // Lines end in CR LF, as the format has always had them.
  std::string righe;
  righe.reserve(testo.size() + 16);
  for (const char ch : testo) {
    if (ch == '\n') righe += '\r';
    righe += ch;
  }
  // A failed write is only remembered here; ChiudiDxf reports it and refuses the file.
  if (std::fwrite(righe.data(), 1, righe.size(), FileDxf) != righe.size()) erroreScrittura_ = true;
}

bool QV_Dxf::ApriDxf(const std::filesystem::path& nome) {
  // A drawing still open is completed and confirmed first, not dropped.
  if (FileDxf) ChiudiDxf();
  // Written beside the target and put in its place only when complete, so a
  // failed export never costs the drawing that was there.
  auto uscita = std::make_unique<FileSostitutivo>(nome);
  if (!uscita->Apri()) {
    Messaggio("Impossibile aprire il file DXF \"" + nome.string() + "\".");
    return false;
  }
  // uscita_ owns the file and FileDxf only borrows its handle, so the two are set and cleared
  // together.
  uscita_ = std::move(uscita);
  FileDxf = uscita_->File();
  // Cleared before the header is written, so that a failure in the header itself counts.
  erroreScrittura_ = false;
  // The layer table must be filled before the header, which lists every layer.
  if (LayerDxf.Numero == 0) ImpostaLayerDxf();
  ScriviIntestazioneDxf();
  return true;
}

// A DXF file is a run of pairs, a group code on one line and its value on the next, so every text
// passed to Scrivi must keep lines in twos.
void QV_Dxf::ScriviIntestazioneDxf() {
  // Drawing limits: nothing sets them.
  const int limiti[4] = {0, 0, 0, 0};
  Scrivi("  0\nSECTION\n");
  Scrivi("  2\nHEADER\n");
  Scrivi("  9\n$LIMMIN\n 10\n%d\n 20\n%d\n", limiti[0], limiti[2]);
  Scrivi("  9\n$LIMMAX\n 10\n%d\n 20\n%d\n", limiti[1], limiti[3]);
  Scrivi("  0\nENDSEC\n");

  Scrivi("  0\nSECTION\n");
  Scrivi("  2\nTABLES\n");
  Scrivi("  0\nTABLE\n");
  Scrivi("  2\nVPORT\n 70\n1\n");
  Scrivi("  0\nENDTAB\n");

  Scrivi("  0\nTABLE\n");
  Scrivi("  2\nLTYPE\n 70\n  1\n");
  Scrivi("  0\nLTYPE\n  2\nCONTINUOUS\n 70\n64\n  3\nSolid line     \n 72\n65\n 73\n0\n 40\n0.0\n");
  Scrivi("  0\nENDTAB\n");

  Scrivi("  0\nTABLE\n");
  Scrivi("  2\nSTYLE\n 70\n  4\n");
  Scrivi("  0\nSTYLE\n  2\nSTANDARD\n 70\n 64\n 40\n 0.001 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 0.001\n 3\ntxt\n 4\n\n");
  Scrivi("  0\nSTYLE\n  2\nROMANS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromans\n 4\n\n");
  Scrivi("  0\nSTYLE\n  2\nROMANT\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromant\n 4\n\n");
  Scrivi("  0\nSTYLE\n  2\nGREEKS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\ngreeks\n 4\n\n");
  Scrivi("  0\nENDTAB\n");

  // 16 is what the count has always held, whatever the number of layers.
  Scrivi("  0\nTABLE\n");
  Scrivi("  2\nLAYER\n 70\n16\n");
  for (int i = 0; i < LayerDxf.Numero; ++i)
    Scrivi("  0\nLAYER\n  2\n%s\n 70\n 64\n  62\n  %d\n 6\nCONTINUOUS\n", LayerDxf.Nomi[static_cast<size_t>(i)].c_str(),
           *LayerDxf.Colori[i]);
  Scrivi("  0\nENDTAB\n");
  Scrivi("  0\nENDSEC\n");

  Scrivi("  0\nSECTION\n");
  // The section stays open on purpose: entities are appended here until ChiudiDxf writes ENDSEC
  // and EOF.
  Scrivi("  2\nENTITIES\n");
}

bool QV_Dxf::ChiudiDxf() {
  if (!FileDxf) return false;
  Scrivi("0\nENDSEC\n0\nEOF\n");
  // Cleared only after the closing records are written, since Scrivi needs it; from here on
  // primitives add nothing to the file.
  FileDxf = nullptr;
  // Moved into a local so that the file object is released on both ways out, leaving the context
  // ready for another ApriDxf.
  const auto uscita = std::move(uscita_);
  if (!uscita->Conferma(!erroreScrittura_)) {
    Messaggio("Errore durante la scrittura del file DXF \"" + uscita->Destinazione().string() +
              "\": il disegno non è stato salvato.");
    return false;
  }
  return true;
}

// With the predefined table and Corrente at 2 the text becomes "8", "TESTO", each on its line. It
// is a snapshot: a later change of Corrente has no effect until this runs again.
void QV_Dxf::LayerCorrente() {
  const int i = LayerDxf.Corrente;
  // Layer "0" exists in every drawing: the fallback for an index outside the table.
  const std::string nome = i >= 0 && i < static_cast<int>(LayerDxf.Nomi.size()) ? LayerDxf.Nomi[static_cast<size_t>(i)] : "0";
  RiferimentoLayer = FormatoC("%d\n%s\n", 8, nome.c_str());
}

bool QV_Dxf::PennaBianca() const { return Canvas && Canvas->Pen.Color == clWhite; }

// Callers must have checked Canvas, which is used here without a test. Only the pen turns black;
// the brush keeps its colour.
template <typename F>
void QV_Dxf::InNeroSeMonocromatico(F disegna) {
  if (StampaColori == 0 && ModoDisegno == MODO_STAMPANTE) {
    const TColor colore = Canvas->Pen.Color;
    Canvas->Pen.Color = clBlack;
    disegna();
    Canvas->Pen.Color = colore;
  } else {
    disegna();
  }
}

// ---- primitives ----

void QV_Dxf::Linea(int x1, int y1, int x2, int y2) {
  if (!Canvas) return;
  Canvas->MoveTo(x1, y1);
  Canvas->LineTo(x2, y2);
  if (ScriviEntita() && !PennaBianca()) {
    LayerCorrente();
    Scrivi("0\nLINE\n%s10\n%d\n20\n%d\n11\n%d\n21\n%d\n", RiferimentoLayer.c_str(), x1, y1, x2, y2);
  }
}

void QV_Dxf::Linea(TPoint p1, TPoint p2) { Linea(p1.x, p1.y, p2.x, p2.y); }

void QV_Dxf::LineaR(PointR p1, PointR p2, double scala) { Linea(p1.PuntoSchermo(scala), p2.PuntoSchermo(scala)); }

// At angle 0 the first stroke is vertical and the second horizontal; a size of 2 reaches 1 unit
// each way from the centre.
void QV_Dxf::Croce(double x, double y, double dimensione, double scala, double angolo) {
  const double s = std::sin(angolo) * dimensione / 2, c = std::cos(angolo) * dimensione / 2;
  LineaR(PointR(x + s, y - c), PointR(x - s, y + c), scala);
  LineaR(PointR(x - c, y - s), PointR(x + c, y + s), scala);
}

void QV_Dxf::Freccia(PointR p1, PointR p2, int piena, double scala, int dueTeste, int minimo,
                     double* lunghezzaTesta, double offset) {
  if (!Canvas) return;
  // Both limits are tested on 5% of the arrow's length, before a given head length replaces it, so
  // that length cannot bring back an arrow that is too short.
  double h = 0.05 * (p1 - p2).Modulo();
  if (h < 1e-5 || (minimo && h < 0.01)) return;
  if (lunghezzaTesta) h = *lunghezzaTesta;
  if (piena) Canvas->Brush.Style = bsSolid;
  const PointR t = (p2 - p1).Versore();
  const PointR m = t.Normale();
  // The shift is along the normal, so the direction t computed above stays valid for the heads.
  p1 += m * offset;
  p2 += m * offset;
  Linea(p1.PuntoSchermo(scala), p2.PuntoSchermo(scala));
  auto testa = [&](PointR punta, PointR base) {
    // The head is as wide as it is long: an arrow from (0,0) to (10,0) has h = 0.5, its base at x
    // = 9.5 and its corners 0.25 on either side.
    const PointR a = base + m * (h / 2), b = base - m * (h / 2);
    if (piena) {
      const PointR triangolo[3] = {punta, a, b};
      PoligonoR(triangolo, 3, scala);
    } else {
      LineaR(a, punta, scala);
      LineaR(b, punta, scala);
    }
  };
  if (dueTeste) testa(p1, p1 + t * h);
  testa(p2, p2 - t * h);
}

// Uses the layer text as it stands, so the caller must run LayerCorrente first.
void QV_Dxf::VerticiDxf(const TPoint* punti, int numero) {
  for (int i = 0; i < numero; ++i) Scrivi("0\nVERTEX\n%s10\n%d\n20\n%d\n", RiferimentoLayer.c_str(), punti[i].x, punti[i].y);
}

// Group 66 announces the vertices that follow and SEQEND ends them. As n is the last index, n + 1
// vertices are written, and a single point writes nothing.
void QV_Dxf::PolilineaDxf(const TPoint* punti, int n) {
  if (!ScriviEntita() || n <= 0 || !punti) return;
  LayerCorrente();
  Scrivi("0\nPOLYLINE\n%s66\n1\n10\n0.0\n20\n0.0\n", RiferimentoLayer.c_str());
  VerticiDxf(punti, n + 1);
  Scrivi("0\nSEQEND\n%s", RiferimentoLayer.c_str());
}

void QV_Dxf::Polilinea(const TPoint* punti, int n) {
  // With no canvas there is no pen to test for white, so the entity is written straight away.
  if (!Canvas) {
    PolilineaDxf(punti, n);
    return;
  }
  if (!punti || n < 0) return;
  InNeroSeMonocromatico([&] { Canvas->Polyline(punti, n + 1); });
  if (n > 0 && !PennaBianca()) PolilineaDxf(punti, n);
}

void QV_Dxf::PolilineaR(const PointR* punti, int n, double scala) {
  if (!punti || n < 0) return;
  std::vector<TPoint> p(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) p[static_cast<size_t>(i)] = punti[i].PuntoSchermo(scala);
  Polilinea(p.data(), n);
}

// The DXF outline is flagged closed with group 70 and also repeats its first vertex, so a triangle
// yields four VERTEX records.
void QV_Dxf::Poligono(const TPoint* punti, int numero) {
  if (!Canvas || !punti || numero <= 0) return;
  InNeroSeMonocromatico([&] { Canvas->Polygon(punti, numero); });
  if (ScriviEntita() && !PennaBianca()) {
    LayerCorrente();
    Scrivi("0\nPOLYLINE\n%s66\n1\n10\n0.0\n20\n0.0\n70\n1\n", RiferimentoLayer.c_str());
    VerticiDxf(punti, numero);
    VerticiDxf(punti, 1);
    Scrivi("0\nSEQEND\n%s", RiferimentoLayer.c_str());
  }
}

void QV_Dxf::PoligonoR(const PointR* punti, int numero, double scala) {
  if (!punti || numero <= 0) return;
  std::vector<TPoint> p(static_cast<size_t>(numero));
  for (int i = 0; i < numero; ++i) p[static_cast<size_t>(i)] = punti[i].PuntoSchermo(scala);
  Poligono(p.data(), numero);
}

void QV_Dxf::Rettangolo(int x1, int y1, int x2, int y2) {
  if (!Canvas) return;
  InNeroSeMonocromatico([&] { Canvas->Rectangle(x1, y1, x2, y2); });
  // Only the mode is tested because Poligono checks the open file and the white pen itself; it
  // also draws on the canvas. Sorting the corners gives the same outline whichever opposite
  // corners were passed.
  if (ModoDisegno == MODO_DXF) {
    const int xa = std::min(x1, x2), xb = std::max(x1, x2), ya = std::min(y1, y2), yb = std::max(y1, y2);
    const TPoint angoli[4] = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
    Poligono(angoli, 4);
  }
}

void QV_Dxf::Cerchio(int x1, int y1, int x2, int y2) {
  if (!Canvas) return;
  InNeroSeMonocromatico([&] { Canvas->Ellipse(x1, y1, x2, y2); });
  // Dividing by 2.0f keeps the halves: the box (0,0)-(5,3) gives centre 2.50, 1.50 and radius
  // 2.50.
  if (ScriviEntita() && !PennaBianca()) {
    // Single precision, as the values have always been held.
    const float cx = (x1 + x2) / 2.0f, cy = (y1 + y2) / 2.0f, r = std::abs(x2 - x1) / 2.0f;
    LayerCorrente();
    Scrivi("0\nCIRCLE\n%s10\n%.2f\n20\n%.2f\n40\n%.2f\n", RiferimentoLayer.c_str(), cx, cy, r);
  }
}

void QV_Dxf::CerchioR(PointR p1, PointR p2, double scala) {
  const TPoint a = p1.PuntoSchermo(scala), b = p2.PuntoSchermo(scala);
  Cerchio(a.x, a.y, b.x, b.y);
}

void QV_Dxf::CerchioCentro(int x, int y, double raggio) {
  // The radius is rounded once and applied on both sides, so the box stays centred on (x, y); 2.5
  // becomes 3.
  const int r = static_cast<int>(std::floor(raggio + 0.5));
  Cerchio(x - r, y - r, x + r, y + r);
}

void QV_Dxf::ArcoR(PointR p1, PointR p2, PointR p3, PointR p4, double scala) {
  if (!Canvas) return;
  const TPoint a = p1.PuntoSchermo(scala), b = p2.PuntoSchermo(scala);
  const TPoint s = p3.PuntoSchermo(scala), e = p4.PuntoSchermo(scala);
  Canvas->Arc(a.x, a.y, b.x, b.y, s.x, s.y, e.x, e.y);
  if (ScriviEntita() && !PennaBianca()) {
    const float cx = (a.x + b.x) / 2.0f, cy = (a.y + b.y) / 2.0f, r = std::abs(b.x - a.x) / 2.0f;
    // Only the direction of s and e from the centre counts, not their distance. atan2 yields -180
    // to 180 degrees and negative angles are written as they are.
    const float inizio = std::atan2(s.y - cy, s.x - cx) * GRADI_PER_RADIANTE;
    const float fine = std::atan2(e.y - cy, e.x - cx) * GRADI_PER_RADIANTE;
    LayerCorrente();
    Scrivi("0\nARC\n%s10\n%.2f\n20\n%.2f\n40\n%.2f\n50\n%.2f\n51\n%.2f\n", RiferimentoLayer.c_str(), cx, cy, r, inizio,
           fine);
  }
}

void QV_Dxf::Testo(int x, int y, const std::string& testo, int riquadro) {
  if (!Canvas) return;
  TSize e{};
  if (riquadro) {
    e = Canvas->TextExtent(testo);
    if (riquadro == 1) Rettangolo(x - e.cx, y, x + e.cx, y + e.cy);
  }
  Canvas->TextOut(x, y, testo);
  if (!ScriviEntita()) return;
  // With no frame the text has not been measured yet, and its height is needed for group 40 below.
  if (!riquadro) e = Canvas->TextExtent(testo);

  // Titles, texts and dimensions keep their layer; any other text goes on "TESTO".
  const int corrente = LayerDxf.Corrente;
  // The layer is switched just long enough for LayerCorrente to build its text, then restored so
  // that later entities keep the caller's layer.
  if (corrente != LAYER_TITOLI && corrente != LAYER_TESTO && corrente != LAYER_LINEE_QUOTA) LayerDxf.Corrente = LAYER_TESTO;
  LayerCorrente();
  LayerDxf.Corrente = corrente;
  StileTesto = "Standard";

  std::string scritto = testo;
  if (FacciaSimbolo(Canvas->Font.Name)) {
    // phi is the diameter sign of CAD texts; a closing double prime a double quote.
    const size_t f = scritto.find('f');
    // Only the first f is replaced, so "f16" becomes "%%c16". The text reaches Scrivi as an
    // argument, so its percent signs are not read as a format.
    if (f != std::string::npos) scritto.replace(f, 1, "%%c");
    // The sign takes two bytes in UTF-8, hence the length test, without which the start position
    // would wrap around on shorter texts.
    if (scritto.size() >= 2 && scritto.compare(scritto.size() - 2, 2, "\xC2\xB2") == 0)
      scritto.replace(scritto.size() - 2, 2, "\"");
  }
  const int allineamento = Canvas->GetTextAlign();
  // TA_CENTER contains the bit of TA_RIGHT, so the masked value has to be compared whole; testing
  // the bit alone would take centred text for right-aligned.
  const int orizzontale = (allineamento & TA_CENTER) == TA_CENTER ? 1 : (allineamento & TA_CENTER) == TA_RIGHT ? 2 : 0;
  const int verticale = (allineamento & TA_BOTTOM) ? 1 : 3;
  // Left-aligned text is placed by groups 10 and 20; for centred and right-aligned text those are
  // 0 and groups 11 and 21 carry the point.
  const int x1 = orizzontale == 0 ? x : 0, y1 = orizzontale == 0 ? y : 0;
  // Escapement is in tenths of a degree and changes sign, so 900 is written as -90.00. The text
  // height is half the measured height, in whole units.
  Scrivi("0\nTEXT\n%s10\n%d\n20\n%d\n40\n%d\n1\n%s\n50\n%.2f\n7\n%s\n72\n%d\n11\n%d\n21\n%d\n73\n%d\n",
         RiferimentoLayer.c_str(), x1, y1, e.cy / 2, TestoWindows1252(scritto).c_str(), -Canvas->Font.Escapement / 10.0,
         StileTesto.c_str(), orizzontale, x, y, verticale);
}
