#pragma once
// The graphics window's displacement-model views over the current model
// (`ModelloCorrente`): what they draw, the results and time steps they load
// from the side files beside the open project, the scales they set in
// `OpzioniGrafiche`, the stepping and the playback ticks, the browsing of
// models and accelerograms, the generation of the model of a mechanism and
// the picks. Installed into the drawings by `InstallaVisteModello`.
//
// Scales: "Scala deformata" is 0.2 / d for a mode or the static results (d
// the largest block displacement, m) and 0.4 / d for a dynamic history (d
// the larger magnitude of the header's smallest and largest displacement),
// 1.0 when d is 0.
//
// Results that cannot be read leave the view empty (the block alone), never
// showing what an earlier load or another model left in the model's records.
#include <string>

#include "drawing/ModelloGrafica.h"
#include "geometry/Vettore.h"

// "Scala deformata" for a largest displacement d (m) of a mode or of the
// static results, and of a dynamic history with the header's extremes.
double ScalaDeformataStatica(double d);
double ScalaDeformataDinamica(double minimo, double massimo);

class VisteModello final : public ModelloGrafica {
public:
  StatoModello Stato() const override;
  std::string TestoModello() const override;
  std::string TestoAccelerogramma() const override;
  int NumeroModi() const override;
  void Disegna(QV_Dxf* dc, int vista) override;

  bool MostraModo(int n) override;
  bool EntraStatica(int vista) override;
  bool EntraDinamica(int vista) override;
  void ImpostaScalaTensioni() override;

  void ImpostaPasso(int vista, int passo) override;
  void Scorri(int vista, int verso) override;
  bool Avanza(int vista) override;
  int NumeroPassi(int vista) const override;
  void ImpostaIncremento(int vista, bool shift, bool ctrl) override;
  void InvertiSegniEstremi() override;

  bool ScorriModello(int verso) override;
  bool ScorriAccelerogramma(int verso) override;
  int GeneraModello(int vista, int superficie, int combinazione) override;
  void ModelloCambiato(int vista) override;

  ColpoModello Trova(int vista, const PointR& q) const override;

  // The displacements of the step shown (view 16), for the query window.
  const Vettore& SpostamentiPasso() const { return spostamentiPasso_; }
  // Whether view v shows results read for the current model.
  bool Leggibile(int vista) const;

private:
  // S1 and S2: the step `passo`; `primo` also reads the header and sets the scales.
  bool CaricaPassoSpostamenti(bool primo);
  bool CaricaPassoSollecitazioni(bool primo);
  bool CaricaPasso(int vista, bool primo);
  bool CaricaStatica();
  bool CaricaDinamica();
  // The outcome of a load for the current model: empty when it failed.
  void Esito(bool letto, int famiglia);

  void DisegnaModello(QV_Dxf* dc, int vista) const;
  void DisegnaDeformata(QV_Dxf* dc) const;
  void DisegnaForzeRinforzi(QV_Dxf* dc, int vista, int rinforzo) const;
  void DisegnaTensioniInterfacce(QV_Dxf* dc) const;

  Vettore spostamentiPasso_;
  // A model in memory: another object or another ID is another model.
  struct Chiave {
    const void* modello = nullptr;
    int id = -1;
    bool operator==(const Chiave&) const = default;
  };
  // The results read: family (0 modes, 1 static, 2 dynamic, -1 none) and
  // the model they were read for; and the last load tried, read or not.
  int famigliaLetta_ = -1;
  Chiave letto_;
  int famigliaProvata_ = -1;
  Chiave provato_;
};

// Makes the drawings show the model views through one VisteModello; the
// same object each time.
VisteModello& InstallaVisteModello();
