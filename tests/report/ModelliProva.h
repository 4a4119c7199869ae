#pragma once
// Report tests of the displacement-model chapters: a reinforced wall open as
// the project, with six listed models whose files and results are written by
// the program's own writers, all selected for the report.
//
//   row 0 (n° 1): the wall's wedge, generated: static, modal and dynamic
//                 results; the largest reinforcement force at t = 0.25 s with
//                 dt = 0.01 s, so the report reads step 26.
//   row 1 (n° 2): the small sample model, static only, with inertia forces.
//   row 2 (n° 3): the sample model, static results without inertia and without
//                 their .rmd file; dynamic files with a time step of 0.
//   row 3 (n° 4): a double wedge the project does not have: no mechanism.
//   row 4 (n° 5): a model file that is not a model.
//   row 5 (n° 6): the sample model, dynamic without any dynamic file.
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "RelazioneProva.h"
#include "displacement/GeneraModello.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/ProgettoRelazione.h"
#include "model/StatusFile.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "tests/displacement/MeccanismiCampione.h"
#include "tests/displacement/ModelloCampione.h"

class ModelliProva : public RelazioneProva {
protected:
  static constexpr int PASSI = 1000;
  static constexpr double DT = 0.01;
  static constexpr double TEMPO_FORZA = 0.25;

  void SetUp() override {
    RelazioneProva::SetUp();
    opzioni_ = std::exchange(OpzioniRelazione, cRelazione{});
    meccanismi::ApriMuro(muro);
    StatusFile.percorsoFile = progetto;
    ASSERT_NO_FATAL_FAILURE(Generato());
    Campione(1, 1, 0, {1, 2}, false, true);
    Campione(2, 1, 1, {0, 0}, false, false);
    const cModello* z = ModelloCorrente.get();
    ASSERT_TRUE(z);
    Scrivi(NomeFileDinamica(progetto, z->ID, 0, 1), campione_modello::FileSpostamenti(5, 12, 0.0));
    Scrivi(NomeFileDinamica(progetto, z->ID, 1, 1), campione_modello::FileSollecitazioni(*z, 5, 0.0, TEMPO_FORZA));
    ElencoModelli.AggiungiModello(1, -1, 0);  // no double wedge in the project
    Scrivi(NomeFileModello(progetto, ElencoModelli.AggiungiModello(2, 0, 4)->ID), {1, 2, 3, 4, 5});
    Campione(5, 0, 1, {0, 0}, false, false);
    LiberaModelloCorrente();
    for (int i = 0; i < ElencoModelli.ID.Numero(); ++i) OpzioniRelazione.SelModelli.Aggiungi(1);
  }
  void TearDown() override {
    LiberaModelloCorrente();
    ElencoModelli.Azzera();
    StatusFile.percorsoFile.clear();
    OpzioniRelazione = opzioni_;
    RelazioneProva::TearDown();
  }

  static void Scrivi(const std::filesystem::path& p, const std::vector<uint8_t>& dati) {
    ScriviTuttoIlFile(p, {dati.begin(), dati.end()});
  }

  // Row 0: the generated wedge with a displacement of 1.23 cm and a rotation
  // of 0.01 rad at its first block, forces 100, 200, ... in its elements.
  void Generato() {
    const cPoligono corpo = meccanismi::DoppioCuneo(muro);
    ASSERT_EQ(GeneraModello(0, 2, 0, &corpo, meccanismi::Piede(muro), meccanismi::Uscita(muro)), 1);
    cModello& m = *ModelloCorrente;
    m.statica = m.dinamica = m.modale = 1;
    m.accelerogrammi.Aggiungi(1);
    m.accelerogrammaCorrente = 1;
    const int gdl = 3 * (m.nBlocchi() + m.nNodi());
    m.spostamenti = Vettore(gdl);
    *m.spostamenti[m.blocchi[0].gdl[0]] = 0.0123;
    *m.spostamenti[m.blocchi[0].gdl[2]] = 0.01;
    for (size_t e = 0; e < m.elementi.size(); ++e) {
      m.elementi[e].forze = Vettore(6);
      *m.elementi[e].forze[3] = 100.0 * static_cast<double>(e + 1);
    }
    m.risultati = std::make_unique<RISULTATI_MODELLO>(&m);
    RISULTATI_MODELLO& x = *m.risultati;
    x.fasi = 1;
    x.metodo = 0;
    x.minFase1 = {-0.001234, -0.002};
    x.maxFase1 = {0.0015, 0.0025};
    x.caricoFase1 = {1000.0, -25000.0};
    x.sforzoRinforzi[0] = 4321.0;
    x.sforzoRinforzi[1] = 9999.0;
    x.autovalori = Vettore(3);
    *x.autovalori[0] = 39.478418;
    *x.autovalori[2] = -4.0;
    // Fewer participations than modes.
    x.partecipazione.Aggiungi(cPoint3D(0.5, 0.1, 0.0));
    x.partecipazione.Aggiungi(cPoint3D(0.25, 0.6, 0.0));
    ASSERT_EQ(ScriviModello(progetto), 1);
    Scrivi(NomeFileRisultati(progetto, m.ID, 0), campione_modello::FileRisultati(m, m.spostamenti));
    Scrivi(NomeFileDinamica(progetto, m.ID, 0, 1), campione_modello::FileSpostamenti(PASSI, gdl, DT));
    Scrivi(NomeFileDinamica(progetto, m.ID, 1, 1), campione_modello::FileSollecitazioni(m, 30, DT, TEMPO_FORZA));
    *ElencoModelli.Statici[0] = *ElencoModelli.Dinamici[0] = *ElencoModelli.Modali[0] = 1;
  }

  // The sample model listed with the key (2, 0, combinazione); its file
  // written, and left current (its .rmd only with `rmd`).
  void Campione(int combinazione, int statica, int dinamica, PointR inerzia, bool modale, bool rmd) {
    auto m = campione_modello::Modello();
    m->ID = ElencoModelli.AggiungiModello(2, 0, combinazione)->ID;
    m->tipo = 2;
    m->superficie = 0;
    m->combinazione = combinazione;
    m->statica = statica;
    m->dinamica = dinamica;
    m->modale = modale;
    m->accelerogrammi.Svuota();
    m->accelerogrammi.Aggiungi(1);
    m->accelerogrammaCorrente = 1;
    m->risultati->caricoFase2 = inerzia;
    m->risultati->sforzoRinforzi[0] = 111.0;
    m->risultati->sforzoRinforzi[1] = 222.0;
    Scrivi(NomeFileModello(progetto, m->ID), campione_modello::FileModello(*campione_modello::Geometria(), *m));
    if (rmd) Scrivi(NomeFileRisultati(progetto, m->ID, 0), campione_modello::FileRisultati(*m, Vettore(12)));
    LiberaModelloCorrente();
    ModelloCorrente = std::move(m);
  }

  ProgettoAperto aperto;
  UnitaIniziali unita;
  meccanismi::Muro muro;
  std::filesystem::path progetto = cartella / "muro.vlm";

private:
  cRelazione opzioni_;
};
