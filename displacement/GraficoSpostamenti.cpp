#include "displacement/GraficoSpostamenti.h"

#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"

namespace {

// Windows colour values (blue in the high byte), as the chart's caller names them.
constexpr TColor COLORI[] = {0x000000, 0xFF0000, 0x008000, 0x000080, 0x0000FF, 0x008080, 0x808080};
// The files hold metres in the section's axes (x towards the backfill, y up);
// the chart reads centimetres towards the valley and downwards.
constexpr double CM_VERSO_BASSO = -100.0;

}  // namespace

TColor ColoreSerieSpostamenti(int k) {
  return k >= 0 && k < static_cast<int>(std::size(COLORI)) ? COLORI[k] : 0x000000;
}

std::vector<SerieSpostamentiDinamici> LeggiSerieSpostamentiDinamici(const std::filesystem::path& progetto) {
  std::vector<SerieSpostamentiDinamici> serie;
  if (!ModelloCorrente) return serie;
  cModello& m = *ModelloCorrente;
  const int32_t corrente = m.accelerogrammaCorrente;
  for (int i = 0; i < m.accelerogrammi.Numero(); ++i) {
    const int id = *m.accelerogrammi[i];
    m.accelerogrammaCorrente = id;
    FileDinamica f;
    if (!f.Apri(NomeFileDinamica(progetto, m.ID, 0, id), 0)) continue;
    SerieSpostamentiDinamici s;
    s.nome = NomeAccelerogrammaModello(m);
    s.colore = ColoreSerieSpostamenti(static_cast<int>(serie.size()));
    PASSO_SPOSTAMENTI passo;
    for (int k = 0; k < f.Spostamenti().nPassi && f.TestataPasso(k, &passo); ++k) {
      s.minimi.Aggiungi(PointR(passo.tempo, CM_VERSO_BASSO * passo.minimo));
      s.massimi.Aggiungi(PointR(passo.tempo, CM_VERSO_BASSO * passo.massimo));
    }
    serie.push_back(std::move(s));
  }
  m.accelerogrammaCorrente = corrente;
  return serie;
}
