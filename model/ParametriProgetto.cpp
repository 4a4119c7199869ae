/*
 * Turns the project's data into the design values of one load combination: seismic coefficients,
 * factored soils, load multipliers, stresses in the block, pull-out strengths and required safety
 * factors. The functions take the combination by index, and an index out of range gives neutral
 * results rather than an error. The soil path runs from the partial factors to the design soil,
 * from there to the vertical stress at a point, and from the stress to the strength along a
 * reinforcement. Loads take a separate path, from multipliers per load to the resultants on one
 * strip. The project is only read.
 */
#include "model/ParametriProgetto.h"

#include <cmath>

#include "geometry/Intersezioni.h"
#include "geometry/Lunghezze.h"
#include "geometry/Numerica.h"
#include "geometry/Poligono.h"
#include "model/Progetto.h"
#include "platform/Messaggi.h"

namespace {

constexpr double GRADI = 0.017453292519943295;
// Steps over a reinforcement's anchored length.
constexpr int PASSI_SFILAMENTO = 20;

// Returns a pointer into the project's own vector, so it must not outlive a change to that vector.
// Callers test for null.
const cCOMBINAZIONE* Combinazione(const Progetto& p, int c) {
  if (c < 0 || c >= static_cast<int>(p.combinazioniCalcolo.size())) return nullptr;
  return &p.combinazioniCalcolo[static_cast<size_t>(c)];
}

const CoeffNormativa& Insieme(const Progetto& p, const cCOMBINAZIONE& c) {
  return c.sismica ? p.coeffSismici : p.coeffStatici;
}

// The point moved onto the weighted mean with a new part; left where it is
// when the weights cancel.
void MediaPesata(PointR* punto, double pesoPrima, const PointR& nuovo, double pesoNuovo) {
  if (!punto) return;
  // `pesoPrima` is the total before the new part, so callers update their sum only after this
  // call. Weight 10 at x = 1 joined by 30 at x = 3 gives (10 + 90) / 40 = 2.5.
  const double somma = pesoPrima + pesoNuovo;
  if (somma != 0.0) *punto = (*punto * pesoPrima + nuovo * pesoNuovo) / somma;
}

double IntensitaIn(const CaricoProfilo& c, double x) {
  const double lunghezza = c.xf - c.xi;
  // A load without length has no slope, and the division below would be by zero.
  if (lunghezza == 0.0) return c.qi;
  return c.qi + (c.qf - c.qi) * (x - c.xi) / lunghezza;
}

}  // namespace

void CoefficientiSismiciCombinazione(const Progetto& p, int combinazione, double& kh, double& kv) {
  kh = kv = 0.0;
  const cCOMBINAZIONE* c = Combinazione(p, combinazione);
  if (!c) return;
  const double s = c->sismica ? 1.0 : 0.0;
  // Under these codes kv stays 0 and the kind of combination plays no part.
  if (p.dati.normativa <= NORMATIVA_DM88_SL) {
    kh = s * p.opzioniAnalisi.coeffIntensitaSismica * 0.01;
    return;
  }
  kh = s * 0.01 * CalcolaKh(p.opzioniSisma, c->tipo, p.dati.normativa, p.opzioniAnalisi);
  // Raised before kv is derived, so the vertical part grows too: 6 percent gives kh 0.06, then
  // 0.09, and with a ratio of 0.5 and a sign of 1 kv is 0.045.
  if (p.dati.normativa == NORMATIVA_NTC18 && c->tipo == COMBINAZIONE_EQU) kh *= 1.5;
  kv = kh * p.opzioniSisma.rapportoVerticale * c->segnoVerticale;
}

// Kind 2 selects the SLU product. The result stays in percent and does not depend on any
// combination being seismic.
double CalcolaKhSLU(const Progetto& p) { return CalcolaKh(p.opzioniSisma, 2, p.dati.normativa, p.opzioniAnalisi); }

bool CoefficientiParzialiTerreno(const Progetto& p, int combinazione, int terreno, FattoriTerreno& f) {
  f = FattoriTerreno();
  const cCOMBINAZIONE* c = Combinazione(p, combinazione);
  if (!c) return true;
  const CoeffNormativa& k = Insieme(p, *c);
  // A friction angle of exactly 0 marks undrained soil, whose cohesion takes the Cu factor. An
  // index out of range counts as drained.
  const bool nonDrenato = terreno >= 0 && terreno < static_cast<int>(p.terreni.size()) &&
                          p.terreni[static_cast<size_t>(terreno)].fi == 0.0;
  const bool ntc18 = p.dati.normativa == NORMATIVA_NTC18;
  using F = CoeffNormativa;
  switch (c->tipo) {
    case 1:
    case 2:
      // The order is unfavourable weight, favourable weight, tangent of the friction angle,
      // cohesion.
      f = {k[F::G1sfavA1], k[F::G1favA1], k[F::TanPhiM1], k[nonDrenato ? F::CuM1 : F::CoesioneM1]};
      return true;
    case 3:
    case COMBINAZIONE_STAB:
      f = {k[F::G1sfavA2], k[F::G1favA2], k[F::TanPhiM2], k[nonDrenato ? F::CuM2 : F::CoesioneM2]};
      return true;
    case COMBINAZIONE_EQU: {
      // N.T.C. 2018 checks EQU with the M1 soil factors, the other codes with M2; the angle in the
      // next statement follows the same choice.
      const int coes = nonDrenato ? (ntc18 ? F::CuM1 : F::CuM2) : (ntc18 ? F::CoesioneM1 : F::CoesioneM2);
      f = {k[F::G1sfavEQU], k[F::G1favEQU], k[ntc18 ? F::TanPhiM1 : F::TanPhiM2], k[coes]};
      return true;
    }
    case 7:
      f = {k[F::GsfavDM96], k[F::GfavDM96], 1.0, 1.0};
      return true;
    case 0:
    case 4:
    case 5:
    case 6:
      return true;
    // Here `f` still holds its initial values, and the false result lets the caller report the
    // unknown kind.
    default:
      return false;
  }
}

bool ParametriTerrenoProgetto(const Progetto& p, TERRENO& progetto, int terreno, int combinazione) {
  if (terreno < 0 || terreno >= static_cast<int>(p.terreni.size())) return false;
  FattoriTerreno f;
  // After the message the work goes on with the initial factors, so the soil is still filled in.
  if (!CoefficientiParzialiTerreno(p, combinazione, terreno, f)) Messaggio(MESSAGGIO_TIPO_COMBINAZIONE);
  progetto = p.terreni[static_cast<size_t>(terreno)];
  progetto.peso *= f.gammaSfav;
  progetto.pesoSaturo *= f.gammaSfav;
  // A zero factor leaves nothing to divide by: the value is then taken as it stands.
  auto angolo = [&](double gradi) {
    // The factor divides the tangent, not the angle: 30 degrees with 1.25 gives atan(0.577 /
    // 1.25), about 24.8 degrees.
    return f.phi != 0.0 ? std::atan(std::tan(gradi * GRADI) / f.phi) / GRADI : gradi;
  };
  progetto.fi = angolo(progetto.fi);
  progetto.delta = angolo(progetto.delta);
  if (f.coesione != 0.0) {
    progetto.coesione /= f.coesione;
    progetto.adesione /= f.coesione;
  }
  return true;
}

std::vector<MoltiplicatoreCarico> MoltiplicatoriCarichi(const Progetto& p, int combinazione) {
  std::vector<MoltiplicatoreCarico> v;
  const cCOMBINAZIONE* c = Combinazione(p, combinazione);
  if (!c) return v;
  const FattoriParziali f = CoefficientiParziali(*c, p.coeffStatici, p.coeffSismici);
  for (const VoceCombinazione& voce : c->voci) {
    if (voce.condizione < 0 || voce.condizione >= static_cast<int>(p.condizioni.size())) continue;
    const double m =
        voce.coefficiente * CoefficienteParziale(p.condizioni[static_cast<size_t>(voce.condizione)], voce.favorevole, f);
    // A load gets one entry for each item naming its condition. Repeated entries are not merged;
    // CarichiStriscia adds them up.
    for (size_t i = 0; i < p.carichi.size(); ++i)
      if (p.carichi[i].condizione == voce.condizione)
        v.push_back({static_cast<int>(i), Arrotonda(m, 10000.0)});
  }
  return v;
}

PointR CarichiStriscia(std::span<const CaricoProfilo> carichi, const PointR& sinistra, const PointR& destra,
                       std::span<const MoltiplicatoreCarico> moltiplicatori, PointR* puntoV, PointR* puntoH) {
  double qh = 0.0, qv = 0.0;
  if (puntoV) *puntoV = PointR();
  if (puntoH) *puntoH = PointR();
  const double xl = sinistra.x, xr = destra.x;
  const int mmL = Arrotonda(xl, SCALA_MILLIMETRI), mmR = Arrotonda(xr, SCALA_MILLIMETRI);
  for (const MoltiplicatoreCarico& mc : moltiplicatori) {
    if (mc.carico < 0 || mc.carico >= static_cast<int>(carichi.size())) continue;
    const CaricoProfilo& c = carichi[static_cast<size_t>(mc.carico)];
    const double m = mc.Valore();
    if (c.tipo == 1) {
      const int mmX = Arrotonda(c.x, SCALA_MILLIMETRI);
      // The strip includes its left edge but not its right, so a load at x = 2 counts once between
      // the strips 1-2 and 2-3. Comparing whole millimetres keeps rounding noise from moving it
      // across.
      if (mmX < mmL || mmX >= mmR) continue;
      if (c.fv != 0.0) {
        // The mean needs the sum without this load, so it comes before the addition.
        MediaPesata(puntoV, qv, {c.x, 0.0}, c.fv * m);
        qv += c.fv * m;
      }
      if (c.fh != 0.0) {
        MediaPesata(puntoH, qh, {c.x, 0.0}, c.fh * m);
        qh += c.fh * m;
      }
      continue;
    }
    if (!(mmL < Arrotonda(c.xf, SCALA_MILLIMETRI) && Arrotonda(c.xi, SCALA_MILLIMETRI) < mmR)) continue;
    // Only the part over the strip counts. Its end intensities are interpolated on the full load,
    // not on the clipped piece.
    const double a = Max(c.xi, xl), b = Min(c.xf, xr);
    const double qa = IntensitaIn(c, a) * m, qb = IntensitaIn(c, b) * m;
    const double somma = qa + qb;
    const double area = somma * (b - a) / 2.0;
    PointR g((a + b) / 2.0, 0.0);
    if (somma != 0.0) {
      // Centroid of the trapezoid: from a = 0 to b = 3 with 10 and 20, the area is 45 and x is 3 *
      // 50 / 90 = 1.67. The height g.y is in units of intensity, 700 / 90 = 7.78.
      g.x = a + (b - a) * (qa + 2.0 * qb) / (3.0 * somma);
      g.y = (qa * qa + qa * qb + qb * qb) / (3.0 * somma);
    }
    // While the total is not positive the point stays where it was, since a mean with such weights
    // could fall outside the loads.
    if (qv + area > 0.0) MediaPesata(puntoV, qv, g, area);
    qv += area;
  }
  return {qh, qv};
}

double QuotaTerrenoSopra(const cPoligono& poligono, const PointR& p) {
  double somma = 0.0;
  int trovate = 0;
  // Probes 0.1 to either side, because a point on a vertical face has the block on one side only.
  // When both probes succeed their heights are averaged: 5.0 and 5.2 give 5.1.
  for (const double dx : {-0.1, 0.1}) {
    const PointR q(p.x + dx, p.y);
    if (!poligono.PuntoInterno(q, 1)) continue;
    std::vector<PointR> incroci;
    // The vertical probe reaches 100 up and down, so an outline top further above the point is not
    // found.
    if (poligono.IntersezioniSegmento(q + PointR(0.0, 100.0), q - PointR(0.0, 100.0), &incroci) == 0) continue;
    double alto = -1e20;
    for (const PointR& i : incroci) alto = Max(alto, i.y);
    // An outline lying wholly below the point, to the centimetre, says nothing about the ground
    // above it.
    if (Arrotonda(alto, SCALA_CENTIMETRI) < Arrotonda(p.y, SCALA_CENTIMETRI)) continue;
    somma += alto;
    ++trovate;
  }
  return trovate ? somma / trovate : p.y;
}

double TensioneVerticale(const Progetto& p, std::span<const cSuperficie> strati, const cPoligono& blocco,
                         const PointR& punto, int combinazione, TERRENO& terreno, int* indice) {
  const double yTop = QuotaTerrenoSopra(blocco, punto);
  double sigma = 0.0, precedente = yTop;
  bool trovato = false;
  // Each boundary is taken as the base of its stratum, and the strata must come from the top down.
  // Top at 10, bases at 6 and 0, weights 20 and 18, point at 4: 4 * 20 + 2 * 18 = 116.
  for (size_t i = 0; i < strati.size(); ++i) {
    const cSuperficie& s = strati[i];
    double x = 0.0, f = 0.0;
    if (!IntersezioneRette(punto.x, punto.y, punto.x, punto.y + 1.0, s.P1.x, s.P1.y, s.P2.x, s.P2.y, &x, &f))
      continue;
    // A stratum with an invalid soil index is skipped without moving `precedente`, so its
    // thickness goes to the next one.
    if (!ParametriTerrenoProgetto(p, terreno, s.terreno, combinazione)) continue;
    trovato = true;
    if (indice) *indice = static_cast<int>(i);
    // A point on a boundary, however its thicknesses sum, takes the stratum below it.
    if (LunghezzaMinore(f, punto.y)) break;
    sigma += (precedente - f) * terreno.peso;
    precedente = f;
  }
  // `terreno` still holds the stratum where the loop stopped, or the last one met when the point
  // lies below every base.
  if (trovato) return sigma + (precedente - punto.y) * terreno.peso;
  // With no boundary met the caller gets the first soil as stored, without partial factors.
  if (!p.terreni.empty()) terreno = p.terreni.front();
  if (indice) *indice = 0;
  return 0.0;
}

void ResistenzaSfilamento(const Progetto& p, std::span<const cSuperficie> strati, int k, double La,
                          int combinazione, double& sfilamento, double& scorrimento) {
  sfilamento = scorrimento = 0.0;
  const cTerraArmata& blocco = p.terraArmata;
  if (k < 0 || k >= blocco.NumeroRinforzi()) return;
  const cRinforzo& r = blocco.rinforzi[static_cast<size_t>(k)];
  // Only the length beyond La resists. With La at or past the end both strengths stay 0.
  const double ancorata = Max(r.L - La, 0.0);
  if (ancorata <= 0.0) return;
  const double dx = ancorata / PASSI_SFILAMENTO;
  const double x0 = r.inizio.x, z = r.inizio.y;
  const int fine = Arrotonda(x0 + r.L, SCALA_MILLIMETRI);
  double x = x0 + La;
  // The rounding may add one step; never more.
  for (int passo = 0; passo <= PASSI_SFILAMENTO && Arrotonda(x, SCALA_MILLIMETRI) < fine; ++passo, x += dx) {
    TERRENO t;
    // The stress is taken at the middle of the step, which is exact where it varies linearly.
    const double sv = TensioneVerticale(p, strati, blocco.contorno, {x + dx / 2.0, z}, combinazione, t);
    const double tanPhi = std::tan(t.fi * GRADI);
    scorrimento += dx * sv * r.fds * tanPhi;
    // Pull-out mobilises two faces, direct sliding one. With 4 m anchored, stress 100, tangent 0.5
    // and fpo 0.8, a step of 0.2 adds 16 and twenty steps give 320.
    sfilamento += dx * 2.0 * sv * r.fpo * tanPhi;
  }
}

cPolilinea DiagrammaSfilamento(const Progetto& p, std::span<const cSuperficie> strati, int k, int combinazione) {
  cPolilinea d;
  const cTerraArmata& blocco = p.terraArmata;
  if (k < 0 || k >= blocco.NumeroRinforzi()) return d;
  const cRinforzo& r = blocco.rinforzi[static_cast<size_t>(k)];
  if (r.L <= 0.0) return d;
  const double x0 = r.inizio.x, z = r.inizio.y, dx = r.L / PASSI_SFILAMENTO;
  const int fine = Arrotonda(x0 + r.L, SCALA_MILLIMETRI);
  // The zero ordinates at both ends bring the outline down to the axis.
  d.Aggiungi({x0, 0.0});
  double x = x0;
  for (int passo = 0; passo <= PASSI_SFILAMENTO && Arrotonda(x, SCALA_MILLIMETRI) < fine; ++passo, x += dx) {
    TERRENO t;
    const double sv = TensioneVerticale(p, strati, blocco.contorno, {x, z}, combinazione, t);
    // Strength per unit length, the same expression that ResistenzaSfilamento integrates, but
    // taken at the start of the step and over the full length.
    d.Aggiungi({x, 2.0 * sv * r.fpo * std::tan(t.fi * GRADI)});
  }
  d.Aggiungi({x0 + r.L, 0.0});
  return d;
}

FsRichiesti FsRichiestiEsterni(const Progetto& p, int combinazione) {
  FsRichiesti fs;
  const cCOMBINAZIONE* c = Combinazione(p, combinazione);
  const OPZIONI_ANALISI& o = p.opzioniAnalisi;
  if (p.dati.normativa <= NORMATIVA_DM88_SL) {
    fs.ribaltamento = o.fsRibaltamento;
    fs.scorrimento = o.fsScorrimento;
    fs.portanza = o.fsPortanza;
    // Without a valid combination the static value applies.
    fs.stabilitaGlobale = c && c->sismica ? o.fsStabilitaGlobaleSismica : o.fsStabilitaGlobale;
    return fs;
  }
  if (!c) return fs;
  const CoeffNormativa& k = Insieme(p, *c);
  const CoeffNormativa& s = p.coeffStatici;
  using F = CoeffNormativa;
  switch (c->tipo) {
    case 1:
      // R3 comes from the set matching the combination, since the seismic set has its own R3
      // values. Kinds 2 and 3 read R1 and R2 from the static set even when seismic.
      fs.scorrimento = k[F::R3Scorrimento];
      fs.portanza = k[F::R3Portanza];
      break;
    case 2:
      fs.scorrimento = s[F::R1Scorrimento];
      fs.portanza = s[F::R1Portanza];
      break;
    case 3:
      fs.scorrimento = s[F::R2Scorrimento];
      fs.portanza = s[F::R2Portanza];
      break;
    case COMBINAZIONE_EQU:
      fs.ribaltamento = k[F::R3Ribaltamento];
      break;
    case COMBINAZIONE_STAB:
      fs.stabilitaGlobale = k[F::R2Stabilita];
      break;
    // Checks that a kind does not concern keep the initial values of `fs`.
    default:
      break;
  }
  return fs;
}

std::vector<cSuperficie> StratiBlocco(const Progetto& p) {
  std::vector<ConfineStrato> confini;
  p.terraArmata.StratiAnalisi(confini);
  std::vector<cSuperficie> strati;
  strati.reserve(confini.size());
  // The order is kept, because TensioneVerticale adds up thicknesses in the order it receives the
  // strata.
  for (const ConfineStrato& c : confini) strati.emplace_back(c.P1, c.P2, c.terreno);
  return strati;
}
