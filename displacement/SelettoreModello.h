#pragma once
// The model choice that every model result window carries ("Seleziona
// superficie"): the rows of the model list whose models have results of the
// window's kind, fixed when the window is created, and the position of the
// current model among them.
#include <string>
#include <vector>

#include "geometry/Lista.h"

// Whether a model is current and holds results of `variante` (0 static, 1 dynamic).
bool ModelloConRisultati(int variante);

class SelettoreModello {
public:
  // `tipo`: 0 static, 1 dynamic, 2 modal results.
  explicit SelettoreModello(int tipo);

  const Lista<int>& Righe() const { return righe_; }
  int Posizione() const { return posizione_; }
  // One label per row, in row order.
  std::vector<std::string> Voci() const;
  // The position of the current model's row; 0 when no model is current or
  // its row is not offered. Kept as the window's position.
  int Seleziona();
  // The user chose position `p`: that row's model becomes the current one.
  // False, with nothing changed, for a position outside the rows.
  bool Scegli(int p);

private:
  Lista<int> righe_;
  int posizione_ = 0;
};
