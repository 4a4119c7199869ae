#include "model/ImportaTesto.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "model/Carichi.h"
#include "model/CarichiGeometria.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniMagliaCentri.h"
#include "model/OpzioniNormativa.h"
#include "model/OpzioniRinforzi.h"
#include "model/OpzioniSisma.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/CampiTesto.h"
#include "platform/File.h"
#include "platform/LocaleC.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

namespace {

// Colour components of a soil, one byte each.
constexpr int ComponenteMassima = 255;

// The file through the C stream functions the record readers take, with the
// bytes at hand to tell on which line a fault lies.
class Lettore {
public:
  Lettore(const char* dati, size_t n)
      : dati_(dati), n_(n), f_(n > 0 ? fmemopen(const_cast<char*>(dati), n, "r") : nullptr) {}
  ~Lettore() {
    if (f_) std::fclose(f_);
  }
  Lettore(const Lettore&) = delete;
  Lettore& operator=(const Lettore&) = delete;

  FILE* File() const { return f_; }
  size_t Posizione() const {
    const long p = std::ftell(f_);
    return p < 0 ? n_ : std::min(static_cast<size_t>(p), n_);
  }
  size_t Restanti() const { return n_ - Posizione(); }
  // From `pos` on there is nothing but blanks.
  bool FinitoDa(size_t pos) const { return Dopo(pos) == n_; }
  // The line of the next token from `pos`, or of the last one when none follows.
  int Riga(size_t pos) const {
    size_t fino = Dopo(pos);
    if (fino == n_) {
      while (fino > 0 && std::isspace(static_cast<unsigned char>(dati_[fino - 1]))) --fino;
      if (fino > 0) --fino;
    }
    return 1 + static_cast<int>(std::count(dati_, dati_ + fino, '\n'));
  }

private:
  size_t Dopo(size_t pos) const {
    while (pos < n_ && std::isspace(static_cast<unsigned char>(dati_[pos]))) ++pos;
    return pos;
  }

  const char* dati_;
  size_t n_;
  FILE* f_;
};

// The vertices as the project reader keeps them: it offers each to the
// closing rule, which drops one that closes the outline and turns a
// clockwise outline round. Applied until nothing changes, so that the
// project reads back as it was written; false when it does not settle.
bool ComeRiletto(cPoligono& p) {
  constexpr int Passate = 4;
  for (int k = 0; k < Passate; ++k) {
    cPoligono q;
    q.tipoAngoli = p.tipoAngoli;
    q.soloConcavi = p.soloConcavi;
    q.raggioAngoli = p.raggioAngoli;
    q.evidenziato = p.evidenziato;
    for (int i = 0; i < p.NumeroVertici(); ++i) q.AggiungiVertice(p.Vertici()[i], 1);
    const bool uguale = q.NumeroVertici() == p.NumeroVertici() &&
                        std::equal(p.Vertici(), p.Vertici() + p.NumeroVertici(), q.Vertici());
    p = std::move(q);
    if (uguale) return true;
  }
  return false;
}

// The block's outline as the reader keeps it, its corner indices following
// their vertices; false when a corner no longer has its vertex.
bool ContornoComeRiletto(cTerraArmata& b) {
  const cPoligono letto = b.contorno;
  if (!ComeRiletto(b.contorno)) return false;
  const PointR* v = b.contorno.Vertici();
  const int n = b.contorno.NumeroVertici();
  for (int32_t* i : {&b.iSommita1, &b.iSommita2, &b.iFondazione1, &b.iFondazione2}) {
    if (*i < 0) continue;
    const PointR* trovato = std::find(v, v + n, letto.Vertici()[*i]);
    if (trovato == v + n) return false;
    *i = static_cast<int32_t>(trovato - v);
  }
  return true;
}

enum class Tipo { Lettura, Valore };

struct Guasto {
  Tipo tipo;
  size_t posizione;
  const char* gruppo;
  int righeDopo;  // the fault lies this many lines below the token at `posizione`
};

std::string TestoGuasto(const Lettore& l, const Guasto& g, int& riga) {
  riga = l.Riga(g.posizione) + g.righeDopo;
  if (g.tipo == Tipo::Lettura && l.FinitoDa(g.posizione))
    return FormatoC("Il file termina prima della fine dei dati (riga %d, %s): progetto non importato.", riga,
                    g.gruppo);
  if (g.tipo == Tipo::Lettura)
    return FormatoC("Dato non valido alla riga %d (%s): progetto non importato.", riga, g.gruppo);
  return FormatoC("Valore non ammesso alla riga %d (%s): progetto non importato.", riga, g.gruppo);
}

// The sections of the file in their order, each read by one member; a
// reader that meets a fault records it and returns false. Later sections
// check their indices against the counts of the earlier ones.
class LetturaZEF {
public:
  LetturaZEF(Lettore& l, Progetto& p) : l_(l), f_(l.File()), p_(p) {}

  bool DatiGenerali(const char* gruppo);
  bool ProfiloMonte(const char* gruppo) { return Punti(p_.profiloMonte, gruppo); }
  bool Tipologie(const char* gruppo);
  bool OpzioniRinforzi(const char* gruppo) {
    return LeggiOpzioniRinforziTesto(p_.opzioniRinforzi, f_) || Fallito(gruppo);
  }
  bool Blocco(const char* gruppo);
  bool Terreni(const char* gruppo);
  bool Stratigrafia(const char* gruppo);
  bool Falda(const char* gruppo);
  bool Carichi(const char* gruppo);
  bool Condizioni(const char* gruppo);
  bool Combinazioni(const char* gruppo);
  bool Coefficienti(const char* gruppo);
  bool OpzioniAnalisi(const char* gruppo) {
    return LeggiOpzioniAnalisiTesto(p_.opzioniAnalisi, f_, 1) || Fallito(gruppo);
  }
  bool OpzioniSisma(const char* gruppo) { return LeggiOpzioniSismaTesto(p_.opzioniSisma, f_) || Fallito(gruppo); }
  bool MagliaCentri(const char* gruppo);

  const Guasto& GuastoTrovato() const { return *guasto_; }
  int NumeroCondizioni() const { return nCondizioni_; }

private:
  bool Fallito(const char* gruppo) {
    guasto_ = Guasto{Tipo::Lettura, l_.Posizione(), gruppo, 0};
    return false;
  }
  bool NonAmmesso(size_t pos, const char* gruppo, int righeDopo = 0) {
    guasto_ = Guasto{Tipo::Valore, pos, gruppo, righeDopo};
    return false;
  }
  // A count takes no room on its word: each item takes at least a byte of
  // what is left, so a larger count cannot be true.
  bool Conteggio(int& k, const char* gruppo) {
    const size_t pos = l_.Posizione();
    if (!campi::Linea(f_, "%d\n", &k)) return Fallito(gruppo);
    if (k < 0 || static_cast<size_t>(k) > l_.Restanti()) return NonAmmesso(pos, gruppo);
    return true;
  }
  bool Punti(LPointR& lista, const char* gruppo);

  Lettore& l_;
  FILE* f_;
  Progetto& p_;
  std::optional<Guasto> guasto_;
  int nTipologie_ = 0, nTerreni_ = 0, nCondizioni_ = 0;
  std::vector<size_t> righeCarichi_;
  cTerraArmata::RigheTesto righeBlocco_;
};

constexpr const char* GRUPPO_BLOCCO = "geometria della terra armata";
constexpr const char* GRUPPO_CARICHI = "carichi";

struct Sezione {
  const char* gruppo;  // names the section in the messages
  bool (LetturaZEF::*leggi)(const char* gruppo);
};
constexpr Sezione SEZIONI[] = {
    {"dati generali", &LetturaZEF::DatiGenerali},
    {"profilo del terreno", &LetturaZEF::ProfiloMonte},
    {"tipologie di rinforzo", &LetturaZEF::Tipologie},
    {"opzioni dei rinforzi", &LetturaZEF::OpzioniRinforzi},
    {GRUPPO_BLOCCO, &LetturaZEF::Blocco},
    {"terreni", &LetturaZEF::Terreni},
    {"stratigrafia", &LetturaZEF::Stratigrafia},
    {"falda", &LetturaZEF::Falda},
    {GRUPPO_CARICHI, &LetturaZEF::Carichi},
    {"condizioni di carico", &LetturaZEF::Condizioni},
    {"combinazioni di carico", &LetturaZEF::Combinazioni},
    {"coefficienti della normativa", &LetturaZEF::Coefficienti},
    {"opzioni di analisi", &LetturaZEF::OpzioniAnalisi},
    {"opzioni sismiche", &LetturaZEF::OpzioniSisma},
    {"maglia dei centri", &LetturaZEF::MagliaCentri},
};

bool LetturaZEF::Punti(LPointR& lista, const char* gruppo) {
  int k = 0;
  if (!Conteggio(k, gruppo)) return false;
  lista.Svuota();
  for (int i = 0; i < k; ++i) {
    PointR q;
    if (q.LeggiTesto(f_, 1) != 2) return Fallito(gruppo);
    lista.Aggiungi(q);
  }
  return true;
}

bool LetturaZEF::DatiGenerali(const char* gruppo) {
  DATI_PROGETTO& d = p_.dati;
  const size_t pos = l_.Posizione();
  if (!campi::Linea(f_, "%d %d %lf %lf %d\n", &d.tipoCalcolo, &d.normativa, &d.inclinazioneValle, &d.quotaValle,
                    &d.numeroRinforzi))
    return Fallito(gruppo);
  if (d.tipoCalcolo < 0 || d.tipoCalcolo > 1 || d.normativa < NORMATIVA_DM88_TA || d.normativa > NORMATIVA_NTC18 ||
      d.numeroRinforzi < 0)
    return NonAmmesso(pos, gruppo);
  return true;
}

bool LetturaZEF::Tipologie(const char* gruppo) {
  if (!Conteggio(nTipologie_, gruppo)) return false;
  p_.tipologie.clear();
  for (int i = 0; i < nTipologie_; ++i) {
    cTipologiaRinforzo t;
    t.InizializzaTipologia();
    if (!t.LeggiTipologiaTesto(f_, 1)) return Fallito(gruppo);
    p_.tipologie.push_back(std::move(t));
  }
  return true;
}

// Indices are checked here, so that the message names the value's own line
// rather than the one after the record.
bool LetturaZEF::Blocco(const char* gruppo) {
  const size_t posBlocco = l_.Posizione();
  cTerraArmata& b = p_.terraArmata;
  if (!b.LeggiTesto(f_, 1, SenzaVerifica, &righeBlocco_)) return Fallito(gruppo);
  const size_t posIndici = static_cast<size_t>(righeBlocco_.indici);
  const int nVertici = b.contorno.NumeroVertici();
  for (int32_t i : {b.iSommita1, b.iSommita2, b.iFondazione1, b.iFondazione2})
    if (nVertici == 0 ? i != -1 : i < 0 || i >= nVertici) return NonAmmesso(posIndici, gruppo);
  for (size_t i = 0; i < b.strati.size(); ++i)
    if (b.strati[i].terreno < 0) return NonAmmesso(static_cast<size_t>(righeBlocco_.strati[i]), gruppo);
  for (size_t i = 0; i < b.rinforzi.size(); ++i) {
    const size_t pos = static_cast<size_t>(righeBlocco_.rinforzi[i]);
    if (b.rinforzi[i].tipologia < 0 || b.rinforzi[i].tipologia >= nTipologie_) return NonAmmesso(pos, gruppo);
    if (!ComeRiletto(b.rinforzi[i].contorno)) return NonAmmesso(posBlocco, gruppo);
  }
  if (!ContornoComeRiletto(b)) return NonAmmesso(posBlocco, gruppo);
  return true;
}

bool LetturaZEF::Terreni(const char* gruppo) {
  if (!Conteggio(nTerreni_, gruppo)) return false;
  p_.terreni.clear();
  for (int i = 0; i < nTerreni_; ++i) {
    TERRENO t;
    if (!campi::Nome(f_, t.nome) || !campi::Linea(f_, " %lf  %lf  %lf  %lf  %lf  %lf\n", &t.peso, &t.pesoSaturo,
                                                   &t.fi, &t.delta, &t.coesione, &t.adesione))
      return Fallito(gruppo);
    int rgb[3] = {};
    const size_t pos = l_.Posizione();
    if (!campi::Linea(f_, "%d %d %d\n", &rgb[0], &rgb[1], &rgb[2])) return Fallito(gruppo);
    for (int c : rgb)
      if (c < 0 || c > ComponenteMassima) return NonAmmesso(pos, gruppo);
    t.colore = rgb[0] + rgb[1] * 256 + rgb[2] * 65536;
    p_.terreni.push_back(t);
  }
  // The block comes before the soils its fill layers name.
  for (size_t i = 0; i < p_.terraArmata.strati.size(); ++i)
    if (p_.terraArmata.strati[i].terreno >= nTerreni_)
      return NonAmmesso(static_cast<size_t>(righeBlocco_.strati[i]), GRUPPO_BLOCCO);
  return true;
}

bool LetturaZEF::Stratigrafia(const char* gruppo) {
  int nStrati = 0;
  if (!Conteggio(nStrati, gruppo)) return false;
  p_.strati.clear();
  for (int i = 0; i < nStrati; ++i) {
    const size_t pos = l_.Posizione();
    cSuperficie s;
    if (!s.LeggiTesto(f_, SenzaVerifica)) return Fallito(gruppo);
    // The soil is on the stratum's second line.
    if (s.terreno < 0 || s.terreno >= nTerreni_) return NonAmmesso(pos, gruppo, 1);
    p_.strati.push_back(s);
  }
  return true;
}

bool LetturaZEF::Falda(const char* gruppo) {
  DATI_PROGETTO& d = p_.dati;
  const size_t pos = l_.Posizione();
  if (!campi::Linea(f_, "%d\n", &d.faldaPresente)) return Fallito(gruppo);
  if (d.faldaPresente < 0 || d.faldaPresente > 1) return NonAmmesso(pos, gruppo);
  return Punti(p_.profiloFalda, gruppo);
}

bool LetturaZEF::Carichi(const char* gruppo) {
  int nCarichi = 0;
  if (!Conteggio(nCarichi, gruppo)) return false;
  p_.carichi.clear();
  for (int i = 0; i < nCarichi; ++i) {
    righeCarichi_.push_back(l_.Posizione());
    CaricoProfilo c;
    if (!LeggiCaricoTesto(c, f_)) return Fallito(gruppo);
    if (c.tipo < 0 || c.tipo > 1) return NonAmmesso(righeCarichi_.back(), gruppo);
    p_.carichi.push_back(c);
  }
  return true;
}

bool LetturaZEF::Condizioni(const char* gruppo) {
  if (!Conteggio(nCondizioni_, gruppo)) return false;
  p_.condizioni.clear();
  for (int i = 0; i < nCondizioni_; ++i) {
    CondizioneCarico k;
    if (!LeggiCondizioneTesto(k, f_)) return Fallito(gruppo);
    p_.condizioni.push_back(k);
  }
  // The loads come before the conditions they belong to.
  for (size_t i = 0; i < p_.carichi.size(); ++i)
    if (p_.carichi[i].condizione < 0 || p_.carichi[i].condizione >= nCondizioni_)
      return NonAmmesso(righeCarichi_[i], GRUPPO_CARICHI);
  return true;
}

bool LetturaZEF::Combinazioni(const char* gruppo) {
  int nCombinazioni = 0;
  if (!Conteggio(nCombinazioni, gruppo)) return false;
  p_.combinazioniBase.clear();
  for (int i = 0; i < nCombinazioni; ++i) {
    const size_t pos = l_.Posizione();
    cCOMBINAZIONE c;
    if (!c.LeggiTesto(f_, SenzaVerifica)) return Fallito(gruppo);
    // Each item has its own line after the heading.
    for (size_t j = 0; j < c.voci.size(); ++j)
      if (c.voci[j].condizione < 0 || c.voci[j].condizione >= nCondizioni_)
        return NonAmmesso(pos, gruppo, 1 + static_cast<int>(j));
    c.principale = -1;
    p_.combinazioniBase.push_back(std::move(c));
  }
  return true;
}

// The static set in two parts around the first part of the seismic one.
bool LetturaZEF::Coefficienti(const char* gruppo) {
  return (LeggiCoeffNormativaTesto(p_.coeffStatici, f_, 1) && LeggiCoeffNormativaTesto(p_.coeffSismici, f_, 1) &&
          LeggiCoeffNormativaTesto(p_.coeffStatici, f_, 2)) ||
         Fallito(gruppo);
}

bool LetturaZEF::MagliaCentri(const char* gruppo) {
  const size_t pos = l_.Posizione();
  if (!LeggiMagliaCentriTesto(p_.magliaCentri, f_)) return Fallito(gruppo);
  const MAGLIA_CENTRI& m = p_.magliaCentri;
  // The counts are on the record's third line.
  if (m.nx < 0 || m.nx > MASSIMO_PUNTI_MAGLIA || m.ny < 0 || m.ny > MASSIMO_PUNTI_MAGLIA)
    return NonAmmesso(pos, gruppo, 2);
  return true;
}

}  // namespace

EsitoImportazione LeggiTestoZEF(const char* dati, size_t n, Progetto& p) {
  EsitoImportazione esito;
  Lettore l(dati, n);
  FILE* f = l.File();
  LocaleC localeC;
  char primo[32] = {};
  if (!f || std::fscanf(f, "%31s", primo) != 1 || std::strcmp(primo, MagicoTestoZEF) != 0) {
    esito.nonZEF = true;
    esito.riga = 1;
    esito.messaggio = MessaggioNonZEF;
    return esito;
  }

  LetturaZEF lettura(l, p);
  for (const Sezione& s : SEZIONI) {
    if (!(lettura.*s.leggi)(s.gruppo)) {
      esito.messaggio = TestoGuasto(l, lettura.GuastoTrovato(), esito.riga);
      return esito;
    }
  }
  p.capacitaCondizioni = p.dati.numeroCondizioni = lettura.NumeroCondizioni();
  AllineaConteggi(p);
  AggiornaGeometria(p);
  ScaleCarichiAutomatiche(p);
  esito.letto = true;
  return esito;
}
