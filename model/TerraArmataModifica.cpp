// cTerraArmata: the rules that keep the outline a block while its vertices
// are inserted, deleted and moved.
#include "geometry/Lunghezze.h"
#include "geometry/Numerica.h"
#include "model/TerraArmata.h"
#include "platform/Messaggi.h"

namespace {

constexpr const char* MsgFondazione = "Non è possibile spezzare la linea di fondazione";
constexpr const char* MsgSommita = "Non è possibile spezzare la linea sommitale";
constexpr const char* MsgPuntiBase = "Non è possibile eliminare i punti base";

// A block needs its four marked vertices.
constexpr int PuntiMinimi = 4;

}  // namespace

int cTerraArmata::InserisciPunto(int i) {
  if (i < 0 || i >= NumeroPunti()) return 0;
  if (i == iFondazione1) {
    Messaggio(MsgFondazione);
    return 0;
  }
  if (i == iSommita1) {
    Messaggio(MsgSommita);
    return 0;
  }
  contorno.InserisciPuntoMedio(i);
  if (i < iFondazione1) {
    ++iFondazione1;
    ++iFondazione2;
  }
  if (i < iSommita1) {
    ++iSommita1;
    ++iSommita2;
  }
  return 1;
}

int cTerraArmata::PuntoEliminabile(int i) const {
  if (i == iSommita1 || i == iSommita2 || i == iFondazione1 || i == iFondazione2) {
    Messaggio(MsgPuntiBase);
    return 0;
  }
  return 1;
}

int cTerraArmata::EliminaPunto(int i) {
  if (NumeroPunti() <= PuntiMinimi || i < 0 || i >= NumeroPunti()) return 0;
  if (!PuntoEliminabile(i)) return 0;
  if (i < iFondazione1) {
    --iFondazione1;
    --iFondazione2;
  }
  // The top line need not start at vertex 0 in an imported outline.
  if (i < iSommita1) {
    --iSommita1;
    --iSommita2;
  }
  contorno.RimuoviVertice(i);
  return 1;
}

int cTerraArmata::SpostaPunto(int i) {
  const int n = NumeroPunti();
  if (i < 0 || i >= n) return 0;
  if (!contorno.Semplice() || !contorno.Valido()) return 0;
  PointR& p = *contorno[i];
  // Any vertex but the top of the facing must end more than half a centimetre below it.
  if (i != iSommita2 && Arrotonda(p.y, SCALA_CENTIMETRI) >= 0) return 0;
  if (i == iSommita2) p.y = 0.0;
  const PointR succ = *contorno[(i + 1) % n];
  const PointR prec = *contorno[(i + n - 1) % n];
  if (i >= iSommita2 && i <= iFondazione1) {
    // The facing may neither overhang downstream nor turn back up.
    if (p.x < succ.x && i != iFondazione1) p.x = succ.x;
    if (p.x > prec.x) p.x = prec.x;
    if (p.y < succ.y) p.y = succ.y;
    if (p.y > prec.y) p.y = prec.y;
  }
  if (i < iFondazione2) return 1;
  // The back rises from the upstream foundation point to the top corner.
  if (p.y > succ.y) p.y = succ.y;
  if (p.y < prec.y && i != iFondazione2) p.y = prec.y;
  return 1;
}
