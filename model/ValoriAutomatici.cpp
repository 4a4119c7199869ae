#include "model/ValoriAutomatici.h"

#include <vector>

#include "model/ProgettoOpzioni.h"
#include "model/ProgettoTerreno.h"

namespace {

// A label is two fields: each is counted on its own, so that a label dragged
// along one axis only is still an edit.
enum class Campo { ScalaDeformata, ScalaSforziRinforzi, ScalaTensioniInterfaccia, EtichettaX, EtichettaY };

struct Voce {
  Campo campo;
  size_t strato;
  double prima;  // the value the drawing replaced
  double dopo;   // the value it left
};

std::vector<Voce> voci;

// Null for a stratum that is no more.
double* Indirizzo(Campo c, size_t strato) {
  switch (c) {
    case Campo::ScalaDeformata: return &OpzioniGrafiche.ScalaDeformata;
    case Campo::ScalaSforziRinforzi: return &OpzioniGrafiche.ScalaSforziRinforzi;
    case Campo::ScalaTensioniInterfaccia: return &OpzioniGrafiche.ScalaTensioniInterfaccia;
    case Campo::EtichettaX: return strato < Strati.size() ? &Strati[strato].puntoLontano.x : nullptr;
    case Campo::EtichettaY: return strato < Strati.size() ? &Strati[strato].puntoLontano.y : nullptr;
  }
  return nullptr;
}

void Imposta(Campo c, size_t strato, double valore) {
  double* p = Indirizzo(c, strato);
  if (!p) return;
  Voce* voce = nullptr;
  for (Voce& v : voci)
    if (v.campo == c && v.strato == strato) voce = &v;
  if (!voce) voce = &voci.emplace_back(Voce{c, strato, *p, valore});
  // Changed since the drawing set it: what the user left there is replaced now.
  else if (*p != voce->dopo) voce->prima = *p;
  voce->dopo = valore;
  *p = valore;
}

Campo CampoDi(ValoreAutomatico v) {
  switch (v) {
    case ValoreAutomatico::ScalaDeformata: return Campo::ScalaDeformata;
    case ValoreAutomatico::ScalaSforziRinforzi: return Campo::ScalaSforziRinforzi;
    case ValoreAutomatico::ScalaTensioniInterfaccia: break;
  }
  return Campo::ScalaTensioniInterfaccia;
}

}  // namespace

void ImpostaValoreAutomatico(ValoreAutomatico campo, double valore) { Imposta(CampoDi(campo), 0, valore); }

void ImpostaEtichettaAutomatica(size_t strato, const PointR& posizione) {
  Imposta(Campo::EtichettaX, strato, posizione.x);
  Imposta(Campo::EtichettaY, strato, posizione.y);
}

void DimenticaValoriAutomatici() { voci.clear(); }

ValoriAutomaticiSostituiti::ValoriAutomaticiSostituiti() {
  for (size_t i = 0; i < voci.size(); ++i) {
    double* p = Indirizzo(voci[i].campo, voci[i].strato);
    if (!p || *p != voci[i].dopo) continue;
    *p = voci[i].prima;
    sostituiti_.push_back(i);
  }
}

ValoriAutomaticiSostituiti::~ValoriAutomaticiSostituiti() {
  for (size_t i : sostituiti_)
    if (i < voci.size())
      if (double* p = Indirizzo(voci[i].campo, voci[i].strato)) *p = voci[i].dopo;
}
