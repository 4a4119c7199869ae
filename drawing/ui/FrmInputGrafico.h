#pragma once
// "Input Grafico": the multiple-document child in which the user edits the
// ground profile, the water table, the block, the loads of one condition and
// the grid of centres with the mouse. What it edits and shows is kept by
// InputGrafico; the window adds the bars, the painting, the mouse, the keys
// and the dialogs. One at a time, kept in frmInputGrafico.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

#include "drawing/InputGrafico.h"
#include "drawing/SorgenteDisegni.h"
#include "drawing/ui/FinestraDisegno.h"
#include "drawing/ui/UscitaDisegno.h"

class QAction;
class QActionGroup;
class QLabel;
class QToolBar;

// The editors of the main window that the modify command opens in modes 0,
// 1, 2 and 4, and the refresh of the ground-profile window; the main window
// installs them (InstallaEditoriInputGrafico). A missing one does nothing.
struct EditoriInputGrafico {
  void (*profilo)(QWidget* principale) = nullptr;
  bool (*falda)(QWidget* principale) = nullptr;
  bool (*blocco)(QWidget* principale) = nullptr;
  bool (*maglia)(QWidget* principale) = nullptr;
  void (*aggiornaProfilo)() = nullptr;
};
void ImpostaEditoriInputGrafico(const EditoriInputGrafico& editori);

class TfrmInputGrafico : public QWidget, public SorgenteDisegni {
  Q_OBJECT

public:
  explicit TfrmInputGrafico(QWidget* owner);
  ~TfrmInputGrafico() override;

  InputGrafico& Input() { return ig_; }
  AreaGrafica Area() const;

  // Extents and view again, the pan kept; a repaint.
  void AdattaVista();
  // Reinforcement i drawn highlighted (flag 1) or plain (0) through the
  // context; without one the window shows it so from its next paint.
  void EvidenziaRinforzo(QV_Dxf* dc, int i, int evidenziato);

  // --- Commands ---
  // Zoom commands in the order of their menu.
  enum ComandoZoom { ZOOM_AVANTI, ZOOM_INDIETRO, ZOOM_FINESTRA, ZOOM_TRASCINATO, ZOOM_TUTTO };
  // The caption dialog's help context.
  static constexpr int CONTESTO_HELP_DIDASCALIA = 85;

  void ImpostaModo(int m);
  void ImpostaAzione(int a);
  void CondizionePrecedente();
  void CondizioneSuccessiva();
  void ModificaCondizione();
  void EliminaCarichiCondizione();
  void Modifica();
  void NuovaDidascalia();
  void ImpaginaDisegno();
  void Opzioni();
  void Griglia();
  void Font();
  void Colore();
  void EsportaDisegno();
  // By the extension: DXF, WMF or IMP metafiles, BMP, else JPEG.
  bool Esporta(const std::filesystem::path& nome);
  QImage Immagine();
  bool CopiaImmagine();
  // The print preview on the window's pager.
  void Anteprima();

  // Test seam for the save dialog.
  SceltaFileDisegno sceltaFile;

  // --- SorgenteDisegni ---
  void DisegnaDisegno(QV_Dxf* dc, const DISEGNO_PAGINA& disegno) override;
  void AggiungiDisegnoCorrente(IMPAGINATORE& impaginatore) override;

protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

private:
  void CreaBarre();
  QAction* Azione(QToolBar* barra, const char* nome, const char* testo, const char* suggerimento = nullptr);
  void BottoneMenu(const char* nome, const char* nomeMenu, const char* const (*voci)[2], int n, int* scelto,
                   void (TfrmInputGrafico::*esegui)(int));
  void AggiornaComandi();
  void Premi(QMouseEvent* evento, bool doppio);
  void Zoom(int comando);
  void Muovi(int direzione);
  DisegnoEsportato Disegno();

  InputGrafico ig_;
  QToolBar* barraSopra_ = nullptr;
  QToolBar* barraDestra_ = nullptr;
  QToolBar* barraSotto_ = nullptr;
  QActionGroup* modi_ = nullptr;
  QActionGroup* azioni_ = nullptr;
  QLabel* panelTipo_ = nullptr;
  QLabel* panel1_ = nullptr;
  int zoomScelto_ = 0;
  int muoviScelto_ = 0;
  QPoint ultimoDispositivo_;
  int evidenziato_ = -1;  // reinforcement shown highlighted
};

extern QPointer<TfrmInputGrafico> frmInputGrafico;

// The main window's "Input grafico": creates the window inside the main
// window's document area when there is none, and shows it maximised.
bool ComandoInputGrafico(QWidget* principale, const BottoniDisegno& bottoni = {});
// The change message as the input window follows it: the redraw bit fits
// and repaints it.
void AggiornaInputGrafico(int bits);
