/*
 * Draws the block and its reinforcements, and picks the check colour of a layer. Geometry stays in
 * metres until it is handed to the context, except for the dimension chains, which take points
 * already scaled. The methods that draw directly return at once without a context and put back the
 * pens, fonts and text modes they changed; DisegnaContorno alone leaves its brush set.
 * DisegnaRinforzi runs the layers, then the level line, then the secondary layers. ColoreVerifica
 * draws nothing: it reads the stored results through FsRelativo, which reports a missing record
 * apart from a low factor.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "controls/Unita.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "controls/DisegnoQuote.h"
#include "geometry/DisegnoTesto.h"
#include "geometry/Lunghezze.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"
#include "model/RinforzoVerifiche.h"
#include "model/TerraArmata.h"

namespace {

constexpr double LATO_SEGNO_VERTICE = 0.1;   // m
constexpr double RAGGIO_LIVELLO = 0.03;      // m, the ends of the level line
constexpr double MEZZA_TACCA_LIVELLO = 0.1;  // m
constexpr double SCOSTAMENTO_LINEA_QUOTE = 0.25;  // m beyond the block
constexpr TColor COLORE_SENZA_RISULTATO = clGray;
constexpr TColor COLORE_VERIFICATO = RGB(0, 128, 0);

// Sets transparent text for its lifetime.
class TestoTrasparente {
public:
  explicit TestoTrasparente(QV_Dxf* dc) : c_(dc ? dc->Canvas : nullptr) {
    if (c_) modo_ = c_->SetBkMode(TRANSPARENT);
  }
  ~TestoTrasparente() {
    if (c_) c_->SetBkMode(modo_);
  }
  TestoTrasparente(const TestoTrasparente&) = delete;
  TestoTrasparente& operator=(const TestoTrasparente&) = delete;

private:
  TCanvas* c_;
  int modo_ = OPAQUE;
};

std::vector<PointR> Scalati(std::vector<PointR> punti, double scala) {
  for (PointR& p : punti) p *= scala;
  return punti;
}

void Catena(QV_Dxf* dc, const std::vector<PointR>& punti, int orizzontale, double coordinata) {
  DisegnaQuote(dc, punti.data(), static_cast<int>(punti.size()), orizzontale ? 1 : 0, Arrotonda(coordinata), LUNG1, 2,
               dc->FontQuote, PointR{}, 1, 1.0, 0);
}

std::string Lunghezza(double valore) { return FormattaValore(valore, LUNG1, 2) + " " + NomeUnita(LUNG1); }

// The relative smallest safety factor of layer i for one combination, or
// false when there is no record to read.
bool FsRelativo(const cTerraArmata& t, int i, int c, int vista, double* fs) {
  // A negative index turns into a huge unsigned value, so the upper-bound test below rejects it
  // too.
  const size_t ri = static_cast<size_t>(i), ci = static_cast<size_t>(c);
  if (ri >= RisultatiRinforzi.size() || ci >= RisultatiRinforzi[ri].size()) return false;
  const int tip = t.rinforzi[ri].tipologia;
  if (tip < 0 || tip >= static_cast<int>(TipologieRinforzo.size())) return false;
  const RisultatoRinforzoSuperficie* sup = nullptr;
  int meccanismo = MECCANISMO_PLANARE;
  if (vista >= 0) {
    meccanismo = MECCANISMO_ROTAZIONALE;
    if (vista >= static_cast<int>(SuperficiComposte.size())) return false;
    const cSuperficieScorrimento& s = SuperficiComposte[static_cast<size_t>(vista)];
    // A compound surface has its own index for a combination, so c is translated first; the double
    // wedges are instead stored one per combination and looked up at c itself.
    sup = s.RisultatoRinforzo(s.IndiceCombinazione(c), i);
    if (!sup) return false;
  } else if (vista != -2) {
    meccanismo = MECCANISMO_DOPPIO_CUNEO;
    if (ci >= SuperficiDoppioCuneo.size()) return false;
    sup = SuperficiDoppioCuneo[ci].RisultatoRinforzo(0, i);
  }
  *fs = FsMinimoRinforzo(RisultatiRinforzi[ri][ci], TipologieRinforzo[static_cast<size_t>(tip)], meccanismo, 1, sup,
                         nullptr, RegoleVerifiche(OpzioniAnalisi, OpzioniRinforzi));
  return true;
}

}  // namespace

void cTerraArmata::DisegnaContorno(QV_Dxf* dc, double scala, int segni) const {
  if (!dc || contorno.Vuoto()) return;
  contorno.Disegna(dc, scala, PointR{});
  if (segni) {
    ImpostaPennello(dc, clWhite, bsSolid, 0);
    const double m = LATO_SEGNO_VERTICE / 2;
    for (int i = 0; i < contorno.NumeroVertici(); ++i) {
      const PointR v = *contorno[i];
      // At 100 units per metre a vertex at (-3, -4) gets a square from (-305, -405) to (-295,
      // -395).
      dc->Rettangolo(Arrotonda(v.x - m, scala), Arrotonda(v.y - m, scala), Arrotonda(v.x + m, scala),
                     Arrotonda(v.y + m, scala));
    }
  }
  ImpostaPennello(dc, clYellow, bsSolid, 0);
}

void cTerraArmata::DisegnaQuote(QV_Dxf* dc, double scala, int totali, int parziali) const {
  if (!dc || contorno.Vuoto() || (!totali && !parziali)) return;
  TestoTrasparente trasparente(dc);
  const OPZIONI_GRAFICHE& o = OpzioniGrafiche;
  const PointR minimo = contorno.Minimo();
  // Testing two indices stands for all four, which a consistent block has either all set or all at
  // -1.
  if (totali && iSommita1 >= 0 && iFondazione2 >= 0) {
    const PointR s1 = Punto(iSommita1), s2 = Punto(iSommita2);
    // The offsets are added after scaling, so the gap beside the block does not grow with the
    // scale. The overall chains take both distances, which leaves the nearer row to the partial
    // chains below.
    const double dh = o.DistanzaQuoteOrizzontali + o.DistanzaQuoteOrizzontaliSuccessive;
    const double dv = o.DistanzaQuoteVerticali + o.DistanzaQuoteVerticaliSuccessive;
    Catena(dc, Scalati({s1, s2}, scala), 1, Max(s1.y, s2.y) * scala + dh);
    Catena(dc, Scalati({Punto(iFondazione1), Punto(iFondazione2)}, scala), 1, minimo.y * scala - dh);
    Catena(dc, Scalati({s1, Punto(iFondazione2)}, scala), 0, minimo.x * scala - dv);
  }
  if (parziali) {
    std::vector<PointR> tutti;
    for (int i = 0; i < contorno.NumeroVertici(); ++i) tutti.push_back(*contorno[i] * scala);
    const double xPiede = iFondazione1 >= 0 ? Punto(iFondazione1).x : minimo.x;
    Catena(dc, tutti, 0, xPiede * scala - o.DistanzaQuoteVerticali);
    Catena(dc, tutti, 1, minimo.y * scala - o.DistanzaQuoteOrizzontali);
  }
}

void cTerraArmata::DisegnaRinforzo(QV_Dxf* dc, double scala, int i, int evidenziato) const {
  if (!dc || i < 0 || i >= NumeroRinforzi()) return;
  const cRinforzo& r = rinforzi[static_cast<size_t>(i)];
  const int tip = r.tipologia;
  const TColor tipo = tip >= 0 && tip < static_cast<int>(TipologieRinforzo.size())
                          ? TipologieRinforzo[static_cast<size_t>(tip)].colore
                          : clBlack;
  ImpostaPenna(dc, evidenziato ? clRed : tipo, psSolid, 2, 1);
  r.contorno.DisegnaLinea(dc, scala);
  // Only the pen was set, so only the pen is put back: the first flag stands for the brush, the
  // second for the pen.
  RipristinaPennaPennello(dc, 0, 1);
  if (!OpzioniGrafiche.QuotaLunghezzeRinforzi || !dc->Canvas || r.contorno.NumeroVertici() < 2) return;
  TCanvas& c = *dc->Canvas;
  TestoTrasparente trasparente(dc);
  const TFont prima = c.Font;
  const int allineamento = c.GetTextAlign();
  const TFont& base = dc->FontQuote ? *dc->FontQuote : prima;
  const double alto = c.TextHeight("M");
  for (int k = 0; k + 1 < r.contorno.NumeroVertici(); ++k) {
    const cSegmento s(*r.contorno[k], *r.contorno[k + 1]);
    if (s.Degenere()) continue;
    // Radians become degrees rounded to a tenth before the test, so 179.97 counts as 180 and a
    // level stretch does not flip with rounding noise. From 180 on the text is turned back by half
    // a turn to stay readable: 270 is written at 90.
    const double gradi = std::round(s.Angolo() * 1800 / std::numbers::pi) / 10;
    const bool girato = gradi >= 180;
    ImpostaFontRuotato(&c, EscapementModo(-Arrotonda((girato ? gradi - 180 : gradi) * 10)), &base);
    // The half turn also puts the normal on the other side of the text, so the vertical alignment
    // switches with it.
    c.SetTextAlign(TA_CENTER | (girato ? TA_BOTTOM : TA_TOP));
    // The text height is in logical units and the point in metres, hence the division.
    const PointR p = s.PuntoMedio() + s.Normale() * (alto / scala);
    dc->Testo(Arrotonda(p.x, scala), Arrotonda(p.y, scala), Lunghezza(s.Lunghezza()), 0);
  }
  c.SetTextAlign(allineamento);
  c.Font = prima;
}

void cTerraArmata::DisegnaQuoteRinforzi(QV_Dxf* dc, double scala) const {
  if (!dc || rinforzi.empty() || !OpzioniGrafiche.IndicaQuoteRinforzi || contorno.Vuoto()) return;
  // A reference into the global options, which is how a const method can move the line for later
  // drawings too.
  double& X = OpzioniGrafiche.AscissaLineaQuote;
  const PointR mn = contorno.Minimo(), mx = contorno.Massimo();
  // With the block from -3 to 0 an X of -1 becomes 0.25, while -3 or 0, on the edge, stays.
  if (mx.x > X && X > mn.x) X = mx.x + SCOSTAMENTO_LINEA_QUOTE;
  const PointR monte = iFondazione2 >= 0 ? Punto(iFondazione2) : mn;
  const double ySommita = iSommita1 >= 0 ? Punto(iSommita1).y : mx.y;
  ImpostaPennello(dc, clBlack, bsSolid, 1);
  dc->CerchioCentro(Arrotonda(X, scala), Arrotonda(ySommita, scala), RAGGIO_LIVELLO * scala);
  dc->CerchioCentro(Arrotonda(X, scala), Arrotonda(monte.y, scala), RAGGIO_LIVELLO * scala);
  dc->LineaR({X, monte.y}, {X, 0.0}, scala);
  if (dc->Canvas) {
    TestoTrasparente trasparente(dc);
    const TFont prima = dc->Canvas->Font;
    if (dc->FontQuote) ImpostaFontRuotato(dc->Canvas, 0, dc->FontQuote);
    for (const cRinforzo& r : rinforzi) {
      dc->LineaR({X + MEZZA_TACCA_LIVELLO, r.y}, {X - MEZZA_TACCA_LIVELLO, r.y}, scala);
      ScriviTestoFormattato(dc, Arrotonda(X + MEZZA_TACCA_LIVELLO, scala), Arrotonda(r.y, scala),
                            "z =" + Lunghezza(r.y), 0);
    }
    dc->Canvas->Font = prima;
  }
  RipristinaPennaPennello(dc, 1, 0);
}

void cTerraArmata::DisegnaRinforziSecondari(QV_Dxf* dc, double scala) const {
  if (!dc || !OpzioniRinforzi.rinforziSecondari || contorno.Vuoto()) return;
  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  for (size_t i = 0; i + 1 < rinforzi.size(); ++i) {
    const cRinforzo* sopra = &rinforzi[i];
    const cRinforzo* sotto = &rinforzi[i + 1];
    // The list may be out of order; the swap keeps the gap from being negative.
    if (sopra->y < sotto->y) std::swap(sopra, sotto);
    // Gaps that read alike are drawn alike: compared at the program's resolution.
    if (!LunghezzaMaggiore(sopra->y - sotto->y, OpzioniRinforzi.interasseSecondari)) continue;
    if (sopra->contorno.NumeroVertici() < 2 || sotto->contorno.NumeroVertici() < 3) continue;
    const PointR M = (*sopra->contorno[1] + *sotto->contorno[2]) * 0.5;
    PointR A, B;
    if (contorno.IntersezioniRetta(M, M + PointR(1.0, 0.0), &A, &B) < 1) continue;
    const double d = (B - A).Modulo();
    // When the two crossings coincide d is 0: the fixed direction avoids a division by zero, and
    // the piece drawn has no length.
    const PointR verso = d > 0 ? (B - A) / d : PointR(1.0, 0.0);
    // Starts at the first crossing and stops at the last: across 3 m, a set length of 1 draws 1 m
    // and one of 5 draws 3 m.
    dc->LineaR(A, A + verso * Min(d, OpzioniRinforzi.lunghezzaSecondari), scala);
  }
  RipristinaPennaPennello(dc, 0, 1);
}

void cTerraArmata::DisegnaRinforzi(QV_Dxf* dc, double scala) const {
  for (int i = 0; i < NumeroRinforzi(); ++i) DisegnaRinforzo(dc, scala, i, 0);
  DisegnaQuoteRinforzi(dc, scala);
  DisegnaRinforziSecondari(dc, scala);
}

TColor cTerraArmata::ColoreVerifica(int i, int c, int vista) const {
  double fs = 0.0;
  // Keeps a missing result apart from a factor of 0, which would otherwise both come out red.
  bool trovato = false;
  if (c >= 0) {
    trovato = FsRelativo(*this, i, c, vista, &fs);
  } else {
    // The worst of the combinations that serve the checks.
    for (int k = 0; k < static_cast<int>(CombinazioniCalcolo.size()); ++k) {
      // k indexes the list of combinations and the stored results alike, so the two must keep the
      // same order.
      if (!CombinazionePerVerifiche(CombinazioniCalcolo[static_cast<size_t>(k)], DatiProgetto.normativa)) continue;
      double f = 0.0;
      if (!FsRelativo(*this, i, k, vista, &f)) continue;
      // Factors of 1.3 and 0.9 leave 0.9, which is red below; exactly 1.0 is still green.
      fs = trovato ? Min(fs, f) : f;
      trovato = true;
    }
  }
  if (!trovato) return COLORE_SENZA_RISULTATO;
  return fs < 1.0 ? clRed : COLORE_VERIFICATO;
}
