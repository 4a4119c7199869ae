/*
 * Turns the two dynamic result headers into display texts and steps through the analysed
 * accelerograms. LeggiSintesiDinamica passes ValoriSintesiDinamica a pointer only for a header
 * read successfully, so one failed read leaves the other header's values visible. The stepping
 * functions depend only on their arguments and change nothing.
 */
#include "displacement/SintesiDinamica.h"

#include "controls/ConversioneUnita.h"
#include "controls/Unita.h"
#include "displacement/FileDinamica.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/TabellaSpostamenti.h"

namespace {

std::string Valore(double v, int decimali) { return FormattaValore(v, UDIM, decimali); }
std::string Tempo(double t) { return Valore(t, 4) + " sec"; }

}  // namespace

void ValoriSintesiDinamica(const TESTATA_SPOSTAMENTI* d, const TESTATA_SOLLECITAZIONI* f, SintesiDinamica* s) {
  s->metodo = "NEWMARK";
  const std::string no = TESTO_SENZA_VALORE;
  s->passi = d ? std::to_string(d->nPassi) : no;
  s->dt = d ? FormatoGenerale(d->dt, 15, 0) : no;
  // The factor is applied before formatting: a stored 0.0125 is shown as 1.25.
  s->erroreMassimo = d ? Valore(d->erroreMassimo * 100.0, 5) : no;
  s->erroriEquilibrio = d ? std::to_string(d->erroriEquilibrio) : no;
  s->spostamentoMassimo = d ? Valore(d->massimo * 100.0, 3) : no;
  s->tempoMassimo = d ? Tempo(d->tempoMassimo) : no;
  s->spostamentoMinimo = d ? Valore(d->minimo * 100.0, 3) : no;
  s->tempoMinimo = d ? Tempo(d->tempoMinimo) : no;
  s->inerziaMassima = f ? Valore(f->inerziaMassima, 2) : no;
  s->forzaMassima = f ? Valore(f->forzaMassima, 2) : no;
  s->tempoForza = f ? Tempo(f->tempoForza) : no;
}

SintesiDinamica LeggiSintesiDinamica(const std::filesystem::path& progetto) {
  SintesiDinamica s;
  if (!ModelloCorrente) {
    ValoriSintesiDinamica(nullptr, nullptr, &s);
    s.titolo = "Risultati Analisi Dinamica";
    return s;
  }
  const cModello& m = *ModelloCorrente;
  s.titolo = "Risultati dinamica  * " + m.Descrizione();
  s.accelerogramma = NomeAccelerogrammaModello(m);
  std::string erroreD, erroreF;
  const bool d = LeggiTestataDinamica(progetto, 0, &erroreD) == 1;
  // The second header is read even when the first failed, so that both reasons can be reported.
  const bool f = LeggiTestataDinamica(progetto, 1, &erroreF) == 1;
  ValoriSintesiDinamica(d ? &TestataSpostamentiDinamica : nullptr, f ? &TestataSollecitazioniDinamica : nullptr, &s);
  if (!d) s.messaggio = erroreD;
  // The line break is added only after a first reason, so a single failure gives a single reason
  // without a blank line before it.
  if (!f) s.messaggio += (s.messaggio.empty() ? "" : "\n") + erroreF;
  return s;
}

std::string NumeroAccelerogrammi(const Lista<int>& analizzati) {
  return "[" + std::to_string(analizzati.Numero()) + "]";
}

int AccelerogrammaSuccessivo(const Lista<int>& analizzati, int corrente) {
  const int n = analizzati.Numero();
  if (n == 0) return corrente;
  const int k = analizzati.Cerca(corrente);
  // A number not in the list gives k = -1, hence entry 0; with three entries, k = 2 gives 3 % 3 =
  // 0, the first again. The empty list has to leave earlier, as a remainder by 0 is undefined.
  return *analizzati[(k + 1) % n];
}

int AccelerogrammaPrecedente(const Lista<int>& analizzati, int corrente) {
  const int k = analizzati.Cerca(corrente);
  return k <= 0 ? corrente : *analizzati[k - 1];
}
