#pragma once
// "Gestione sequenze": starts, stops and paces the playback of a dynamic
// history in the graphics window. It keeps no state: it drives the graphics
// window's timer, whose ticks advance the step shown. Stopping and pacing act
// only while the graphics window is the current one. One at a time, owned by
// the graphics window, kept in frmGestioneSequenze.
#include <QPointer>
#include <QWidget>

class TfrmGestioneSequenze;
class TfrmGrafica;

extern QPointer<TfrmGestioneSequenze> frmGestioneSequenze;

class TfrmGestioneSequenze : public QWidget {
  Q_OBJECT

public:
  explicit TfrmGestioneSequenze(TfrmGrafica* owner);
  ~TfrmGestioneSequenze() override;

  void btAvviaClick();
  void btArrestaClick();
  void precClick();  // slower
  void succClick();  // faster
  // Repaints the graphics window when it is the current one.
  void Ridisegna();
};

// "Visualizza Sequenza": creates the window once and shows it.
void ApriGestioneSequenze(TfrmGrafica* grafica);
