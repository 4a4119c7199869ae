#include "model/AnalisiGlobale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/Intersezioni.h"
#include "geometry/Numerica.h"
#include "geometry/Segmento.h"
#include "geometry/StrisceVerticali.h"
#include "geometry/TQVRect.h"
#include "model/PoligonoTerreno.h"
#include "model/Progetto.h"
#include "model/SuperficieScorrimento.h"

namespace {

// Least area of a slice cut from a circle or a spiral, and from a wedge.
constexpr double AREA_MINIMA_CERCHIO = 1e-5;
constexpr double AREA_MINIMA_CUNEO = 1e-10;
// Beyond this distance from the band of the strips a vertex is surely inside it.
constexpr double MARGINE_FASCIA = 1e-6;

// The share of a reinforcement's force that the base pl-pr carries. A
// reinforcement passing through a base end (within PuntiCoincidenti) gives
// half to each of the two slices that share that end; one crossing the base
// between its ends gives it whole. Both slices at a shared end judge the same
// numbers, the end and the reinforcement, so their halves always add up.
double QuotaRinforzo(const cSegmento& rinforzo, const PointR& pl, const PointR& pr) {
  PointR x;
  if (!IntersezioneRette(rinforzo.A.x, rinforzo.A.y, rinforzo.B.x, rinforzo.B.y, pl.x, pl.y, pr.x, pr.y, &x.x, &x.y))
    return 0.0;
  const PointR ab = rinforzo.B - rinforzo.A;
  for (const PointR& estremo : {pl, pr}) {
    const double u = std::clamp(ProdottoScalare(estremo - rinforzo.A, ab) / ProdottoScalare(ab, ab), 0.0, 1.0);
    if (PuntiCoincidenti(estremo, rinforzo.A + ab * u)) return 0.5;
  }
  if (!(IntersezioneSegmenti(rinforzo.A, rinforzo.B, pl, pr, &x) & SU_SEGMENTO_A)) return 0.0;
  const double t = cSegmento(pl, pr).AscissaNormalizzata(x);
  return t > 0.0 && t < 1.0 ? 1.0 : 0.0;
}

// No two vertices at no distance from each other: CercaVertice finds each vertex for itself.
bool VerticiDistinti(const cPoligono& p) {
  for (int i = 0; i < p.NumeroVertici(); ++i)
    for (int j = i + 1; j < p.NumeroVertici(); ++j)
      if ((*p[i] - *p[j]).Modulo() == 0.0) return false;
  return true;
}

}  // namespace

cAnalisiGlobale::cAnalisiGlobale(const Progetto& p) : p_(p) { Rileggi(); }

void cAnalisiGlobale::Rileggi() {
  stratiBlocco_ = StratiBlocco(p_);
  contornoBlocco_ = p_.terraArmata.contorno;
  poligonoTerreno_ = PoligonoTerrenoAnalisi(p_);
  terrenoDistinto_ = VerticiDistinti(poligonoTerreno_);
  bloccoDistinto_ = VerticiDistinti(contornoBlocco_);
  terreniProgetto_.clear();
}

void cAnalisiGlobale::MassaCerchio(cSuperficieScorrimento& s) {
  const cCerchio& c = s.cerchio;
  const cPoligono& bordo = standAlone_ ? poligonoTerreno_ : contornoBlocco_;
  const int n = s.numeroStrisce;
  // The same steps as PoligonoRacchiuso's, the polygon's room kept: the arc's
  // points one by one, then the outline from `fine` on to `inizio`, which over
  // an outline of distinct vertices steps from index to index. What they do
  // not cover goes to PoligonoRacchiuso itself.
  if (taglioGenerale_ || !c.arco || n < 1 || !(standAlone_ ? terrenoDistinto_ : bloccoDistinto_)) {
    s.poligono = c.PoligonoRacchiuso(bordo, n);
    return;
  }
  bordo_ = bordo;
  bordo_.InserisciPuntoSuLato(c.inizio);
  int k = -1;
  bordo_.InserisciPuntoSuLato(c.fine, &k);
  if (k < 0) {
    s.poligono = c.PoligonoRacchiuso(bordo, n);
    return;
  }
  cPoligono& p = s.poligono;
  if (p.ConDati()) p.Svuota();
  p.tipoAngoli = 0;
  p.soloConcavi = 1;
  p.raggioAngoli = 0.0;
  p.evidenziato = 0;
  const double partenza = c.AngoloPunto(c.inizio);
  double ampiezza = c.AngoloPunto(c.fine) - partenza;
  if (Arrotonda(ampiezza, 1e5) < 0) ampiezza += 2 * std::numbers::pi;
  const double passo = ampiezza / n;
  int usati = 0;
  constexpr double vicino = TOLL_CHIUSURA * TOLL_CHIUSURA * (1.0 + 1e-9);
  for (int i = 0; i <= n; ++i) {
    const double t = partenza + i * passo;
    const PointR q = c.centro + PointR(std::cos(t), std::sin(t)) * c.raggio;
    // An arc closing on itself takes the closing rule: left to PoligonoRacchiuso.
    if (i > 0 && (q - *p[0]).ModuloQuadro() < vicino) {
      s.poligono = c.PoligonoRacchiuso(bordo, n);
      return;
    }
    if (usati < p.NumeroVertici())
      *p[usati] = q;
    else
      p.AggiungiVertice(q, 0);
    ++usati;
  }
  // The room left from before goes, the last first.
  for (int m = p.NumeroVertici(); m > usati; --m) p.RimuoviVertice(m - 1);
  const int m = bordo_.NumeroVertici();
  PointR Q = c.fine;
  for (int passi = 0; !PuntiCoincidenti(Q, c.inizio); ++passi) {
    if (passi > m) {
      p.Svuota();
      return;
    }
    p.AggiungiVerticeDistanziato(Q, 0);
    k = k + 1 < m ? k + 1 : 0;
    Q = *bordo_[k];
  }
  if (p.NumeroVertici() < 3) p.Svuota();
}

std::vector<cStriscia>& cAnalisiGlobale::Calcola(cSuperficieScorrimento& s, int combinazione) {
  return AnalizzaSuperficie(s.codice == CODICE_ISOLATA, s, combinazione);
}

cAnalisiGlobale::TerrenoCalcolato* cAnalisiGlobale::VoceTerreno(int terreno) {
  if (terreno < 0 || terreno >= static_cast<int>(p_.terreni.size())) return nullptr;
  if (terreniProgetto_.size() != p_.terreni.size()) {
    terreniProgetto_.clear();
    terreniProgetto_.resize(p_.terreni.size());
  }
  TerrenoCalcolato& voce = terreniProgetto_[static_cast<size_t>(terreno)];
  if (voce.stato == TerrenoCalcolato::DA_FARE) {
    FattoriTerreno f;
    // A combination of unknown kind says so at every use: such a soil is not kept.
    voce.stato = CoefficientiParzialiTerreno(p_, combinazione_, terreno, f) ? TerrenoCalcolato::FATTO
                                                                           : TerrenoCalcolato::OGNI_VOLTA;
    if (voce.stato == TerrenoCalcolato::FATTO) ParametriTerrenoProgetto(p_, voce.terreno, terreno, combinazione_);
  }
  return &voce;
}

bool cAnalisiGlobale::TerrenoProgetto(int terreno, TERRENO& t) {
  const TerrenoCalcolato* voce = VoceTerreno(terreno);
  if (!voce) return false;
  if (voce->stato == TerrenoCalcolato::OGNI_VOLTA) return ParametriTerrenoProgetto(p_, t, terreno, combinazione_);
  t = voce->terreno;
  return true;
}

const TERRENO* cAnalisiGlobale::TerrenoTenuto(int terreno) {
  const TerrenoCalcolato* voce = VoceTerreno(terreno);
  return voce && voce->stato == TerrenoCalcolato::FATTO ? &voce->terreno : nullptr;
}

AmbienteStriscia cAnalisiGlobale::Ambiente() {
  AmbienteStriscia a;
  const Progetto& p = p_;
  // The design soils worked out for the last surface serve the next one of the same combination.
  if (combinazioneTerreni_ != combinazione_) terreniProgetto_.clear();
  combinazioneTerreni_ = combinazione_;
  a.terrenoProgetto = [this](int terreno, int, TERRENO& t) { return TerrenoProgetto(terreno, t); };
  // The soils the slices can meet are worked out now, to be read in place.
  tenuti_.assign(p.terreni.size(), nullptr);
  auto tieni = [this](int terreno) {
    if (terreno >= 0 && static_cast<size_t>(terreno) < tenuti_.size())
      tenuti_[static_cast<size_t>(terreno)] = TerrenoTenuto(terreno);
  };
  for (const cSuperficie& strato : stratiInUso_) tieni(strato.terreno);
  if (!moltiplicatori_.empty()) {
    const std::vector<MoltiplicatoreCarico>& m = moltiplicatori_;
    a.carichi = [&p, &m](const PointR& sx, const PointR& dx) { return CarichiStriscia(p.carichi, sx, dx, m); };
  }
  a.contornoBlocco = &contornoBlocco_;
  a.terrenoRiempimento = p.terraArmata.strati.empty() ? -1 : p.terraArmata.strati.front().terreno;
  tieni(a.terrenoRiempimento);
  a.terreniTenuti = tenuti_;
  return a;
}

std::vector<cStriscia>& cAnalisiGlobale::AnalizzaSuperficie(int standAlone, cSuperficieScorrimento& s,
                                                            int combinazione) {
  standAlone_ = standAlone;
  combinazione_ = combinazione;
  fsTrovato_ = 0.0;
  if (standAlone_)
    stratiInUso_ = p_.strati;
  else
    stratiInUso_ = stratiBlocco_;
  if (s.tipo == SUPERFICIE_CERCHIO) MassaCerchio(s);
  if (standAlone_) {
    CalcolaFs(s);
    return s.strisce;
  }
  return CalcolaStrisce(s);
}

std::vector<cStriscia>& cAnalisiGlobale::CreaStrisce(cSuperficieScorrimento& s, const cPoligono* poligono) {
  moltiplicatori_.clear();
  if (!p_.carichi.empty()) moltiplicatori_ = MoltiplicatoriCarichi(p_, combinazione_);

  const int n = std::clamp(s.numeroStrisce, 0, MASSIMO_STRISCE);
  const bool strisceFisse = s.tipo == SUPERFICIE_CERCHIO || s.tipo == SUPERFICIE_SPIRALE;
  s.strisce.resize(static_cast<size_t>(n));
  // Fresh slices; their outlines, replaced below, keep their room for the cut.
  // The strips of a circle or a spiral are cut into the outlines in place, and
  // the slices made new there.
  if (!strisceFisse || taglioGenerale_)
    for (cStriscia& striscia : s.strisce) {
      cPoligono contorno = std::move(striscia.contorno);
      striscia = cStriscia();
      striscia.contorno = std::move(contorno);
    }
  const cPoligono& taglio = poligono ? *poligono : s.poligono;
  const int slot = s.IndiceCombinazione(combinazione_);
  const double fs = slot >= 0 && slot < static_cast<int>(s.fs.size()) ? s.fs[static_cast<size_t>(slot)] : 0.0;
  std::span<const PointR> falda;
  if (p_.dati.faldaPresente) falda = {p_.profiloFalda.Dati(), static_cast<size_t>(p_.profiloFalda.Numero())};
  AmbienteStriscia ambiente = Ambiente();
  if (taglioGenerale_) ambiente.terreniTenuti = {};
  const double h = s.altezzaStrisce;

  auto carica = [&](cStriscia& striscia, double F) {
    if (!striscia.Vuota())
      striscia.Caratteristiche(ambiente, standAlone_, stratiInUso_, combinazione_, falda, 1.0, F, !taglioGenerale_);
  };

  if (strisceFisse) {
    // Every strip shares the horizontal cut of the rectangle of TagliaRettangolo:
    // it is made once, and the strips' sides are cut in one pass over it.
    const double w = s.larghezzaStrisce, basso = s.P1.y - 2.0 * h, alto = s.P1.y + 2.0 * h;
    // A mass well inside the band, with nothing to clean, comes out of that cut as it went in.
    const bool dentro = std::all_of(taglio.Vertici(), taglio.Vertici() + taglio.NumeroVertici(), [&](const PointR& v) {
      return v.y > basso + MARGINE_FASCIA && v.y < alto - MARGINE_FASCIA;
    });
    // The strips read the vertices alone, so such a mass is cut as it is.
    const bool intatto = !taglioGenerale_ && dentro && taglio.NumeroVertici() >= 3 && SenzaDoppiNePunte(taglio);
    cPoligono tagliata;
    if (!intatto) tagliata = taglio.TagliaStriscia({s.P1.x, basso}, {s.P1.x + 1.0, basso}, alto - basso);
    const cPoligono& fascia = intatto ? taglio : tagliata;
    if (!taglioGenerale_) {
      contorni_.clear();
      for (cStriscia& striscia : s.strisce) contorni_.push_back(&striscia.contorno);
      TagliaStrisceVerticali(fascia, s.P1.x, w, basso, alto, contorni_, intatto);
      for (cStriscia& striscia : s.strisce) {
        // The slice's own area is the one the least area is judged by.
        InizializzaSulContorno(striscia);
        if (!striscia.Vuota() && striscia.area < AREA_MINIMA_CERCHIO) InizializzaStriscia(striscia, cPoligono());
        carica(striscia, fs);
      }
      return s.strisce;
    }
    pezzi_.resize(s.strisce.size());
    double x = s.P1.x;
    for (cPoligono& pezzo : pezzi_) {
      pezzo = fascia.TagliaStriscia({x + w, basso}, {x + w, alto}, w);
      x += w;
    }
    for (size_t i = 0; i < s.strisce.size(); ++i) {
      cPoligono& pezzo = pezzi_[i];
      if (pezzo.NumeroVertici() < 3) pezzo.Svuota();
      // The slice's own area is the one the least area is judged by. The
      // outlines change places: the slice's old one is the next cut's room.
      cStriscia& striscia = s.strisce[i];
      std::swap(striscia.contorno, pezzo);
      InizializzaStriscia(striscia, std::move(striscia.contorno));
      if (!striscia.Vuota() && striscia.area < AREA_MINIMA_CERCHIO) InizializzaStriscia(striscia, cPoligono());
      carica(striscia, fs);
    }
  } else if (s.tipo == SUPERFICIE_CUNEO || s.tipo == SUPERFICIE_DOPPIO_CUNEO) {
    std::vector<cStriscia> tenute;
    for (int i = 0; i < n && i + 1 < s.valori.Numero(); ++i) {
      const TQVRect r(*s.valori[i], s.P1.y - 2.0 * h, *s.valori[i + 1], s.P2.y + 2.0 * h);
      cPoligono pezzo = taglio.TagliaRettangolo(r, AREA_MINIMA_CUNEO);
      if (pezzo.Vuoto()) continue;
      tenute.emplace_back();
      InizializzaStriscia(tenute.back(), std::move(pezzo));
      carica(tenute.back(), 0.0);
    }
    s.strisce = std::move(tenute);
    s.numeroStrisce = static_cast<int>(s.strisce.size());
  } else {
    s.strisce.clear();
  }
  return s.strisce;
}

std::vector<cStriscia>& cAnalisiGlobale::CalcolaStrisce(cSuperficieScorrimento& s) {
  CoefficientiSismiciCombinazione(p_, combinazione_, kh_, kv_);
  CreaStrisce(s);
  if (standAlone_)
    for (cStriscia& striscia : s.strisce)
      if (!striscia.Vuota()) ForzeRinforziStriscia(s, striscia);
  for (cStriscia& striscia : s.strisce) striscia.ForzeInerziali(kh_, kv_);
  return s.strisce;
}

double cAnalisiGlobale::CalcolaFs(cSuperficieScorrimento& s) {
  CalcolaStrisce(s);
  fsTrovato_ = 0.0;
  if (!standAlone_ && s.tipo == SUPERFICIE_SPIRALE) return fsTrovato_ = SpiraleLogaritmica(s, s.codice);
  switch (p_.opzioniAnalisi.metodoStabilita) {
    case 0:
      fsTrovato_ = Fellenius(s);
      break;
    case 1:
      fsTrovato_ = Bishop(s);
      break;
    case 2: {
      int stato = 0;
      Janbu(s, -1, 0.0, 0.0, fsTrovato_, stato);
      break;
    }
    default:
      break;
  }
  return fsTrovato_;
}

void cAnalisiGlobale::ForzeRinforziStriscia(const cSuperficieScorrimento& s, cStriscia& striscia) {
  if (p_.terraArmata.rinforzi.empty()) return;
  const PointR pl = striscia.PuntoBase1(), pr = striscia.PuntoBase2();
  const PointR t = striscia.DirezioneBase(), n = striscia.NormaleBase();
  const std::vector<cRinforzo>& rinforzi = p_.terraArmata.rinforzi;
  for (size_t k = 0; k < rinforzi.size(); ++k) {
    const cSegmento seg = rinforzi[k].Segmento();
    if (seg.Degenere()) continue;
    const double quota = QuotaRinforzo(seg, pl, pr);
    if (quota == 0.0) continue;
    const PointR d = seg.Direzione();
    const double T = ForzaRinforzo(s, static_cast<int>(k));
    striscia.TRinforzi += Max(T * ProdottoScalare(t, d) * quota, 0.0);
    striscia.NRinforzi += Max(T * ProdottoScalare(n, d) * quota, 0.0);
  }
}

double cAnalisiGlobale::ForzaRinforzo(const cSuperficieScorrimento& s, int k, double* momento) {
  if (momento) *momento = 0.0;
  const cTerraArmata& blocco = p_.terraArmata;
  if (k < 0 || k >= blocco.NumeroRinforzi()) return 0.0;
  const cRinforzo& r = blocco.rinforzi[static_cast<size_t>(k)];
  double La = 0.0;
  if (s.HaRisultatiRinforzi()) {
    const RisultatoRinforzoSuperficie* ris = s.RisultatoRinforzo(s.IndiceCombinazione(combinazione_), k);
    if (ris) La = ris->lunghezzaLibera;
  } else {
    int numero = 0;
    const auto punti = s.IntersezioniRetta(r.inizio, r.inizio + PointR(r.L, 0.0), &numero, p_.dati.lunghezzaRinforzi);
    if (numero > 0) La = (punti[1] - r.inizio).Modulo();
  }
  if (La < 0.0) return 0.0;
  double sfilamento = 0.0, scorrimento = 0.0;
  ResistenzaSfilamento(p_, stratiBlocco_, k, La, combinazione_, sfilamento, scorrimento);
  const int tipo = r.tipologia;
  const double resistenza =
      tipo >= 0 && tipo < static_cast<int>(p_.tipologie.size()) ? p_.tipologie[static_cast<size_t>(tipo)].LTDSP : 0.0;
  const double T = Min(sfilamento, resistenza);
  const double braccio = s.Centro().y - r.y;
  if (static_cast<size_t>(k) < forzeRinforzi_.size()) {
    forzeRinforzi_[static_cast<size_t>(k)] = T;
    momentiRinforzi_[static_cast<size_t>(k)] = T * braccio;
  }
  if (momento) *momento = T * braccio;
  return T;
}

double cAnalisiGlobale::SommaForzeRinforzi(cSuperficieScorrimento& s, int rinforzo, double* momenti) {
  if (momenti) *momenti = 0.0;
  const double y1 = Min(s.P1.y, s.P2.y), y2 = Max(s.P1.y, s.P2.y);
  const int slot = s.IndiceCombinazione(combinazione_);
  double somma = 0.0;
  const int n = Min(rinforzo, p_.terraArmata.NumeroRinforzi());
  for (int k = 0; k < n; ++k) {
    const double z = p_.terraArmata.rinforzi[static_cast<size_t>(k)].y;
    if (z < y1 || z > y2) continue;
    double m = 0.0;
    const double T = ForzaRinforzo(s, k, &m);
    if (RisultatoRinforzoSuperficie* x = s.rinforzi.Risultato(slot, k)) x->resistenzaDisponibile = T;
    somma += T;
    if (momenti) *momenti += m;
  }
  return somma;
}

void CalcolaSuperficie(const Progetto& p, cSuperficieScorrimento& s, int combinazione) {
  s.LiberaStrisce();
  cAnalisiGlobale(p).Calcola(s, combinazione);
}

cPoligono MassaScorrimento(const Progetto& p, const cSuperficieScorrimento& s) {
  if (s.tipo != SUPERFICIE_CERCHIO || !s.poligono.Vuoto()) return s.poligono;
  // As the analysis closes it (MassaCerchio): against the ground alone, within the block otherwise.
  const bool isolata = s.codice == CODICE_ISOLATA;
  return s.cerchio.PoligonoRacchiuso(isolata ? PoligonoTerrenoAnalisi(p) : p.terraArmata.contorno, s.numeroStrisce);
}

void cSuperficieScorrimento::Calcola(int combinazione) { CalcolaSuperficie(ProgettoCorrente, *this, combinazione); }
