/*
 * Supplies the rows, texts and step control for the stresses on the current model's active
 * interfaces. Aggiorna takes the list of interface indices and, in the dynamic variant, reads the
 * header and then the step. Cells and text lines go from a row through that list to an interface
 * of the current model; the stresses come from the interface itself or, for the dynamic variant,
 * from the two step lists matched by row. The stepping methods work out a step number and pass it
 * to ImpostaPasso, which reads it at once.
 */
#include "displacement/TensioniInterfacce.h"

#include <algorithm>
#include <numbers>

#include "controls/Unita.h"
#include "displacement/FileDinamica.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"

namespace {

constexpr int REALE = 0, INTERO = 1, TESTO = 3;
constexpr int CENTRO = 1, DESTRA = 2;

// The order here must match the case numbers in Cella, which fills the same columns.
constexpr ColonnaSpostamenti Colonne[] = {
    {"N°", nullptr, INTERO, UDIM, 2, 42, CENTRO},     {"X Y 1 ", nullptr, TESTO, LUNG1, 2, 92, DESTRA},
    {"X Y 2 ", nullptr, TESTO, LUNG1, 2, 100, DESTRA}, {"SgN 1 ", nullptr, REALE, PRESS2, 2, 101, DESTRA},
    {"SgN 2 ", nullptr, REALE, PRESS2, 2, 94, DESTRA}, {"SgT 1 ", nullptr, REALE, PRESS2, 2, 95, DESTRA},
    {"SgT 2 ", nullptr, REALE, PRESS2, 2, 100, DESTRA},
};

CellaRisultati Testo(std::string t) {
  CellaRisultati c;
  c.tipo = CellaRisultati::TESTO;
  c.testo = std::move(t);
  return c;
}

// The stress of the first or last point of p; "--" for no polyline or an empty one.
CellaRisultati Estremo(const cPolilinea* p, bool ultimo) {
  // The test has to come first, since the point is dereferenced below without a check.
  if (!p || p->Vuota()) return Testo(TESTO_SENZA_VALORE);
  CellaRisultati c;
  c.tipo = CellaRisultati::REALE;
  c.valore = ultimo ? p->UltimoPunto()->y : (*p)[0]->y;
  return c;
}

}  // namespace

const ColonnaSpostamenti* ColonnaTensioni(int c) { return c >= 1 && c <= ColonneTensioni() ? &Colonne[c - 1] : nullptr; }
int ColonneTensioni() { return static_cast<int>(std::size(Colonne)); }

TensioniInterfacce::TensioniInterfacce(std::filesystem::path progetto, int variante, int passo)
    : progetto_(std::move(progetto)), variante_(variante), passo_(std::max(passo, 0)) {}

void TensioniInterfacce::Aggiorna() {
  // Without a current model the list becomes empty, and with it the table.
  interfacce_ = ModelloCorrente ? ModelloCorrente->InterfacceAttive() : Lista<int>();
  errore_.clear();
  if (variante_ == 0) return;
  // The header goes before the step: CaricaPasso asks it which error to show.
  testata_.Leggi(progetto_);
  CaricaPasso();
}

void TensioniInterfacce::CaricaPasso() {
  // Emptied before the read and again after a failed one, so neither the former step nor a partial
  // read stays in the table.
  normali.Svuota();
  tangenziali.Svuota();
  std::string errore;
  PASSO_SOLLECITAZIONI record;
  const bool letto = TensioniPasso(progetto_, passo_, &record, normali, tangenziali, &errore) == 1;
  // When the header could not be read, its message takes the place of the step's own.
  errore_ = testata_.Letta() ? errore : testata_.Errore();
  if (letto) {
    tempo = record.valori[0];
    return;
  }
  normali.Svuota();
  tangenziali.Svuota();
  // A failed step always leaves a message, even when the read gave none.
  if (errore_.empty()) errore_ = "Passo " + std::to_string(passo_) + " non leggibile";
}

void TensioniInterfacce::ImpostaPasso(int n) {
  // Only the lower end is limited here; a number past the last step goes on to the read.
  passo_ = std::max(n, 0);
  CaricaPasso();
}

bool TensioniInterfacce::Avanti() {
  const std::optional<int> p = PassoSuccessivo(passo_, NumeroPassi());
  if (!p) return false;
  ImpostaPasso(*p);
  return true;
}

// Reads the step again even if the number comes back unchanged, whereas Avanti stops before the
// read.
void TensioniInterfacce::Indietro() { ImpostaPasso(PassoPrecedente(passo_, NumeroPassi())); }

// Starts from the time typed in the edit; a successful read then overwrites it with the time
// recorded in the chosen step.
void TensioniInterfacce::VaiATempo() { ImpostaPasso(PassoDaTempo(tempo, Dt(), NumeroPassi(), passo_)); }

// Two checks are needed: the row against the list taken at the last refresh, and the stored index
// against the model that is current now, which may have fewer interfaces.
int TensioniInterfacce::Interfaccia(int r) const {
  if (!ModelloCorrente || r < 1 || r > interfacce_.Numero()) return -1;
  const int k = *interfacce_[r - 1];
  return k >= 0 && k < ModelloCorrente->nInterfacce() ? k : -1;
}

CellaRisultati TensioniInterfacce::Cella(int c, int r) const {
  const int k = Interfaccia(r);
  if (k < 0) return {};
  const cSeam& s = ModelloCorrente->interfacce[static_cast<size_t>(k)];
  const cPolilinea* n = nullptr;
  const cPolilinea* t = nullptr;
  if (variante_ == 0) {
    n = &s.tensioniN;
    t = &s.tensioniT;
  } else {
    // The step's polylines belong to the rows it was read for: none past them.
    if (r <= normali.Numero()) n = normali[r - 1];
    if (r <= tangenziali.Numero()) t = tangenziali[r - 1];
  }
  switch (c) {
    case 1: {
      CellaRisultati cella;
      cella.tipo = CellaRisultati::INTERO;
      cella.valore = k + 1;
      return cella;
    }
    case 2:
    case 3: {
      // Columns 2 and 3 map to ends 0 and 1.
      const PointR* p = s.Punto(c - 2);
      if (!p) return Testo(TESTO_SENZA_VALORE);
      return Testo(FormattaValore(p->x, LUNG1, 2) + "    " + FormattaValore(p->y, LUNG1, 2));
    }
    case 4: return Estremo(n, false);
    case 5: return Estremo(n, true);
    case 6: return Estremo(t, false);
    case 7: return Estremo(t, true);
    default: return {};
  }
}

std::string TensioniInterfacce::RigaGeometria(int r) const {
  const int k = Interfaccia(r);
  if (k < 0) return {};
  const cSeam& s = ModelloCorrente->interfacce[static_cast<size_t>(k)];
  std::string riga = "L = " + FormattaValore(s.Lunghezza(), LUNG1, 3) + "     Alfa° = " +
                     FormattaValore(s.Segmento().Angolo() * 180.0 / std::numbers::pi, UDIM, 2) +
                     "     *     Blocchi Adiacenti  ";
  // A negative index means no block on that side. Indices 2 and 5 print as "3  6"; 2 and -1 print
  // as "3".
  if (s.blocchi[0] >= 0) riga += std::to_string(s.blocchi[0] + 1);
  if (s.blocchi[1] >= 0) riga += "  " + std::to_string(s.blocchi[1] + 1);
  return riga;
}

std::string TensioniInterfacce::RigaRisultante(int r) const {
  const int k = Interfaccia(r);
  if (k < 0) return {};
  const cSeam& s = ModelloCorrente->interfacce[static_cast<size_t>(k)];
  // The result carries the two force components in x and y and the moment in z.
  const cPoint3D f = s.Risultante(s.PuntoMedio(), 1);
  return "Rx= " + FormattaValore(f.x, FORZA1, 2) + "    Ry= " + FormattaValore(f.y, FORZA1, 2) +
         "    M=" + FormattaValore(f.z, FORZA1, 2);
}

std::string TensioniInterfacce::Titolo() const {
  if (variante_ == 0) return "Tensioni interfacce statica";
  return "Tensioni interfacce (Dinamica) [" + (ModelloCorrente ? NomeAccelerogrammaModello(*ModelloCorrente) : "") + "]";
}
