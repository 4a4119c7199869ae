/*
 * Holds the open project and the global names bound to its members, and gives projects their
 * defaults, their emptying and their derived geometry. The work is done by functions that take a
 * project; the forms without arguments pass them the open one. A new project is prepared apart
 * from the current one, taking over some of its settings before the defaults are laid on top. The
 * counts in the general data repeat the sizes of the containers, so code that fills or clears a
 * container here also updates its count.
 */
#include "model/Progetto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>


// Defined ahead of the links below, which take the addresses of its units and error list.
Progetto ProgettoCorrente;

// The global names of the group headers. Each binds to its member once, at
// constant initialisation; moving another project into ProgettoCorrente
// changes what they see, never where they point.
DATI_PROGETTO& DatiProgetto = ProgettoCorrente.dati;
DATI_GENERALI& DatiGenerali = ProgettoCorrente.datiGenerali;
UNITA_MISURA& UnitaCorrenti = ProgettoCorrente.unita;
std::vector<ERRORE_CALCOLO>& ErroriCalcolo = ProgettoCorrente.risultati.errori;

namespace {
// The controls below read the open project's units and error list.
const bool collegati = (CollegaUnitaAttive(&ProgettoCorrente.unita),
                        CollegaErroriAttivi(&ProgettoCorrente.risultati.errori), true);
}  // namespace

std::vector<TERRENO>& Terreni = ProgettoCorrente.terreni;
std::vector<cSuperficie>& Strati = ProgettoCorrente.strati;
LPointR& ProfiloMonte = ProgettoCorrente.profiloMonte;
LPointR& ProfiloFalda = ProgettoCorrente.profiloFalda;
PointR& PuntoInizioValle = ProgettoCorrente.puntoInizioValle;

std::vector<CaricoProfilo>& Carichi = ProgettoCorrente.carichi;
std::vector<CondizioneCarico>& Condizioni = ProgettoCorrente.condizioni;
int& CapacitaCondizioni = ProgettoCorrente.capacitaCondizioni;
ElencoCombinazioni& CombinazioniBase = ProgettoCorrente.combinazioniBase;
ElencoCombinazioni& CombinazioniCalcolo = ProgettoCorrente.combinazioniCalcolo;

OPZIONI_ANALISI& OpzioniAnalisi = ProgettoCorrente.opzioniAnalisi;
OPZIONI_AVANZATE& OpzioniAvanzate = ProgettoCorrente.opzioniAvanzate;
OPZIONI_SISMA& OpzioniSisma = ProgettoCorrente.opzioniSisma;
CoeffNormativa& CoeffStatici = ProgettoCorrente.coeffStatici;
CoeffNormativa& CoeffSismici = ProgettoCorrente.coeffSismici;
OPZIONI_RINFORZI& OpzioniRinforzi = ProgettoCorrente.opzioniRinforzi;
MAGLIA_CENTRI& MagliaCentri = ProgettoCorrente.magliaCentri;
OPZIONI_GRAFICHE& OpzioniGrafiche = ProgettoCorrente.opzioniGrafiche;
FONT_DISEGNO& FontDisegno = ProgettoCorrente.fontDisegno;
DATI_COLATA& DatiColata = ProgettoCorrente.colata;
cParSisma& ParSisma = ProgettoCorrente.parSisma;
// An object of its own, not a name for a project member: it is the template copied into each
// project being initialised, and replacing the open project leaves it as it is. The two impact
// values below are separate from the project too.
OPZIONI_SISMA OpzioniSismaPredefinite;
int32_t ModelloImpatto = ModelloImpattoIniziale;
double FattoreCorrettivoImpatto = FattoreCorrettivoImpattoIniziale;

cTerraArmata& TerraArmata = ProgettoCorrente.terraArmata;
std::vector<cTipologiaRinforzo>& TipologieRinforzo = ProgettoCorrente.tipologie;
Lista<DIDASCALIA>& DidascalieGrafica = ProgettoCorrente.didascalieGrafica;
Lista<DIDASCALIA>& DidascalieInput = ProgettoCorrente.didascalieInput;
// Names the owning pointer, not the list: it is null after the project is closed, until a list is
// created again.
std::unique_ptr<cElencoAccelerogrammi>& ElencoAccelerogrammi = ProgettoCorrente.accelerogrammi;
OPZIONI_MODELLO& OpzioniModello = ProgettoCorrente.opzioniModello;

RISULTATI_GENERALI& RisultatiGenerali = ProgettoCorrente.risultati.generali;
MINIMI_VERIFICHE& MinimiVerifiche = ProgettoCorrente.risultati.minimi;
std::vector<RisultatiVerificheEsterne>& VerificheEsterne = ProgettoCorrente.risultati.verificheEsterne;
GSPINTA& PoligoniSpinta = ProgettoCorrente.risultati.poligoni;
std::vector<RisultatiSpinta>& Spinte = ProgettoCorrente.risultati.spinte;
std::vector<cSuperficieScorrimento>& SuperficiComposte = ProgettoCorrente.risultati.composte;
std::vector<cSuperficieScorrimento>& SuperficiGlobali = ProgettoCorrente.risultati.globali;
std::vector<cSuperficieScorrimento>& SuperficiDoppioCuneo = ProgettoCorrente.risultati.doppioCuneo;
std::vector<DiagrammiRinforzo>& DiagrammiRinforzi = ProgettoCorrente.risultati.diagrammiRinforzi;
std::vector<std::vector<RisultatiRinforzo>>& RisultatiRinforzi = ProgettoCorrente.risultati.risultatiRinforzi;
std::vector<RISULTATO_IMPATTO>& RisultatiImpatto = ProgettoCorrente.risultati.impatto;
std::vector<std::vector<int>>& OrdineCerchi = ProgettoCorrente.risultati.ordineCerchi;
int32_t& CombinazioniSpinte = ProgettoCorrente.risultati.combinazioniSpinte;
int32_t& CombinazioniRisultati = ProgettoCorrente.risultati.combinazioniRisultati;
int32_t& RinforziRisultati = ProgettoCorrente.risultati.rinforziRisultati;

namespace {

constexpr PointR PuntoProfiloPredefinito{5.0, 0.0};
constexpr double GradiInRadianti = 0.017453292519943295;

// The three load conditions of a new project, the third a spare one.
constexpr int CondizioniPredefinite = 2;
// Slots allocated, against the two counted as in use; the third is filled in but lies beyond the
// count.
constexpr int CapacitaPredefinita = 3;

CondizioneCarico Condizione(const char* nome, int tipo, double psi0, double psi1, double psi2) {
  CondizioneCarico c;
  c.ImpostaNome(nome);
  c.tipo = tipo;
  c.psi0 = psi0;
  c.psi1 = psi1;
  c.psi2 = psi2;
  return c;
}

// `CreaTipologie(1)` on a project of its own: the default type.
void TipologiaPredefinita(Progetto& p) {
  // Clearing first leaves exactly one type, in step with the count set below.
  p.tipologie.clear();
  p.tipologie.emplace_back();
  p.tipologie.front().InizializzaTipologia();
  p.dati.numeroTipologie = 1;
}

// A stratum record as the project allocates them, zero-filled, with these fields.
cSuperficie StratoAzzerato(double spessore, int terreno, const PointR& lontano) {
  cSuperficie s;
  s.P1 = PointR{};
  s.P2 = PointR{};
  s.inclinazione = 0.0;
  s.terreno = terreno;
  s.spessore = spessore;
  s.puntoLontano = lontano;
  return s;
}

}  // namespace

// --- Any project ---

void InizializzaProgetto(Progetto& p) {
  // Comes first because later steps write their counts into this record and read the structure
  // type and the building code from it. Resetting it further down would lose those counts.
  p.dati = DATI_PROGETTO{};
  p.dati.normativa = NORMATIVA_NTC18;
  p.fontDisegno = FONT_DISEGNO{};
  // The profile of a new project is this one point, whatever was there.
  p.profiloMonte.Svuota();
  p.profiloMonte.Aggiungi(PuntoProfiloPredefinito);
  TerreniPredefiniti(p);
  // Reads the structure type just reset, so the default strata follow the record's default type
  // and not that of the former project.
  StratiPredefiniti(p);
  p.opzioniRinforzi = OPZIONI_RINFORZI{};
  TipologiaPredefinita(p);
  p.terraArmata.ImpostaPredefinita();
  p.dati.numeroRinforzi = p.terraArmata.NumeroRinforzi();
  // Needs the block's contour, set just above, and the fresh downstream level and slope.
  AggiornaGeometria(p);

  p.risultati.rinforziRisultati = 0;
  p.condizioni.assign(CapacitaPredefinita, CondizioneCarico{});
  p.condizioni[0] = Condizione("Peso proprio", 0, 1.0, 1.0, 1.0);
  p.condizioni[1] = Condizione("Spinta terreno", 0, 1.0, 1.0, 1.0);
  p.condizioni[2] = Condizione("Condizione 1", 2, 0.7, 0.5, 0.2);
  // Must equal the size of the vector: AmpliaCondizioni takes it as the index of the first slot to
  // fill.
  p.capacitaCondizioni = CapacitaPredefinita;
  p.dati.numeroCondizioni = CondizioniPredefinite;

  InizializzaOpzioniAnalisi(p.opzioniAnalisi);
  p.opzioniSisma = OpzioniSismaPredefinite;
  // Both coefficient sets depend on the building code, which has to be set by now.
  ImpostaCoeffStatici(p.coeffStatici, p.dati.normativa);
  ImpostaCoeffSismici(p.coeffSismici, p.dati.normativa);
  // A list already there is kept with its contents; one is created only when the pointer is null.
  if (!p.accelerogrammi) p.accelerogrammi = std::make_unique<cElencoAccelerogrammi>();
  InizializzaOpzioniModello(&p.opzioniModello);
}

// Empties the containers and zeroes their counts, but leaves options, coefficients, units and the
// water table profile alone. The accelerogram pointer ends up null, so InizializzaProgetto must
// run before code that expects a list.
void ChiudiProgetto(Progetto& p) {
  AzzeraRisultati(p);
  p.didascalieGrafica.Svuota();
  p.didascalieInput.Svuota();
  p.tipologie.clear();
  p.dati.numeroTipologie = 0;
  p.terreni.clear();
  p.dati.numeroTerreni = 0;
  LiberaStrati(p);
  p.terraArmata.Svuota();
  p.dati.numeroRinforzi = 0;
  p.profiloMonte.Svuota();
  p.accelerogrammi.reset();
  p.carichi.clear();
  p.dati.numeroCarichi = 0;
  p.condizioni.clear();
  p.capacitaCondizioni = 0;
  p.dati.numeroCondizioni = 0;
  LiberaCombinazioniCalcolo(p);
  LiberaCombinazioniBase(p);
}

// Leaves the current project untouched and returns a separate one. General data, units, debris
// flow, graphic and advanced options, centre grid, water table and seismic parameters are carried
// over; soils, strata, block, loads and results are not.
Progetto ProgettoNuovo(const Progetto& attuale) {
  Progetto p;
  p.datiGenerali = attuale.datiGenerali;
  p.unita = attuale.unita;
  p.colata = attuale.colata;
  p.opzioniGrafiche = attuale.opzioniGrafiche;
  p.opzioniAvanzate = attuale.opzioniAvanzate;
  p.magliaCentri = attuale.magliaCentri;
  p.profiloFalda = attuale.profiloFalda;
  p.parSisma = attuale.parSisma;
  // Their defaults keep some slots as they were.
  p.opzioniAnalisi = attuale.opzioniAnalisi;
  p.coeffStatici = attuale.coeffStatici;
  p.coeffSismici = attuale.coeffSismici;
  p.opzioniModello = attuale.opzioniModello;
  // Has to follow the copies: it overwrites part of them with defaults, and where a default leaves
  // a slot alone the copied value remains.
  InizializzaProgetto(p);
  return p;
}

// Derives the block's reference point and the start of the downstream ground. Call it after a
// change to the contour, the downstream level or slope, or the loads. It starts again from the toe
// each time, so repeated calls do not add up.
void AggiornaGeometria(Progetto& p) {
  cTerraArmata& blocco = p.terraArmata;
  PointR piede;
  double altezza = 0.0;
  const int n = blocco.NumeroPunti();
  // With no contour or a toe index outside it, the toe stays at the origin and the height at 0.
  if (n > 0 && blocco.iFondazione1 >= 0 && blocco.iFondazione1 < n) {
    piede = blocco.PuntoBaseValle();
    altezza = blocco.contorno.Ingombro().y;
  }
  blocco.puntoRiferimento = piede;
  // One block height in front of the toe, measured from the toe itself even when the downstream
  // level is raised.
  const double x0 = piede.x - altezza;

  const double h = p.dati.quotaValle;
  if (h != 0.0 && n > 1 && blocco.iFondazione1 >= 0 && blocco.iFondazione1 < n) {
    // The modulo wraps round the contour: with 4 vertices and the toe at index 0 the neighbour is
    // (0 + 4 - 1) % 4 = 3.
    const PointR prima = blocco.Punto((blocco.iFondazione1 + n - 1) % n);
    // Up the facing from its toe. A horizontal edge there meets no level: the
    // reference stays at the toe rather than at infinity.
    const PointR d = (prima - piede).Versore();
    // Dividing by d.y makes h a vertical rise, not a length along the facing. With the toe at (-3,
    // -4), the next vertex at (-2, 0) and h = 1, the reference becomes (-2.75, -3).
    if (d.y != 0.0) blocco.puntoRiferimento = blocco.puntoRiferimento + d * (h / d.y);
  }

  // Starting from 0, loads to the right of the origin have no effect. Type 1 loads count by their
  // single abscissa, the others by the smaller of their two ends.
  double m = 0.0;
  for (const CaricoProfilo& c : p.carichi)
    m = c.tipo == 1 ? std::min(m, c.x) : std::min(m, std::min(c.xi, c.xf));

  const PointR& rif = blocco.puntoRiferimento;
  // A toe at x = -3 under a block 4 m high gives -7; a load reaching -9 moves the start to -9.
  p.puntoInizioValle.x = std::min(x0, m);
  // Keeps the start on the downstream slope line through the reference point. With the reference
  // at (-3, -4), a slope of 10 degrees and x = -9, y is -4 - 6 x 0.1763 = -5.058.
  p.puntoInizioValle.y = std::tan(p.dati.inclinazioneValle * GradiInRadianti) * (p.puntoInizioValle.x - rif.x) + rif.y;
}

// --- Ground ---

void TerreniPredefiniti(Progetto& p) {
  // Every field not named here is 0, not the record's own default.
  TERRENO t;
  t.valore208 = 0.0;
  std::fill(std::begin(t.nome), std::end(t.nome), '\0');
  std::snprintf(t.nome, sizeof t.nome, "Terreno 1");
  t.peso = 1800.0;
  t.pesoSaturo = 2000.0;
  t.fi = 30.0;
  t.delta = 20.0;
  t.coesione = 0.0;
  t.adesione = 0.0;
  t.colore = 0x64B4FF;
  t.fillatura = 0;
  // Both soils share the same numbers; the second then gets its own name and colour.
  p.terreni.assign(2, t);
  std::snprintf(p.terreni[1].nome, sizeof p.terreni[1].nome, "Terreno 2");
  p.terreni[1].colore = 0xB9FFB9;
  p.dati.numeroTerreni = 2;
}

void StratiPredefiniti(Progetto& p) {
  LiberaStrati(p);
  // Set after LiberaStrati, which clears this flag.
  p.dati.stratiPredefiniti = 1;
  const PointR lontano{PUNTO_NON_COLLOCATO, PUNTO_NON_COLLOCATO};
  // Outside the thrust structure type there is a single stratum of zero thickness in soil 0. For
  // that type, 4 m of soil 0 lie over 2 m of soil 1, so both default soils must exist.
  if (p.dati.tipoStruttura != STRUTTURA_SPINTA) {
    p.strati.push_back(StratoAzzerato(0.0, 0, lontano));
  } else {
    p.strati.push_back(StratoAzzerato(4.0, 0, lontano));
    p.strati.push_back(StratoAzzerato(2.0, 1, lontano));
  }
  p.dati.numeroStrati = static_cast<int32_t>(p.strati.size());
}

void LiberaStrati(Progetto& p) {
  p.strati.clear();
  p.dati.numeroStrati = 0;
  // An empty list no longer counts as the default one.
  p.dati.stratiPredefiniti = 0;
}

// The forms without arguments act on the open project.
void TerreniPredefiniti() { TerreniPredefiniti(ProgettoCorrente); }
void StratiPredefiniti() { StratiPredefiniti(ProgettoCorrente); }
void LiberaStrati() { LiberaStrati(ProgettoCorrente); }

// --- Loads ---

void AmpliaCondizioni(Progetto& p) {
  // Adds slots without changing the number of conditions in use. Resizing may move the elements,
  // so pointers and references to single conditions must not be kept across the call.
  const int prima = p.capacitaCondizioni;
  p.condizioni.resize(static_cast<size_t>(prima + PassoCondizioni));
  for (int k = prima; k < prima + PassoCondizioni; ++k) {
    // Indices 0 and 1 are self weight and earth thrust, so numbering starts at index 2 with
    // "Condizione 1"; index 3 becomes "Condizione 2".
    const std::string nome = "Condizione " + std::to_string(k - 1);
    p.condizioni[static_cast<size_t>(k)] = Condizione(nome.c_str(), 0, 0.7, 0.5, 0.2);
  }
  p.capacitaCondizioni = prima + PassoCondizioni;
}

void LiberaCombinazioniCalcolo(Progetto& p) {
  // List and count are cleared together, here and for the base combinations.
  p.combinazioniCalcolo.clear();
  p.dati.numeroCombinazioni = 0;
}

void LiberaCombinazioniBase(Progetto& p) {
  p.combinazioniBase.clear();
  p.dati.numeroCombinazioniBase = 0;
}

void AmpliaCondizioni() { AmpliaCondizioni(ProgettoCorrente); }
void LiberaCombinazioniCalcolo() { LiberaCombinazioniCalcolo(ProgettoCorrente); }
void LiberaCombinazioniBase() { LiberaCombinazioniBase(ProgettoCorrente); }

// --- Results ---

void AzzeraRisultati(Progetto& p) {
  RisultatiProgetto vuoti;
  // The general results and the minima survive the reset, except for the three surface counts,
  // which would otherwise describe lists that are now empty.
  vuoti.generali = p.risultati.generali;
  vuoti.generali.nComposte = vuoti.generali.nGlobali = vuoti.generali.nDoppioCuneo = 0;
  vuoti.minimi = p.risultati.minimi;
  // Assigns into the existing member, so the global names and the linked error list still refer to
  // the same objects. References to single elements of the old results become invalid.
  p.risultati = std::move(vuoti);
  p.dati.risultatiPresenti = 0;
  p.dati.numeroErrori = 0;
}

// --- The open project ---

void AggiornaGeometria() { AggiornaGeometria(ProgettoCorrente); }
