#pragma once
// Static, modal and dynamic results for the current model, written beside the
// project by the program's own writers (the .mgr) and the test writers of the
// result files; the list's row `riga` then claims all three.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "support/CartellaTemporanea.h"
#include "tests/displacement/ModelloCampione.h"

namespace risultati_completi {

inline void Scrivi(const std::filesystem::path& p, const std::vector<uint8_t>& dati) {
  ScriviTuttoIlFile(p, {dati.begin(), dati.end()});
}

// Both accelerograms (ids 1 and 2) analysed, the first with a history of `passi` steps.
inline void Scrivi(const std::filesystem::path& progetto, int riga, int passi) {
  cModello& m = *ModelloCorrente;
  const int gdl = 3 * (m.nBlocchi() + m.nNodi());
  Vettore u(gdl);
  for (int i = 0; i < m.nBlocchi(); ++i) {
    const cBlock& b = m.blocchi[static_cast<size_t>(i)];
    const double t = (i + 1.0) / m.nBlocchi();
    if (b.gdl[0] >= 0 && b.gdl[0] < gdl) *u[b.gdl[0]] = 0.01 * t;
    if (b.gdl[1] >= 0 && b.gdl[1] < gdl) *u[b.gdl[1]] = -0.004 * t;
  }
  for (size_t e = 0; e < m.elementi.size(); ++e) {
    m.elementi[e].forze = Vettore(6);
    *m.elementi[e].forze[0] = 800.0 + 40.0 * static_cast<double>(e % 7);
    *m.elementi[e].forze[3] = 600.0;
  }
  for (cSeam& s : m.interfacce) {
    if (s.tipo == 0) continue;
    const double l = s.Segmento().Lunghezza();
    const PointR p[2] = {{0.0, -2000.0}, {l, -500.0}};
    s.tensioniN = cPolilinea(p, 2);
  }
  m.statica = m.modale = m.dinamica = 1;
  m.accelerogrammi.Svuota();
  m.accelerogrammi.Aggiungi(1);
  m.accelerogrammi.Aggiungi(2);
  m.accelerogrammaCorrente = 1;
  m.spostamenti = u;
  m.risultati = std::make_unique<RISULTATI_MODELLO>(&m);
  m.risultati->fasi = 1;
  m.risultati->convergenza[0] = 1;
  m.risultati->modi = Matrice(gdl);
  for (int r = 0; r < gdl; ++r) m.risultati->modi[r][0] = *u[r] * 3.0;
  m.risultati->autovalori = Vettore(gdl);
  ASSERT_EQ(ScriviModello(progetto), 1);
  for (int fase : {0, 1}) Scrivi(NomeFileRisultati(progetto, m.ID, fase), campione_modello::FileRisultati(m, u));
  Scrivi(NomeFileDinamica(progetto, m.ID, 0, 1), campione_modello::FileSpostamenti(passi, gdl, 0.01));
  Scrivi(NomeFileDinamica(progetto, m.ID, 1, 1), campione_modello::FileSollecitazioni(m, passi, 0.01));
  Scrivi(NomeFileDinamica(progetto, m.ID, 2, 1), campione_modello::FileRisultati(m, u));
  *ElencoModelli.Statici[riga] = 1;
  *ElencoModelli.Modali[riga] = 1;
  *ElencoModelli.Dinamici[riga] = 1;
}

}  // namespace risultati_completi
