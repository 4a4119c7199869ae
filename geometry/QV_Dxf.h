#pragma once
// The drawing context. Every drawing of the program goes through it: each
// primitive draws on the canvas and, in output mode 2, also appends its entity
// to the open DXF file, so one drawing routine paints the screen, prints,
// fills a metafile or an image and exports DXF.
//
// Coordinates are the canvas's logical units (one centimetre in the section
// drawings, y up); the DXF entities carry them unchanged. Real points are
// turned into logical ones with PointR::PuntoSchermo at the given scale.
//
// DXF file (frozen: other programs read it): text lines ending in CR LF,
// numbers with '.' whatever the locale, texts in the Windows-1252 code page.
// Entities drawn with a white pen are left out of the file (they erase on
// screen); texts and PolilineaDxf are always written.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "geometry/Lista.h"
#include "geometry/PointR.h"
#include "platform/Canvas.h"
#include "platform/File.h"

// Output mode of all drawing, read by every primitive.
constexpr int MODO_SCHERMO = 0;
constexpr int MODO_STAMPANTE = 1;
constexpr int MODO_DXF = 2;        // canvas and DXF entities
constexpr int MODO_IMMAGINE = 3;   // metafile, bitmap or clipboard
extern int ModoDisegno;

// 0 while the last context was made for a two-colour printer: outlines of
// polylines, polygons, circles and rectangles are then printed black.
extern int StampaColori;

// Sets ModoDisegno for its lifetime and puts the previous mode back on every
// exit, exceptions included.
class ModoDisegnoTemporaneo {
public:
  explicit ModoDisegnoTemporaneo(int modo) : precedente_(ModoDisegno) { ModoDisegno = modo; }
  ~ModoDisegnoTemporaneo() { ModoDisegno = precedente_; }
  ModoDisegnoTemporaneo(const ModoDisegnoTemporaneo&) = delete;
  ModoDisegnoTemporaneo& operator=(const ModoDisegnoTemporaneo&) = delete;

private:
  int precedente_;
};

// DXF layers: names, ACI colour numbers, count and the layer of the entities
// being written.
struct TLayerDxf {
  std::vector<std::string> Nomi;
  Lista<int> Colori;
  int Numero = 0;
  int Corrente = 0;
};
extern TLayerDxf LayerDxf;

constexpr int LAYER_PRINCIPALE = 0;
constexpr int LAYER_TITOLI = 1;
constexpr int LAYER_TESTO = 2;
constexpr int LAYER_LINEE_QUOTA = 4;

// With names: the table of the given colours and names (as many layers as
// both lists have). Without: the program's 19 layers.
void ImpostaLayerDxf(const Lista<int>* colori = nullptr, const std::vector<std::string>* nomi = nullptr);
void LiberaLayerDxf();

class QV_Dxf {
public:
  // The canvas may be null: then only Polilinea and PolilineaDxf write, to DXF.
  explicit QV_Dxf(TCanvas* canvas);
  // A DXF file left open (a drawing that did not finish) is abandoned: the
  // file of that name stays as it was.
  ~QV_Dxf();
  QV_Dxf(const QV_Dxf&) = delete;
  QV_Dxf& operator=(const QV_Dxf&) = delete;

  // DXF file. ApriDxf opens and writes the header; a file that cannot be
  // opened is reported to the user and nothing is written. ChiudiDxf ends the
  // entities and only then replaces any file of that name; false, reported,
  // when a write failed (the old file is kept). Both return true on success.
  bool ApriDxf(const std::filesystem::path& nome);
  void ScriviIntestazioneDxf();
  bool ChiudiDxf();
  bool DxfAperto() const { return FileDxf != nullptr; }
  // The group 8 record of the current layer, written into every entity.
  void LayerCorrente();
  bool PennaBianca() const;

  // Primitives, logical coordinates.
  void Linea(int x1, int y1, int x2, int y2);
  void Linea(TPoint p1, TPoint p2);
  void LineaR(PointR p1, PointR p2, double scala);
  // Two strokes of length `dimensione` through (x, y), turned by `angolo` radians.
  void Croce(double x, double y, double dimensione, double scala, double angolo);
  // Arrow from p1 to p2 (moved sideways by `offset` along the right-hand
  // normal), head 5% of its length or *lunghezzaTesta; nothing when shorter
  // than 2e-4, or than 0.2 with `minimo`. `piena` fills the heads (and leaves
  // the brush solid).
  void Freccia(PointR p1, PointR p2, int piena, double scala, int dueTeste, int minimo, double* lunghezzaTesta,
               double offset);
  // Points 0..n (n is the last index).
  void Polilinea(const TPoint* punti, int n);
  void PolilineaDxf(const TPoint* punti, int n);
  void PolilineaR(const PointR* punti, int n, double scala);
  // `numero` points, closed and filled with the brush.
  void Poligono(const TPoint* punti, int numero);
  void PoligonoR(const PointR* punti, int numero, double scala);
  void Rettangolo(int x1, int y1, int x2, int y2);
  // The ellipse in the box; DXF holds the circle of the box's width.
  void Cerchio(int x1, int y1, int x2, int y2);
  void CerchioR(PointR p1, PointR p2, double scala);
  void CerchioCentro(int x, int y, double raggio);
  // Arc of the box p1-p2 from the radial through p3 to the one through p4,
  // counter-clockwise.
  void ArcoR(PointR p1, PointR p2, PointR p3, PointR p4, double scala);
  // Text at the canvas's alignment and font; `riquadro` 1 also frames it.
  void Testo(int x, int y, const std::string& testo, int riquadro);
  void ScriviTesto(int x, int y, const std::string& testo, int riquadro) { Testo(x, y, testo, riquadro); }

  TCanvas* Canvas;
  TBrush* Brush;
  TPen* Pen;
  TFont* Font;
  // Fonts of the drawing code (not owned): texts and dimensions.
  TFont* FontTesto = nullptr;
  TFont* FontQuote = nullptr;
  TColor ColorePenna = clBlack;     // last set by ImpostaPenna
  TColor ColorePennello = clWhite;  // last set by ImpostaPennello
  double SpessorePenna = 1.0;       // last set by ImpostaPenna, at least 0.1
  FILE* FileDxf = nullptr;
  // Kept with their first values for the drawing code; nothing here reads them.
  int Riservati[4] = {0, 0, 20, 30};
  double FattoreRiservato = 1.0;
  std::string TestoRiservato;
  std::string RiferimentoLayer;  // "8", the current layer's name, each on its line
  std::string StileTesto = "Romans";
  int SelettoreStile = 3;

private:
  bool ScriviEntita() const { return ModoDisegno == MODO_DXF && FileDxf != nullptr; }
  void Scrivi(const char* formato, ...) __attribute__((format(printf, 2, 3)));
  void VerticiDxf(const TPoint* punti, int numero);
  // Draws with a black pen when printing in two colours.
  template <typename F>
  void InNeroSeMonocromatico(F disegna);

  std::unique_ptr<FileSostitutivo> uscita_;
  bool erroreScrittura_ = false;
};
