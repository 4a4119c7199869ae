#pragma once
// The texts of the model query window: what it shows of a node, a block, a
// beam element or an interface face of the current model.
//
// The window has ten labels, captions Label1-4 and Label9, values Label5-8
// and Label10, and a group caption; an operation writes some of them and
// leaves the others as they were, which is why each text is optional.
// Indices are 0-based and shown 1-based; an index outside the model writes
// nothing.
#include <array>
#include <optional>
#include <string>

class cModello;
class Vettore;

// The query modes, fixed when the window is created.
enum ModoInterroga : int { INTERROGA_RISULTATI = 0, INTERROGA_MODELLO = 1, INTERROGA_INTERFACCE = 2 };

// The text of a stress polyline without points.
inline constexpr const char* TESTO_SENZA_TENSIONE = "--";

struct TestiInterroga {
  std::optional<std::string> titolo;
  std::array<std::optional<std::string>, 10> label;  // [0] is Label1

  std::optional<std::string>& Label(int n) { return label[static_cast<size_t>(n - 1)]; }
  const std::optional<std::string>& Label(int n) const { return label[static_cast<size_t>(n - 1)]; }
  bool Vuoto() const;
};

// Node `nodo`; its displacements from `spostamenti`, or from the model's own
// vector when null (result mode only). A degree of freedom whose index is
// not below the vector's length reads 0.
TestiInterroga InterrogaPunto(const cModello& m, int nodo, const Vettore* spostamenti, int modo);
TestiInterroga InterrogaBlocco(const cModello& m, int blocco, int modo);
TestiInterroga InterrogaElemento(const cModello& m, int elemento, int modo);
TestiInterroga InterrogaFaccia(const cModello& m, int faccia);
