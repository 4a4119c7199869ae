/*
 * Describes the drawing options and the drawing fonts as ordered field lists. Each list serves
 * writing, reading and comparison of its record, so a change to it alters the project file and
 * equality together. Reserved fields are visited too, which carries their bytes through a load and
 * save and makes them count in a comparison.
 */
#include "model/OpzioniGrafiche.h"

#include "platform/FlussoBinario.h"
#include "platform/Campi.h"
#include "platform/CampiFont.h"

namespace {

template <class R, class V>
void CampiGrafiche(R& o, V& v) {
  v(o.DidascalieVecchioFormato);
  v(o.MostraDidascalie);
  v(o.Riservato8);
  v(o.Riservato12);
  v(o.MostraValoriCarichi);
  v(o.ScalaAutomatica);
  v(o.ScalaCarichiConcentrati);
  v(o.ScalaCarichiDistribuiti);
  v(o.DistanzaQuoteOrizzontali);
  v(o.DistanzaQuoteVerticali);
  v(o.DistanzaQuoteOrizzontaliSuccessive);
  v(o.DistanzaQuoteVerticaliSuccessive);
  v(o.QuotatureTotali);
  v(o.QuotatureParziali);
  v(o.QuotatureTotaliInput);
  v(o.QuotatureParzialiInput);
  v(o.QuotaStrati);
  v(o.MostraEtichetteTerreni);
  v(o.FillaturaTerreni);
  v(o.IndicaQuoteRinforzi);
  v(o.QuotaLunghezzeRinforzi);
  // Six int32, six doubles and nine int32 end at byte 108; the filler puts the next double at 112.
  v.Pad();
  v(o.AscissaLineaQuote);
  v(o.PassoGrigliaX);
  v(o.PassoGrigliaY);
  v(o.SnapAttivo);
  v(o.GrigliaVisibile);
  v(o.ColoreGriglia);
  v(o.EtichetteValoriProgetto);
  // Four int32 from 136 end at 152, and these eight bytes lead to 160, so the next double needs no
  // filler.
  v(o.Riservati152);
  v(o.ScalaDeformata);
  v(o.ScalaSforziRinforzi);
  v(o.ScalaTensioniInterfaccia);
  v(o.AmpiezzaDiagramma);
  v(o.AmpiezzaDiagrammaModello);
  v(o.TipoDiagramma);
  v(o.MostraIndeformata);
  v(o.MostraNodi);
  v(o.Riservato212);
}

template <class R, class V>
void CampiFont(R& d, V& v) {
  for (auto& vista : d.viste) {
    v(vista.testo);
    v(vista.quote);
    v(vista.coloreTesto);
    v(vista.coloreQuote);
  }
  // Twenty views of 128 bytes take 2560, and these eight bytes complete the 2568.
  v(d.riservati);
}

auto campiGrafiche = [](auto& o, auto& v) { CampiGrafiche(o, v); };
auto campiFont = [](auto& d, auto& v) { CampiFont(d, v); };

}  // namespace

void OPZIONI_GRAFICHE::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiGrafiche); }

bool OPZIONI_GRAFICHE::operator==(const OPZIONI_GRAFICHE& o) const { return campi::Uguali(*this, o, campiGrafiche); }

bool OPZIONI_GRAFICHE::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiGrafiche); }

void FONT_DISEGNO::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiFont); }

bool FONT_DISEGNO::operator==(const FONT_DISEGNO& o) const { return campi::Uguali(*this, o, campiFont); }

bool FONT_DISEGNO::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiFont); }
