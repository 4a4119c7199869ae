/*
 * Drives the model views: loads the results a view needs into the current model, remembers what
 * was read, then draws and picks from it. Loads started by entering a view, stepping or a change
 * of model record their outcome through Esito, with the result family and the model concerned.
 * Leggibile compares that record with the current model and so decides whether results are drawn
 * and whether steps can be counted. Mode shapes and dynamic steps overwrite state that the static
 * results also use, so those loads reset the model's loaded-result markers to -1.
 */
#include "displacement/VisteModello.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "displacement/DisegnoModelloBlocco.h"
#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/PassiDinamica.h"
#include "displacement/ProgettoModello.h"
#include "drawing/VistaGrafica.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "model/ProgettoOpzioni.h"
#include "model/StatusFile.h"
#include "model/TerraArmata.h"
#include "model/ValoriAutomatici.h"
#include "platform/Messaggi.h"

namespace {

// Result families of the loads.
constexpr int LETTI_MODI = 0;
constexpr int LETTI_STATICI = 1;
constexpr int LETTI_DINAMICI = 2;

// Tolerance of a node pick, m.
constexpr double TOLLERANZA_NODO = 0.1;
// Support lines with a restraint are drawn this wide (logical units).
constexpr int LARGHEZZA_VINCOLO = 8;

const std::filesystem::path& Progetto() { return StatusFile.percorsoFile; }

bool Dinamica(int v) {
  return v == VISTA_SPOSTAMENTI_DINAMICI || v == VISTA_SFORZI_DINAMICI || v == VISTA_TENSIONI_DINAMICHE;
}

// A view that shows no results gives -1, which Leggibile accepts without any load.
int FamigliaVista(int v) {
  switch (v) {
    case VISTA_MODI: return LETTI_MODI;
    case VISTA_SPOSTAMENTI_STATICI:
    case VISTA_SFORZI_STATICI:
    case VISTA_TENSIONI_STATICHE: return LETTI_STATICI;
    case VISTA_SPOSTAMENTI_DINAMICI:
    case VISTA_SFORZI_DINAMICI:
    case VISTA_TENSIONI_DINAMICHE: return LETTI_DINAMICI;
    default: return -1;
  }
}

void Avvisa(const std::string& errore) {
  Messaggio(errore.empty() ? std::string("Impossibile leggere i risultati del modello") : errore);
}

}  // namespace

// Draws the largest displacement as 0.2 m: 0.05 gives a scale of 4. Zero falls back to 1 instead
// of dividing.
double ScalaDeformataStatica(double d) { return d > 0 ? 0.2 / d : 1.0; }

// The extreme farther from zero counts, whatever its sign: -0.08 and 0.05 give 0.4 / 0.08 = 5. A
// zero or infinite extreme gives 1.
double ScalaDeformataDinamica(double minimo, double massimo) {
  const double d = std::max(std::fabs(minimo), std::fabs(massimo));
  return d != 0 && std::isfinite(d) ? 0.4 / d : 1.0;
}

// --- State ---

StatoModello VisteModello::Stato() const {
  StatoModello s;
  const cModello* m = ModelloCorrente.get();
  s.presente = m != nullptr;
  s.modale = m && m->modale;
  s.statico = m && m->statica;
  s.dinamico = m && m->dinamica;
  s.piuModelli = NumeroModelli() > 1;
  return s;
}

std::string VisteModello::TestoModello() const { return ModelloCorrente ? ModelloCorrente->Descrizione() : "---"; }

std::string VisteModello::TestoAccelerogramma() const {
  const std::string nome = ModelloCorrente ? NomeAccelerogrammaModello(*ModelloCorrente) : std::string();
  return nome.empty() ? "---" : nome;
}

// Each column of the mode matrix is one mode shape.
int VisteModello::NumeroModi() const {
  const cModello* m = ModelloCorrente.get();
  return m && m->risultati ? m->risultati->modi.Colonne() : 0;
}

// The model's address and ID are both compared, since a new model may be allocated where a
// destroyed one was.
bool VisteModello::Leggibile(int vista) const {
  const int f = FamigliaVista(vista);
  return f < 0 || (ModelloCorrente && famigliaLetta_ == f && letto_ == Chiave{ModelloCorrente.get(), ModelloCorrente->ID});
}

// Keeps two records: what can be shown and what was last attempted. A failure clears the first but
// still fills the second, which is how ModelloCambiato knows not to repeat it. It also drops the
// step's displacements and time, so no old values remain in the tables.
void VisteModello::Esito(bool letto, int famiglia) {
  const Chiave corrente{ModelloCorrente.get(), ModelloCorrente ? ModelloCorrente->ID : -1};
  famigliaLetta_ = letto ? famiglia : -1;
  letto_ = letto ? corrente : Chiave{};
  famigliaProvata_ = famiglia;
  provato_ = corrente;
  if (!letto) {
    spostamentiPasso_ = Vettore();
    tempo = 0.0;
  }
}

// --- Loading ---

bool VisteModello::MostraModo(int n) {
  cModello* m = ModelloCorrente.get();
  if (!m) return false;
  if (!m->risultati || m->risultati->modi.Righe() == 0 || m->risultati->modi.Colonne() == 0) {
    Messaggio("E' necessario eseguire l'analisi modale per visualizzare i modi di vibrare");
    return false;
  }
  modo = n;
  const Vettore forma = m->risultati->modi.Colonna(n);
  // An empty shape still returns true, but the view is marked unreadable and Disegna leaves out
  // the deformed shape.
  if (forma.Vuoto()) {
    Esito(false, LETTI_MODI);
    return true;
  }
  m->ApplicaSpostamenti(forma);
  // The blocks now hold a mode shape: the results must be read again.
  m->caricatiTipo = -1;
  m->caricatiAccelerogramma = -1;
  ImpostaValoreAutomatico(ValoreAutomatico::ScalaDeformata, ScalaDeformataStatica(m->SpostamentoMassimo().Modulo()));
  Esito(true, LETTI_MODI);
  return true;
}

// Needs a current model, which the callers check, as it is dereferenced at once.
bool VisteModello::CaricaStatica() {
  cModello& m = *ModelloCorrente;
  std::string errore;
  // A result other than 1 still counts as read when there is no error and the markers say the
  // static results are already in the model.
  const bool letto = m.CaricaRisultati(0, -1, Progetto(), &errore) == 1 ||
                     (errore.empty() && m.caricatiTipo == 0 && m.caricatiAccelerogramma == -1);
  Esito(letto, LETTI_STATICI);
  if (!letto) Avvisa(errore);
  return letto;
}

// Neither records the outcome nor warns; the step load that follows in both callers does that.
bool VisteModello::CaricaDinamica() {
  // The final state of the history; what the views show comes from the steps.
  cModello& m = *ModelloCorrente;
  return m.CaricaRisultati(1, m.accelerogrammaCorrente, Progetto()) == 1;
}

// False means that the analysis or the elements the view needs are absent. A failed read still
// returns true, since CaricaStatica has already warned and marked the results unreadable.
bool VisteModello::EntraStatica(int vista) {
  cModello* m = ModelloCorrente.get();
  if (!m) return false;
  if (vista == VISTA_SPOSTAMENTI_STATICI) {
    if (m->spostamenti.Vuoto()) {
      Messaggio("E' necessario eseguire l'analisi per visualizzare gli spostamenti");
      return false;
    }
    bloccoEvidenziato = -1;
    diagrammaModello = 0;
    if (CaricaStatica())
      ImpostaValoreAutomatico(ValoreAutomatico::ScalaDeformata, ScalaDeformataStatica(m->SpostamentoMassimo().Modulo()));
    return true;
  }
  if (vista != VISTA_SFORZI_STATICI && vista != VISTA_TENSIONI_STATICHE) return false;
  if (!m->risultati) {
    Messaggio("E' necessario eseguire l'analisi per visualizzare gli sforzi");
    return false;
  }
  if (m->nElementi() == 0) return false;
  diagrammaModello = 0;
  // The load stands first in the condition so that it runs for both views; only the force view
  // then sets its scale.
  if (CaricaStatica() && vista == VISTA_SFORZI_STATICI)
    ImpostaValoreAutomatico(ValoreAutomatico::ScalaSforziRinforzi, ScalaForzeModello(TerraArmata, 0.0));
  return true;
}

bool VisteModello::EntraDinamica(int vista) {
  if (!ModelloCorrente || !Dinamica(vista)) return false;
  if (vista == VISTA_SPOSTAMENTI_DINAMICI) bloccoEvidenziato = -1;
  diagrammaModello = 0;
  // The final state must be loaded before the step, because a displacement step then replaces it
  // in the blocks.
  CaricaDinamica();
  CaricaPasso(vista, true);
  return true;
}

void VisteModello::ImpostaScalaTensioni() {
  if (ModelloCorrente)
    ImpostaValoreAutomatico(ValoreAutomatico::ScalaTensioniInterfaccia, ModelloCorrente->ScalaTensioni(0));
}

// With primo set, the header is read and the drawing scale worked out again; later steps keep
// both, so their drawings stay comparable.
bool VisteModello::CaricaPasso(int vista, bool primo) {
  if (vista == VISTA_SPOSTAMENTI_DINAMICI) return CaricaPassoSpostamenti(primo);
  if (vista == VISTA_SFORZI_DINAMICI || vista == VISTA_TENSIONI_DINAMICHE) return CaricaPassoSollecitazioni(primo);
  return false;
}

bool VisteModello::CaricaPassoSpostamenti(bool primo) {
  cModello* m = ModelloCorrente.get();
  if (!m || !m->dinamica) return false;
  std::string errore;
  if (primo) {
    if (!LeggiTestataDinamica(Progetto(), 0, &errore)) {
      Esito(false, LETTI_DINAMICI);
      Avvisa(errore);
      return false;
    }
    const TESTATA_SPOSTAMENTI& t = TestataSpostamentiDinamica;
    ImpostaValoreAutomatico(ValoreAutomatico::ScalaDeformata, ScalaDeformataDinamica(t.minimo, t.massimo));
  }
  Vettore u;
  PASSO_SPOSTAMENTI p;
  // A failure returns before the model is touched, so its displacements and markers stay as they
  // were, though the view becomes unreadable.
  if (!LeggiPassoSpostamenti(Progetto(), passo, u, &p, &errore)) {
    Esito(false, LETTI_DINAMICI);
    Avvisa(errore);
    return false;
  }
  // Applied before the vector is moved into the member below; u must not be used after that.
  m->ApplicaSpostamenti(u);
  m->caricatiTipo = -1;
  m->caricatiAccelerogramma = -1;
  spostamentiPasso_ = std::move(u);
  tempo = p.tempo;
  Esito(true, LETTI_DINAMICI);
  return true;
}

bool VisteModello::CaricaPassoSollecitazioni(bool primo) {
  cModello* m = ModelloCorrente.get();
  if (!m || !m->dinamica) return false;
  std::string errore;
  if (primo) {
    if (!LeggiTestataDinamica(Progetto(), 1, &errore)) {
      Esito(false, LETTI_DINAMICI);
      Avvisa(errore);
      return false;
    }
    // The scale of the step with the largest resultant force.
    const TESTATA_SOLLECITAZIONI& t = TestataSollecitazioniDinamica;
    // A time step of zero or less gives -1, which skips the read below and sets the scale to 1.
    const double q = t.dt > 0 ? t.tempoForza / t.dt : -1.0;
    // The range test comes before the rounding so that the step number fits an int. A time of 2.5
    // with a step of 0.01 gives 250 and reads step 251. This read must precede that of the
    // requested step, whose data have to be the ones left loaded.
    const bool letto = q >= 0 && q < INT_MAX - 1 && LeggiPassoSollecitazioni(Progetto(), Arrotonda(q) + 1, nullptr);
    ImpostaValoreAutomatico(ValoreAutomatico::ScalaSforziRinforzi, letto ? ScalaForzeModello(TerraArmata, 0.0) : 1.0);
  }
  PASSO_SOLLECITAZIONI p;
  if (!LeggiPassoSollecitazioni(Progetto(), passo, &p, &errore)) {
    Esito(false, LETTI_DINAMICI);
    Avvisa(errore);
    return false;
  }
  m->caricatiTipo = -1;
  m->caricatiAccelerogramma = -1;
  // The first value of the record is the step's time.
  tempo = p.valori[0];
  Esito(true, LETTI_DINAMICI);
  return true;
}

// --- Steps ---

int VisteModello::NumeroPassi(int vista) const {
  // The header the view read when it was entered.
  if (!Leggibile(vista)) return 0;
  // The headers are globals that outlive a model, hence the check above before their counts are
  // used.
  return vista == VISTA_SPOSTAMENTI_DINAMICI ? TestataSpostamentiDinamica.nPassi : TestataSollecitazioniDinamica.nPassi;
}

void VisteModello::ImpostaIncremento(int vista, bool shift, bool ctrl) {
  // The stress view is left out: there the increment keeps its former value.
  if (vista == VISTA_SPOSTAMENTI_DINAMICI || vista == VISTA_SFORZI_DINAMICI) incremento = IncrementoPasso(shift, ctrl);
}

void VisteModello::InvertiSegniEstremi() {
  if (ModelloCorrente) ModelloCorrente->segniEstremi = !ModelloCorrente->segniEstremi;
}

void VisteModello::ImpostaPasso(int vista, int p) {
  if (!Dinamica(vista)) return;
  // Only negative numbers are limited; a number past the end reaches the read, and a failure there
  // makes the view unreadable.
  passo = std::max(p, 0);
  CaricaPasso(vista, false);
}

void VisteModello::Scorri(int vista, int verso) {
  if (!Dinamica(vista)) return;
  const int n = NumeroPassi(vista);
  // After a failed step the count is 0, so scrolling does nothing until ImpostaPasso or a new
  // entry into the view reads a step successfully.
  if (n <= 0) return;
  passo = PassoConIncremento(passo, verso, incremento, n);
  CaricaPasso(vista, false);
}

bool VisteModello::Avanza(int vista) {
  if (!Dinamica(vista)) return false;
  // Always one step, whatever the increment; none past the last.
  const std::optional<int> p = PassoSuccessivo(passo, NumeroPassi(vista));
  if (!p) return false;
  passo = *p;
  return CaricaPasso(vista, false);
}

// --- Browsing and generation ---

bool VisteModello::ScorriModello(int verso) {
  const int n = NumeroModelli();
  if (n <= 0) return false;
  // The key and ID lists share this index, so it has to move before either is read.
  IndiceModelloCorrente = IndiceConPasso(IndiceModelloCorrente, verso, n);
  const TPOINT3D k = *ElencoModelli.Chiavi[IndiceModelloCorrente];
  PreparaModello(k.x, k.y, k.z);
  // A listed model whose mechanism no longer qualifies is still on file.
  const int id = *ElencoModelli.ID[IndiceModelloCorrente];
  ModelloElencatoCorrente(Progetto(), id);
  FlagModelloCambiato = 1;
  return true;
}

// Only selects the accelerogram; no results are loaded here.
bool VisteModello::ScorriAccelerogramma(int verso) {
  cModello* m = ModelloCorrente.get();
  if (!m || m->accelerogrammi.Numero() <= 1) return false;
  const int n = m->accelerogrammi.Numero();
  int i = 0;
  while (i < n && *m->accelerogrammi[i] != m->accelerogrammaCorrente) ++i;
  // Forward wraps from the last to the first, backward stops at the first. If the current one is
  // not in the list, i equals n: forward then selects the first and backward returns false.
  if (verso > 0) {
    i = i >= n - 1 ? 0 : i + 1;
  } else {
    if (i <= 0 || i >= n) return false;
    --i;
  }
  m->accelerogrammaCorrente = *m->accelerogrammi[i];
  return true;
}

// Views other than the four handled return 0 without a message.
int VisteModello::GeneraModello(int vista, int superficie, int combinazione) {
  int caricato = 0;
  int risultato = 0;
  // A mechanism without a surface of its own keys its model with surface 0.
  if (vista == VISTA_TIEBACK || vista == VISTA_CUNEI_INTERNI)
    risultato = PreparaModello(2, 0, combinazione, &caricato);
  else if (vista == VISTA_COMPOUND)
    risultato = PreparaModello(0, superficie, combinazione, &caricato);
  else if (vista == VISTA_DOPPIO_CUNEO)
    risultato = PreparaModello(1, 0, combinazione, &caricato);
  else
    return 0;
  // The flag for a model already present is tested first, so that message wins whatever the
  // result.
  Messaggio(caricato ? "Modello già presente." : risultato ? "Modello generato." : "Modello non generato.");
  return risultato;
}

void VisteModello::ModelloCambiato(int vista) {
  const int f = FamigliaVista(vista);
  if (f < 0) return;
  if (!ModelloCorrente) {
    Esito(false, f);
    return;
  }
  // Once per model and family: a load that failed is not tried again at
  // every message, only when the user enters the view again.
  if (famigliaProvata_ == f && provato_ == Chiave{ModelloCorrente.get(), ModelloCorrente->ID}) return;
  bloccoEvidenziato = -1;
  const cModello& m = *ModelloCorrente;
  if (f == LETTI_MODI) {
    // The selected mode may not exist in the new model: index 5 with only 4 modes goes back to 0.
    if (modo >= NumeroModi()) modo = 0;
    // The tests before MostraModo keep its message box from appearing merely because the new model
    // has no modes.
    if (!m.modale || NumeroModi() == 0 || !MostraModo(modo)) Esito(false, f);
  } else if (f == LETTI_STATICI) {
    // Missing static results are recorded as a failure without a warning, since the user did not
    // ask for this load.
    if (m.statica && !m.spostamenti.Vuoto())
      CaricaStatica();
    else
      Esito(false, f);
  } else if (m.dinamica) {
    CaricaDinamica();
    // The step number belonged to the former model's history.
    passo = 0;
    CaricaPasso(vista, true);
  } else {
    Esito(false, f);
  }
}

// --- Picks ---

ColpoModello VisteModello::Trova(int vista, const PointR& q) const {
  ColpoModello c;
  const cModello* m = ModelloCorrente.get();
  if (!m) return c;
  switch (vista) {
    case VISTA_MODELLO:
    case VISTA_SPOSTAMENTI_STATICI:
    case VISTA_SPOSTAMENTI_DINAMICI:
      c.blocco = m->TrovaBlocco(q.x, q.y, 1, OpzioniGrafiche.ScalaDeformata);
      // A node is sought only where no block was hit, so a block takes precedence over a node
      // lying on it.
      if (c.blocco < 0) c.nodo = m->TrovaNodo(q, TOLLERANZA_NODO);
      break;
    case VISTA_TENSIONI_STATICHE:
    case VISTA_TENSIONI_DINAMICHE:
      // Block and interface are sought independently, and one pick can return both.
      c.blocco = m->TrovaBlocco(q.x, q.y, 0, 1.0);
      c.faccia = m->TrovaInterfaccia(q);
      break;
    case VISTA_SFORZI_STATICI:
    case VISTA_SFORZI_DINAMICI:
      c.elemento = m->TrovaElemento(q);
      // A missed element gives a null pointer, and the reinforcement keeps its default.
      if (const cElementoTrave* e = c.elemento >= 0 ? &m->elementi[static_cast<size_t>(c.elemento)] : nullptr)
        c.rinforzo = e->IndiceRinforzo();
      break;
    default: break;
  }
  return c;
}

// --- Drawing ---

void VisteModello::Disegna(QV_Dxf* dc, int vista) {
  // The range test relies on the model views being consecutive, from VISTA_MODELLO to
  // VISTA_TENSIONI_DINAMICHE.
  if (!dc || !ModelloCorrente || vista < VISTA_MODELLO || vista > VISTA_TENSIONI_DINAMICHE) return;
  const bool leggibile = Leggibile(vista);
  switch (vista) {
    case VISTA_MODELLO: DisegnaModello(dc, vista); break;
    case VISTA_MODI:
    case VISTA_SPOSTAMENTI_STATICI:
    case VISTA_SPOSTAMENTI_DINAMICI:
      if (leggibile) DisegnaDeformata(dc);
      break;
    case VISTA_SFORZI_STATICI:
    case VISTA_SFORZI_DINAMICI:
      if (leggibile) DisegnaForzeRinforzi(dc, vista, -1);
      break;
    // The model is drawn even when its stresses cannot be read; only the diagrams are left out.
    case VISTA_TENSIONI_STATICHE:
    case VISTA_TENSIONI_DINAMICHE:
      DisegnaModello(dc, vista);
      if (leggibile) DisegnaTensioniInterfacce(dc);
      break;
    default: break;
  }
  // The block of the last pick, over the drawing.
  const cModello& m = *ModelloCorrente;
  // Null when no block is highlighted, so the pass over the drawing ends here.
  const cBlock* b = m.Blocco(bloccoEvidenziato);
  if (!b) return;
  if (vista == VISTA_MODELLO)
    b->Disegna(dc, ScalaDisegno, -1, 1, {});
  else if ((vista == VISTA_SPOSTAMENTI_STATICI || vista == VISTA_SPOSTAMENTI_DINAMICI) && leggibile)
    b->DisegnaDeformata(dc, OpzioniGrafiche.ScalaDeformata, ScalaDisegno, 1);
}

void VisteModello::DisegnaModello(QV_Dxf* dc, int vista) const {
  const cModello& m = *ModelloCorrente;
  const double S = ScalaDisegno;
  ImpostaPennello(dc, clWhite, bsClear, 1);
  if (dc->Canvas && dc->FontTesto) ImpostaFontRuotato(dc->Canvas, 0, dc->FontTesto);
  m.DisegnaBlocchi(dc, S, numeraBlocchi);
  // The drawing scale as the mark kind draws no marks: the points are in
  // metres and marks of kind 0 or 1 would crowd at the origin.
  m.DisegnaNodi(dc, S);
  m.DisegnaInterfacce(dc, S);
  ImpostaPenna(dc, RGB(128, 0, 0), psSolid, 0, 0);
  if (vista == VISTA_MODELLO) {
    if (GeometriaCorrente) {
      for (const cLineaP& l : GeometriaCorrente->LineeVincolo) {
        // Lines whose xA or yA is not zero are drawn wide. The width returns to 0 after each, so
        // the beams drawn next stay thin.
        dc->Pen->Width = l.xA != 0 || l.yA != 0 ? LARGHEZZA_VINCOLO : 0;
        dc->LineaR(l.A, l.B, S);
        dc->Pen->Width = 0;
      }
    }
    dc->Pen->Color = clBlack;
    m.DisegnaTravi(dc, S, -1);
  }
  RipristinaPennaPennello(dc, 1, 0);
}

void VisteModello::DisegnaDeformata(QV_Dxf* dc) const {
  const cModello& m = *ModelloCorrente;
  ImpostaPennello(dc, clWhite, bsClear, 1);
  ImpostaPenna(dc, clBlack, psSolid, 1, 1);
  m.DisegnaDeformata(dc, ScalaDisegno, OpzioniGrafiche.ScalaDeformata);
  // Drawn after the deformed shape with a clear brush, so the undeformed outline does not fill
  // over it.
  if (OpzioniGrafiche.MostraIndeformata && GeometriaCorrente) {
    ImpostaPenna(dc, RGB(0, 128, 0), psSolid, 1, 0);
    GeometriaCorrente->Disegna(dc, ScalaDisegno);
  }
  RipristinaPennaPennello(dc, 1, 1);
}

void VisteModello::DisegnaForzeRinforzi(QV_Dxf* dc, int vista, int rinforzo) const {
  const double S = ScalaDisegno;
  DisegnaForzeModello(dc, S, rinforzo, OpzioniGrafiche.ScalaSforziRinforzi);
  // The clear brush keeps the geometry from covering the forces just drawn; the solid one set
  // afterwards is for the result diagrams.
  ImpostaPennello(dc, clWhite, bsClear, 1);
  ImpostaPenna(dc, RGB(0, 128, 0), psSolid, 1, 1);
  if (GeometriaCorrente) GeometriaCorrente->Disegna(dc, S);
  ImpostaPennello(dc, RGB(192, 220, 192), bsSolid, 0);
  DisegnaRisultatiModello(TerraArmata, dc, S, OpzioniGrafiche.AmpiezzaDiagrammaModello,
                          vista == VISTA_SFORZI_DINAMICI ? 1 : 0);
  RipristinaPennaPennello(dc, 1, 1);
}

void VisteModello::DisegnaTensioniInterfacce(QV_Dxf* dc) const {
  const cModello& m = *ModelloCorrente;
  // An interface between two blocks belongs to both: it is drawn once.
  std::vector<char> disegnata(m.interfacce.size(), 0);
  // Within each block, interfaces of kind 2 are drawn before those of kind 1; other kinds are left
  // out.
  for (const cBlock& b : m.blocchi)
    for (int tipo : {2, 1})
      for (int i : b.interfacce) {
        // The index is checked before it is used on the flag list, which has one entry per
        // interface of the model.
        if (i < 0 || i >= m.nInterfacce() || disegnata[static_cast<size_t>(i)]) continue;
        const cSeam& s = m.interfacce[static_cast<size_t>(i)];
        // The kind must be tested before the interface is marked: a kind 1 interface skipped in
        // the first round has to be still unmarked in the second.
        if (s.tipo != tipo) continue;
        disegnata[static_cast<size_t>(i)] = 1;
        s.DisegnaTensioni(dc, OpzioniGrafiche.ScalaTensioniInterfaccia, ScalaDisegno, 0);
      }
}

VisteModello& InstallaVisteModello() {
  // Created at the first call and kept until the program ends, so the global pointer set below
  // stays valid; further calls install the same object with its state.
  static VisteModello viste;
  ModelloInGrafica = &viste;
  return viste;
}
