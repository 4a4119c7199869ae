#pragma once
// Values that a drawing puts into the open project by itself while the user
// only looks: a stratum label placed where it goes by default, the scales a
// model view works out for the results it shows. Looking is no edit: the save
// question counts each such value as the one it replaced, for as long as it
// stays as the drawing left it. Whatever the user then sets there (a label
// dragged, a scale typed) is an edit like any other.
#include <cstddef>
#include <vector>

#include "geometry/PointR.h"

enum class ValoreAutomatico { ScalaDeformata, ScalaSforziRinforzi, ScalaTensioniInterfaccia };

// Sets the view option and remembers what it replaced.
void ImpostaValoreAutomatico(ValoreAutomatico campo, double valore);
// Places the label of stratum `strato` (of `Strati`) and remembers where it was.
void ImpostaEtichettaAutomatica(size_t strato, const PointR& posizione);

// What was set so far is the project as its file holds it: called when the
// save question remembers the project (an open, a save, a new project).
void DimenticaValoriAutomatici();

// While it lives, every value still as its drawing left it holds the value it
// replaced; they are put back as the drawings left them when it ends.
class ValoriAutomaticiSostituiti {
public:
  ValoriAutomaticiSostituiti();
  ~ValoriAutomaticiSostituiti();
  ValoriAutomaticiSostituiti(const ValoriAutomaticiSostituiti&) = delete;
  ValoriAutomaticiSostituiti& operator=(const ValoriAutomaticiSostituiti&) = delete;

private:
  std::vector<size_t> sostituiti_;  // indices into the values remembered
};
