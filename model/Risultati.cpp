/*
 * Empties the check results held by the open project and picks surfaces, wedges and polygons out
 * of them. OrdinaCerchi fills rows of surface indices, while the search functions scan the shared
 * arrays and answer with an index, a length or a pointer, where -1, 0.0 or null stands for no
 * result. Factors and forces of a combination are looked up through Elemento, which turns an index
 * outside the array into null. Indices and pointers handed out refer to the shared arrays, so they
 * hold only until those are emptied or refilled.
 */
#include "model/Risultati.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "geometry/Lunghezze.h"
#include "geometry/Numerica.h"
#include "model/Combinazione.h"
#include "model/TerraArmata.h"

namespace {

// Safety factors from this value on are not taken as critical.
constexpr double FS_NON_CRITICO = 1000.0;
// Start of the searches for the smallest factor and the largest force.
constexpr double INIZIO_MINIMO = 1e10;

// v[i], or null when i lies outside v.
template <class T>
const T* Elemento(const std::vector<T>& v, int i) {
  // The sign is tested before the cast, since a negative int turned into size_t would become a
  // huge number.
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

void SvuotaSuperfici(std::vector<cSuperficieScorrimento>& v) {
  for (cSuperficieScorrimento& s : v) s.Azzera();
  v.clear();
}

// Largest free length of reinforcement r on surface s in the slot (all slots when -1).
double LunghezzaLibera(const cSuperficieScorrimento& s, int r, int slot, double massimo) {
  // The running maximum comes in and goes out, so callers can chain surfaces; a surface without a
  // matching result returns it unchanged.
  for (int k = 0; k < static_cast<int>(s.rinforzi.size()); ++k) {
    if (slot >= 0 && k != slot) continue;
    if (const RisultatoRinforzoSuperficie* x = s.RisultatoRinforzo(k, r))
      massimo = std::max(massimo, x->lunghezzaLibera);
  }
  return massimo;
}

const std::vector<cSuperficieScorrimento>& Superfici(int globali) {
  return globali ? SuperficiGlobali : SuperficiComposte;
}

}  // namespace

void SvuotaRisultatiVerifiche() {
  for (RisultatiSpinta& s : Spinte) s.Svuota();
  Spinte.clear();
  VerificheEsterne.clear();
  PoligoniSpinta.Svuota();
  SvuotaSuperfici(SuperficiComposte);
  SvuotaSuperfici(SuperficiGlobali);
  SvuotaSuperfici(SuperficiDoppioCuneo);
  RisultatiGenerali.nComposte = RisultatiGenerali.nGlobali = RisultatiGenerali.nDoppioCuneo = 0;
  // The rows are indices into SuperficiComposte, so they mean nothing once the surfaces are gone.
  OrdineCerchi.clear();
  RisultatiImpatto.clear();
}

void OrdinaCerchi(int tipo, int nCombinazioni) { OrdinaCerchi(tipo, nCombinazioni, SuperficiComposte, OrdineCerchi); }

void OrdinaCerchi(int tipo, int nCombinazioni, std::span<const cSuperficieScorrimento> composte,
                  std::vector<std::vector<int>>& ordineCerchi) {
  // A surface without a value must end up last: +infinity sorts to the end, while tipo 2 reverses
  // the sorted row and so needs -infinity, which sorts to the front.
  const double mancante =
      tipo == 2 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  std::vector<std::vector<int>> ordine;
  // A negative count is raised to 0, because as a size_t it would ask for an enormous reservation.
  ordine.reserve(static_cast<size_t>(std::max(nCombinazioni, 0)));
  // (value, surface index) pairs, sorted by value as the point lists sort
  // (stable, on x); one array for every combination, each row sized once.
  std::vector<PointR> coppie;
  coppie.reserve(composte.size());
  for (int i = 0; i < nCombinazioni; ++i) {
    coppie.clear();
    for (size_t j = 0; j < composte.size(); ++j) {
      const cSuperficieScorrimento& s = composte[j];
      const double* v = Elemento(tipo == 1 ? s.fs : s.rrinfReq, i);
      // A value that does not compare (NaN from a damaged file) counts as missing.
      coppie.push_back({v && !std::isnan(*v) ? *v : mancante, static_cast<double>(j)});
    }
    std::stable_sort(coppie.begin(), coppie.end(), MinoreX);
    // Reversing also turns round equal values: forces 5, 9, 5 of surfaces 0, 1, 2 sort to 0, 2, 1
    // and come out as 1, 2, 0.
    if (tipo == 2) std::reverse(coppie.begin(), coppie.end());
    std::vector<int>& riga = ordine.emplace_back();
    riga.reserve(coppie.size());
    // The surface index travelled through the sort as the y of the pair; a double holds an int
    // exactly, so the cast back loses nothing.
    for (const PointR& p : coppie) riga.push_back(static_cast<int>(p.y));
  }
  ordineCerchi = std::move(ordine);
}

int DoppioCuneoSforzoMassimo() {
  // Starting from 0.0 with a strict comparison leaves out zero and negative forces and keeps the
  // first of equal ones.
  double massimo = 0.0;
  int risultato = -1;
  for (size_t i = 0; i < SuperficiDoppioCuneo.size(); ++i) {
    const cSuperficieScorrimento& s = SuperficiDoppioCuneo[i];
    if (s.tipo == SUPERFICIE_VUOTA || s.rrinfReq.empty()) continue;
    if (s.rrinfReq[0] > massimo) {
      massimo = s.rrinfReq[0];
      risultato = static_cast<int>(i);
    }
  }
  return risultato;
}

int CodiceSuperficiPiede(const cTerraArmata& blocco) {
  const int n = blocco.NumeroRinforzi();
  // Without reinforcements the call to back() below would be undefined, so this test has to come
  // first.
  if (n == 0 || blocco.iFondazione1 < 0 || blocco.iFondazione1 >= blocco.NumeroPunti()) return n;
  const double piede = blocco.PuntoBaseValle().y;
  const double ultimo = blocco.rinforzi.back().y;
  // Rounding keeps differences below a millimetre from deciding: with n = 5, a toe at -0.2 m under
  // a last level at 0 gives 5, while a toe at 0 and a level at 0.0001 m round alike and give 4.
  return Arrotonda(piede, SCALA_MILLIMETRI) < Arrotonda(ultimo, SCALA_MILLIMETRI) ? n : n - 1;
}

void SuperficiCritichePiede(Lista<TPoint>& risultato, int nCombinazioni, const cTerraArmata& blocco) {
  const int codice = CodiceSuperficiPiede(blocco);
  for (int i = 0; i < nCombinazioni; ++i) {
    double minimo = FS_NON_CRITICO;
    int scelta = -1;
    for (int j = static_cast<int>(SuperficiComposte.size()) - 1; j >= 0; --j) {
      const cSuperficieScorrimento& s = SuperficiComposte[static_cast<size_t>(j)];
      // The scan stops at the first other code instead of skipping it. With codes 5, 4, 5, 5 and
      // toe code 5, surfaces 3 and 2 are examined and surface 0 is not.
      if (s.codice != codice) break;
      const double* fs = Elemento(s.fs, s.IndiceCombinazione(i));
      if (fs && *fs != 0.0 && *fs < minimo) {
        minimo = *fs;
        scelta = j;
      }
    }
    if (scelta >= 0) risultato.Aggiungi(TPoint{i, scelta});
  }
}

double MassimaLunghezzaLiberaComposte(int r, int c, int s) {
  double massimo = 0.0;
  for (int j = 0; j < static_cast<int>(SuperficiComposte.size()); ++j) {
    if (s >= 0 && j != s) continue;
    const cSuperficieScorrimento& x = SuperficiComposte[static_cast<size_t>(j)];
    // The slot of a combination is asked of each surface in turn, since it need not equal the
    // combination number.
    massimo = LunghezzaLibera(x, r, c >= 0 ? x.IndiceCombinazione(c) : -1, massimo);
  }
  return massimo;
}

double MassimaLunghezzaLiberaDoppioCuneo(int r, int c) {
  double massimo = 0.0;
  for (int i = 0; i < static_cast<int>(SuperficiDoppioCuneo.size()); ++i) {
    if (c >= 0 && i != c) continue;
    const cSuperficieScorrimento& x = SuperficiDoppioCuneo[static_cast<size_t>(i)];
    if (!x.HaRisultatiRinforzi()) continue;
    // Surface i belongs to combination i, so the loop index serves both to select the surface and
    // to find its slot.
    massimo = LunghezzaLibera(x, r, x.IndiceCombinazione(i), massimo);
  }
  return massimo;
}

int SuperficiePiuVicina(std::span<const cSuperficieScorrimento> superfici, const PointR& p, double tolleranza) {
  // The tolerance is the first distance to beat: with 0.5 and distances 0.7, 0.3, 0.3 the answer
  // is 1, the first of the equal ones.
  double minimo = tolleranza;
  int risultato = -1;
  for (size_t i = 0; i < superfici.size(); ++i) {
    const double d = superfici[i].Centro().Distanza(p);
    if (d < minimo) {
      minimo = d;
      risultato = static_cast<int>(i);
    }
  }
  return risultato;
}

int SuperficieFsMinimo(int globali, int combinazione) {
  const std::vector<cSuperficieScorrimento>& v = Superfici(globali);
  if (v.empty()) return -1;
  if (combinazione == -1) return 0;
  // Unlike in SuperficiCritichePiede, a factor of 0 counts here and can win.
  double minimo = INIZIO_MINIMO;
  int risultato = -1;
  for (size_t j = 0; j < v.size(); ++j) {
    const double* fs = Elemento(v[j].fs, v[j].IndiceCombinazione(combinazione));
    if (fs && *fs < minimo) {
      minimo = *fs;
      risultato = static_cast<int>(j);
    }
  }
  return risultato;
}

int SuperficieSforzoMassimo(int globali, int combinazione) {
  const std::vector<cSuperficieScorrimento>& v = Superfici(globali);
  if (v.empty()) return -1;
  if (combinazione == -1) return 0;
  double massimo = -INIZIO_MINIMO;
  int risultato = -1;
  for (size_t j = 0; j < v.size(); ++j) {
    const double* f = Elemento(v[j].rrinfReq, v[j].IndiceCombinazione(combinazione));
    if (f && *f > massimo) {
      massimo = *f;
      risultato = static_cast<int>(j);
    }
  }
  return risultato;
}

const cPoligono* PoligonoMeccanismo(int tipo, int indice, std::span<const cCOMBINAZIONE> combinazioni,
                                    PointR* punto) {
  if (tipo == 2) {
    const RisultatiSpinta* s = Elemento(Spinte, indice);
    if (!s) return nullptr;
    // A record with no matching entry in combinazioni is treated as static. Elemento has already
    // ruled out a negative indice, so the cast is sound.
    const bool sismica =
        indice < static_cast<int>(combinazioni.size()) && combinazioni[static_cast<size_t>(indice)].sismica != 0;
    const auto& cunei = sismica ? s->cuneiSismiciFacciata : s->cuneiStaticiFacciata;
    if (!cunei || cunei->empty()) return nullptr;
    const CuneoCritico& ultimo = cunei->back();
    const int k = ultimo.indiceVertice;
    // The vertex is checked before punto is written, so a null return leaves the caller's point as
    // it was.
    if (k < 0 || k >= ultimo.cuneo.NumeroVertici()) return nullptr;
    if (punto) *punto = *ultimo.cuneo[k];
    return &ultimo.cuneo;
  }
  const cSuperficieScorrimento* s = Elemento(SuperficiDoppioCuneo, indice);
  if (!s) return nullptr;
  for (int i = 0; i < s->poligono.NumeroVertici(); ++i) {
    // An ordinate of 5e-7 counts as level 0, one of 2e-6 does not.
    if (std::fabs(s->poligono[i]->y) <= TOLL_QUOTA_MECCANISMO) {
      if (punto) *punto = *s->poligono[i];
      return &s->poligono;
    }
  }
  return nullptr;
}
