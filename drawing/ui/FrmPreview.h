#pragma once
// "Anteprima di stampa": the pages of a drawing pager on the current
// printer's paper, one at a time. The user selects, drags, cuts and pastes
// drawings between pages, centres them, zooms, opens the drawing list and the
// scale options, sets the printer up and prints. Every drawing is drawn by
// the window that placed it, through SorgenteDisegni, from its stored record.
#include "controls/ui/DialogoModale.h"

#include <functional>

#include "drawing/Anteprima.h"

class AreaAnteprima;
class IMPAGINATORE;
class QAction;
class QLabel;
class QPrinter;
class SorgenteDisegni;

class TfrmPreview : public DialogoModale {
  Q_OBJECT

public:
  // `stampante` null: the printer of the run (StampanteCorrente).
  TfrmPreview(QWidget* owner, SorgenteDisegni& sorgente, IMPAGINATORE& impaginatore, QPrinter* stampante = nullptr);
  ~TfrmPreview() override;

  // The commands of the tool bar and of the pop-up menu.
  void Seleziona(bool attivo);
  void Sposta(bool attivo);
  void EliminaSelezionato();
  void CancellaTutti();
  void ApriElenco();
  void PaginaPrecedente();
  void PaginaSuccessiva();
  void CentraH();
  void CentraV();
  void Riduci();       // "Decrementa scala"
  void Ingrandisci();  // "Incrementa scala"
  void Opzioni();
  void SetupStampante();
  // The print dialog, then the chosen pages at the pager's scale; a sheet too
  // small for the page is asked about first. False when nothing was printed.
  bool StampaPagine();
  void Taglia();
  void Incolla();

  int PaginaCorrente() const { return pagina_; }
  int Selezionato() const { return selezionato_; }
  int Tagliato() const { return tagliato_; }
  bool Stampato() const { return stampato_; }
  // Page width and height in page units, and the paper they come from.
  int LarghezzaPagina() const { return W_; }
  int AltezzaPagina() const { return H_; }
  const CartaStampante& Carta() const { return carta_; }
  // The printable area's place in the preview's client area, in pixels.
  QRect RettangoloPannello() const;
  QWidget* Area() const;

  // Test seams for the modal dialogs: each returns whether it was confirmed.
  // The print dialog leaves the chosen range in the printer.
  std::function<bool(QPrinter&)> dialogoStampa;
  std::function<bool(QPrinter&)> dialogoSetup;
  std::function<bool(IMPAGINATORE&)> dialogoScala;

  QLabel* pannelloStato;
  QLabel* pannelloPosizione;
  QLabel* pannelloPagina;
  QLabel* pannelloScala;

protected:
  void done(int risultato) override;

private:
  friend class AreaAnteprima;

  QAction* Comando(const char* nome, const QString& testo, const QString& suggerimento,
                   std::function<void()> azione = {});
  void LeggiCarta();
  void Ridisegna();
  void AggiornaPannelli();
  void Modificato();
  // Selection and cut drawing stay valid after drawings went or moved.
  void ControllaIndici();
  void ElencoModificato();
  TPoint PuntoPagina(QPoint pixel) const;

  void Premuto(QPoint pixel, Qt::MouseButton bottone);
  void Mosso(QPoint pixel);
  void Rilasciato();

  SorgenteDisegni& sorgente_;
  IMPAGINATORE& impaginatore_;
  QPrinter& stampante_;
  AreaAnteprima* area_ = nullptr;
  QAction* btSelez_ = nullptr;
  QAction* btPan_ = nullptr;

  CartaStampante carta_;
  int W_ = 0, H_ = 0;
  int margine_ = 0;
  int pagina_ = 0;
  int selezionato_ = -1;
  int tagliato_ = -1;
  bool modoSeleziona_ = false;
  bool modoSposta_ = false;
  bool trascina_ = false;
  TPoint ultimo_{};       // page units, during a drag
  QPoint puntoDestro_{};  // panel pixels of the last right click
  bool stampato_ = false;
};

// Opens the preview modally on the pager; an empty pager first receives the
// window's current drawing. True when pages were printed.
bool ApriAnteprima(QWidget* principale, SorgenteDisegni& sorgente, IMPAGINATORE& impaginatore);
