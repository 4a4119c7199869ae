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

  std::optional<Guasto> guasto;
  auto fallito = [&](const char* gruppo) {
    guasto = Guasto{Tipo::Lettura, l.Posizione(), gruppo, 0};
    return false;
  };
  auto nonAmmesso = [&](size_t pos, const char* gruppo, int righeDopo = 0) {
    guasto = Guasto{Tipo::Valore, pos, gruppo, righeDopo};
    return false;
  };
  // A count takes no room on its word: each item takes at least a byte of
  // what is left, so a larger count cannot be true.
  auto conteggio = [&](int& k, const char* gruppo) {
    const size_t pos = l.Posizione();
    if (!campi::Linea(f, "%d\n", &k)) return fallito(gruppo);
    if (k < 0 || static_cast<size_t>(k) > l.Restanti()) return nonAmmesso(pos, gruppo);
    return true;
  };
  auto punti = [&](LPointR& lista, const char* gruppo) {
    int k = 0;
    if (!conteggio(k, gruppo)) return false;
    lista.Svuota();
    for (int i = 0; i < k; ++i) {
      PointR q;
      if (q.LeggiTesto(f, 1) != 2) return fallito(gruppo);
      lista.Aggiungi(q);
    }
    return true;
  };

  DATI_PROGETTO& d = p.dati;
  int nTipologie = 0, nTerreni = 0, nStrati = 0, nCarichi = 0, nCondizioni = 0, nCombinazioni = 0;
  std::vector<size_t> righeCarichi;
  size_t posBlocco = 0;
  cTerraArmata::RigheTesto righeBlocco;
  const bool letto = [&] {
    const char* gruppo = "dati generali";
    size_t pos = l.Posizione();
    if (!campi::Linea(f, "%d %d %lf %lf %d\n", &d.tipoCalcolo, &d.normativa, &d.inclinazioneValle, &d.quotaValle,
                      &d.numeroRinforzi))
      return fallito(gruppo);
    if (d.tipoCalcolo < 0 || d.tipoCalcolo > 1 || d.normativa < NORMATIVA_DM88_TA || d.normativa > NORMATIVA_NTC18 ||
        d.numeroRinforzi < 0)
      return nonAmmesso(pos, gruppo);

    if (!punti(p.profiloMonte, "profilo del terreno")) return false;

    gruppo = "tipologie di rinforzo";
    if (!conteggio(nTipologie, gruppo)) return false;
    p.tipologie.clear();
    for (int i = 0; i < nTipologie; ++i) {
      cTipologiaRinforzo t;
      t.InizializzaTipologia();
      if (!t.LeggiTipologiaTesto(f, 1)) return fallito(gruppo);
      p.tipologie.push_back(std::move(t));
    }
    if (!LeggiOpzioniRinforziTesto(p.opzioniRinforzi, f)) return fallito("opzioni dei rinforzi");

    // Indices are checked here, so that the message names the value's own
    // line rather than the one after the record.
    gruppo = "geometria della terra armata";
    posBlocco = l.Posizione();
    cTerraArmata& b = p.terraArmata;
    if (!b.LeggiTesto(f, 1, SenzaVerifica, &righeBlocco)) return fallito(gruppo);
    const size_t posIndici = static_cast<size_t>(righeBlocco.indici);
    const int nVertici = b.contorno.NumeroVertici();
    for (int32_t i : {b.iSommita1, b.iSommita2, b.iFondazione1, b.iFondazione2})
      if (nVertici == 0 ? i != -1 : i < 0 || i >= nVertici) return nonAmmesso(posIndici, gruppo);
    for (size_t i = 0; i < b.strati.size(); ++i)
      if (b.strati[i].terreno < 0) return nonAmmesso(static_cast<size_t>(righeBlocco.strati[i]), gruppo);
    for (size_t i = 0; i < b.rinforzi.size(); ++i) {
      const size_t pos = static_cast<size_t>(righeBlocco.rinforzi[i]);
      if (b.rinforzi[i].tipologia < 0 || b.rinforzi[i].tipologia >= nTipologie) return nonAmmesso(pos, gruppo);
      if (!ComeRiletto(b.rinforzi[i].contorno)) return nonAmmesso(posBlocco, gruppo);
    }
    if (!ContornoComeRiletto(b)) return nonAmmesso(posBlocco, gruppo);

    gruppo = "terreni";
    if (!conteggio(nTerreni, gruppo)) return false;
    p.terreni.clear();
    for (int i = 0; i < nTerreni; ++i) {
      TERRENO t;
      if (!campi::Nome(f, t.nome) || !campi::Linea(f, " %lf  %lf  %lf  %lf  %lf  %lf\n", &t.peso, &t.pesoSaturo,
                                                  &t.fi, &t.delta, &t.coesione, &t.adesione))
        return fallito(gruppo);
      int rgb[3] = {};
      pos = l.Posizione();
      if (!campi::Linea(f, "%d %d %d\n", &rgb[0], &rgb[1], &rgb[2])) return fallito(gruppo);
      for (int c : rgb)
        if (c < 0 || c > ComponenteMassima) return nonAmmesso(pos, gruppo);
      t.colore = rgb[0] + rgb[1] * 256 + rgb[2] * 65536;
      p.terreni.push_back(t);
    }
    // The block comes before the soils its fill layers name.
    for (size_t i = 0; i < p.terraArmata.strati.size(); ++i)
      if (p.terraArmata.strati[i].terreno >= nTerreni)
        return nonAmmesso(static_cast<size_t>(righeBlocco.strati[i]), "geometria della terra armata");

    gruppo = "stratigrafia";
    if (!conteggio(nStrati, gruppo)) return false;
    p.strati.clear();
    for (int i = 0; i < nStrati; ++i) {
      pos = l.Posizione();
      cSuperficie s;
      if (!s.LeggiTesto(f, SenzaVerifica)) return fallito(gruppo);
      // The soil is on the stratum's second line.
      if (s.terreno < 0 || s.terreno >= nTerreni) return nonAmmesso(pos, gruppo, 1);
      p.strati.push_back(s);
    }

    gruppo = "falda";
    pos = l.Posizione();
    if (!campi::Linea(f, "%d\n", &d.faldaPresente)) return fallito(gruppo);
    if (d.faldaPresente < 0 || d.faldaPresente > 1) return nonAmmesso(pos, gruppo);
    if (!punti(p.profiloFalda, gruppo)) return false;

    gruppo = "carichi";
    if (!conteggio(nCarichi, gruppo)) return false;
    p.carichi.clear();
    for (int i = 0; i < nCarichi; ++i) {
      righeCarichi.push_back(l.Posizione());
      CaricoProfilo c;
      if (!LeggiCaricoTesto(c, f)) return fallito(gruppo);
      if (c.tipo < 0 || c.tipo > 1) return nonAmmesso(righeCarichi.back(), gruppo);
      p.carichi.push_back(c);
    }

    gruppo = "condizioni di carico";
    if (!conteggio(nCondizioni, gruppo)) return false;
    p.condizioni.clear();
    for (int i = 0; i < nCondizioni; ++i) {
      CondizioneCarico k;
      if (!LeggiCondizioneTesto(k, f)) return fallito(gruppo);
      p.condizioni.push_back(k);
    }
    // The loads come before the conditions they belong to.
    for (size_t i = 0; i < p.carichi.size(); ++i)
      if (p.carichi[i].condizione < 0 || p.carichi[i].condizione >= nCondizioni)
        return nonAmmesso(righeCarichi[i], "carichi");

    gruppo = "combinazioni di carico";
    if (!conteggio(nCombinazioni, gruppo)) return false;
    p.combinazioniBase.clear();
    for (int i = 0; i < nCombinazioni; ++i) {
      pos = l.Posizione();
      cCOMBINAZIONE c;
      if (!c.LeggiTesto(f, SenzaVerifica)) return fallito(gruppo);
      // Each item has its own line after the heading.
      for (size_t j = 0; j < c.voci.size(); ++j)
        if (c.voci[j].condizione < 0 || c.voci[j].condizione >= nCondizioni)
          return nonAmmesso(pos, gruppo, 1 + static_cast<int>(j));
      c.principale = -1;
      p.combinazioniBase.push_back(std::move(c));
    }

    gruppo = "coefficienti della normativa";
    if (!LeggiCoeffNormativaTesto(p.coeffStatici, f, 1) || !LeggiCoeffNormativaTesto(p.coeffSismici, f, 1) ||
        !LeggiCoeffNormativaTesto(p.coeffStatici, f, 2))
      return fallito(gruppo);
    if (!LeggiOpzioniAnalisiTesto(p.opzioniAnalisi, f, 1)) return fallito("opzioni di analisi");
    if (!LeggiOpzioniSismaTesto(p.opzioniSisma, f)) return fallito("opzioni sismiche");

    gruppo = "maglia dei centri";
    pos = l.Posizione();
    if (!LeggiMagliaCentriTesto(p.magliaCentri, f)) return fallito(gruppo);
    const MAGLIA_CENTRI& m = p.magliaCentri;
    // The counts are on the record's third line.
    if (m.nx < 0 || m.nx > MASSIMO_PUNTI_MAGLIA || m.ny < 0 || m.ny > MASSIMO_PUNTI_MAGLIA)
      return nonAmmesso(pos, gruppo, 2);
    return true;
  }();

  if (!letto) {
    esito.messaggio = TestoGuasto(l, *guasto, esito.riga);
    return esito;
  }
  p.capacitaCondizioni = p.dati.numeroCondizioni = nCondizioni;
  AllineaConteggi(p);
  AggiornaGeometria(p);
  ScaleCarichiAutomatiche(p);
  esito.letto = true;
  return esito;
}
