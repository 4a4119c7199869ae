/*
 * Applies the decisions of the reinforcement type windows to the global type list. Layers and
 * design options refer to a type by its position, so a deletion has to renumber them together with
 * the list, and adding or deleting ends by realigning the project counts. An edit goes through
 * TipologiaAccettata both to be stored and to be judged as a change, which keeps the two answers
 * consistent.
 */
#include "app/TipologieRinforzi.h"

#include <algorithm>
#include <cstring>

#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/LocaleC.h"
#include "platform/TipoMsg.h"

namespace {

constexpr double PASSO_DEFORMAZIONE = 0.2;  // % between points added
constexpr double PASSO_FORZA = 1000;

}  // namespace

int TipologiaInUso(int indice) {
  for (const cRinforzo& r : TerraArmata.rinforzi)
    if (r.tipologia == indice) return 1;
  return 0;
}

cTipologiaRinforzo NuovaTipologia() {
  cTipologiaRinforzo t;
  const std::string nome = FormatoC("Rinforzo %d", static_cast<int>(TipologieRinforzo.size()) + 1);
  // The buffer is cleared first and one byte is held back from the copy, so the name stays
  // terminated even when cut.
  std::memset(t.nome, 0, sizeof t.nome);
  std::strncpy(t.nome, nome.c_str(), sizeof t.nome - 1);
  return t;
}

void AggiungiTipologia(const cTipologiaRinforzo& t) {
  TipologieRinforzo.push_back(t);
  AllineaConteggi(ProgettoCorrente);
}

int BitsModificaTipologia(const cTipologiaRinforzo& prima, const cTipologiaRinforzo& dopo, bool inUso) {
  int bits = 0;
  if (prima.colore != dopo.colore || std::strncmp(prima.nome, dopo.nome, sizeof prima.nome) != 0) bits = MSG_DATACNG;
  // This replaces the bits set above without losing any, as both outcomes include MSG_DATACNG.
  if (!(prima == TipologiaAccettata(prima, dopo)))
    bits = inUso ? MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM : MSG_DATACNG;
  return bits;
}

cTipologiaRinforzo TipologiaAccettata(const cTipologiaRinforzo& prima, cTipologiaRinforzo dopo) {
  // The editor recomputes the allowed strength when it opens: with the same
  // strength and factors that is rounding of the stored value, not a change.
  if (prima.LTDS == dopo.LTDS && ProdottoFattoriSicurezza(prima) == ProdottoFattoriSicurezza(dopo))
    dopo.LTDSP = prima.LTDSP;
  return dopo;
}

EsitoEliminaTipologia EliminaTipologia(int indice) {
  const int n = static_cast<int>(TipologieRinforzo.size());
  // Requiring at least two types also keeps the clamp below valid, since its upper bound n - 2 is
  // then never negative.
  if (n <= 1 || indice < 0 || indice >= n) return TIPOLOGIA_NON_ELIMINATA;
  if (TipologiaInUso(indice)) return TIPOLOGIA_IN_USO;
  // No layer has the deleted type at this point, so only the higher ones shift: after deleting
  // type 1, a layer of type 2 becomes type 1.
  for (cRinforzo& r : TerraArmata.rinforzi)
    if (r.tipologia > indice) --r.tipologia;
  int32_t& progetto = OpzioniRinforzi.tipologia;
  if (progetto > indice) --progetto;
  // A design type equal to the deleted one now means its successor. If it was the last, there is
  // none: with three types, deleting 2 moves the design type from 2 to 1.
  progetto = std::clamp(progetto, 0, n - 2);
  TipologieRinforzo[static_cast<size_t>(indice)].Svuota();
  TipologieRinforzo.erase(TipologieRinforzo.begin() + indice);
  AllineaConteggi(ProgettoCorrente);
  return TIPOLOGIA_ELIMINATA;
}

double ProdottoFattoriSicurezza(const cTipologiaRinforzo& t) {
  return t.FSGiunzione * t.FSChimico * t.FSBiologico * t.FSAmbientali;
}

double ResistenzaAmmissibile(const cTipologiaRinforzo& t) {
  const double fs = ProdottoFattoriSicurezza(t);
  return fs > 0 ? t.LTDS / fs : 0;
}

std::string NomeDaLTDS(const cTipologiaRinforzo& t) { return FormatoC("rinforzo LTDS=%.2f", t.LTDS); }

void AggiungiPuntoDiagramma(LPointR& diagramma) {
  if (diagramma.Vuota()) {
    diagramma.Aggiungi(0, 0);
    return;
  }
  // The last point is copied before the list grows. Repeated calls give (0, 0), (0.2, 1000), (0.4,
  // 2000).
  const PointR ultimo = *diagramma.Ultimo();
  diagramma.Aggiungi(ultimo.x + PASSO_DEFORMAZIONE, ultimo.y + PASSO_FORZA);
}
