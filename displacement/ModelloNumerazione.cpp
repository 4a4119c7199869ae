// cModello: the numbering of the unknowns.
#include <vector>

#include "displacement/Modello.h"

namespace {

// A connector joins two entities (block e, or node e - nBlocchi); -1 absent.
struct Connettore {
  int a;
  int b;
};

}  // namespace

int cModello::NumeraIncognite() {
  const int nb = nBlocchi(), ne = nb + nNodi();
  std::vector<Connettore> connettori;
  for (const cSeam& s : interfacce)
    if (s.tipo != 0) connettori.push_back({s.blocchi[0], s.blocchi[1]});
  for (const cElementoTrave& e : elementi) {
    const auto [a, b] = e.Entita();
    connettori.push_back({e.estremi[0] == -1 ? -1 : a, e.estremi[1] == -1 ? -1 : b});
  }
  const auto valida = [ne](int e) { return e >= 0 && e < ne; };

  std::vector<int> ordine(static_cast<size_t>(ne), -1);
  int c = 0;
  for (int e = 0; e < nb; ++e) ordine[static_cast<size_t>(e)] = c++;
  // Outward from the blocks: each time, the connector with exactly one end
  // still unordered whose ordered ends have the smallest sum of orders.
  for (int passo = 0; passo < ne; ++passo) {
    int scelto = -1;
    int migliore = 0;
    for (size_t i = 0; i < connettori.size(); ++i) {
      const Connettore& k = connettori[i];
      const bool aLibero = valida(k.a) && ordine[static_cast<size_t>(k.a)] == -1;
      const bool bLibero = valida(k.b) && ordine[static_cast<size_t>(k.b)] == -1;
      if (aLibero == bLibero) continue;
      const int somma = (valida(k.a) && !aLibero ? ordine[static_cast<size_t>(k.a)] : 0) +
                        (valida(k.b) && !bLibero ? ordine[static_cast<size_t>(k.b)] : 0);
      if (scelto == -1 || somma < migliore) {
        scelto = static_cast<int>(i);
        migliore = somma;
      }
    }
    if (scelto == -1) break;
    const Connettore& k = connettori[static_cast<size_t>(scelto)];
    const int libero = valida(k.a) && ordine[static_cast<size_t>(k.a)] == -1 ? k.a : k.b;
    ordine[static_cast<size_t>(libero)] = c++;
  }
  for (int& o : ordine)
    if (o == -1) o = c++;

  std::vector<cPunto*> perOrdine(static_cast<size_t>(ne));
  for (int e = 0; e < ne; ++e)
    perOrdine[static_cast<size_t>(ordine[static_cast<size_t>(e)])] =
        e < nb ? static_cast<cPunto*>(&blocchi[static_cast<size_t>(e)]) : &nodi[static_cast<size_t>(e - nb)];
  // Only three indices per entity are kept, whatever the block's degrees.
  const int gdl = std::min<int>(gdlBlocco, GDL_NODO);
  int d = 0;
  for (int vincolati = 0; vincolati < 2; ++vincolati) {
    for (cPunto* p : perOrdine)
      for (int k = 0; k < gdl; ++k)
        if (p->Vincolato(k) == vincolati) p->gdl[k] = d++;
    if (vincolati == 0) nGdlLiberi = d;
  }
  return 1;
}
