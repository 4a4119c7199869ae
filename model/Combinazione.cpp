/*
 * Stores load combinations, names them and supplies their partial factors. A combination's type
 * drives nearly everything: it indexes the name table, picks the set of factors and decides which
 * checks the combination enters. CoefficientiParziali first builds the eight factors for a
 * combination, then CoefficienteParziale picks one of them for each condition by its type and its
 * favourable flag. Both readers fill a temporary and replace the object only on success.
 */
#include "model/Combinazione.h"

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "model/Carichi.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"
#include "model/OpzioniNormativa.h"

namespace {

struct NomiTipo {
  const char* sigla;
  const char* nome;
};

// Indexed by the combination type, so the order of the rows is fixed. Types 1 and 2 share a short
// code and differ only in the full name.
constexpr NomiTipo Nomi[] = {
    {"TAMM", "Tensioni ammissibili"},
    {"A1-M1", "SLU (Approccio 2)"},
    {"A1-M1", "SLU (Caso A1-M1)"},
    {"A2-M2", "SLU (Caso A2-M2)"},
    {"SLEQ", "SLE (Quasi Permanente)"},
    {"SLEF", "SLE (Frequente)"},
    {"SLER", "SLE (Rara)"},
    {"SLU-DM96", "SLU"},
    {"EQU", "EQU"},
    {"STAB", "STAB"},
};

// The vertical sign is added only from normativa 2 on, and any value other than exactly 1.0 reads
// as negative.
std::string SuffissoSismico(const cCOMBINAZIONE& c, int normativa) {
  std::string s = " - Sismica";
  // The positive text ends with a blank and the negative one does not: reports rely on both.
  if (normativa >= 2) s += c.segnoVerticale == 1.0 ? " - Sisma Vert. positivo " : " - Sisma Vert. negativo";
  return s;
}

bool IndiceValido(int32_t condizione, int numeroCondizioni) {
  return condizione >= 0 && condizione < numeroCondizioni;
}

}  // namespace

// Earlier items are discarded, not kept; a negative n gives an empty list.
void cCOMBINAZIONE::Alloca(int n) { voci.assign(static_cast<size_t>(n > 0 ? n : 0), VoceCombinazione{}); }

void cCOMBINAZIONE::AggiungiCondizione(int condizione, double fattore) {
  voci.push_back({condizione, 0, fattore});
}

// Later items move down one place, so positions held by the caller beyond this one no longer
// match.
bool cCOMBINAZIONE::RimuoviCondizione(int posizione) {
  if (posizione < 0 || posizione >= NumeroCondizioni()) return false;
  voci.erase(voci.begin() + posizione);
  return true;
}

// The items are split in two runs: first every condition and flag pair, then every coefficient.
// Two items give c0 f0 c1 f1 k0 k1, and Leggi must follow the same order.
void cCOMBINAZIONE::Scrivi(ScrittoreBinario& w) const {
  w.Int(NumeroCondizioni());
  w.Int(tipo);
  w.Int(principale);
  w.Int(sismica);
  w.Double(segnoVerticale);
  for (const auto& v : voci) {
    w.Int(v.condizione);
    w.Int(v.favorevole);
  }
  for (const auto& v : voci) w.Double(v.coefficiente);
}

bool cCOMBINAZIONE::Leggi(LettoreBinario& r, int numeroCondizioni) {
  cCOMBINAZIONE t;
  const int32_t n = r.Int();
  t.tipo = r.Int();
  t.principale = r.Int();
  t.sismica = r.Int();
  t.segnoVerticale = r.Double();
  // The count comes from the file, so it is tested before Alloca sizes the list from it.
  if (!r.ContoValido(n, DimensioneVoce)) return false;
  t.Alloca(n);
  for (auto& v : t.voci) {
    v.condizione = r.Int();
    v.favorevole = r.Int();
    // An index outside the project's conditions marks the reader itself as failed; the loop runs
    // on and the Ok() test at the end rejects the record.
    if (r.Ok() && !IndiceValido(v.condizione, numeroCondizioni)) r.Fallisci();
  }
  for (auto& v : t.voci) v.coefficiente = r.Double();
  if (!r.Ok()) return false;
  *this = std::move(t);
  return true;
}

// Unlike the binary form, each line holds a whole item: condition, flag, coefficient.
// SenzaVerifica as the count turns off the index check, and the caller then has to make sure the
// indices are valid.
bool cCOMBINAZIONE::LeggiTesto(FILE* f, int numeroCondizioni) {
  LocaleC l;
  cCOMBINAZIONE t;
  int32_t n = 0;
  if (!campi::Linea(f, "%d %d %d %d %lf\n", &n, &t.tipo, &t.principale, &t.sismica, &t.segnoVerticale) || n < 0)
    return false;
  // Items are taken one line at a time, so a count larger than the file holds
  // fails at the end of the file instead of allocating for it.
  for (int32_t i = 0; i < n; ++i) {
    VoceCombinazione v;
    if (!campi::Linea(f, "%d %d %lf\n", &v.condizione, &v.favorevole, &v.coefficiente) ||
        (numeroCondizioni != SenzaVerifica && !IndiceValido(v.condizione, numeroCondizioni)))
      return false;
    t.voci.push_back(v);
  }
  *this = std::move(t);
  return true;
}

// A structure type other than 0 gives an empty text. A type outside the table gives no name, yet a
// seismic combination still gets its suffix.
std::string NomeCombinazione(const cCOMBINAZIONE& c, int normativa, int tipoStruttura) {
  if (tipoStruttura != 0) return {};
  std::string s = c.tipo >= 0 && c.tipo < static_cast<int>(std::size(Nomi)) ? Nomi[c.tipo].nome : "";
  if (c.sismica) s += SuffissoSismico(c, normativa);
  return s;
}

std::string SiglaCombinazione(const cCOMBINAZIONE& c, int nuda, int normativa, int tipoStruttura) {
  if (tipoStruttura != 0) return {};
  std::string s = c.tipo >= 0 && c.tipo < static_cast<int>(std::size(Nomi)) ? Nomi[c.tipo].sigla : "";
  // `nuda` drops the suffix: a seismic type 4 under normativa 1 gives "SLEQ - Sismica", or just
  // "SLEQ" when it is set.
  if (c.sismica && !nuda) s += SuffissoSismico(c, normativa);
  return s;
}

// Each table maps the eight result positions to positions in the chosen set. For a seismic type 3,
// the unfavourable variable factor is read from `sismici` at QsfavA2.
FattoriParziali CoefficientiParziali(const cCOMBINAZIONE& c, const CoeffNormativa& statici,
                                     const CoeffNormativa& sismici) {
  using K = CoeffNormativa;
  constexpr int Uno = -1;  // the kind takes no factor here: 1.0
  // Factor of the set per partial factor, in the order of IndiceFattoreParziale.
  static constexpr int A1[8] = {K::G1favA1, K::G2favA1, K::G1sfavA1, K::G2sfavA1,
                                K::QfavA1,  K::QsfavA1, K::QtfFavA1, K::QtfSfavA1};
  static constexpr int A2[8] = {K::G1favA2, K::G2favA2, K::G1sfavA2, K::G2sfavA2,
                                K::QfavA2,  K::QsfavA2, K::QtfFavA2, K::QtfSfavA2};
  // This set has one pair for permanent and one for variable loads, so each pair is used twice.
  static constexpr int DM96[8] = {K::GfavDM96, K::GfavDM96, K::GsfavDM96, K::GsfavDM96,
                                  K::QfavDM96, K::QsfavDM96, K::QfavDM96, K::QsfavDM96};
  // EQU takes 1.0 for G2 and the traffic loads; STAB takes the A2 factors of
  // G1 for both permanent kinds and those of Q for both variable kinds.
  static constexpr int EQU[8] = {K::G1favEQU, Uno, K::G1sfavEQU, Uno, K::QfavEQU, K::QsfavEQU, Uno, Uno};
  static constexpr int STAB[8] = {K::G1favA2, K::G1favA2, K::G1sfavA2, K::G1sfavA2,
                                  K::QfavA2,  K::QsfavA2, K::QfavA2,  K::QsfavA2};
  const int* posizioni = nullptr;
  switch (c.tipo) {
    case 1: case 2: posizioni = A1; break;
    case 3: posizioni = A2; break;
    case 7: posizioni = DM96; break;
    case COMBINAZIONE_EQU: posizioni = EQU; break;
    case COMBINAZIONE_STAB: posizioni = STAB; break;
    default: break;
  }
  FattoriParziali f;
  // The 1.0 stays for types without a table (0, 4, 5, 6 and unknown ones) and for entries marked
  // Uno.
  f.fill(1.0);
  if (!posizioni) return f;
  const CoeffNormativa& k = c.sismica ? sismici : statici;
  for (size_t i = 0; i < f.size(); ++i)
    if (posizioni[i] != Uno) f[i] = k.f[posizioni[i]];
  return f;
}

double CoefficienteParziale(const CondizioneCarico& condizione, int favorevole, const FattoriParziali& f) {
  // Any nonzero flag counts as favourable.
  const bool fav = favorevole != 0;
  switch (condizione.tipo) {
    case 0: return f[fav ? G1Fav : G1Sfav];
    case 1: return f[fav ? G2Fav : G2Sfav];
    case 2: return f[fav ? QFav : QSfav];
    case 3: return f[fav ? QtfFav : QtfSfav];
    default: return 1.0;
  }
}

int CombinazioneEsercizio(const cCOMBINAZIONE& c) { return c.tipo >= 4 && c.tipo <= 6 ? 1 : 0; }

// Below normativa 2 a combination enters all three groups. From 2 on, this and the next two
// functions split them: EQU goes to overturning only, STAB to stability only, every other type to
// the remaining checks. A new special type must be handled in all three.
int CombinazionePerRibaltamento(const cCOMBINAZIONE& c, int normativa) {
  return normativa < 2 || c.tipo == COMBINAZIONE_EQU ? 1 : 0;
}

int CombinazionePerVerifiche(const cCOMBINAZIONE& c, int normativa) {
  return normativa < 2 || (c.tipo != COMBINAZIONE_EQU && c.tipo != COMBINAZIONE_STAB) ? 1 : 0;
}

int CombinazionePerStabilita(const cCOMBINAZIONE& c, int normativa) {
  return normativa < 2 || c.tipo == COMBINAZIONE_STAB ? 1 : 0;
}
