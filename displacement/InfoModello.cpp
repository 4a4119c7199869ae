/*
 * Gathers a model's counts and totals as display text. Block areas add up to a volume because the
 * section is taken per unit length, and a model without blocks shows zero for both totals.
 */
#include "displacement/InfoModello.h"

#include "controls/Unita.h"
#include "displacement/Modello.h"

InfoModello CalcolaInfoModello(const cModello& m) {
  InfoModello i;
  i.titolo = "Informazioni Modello * " + m.Descrizione();
  i.blocchi = m.nBlocchi();
  i.travi = static_cast<int>(m.elementi.size());
  i.winkler = static_cast<int>(m.molle.size());
  i.interfacce = m.nInterfacce();
  double volume = 0, peso = 0;
  for (const auto& b : m.blocchi) {
    volume += b.area;
    peso += b.peso;
  }
  i.volumePeso = "V = " + FormattaValore(volume, VOLUME, 2) + " " + EtichettaUnita(VOLUME) +
                 "   W = " + FormattaValore(peso, FORZA1, 2) + " " + EtichettaUnita(FORZA1);
  return i;
}
