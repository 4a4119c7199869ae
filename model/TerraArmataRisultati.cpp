/*
 * Draws the results of the internal checks on the block: free and anchored lengths, force bands
 * beside it, force diagrams along the layers and the failure wedge. The results come from shared
 * arrays that must be filled beforehand; RisultatiRinforzi is indexed by layer and then by
 * combination, SuperficiDoppioCuneo by combination and SuperficiComposte by surface. The Scala
 * methods turn a wanted size x into a factor per unit of force, which the drawing methods apply.
 * The three mechanism methods check their own results and then share one routine for the bands.
 * Drawing methods return without a message when there is nothing to draw.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "controls/Unita.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "geometry/DisegnoTesto.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRisultati.h"
#include "model/RinforzoDisegno.h"
#include "model/RinforzoVerifiche.h"
#include "model/TerraArmata.h"
#include "model/TipologiaRinforzo.h"

namespace {

constexpr double SCOSTAMENTO_CUNEO = 0.5;  // m beyond the block
constexpr int SPESSORE_LUNGHEZZE = 4;
constexpr TColor ROSSO_SCURO = RGB(128, 0, 0);
// Below this a largest force counts as zero and is not used as a divisor.
constexpr double FORZA_NULLA = 1e-8;
// These two values select a view in DisegnaLunghezze; any other value is passed on to
// MassimaLunghezzaLiberaComposte.
constexpr int VISTA_CUNEO = -2;
constexpr int VISTA_DOPPIO_CUNEO = -3;

// Guards each access to CombinazioniCalcolo by index; negative values, used by some callers for no
// single combination, are refused.
bool CombinazioneValida(int c) { return c >= 0 && c < static_cast<int>(CombinazioniCalcolo.size()); }

// A single EQU or STAB combination under the codes that have them: no internal check.
bool SenzaVerificaInterna(int c) {
  // An index that is no combination gives false, so a drawing not tied to one combination is not
  // suppressed.
  if (!CombinazioneValida(c) || DatiProgetto.normativa <= 1) return false;
  const int tipo = CombinazioniCalcolo[static_cast<size_t>(c)].tipo;
  return tipo == 8 || tipo == 9;
}

std::string Lunghezza(double v) { return FormattaValore(v, LUNG1, 2) + " " + NomeUnita(LUNG1); }

// Sets transparent text and the alignment for its lifetime.
class Testi {
public:
  // Without a canvas the object does nothing, in the destructor too. The Set calls return the
  // previous settings, which are kept for the end of the scope.
  Testi(QV_Dxf* dc, int allineamento) : c_(dc->Canvas) {
    if (!c_) return;
    modo_ = c_->SetBkMode(TRANSPARENT);
    allineamento_ = c_->SetTextAlign(allineamento);
  }
  ~Testi() {
    if (!c_) return;
    c_->SetBkMode(modo_);
    c_->SetTextAlign(allineamento_);
  }
  // A copy would put the old settings back a second time, perhaps after others had been set.
  Testi(const Testi&) = delete;
  Testi& operator=(const Testi&) = delete;

private:
  TCanvas* c_;
  int modo_ = OPAQUE, allineamento_ = 0;
};

// Free length of layer i in the planar mechanism: for one combination when c is 0 or more,
// otherwise the largest of all combinations. Missing results give 0.
double LunghezzaLiberaCuneo(int i, int c) {
  const size_t ri = static_cast<size_t>(i);
  if (ri >= RisultatiRinforzi.size()) return 0.0;
  const auto& v = RisultatiRinforzi[ri];
  if (c >= 0) return static_cast<size_t>(c) < v.size() ? v[static_cast<size_t>(c)].LunghezzaLibera() : 0.0;
  double massimo = 0.0;
  for (const RisultatiRinforzo& r : v) massimo = Max(massimo, r.LunghezzaLibera());
  return massimo;
}

}  // namespace

// Draws each layer as a free stretch Ll from the facing followed by an anchored stretch Lf, each
// with its length. A negative c skips the combination test and asks for the lengths without a
// single combination.
void cTerraArmata::DisegnaLunghezze(QV_Dxf* dc, double scala, int c, int vista) const {
  if (!dc || contorno.Vuoto()) return;
  if (c >= 0 && (!CombinazioneValida(c) ||
                 !CombinazionePerVerifiche(CombinazioniCalcolo[static_cast<size_t>(c)], DatiProgetto.normativa)))
    return;
  const RegoleVerificheInterne regole = RegoleVerifiche(OpzioniAnalisi, OpzioniRinforzi);
  // A view whose mechanism is switched off in the options draws nothing.
  if ((vista == VISTA_CUNEO && !regole.meccanismi[MECCANISMO_PLANARE]) ||
      (vista == VISTA_DOPPIO_CUNEO && !regole.meccanismi[MECCANISMO_DOPPIO_CUNEO]))
    return;
  const bool definita = DatiProgetto.lunghezzaRinforzi == 1;
  for (int i = 0; i < NumeroRinforzi(); ++i) {
    const cRinforzo& r = rinforzi[static_cast<size_t>(i)];
    PointR A, B;
    if (contorno.IntersezioniRetta(PointR(0, r.y), PointR(1, r.y), &A, &B) < 1) continue;
    // With defined lengths the end is placed L away from A along the layer. When the two crossings
    // coincide there is no direction to divide out, so the x axis is used.
    if (definita && r.L > 0) {
      const double d = (B - A).Modulo();
      B = A + (d > 0 ? (B - A) / d : PointR(1, 0)) * r.L;
    }
    const double Ll = vista == VISTA_CUNEO          ? LunghezzaLiberaCuneo(i, c)
                      : vista == VISTA_DOPPIO_CUNEO ? MassimaLunghezzaLiberaDoppioCuneo(i, c)
                                                    : MassimaLunghezzaLiberaComposte(i, c, vista);
    // With L = 5 and Ll = 1.8 the anchored length is 3.2.
    const double Lf = r.L - Ll;
    // Draws one stretch with its text at the middle. Free lengths are written above the line and
    // anchored ones below, so that the texts of short stretches do not overlap.
    auto tratto = [&](PointR a, PointR b, TColor colore, const std::string& testo, int sopra) {
      ImpostaPenna(dc, colore, psSolid, SPESSORE_LUNGHEZZE, 0);
      dc->LineaR(a, b, scala);
      Testi t(dc, TA_CENTER | (sopra ? TA_BOTTOM : TA_TOP));
      const PointR m = (a + b) * 0.5;
      dc->Testo(Arrotonda(m.x, scala), Arrotonda(m.y, scala), testo, 0);
    };
    // Each layer pairs this call, ending in 1, with the RipristinaPennaPennello at the end of the
    // loop; the pens set inside tratto pass 0 and have no restoring call of their own.
    ImpostaPenna(dc, ROSSO_SCURO, psSolid, SPESSORE_LUNGHEZZE, 1);
    if (Lf == r.L && vista != VISTA_CUNEO) {
      tratto(A, B, ROSSO_SCURO, "Ll=" + Lunghezza(r.L), 1);
    } else {
      const PointR fine = A + PointR(Ll, 0);
      tratto(A, fine, ROSSO_SCURO, "Ll=" + Lunghezza(Ll), 1);
      tratto(fine, B, ColoreVerifica(i, c, vista), "Lf=" + Lunghezza(Lf), 0);
    }
    RipristinaPennaPennello(dc, 0, 1);
  }
}

// Factor that makes the largest planar force x wide. The maximum covers all layers and
// combinations, so drawings of different combinations can be compared: x = 2 and a maximum of 50
// give 0.04, and a force of 25 is drawn 1 wide.
double cTerraArmata::ScalaForzeCuneo(double x) const {
  double massimo = -1e20;
  for (size_t i = 0; i < rinforzi.size() && i < RisultatiRinforzi.size(); ++i)
    for (const RisultatiRinforzo& r : RisultatiRinforzi[i]) massimo = Max(massimo, r.Forza(MECCANISMO_PLANARE));
  // The start value -1e20 passes the first test, so the second is needed to recognise that there
  // were no results; x is then returned undivided.
  return std::fabs(massimo) > FORZA_NULLA && massimo > -1e20 ? x / massimo : x;
}

namespace {

// The same rule as ScalaForzeCuneo, with the maximum taken over every layer result of all the
// surfaces given.
double ScalaSuperfici(const std::vector<cSuperficieScorrimento>& superfici, double x) {
  double massimo = -1e20;
  for (const cSuperficieScorrimento& s : superfici)
    for (const RisultatoRinforzoSuperficie& r : s.rinforzi.Tutti()) massimo = Max(massimo, r.forza);
  return std::fabs(massimo) > FORZA_NULLA && massimo > -1e20 ? x / massimo : x;
}

}  // namespace

double cTerraArmata::ScalaForzeDoppioCuneo(double x) const { return ScalaSuperfici(SuperficiDoppioCuneo, x); }

double cTerraArmata::ScalaForzeCompound(double x) const { return ScalaSuperfici(SuperficiComposte, x); }

// Half the smallest gap between consecutive layers, so that neighbouring bands stay apart: levels
// -0.5, -1.1 and -1.5 have gaps of 0.6 and 0.4 and give 0.2. Fewer than two distinct levels give
// 0.
double cTerraArmata::SpessoreBande() const {
  double minimo = 0.0;
  bool primo = true;
  for (size_t i = 0; i + 1 < rinforzi.size(); ++i) {
    const double d = std::fabs(rinforzi[i].y - rinforzi[i + 1].y);
    if (d <= 0) continue;  // layers at one level leave no room between them
    // The flag lets the first real gap replace the initial 0, which would otherwise win every
    // comparison.
    minimo = primo ? d : Min(minimo, d);
    primo = false;
  }
  return minimo / 2;
}

namespace {

// The black pen and the vertical line at X0 from the last layer to the first.
void InizioBande(const cTerraArmata& t, QV_Dxf* dc, double scala, double X0) {
  // Needs at least one layer, since front() and back() are read; the callers check this first.
  // FineBande puts this pen back.
  ImpostaPenna(dc, clBlack, psSolid, 1, 1);
  dc->LineaR(PointR(X0, t.rinforzi.back().y), PointR(X0, t.rinforzi.front().y), scala);
}

// Under the bands the sum of the forces and, when given, the mechanism's
// name; the pen put back.
void FineBande(const cTerraArmata& t, QV_Dxf* dc, double scala, double X0, double somma, const char* nome,
               TColor coloreNome) {
  const std::vector<cRinforzo>& rinforzi = t.rinforzi;
  if (dc->Canvas) {
    Testi testi(dc, TA_LEFT | TA_TOP);
    const int h = dc->Canvas->TextHeight("M");
    // The text starts two line heights below the last layer, and the name goes one line further
    // down.
    const PointR base(X0 * scala, rinforzi.back().y * scala - 2 * h);
    ScriviTestoFormattatoR(dc, base.x, base.y,
                           "__S S__SF = " + FormattaValore(somma, QLINEARE, 2) + " " + NomeUnita(QLINEARE), 0);
    if (nome) {
      // The font colour belongs to the shared canvas, so it is saved around the name.
      const TColor prima = dc->Canvas->Font.Color;
      dc->Canvas->Font.Color = coloreNome;
      dc->Testo(Arrotonda(base.x), Arrotonda(base.y) - h, nome, 0);
      dc->Canvas->Font.Color = prima;
    }
  }
  // Runs without a canvas too, because InizioBande has set the pen in any case.
  RipristinaPennaPennello(dc, 0, 1);
}

// The bands of every layer from X0 in one view, the vertical line, the sum
// of the forces and, when given, the mechanism's name.
void Bande(const cTerraArmata& t, QV_Dxf* dc, double scala, int c, double x, double s, double X0, int utilizzo,
           int vista, int superficie, const char* nome, TColor coloreNome) {
  // The factor s is used only for the force bands; the utilisation bands receive the full width x.
  // The sum of the forces is built in both cases.
  InizioBande(t, dc, scala, X0);
  const double spessore = t.SpessoreBande();
  double somma = 0.0;
  for (int i = 0; i < t.NumeroRinforzi(); ++i) {
    const cRinforzo& r = t.rinforzi[static_cast<size_t>(i)];
    const double F = ForzaRinforzoVista(r, c, vista, superficie);
    if (utilizzo)
      DisegnaUtilizzoRinforzo(r, dc, i, c, X0, x, spessore, scala, vista, superficie);
    else
      DisegnaBandaRinforzo(r, dc, c, X0 + s * F, X0, spessore, scala, vista, superficie, nullptr);
    somma += F;
  }
  FineBande(t, dc, scala, X0, somma, nome, coloreNome);
}

}  // namespace

// Bands of the planar mechanism. Without ascissaCuneo they stand just beyond the block at their
// own scale; with it the caller chooses the position and the mechanism's name is written.
void cTerraArmata::DisegnaCuneo(QV_Dxf* dc, double scala, int c, double x, int utilizzo,
                                const double* ascissaCuneo) const {
  if (!dc || contorno.Vuoto() || rinforzi.empty() || SenzaVerificaInterna(c)) return;
  double s = ScalaForzeCuneo(x);
  double X0 = contorno.Massimo().x + SCOSTAMENTO_CUNEO;
  if (ascissaCuneo) {
    X0 = *ascissaCuneo;
    // The smallest of the three factors is taken, so the bands never exceed the width their own
    // scale would give: 0.04, 0.05 and 0.02 give 0.02.
    s = Min(s, Min(ScalaForzeCompound(x), ScalaForzeDoppioCuneo(x)));
  }
  Bande(*this, dc, scala, c, x, s, X0, utilizzo, VISTA_RINFORZI_CUNEO, -1, ascissaCuneo ? "Tieback" : nullptr,
        RGB(0, 0, 128));
}

// Bands of the double wedge. The surface is found by the combination itself, so c must be valid
// and its surface must hold layer results.
void cTerraArmata::DisegnaDoppioCuneo(QV_Dxf* dc, double scala, int c, double x, int utilizzo, int didascalia,
                                      const double* ascissa) const {
  if (!dc || contorno.Vuoto() || rinforzi.empty() || !CombinazioneValida(c)) return;
  if (static_cast<size_t>(c) >= SuperficiDoppioCuneo.size() ||
      !SuperficiDoppioCuneo[static_cast<size_t>(c)].HaRisultatiRinforzi())
    return;
  Bande(*this, dc, scala, c, x, ScalaForzeDoppioCuneo(x), ascissa ? *ascissa : contorno.Massimo().x + SCOSTAMENTO_CUNEO,
        utilizzo, VISTA_RINFORZI_DOPPIO_CUNEO, -1, didascalia ? "Doppio Cuneo" : nullptr, ROSSO_SCURO);
}

// Bands of one compound surface, chosen by superficie and not by c; c must still be valid because
// it is passed on for the forces.
void cTerraArmata::DisegnaCompound(QV_Dxf* dc, double scala, int c, int superficie, double x, int utilizzo,
                                   int didascalia, const double* ascissa) const {
  if (!dc || contorno.Vuoto() || rinforzi.empty() || !CombinazioneValida(c)) return;
  if (superficie < 0 || superficie >= static_cast<int>(SuperficiComposte.size()) ||
      !SuperficiComposte[static_cast<size_t>(superficie)].HaRisultatiRinforzi())
    return;
  Bande(*this, dc, scala, c, x, ScalaForzeCompound(x), ascissa ? *ascissa : contorno.Massimo().x + SCOSTAMENTO_CUNEO,
        utilizzo, VISTA_RINFORZI_COMPOUND, superficie, didascalia ? "Compound" : nullptr, ROSSO_SCURO);
}

// Draws the whole internal check of a combination in layers: outline, lengths, force bands,
// failure wedge and finally the type of each reinforcement. For a combination without internal
// check only the outline and a message appear.
void cTerraArmata::DisegnaVerificheInterne(QV_Dxf* dc, double scala, int c, double x, int utilizzo) const {
  if (!dc || contorno.Vuoto()) return;
  ImpostaPenna(dc, clBlack, psSolid, 1, 1);
  // The clear brush keeps the outline from covering what is already drawn.
  ImpostaPennello(dc, clWhite, bsClear, 1);
  DisegnaContorno(dc, scala, 0);
  RipristinaPennaPennello(dc, 1, 0);
  if (SenzaVerificaInterna(c)) {
    if (dc->Canvas) {
      Testi t(dc, TA_CENTER | TA_TOP);
      const cCOMBINAZIONE& k = CombinazioniCalcolo[static_cast<size_t>(c)];
      const PointR alto((contorno.Minimo().x + contorno.Massimo().x) / 2, contorno.Massimo().y);
      dc->Testo(Arrotonda(alto.x, scala), Arrotonda(alto.y, scala) - 100,
                "Verifica interna non effettuata per la combinazione di tipo " +
                    SiglaCombinazione(k, 1, DatiProgetto.normativa, DatiProgetto.tipoStruttura),
                0);
    }
    // This early exit must put back the pen set at the start, just as the end of the method does.
    RipristinaPennaPennello(dc, 0, 1);
    return;
  }
  DisegnaLunghezze(dc, scala, c, VISTA_CUNEO);
  DisegnaCuneo(dc, scala, c, x, utilizzo, nullptr);
  // The failure wedge of the combination; a wedge that was never found is empty.
  if (CombinazioneValida(c) && static_cast<size_t>(c) < Spinte.size()) {
    const RisultatiSpinta& sp = Spinte[static_cast<size_t>(c)];
    for (const CuneoCritico& k : sp.cuneiStatici) {
      // Only the first wedge with at least three vertices is drawn; the loop stops after it.
      if (k.cuneo.NumeroVertici() < 3) continue;
      ImpostaPennello(dc, clWhite, bsClear, 1);
      k.cuneo.Disegna(dc, scala, PointR{});
      RipristinaPennaPennello(dc, 1, 0);
      break;
    }
  }
  if (dc->Canvas) {
    Testi t(dc, TA_LEFT | TA_BOTTOM);
    for (const cRinforzo& r : rinforzi) {
      // A layer whose type index is outside the list gets no label, since there is no name or
      // strength to read.
      if (r.tipologia < 0 || r.tipologia >= static_cast<int>(TipologieRinforzo.size())) continue;
      const cTipologiaRinforzo& tipo = TipologieRinforzo[static_cast<size_t>(r.tipologia)];
      PointR A, B;
      if (contorno.IntersezioniRetta(PointR(0, r.y), PointR(1, r.y), &A, &B) < 1) continue;
      // The label starts at the far end of the layer. The length of the name is limited to the
      // size of its array, so a name that fills it without a closing zero is still read correctly.
      dc->Testo(Arrotonda(B.x, scala), Arrotonda(B.y, scala),
                std::string(tipo.nome, strnlen(tipo.nome, sizeof tipo.nome)) + "  -  LTDSP =" + FormattaValore(tipo.LTDSP, QLINEARE, 2) + " " +
                    NomeUnita(QLINEARE),
                0);
    }
  }
  RipristinaPennaPennello(dc, 0, 1);
}

namespace {

// The force diagram of layer i for combination c; null when there is none.
const cPolilinea* DiagrammaForze(int i, int c, cPolilinea& copia) {
  // The returned pointer refers to the caller's copia and is valid only as long as that object
  // lives and is not refilled.
  if (!CombinazioneValida(c) || i < 0 || static_cast<size_t>(i) >= DiagrammiRinforzi.size()) return nullptr;
  copia = DiagrammaForzaRinforzo(DiagrammiRinforzi[static_cast<size_t>(i)], CombinazioniCalcolo[static_cast<size_t>(c)]);
  return copia.Vuota() ? nullptr : &copia;
}

double LrvMinimo(const std::vector<cRinforzo>& rinforzi) {
  // Without layers this start value is returned, so a caller must not take the result as a real
  // height then.
  double minimo = 1e10;
  for (const cRinforzo& r : rinforzi) minimo = Min(minimo, r.Lrv);
  return minimo;
}


}  // namespace

// Factor that fits the highest point of the force diagrams under the smallest wrap height, less
// 0.02: a smallest wrap of 0.6 and a peak of 40 give 0.58 / 40 = 0.0145. An i of -1 covers all
// layers; another value limits the peak to that layer, while the wrap height still comes from all.
double cTerraArmata::ScalaDiagrammi(int c, int i) const {
  const double x = LrvMinimo(rinforzi) - 0.02;
  double massimo = -1e20;
  for (int k = 0; k < NumeroRinforzi(); ++k) {
    if (i != -1 && k != i) continue;
    cPolilinea copia;
    if (const cPolilinea* d = DiagrammaForze(k, c, copia))
      for (int j = 0; j < d->NumeroPunti(); ++j) massimo = Max(massimo, (*d)[j]->y);
  }
  return std::fabs(massimo) > FORZA_NULLA && massimo > -1e20 ? x / massimo : x;
}

// Draws the force diagram of layer i, or of all layers when i is -1, as a hatched area standing on
// the layer.
void cTerraArmata::DisegnaDiagrammaForze(QV_Dxf* dc, double scala, int c, int i) const {
  if (!dc || c == -1) return;
  const double s = ScalaDiagrammi(c, i);
  ImpostaPennello(dc, RGB(0, 0, 255), bsVertical, 1);
  for (int k = 0; k < NumeroRinforzi(); ++k) {
    if (i != -1 && k != i) continue;
    cPolilinea copia;
    const cPolilinea* d = DiagrammaForze(k, c, copia);
    if (!d) continue;
    const double y = rinforzi[static_cast<size_t>(k)].y;
    // The first and last points lie on the layer's level and close the area there. Reading them is
    // possible because DiagrammaForze gives null for an empty diagram.
    std::vector<PointR> p{PointR((*d)[0]->x, y)};
    for (int j = 0; j < d->NumeroPunti(); ++j) p.emplace_back((*d)[j]->x, y + s * (*d)[j]->y);
    p.emplace_back((*d)[d->NumeroPunti() - 1]->x, y);
    dc->PoligonoR(p.data(), static_cast<int>(p.size()), scala);
  }
  RipristinaPennaPennello(dc, 1, 0);
}

double cTerraArmata::LrvMinimoRinforzi() const { return LrvMinimo(rinforzi); }

// Draws bands for forces supplied as pairs of layer index and force, at a factor s chosen by the
// caller. Pairs with an index outside the list are neither drawn nor added; a layer listed twice
// counts twice in the sum.
void cTerraArmata::DisegnaBandeForze(QV_Dxf* dc, double scala, const std::vector<std::pair<int, double>>& forze,
                                     double s, int vista) const {
  if (!dc || contorno.Vuoto() || rinforzi.empty()) return;
  const double X0 = contorno.Massimo().x + SCOSTAMENTO_CUNEO;
  const double spessore = SpessoreBande();
  InizioBande(*this, dc, scala, X0);
  double somma = 0.0;
  for (auto [r, F] : forze) {
    if (r < 0 || r >= NumeroRinforzi()) continue;
    // There is no combination or surface here, hence the two -1 values; the force is handed over
    // directly through the last argument.
    DisegnaBandaRinforzo(rinforzi[static_cast<size_t>(r)], dc, -1, X0 + s * F, X0, spessore, scala, vista, -1, &F);
    somma += F;
  }
  FineBande(*this, dc, scala, X0, somma, nullptr, clBlack);
}
