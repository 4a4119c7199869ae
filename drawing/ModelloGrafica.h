#pragma once
// The displacement-model views of the graphics window (views 12 to 19) as the
// drawings see them. The model lives in a layer above the drawings: that
// layer implements this class and installs one object in `ModelloInGrafica`
// at start-up. Without it the model views show the block alone and the
// window keeps their buttons disabled.
//
// The state kept here is the window's: the mode of view 13, the time step of
// views 16, 17 and 19 with its increment and time, the number-blocks flag,
// the model diagram mode and the block last highlighted by a pick. Every
// operation does nothing without a current model.
#include <string>

#include "drawing/StatoGrafica.h"
#include "geometry/PointR.h"

class QV_Dxf;

// What a press in a model view found; -1 where nothing.
struct ColpoModello {
  int blocco = -1;
  int nodo = -1;
  int elemento = -1;
  int faccia = -1;
  int rinforzo = -1;  // the reinforcement of the element found
  bool Vuoto() const { return blocco < 0 && nodo < 0 && elemento < 0 && faccia < 0; }
};

class ModelloGrafica {
public:
  virtual ~ModelloGrafica() = default;

  int modo = 0;                // vibration mode of view 13
  int passo = 0;               // time step of views 16, 17, 19
  int incremento = 1;          // step of the step buttons: 1, 10, 100 or 1000
  double tempo = 0.0;          // time of the step shown, s
  int numeraBlocchi = 0;       // view 12 numbers the blocks
  int diagrammaModello = 0;    // a pick opens the diagram window
  int bloccoEvidenziato = -1;  // views 12, 14, 16

  virtual StatoModello Stato() const = 0;
  // The texts of `PanelMod` and, with the dynamic family, of `PanelAc`.
  virtual std::string TestoModello() const = 0;
  virtual std::string TestoAccelerogramma() const = 0;
  virtual int NumeroModi() const = 0;
  // The view (12 to 19) over the block the window has drawn.
  virtual void Disegna(QV_Dxf* dc, int vista) = 0;

  // --- Entering the views; false (the user was told why) keeps the previous view ---
  // View 13 with mode n.
  virtual bool MostraModo(int n) = 0;
  // Views 14, 15 and 18: the static results loaded and the view's scale set.
  virtual bool EntraStatica(int vista) = 0;
  // Views 16, 17 and 19: the dynamic results and the step `passo`, scales set.
  virtual bool EntraDinamica(int vista) = 0;
  // "Scala tensioni interfaccia" from the current model.
  virtual void ImpostaScalaTensioni() = 0;

  // --- Steps of views 16, 17, 19 (others: nothing) ---
  virtual void ImpostaPasso(int vista, int passo) = 0;
  // The step buttons: `passo` -= or += `incremento` with wrap.
  virtual void Scorri(int vista, int verso) = 0;
  // A tick of the playback: the next step; false when there is none (stop).
  virtual bool Avanza(int vista) = 0;
  // A press of ">" with Shift and Ctrl sets the increment (views 16, 17).
  virtual void ImpostaIncremento(int vista, bool shift, bool ctrl) = 0;
  // The steps of the header the view steps through.
  virtual int NumeroPassi(int vista) const = 0;

  // --- Browsing and generation ---
  // The model list's previous (-1) or next (+1) model becomes current.
  virtual bool ScorriModello(int verso) = 0;
  // The current model's previous or next analysed accelerogram.
  virtual bool ScorriAccelerogramma(int verso) = 0;
  // The model of the mechanism the view shows; tells the user the outcome.
  virtual int GeneraModello(int vista, int superficie, int combinazione) = 0;
  // Another model became current (a model window chose it): the view's
  // results are loaded again, or the view is left empty.
  virtual void ModelloCambiato(int vista) = 0;

  // Key V: the model's beam elements with or without their end marks.
  virtual void InvertiSegniEstremi() = 0;

  // --- Picks, at a point in metres ---
  virtual ColpoModello Trova(int vista, const PointR& q) const = 0;
};

// Installed by the model layer; null until then.
extern ModelloGrafica* ModelloInGrafica;
