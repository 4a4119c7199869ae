#pragma once
// The project file record by record, each record by its own writer: the
// layout tests put the records back together as they please, and older
// versions are built from it with the records they lacked left out (the
// tests and the fuzzing seeds read them).
#include <cstdint>
#include <string>
#include <vector>

#include "displacement/GestioneModelli.h"
#include "geometry/FlussoBinario.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"

namespace campione {

using Byte = std::vector<uint8_t>;

struct Record {
  std::string nome;
  Byte byte;
  size_t dimensione = 0;  // the record's size in the format; 0 for the variable ones
};

template <class F>
Byte Immagine(F scrivi) {
  ScrittoreBinario w;
  scrivi(w);
  return w.Dati();
}

// The file as the format lists it, each record by its own writer, with the
// sizes the format fixes. The tests put the records back together as they
// please (older versions drop or shorten some).
inline std::vector<Record> Tracciato(const Progetto& p, const INTESTAZIONE_FILE& h = {}) {
  std::vector<Record> v;
  auto fisso = [&](const std::string& nome, size_t dimensione, auto scrivi) {
    v.push_back({nome, Immagine(scrivi), dimensione});
  };
  auto variabile = [&](const std::string& nome, auto scrivi) { v.push_back({nome, Immagine(scrivi), 0}); };
  const DATI_PROGETTO& d = p.dati;
  fisso("Intestazione", 28, [&](auto& w) { h.Scrivi(w); });
  fisso("DatiGenerali", 192, [&](auto& w) { p.datiGenerali.Scrivi(w); });
  fisso("Unita", 32, [&](auto& w) { p.unita.Scrivi(w); });
  fisso("DatiProgetto", 112, [&](auto& w) { d.Scrivi(w); });
  fisso("DatiColata", 80, [&](auto& w) { p.colata.Scrivi(w); });
  variabile("ProfiloMonte", [&](auto& w) { p.profiloMonte.Scrivi(w); });
  for (int i = 0; i < d.numeroTipologie; ++i)
    variabile("Tipologia", [&](auto& w) { p.tipologie[static_cast<size_t>(i)].ScriviTipologia(w); });
  fisso("OpzioniRinforzi", 96, [&](auto& w) { p.opzioniRinforzi.Scrivi(w); });
  fisso("OpzioniGrafiche", 216, [&](auto& w) { p.opzioniGrafiche.Scrivi(w); });
  fisso("FontDisegno", 2568, [&](auto& w) { p.fontDisegno.Scrivi(w); });
  fisso("DidascalieGrafica", 4 + 280 * static_cast<size_t>(p.didascalieGrafica.Numero()),
        [&](auto& w) { ScriviListaDidascalie(p.didascalieGrafica, w); });
  fisso("DidascalieInput", 4 + 280 * static_cast<size_t>(p.didascalieInput.Numero()),
        [&](auto& w) { ScriviListaDidascalie(p.didascalieInput, w); });
  variabile("TerraArmata", [&](auto& w) { p.terraArmata.Scrivi(w); });
  for (int i = 0; i < d.numeroTerreni; ++i)
    fisso("Terreno", 360, [&](auto& w) { p.terreni[static_cast<size_t>(i)].Scrivi(w); });
  for (int i = 0; i < d.numeroStrati; ++i)
    fisso("Strato", 72, [&](auto& w) { p.strati[static_cast<size_t>(i)].Scrivi(w); });
  fisso("ProfiloFalda", 4 + 16 * static_cast<size_t>(p.profiloFalda.Numero()),
        [&](auto& w) { p.profiloFalda.Scrivi(w); });
  for (int i = 0; i < d.numeroCarichi; ++i)
    fisso("Carico", 80, [&](auto& w) { p.carichi[static_cast<size_t>(i)].Scrivi(w); });
  for (int i = 0; i < d.numeroCondizioni; ++i)
    fisso("Condizione", 104, [&](auto& w) { p.condizioni[static_cast<size_t>(i)].Scrivi(w); });
  for (int i = 0; i < d.numeroCombinazioniBase; ++i)
    variabile("CombinazioneBase", [&](auto& w) { p.combinazioniBase[static_cast<size_t>(i)].Scrivi(w); });
  for (int i = 0; i < d.numeroCombinazioni; ++i)
    variabile("CombinazioneCalcolo", [&](auto& w) { p.combinazioniCalcolo[static_cast<size_t>(i)].Scrivi(w); });
  fisso("CoeffStatici", 392, [&](auto& w) { p.coeffStatici.Scrivi(w); });
  fisso("CoeffSismici", 392, [&](auto& w) { p.coeffSismici.Scrivi(w); });
  fisso("OpzioniAnalisi", 248, [&](auto& w) { p.opzioniAnalisi.Scrivi(w); });
  fisso("OpzioniSisma", 208, [&](auto& w) { p.opzioniSisma.Scrivi(w); });
  fisso("ParSisma", 416, [&](auto& w) { p.parSisma.Scrivi(w); });
  fisso("OpzioniAvanzate", 32, [&](auto& w) { p.opzioniAvanzate.Scrivi(w); });
  fisso("MagliaCentri", 392, [&](auto& w) { p.magliaCentri.Scrivi(w); });
  variabile("Accelerogrammi", [&](auto& w) { p.accelerogrammi->Scrivi(w); });
  fisso("OpzioniModello", 184, [&](auto& w) { ScriviOpzioniModello(&p.opzioniModello, w); });
  if (d.risultatiPresenti == 1) variabile("Risultati", [&](auto& w) { ScriviRisultati(w, p); });
  return v;
}

inline Byte Unisci(const std::vector<Record>& v) {
  Byte b;
  for (const Record& r : v) b.insert(b.end(), r.byte.begin(), r.byte.end());
  return b;
}

struct CasoVersione {
  int32_t versione;
  bool colata, liste, avanzate, colore, incrementa;
  size_t byteCoefficienti;
};

// An older file: the sample's records less those the version lacks, the
// factor sets cut short, the captions in the old area after the fonts.
inline Byte FileVersione(const Progetto& p, const CasoVersione& c) {
  INTESTAZIONE_FILE h;
  h.versione = c.versione;
  std::vector<Record> v = Tracciato(p, h);
  std::vector<Record> out;
  for (Record r : v) {
    if (r.nome == "DatiColata" && !c.colata) continue;
    if (r.nome == "OpzioniAvanzate" && !c.avanzate) continue;
    if ((r.nome == "DidascalieGrafica" || r.nome == "DidascalieInput") && !c.liste) {
      if (r.nome == "DidascalieInput") continue;
      r.byte.assign(2 * 280, 0x5A);  // two old captions, skipped by the reader
    }
    if (r.nome.starts_with("Coeff")) r.byte.resize(c.byteCoefficienti);
    if (r.nome == "Tipologia" && !c.colore) r.byte.erase(r.byte.begin(), r.byte.begin() + 4);
    out.push_back(std::move(r));
  }
  return Unisci(out);
}

}  // namespace campione
