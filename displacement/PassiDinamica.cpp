/*
 * Steps through the stored results of a dynamic analysis and prepares the texts that show them.
 * The free functions do the step arithmetic on plain numbers; PassiSpostamentiDinamica gives them
 * the step count and dt of its header, then reads the step they return. The header has to be read
 * first: until that succeeds the count and dt are 0 and Avanti does nothing. Header and step each
 * keep their own outcome and error.
 */
#include "displacement/PassiDinamica.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/TabellaSpostamenti.h"
#include "geometry/Numerica.h"

namespace {

std::string Valore(double v, int decimali) { return FormattaValore(v, UDIM, decimali); }

}  // namespace

std::optional<int> PassoSuccessivo(int passo, int n) {
  if (passo >= n - 1) return std::nullopt;
  return passo + 1;
}

int PassoPrecedente(int passo, int n) {
  // Cutting to n first brings a step past the end back to the last one: with n = 10, step 15 gives
  // 9, and step 0 gives -1, which wraps to 9.
  const int p = std::min(passo, n) - 1;
  return p < 0 ? std::max(n - 1, 0) : p;
}

int PassoDaTempo(double tempo, double dt, int n, int corrente) {
  if (tempo < 0) return 0;
  // Written as !(dt > 0) so that a NaN dt is caught too. A NaN time passes the test for negatives
  // above and stops here.
  if (!(dt > 0) || !std::isfinite(dt) || std::isnan(tempo)) return corrente;
  const int ultimo = std::max(n - 1, 0);
  const double q = tempo / dt;
  // Past the last step the rounding would only overflow.
  if (!(q < ultimo)) return ultimo;
  // With dt = 0.5 and n = 10, a time of 1 gives 2 + 1 = 3; 4.35 gives q = 8.7, still below 9, but
  // rounds to 9 and becomes 10, hence the second limit.
  return std::min(Arrotonda(q, 1.0) + 1, ultimo);
}

bool TestataPassiSollecitazioni::Leggi(const std::filesystem::path& progetto) {
  errore_.clear();
  letta_ = LeggiTestataDinamica(progetto, 1, &errore_) == 1;
  if (letta_) errore_.clear();
  return letta_;
}

// Nothing is read here; Aggiorna loads both the header and the step.
PassiSpostamentiDinamica::PassiSpostamentiDinamica(std::filesystem::path progetto, int passo)
    : progetto_(std::move(progetto)), passo_(std::max(passo, 0)) {}

bool PassiSpostamentiDinamica::LeggiTestata() {
  erroreTestata_.clear();
  testataLetta_ = LeggiTestataDinamica(progetto_, 0, &erroreTestata_) == 1;
  if (testataLetta_) {
    testata_ = TestataSpostamentiDinamica;
    erroreTestata_.clear();
  } else {
    testata_ = TESTATA_SPOSTAMENTI();
  }
  return testataLetta_;
}

bool PassiSpostamentiDinamica::CaricaPasso() {
  errorePasso_.clear();
  // Read into locals, so the members take a step only when it was read whole. On failure the
  // vector and record are emptied, while `tempo` keeps its value.
  PASSO_SPOSTAMENTI p;
  Vettore u;
  passoLetto_ = LeggiPassoSpostamenti(progetto_, passo_, u, &p, &errorePasso_) == 1;
  if (passoLetto_) {
    spostamentiPasso = std::move(u);
    record = p;
    tempo = p.tempo;
    errorePasso_.clear();
  } else {
    spostamentiPasso.Svuota();
    record = PASSO_SPOSTAMENTI();
  }
  return passoLetto_;
}

// Taken from the global at each call, whereas the text lines use the copy in testata_.
int PassiSpostamentiDinamica::NumeroPassi() const { return testataLetta_ ? TestataSpostamentiDinamica.nPassi : 0; }
double PassiSpostamentiDinamica::Dt() const { return testataLetta_ ? TestataSpostamentiDinamica.dt : 0.0; }

bool PassiSpostamentiDinamica::Avanti() {
  const std::optional<int> p = PassoSuccessivo(passo_, NumeroPassi());
  if (!p) return false;
  passo_ = *p;
  // The result is not returned: true means that the step moved, even if its data could not be
  // read.
  CaricaPasso();
  return true;
}

void PassiSpostamentiDinamica::Indietro() {
  passo_ = PassoPrecedente(passo_, NumeroPassi());
  CaricaPasso();
}

void PassiSpostamentiDinamica::VaiATempo() {
  // `tempo` is the input here and, after a good read, is replaced by the time stored with the
  // step.
  passo_ = PassoDaTempo(tempo, Dt(), NumeroPassi(), passo_);
  CaricaPasso();
}

void PassiSpostamentiDinamica::Aggiorna(int passo) {
  if (passo >= 0) passo_ = passo;
  LeggiTestata();
  CaricaPasso();
}

std::string PassiSpostamentiDinamica::TitoloPannello() const {
  if (!ModelloCorrente) return {};
  return "Accelerogramma  : " + NomeAccelerogrammaModello(*ModelloCorrente) + "  *  " + ModelloCorrente->Descrizione();
}

std::string PassiSpostamentiDinamica::RigaPasso() const {
  const std::string prefisso = "Spost. max/min(cm) passo ";
  if (!passoLetto_) return prefisso + TESTO_SENZA_VALORE + "/" + TESTO_SENZA_VALORE;
  return prefisso + Valore(record.massimo * 100.0, 3) + "/" + Valore(record.minimo * 100.0, 3);
}

std::string PassiSpostamentiDinamica::RigaStoria() const {
  const std::string prefisso = "Spostamenti max/min(cm)  ";
  if (!testataLetta_) return prefisso + TESTO_SENZA_VALORE;
  return prefisso + Valore(testata_.massimo * 100.0, 3) + "(" + Valore(testata_.tempoMassimo, 3) + ")/" +
         Valore(testata_.minimo * 100.0, 3) + "(" + Valore(testata_.tempoMinimo, 3) + ")";
}

std::string PassiSpostamentiDinamica::RigaNumeroPassi() const {
  return "Numero passi  " + (testataLetta_ ? std::to_string(testata_.nPassi) : std::string(TESTO_SENZA_VALORE));
}

std::string PassiSpostamentiDinamica::Errore() const {
  // The header's reason goes first when both reads failed.
  if (!erroreTestata_.empty()) return erroreTestata_;
  return errorePasso_;
}

int PassoConIncremento(int passo, int verso, int incremento, int n) {
  if (n <= 0) return 0;
  // Widened before the product, so a large step or increment cannot overflow. The overshoot is not
  // carried round: with n = 50, step 45 plus 10 gives 0, and step 3 minus 10 gives 49.
  const long long p = static_cast<long long>(passo) + static_cast<long long>(verso) * incremento;
  if (p < 0) return n - 1;
  if (p > n - 1) return 0;
  return static_cast<int>(p);
}

int IncrementoPasso(bool shift, bool ctrl) {
  if (shift && ctrl) return 1000;
  if (ctrl) return 100;
  if (shift) return 10;
  return 1;
}

int IntervalloPiuLento(int ms) {
  // Kept within an int: a very slow pace stays where it is.
  const long long doppio = 2LL * std::max(ms, 1);
  return doppio > std::numeric_limits<int>::max() ? std::max(ms, 1) : static_cast<int>(doppio);
}

// Truncation means that slowing down may not restore the pace: 25 becomes 12, then 24.
int IntervalloPiuVeloce(int ms) { return std::max(ms / 2, 1); }
