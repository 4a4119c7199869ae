#include "model/Striscia.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "geometry/ListaPol.h"
#include "geometry/OperazioniPoligoni.h"
#include "geometry/Polilinea.h"
#include "geometry/Terreno.h"
#include "model/Superficie.h"

namespace {

const TERRENO* Tenuto(const AmbienteStriscia& ambiente, int terreno) {
  return terreno >= 0 && static_cast<size_t>(terreno) < ambiente.terreniTenuti.size()
             ? ambiente.terreniTenuti[static_cast<size_t>(terreno)]
             : nullptr;
}

// The inputs of one weighing.
struct Pesatura {
  const AmbienteStriscia& ambiente;
  std::span<const cSuperficie> strati;
  int combinazione;
  std::span<const PointR> falda;
  double x;
  // A polygon whose area is known already, and that area.
  const cPoligono* noto = nullptr;
  double areaNota = 0.0;

  double PesoPezzo(const cPoligono& p, int terreno) const {
    if (const TERRENO* k = Tenuto(ambiente, terreno)) return PesoPezzo(p, *k);
    TERRENO t;
    if (!ambiente.terrenoProgetto || !ambiente.terrenoProgetto(terreno, combinazione, t)) return 0.0;
    return PesoPezzo(p, t);
  }

  double PesoPezzo(const cPoligono& p, const TERRENO& t) const {
    const double a = &p == noto ? areaNota : p.Area();
    double aw = 0.0;
    // A water line needs two points; without one nothing lies below it.
    if (falda.size() >= 2)
      for (const cPoligono& q : p.ParteSottoLinea(falda.data(), static_cast<int>(falda.size()))) aw += q.Area();
    return (t.pesoSaturo - (1.0 - x) * PESO_ACQUA) * aw + t.peso * (a - aw);
  }

  // The piece cut by the strata from the top down, each part weighed with
  // the soil of the stratum above whose line it lies; what is left below the
  // last line weighs with the last stratum's soil.
  double PesoStrati(const cPoligono& pezzo) const {
    if (strati.empty()) return 0.0;
    if (strati.size() == 1) return PesoPezzo(pezzo, strati[0].terreno);
    cPoligono r = pezzo;
    double peso = 0.0;
    for (const cSuperficie& s : strati) {
      if (r.Vuoto()) break;
      // A stratum whose line was never laid (both points alike) has no side:
      // what is left is taken as lying above it.
      if (PuntiCoincidenti(s.P1, s.P2)) {
        peso += PesoPezzo(r, s.terreno);
        r.Svuota();
        break;
      }
      std::vector<cPoligono> pezzi = r.DividiConSegmento(s.P1, s.P2, 1);
      // A line that only grazes R (a vertex, an edge) gives no real split.
      if (pezzi.size() == 2 && pezzi[0].NumeroVertici() >= 3 && pezzi[1].NumeroVertici() >= 3) {
        // The upper piece is the one on the left of P1 -> P2.
        const size_t sopra = pezzi[0].LatoRetta(s.P1, s.P2) == 1 ? 0 : 1;
        peso += PesoPezzo(pezzi[sopra], s.terreno);
        r = std::move(pezzi[1 - sopra]);
        continue;
      }
      switch (r.LatoRetta(s.P1, s.P2)) {
        case -1:  // all below: nothing of this stratum
          break;
        case 0: {  // across the line yet not split along a chord: cut by the line
          cPoligono sotto;
          const cPoligono sopra = r.TagliaConRetta(s.P1, s.P2, &sotto);
          peso += PesoPezzo(sopra, s.terreno);
          r = std::move(sotto);
          break;
        }
        default:  // above the line, or flat on it
          peso += PesoPezzo(r, s.terreno);
          r.Svuota();
          break;
      }
    }
    if (!r.Vuoto()) peso += PesoPezzo(r, strati.back().terreno);
    return peso;
  }

  double PesoConBlocco(const cPoligono& contorno) const {
    const cPoligono* blocco = ambiente.contornoBlocco;
    if (!blocco || blocco->Vuoto()) return PesoStrati(contorno);
    double peso = 0.0;
    const ListaPol interni = ListaIntersezionePoligoni(*blocco, contorno);
    for (int i = 0; i < interni.Numero(); ++i) {
      PointR g;
      interni[i]->Area(&g);
      if (blocco->PuntoInterno(g, 1)) peso += PesoPezzo(*interni[i], ambiente.terrenoRiempimento);
    }
    const ListaPol esterni = ListaDifferenzaPoligoni(contorno, *blocco);
    for (int i = 0; i < esterni.Numero(); ++i) peso += PesoStrati(*esterni[i]);
    return peso;
  }
};

void AzzeraBaseEPeso(cStriscia& s) {
  s.iBase1 = s.iBase2 = -1;
  s.xMin = s.xMax = s.alfa = s.area = s.peso = s.coesione = s.phi = s.b = s.u = 0.0;
  s.baricentro = PointR();
}

}  // namespace

void InizializzaStriscia(cStriscia& s, cPoligono p) {
  s.contorno = std::move(p);
  AzzeraBaseEPeso(s);
  s.carico = PointR();
  s.Fh = s.Fv = 0.0;
  s.area = s.contorno.Area(&s.baricentro);
}

void InizializzaSulContorno(cStriscia& s) {
  // Every field but the outline, as a new slice has it: a field added to the
  // slice must be added here too.
  static_assert(sizeof(cStriscia) == sizeof(cPoligono) + 2 * sizeof(int) + 19 * sizeof(double) +
                                         3 * sizeof(PointR) + 2 * sizeof(uint64_t) + sizeof(cStriscia::Seni));
  AzzeraBaseEPeso(s);
  s.puntoCarico = s.carico = PointR();
  s.Fh = s.Fv = s.N = s.T = s.El = s.Er = s.Xl = s.Xr = s.TRinforzi = s.NRinforzi = 0.0;
  s.alfaSeni_ = s.phiSeni_ = ~uint64_t{0};
  s.seni_ = {};
  s.area = s.contorno.Area(&s.baricentro);
}

void cStriscia::Svuota() {
  contorno.Svuota();
  AzzeraBaseEPeso(*this);
}

const cStriscia::Seni& cStriscia::Trigonometria() const {
  const auto a = std::bit_cast<uint64_t>(alfa), f = std::bit_cast<uint64_t>(phi);
  if (a != alfaSeni_ || f != phiSeni_) {
    // The slices of one soil share their angle: its tangent is worked out once.
    thread_local uint64_t ultimoPhi = std::bit_cast<uint64_t>(0.0);
    thread_local double ultimaTangente = 0.0;
    if (f != ultimoPhi) {
      ultimaTangente = std::tan(phi);
      ultimoPhi = f;
    }
    seni_ = {std::sin(alfa), std::cos(alfa), ultimaTangente};
    alfaSeni_ = a;
    phiSeni_ = f;
  }
  return seni_;
}

bool cStriscia::Contiene(const PointR& p) const { return !Vuota() && contorno.PuntoInterno(p, 1); }

PointR cStriscia::PuntoBase1() const {
  return iBase1 >= 0 && iBase1 < contorno.NumeroVertici() ? *contorno[iBase1] : PointR();
}

PointR cStriscia::PuntoBase2() const {
  return iBase2 >= 0 && iBase2 < contorno.NumeroVertici() ? *contorno[iBase2] : PointR();
}

PointR cStriscia::PuntoMedioBase() const { return (PuntoBase1() + PuntoBase2()) * 0.5; }
cSegmento cStriscia::SegmentoBase() const { return {PuntoBase1(), PuntoBase2()}; }
PointR cStriscia::DirezioneBase() const { return (PuntoBase2() - PuntoBase1()).Versore(); }
PointR cStriscia::NormaleBase() const { return (PuntoBase2() - PuntoBase1()).Normale(); }
double cStriscia::AscissaSuBase(const PointR& p) const { return SegmentoBase().Ascissa(p, 1); }
double cStriscia::DistanzaDaBase(const PointR& p) const { return SegmentoBase().DistanzaConSegno(p); }

void cStriscia::Caratteristiche(const AmbienteStriscia& ambiente, int blocco, std::span<const cSuperficie> strati,
                                int combinazione, std::span<const PointR> falda, double x, double F,
                                bool areaNota) {
  if (Vuota()) {
    peso = 0.0;
    return;
  }
  if (!areaNota) area = contorno.Area(&baricentro);
  const Pesatura pesatura{ambiente, strati, combinazione, falda, x, &contorno, area};

  // Minimo, Massimo and MinimoInAscissa at both ends, two passes in all.
  const PointR* v = contorno.Vertici();
  const int nv = contorno.NumeroVertici();
  xMin = NESSUNO;
  xMax = -NESSUNO;
  for (int i = 0; i < nv; ++i) {
    xMin = std::min(xMin, v[i].x);
    xMax = std::max(xMax, v[i].x);
  }
  if (iBase1 == -1 || iBase2 == -1) {
    double y1 = NESSUNO, y2 = NESSUNO;
    int k1 = -1, k2 = -1;
    for (int i = 0; i < nv; ++i) {
      if (std::fabs(v[i].x - xMin) < 1e-6 && v[i].y < y1) {
        y1 = v[i].y;
        k1 = i;
      }
      if (std::fabs(v[i].x - xMax) < 1e-6 && v[i].y < y2) {
        y2 = v[i].y;
        k2 = i;
      }
    }
    if (iBase1 == -1) iBase1 = k1;
    if (iBase2 == -1) iBase2 = k2;
  }
  const PointR p1 = PuntoBase1(), p2 = PuntoBase2();
  b = (p2 - p1).Modulo();
  alfa = std::atan2(p2.y - p1.y, p2.x - p1.x);

  peso = blocco ? pesatura.PesoConBlocco(contorno) : pesatura.PesoStrati(contorno);

  const PointR medio = (p1 + p2) * 0.5;
  int terreno = TerrenoInPunto(strati, medio);
  if (blocco && ambiente.contornoBlocco && !ambiente.contornoBlocco->Vuoto() &&
      ambiente.contornoBlocco->PuntoInterno(medio, 1))
    terreno = ambiente.terrenoRiempimento;
  if (const TERRENO* k = Tenuto(ambiente, terreno)) {
    phi = k->fi * GRADI_RADIANTI;
    coesione = k->coesione * COESIONE_SU_MQ;
  } else if (TERRENO t; ambiente.terrenoProgetto && ambiente.terrenoProgetto(terreno, combinazione, t)) {
    phi = t.fi * GRADI_RADIANTI;
    coesione = t.coesione * COESIONE_SU_MQ;
  } else {
    phi = coesione = 0.0;
  }

  u = 0.0;
  if (!falda.empty()) {
    const cPolilinea linea(falda.data(), static_cast<int>(falda.size()));
    u = std::max(0.0, linea.InterpolaY(medio.x) - medio.y) * PESO_ACQUA;
  }

  if (ambiente.carichi) {
    const double yTop = contorno.Massimo().y;
    carico = ambiente.carichi({xMin, yTop}, {xMax, yTop});
    puntoCarico = {(xMin + xMax) / 2.0, yTop};
  }

  const Seni& k = Trigonometria();
  N = k.ca * (peso + carico.y - Fv) - u * b + k.sa * (carico.x - Fh);
  if (F > 0.0) T = (k.tp * N + b * coesione) / F;
}

void cStriscia::Unisci(const cStriscia& altra) {
  area += altra.area;
  const double pesi = peso + altra.peso;
  if (pesi != 0.0) {
    baricentro = (baricentro * peso + altra.baricentro * altra.peso) / pesi;
  } else if (area != 0.0) {
    // Weightless slices (no soil found) still have a centroid.
    baricentro = (baricentro * (area - altra.area) + altra.baricentro * altra.area) / area;
  }
  peso = pesi;
  carico = altra.carico;
  contorno = UnionePoligoniAdiacenti(contorno, altra.contorno);
}
