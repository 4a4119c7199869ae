// A protected edit of a record whose writer carries its own name. Built with
// CON_SCRITTORE its stored image is in view and this compiles; built without,
// the image cannot be compared and the edit must not compile, rather than see
// every rename as no change.
#include "platform/ModificaProtetta.h"

struct Tipologia {
  char nome[8] = {};
  int32_t valore = 0;
  bool operator==(const Tipologia& o) const { return valore == o.valore; }  // the name left out
  void ScriviTipologia(ScrittoreBinario& w) const {
    w.Int(valore);
    w.Bytes(nome, sizeof nome);
  }
};

#ifdef CON_SCRITTORE
inline void ScriviImmagine(ScrittoreBinario& w, const Tipologia& t) { t.ScriviTipologia(w); }
#endif

bool Rinomina(Tipologia& t) {
  ModificaProtetta modifica(t);
  t.nome[0] = 'x';
  return modifica.Concludi(true);
}
