#pragma once
// "Grafica": the multiple-document child that shows the section and the
// check results of the project, one view at a time, and sends the view to a
// DXF, metafile, bitmap or JPEG file or to the clipboard. What it shows is
// kept and drawn by VistaGrafica; the window adds the bars and the painting.
// One at a time, kept in frmGrafica.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

#include "drawing/VistaGrafica.h"

class QAction;
class QLabel;
class QToolBar;

class TfrmGrafica : public QWidget {
  Q_OBJECT

public:
  explicit TfrmGrafica(QWidget* owner);
  ~TfrmGrafica() override;

  VistaGrafica& Vista() { return vista_; }
  int GetVista() const { return vista_.vista; }
  // The drawing area's rectangle and the bars around it, in pixels.
  AreaGrafica Area() const;

  // Extents and mapping again, then a repaint.
  void AdattaVista();
  void Reimposta();
  void ImpostaCombinazioneSuperficie(int c, int s);
  // Shows view v with its fonts, fitted.
  void MostraVista(int v);

  // Chooses the file with the save dialog (or `sceltaFile`) and exports to it.
  void EsportaDisegno();
  // Exports by the extension of the name; false when nothing was written.
  bool Esporta(const std::filesystem::path& nome);
  // The view as a picture of the whole client area, in the background colour
  // where nothing is drawn.
  QImage Immagine();
  // The picture on the clipboard; "Copiatura negli Appunti fallita!" otherwise.
  bool CopiaAppunti();

  // Test seam for the save dialog: empty means cancelled.
  std::function<std::optional<std::filesystem::path>()> sceltaFile;

protected:
  void paintEvent(QPaintEvent* evento) override;

private:
  QAction* BottoneVista(QToolBar* barra, const char* nome, const char* testo, int vista);
  void CambiaCombinazione(int passo);
  void AggiornaPannelli();

  VistaGrafica vista_;
  QToolBar* barraSopra_ = nullptr;
  QToolBar* barraDestra_ = nullptr;
  QToolBar* barraSotto_ = nullptr;
  QLabel* pannelloCombinazione_ = nullptr;
};

extern QPointer<TfrmGrafica> frmGrafica;

// The main window's "Grafica": creates the window inside the main window's
// document area when there is none, and shows it maximised. True when shown.
bool ComandoGrafica(QWidget* principale);
// The main window's change message as the graphics window follows it: the
// redraw bit fits and repaints it, the discard bit resets it.
void AggiornaGrafica(int bits);
