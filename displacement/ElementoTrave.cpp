/*
 * Builds, displaces, draws and stores beam elements. An element keeps indices, not pointers: its
 * line is looked up in the global GeometriaCorrente and its ends in the owner model, so either
 * lookup may give null. ApplicaSpostamenti turns the solved unknowns into end displacements, which
 * DisegnaDeformata then reads. In a stream a fixed part comes before the results; the results can
 * also travel alone, and a step carries just the end forces.
 */
#include "displacement/ElementoTrave.h"

#include "displacement/Geometria.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/RecordModello.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasTipi.h"

namespace {
constexpr TColor ARGENTO = 12632256;
constexpr TColor NAVY = 8388608;

// The results record into an element of the caller's, which it drops on failure.
inline bool LeggiRisultatiIn(LettoreBinario& r, cElementoTrave& e) {
  if (!e.spostamentiEstremi.Leggi(r) || !e.vettore2.Leggi(r) || !e.forze2.Leggi(r) || !e.forze.Leggi(r)) return false;
  // One check covers all 24 bytes: the flags at 0 and 4, the doubles at 8 and 16.
  const uint8_t* p = r.Blocco(4 + 4 + 8 + 8);
  if (!p) return false;
  e.snervamentoFase2 = LettoreBinario::DecodificaInt(p);
  e.snervamentoFase1 = LettoreBinario::DecodificaInt(p + 4);
  e.rigidezzaAssiale = LettoreBinario::DecodificaDouble(p + 8);
  e.valore2 = LettoreBinario::DecodificaDouble(p + 16);
  return true;
}

}  // namespace

// The axial stiffness is worked out once, from the geometry current at this moment, and stays 0
// when the line or its material is not found. E of 200000 and a line stiffness of 0.002 give 400.
cElementoTrave::cElementoTrave(cModello* m, const cSegmento& s, int linea, const int estremi_[2], int flag)
    : indiceTrave(linea), owner(m), estremi{estremi_[0], estremi_[1]}, segmento(s), flagEstremi(flag) {
  const cTrave* t = Trave();
  const cMateriale* mat = t && GeometriaCorrente ? GeometriaCorrente->Materiale(t->materiale) : nullptr;
  rigidezzaAssiale = t && mat ? mat->E * t->rigidezza : 0.0;
}

// Empties the vectors only; yield flags and stiffness keep their values.
void cElementoTrave::Svuota() {
  spostamentiEstremi.Svuota();
  vettore2.Svuota();
  forze.Svuota();
  forze2.Svuota();
}


// Nodes are numbered after the blocks: with 3 blocks, node 2 is entity 5, while block 2 stays 2.
std::pair<int, int> cElementoTrave::Entita() const {
  const int nBlocchi = owner ? owner->nBlocchi() : 0;
  const auto entita = [&](int k) { return EstremoSuNodo(k) ? nBlocchi + estremi[k] : estremi[k]; };
  return {entita(0), entita(1)};
}

// Blocks and nodes are both returned as cPunto, so ApplicaSpostamenti can treat either kind of end
// alike.
const cPunto* cElementoTrave::PuntoEstremo(int k) const {
  if (!owner || k < 0 || k > 1) return nullptr;
  if (EstremoSuNodo(k)) return owner->Nodo(estremi[k]);
  return owner->Blocco(estremi[k]);
}

const cTrave* cElementoTrave::Trave() const { return GeometriaCorrente ? GeometriaCorrente->Trave(indiceTrave) : nullptr; }

int cElementoTrave::IndiceRinforzo() const {
  const cTrave* t = Trave();
  return t ? t->rinforzo : -1;
}

void cElementoTrave::ApplicaSpostamenti(const Vettore& u) {
  // A new vector first, so that an end skipped below keeps nothing from an earlier solution.
  spostamentiEstremi = Vettore(6);
  const int n = u.Dimensione();
  for (int k = 0; k < 2; ++k) {
    const cPunto* c = PuntoEstremo(k);
    if (estremi[k] == -1 || !c) continue;
    const PointR p = segmento.Estremo(k);
    double v[GDL_NODO];
    // An unknown numbered below zero or beyond the end of u counts as no movement.
    for (int g = 0; g < GDL_NODO; ++g) v[g] = c->gdl[g] >= 0 && c->gdl[g] < n ? *u[c->gdl[g]] : 0.0;
    *spostamentiEstremi[3 * k] = v[0] + v[2] * (c->posizione.y - p.y);
    *spostamentiEstremi[3 * k + 1] = v[1] + v[2] * (p.x - c->posizione.x);
    *spostamentiEstremi[3 * k + 2] = v[2];
  }
}

void cElementoTrave::DisegnaEstremi(QV_Dxf* dc, const cSegmento& s, double scala) const {
  if (!owner || !owner->segniEstremi) return;
  dc->Pen->Color = clBlack;
  // Saved after the colour is set to black, so the restored pen draws the element's line in black.
  // With the marks off, the caller's colour stays.
  const TPen pennaPrima = *dc->Pen;
  const TBrush pennelloPrima = *dc->Brush;
  dc->Brush->Color = ARGENTO;
  dc->Brush->Style = bsSolid;
  dc->Pen->Color = NAVY;
  dc->Pen->Style = psSolid;
  dc->Pen->Width = 0;
  const PointR r(RAGGIO_ESTREMI, RAGGIO_ESTREMI);
  for (int k = 0; k < 2; ++k) {
    const PointR c = s.Estremo(k);
    dc->CerchioR(c - r, c + r, scala);
    // A cross inside the circle tells a node from a block.
    if (EstremoSuNodo(k)) {
      dc->LineaR(c - r, c + r, scala);
      dc->LineaR({c.x - r.x, c.y + r.y}, {c.x + r.x, c.y - r.y}, scala);
    }
  }
  *dc->Pen = pennaPrima;
  *dc->Brush = pennelloPrima;
}

void cElementoTrave::Disegna(QV_Dxf* dc, double scala) const {
  DisegnaEstremi(dc, segmento, scala);
  segmento.Disegna(dc, scala);
}

void cElementoTrave::DisegnaDeformata(QV_Dxf* dc, double scala, double amplificazione) const {
  // Missing displacements count as zero, so an emptied element is drawn undeformed. The end
  // rotations are not used: the deformed element is a straight line.
  const auto valore = [this](int i) { return i < spostamentiEstremi.Dimensione() ? *spostamentiEstremi[i] : 0.0; };
  const cSegmento s(segmento.A + PointR(valore(0), valore(1)) * amplificazione,
                    segmento.B + PointR(valore(3), valore(4)) * amplificazione);
  DisegnaEstremi(dc, s, scala);
  s.Disegna(dc, scala);
}

// The constructor from bytes relies on this order: ultimo at 12, the flags at 16, the limit force
// at 20, the segment at 28, and the results from 60.
void cElementoTrave::Scrivi(ScrittoreBinario& w) const {
  w.Int(indiceTrave);
  w.Int(estremi[0]);
  w.Int(estremi[1]);
  w.Int(ultimo);
  w.Int(flagEstremi);
  w.Double(forzaLimite);
  ScriviSegmento(w, segmento);
  ScriviRisultati(w);
}

bool cElementoTrave::Leggi(LettoreBinario& r, cModello* m) {
  return record::CostruisciUno(r, DimensioneFissa, m, *this,
                               [&r](cElementoTrave& e, const uint8_t*) { return LeggiRisultatiIn(r, e); });
}

// Flattened: each record is read with no call.
[[gnu::flatten]] bool cElementoTrave::LeggiTutti(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& lim,
                                                 std::vector<cElementoTrave>& dest) {
  return record::CostruisciInPosto(r, n, DimensioneMinima, DimensioneFissa, m, dest,
                                   [&](cElementoTrave& t, const uint8_t*) {
                                     // The indices are checked as soon as each record's results
                                     // are read; Leggi is given no limits to check against.
                                     return LeggiRisultatiIn(r, t) && t.IndiciEntro(lim);
                                   });
}

// Must keep the order of LeggiRisultatiIn. Forze2 goes before forze and the phase 2 flag before
// phase 1; swapping either pair on one side would still read without an error, but exchange their
// values.
void cElementoTrave::ScriviRisultati(ScrittoreBinario& w) const {
  for (const Vettore* v : {&spostamentiEstremi, &vettore2, &forze2, &forze}) record::ScriviVettore(w, *v);
  w.Int(snervamentoFase2);
  w.Int(snervamentoFase1);
  w.Double(rigidezzaAssiale);
  w.Double(valore2);
}

bool cElementoTrave::LeggiRisultati(LettoreBinario& r) {
  // Reading into a separate element leaves this one unchanged on failure. Only the results are
  // then taken over, so line, ends and segment stay.
  cElementoTrave t;
  if (!LeggiRisultatiIn(r, t)) return false;
  spostamentiEstremi = std::move(t.spostamentiEstremi);
  vettore2 = std::move(t.vettore2);
  forze2 = std::move(t.forze2);
  forze = std::move(t.forze);
  snervamentoFase2 = t.snervamentoFase2;
  snervamentoFase1 = t.snervamentoFase1;
  rigidezzaAssiale = t.rigidezzaAssiale;
  valore2 = t.valore2;
  return true;
}

void cElementoTrave::ScriviPasso(ScrittoreBinario& w) const { record::ScriviVettore(w, forze); }

bool cElementoTrave::LeggiPasso(LettoreBinario& r) {
  Vettore f;
  if (!f.Leggi(r)) return false;
  // The step's forces go into both vectors; the copy must come before the move, which gives f
  // away.
  forze2 = f;
  forze = std::move(f);
  return true;
}
