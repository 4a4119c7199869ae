/*
 * Judges loads, profile points and the soil modulus against the global project objects. A profile
 * point takes one of two paths: a new one is tested against the block and the abscissae already
 * present, an edited one is read back from ProfiloMonte and tested against its neighbours as well.
 * The load and modulus checks show their own message, whereas a refused point only gives 0 and its
 * text comes from MessaggioPuntoProfilo.
 */
#include "model/ControlliInput.h"

#include <cmath>

#include "geometry/Lunghezze.h"
#include "model/Progetto.h"
#include "platform/LocaleC.h"
#include "platform/Messaggi.h"

namespace {

bool DentroIlBlocco(const PointR& p) { return TerraArmata.contorno.PuntoInterno(p, 1) != 0; }

// Gaps in whole tenths of a millimetre, as the load check takes positions:
// one verdict for the same gap wherever it stands.
const double TOLLERANZA_DECIMILLIMETRI = Decimillimetri(TOLLERANZA_PUNTI_PROFILO);

bool AscisseVicine(double a, double b) {
  // The tolerance is 100 units and the test is strict: a gap of 0.0099 m is 99 units and close,
  // one of 0.01 m is 100 and not.
  return std::fabs(Decimillimetri(a) - Decimillimetri(b)) < TOLLERANZA_DECIMILLIMETRI;
}

// Squares of whole numbers: exact, so a gap of exactly the tolerance is not within it.
bool Vicini(const PointR& a, const PointR& b) {
  const double dx = Decimillimetri(a.x) - Decimillimetri(b.x), dy = Decimillimetri(a.y) - Decimillimetri(b.y);
  return dx * dx + dy * dy < TOLLERANZA_DECIMILLIMETRI * TOLLERANZA_DECIMILLIMETRI;
}

int ControllaPuntoNuovo(const PointR& p) {
  if (p.x < TOLLERANZA_PUNTI_PROFILO || DentroIlBlocco(p)) return 0;
  for (const PointR& q : ProfiloMonte) {
    if (AscisseVicine(q.x, p.x) || PuntiCoincidenti(q, p)) return 0;
  }
  return 1;
}

int ControllaPuntoModificato(int i) {
  const int n = ProfiloMonte.Numero();
  const PointR c = *ProfiloMonte[i];
  // The first point has no predecessor, so its segment starts at the origin, where the project
  // frame has the block's upstream top corner.
  const PointR prima = i > 0 ? *ProfiloMonte[i - 1] : PointR(0, 0);
  if (DentroIlBlocco(c)) return 0;
  if (!TerraArmata.contorno.NonIntersecaSegmento(prima, c, 1)) return 0;
  // The minimum abscissa holds only at or above the origin's level; lower down, the block tests
  // above and the outline's lowest y below set the limits.
  if (c.y >= 0 && c.x < TOLLERANZA_PUNTI_PROFILO) return 0;
  if (TerraArmata.contorno.NumeroVertici() > 0 && c.y < TerraArmata.contorno.Minimo().y) return 0;
  for (int k = 1; k < n; ++k) {
    if (k != i && Vicini(*ProfiloMonte[k], c)) return 0;
  }
  if (i == 0) return 1;
  // The last point has no successor to stay left of, and reading i + 1 would leave the list.
  if (i == n - 1) return c.x > prima.x ? 1 : 0;
  return prima.x < c.x && c.x < ProfiloMonte[i + 1]->x ? 1 : 0;
}

}  // namespace

// The constant 0 lets a check show its message and refuse the load in a single return statement.
int SegnalaErroreCarico(int codice) {
  Messaggio(codice == 0 ? "Carico con componenti nulle" : "Posizione carico esterna alla struttura");
  return 0;
}

int ControllaCarico(const CaricoProfilo& c) {
  const bool vuoto = ProfiloMonte.Vuota();
  const double fine = vuoto ? 0.0 : ProfiloMonte.Ultimo()->x;
  double posizione;
  if (c.tipo == 1) {
    if (c.fh == 0 && c.fv == 0) return SegnalaErroreCarico(0);
    posizione = c.x;
  } else {
    if (c.qi == 0 && c.qf == 0) return SegnalaErroreCarico(0);
    // Both ends are tested, as nothing here requires xi to be at most xf. With the profile ending
    // at 12 m, a load from 10 to 12 passes and one from 10 to 12.5 is refused.
    if (!vuoto && LunghezzaMinore(fine, c.xi)) return SegnalaErroreCarico(1);
    posizione = c.xf;
  }
  if (!vuoto && LunghezzaMinore(fine, posizione)) return SegnalaErroreCarico(1);
  return 1;
}

int ControllaPuntoProfilo(int indice, const PointR& punto) {
  if (indice < 0) return ControllaPuntoNuovo(punto);
  if (indice >= ProfiloMonte.Numero()) return 0;
  return ControllaPuntoModificato(indice);
}

int ControllaModuloElastico() {
  const auto& strati = TerraArmata.strati;
  // The -1 for a block without layers fails the range test below, so it ends in the same message
  // as an index outside Terreni.
  const int terreno = strati.empty() ? -1 : strati.front().terreno;
  if (terreno >= 0 && terreno < static_cast<int>(Terreni.size()) && Terreni[static_cast<size_t>(terreno)].moduloE != 0)
    return 1;
  Messaggio("Occorre definire il modulo Elastico del terreno costituente la terra armata.");
  return 0;
}

std::string MessaggioPuntoProfilo(int indice) {
  return FormatoC("Il punto n° %d del profilo del terreno non è valido.", indice + 1);
}
