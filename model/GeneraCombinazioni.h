#pragma once
// Generation of the load combinations of a project: the base combinations
// from the load conditions (combinatorial or probabilistic rule, optionally
// per group of conditions, with a seismic combination and one of permanent
// loads only), and the design combinations from the base ones for the
// building code (its ultimate-limit-state kinds, seismic copies with both
// signs of the vertical component, serviceability combinations). Items whose
// factor becomes 0 are dropped and duplicates are removed.
//
// Permanent conditions are those of type 0 and 1, variable ones of type 2 and
// 3. The counts of the project's record follow the arrays.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Progetto;
class cCOMBINAZIONE;
struct CondizioneCarico;

// The generation options, as the base-combinations editor sets them.
struct OpzioniGenerazione {
  int sismica = 1;               // also a seismic base combination
  int metodo = 0;                // 0 combinatorial, 1 probabilistic (forced under codes 1 to 4)
  double fattoreStatico = 1.0;   // factor of variable conditions, combinatorial method
  double fattoreSismico = 1.0;   // factor of variable conditions in the seismic combination, code 0
  int sle = 1;                   // serviceability combinations
  int riservato = 1;             // read by no operation
  int sleSismica = 0;            // seismic serviceability combinations
  int a1m1 = 1;                  // always made
  int a2m2 = 1;
  int equ = 1;
  int stab = 1;
  int soloPermanenti = 0;        // also one combination of permanent loads only
  int stessoGruppo = 0;          // combine only conditions of the same group
};

// Most combinations one generation may make. More is refused with
// MessaggioTroppeCombinazioni and nothing is generated: the duplicate search
// is quadratic in the count, and 2^q combinations of q variable conditions
// soon exceed any list the user could read.
inline constexpr int LIMITE_COMBINAZIONI = 10000;

// "Generate n combinazioni di base".
std::string MessaggioCombinazioniBase(int n);
// "Generate n combinazioni di calcolo." and, with duplicates,
// "\nSono presenti d combinazioni uguali.".
std::string MessaggioCombinazioniCalcolo(int n, int uguali);
// The message shown when a generation would exceed LIMITE_COMBINAZIONI.
std::string MessaggioTroppeCombinazioni(long long n);

// Told, now and then during a generation, how many combinations of the
// expected total are made.
using Avanzamento = std::function<void(long long fatte, long long totale)>;

// Fills the base combinations (the caller has emptied them); returns their
// count. 0, with the message, when more than LIMITE_COMBINAZIONI would be made.
int GeneraCombinazioniBase(Progetto& p, OpzioniGenerazione& o, const Avanzamento& avanzamento = {});
// Appends the base combinations of one list of conditions; returns the new count.
int GeneraCombinazioniGruppo(Progetto& p, OpzioniGenerazione& o, const std::vector<int>& condizioni, int primoGruppo,
                             const Avanzamento& avanzamento = {}, long long totale = 0);
// The editor's generation: the base combinations replaced by those the
// options make, the design combinations (made from the old ones) emptied;
// returns the count. When none is made every old combination stays.
int RigeneraCombinazioniBase(Progetto& p, OpzioniGenerazione& o, const Avanzamento& avanzamento = {});
// Replaces the design combinations; returns their count. The design
// combinations are left empty, with the message, when more than
// LIMITE_COMBINAZIONI would be made.
int GeneraCombinazioniCalcolo(Progetto& p, const OpzioniGenerazione& o);
// Append the serviceability combinations after index `primo`; return the new count.
int GeneraCombinazioniEsercizio(Progetto& p, int primo, int sleSismica);
int GeneraCombinazioniEsercizioBase(Progetto& p, int primo, std::vector<int>& sismiche);
// Drops, in every design combination, the items whose factor times partial factor is exactly 0.
void ApplicaCoefficientiParziali(Progetto& p);

// Helpers.
void ImpostaSismica(cCOMBINAZIONE& c, const Progetto& p, const OpzioniGenerazione& o);
void ImpostaFattoriEsercizio(cCOMBINAZIONE& c, const std::vector<CondizioneCarico>& condizioni);
int HaCondizioniVariabili(const Progetto& p, const std::vector<int>& condizioni);
int CondizioniConGruppo(const Progetto& p);
void ImpostaFavorevolePesoProprio(cCOMBINAZIONE& c);
void ScambiaCombinazioni(cCOMBINAZIONE& a, cCOMBINAZIONE& b);
void SpostaEsercizioInFondo(Progetto& p);
