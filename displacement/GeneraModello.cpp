/*
 * Builds a displacement model in two stages. GeneraModello first fills the global
 * GeometriaCorrente with materials, support lines, grid segments, reinforcement lines and loads;
 * GeneraBlocchi then derives blocks, interfaces, beams, springs and block loads from it. The
 * stages pass data through globals, so the geometry and LunghezzaConnessione must be set before
 * the helpers that read them run. The new model stays local until it is known to hold blocks, and
 * is then listed, made current and written.
 */
#include "displacement/GeneraModello.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "displacement/GeneraBlocchi.h"
#include "displacement/GeneraTravi.h"
#include "displacement/Geometria.h"
#include "displacement/GestioneModelli.h"
#include "displacement/LineeGeometria.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/OpzioniModello.h"
#include "geometry/ArrayUtil.h"
#include "model/ParametriProgetto.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "platform/Messaggi.h"

// In metres. GeneraModello overwrites it before the reinforcement lines are split, and the beam
// stage must see the same value.
double LunghezzaConnessione = 0.08;

namespace {

constexpr double CM_IN_M = 0.01;
// Values of the fill material that the project does not give.
constexpr double VALORE7_TERRENO = 0.0;
constexpr double VALORE8_MATERIALI = 100000.0;

const char* const MESSAGGIO_MODULO = "Occorre definire il modulo Elastico del terreno costituente la terra armata.";
const char* const MESSAGGIO_GEOMETRIA = "Definire la gemetria";

// The soil of the block's first fill layer, null when there is none.
const TERRENO* TerrenoRiempimento() { return TerraArmata.TerrenoStrato(0, Terreni); }

// A missing fill layer and a zero modulus are refused alike. GeneraModello calls this before it
// touches any global, so a refusal leaves the current model in place.
int ControllaModuloElastico() {
  const TERRENO* t = TerrenoRiempimento();
  if (t && t->moduloE != 0.0) return 1;
  Messaggio(MESSAGGIO_MODULO);
  return 0;
}

// The thrust slices and pressures of the combination's phase: one slice per
// critical wedge along the back of the block, its level the first vertex
// of the wedge and its force the wedge's force vector.
void StrisceSpinta(int combinazione, std::vector<StrisciaSpinta>& strisce, std::vector<double>& pressioni) {
  // The same number indexes both arrays, so it must be valid in both. Otherwise the outputs stay
  // as passed, empty in GeneraModello, and generation goes on without thrust.
  if (combinazione < 0 || static_cast<size_t>(combinazione) >= Spinte.size() ||
      static_cast<size_t>(combinazione) >= CombinazioniCalcolo.size())
    return;
  const RisultatiSpinta& s = Spinte[static_cast<size_t>(combinazione)];
  const bool sismica = CombinazioniCalcolo[static_cast<size_t>(combinazione)].sismica != 0;
  const std::vector<CuneoCritico>* cunei = &s.cuneiStatici;
  const std::vector<double>* p = &s.pressioniStatiche;
  if (sismica) {
    // The seismic results are optional. Without both of them nothing is returned, and the static
    // ones are not used in their place.
    if (!s.cuneiSismici || !s.pressioniSismiche) return;
    cunei = &*s.cuneiSismici;
    p = &*s.pressioniSismiche;
  }
  // A wedge without vertices still gives a slice, so slices and wedges stay one to one; its level
  // of -1e20 puts it below any real height.
  for (const CuneoCritico& c : *cunei)
    strisce.push_back({c.cuneo.NumeroVertici() > 0 ? c.cuneo[0]->y : -1e20, c.punto8});
  pressioni = *p;
}

// The orientation table of the generation: columns, rows, by layers, corners.
struct Disposizione {
  int colonne, righe, perStrati, spigoli;
};

// Horizontally one row per reinforcement layer and one column, whatever the
// options hold (they are not rewritten).
Disposizione DisposizioneBlocchi(int orientamento) {
  const OPZIONI_MODELLO& o = OpzioniModello;
  // With BlocchiPrincipale 6 and BlocchiSecondaria 3, orientation 2 gives 3 columns by 6 rows and
  // the default 6 by 3. Orientation 0 keeps at least one row when there are no reinforcements.
  switch (orientamento) {
    case 0: return {1, std::max(TerraArmata.NumeroRinforzi(), 1), 1, o.PuntiSpigolo};
    case 2: return {o.BlocchiSecondaria, o.BlocchiPrincipale, 0, 0};
    default: return {o.BlocchiPrincipale, o.BlocchiSecondaria, 0, o.PuntiSpigolo};
  }
}

}  // namespace

// The order of the two additions matters: in a new geometry the fill gets index 0 and the
// reinforcement index 1, the index GeneraLineeRinforzi stores in its lines.
void GeneraMateriali(int combinazione) {
  if (!GeometriaCorrente) return;
  TERRENO t;
  if (!TerraArmata.strati.empty())
    ParametriTerrenoProgetto(ProgettoCorrente, t, TerraArmata.strati[0].terreno, combinazione);
  cMateriale riempimento;
  riempimento.peso = t.peso;
  riempimento.E = t.moduloE * FATTORE_UNITA_TERRENO;
  riempimento.nu = t.poisson;
  // The floor is applied before the unit factor, so a cohesion of 0 becomes 0.0001 x 10000 = 1 in
  // model units and never vanishes.
  riempimento.coesione = std::max(t.coesione, COESIONE_MINIMA_MODELLO) * FATTORE_UNITA_TERRENO;
  riempimento.G = t.moduloG * FATTORE_UNITA_TERRENO;
  riempimento.attrito = t.fi;
  riempimento.valore7 = VALORE7_TERRENO;
  riempimento.valore8 = VALORE8_MATERIALI;
  GeometriaCorrente->AggiungiMateriale(riempimento);

  cMateriale rinforzi;
  rinforzi.peso = 0.0;
  rinforzi.E = 1.0;  // an element's stiffness is this E times its line's stiffness
  rinforzi.nu = 0.0;
  rinforzi.attrito = 0.0;
  rinforzi.coesione = 0.0;
  rinforzi.valore7 = 0.0;
  rinforzi.valore8 = VALORE8_MATERIALI;
  GeometriaCorrente->AggiungiMateriale(rinforzi);
}

// Levels 0.6, 1.2 and 1.8 give segments at 1.5 and then 0.9, so n levels give n - 1 cuts and n
// rows. With fewer than two levels no segment is added.
void GeneraSegmentiGriglia(cGeometria* geometria) {
  const Vettore z = TerraArmata.QuoteRinforzi();
  for (int i = z.Dimensione() - 1; i >= 1; --i) {
    const double y = (*z[i] + *z[i - 1]) / 2.0;
    geometria->AggiungiSegmentoGriglia(cSegmento({-SEMILUNGHEZZA_GRIGLIA, y}, {SEMILUNGHEZZA_GRIGLIA, y}));
  }
}

// Splits each usable layer where it leaves the body, Poligoni[0]. The inside piece is added just
// before the anchored one, and TraveAttraversoBlocchi relies on this when it looks at the next
// line to find the continuation.
void GeneraLineeRinforzi() {
  cGeometria* g = GeometriaCorrente.get();
  if (!g || g->Poligoni.empty()) return;
  const cPoligono& corpo = g->Poligoni[0];
  const double basso = std::min(g->inizio.y, g->fine.y), alto = std::max(g->inizio.y, g->fine.y);
  const double meta = LunghezzaConnessione / 2.0;
  for (int k = 0; k < TerraArmata.NumeroRinforzi(); ++k) {
    const cRinforzo& r = TerraArmata.rinforzi[static_cast<size_t>(k)];
    PointR A = r.Segmento().A, B = r.Segmento().B;
    if (A.y < basso || A.y > alto) continue;
    std::vector<std::pair<cSegmento, int>> pezzi;
    // A layer starting at the slip-surface start is kept whole and marked internal, so that
    // GeneraTravi hands it to TraveAttraversoBlocchi, which makes the same test and builds its
    // connection and chain.
    if ((A - g->inizio).ModuloQuadro() < COINCIDENZA_QUADRATA) {
      pezzi.push_back({cSegmento(A, B), LINEA_INTERNA});
    } else {
      // Without this shift the outline side on which the reinforcement starts could count as a
      // crossing. The moved start also remains in the lines created below.
      A.x += SCOSTAMENTO_INIZIO_RINFORZO;
      std::vector<PointR> incroci;
      corpo.IntersezioniSegmento(A, B, &incroci);
      if (!incroci.empty()) {
        OrdinaPuntiXY(incroci.data(), static_cast<int>(incroci.size()), 0);
        PointR S = incroci.back();
        // With a connection of 0.08, meta is 0.04. For a crossing at x = 3.00 and an end at 3.03,
        // the crossing moves to the end and the line stays whole. For an end at 3.50, the inside
        // piece runs to 3.04 and the anchored piece from there to 3.50.
        if (S.x < B.x && B.x - S.x < meta) B = S;
        if ((S - B).Modulo() > meta) {
          S.x += meta;
          pezzi.push_back({cSegmento(A, S), LINEA_INTERNA});
          pezzi.push_back({cSegmento(S, B), LINEA_ANCORATA});
        } else {
          pezzi.push_back({cSegmento(A, B), LINEA_INTERNA});
        }
      } else {
        // With no crossing the line lies wholly on one side of the outline, so testing its start
        // is enough.
        pezzi.push_back({cSegmento(A, B), corpo.PuntoInterno(A, 1) ? LINEA_INTERNA : LINEA_ANCORATA});
      }
    }
    // An index outside the table gives a line with zero stiffness and strength instead of an
    // invalid access.
    const cTipologiaRinforzo* tipo = r.tipologia >= 0 && static_cast<size_t>(r.tipologia) < TipologieRinforzo.size()
                                         ? &TipologieRinforzo[static_cast<size_t>(r.tipologia)]
                                         : nullptr;
    for (const auto& [s, flag] : pezzi) {
      if (s.Lunghezza() < LUNGHEZZA_MINIMA_LINEA) continue;
      cTrave t(s.A, s.B, 1);
      t.rigidezza = tipo ? tipo->Rigidezza() : 0.0;
      t.materiale = 1;
      // The layer index ties the pieces of one reinforcement together and later selects its
      // pull-out diagram.
      t.rinforzo = k;
      t.resistenza = tipo ? tipo->LTDS : 0.0;
      t.flag = flag;
      g->AggiungiTrave(t);
    }
  }
}

int GeneraBlocchi(cModello* m, int colonne, int righe, int perStrati, int senzaInterfacce, int spigoli,
                  int riservato, const cSegmento* direzione) {
  if (!GeometriaCorrente || GeometriaCorrente->Poligoni.empty()) {
    Messaggio(MESSAGGIO_GEOMETRIA);
    return 0;
  }
  // Emptied only: its ID has no files (ProssimoIdLibero), and a file of the
  // last save is deleted by a save alone.
  m->Svuota();
  // The order is binding: beams look up blocks, springs read the finished elements, and block
  // loads scale interface stiffnesses that ProprietaInterfacce must already have set. The unknowns
  // are numbered last, after nodes and restraints exist.
  GeneraBlocchiInterfacce(m, colonne, righe, perStrati, spigoli, riservato, direzione);
  if (!senzaInterfacce) ProprietaInterfacce(m);
  GeneraTravi(m);
  GeneraWinkler(m);
  CarichiBlocchi(m);
  if (OpzioniModello.TrascuraRotazione) m->ImpostaVincoli(0, 0, 1);
  m->NumeraIncognite();
  return 1;
}

int GeneraModello(int combinazione, int tipo, int superficie, const cPoligono* corpo, PointR inizio, PointR fine) {
  if (!ControllaModuloElastico()) return 0;
  std::string errore;
  // Orientation 0 takes its rows from the reinforcements, so the block counts in the options are
  // not checked for it.
  if (OpzioniModello.GenerazioneBlocchi != 0 && !ControllaBlocchiModello(OpzioniModello, &errore)) {
    Messaggio(errore);
    return 0;
  }
  const cPoligono& sorgente = corpo ? *corpo : TerraArmata.contorno;
  if (!sorgente.Valido()) {
    Messaggio(MESSAGGIO_GEOMETRIA);
    return 0;
  }
  // Kept aside until the new model has blocks: a failed generation puts them back.
  std::unique_ptr<cModello> modelloPrecedente = std::move(ModelloCorrente);
  // Moving the pointer keeps the old geometry alive, so a `corpo` that belongs to it can still be
  // copied below.
  std::unique_ptr<cGeometria> geometriaPrecedente = std::move(GeometriaCorrente);

  LunghezzaConnessione = OpzioniModello.LunghezzaConnessione * CM_IN_M;
  GeometriaCorrente = std::make_unique<cGeometria>(sorgente, inizio, fine);
  GeneraMateriali(combinazione);
  int fineVertice = 0;
  cSegmento primoLato;
  // With a body, -1 asks for the sides between the two slip-surface ends; with the block outline
  // the walk starts at the given foundation vertex.
  GeometriaCorrente->GeneraLineeVincolo(corpo ? -1 : TerraArmata.iFondazione1, &fineVertice, &primoLato);
  const int orientamento = OpzioniModello.GenerazioneBlocchi;
  if (orientamento == 0) GeneraSegmentiGriglia(GeometriaCorrente.get());
  if (corpo) GeneraLineeRinforzi();
  GeneraCarichiProfilo(GeometriaCorrente.get(), combinazione, TerraArmata.ContornoLibero());
  std::vector<StrisciaSpinta> strisce;
  std::vector<double> pressioni;
  StrisceSpinta(combinazione, strisce, pressioni);
  CercaLatoSpinta(*GeometriaCorrente, TerraArmata.LatoMonte(), strisce, pressioni);

  auto modello = std::make_unique<cModello>();
  // The ID the list will give it: one that no file beside the project has.
  modello->ID = ElencoModelli.ProssimoIdLibero(StatusFile.percorsoFile);
  modello->tipo = tipo;
  modello->superficie = superficie;
  modello->combinazione = combinazione;
  modello->orientamento = orientamento;
  const cSegmento lato0 = GeometriaCorrente->Poligoni[0].Lato(0);
  const cSegmento direzione(lato0.B, lato0.A);
  const Disposizione d = DisposizioneBlocchi(orientamento);
  GeneraBlocchi(modello.get(), d.colonne, d.righe, d.perStrati, 0, d.spigoli, 0,
                orientamento == 2 ? &direzione : nullptr);
  GeometriaCorrente->SegmentiGriglia.clear();

  // The list has not been touched yet, so putting the two globals back is enough to undo the
  // attempt.
  if (modello->nBlocchi() == 0) {
    Messaggio(MESSAGGIO_GEOMETRIA);
    ModelloCorrente = std::move(modelloPrecedente);
    GeometriaCorrente = std::move(geometriaPrecedente);
    return 0;
  }
  ElencoModelli.AggiungiModello(tipo, superficie, combinazione);
  ElencoModelli.ModelliPresenti = 1;
  ModelloCorrente = std::move(modello);
  if (!StatusFile.percorsoFile.empty()) {
    // A failed write only shows its message: the model stays listed and current, and the result is
    // still 1.
    if (!ScriviModello(StatusFile.percorsoFile, &errore)) Messaggio(errore);
  }
  return 1;
}
