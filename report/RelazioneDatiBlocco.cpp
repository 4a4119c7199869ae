/*
 * Writes the reinforced-earth block into the report: the reinforcement types in use with their
 * friction curves, the outline with its fill, and the reinforcement layers. The data come from the
 * global project objects, which are read and not changed. The flags coefficienteFds and
 * coefficienteFpo tie the first and last chapters together: when one is set, the curve is printed
 * under the type and the matching column of the layer table shows "--".
 */
#include "report/RelazioneDatiBlocco.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProgettoDati.h"
#include "model/TerraArmata.h"
#include "model/TipologiaRinforzo.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/RelazioneComune.h"
#include "report/RelazioneDatiTerreno.h"
#include "report/Table.h"

namespace {

// The friction diagrams: pressure and coefficient, numbers centred.
constexpr ColonnePunti DIAGRAMMA_SCORRIMENTO = {"CRR", "p", "fds*tan{\\f1 f}", false, PRESS1, UDIM};
constexpr ColonnePunti DIAGRAMMA_SFILAMENTO = {"CRR", "p", "fpo*tan{\\f1 f}", false, PRESS1, UDIM};

// Layers refer to their type by its index in TipologieRinforzo. An index outside the list,
// negative included, prints "--" instead of reading past the vector. The name passes through
// TestoCampo so that a '#' typed by the user cannot split the table cell in two.
std::string NomeTipologia(int indice) {
  if (indice < 0 || indice >= static_cast<int>(TipologieRinforzo.size())) return "--";
  return TestoCampo(TipologieRinforzo[static_cast<size_t>(indice)].nome);
}

std::vector<PointR> Punti(const LPointR& l) { return {l.begin(), l.end()}; }

}  // namespace

int TipologiaUsata(int tipologia) {
  for (const cRinforzo& r : TerraArmata.rinforzi)
    if (r.tipologia == tipologia) return 1;
  return 0;
}

void ScriviTipologieRinforzo(GeneratoreRelazione& r) {
  r.Titolo("Caratteristiche rinforzi", 1, 1);
  // Indexes are collected, not the types themselves, because the layers store an index. The same
  // list drives both the table and the diagrams, so they agree in content and order: with layers
  // of types 2, 0 and 2 it holds 0 and 2, in the order of the type list and without repeats.
  std::vector<int> usate;
  for (int i = 0; i < static_cast<int>(TipologieRinforzo.size()); ++i)
    if (TipologiaUsata(i)) usate.push_back(i);
  const std::string q = UnitaRelazione(QLINEARE);
  ScriviSimbologia(r,
                   {"Rinforzo\\tab Identificativo del rinforzo",
                    "LTDS\\tab Resistenza di progetto di lungo termine, espresso in " + q,
                    "FS{\\sub DG}\\tab Fattore di sicurezza per danni di giunzione",
                    "FS{\\sub DC}\\tab Fattore di sicurezza per danni chimici",
                    "FS{\\sub DB}\\tab Fattore di sicurezza per danni biologici",
                    "FS{\\sub DA}\\tab Fattore di sicurezza per danni ambientali",
                    "LTDS{\\sub A}\\tab Resistenza di progetto di lungo termine ammissibile, espresso in " + q});
  TABLE t;
  t.Definisci(7, "CCCCCCC", "LRRRRRR", nullptr);
  t.SetLarghezze({50, 20, 15, 15, 15, 15, 20});
  t.RigaTestata(r, "Rinforzo#LTDS#FS{\\sub DG}#FS{\\sub DC}#FS{\\sub DB}#FS{\\sub DA}#LTDS{\\sub A}");
  // A blank between two '#' is an empty cell. The seven cells must match the seven columns defined
  // above, with the unit under LTDS and LTDS A only, since the four safety factors are plain
  // numbers.
  t.RigaUnita(r, FormatoC(" #%s# # # # #%s", q.c_str(), q.c_str()));
  for (int i : usate) {
    const cTipologiaRinforzo& p = TipologieRinforzo[static_cast<size_t>(i)];
    t.RigaCorpo(r, FormatoC("%s#%s#%.2f#%.2f#%.2f#%.2f#%s", TestoCampo(p.nome).c_str(),
                            ValoreRelazione(p.LTDS, QLINEARE, 2).c_str(), p.FSGiunzione, p.FSChimico, p.FSBiologico,
                            p.FSAmbientali, ValoreRelazione(p.LTDSP, QLINEARE, 2).c_str()));
  }
  t.Chiudi(r);

  const bool scorrimento = DatiProgetto.coefficienteFds != 0, sfilamento = DatiProgetto.coefficienteFpo != 0;
  // With both flags off the coefficients belong to the single layers and ScriviRinforzi prints
  // them, so there is no diagram to show and the chapter ends with the table.
  if (!scorrimento && !sfilamento) return;
  for (int i : usate) {
    const cTipologiaRinforzo& p = TipologieRinforzo[static_cast<size_t>(i)];
    // The length is bounded by the size of the field because a name that fills it has no
    // terminating NUL.
    r.Titolo(std::string_view(p.nome, strnlen(p.nome, sizeof p.nome)), 2, 1);
    if (scorrimento) {
      r.Titolo("Diagramma attrito scorrimento", 3, 1);
      ScriviTabellaPunti(r, Punti(p.diagrammaFds), DIAGRAMMA_SCORRIMENTO);
    }
    if (sfilamento) {
      r.Titolo("Diagramma attrito sfilamento", 3, 1);
      ScriviTabellaPunti(r, Punti(p.diagrammaFpo), DIAGRAMMA_SFILAMENTO);
    }
  }
}

void ScriviGeometriaTerraArmata(GeneratoreRelazione& r) {
  const cTerraArmata& b = TerraArmata;
  const std::string u = UnitaRelazione(LUNG1);
  r.Titolo("Geometria terra armata", 1, 1);
  ScriviSimbologia(r,
                   {"Il sistema di riferimento è il punto in alto a destra della terra armata",
                    "n°\\tab Indice punto",
                    "X\\tab Ascissa, espresso in " + u,
                    "Y\\tab Ordinata, espresso in " + u});
  // The fill named here is the soil of the first layer. The empty case must be tested first, as
  // front() on an empty vector is undefined.
  if (b.strati.empty())
    ScriviNessunDato(r, "Nessuno strato di riempimento definito.");
  else
    r.ScriviF("Materiale di riempimento della terra armata: {\\b %s}\\par ",
              NomeTerrenoRelazione(b.strati.front().terreno).c_str());
  std::vector<PointR> vertici;
  for (int i = 0; i < b.NumeroPunti(); ++i) vertici.push_back(b.Punto(i));
  ScriviTabellaPunti(r, vertici);
}

void ScriviRinforzi(GeneratoreRelazione& r) {
  const std::string u = UnitaRelazione(LUNG1);
  r.Titolo("Descrizione rinforzi della Terra armata", 1, 1);
  ScriviSimbologia(r,
                   {"n°\\tab Indice rinforzo",
                    "Y\\tab Quota del rinforzo",
                    "Rinforzo\\tab Identificativo del rinforzo",
                    "L\\tab Lunghezza del rinforzo, espresso in " + u,
                    "Lrv\\tab Lunghezza tratto di risvolto verticale (facciata del risvolto), espresso in " + u,
                    "Lro\\tab Lunghezza tratto di risvolto orizzontale (interno del risvolto), espresso in " + u,
                    "Fds\\tab Parametro di interazione rinforzo-terra utilizzato per la verifica interna a scorrimento "
                    "diretto",
                    "Fpo\\tab Parametro di interazione rinforzo-terra utilizzato per la verifica interna a sfilamento "
                    "del rinforzo dal terreno"});
  // A set flag means that the coefficient is taken from the diagram of the type, so the value
  // stored in the layer is not printed.
  const bool scorrimento = DatiProgetto.coefficienteFds != 0, sfilamento = DatiProgetto.coefficienteFpo != 0;
  TABLE t;
  t.Definisci(8, "CCCCCCCC", "RRLRRRRR", nullptr);
  t.SetLarghezze({10, 15, 40, 15, 15, 15, 15, 15});
  t.RigaTestata(r, "n°#Y#Rinforzo#L#Lrv#Lro#Fds#Fpo");
  t.RigaUnita(r, FormatoC(" #%s# #%s#%s#%s# # ", u.c_str(), u.c_str(), u.c_str(), u.c_str()));
  int n = 0;
  // Rows are numbered from 1 in the order of the stored layers. The order is not sorted by height,
  // so the number identifies the layer's place in the list.
  for (const cRinforzo& x : TerraArmata.rinforzi)
    t.RigaCorpo(r, FormatoC("%d#%s#%s#%s#%s#%s#%s#%s", ++n, ValoreRelazione(x.y, LUNG1, 2).c_str(),
                            NomeTipologia(x.tipologia).c_str(), ValoreRelazione(x.L, LUNG1, 2).c_str(),
                            ValoreRelazione(x.Lrv, LUNG1, 2).c_str(), ValoreRelazione(x.Lro, LUNG1, 2).c_str(),
                            scorrimento ? "--" : ValoreRelazione(x.fds, UDIM, 2).c_str(),
                            sfilamento ? "--" : ValoreRelazione(x.fpo, UDIM, 2).c_str()));
  t.Chiudi(r);
  // Tells the reader where the coefficients shown as "--" in the table come from; with both flags
  // off nothing follows the table.
  if (scorrimento) r.Scrivi("Fds definito: {\\b Da diagramma tipologia rinforzo}");
  if (sfilamento) r.Scrivi("Fpo definito: {\\b Da diagramma tipologia rinforzo}");
}
