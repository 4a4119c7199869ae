#pragma once
// "Grafica": the multiple-document child that shows the section, the check
// results of the project and its current displacement model, one view at a
// time, and sends the view to a DXF, metafile, bitmap or JPEG file or to the
// clipboard. What it shows is kept and drawn by VistaGrafica, zoom and pan
// by InterazioneGrafica; the window adds the bars, the mouse and keys,
// picking and dragging, and the painting (the rubber band and the dragged
// frame on top of the view).
// One at a time, kept in frmGrafica. The pager's preview draws its placed
// drawings through it.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drawing/InterazioneGrafica.h"
#include "drawing/ModelloGrafica.h"
#include "drawing/SorgenteDisegni.h"
#include "drawing/StatoGrafica.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/FinestraDisegno.h"
#include "drawing/ui/UscitaDisegno.h"
#include "geometry/TQVRect.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class TCanvas;
class cAnalisiGlobale;

class TfrmGrafica : public QWidget, public SorgenteDisegni {
  Q_OBJECT

public:
  explicit TfrmGrafica(QWidget* owner);
  ~TfrmGrafica() override;

  VistaGrafica& Vista() { return vista_; }
  InterazioneGrafica& Interazione() { return interazione_; }
  int GetVista() const { return vista_.vista; }
  // The drawing area's rectangle and the bars around it, in pixels.
  AreaGrafica Area() const;

  // Extents and mapping again, then a repaint.
  void AdattaVista();
  void Reimposta();
  void ImpostaCombinazioneSuperficie(int c, int s);
  // Shows view v with its fonts, fitted (the view buttons' common part).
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

  // --- Mapping ---
  // Sets the window's mapping on the canvas.
  void ImpostaMappatura(TCanvas* canvas) const;
  // A device point of the client area in logical units.
  TPoint Logico(TPoint d) const;

  // --- Browsing ---
  void CombinazionePrecedente() { CambiaCombinazione(-1); }
  void CombinazioneSuccessiva() { CambiaCombinazione(1); }
  // The envelope button: -1 and back, except in views 6 and 7.
  void Inviluppo();
  // The typed combination (`Panelco`): from 1, clamped; the loads follow.
  void ScegliCombinazione(const std::string& risposta);
  void CerchioPrecedente() { CambiaCerchio(-1); }
  void CerchioSuccessivo() { CambiaCerchio(1); }
  // The typed surface (`Panelcer`) in views 6 and 7.
  void ScegliCerchio(const std::string& risposta);
  // All surfaces (-1) and back to the first one.
  void InvertiCerchi();
  // Selects surface m of the view's family and computes its slices.
  void SelezionaSuperficie(int m);
  void AggiornaPannelloCombinazione();
  void AggiornaPannelloCerchio();
  // Enabled and visible state of every control, from the project and the view.
  void AggiornaControlli();
  // The right bar with band n (-1 hides it).
  void MostraBarraDestra(int n);
  // Closes the result pop-ups through FinestreRisultati.
  void ChiudiFinestreRisultati();

  // --- Displacement-model views (FrmGraficaModello.cpp) ---
  // Views 16, 17, 19 move to step `passo` (the dynamic result windows call it).
  void ImpostaPasso(int passo);
  // View 13 shows vibration mode `modo` (the eigenvalues window calls it).
  void MostraModo(int modo);
  // Whether "Genera Modello Superficie" is offered, and the command itself.
  bool PuoGenerareModello() const;
  void GeneraModelloSuperficie();
  // The result family: 0 checks, 1 static model results, 2 dynamic, -1 model and modes.
  int Famiglia() const { return famiglia_; }
  // The playback timer (`Timer1`), which the playback window drives.
  QTimer* Timer1() const { return timer1_; }
  // The step shown by views 16, 17, 19, for the windows that follow it; null
  // without the model layer.
  const int* Passo() const { return ModelloInGrafica ? &ModelloInGrafica->passo : nullptr; }
  // Another model may have become current: the model view reloads or empties,
  // and in every view the model buttons follow it. A view of modes, static or
  // dynamic results that model does not have gives way to the model view.
  void ModelloCambiato();

  // --- Commands ---
  // Adds the view to the pager; false when refused ("Disegno già inserito").
  bool ImpaginaDisegno();
  // A new caption for the view through the caption dialog; false when none was added.
  bool NuovaDidascalia();
  void ScegliFont();
  void ScegliColore();
  void OpzioniQuote();
  void OpzioniViste();
  void OrdinamentoCerchi();
  void ElencoDidascalie();

  // SorgenteDisegni.
  void DisegnaDisegno(QV_Dxf* dc, const DISEGNO_PAGINA& disegno) override;
  void AggiungiDisegnoCorrente(IMPAGINATORE& impaginatore) override;

  // Test seams: the save dialog, the input boxes (caption, prompt, default;
  // empty means cancelled) and the colour dialog.
  SceltaFileDisegno sceltaFile;
  std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)> chiediTesto;
  std::function<std::optional<TColor>(TColor)> sceltaColore;

protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

private:
  // Kinds of the frame dragged with the mouse.
  enum class Trascinato { Niente, Didascalia, Etichetta, Riquadro };

  void CostruisciBarre();
  QToolBar* NuovaBarra(const char* nome, Qt::Orientation verso);
  QAction* Bottone(QToolBar* barra, const char* nome, const char* testo, void (TfrmGrafica::*gestore)());
  QAction* BottoneVista(QToolBar* barra, const char* nome, const char* testo, int vista, int banda);
  QMenu* MenuComandi(QToolButton* bottone, const char* const (*voci)[2], int n, bool zoom);
  void EseguiZoom(int comando);
  void EseguiPan(int comando);
  void SegnaComando(QActionGroup* gruppo, QToolButton* bottone, int comando);
  void VistaCliccata(int v, int banda);
  void CambiaCombinazione(int passo);
  void CambiaCerchio(int passo);
  // Surface `indice` of view v's family worked out for the combination into
  // the view's copy, by the window's one analysis; the project is read again
  // each time, as it may have changed.
  void CalcolaStrisce(int v, int indice, int combinazione);
  void AggiornaPannelli();
  void MostraMenu(const QPoint& dove);
  // The model views' bars and handlers.
  void CostruisciBarreModello();
  void CostruisciBandeModello();
  void AggiornaControlliModello(const StatoControlli& s, const StatoModello& m);
  void MostraVistaModello(int v, bool chiudi);
  void SegnaVista(int v);
  void VistaModelloStatica(int v);
  void VistaModelloDinamica(int v);
  void btModelloClick();
  // The plain model view, the right bar hidden, the playback stopped.
  void TornaAlModello();
  void btModaleClick();
  void btStaticaClick();
  void btDinamicaClick();
  void btModPrecClick() { ScorriModello(-1); }
  void btModSuccClick() { ScorriModello(1); }
  void ScorriModello(int verso);
  void ScorriAccelerogramma(int verso);
  void Timer1Timer();
  // combprec / combsucc in views 13, 16, 17, 19; true when the view took them.
  bool CambiaPassoModello(int verso);
  // A press in a model view.
  void InterrogaModello(TPoint p);
  std::optional<std::string> Chiedi(const std::string& titolo, const std::string& domanda, const std::string& valore);

  // Mouse: P logical, D device.
  void Premi(Qt::MouseButton b, TPoint d, bool doppio);
  void Afferra(Trascinato cosa, const TQVRect& r, TPoint p);
  bool TrovaEtichettaStrato(TPoint p);
  bool TrovaLineaQuoteRinforzi(TPoint p);
  bool TrovaRiquadro(TPoint p);
  bool Seleziona(TPoint p);
  TSize MisuraM(int n) const;

  VistaGrafica vista_;
  InterazioneGrafica interazione_{vista_.zoom};
  int famiglia_ = FAMIGLIA_VERIFICHE;
  int ordinamento_ = 0;
  int posizioneOrdine_ = 0;
  int vistaRicordata_ = 0;

  // Dragging with the mouse.
  Trascinato trascinato_ = Trascinato::Niente;
  int didascalia_ = -1;
  int strato_ = -1;
  std::optional<TQVRect> riquadroColpito_;
  // Made at the first surface shown, kept for every one after it.
  std::unique_ptr<cAnalisiGlobale> analisi_;

  QToolBar* barraSopra_ = nullptr;     // ToolBarUp1
  QToolBar* barraModello_ = nullptr;   // ToolBarUp3
  QToolBar* barraRidotta_ = nullptr;   // ToolBarUp2
  QWidget* barraDestra_ = nullptr;     // CoolBarR
  QToolBar* bandeDestra_[4] = {};
  QToolBar* barraSotto_ = nullptr;     // the panels' row of the lower bar
  QWidget* righeSotto_ = nullptr;      // both rows of the lower bar
  QToolButton* btZoom_ = nullptr;
  QToolButton* btMuovi_ = nullptr;
  QActionGroup* vociZoom_ = nullptr;
  QActionGroup* vociPan_ = nullptr;
  QLabel* pannelloCoordinate_ = nullptr;
  QLabel* pannelloCombinazione_ = nullptr;
  QLabel* pannelloCerchio_ = nullptr;
  QMenu* menu_ = nullptr;              // PopupMenu1
  QTimer* timer1_ = nullptr;           // Timer1: the playback
};

extern QPointer<TfrmGrafica> frmGrafica;

// The result windows the graphics window opens live in the layers above it:
// the application installs them here. A button whose entry is empty stays
// disabled; the points are logical.
struct FinestreRisultatiGrafica {
  std::function<void(TfrmGrafica&)> risultati;            // btRis
  std::function<void(TfrmGrafica&)> dettagliSuperficie;   // btdett
  // The selected surface or the combination changed: the open result windows follow.
  std::function<void(TfrmGrafica&)> superficieCambiata;
  std::function<void(TfrmGrafica&)> combinazioneCambiata;
  std::function<void(TfrmGrafica&)> dettagliSforzi;       // ToolButton13
  // A press in views 1, 2, 5 (values) or in a slice of views 6, 7 (slice values).
  std::function<void(TfrmGrafica&, TPoint)> valori;
  // The mouse moving over those views: the open value windows follow it.
  std::function<void(TfrmGrafica&, TPoint)> aggiornaValori;
  // A press in views 6, 8, 10 with the reinforcement diagram mode on: the
  // diagram window shows that reinforcement for the combination.
  std::function<void(TfrmGrafica&, int rinforzo)> diagrammaRinforzo;
  // Closes them all (a change of view, discarded results).
  std::function<void()> chiudi;
  // Closes only the reinforcement-force window (the double-wedge view keeps the rest).
  std::function<void()> chiudiSforzi;
};
extern FinestreRisultatiGrafica FinestreRisultati;

// The displacement-model windows the model views open, installed by the
// model layer. An empty entry does nothing.
struct FinestreModelloGrafica {
  // btRis with the static (1) or dynamic (2) family.
  std::function<void(TfrmGrafica&, int famiglia)> risultati;
  // "Dettagli sforzi rinforzi" of the view's band (btRisStatica, btRisDinamica).
  std::function<void(TfrmGrafica&, int vista)> dettagli;
  std::function<void(TfrmGrafica&)> andamentoSpostamenti;  // btAndamentoSpostamenti
  std::function<void(TfrmGrafica&)> info;                  // btInfoModello
  std::function<void(TfrmGrafica&)> sequenza;              // "Visualizza Sequenza"
  // A pick in a model view found something: the query or diagram window shows it.
  std::function<void(TfrmGrafica&, int vista, const ColpoModello&)> interroga;
  // The step buttons moved the step of view 16 (displacements) or 17, 19 (forces).
  std::function<void(int vista, int passo)> passoCambiato;
  // The model browsing made another model current.
  std::function<void()> modelloCorrente;
  // After "Genera Modello Superficie", with the generator's result.
  std::function<void(int risultato)> generato;
};
extern FinestreModelloGrafica FinestreDelModello;

// The main window's "Grafica": creates the window inside the main window's
// document area when there is none, and shows it maximised. True when shown.
bool ComandoGrafica(QWidget* principale, const BottoniDisegno& bottoni = {});
// The main window's change message as the graphics window follows it: the
// redraw bit fits and repaints it, the discard bit resets it.
void AggiornaGrafica(int bits);
