/*
 * Makes the model of a failure mechanism the current one and counts the model tables of the
 * report. `PreparaModello` checks the mechanism, then loads its listed model or builds the body
 * polygon and generates a new one. The table counts go through it for each selected model, so
 * asking for a count changes the shared `ModelloCorrente`.
 */
#include "displacement/ProgettoModello.h"

#include <cctype>

#include "model/Accelerogrammi.h"
#include "displacement/GeneraModello.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/AnalisiGlobale.h"
#include "model/Progetto.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoRelazione.h"
#include "model/ProgettoRisultati.h"
#include "model/Risultati.h"
#include "model/StatusFile.h"

namespace {

// Null for an index outside the vector: with 3 elements, 2 gives the last one, while -1 and 3 give
// null. The pointer goes into the vector itself, so it holds only until that vector changes.
template <class T>
const T* Elemento(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

// The mechanism can be turned into a model.
bool Qualifica(int tipo, int superficie, int combinazione) {
  switch (tipo) {
    case 0: {
      const cSuperficieScorrimento* s = Elemento(SuperficiComposte, superficie);
      const cCOMBINAZIONE* c = Elemento(CombinazioniCalcolo, combinazione);
      return s && s->tipo != SUPERFICIE_VUOTA && c && CombinazionePerVerifiche(*c, DatiProgetto.normativa);
    }
    case 1: {
      // Here the combination picks the surface; `superficie` is not looked at.
      const cSuperficieScorrimento* s = Elemento(SuperficiDoppioCuneo, combinazione);
      return s && s->tipo != SUPERFICIE_VUOTA;
    }
    case 2:
      // Nothing is tested yet: whether the wedge exists shows in `PreparaModello`, when its
      // polygon is asked for.
      return true;
    default:
      return false;
  }
}


enum class Analisi { Statica, Modale, Dinamica };

// The selected models whose results include that analysis, each made current in turn.
int ModelliSelezionatiCon(const cRelazione& r, Analisi analisi) {
  int n = 0;
  // Position i of the selection stands for position i of the model list. The two may differ in
  // length, so the loop stops at the shorter.
  for (int i = 0; i < r.SelModelli.Numero() && i < ElencoModelli.Chiavi.Numero(); ++i) {
    if (*r.SelModelli[i] == 0) continue;
    const TPOINT3D chiave = *ElencoModelli.Chiavi[i];
    int caricato = 0;
    const int generato = PreparaModello(chiave.x, chiave.y, chiave.z, &caricato);
    // A mechanism that no longer qualifies leaves the previous model current:
    // its results are not this model's.
    if ((!generato && !caricato) || !ModelloCorrente) continue;
    const cModello& m = *ModelloCorrente;
    const int32_t presente = analisi == Analisi::Statica ? m.statica : analisi == Analisi::Modale ? m.modale : m.dinamica;
    if (presente) ++n;
  }
  return n;
}

}  // namespace

int PreparaModello(int tipo, int superficie, int combinazione, int* caricato) {
  if (caricato) *caricato = 0;
  // This comes before the search, so a listed model whose mechanism no longer qualifies is not
  // loaded and the current one stays.
  if (!Qualifica(tipo, superficie, combinazione)) return 0;
  const int id = ElencoModelli.TrovaModello(tipo, superficie, combinazione);
  if (id >= 0) {
    LiberaModelloCorrente();
    CaricaModello(StatusFile.percorsoFile, id);
    if (caricato) *caricato = 1;
    return 0;
  }
  if (tipo == 0) {
    // A circle stored without its sliding body gets it from its arc; the stored surface stays as read.
    const cSuperficieScorrimento& s = SuperficiComposte[static_cast<size_t>(superficie)];
    const cPoligono corpo = MassaScorrimento(ProgettoCorrente, s);
    return GeneraModello(combinazione, 0, superficie, &corpo, s.P1, s.P2);
  }
  PointR fine;
  const cPoligono* corpo = PoligonoMeccanismo(tipo, combinazione, CombinazioniCalcolo, &fine);
  // Must precede the call below, which dereferences vertex 0.
  if (!corpo || corpo->NumeroVertici() == 0) return 0;
  return GeneraModello(combinazione, tipo, 0, corpo, *(*corpo)[0], fine);
}

std::string NomeAccelerogrammaModello(const cModello& modello) {
  if (modello.accelerogrammaCorrente == -1 || !ElencoAccelerogrammi) return {};
  // Starts as missing, so the name counts only if the lookup clears the flag.
  int mancante = 1;
  std::string nome = ElencoAccelerogrammi->NomeDaId(modello.accelerogrammaCorrente, &mancante);
  if (mancante) return {};
  // `toupper` is undefined for negative values, which accented letters can have as plain char.
  for (char& c : nome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return nome;
}

int TabelleModelloStatico(const cRelazione& r) {
  // With the chapter flag 1, two models with static results and three sub-flags at 1, this gives 1
  // * 2 * 3 = 6. With the chapter flag 0 the models are still made current in turn.
  return r.CapModelloStatico * ModelliSelezionatiCon(r, Analisi::Statica) *
         (r.StatSpostBlocchi + r.StatSpostNodi + r.StatSforzoRinforzi + r.StatTensioniInterfacce);
}

int TabelleModelloDinamico(const cRelazione& r) {
  return r.CapModelloDinamico * ModelliSelezionatiCon(r, Analisi::Dinamica) *
         (r.DinSpostBlocchi + r.DinSpostNodi + r.DinSforzoRinforzi + r.DinTensioniInterfacce);
}

int TabelleModelloModale(const cRelazione& r) {
  return r.CapModelloModale * ModelliSelezionatiCon(r, Analisi::Modale);
}

int NumeroModelli() { return ElencoModelli.Chiavi.Numero(); }
