/*
 * Supplies the rows, cells and captions of the reinforcement force table, from the static results
 * or from one dynamic step. Aggiorna renews the element selection and then loads through
 * CaricaStatici or CaricaPasso, which set the forces, the resultant, the success flag and the
 * error text together. The stepping methods go through ImpostaPasso, hence CaricaPasso, and rely
 * on the header that Aggiorna read for the dynamic variant. Cella joins this state with the global
 * current model at each call.
 */
#include "displacement/SforziRinforzi.h"

#include <algorithm>

#include "controls/Unita.h"
#include "displacement/GeneraModello.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/Trave.h"

namespace {

constexpr int INTERO = 1, TESTO = 3;
constexpr int CENTRO = 1, DESTRA = 2;

constexpr ColonnaSpostamenti Colonne[] = {
    {"N°", nullptr, INTERO, UDIM, 2, 50, CENTRO},
    {"Pi ", nullptr, TESTO, LUNG1, 2, 100, DESTRA},
    {"Pf ", nullptr, TESTO, LUNG1, 2, 100, DESTRA},
    {"N ", nullptr, TESTO, FORZA1, 2, 101, DESTRA},
};

std::string Punto(const PointR& p) { return FormattaValore(p.x, LUNG1, 2) + "     " + FormattaValore(p.y, LUNG1, 2); }

// Yielded in the static phase and not on the anchored part of its line.
bool Snervato(const cElementoTrave& e) {
  const cTrave* linea = e.Trave();
  // An element without a line counts as not anchored, so its yield flag alone decides.
  return e.snervamentoFase1 && !(linea && (linea->flag & LINEA_ANCORATA));
}

}  // namespace

// Columns count from 1 and the array from 0: c = 4 gives Colonne[3], while 0 and 5 give null.
const ColonnaSpostamenti* ColonnaSforzi(int c) { return c >= 1 && c <= ColonneSforzi() ? &Colonne[c - 1] : nullptr; }
int ColonneSforzi() { return static_cast<int>(std::size(Colonne)); }

// Nothing is read here: until Aggiorna runs, letti_ is false and the resultant shows as missing.
SforziRinforzi::SforziRinforzi(std::filesystem::path progetto, int variante, int passo)
    : progetto_(std::move(progetto)), variante_(variante), passo_(std::max(passo, 0)) {}

void SforziRinforzi::Aggiorna() {
  elementi_ = massimo_ && ModelloCorrente ? ModelloCorrente->ElementiConnessione() : Lista<int>();
  if (variante_ == 0) {
    CaricaStatici();
  } else {
    // The header comes before the step, because CaricaPasso chooses its error text by whether the
    // header was read.
    testata_.Leggi(progetto_);
    CaricaPasso();
  }
}

void SforziRinforzi::CaricaStatici() {
  sforzi_.Svuota();
  risultante_ = 0.0;
  errore_.clear();
  letti_ = false;
  if (!ModelloCorrente) {
    errore_ = "Nessun modello corrente";
    return;
  }
  sforzi_ = ModelloCorrente->SforziTravi(&risultante_, progetto_, &errore_);
  // The error text alone decides success: an empty list without an error still counts as read.
  letti_ = errore_.empty();
}

void SforziRinforzi::CaricaPasso() {
  std::string errore;
  PASSO_SOLLECITAZIONI record;
  double somma = 0.0;
  Lista<double> l = SforziTraviPasso(progetto_, passo_, &record, &somma, &errore);
  letti_ = errore.empty();
  // An unread header is reported in place of the step's own error.
  errore_ = testata_.Letta() ? errore : testata_.Errore();
  if (letti_) {
    sforzi_ = std::move(l);
    risultante_ = somma;
    // The time follows the step that was read; after a failure it keeps its previous value.
    tempo = record.valori[0];
  } else {
    sforzi_.Svuota();
    risultante_ = 0.0;
  }
}

void SforziRinforzi::ImpostaPasso(int n) {
  passo_ = std::max(n, 0);
  CaricaPasso();
}

bool SforziRinforzi::Avanti() {
  const std::optional<int> p = PassoSuccessivo(passo_, NumeroPassi());
  if (!p) return false;
  ImpostaPasso(*p);
  return true;
}

void SforziRinforzi::Indietro() { ImpostaPasso(PassoPrecedente(passo_, NumeroPassi())); }

void SforziRinforzi::VaiATempo() { ImpostaPasso(PassoDaTempo(tempo, Dt(), NumeroPassi(), passo_)); }

void SforziRinforzi::ImpostaMassimo(bool giu) {
  massimo_ = giu;
  // The forces are indexed by element and not by table row, so changing the selection needs no new
  // read.
  elementi_ = massimo_ && ModelloCorrente ? ModelloCorrente->ElementiConnessione() : Lista<int>();
}

int SforziRinforzi::Righe() const {
  if (!ModelloCorrente) return 0;
  return massimo_ ? elementi_.Numero() : ModelloCorrente->nElementi();
}

int SforziRinforzi::Elemento(int r) const {
  if (!ModelloCorrente || r < 1 || r > Righe()) return -1;
  // With connection elements {4, 7}, row 2 gives element 7, which Cella numbers 8; with all
  // elements shown, row 2 gives element 1.
  const int i = massimo_ ? *elementi_[r - 1] : r - 1;
  // The stored index is checked against the present model, which may have fewer elements than the
  // one the selection came from.
  return i >= 0 && i < ModelloCorrente->nElementi() ? i : -1;
}

CellaRisultati SforziRinforzi::Cella(int c, int r) const {
  const int i = Elemento(r);
  CellaRisultati cella;
  if (i < 0) return cella;
  const cElementoTrave& e = ModelloCorrente->elementi[static_cast<size_t>(i)];
  cella.colore = Snervato(e) ? COLORE_SNERVATO : clBlack;
  cella.tipo = CellaRisultati::TESTO;
  switch (c) {
    case 1:
      cella.tipo = CellaRisultati::INTERO;
      cella.valore = i + 1;
      break;
    case 2: cella.testo = Punto(e.segmento.A); break;
    case 3: cella.testo = Punto(e.segmento.B); break;
    case 4:
      // A failed read empties the forces while the elements stay, so the index is tested before
      // the list is read.
      cella.testo = i < sforzi_.Numero() ? FormattaValore(*sforzi_[i], FORZA1, 2) : TESTO_SENZA_VALORE;
      break;
    default: return {};
  }
  return cella;
}

std::string SforziRinforzi::RigaRisultante() const {
  if (!massimo_) return {};
  return "R = " + (letti_ ? FormattaValore(risultante_, FORZA1, 2) : std::string(TESTO_SENZA_VALORE));
}

std::string SforziRinforzi::Titolo() const {
  if (variante_ == 0) return "Sforzi Rinforzi (Modello Numerico)";
  return "Sforzi rinforzi (Dinamica) [" + (ModelloCorrente ? NomeAccelerogrammaModello(*ModelloCorrente) : "") + "]";
}

std::string SforziRinforzi::Errore() const { return errore_; }
