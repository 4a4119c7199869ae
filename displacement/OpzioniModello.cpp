/*
 * Resets, saves and loads the options of a model. One template walks the fields in stream order,
 * and the visitor passed to it, Scrittura or Lettura, decides whether each value goes out or comes
 * in. The sequence of calls is therefore the layout of the record, and moving one changes the
 * stored format.
 */
#include "displacement/OpzioniModello.h"

#include "geometry/FlussoBinario.h"


namespace {

// One field list for both directions, so writer and reader cannot drift apart.
template <typename R, typename V>
void Campi(R& o, V& v) {
  v.Int(o.Solutore0);
  v.Int(o.MetodoStatico);
  v.Int(o.MetodoDinamico);
  v.Int(o.MetodoModi);
  v.Double(o.NumeroPassiCarico);
  v.Double(o.TolleranzaEnergia);
  v.Double(o.TolleranzaCaricoTotale);
  v.Double(o.TolleranzaCaricoPasso);
  v.Double(o.Solutore48);
  // No count is stored with an array, so its length is part of the layout.
  for (auto& d : o.Solutore56) v.Double(d);
  v.Int(o.MaxLoopEquilibrio);
  v.Int(o.GrandiSpostamenti);
  v.Int(o.RiduzioneG);
  for (auto& i : o.Solutore92) v.Int(i);
  v.Int(o.Solutore108);
  v.Int(o.Solutore112);
  v.Int(o.CalcoloACollasso);
  v.Double(o.Solutore120);
  v.Double(o.PassoTempo);
  v.Int(o.Solutore136);
  v.Int(o.IntegrazioneTensioni);
  v.Int(o.GenerazioneBlocchi);
  v.Int(o.LunghezzaConnessioneImposta);
  v.Double(o.LunghezzaConnessione);
  v.Int(o.BlocchiPrincipale);
  v.Int(o.BlocchiSecondaria);
  v.Int(o.PuntiSpigolo);
  v.Int(o.TrascuraTangenzialiVerticali);
  v.Int(o.TrascuraRotazione);
  v.Int(o.Riservato180);
}

struct Scrittura {
  ScrittoreBinario& w;
  void Int(int32_t v) { w.Int(v); }
  void Double(double v) { w.Double(v); }
};

struct Lettura {
  LettoreBinario& r;
  void Int(int32_t& v) { v = r.Int(); }
  void Double(double& v) { v = r.Double(); }
};

}  // namespace

void InizializzaOpzioniModello(OPZIONI_MODELLO* o) {
  // The reset replaces the whole struct; this one field is put aside to survive it.
  const int32_t riservato = o->Riservato180;
  *o = OPZIONI_MODELLO{};
  o->Riservato180 = riservato;
}

int ScriviOpzioniModello(const OPZIONI_MODELLO* o, ScrittoreBinario& w) {
  Scrittura v{w};
  Campi(*o, v);
  return 1;
}

int LeggiOpzioniModello(OPZIONI_MODELLO* o, LettoreBinario& r) {
  OPZIONI_MODELLO letto;
  Lettura v{r};
  Campi(letto, v);
  // Asked once, after the last field: a failed read has filled only the local copy and leaves the
  // caller's options as they were.
  if (!r.Ok()) return 0;
  *o = letto;
  return 1;
}
