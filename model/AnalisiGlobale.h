#pragma once
// The stability of one slip surface by the method of slices (`cAnalisiGlobale`):
// the sliding mass is cut into slices, each loaded with its weight, the loads
// on its top, the pore pressure, the seismic forces and the forces of the
// reinforcements that cross its base, and the method of the analysis options
// (Fellenius, Bishop, Janbu) settles the forces on the slices. The safety
// factors stored with the surface are never changed here.
//
// Two modes: stand-alone (a surface through the whole ground, code
// CODICE_ISOLATA, cut from the ground polygon and weighed by the strata of
// the ground) and block mode (a compound surface through reinforcement
// `codice`, cut from the block and weighed by its fill layers; the slices are
// loaded but no method runs, as the stored results already hold its forces).
//
// Sign conventions: the slope faces towards -x, slices are cut from the
// surface's first intersection P1 towards +x; base inclinations follow
// `cStriscia`. Lever arms about the surface's centre (yc its ordinate).
//
// Fixed returns where a method finds no factor (no message, no error):
// Fellenius 1000 (driving moment below 1e-4), Bishop 10000 (driving moment
// below 1e-3, no convergence in 101 passes, or a slice whose m-alpha vanishes),
// log spiral 10000 (driving moment below 1e-3 or negative, no convergence) and
// 0 (factor below 1e-5 without reinforcement moment), Janbu status 1 or 2
// with F = 1e30. The methods sum over the first Min(20, slices) slices.
#include <span>
#include <vector>

#include "geometry/Poligono.h"
#include "geometry/Terreno.h"
#include "model/ParametriProgetto.h"
#include "model/Striscia.h"
#include "model/Superficie.h"

struct Progetto;
class cSuperficieScorrimento;

// Fixed results of the methods.
inline constexpr double FS_FELLENIUS_NULLO = 1000.0;
inline constexpr double FS_NON_CONVERGENTE = 10000.0;
inline constexpr double FS_JANBU_FALLITO = 1e30;
// Slices the methods sum over.
inline constexpr int STRISCE_METODO = 20;
// Passes of the iterative methods.
inline constexpr int PASSI_MASSIMI = 100;

// What a pass of a moment method adds up, and how the iteration ends.
struct IterazioneMomenti {
  double F = 0.0;
  bool convergente = false;  // F is the converged factor, not a fixed return
};
struct RegoleMomenti {
  bool motoreNegativoNullo = false;  // a negative driving moment has nothing to balance
  bool nulloSenzaRinforzi = false;   // a vanishing factor without reinforcement moment is 0
};
// Janbu's status: 0 converged, 1 no horizontal resultant or a vanishing factor,
// 2 no convergence, 3 converged to a negative factor (reported as |F| + 1e8).
enum StatoJanbu { JANBU_CONVERGENTE = 0, JANBU_NULLO = 1, JANBU_NON_CONVERGENTE = 2, JANBU_NEGATIVO = 3 };

class cAnalisiGlobale {
public:
  // One analysis serves any number of surfaces of the project, one after
  // another, reusing its buffers; what it takes from the project (the
  // block's strata and outline, the ground polygon, the soils' design values
  // under a combination) is read here and again by Rileggi, for a project
  // that may have changed since.
  explicit cAnalisiGlobale(const Progetto& p);
  void Rileggi();
  // The strata in use may be the analysis' own: a copy would read the original's.
  cAnalisiGlobale(const cAnalisiGlobale&) = delete;
  cAnalisiGlobale& operator=(const cAnalisiGlobale&) = delete;

  // Cuts and loads the slices of the surface for the combination into its
  // `strisce`; stand-alone also runs the method of the analysis options.
  std::vector<cStriscia>& AnalizzaSuperficie(int standAlone, cSuperficieScorrimento& s, int combinazione);
  // AnalizzaSuperficie, stand-alone for a surface with code CODICE_ISOLATA.
  std::vector<cStriscia>& Calcola(cSuperficieScorrimento& s, int combinazione);

  // The slices cut from `poligono` (the surface's own polygon when null),
  // weighed and loaded; circles and spirals keep one slice per strip (empty
  // ones in place), the wedge shapes drop empty strips.
  std::vector<cStriscia>& CreaStrisce(cSuperficieScorrimento& s, const cPoligono* poligono = nullptr);
  // CreaStrisce, then the reinforcement forces (stand-alone) and the seismic forces.
  std::vector<cStriscia>& CalcolaStrisce(cSuperficieScorrimento& s);
  // CalcolaStrisce and the method of the analysis options; returns its factor
  // (Janbu's F), which is not stored; 0 when no method runs.
  double CalcolaFs(cSuperficieScorrimento& s);

  double Fellenius(cSuperficieScorrimento& s, int rinforzo = -1);
  double Bishop(cSuperficieScorrimento& s, int rinforzo = -1);
  double SpiraleLogaritmica(cSuperficieScorrimento& s, int rinforzo = -1);
  // Simplified Janbu with the horizontal forces E0 and En at the two ends.
  // Returns 1 when converged (F out, status 0 or 3), else 0 with F = 1e30.
  // `eccesso` (first pass) and `sommaRinforzi` are filled when given.
  int Janbu(cSuperficieScorrimento& s, int rinforzo, double E0, double En, double& F, int& stato,
            double* eccesso = nullptr, double* sommaRinforzi = nullptr);

  // The reinforcement forces on the base of one slice into its TRinforzi and NRinforzi.
  void ForzeRinforziStriscia(const cSuperficieScorrimento& s, cStriscia& striscia);
  // The force of reinforcement k: the least of its pull-out resistance beyond
  // the part inside the sliding mass and its type's design strength; its
  // moment about the centre into *momento.
  double ForzaRinforzo(const cSuperficieScorrimento& s, int k, double* momento = nullptr);
  // The sum of the forces of the reinforcements below index `rinforzo` whose
  // level lies between P1 and P2; each also stored as its available resistance.
  double SommaForzeRinforzi(cSuperficieScorrimento& s, int rinforzo, double* momenti = nullptr);

  // Block mode: distributes among the reinforcements the forces that the
  // compound surface through reinforcement `rinforzo` needs on the first
  // pass (resisting and driving moments Mr, Md), writes them with the
  // available resistances into the surface's results for the combination
  // and returns the factor with every available reinforcement moment; the
  // extra resisting moment into *M0 when given.
  double TerminiPrimaIterazione(cSuperficieScorrimento& s, int rinforzo, double Mr, double Md, double* M0 = nullptr);
  // The largest force of reinforcement k over the compound surfaces before
  // `s` in the stored results; its moment about their centre into *momento.
  double ForzaRichiesta(const cSuperficieScorrimento& s, int k, double* momento = nullptr) const;
  // False when forces must grow with depth and among the first n they do not.
  bool ForzeCrescenti(const cSuperficieScorrimento& s, int n) const;
  double RidistribuisciForze(cSuperficieScorrimento& s, int n, double Mr, double Md);
  void NormalizzaContributi();
  void SommaForzeSuperficie(cSuperficieScorrimento& s) const;

  // Per slice (A, B) of Janbu's force balance.
  // False, A and B 0, for a vertical base or a vanishing n-alpha.
  bool TerminiJanbu(const cStriscia& striscia, double F, int conVerticali, double& A, double& B) const;
  void ForzeFinaliBishop(cSuperficieScorrimento& s, double F);

  // For checking the quick paths: with `si`, the strips of a circle or a
  // spiral are cut one by one from the band of the mass and every slice is
  // weighed through the general operations, outline and soils alike, as the
  // quick paths must match to the bit.
  void TaglioGenerale(bool si) { taglioGenerale_ = si; }

  // The factor CalcolaFs found for the last surface (0 when none ran for it).
  double FsTrovato() const { return fsTrovato_; }
  int Combinazione() const { return combinazione_; }
  double Kh() const { return kh_; }
  double Kv() const { return kv_; }
  const cPoligono& PoligonoTerreno() const { return poligonoTerreno_; }

private:
  // The iteration of the moment methods (Bishop, log spiral): trial factor 1,
  // the first pass of block mode through TerminiPrimaIterazione, then
  // (resisting + M0) / driving until two factors differ by less than 1e-4,
  // at most 101 passes. `somme(F, resistente, motore)` makes one pass at
  // trial factor F, adding up the resisting and driving sums; false when a
  // slice has no defined base force.
  template <class Somme>
  IterazioneMomenti IteraMomenti(cSuperficieScorrimento& s, int rinforzo, const RegoleMomenti& regole,
                                 const Somme& somme);
  int NumeroSommato(const cSuperficieScorrimento& s) const;
  double BraccioLeva(const cSuperficieScorrimento& s, const cStriscia& striscia) const;
  // The slices' surroundings for the combination; the design values of the
  // soils are worked out at their first use and kept for the analysis.
  AmbienteStriscia Ambiente();
  bool TerrenoProgetto(int terreno, TERRENO& t);
  // The kept design soil, read in place; null when it is not kept.
  const TERRENO* TerrenoTenuto(int terreno);

  // Per slice, Bishop's terms that no trial factor changes.
  struct TerminiBishop {
    double ca;           // cos alpha
    double saTp;         // sin alpha tan phi
    double resistenteR;  // (c w + tan phi N*) R
    double rinforziR;    // R Tt
  };

  // Per slice, Janbu's terms that no trial factor changes; `definiti` false
  // for a vertical base.
  struct TerminiJanbuFissi {
    double numeratore;  // c w + (V' - u w) tan phi
    double taTp;        // tan alpha tan phi
    double divisore;    // 1 + tan^2 alpha
    double B;
    bool definiti;
  };
  TerminiJanbuFissi FissiJanbu(const cStriscia& striscia, int conVerticali) const;
  // TerminiJanbu from the fixed terms at trial factor F.
  static bool TerminiJanbu(const TerminiJanbuFissi& f, double F, double& A, double& B);

  const Progetto& p_;
  std::vector<cSuperficie> stratiBlocco_;
  cPoligono contornoBlocco_;
  cPoligono poligonoTerreno_;
  std::span<const cSuperficie> stratiInUso_;  // the project's strata or stratiBlocco_
  int numeroStrisce_ = STRISCE_METODO;
  int combinazione_ = 0;
  int standAlone_ = 0;
  bool taglioGenerale_ = false;
  double kh_ = 0.0;
  double kv_ = 0.0;
  double fsTrovato_ = 0.0;
  std::vector<MoltiplicatoreCarico> moltiplicatori_;
  // Block mode, during TerminiPrimaIterazione: force and moment by reinforcement.
  std::vector<double> forzeRinforzi_;
  std::vector<double> momentiRinforzi_;
  std::vector<TerminiBishop> terminiBishop_;
  std::vector<TerminiJanbuFissi> terminiJanbu_;
  struct TerrenoCalcolato {
    enum Stato { DA_FARE, FATTO, OGNI_VOLTA } stato = DA_FARE;
    TERRENO terreno;
  };
  std::vector<TerrenoCalcolato> terreniProgetto_;
  int combinazioneTerreni_ = -1;  // the combination of terreniProgetto_
  // The kept design soils by index, as the slices read them; null where not kept.
  std::vector<const TERRENO*> tenuti_;
  // The soil's entry, worked out at its first use; null for no such soil.
  TerrenoCalcolato* VoceTerreno(int terreno);
  std::vector<cPoligono> pezzi_;  // the strips of a circle or a spiral as cut apart
  std::vector<cPoligono*> contorni_;  // the outlines of the slices, cut in place
  // The mass of a circle, as cCerchio::PoligonoRacchiuso makes it, into s.poligono.
  void MassaCerchio(cSuperficieScorrimento& s);
  cPoligono bordo_;  // the outline a circle's mass is closed along, its ends put in
  // The ground polygon and the block's outline have no two vertices alike.
  bool terrenoDistinto_ = false;
  bool bloccoDistinto_ = false;
};

// Recomputes the slices of surface `s` of project `p` for the combination:
// stand-alone for a surface with code CODICE_ISOLATA, block mode otherwise,
// by an analysis of its own (cAnalisiGlobale::Calcola for many surfaces).
// `s` is a copy: what a view or a report works out never goes into the
// stored results.
void CalcolaSuperficie(const Progetto& p, cSuperficieScorrimento& s, int combinazione);
// The sliding mass of stored surface `s` of project `p`: the polygon stored
// with it, or for a circle stored without one (as files bring circles) the
// mass its arc closes, as the slices are cut from it. The surface is only read.
cPoligono MassaScorrimento(const Progetto& p, const cSuperficieScorrimento& s);
