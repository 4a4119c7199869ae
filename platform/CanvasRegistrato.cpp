/*
 * Turns each drawing call of the canvas into an entry appended to `primitive`, so the vector keeps
 * the order of drawing. Each override starts from Nuova, which copies the drawing state of that
 * moment, and adds its own geometry; DiTipo and Testi later pick copies out of the list in the
 * same order.
 */
#include "platform/CanvasRegistrato.h"

TCanvasRegistrato::Primitiva TCanvasRegistrato::Nuova(Tipo tipo) const {
  // The values follow the declaration order of Primitiva, so a field added or moved there must be
  // matched here.
  Primitiva p{tipo, {}, Pen, Brush, Font, GetROP2(), LarghezzaPennaD(), StilePennaD(), 0.0, 0.0, {}};
  return p;
}

void TCanvasRegistrato::DisegnaLinee(const std::vector<PuntoD>& punti) {
  Primitiva p = Nuova(Tipo::Linee);
  p.punti = punti;
  primitive.push_back(std::move(p));
}

void TCanvasRegistrato::DisegnaPoligono(const std::vector<PuntoD>& punti, bool contorno) {
  Primitiva p = Nuova(contorno ? Tipo::Poligono : Tipo::Riempimento);
  p.punti = punti;
  primitive.push_back(std::move(p));
}

void TCanvasRegistrato::DisegnaEllisse(PuntoD a, PuntoD b) {
  Primitiva p = Nuova(Tipo::Ellisse);
  p.punti = {a, b};
  primitive.push_back(std::move(p));
}

void TCanvasRegistrato::DisegnaArco(PuntoD a, PuntoD b, double inizio, double ampiezza) {
  Primitiva p = Nuova(Tipo::Arco);
  p.punti = {a, b};
  p.inizio = inizio;
  p.ampiezza = ampiezza;
  primitive.push_back(std::move(p));
}

void TCanvasRegistrato::DisegnaTesto(const TestoD& testo) {
  Primitiva p = Nuova(Tipo::Testo);
  p.punti = {testo.origine};
  p.testo = testo;
  primitive.push_back(std::move(p));
}

std::vector<TCanvasRegistrato::Primitiva> TCanvasRegistrato::DiTipo(Tipo tipo) const {
  std::vector<Primitiva> r;
  for (const Primitiva& p : primitive)
    if (p.tipo == tipo) r.push_back(p);
  return r;
}

std::vector<std::string> TCanvasRegistrato::Testi() const {
  std::vector<std::string> r;
  for (const Primitiva& p : primitive)
    if (p.tipo == Tipo::Testo) r.push_back(p.testo.testo);
  return r;
}
