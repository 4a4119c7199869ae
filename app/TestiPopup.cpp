/*
 * Turns stored results into the text lines of the popup windows. For the pressure diagrams the
 * mouse point first becomes a reference level, the level a vertex, and the vertex an index into
 * the result vectors; the other windows start from a surface index, a slice or an abscissa. The
 * functions only read the project globals, and the index-based ones check their indices before
 * reading results, so a stale index gives empty lines or no value.
 */
#include "app/TestiPopup.h"

#include <algorithm>
#include <cmath>

#include "app/CelleComposte.h"
#include "controls/Unita.h"
#include "drawing/DisegnoCarichi.h"
#include "drawing/Impaginatore.h"
#include "drawing/VistaGrafica.h"
#include "geometry/Poligono.h"
#include "geometry/Segmento.h"
#include "model/ParametriProgetto.h"
#include "model/Progetto.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/Risultati.h"
#include "model/TerraArmata.h"

namespace {

constexpr double RADIANTI_GRADI = 57.29577951308232;
// Logical units of the drawing are centimetres.
constexpr double LOGICO_SU_METRI = 0.01;
// Slices keep cohesion in kg/mq; it is shown in kg/cmq.
constexpr double MQ_SU_CMQ = 0.0001;

// The blank is added only with a unit name, so a dimensionless value ends without a trailing
// space.
std::string Riga(const std::string& prefisso, double v, TipoUnita tipo) {
  const std::string nome = NomeUnita(tipo);
  return prefisso + FormattaValore(v, tipo, 2) + (nome.empty() ? "" : " " + nome);
}

std::string Nudo(double v, TipoUnita tipo) { return FormattaValore(v, tipo, 2); }

std::string ConUnita(const std::string& testo, TipoUnita tipo) {
  const std::string nome = NomeUnita(tipo);
  return nome.empty() ? testo : testo + " " + nome;
}

const cPoligono& Linea(int tipo) {
  return tipo == VIS_PRESSIONI_TOTALI ? PoligoniSpinta.LineaPressioniTotali : PoligoniSpinta.LineaPressioni;
}

// Codes up to NORMATIVA_DM88_SL take the coefficient typed in the analysis options; the later ones
// compute it from the project.
double KhRiferimento() {
  return DatiProgetto.normativa <= NORMATIVA_DM88_SL ? OpzioniAnalisi.coeffIntensitaSismica
                                                      : CalcolaKhSLU(ProgettoCorrente);
}

}  // namespace

// The search expects the negated ordinates to grow along the line. With ordinates 0, -1, -2 they
// read 0, 1, 2: a reference of 1.4 gives vertex 1, and 1.5, a tie, gives vertex 2.
int VerticePressione(const cPoligono& linea, double ref) {
  const int n = linea.NumeroVertici();
  if (n == 0) return -1;
  auto y = [&](int i) { return -linea[i]->y; };
  // These two end tests also settle a line of one vertex, for which the loop below has no pair to
  // look at.
  if (y(0) >= ref) return 0;
  if (y(n - 1) <= ref) return n - 1;
  for (int i = 0; i + 1 < n; ++i)
    if (y(i) <= ref && ref <= y(i + 1)) return ref - y(i) < y(i + 1) - ref ? i : i + 1;
  // The line is not ordered and no pair brackets the level.
  return n - 1;
}

int VerticeSottoPunto(int tipo, const PointR& p) {
  // Kind 1 reads the level along the drawing's x, kind 2 along its y. The y is negated to match
  // the negated ordinates of the search: a point at -250 gives 2.5, the level of a vertex at -2.5.
  const double ref = tipo == VIS_PRESSIONI_TOTALI ? p.x * LOGICO_SU_METRI : -(p.y * LOGICO_SU_METRI);
  return VerticePressione(Linea(tipo), ref);
}

LineePressione TestiPressione(int tipo, int c, int vertice) {
  LineePressione l;
  l.titolo = tipo == VIS_PRESSIONI_TOTALI ? "Pressioni totali" : "Pressioni";
  // The title is already set, so the early returns still give a window with its heading and blank
  // lines.
  if (c < 0 || static_cast<size_t>(c) >= Spinte.size() || c >= NumeroCombinazioniRisultati()) return l;
  const cPoligono& linea = Linea(tipo);
  if (vertice < 0 || vertice >= linea.NumeroVertici()) return l;
  const RisultatiSpinta& r = Spinte[static_cast<size_t>(c)];
  // These point into the result record, not to copies; null means that the combination has no such
  // series.
  const std::vector<double>* statiche = nullptr;
  const std::vector<double>* sismiche = nullptr;
  if (tipo == VIS_PRESSIONI_TOTALI) {
    statiche = &r.pressioniStatiche;
    if (r.pressioniSismiche) sismiche = &*r.pressioniSismiche;
  } else {
    if (r.pressioniStaticheFacciata) statiche = &*r.pressioniStaticheFacciata;
    if (r.pressioniSismicheFacciata) sismiche = &*r.pressioniSismicheFacciata;
  }
  const size_t i = static_cast<size_t>(vertice);
  l.righe[0] = Riga("Y = ", linea[vertice]->y, LUNG1);
  // The pressures go by vertex number, but a series may be shorter than the line; its text then
  // stays blank.
  if (statiche && i < statiche->size()) l.righe[1] = Riga("p = ", (*statiche)[i], PRESS2);
  // The seismic line needs a seismic combination, a coefficient other than zero and a stored value
  // for this vertex.
  if (CombinazioniCalcolo[static_cast<size_t>(c)].sismica && KhRiferimento() != 0.0 && sismiche &&
      i < sismiche->size())
    l.righe[2] = Riga("psism = ", (*sismiche)[i], PRESS2);
  return l;
}

LineePressione TestiPressioneFondazione(const PointR& punto, int c) {
  LineePressione l;
  l.titolo = "Pressioni fondazione";
  const double valle = TerraArmata.PuntoBaseValle().x;
  const double monte = TerraArmata.PuntoBaseMonte().x;
  // A drawing scale of zero cannot be divided by, so the downstream end stands in for the
  // abscissa.
  double x = ScalaDisegno != 0.0 ? punto.x / ScalaDisegno : valle;
  // Taking the min and max of the two ends makes the clamp work whichever lies further left: with
  // ends at 2 and 5, an abscissa of 6.3 becomes 5.
  x = std::max(std::min(x, std::max(valle, monte)), std::min(valle, monte));
  l.righe[0] = Riga("X = ", x, LUNG1);
  // The pressure is asked for by distance from the downstream end, not by abscissa: 3 in the
  // example above.
  l.righe[1] = Riga("st = ", PressioneFondazione(x - valle, c, 0), PRESS1);
  return l;
}

std::optional<std::array<std::string, 7>> TestiDoppioCuneo(int indice) {
  if (indice < 0 || static_cast<size_t>(indice) >= SuperficiDoppioCuneo.size()) return std::nullopt;
  const cSuperficieScorrimento& s = SuperficiDoppioCuneo[static_cast<size_t>(indice)];
  // The first element of each of these vectors is read below, so an empty one counts as a missing
  // result.
  if (!s.HaRisultatiRinforzi() || s.rrinfReq.empty() || s.rrinfDisp.empty() || s.fs.empty()) return std::nullopt;
  std::array<std::string, 7> r;
  r[0] = Riga("Xm = ", s.P2.x, LUNG1);
  r[1] = "A = " + Nudo(s.poligono.Area(), UDIM) + " mc";
  r[2] = Riga("Rrinf req= ", s.rrinfReq[0], FORZA1);
  r[3] = Riga("Rrinf disp= ", s.rrinfDisp[0], FORZA1);
  r[4] = Riga("Fs= ", s.fs[0], UDIM);
  const int n = s.poligono.NumeroVertici();
  // Side 0 needs two vertices and side 1 needs three; a shorter polygon leaves the angle's line
  // blank.
  if (n >= 2) r[5] = "Alfa0= " + Nudo(s.poligono.Lato(0).Angolo() * RADIANTI_GRADI, UDIM) + " °";
  if (n >= 3) r[6] = "Alfa1= " + Nudo(s.poligono.Lato(1).Angolo() * RADIANTI_GRADI, UDIM) + " °";
  return r;
}

std::array<std::optional<std::string>, 14> TestiStriscia(const cStriscia& s, int i, int numero) {
  std::array<std::optional<std::string>, 14> r;
  r[0] = "Striscia n° " + std::to_string(i + 1) + "    [ Cerchio n°" + std::to_string(numero + 1) + " ]";
  r[1] = ConUnita("Xi = " + Nudo(s.xMin, LUNG1) + "  Xf = " + Nudo(s.xMax, LUNG1), LUNG1);
  r[2] = "alfa = " + Nudo(s.alfa * RADIANTI_GRADI, UDIM) + " [°]";
  r[3] = "A = " + Nudo(s.area, UDIM) + " mq";
  r[4] = Riga("W = ", s.peso, FORZA1);
  // For example, 2000 kg/mq is passed on as 0.2 kg/cmq.
  r[5] = Riga("c = ", s.coesione * MQ_SU_CMQ, PRESS1);
  r[6] = "phi = " + Nudo(s.phi * RADIANTI_GRADI, UDIM) + " [°]";
  r[7] = Riga("u   = ", s.u, PRESS2);
  r[8] = Riga("N = ", s.N, FORZA1);
  r[9] = Riga("T = ", s.T, FORZA1);
  // Without a load the line is an empty string, which is still a value and blanks the line, unlike
  // the missing optionals of the last two.
  r[10] = s.carico.x != 0.0 || s.carico.y != 0.0
              ? ConUnita("Qx = " + Nudo(s.carico.x, FORZA1) + " Qy = " + Nudo(s.carico.y, FORZA1), FORZA1)
              : std::string();
  r[11] = s.TRinforzi != 0.0 || s.NRinforzi != 0.0
              ? ConUnita("rtx = " + Nudo(s.TRinforzi, FORZA1) + " rty = " + Nudo(s.NRinforzi, FORZA1), FORZA1)
              : std::string();
  if (OpzioniAnalisi.metodoStabilita == 2) {
    r[12] = Riga("El = ", s.El, FORZA1);
    r[13] = Riga("Er = ", s.Er, FORZA1);
  }
  return r;
}
