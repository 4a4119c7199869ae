// cModello: the results record and the results applied to the model.
#include <cmath>
#include <map>
#include <utility>

#include "displacement/Geometria.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/RecordModello.h"
#include "model/ProgettoCarichi.h"
#include "platform/File.h"

namespace {

// The phase of a design combination: 1 seismic, 0 static.
int FaseCombinazione(int combinazione) {
  // An index outside the list, such as -1, counts as static.
  if (combinazione < 0 || combinazione >= static_cast<int>(CombinazioniCalcolo.size())) return 0;
  return CombinazioniCalcolo[static_cast<size_t>(combinazione)].sismica ? 1 : 0;
}

}  // namespace

// Without `f` the results come from the model's own file for that phase. With `f` they are read as
// dynamic ones from that stream, and accelerogrammaCorrente must already be the record they belong
// to, since it is noted below as the loaded one.
int cModello::LeggiRisultati(int fase, Vettore& u, LettoreBinario* f, const std::filesystem::path& progetto,
                             std::string* errore) {
  std::vector<uint8_t> dati;
  const std::filesystem::path nome = NomeFileRisultati(progetto, ID, fase);
  // A file of the project's folder: a pipe there would keep the window waiting.
  if (!f && !LeggiFileComune(nome, dati, errore)) return 0;
  LettoreBinario daFile(dati);
  LettoreBinario& r = f ? *f : daFile;
  // Read into copies: a short or foreign file leaves the model as it was.
  Vettore v;
  // How many records are read is set by these arrays, not by the file.
  std::vector<cBlock> b = blocchi;
  std::vector<cSeam> s = interfacce;
  std::vector<cElementoTrave> e = elementi;
  std::vector<cWinkler> m = molle;
  bool ok = v.Leggi(r);
  // After the first failure `ok` stays false and the remaining loops read nothing.
  for (cBlock& x : b) ok = ok && x.LeggiRisultati(r);
  for (cSeam& x : s) ok = ok && x.LeggiRisultati(r);
  for (cElementoTrave& x : e) ok = ok && x.LeggiRisultati(r);
  for (cWinkler& x : m) ok = ok && x.LeggiRisultati(r);
  // Bytes left over are an error only in the model's own file; a stream passed in may go on.
  if (!ok || (!f && !r.Finito())) {
    if (errore)
      *errore = "Il file non contiene i risultati del modello " + std::to_string(ID) + ": " +
                (f ? std::string("risultati dinamici") : nome.string());
    return 0;
  }
  blocchi = std::move(b);
  interfacce = std::move(s);
  elementi = std::move(e);
  molle = std::move(m);
  u = std::move(v);
  // CaricaRisultati compares this pair with a request to skip a second load: 0 and -1 for the
  // model's own file, 1 and the record's index for dynamic results.
  caricatiTipo = f ? 1 : 0;
  caricatiAccelerogramma = f ? accelerogrammaCorrente : -1;
  return 1;
}

// Returns 0 both when the results asked for are already loaded and when they cannot be read;
// caricatiTipo tells the two apart, as SforziTravi does.
int cModello::CaricaRisultati(int tipo_, int accelerogramma, const std::filesystem::path& progetto,
                              std::string* errore) {
  if (tipo_ == caricatiTipo && accelerogramma == caricatiAccelerogramma) return 0;
  Vettore u;
  if (tipo_ == 1) {
    std::vector<uint8_t> dati;
    if (!LeggiFileComune(NomeFileDinamica(progetto, ID, 2, accelerogramma), dati, errore)) return 0;
    LettoreBinario r(dati);
    const int32_t corrente = accelerogrammaCorrente;
    // LeggiRisultati takes the record's index from this member, so it is changed for the call only
    // and put back even after a failure.
    accelerogrammaCorrente = accelerogramma;
    const int letto = LeggiRisultati(FaseCombinazione(combinazione), u, &r, progetto, errore);
    accelerogrammaCorrente = corrente;
    if (!letto) return 0;
  } else if (!LeggiRisultati(FaseCombinazione(combinazione), u, nullptr, progetto, errore)) {
    return 0;
  }
  ApplicaSpostamenti(u);
  return 1;
}

// Swaps in the static results, takes the forces, then puts the earlier results back. The list has
// one entry per element, 0 where fewer than four forces are held.
Lista<double> cModello::SforziTravi(double* somma, const std::filesystem::path& progetto, std::string* errore) {
  const int32_t tipoPrima = caricatiTipo, accPrima = caricatiAccelerogramma;
  std::string motivo;
  CaricaRisultati(0, -1, progetto, &motivo);
  Lista<double> l;
  // Still the dynamic results: the forces held are not the static ones.
  if (caricatiTipo == 1) {
    if (somma) *somma = 0.0;
    if (errore) *errore = motivo;
    return l;
  }
  for (const cElementoTrave& e : elementi) l.Aggiungi(e.forze.Dimensione() > 3 ? *e.forze[3] : 0.0);
  // Must come before the reload below, while the static forces are still in the elements.
  ElementiConnessioneRisultante(somma);
  // With -1 nothing was loaded before, and the static results stay.
  if (tipoPrima != -1) CaricaRisultati(tipoPrima, accPrima, progetto);
  return l;
}

// Largest absolute value of forces 0 and 3 over the elements; 0 when there are none.
double cModello::SforzoMassimoTravi() const {
  double massimo = 0.0;
  for (const cElementoTrave& e : elementi) {
    if (e.forze.Dimensione() > 0) massimo = std::max(massimo, std::fabs(*e.forze[0]));
    if (e.forze.Dimensione() > 3) massimo = std::max(massimo, std::fabs(*e.forze[3]));
  }
  return massimo;
}

void cModello::ClassificaRinforzi(int fase) {
  // Starting from a blank status keeps repeated calls from adding up.
  stato = cStatusModello{};
  for (const cSeam& s : interfacce) {
    const int st = fase == 1 ? s.statoFase2 : s.statoFase1;
    if (s.tipo != 1 && s.tipo != 2) continue;
    int32_t* contatori = s.tipo == 1 ? stato.tipo1Stato : stato.tipo2Stato;
    ++(s.tipo == 1 ? stato.interfacceTipo1 : stato.interfacceTipo2);
    // The slots do not follow the state numbers: state 2 goes to slot 0, state 0 to slot 1, state
    // 1 to slot 2. Another state counts only in the total.
    if (st == 2) ++contatori[0];
    if (st == 0) ++contatori[1];
    if (st == 1) ++contatori[2];
  }
  // Reinforcements 0 .. R - 1, R one past the last line's; only those with
  // springs are visited, so an index read from a file sizes nothing.
  const int64_t nRinforzi =
      GeometriaCorrente && !GeometriaCorrente->Travi.empty() ? int64_t{GeometriaCorrente->Travi.back().rinforzo} + 1 : 0;
  std::map<int, std::pair<int, int>> molleRinforzo;  // springs, slipping springs
  for (const cWinkler& w : molle) {
    const int r = w.RinforzoMolla();
    if (r < 0 || r >= nRinforzi) continue;
    auto& [n, s] = molleRinforzo[r];
    ++n;
    if (fase == 0 ? w.scorrimentoFase1 : w.scorrimentoFase2) ++s;
  }
  for (const auto& [r, conta] : molleRinforzo) {
    const auto [n, s] = conta;
    // An entry exists only once a spring was counted, so n is at least 1. With 5 springs, 5
    // slipping is full, 2 to 4 is partial as 5 / 2 gives 2, and 1 is neither.
    if (s == n)
      stato.rinforziScorrenti.Aggiungi(r);
    else if (s > 0 && s >= n / 2)  // half rounded down; none slipping is never partial
      stato.rinforziParzialmenteScorrenti.Aggiungi(r);
  }
  for (int i : ElementiConnessione()) {
    const cElementoTrave& e = elementi[static_cast<size_t>(i)];
    if (fase == 0 ? e.snervamentoFase1 : e.snervamentoFase2) stato.rinforziSnervati.Aggiungi(e.IndiceRinforzo());
  }
}
