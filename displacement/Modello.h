#pragma once
// One displacement model: the points, blocks, interfaces, nodes, beam
// elements and springs of one slip mechanism in one design combination, with
// its key, analysis options, the flags of the analyses the solver has run,
// the accelerograms analysed and the results loaded. Only the current model
// (`ModelloCorrente`) lives in memory, with its geometry `GeometriaCorrente`,
// which the blocks, elements and springs reach for materials and
// reinforcement lines.
//
// The .mgr file holds the geometry, then the model: int32 ID; combination,
// kind, surface, block pattern, static, modal, dynamic flags; the kind and
// accelerogram of the results applied; the accelerograms (int32 n, n int32);
// current accelerogram, large displacements, G reduction; strength cap,
// option 1, option 2, option 3, resultant from areas, integration points,
// integration rule; degrees of freedom per block, nodes; points, blocks,
// interfaces, objects; elements, springs, free degrees of freedom; int32 1
// and the results summary, or 0; the displacement vector; the points (two
// doubles each); then the node, block, interface, element and spring records.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "displacement/ElementoTrave.h"
#include "displacement/Geometria.h"
#include "displacement/Interfaccia.h"
#include "displacement/Molla.h"
#include "displacement/Nodo.h"
#include "displacement/RisultatiModello.h"
#include "geometry/Lista.h"
#include "geometry/PointR.h"
#include "geometry/Vettore.h"

class ScrittoreBinario;
class LettoreBinario;
class QV_Dxf;
class cPolilinea;

class cModello {
public:
  int32_t ID = 0;            // model ID in the model list
  int32_t nOggetti = 0;      // the solver's object table: counted in the file, never held
  int32_t gdlBlocco = 3;     // degrees of freedom per block: 3, or 6 with a uniform strain
  int32_t nGdlLiberi = 0;    // free degrees of freedom, set by the numbering
  std::vector<PointR> punti;
  std::vector<cBlock> blocchi;
  std::vector<cSeam> interfacce;
  std::vector<cElementoTrave> elementi;
  std::vector<cPunto> nodi;
  std::vector<cWinkler> molle;
  int32_t limiteResistenza = 0;  // 1 caps the interface resultants by their strength
  int32_t opzione1 = 1;
  int32_t opzione2 = 0;
  int32_t opzione3 = 1;          // the strength cap applies only when 0
  int32_t risultanteDaArea = 0;  // interface resultants from the diagram areas
  int32_t nPuntiIntegrazione = 5;
  int32_t regolaIntegrazione = 0;  // 0 Gauss, 1 Lobatto, 2 Newton-Cotes
  int32_t combinazione = 0;  // design combination of the key
  int32_t tipo = 0;          // mechanism: 0 composite surface, 1 double wedge, 2 wedge
  int32_t superficie = 0;    // surface index of the key
  int32_t orientamento = 0;  // block pattern: 0 horizontal, 1 vertical, 2 oblique
  int32_t statica = 0;       // 1 when static results exist
  int32_t modale = 0;        // 1 when modal results exist
  int32_t dinamica = 0;      // 1 when dynamic results exist
  int32_t segniEstremi = 1;  // beam elements drawn with their end marks; not in the file
  Lista<int> accelerogrammi;            // the accelerograms analysed
  int32_t accelerogrammaCorrente = -1;  // the one whose dynamic results are shown, -1 none
  int32_t grandiSpostamenti = 0;
  int32_t riduzioneG = 0;
  std::unique_ptr<RISULTATI_MODELLO> risultati;  // the results summary, null when absent
  Vettore spostamenti;       // the displacement vector stored with the model
  int32_t riservati[2] = {0, 1};
  cStatusModello stato;
  int32_t caricatiTipo = -1;           // results applied: 0 static, 1 dynamic, -1 none
  int32_t caricatiAccelerogramma = -1; // accelerogram of the applied dynamic results

  // Analysis options from `OpzioniModello`.
  cModello();
  ~cModello();
  cModello(const cModello&) = delete;
  cModello& operator=(const cModello&) = delete;
  // Takes over every field; the records then belong to this model.
  cModello& operator=(cModello&& altro) noexcept;

  int nPunti() const { return static_cast<int>(punti.size()); }
  int nBlocchi() const { return static_cast<int>(blocchi.size()); }
  int nInterfacce() const { return static_cast<int>(interfacce.size()); }
  int nElementi() const { return static_cast<int>(elementi.size()); }
  int nNodi() const { return static_cast<int>(nodi.size()); }
  int nMolle() const { return static_cast<int>(molle.size()); }

  // With cancellaFile, deletes the model's .mgr and static and seismic .rmd
  // beside the project first. Frees the summary and every array.
  void Svuota(int cancellaFile = 0, const std::filesystem::path& progetto = {});

  // Element i, null when out of range (and for -1).
  cBlock* Blocco(int i);
  const cBlock* Blocco(int i) const;
  cPunto* Nodo(int i);
  const cPunto* Nodo(int i) const;
  const PointR* Punto(int i) const;

  int AggiungiInterfaccia(cSeam& s, int blocco);
  int AggiungiElemento(const cElementoTrave& e);
  int AggiungiNodo(const cPunto& p);
  int AggiungiMolla(const cWinkler& m);

  // "Circolare", "Spirale", "DoppioCuneo" or "Cuneo", then "_C" combination
  // + 1 and "_I" surface + 1.
  std::string Descrizione() const;
  // The converged flag of the summary's last phase; 0 without static results.
  int EsitoStatico() const;
  int AnalisiPresenti() const { return statica + modale + dinamica; }
  int TrovaInterfacciaUguale(const cSeam& s) const;
  int TrovaInterfaccia(const PointR& p) const;
  int TrovaBlocco(double x, double y, int deformato, double scala) const;
  int TrovaNodo(const PointR& p, double tolleranza) const;
  int TrovaElemento(const PointR& p) const;
  int TrovaMolla(const cPunto* nodo) const;
  void SommaMolla(int i, double k, double limite);
  Lista<int> ElementiRinforzo(int r) const;
  Lista<int> ElementiConnessione() const;
  // The connection elements; the sum of their axial force at end 1 into *somma.
  Lista<int> ElementiConnessioneRisultante(double* somma) const;
  Lista<int> InterfacceAttive() const;
  PointR SpostamentoMassimo() const;
  void ApplicaSpostamenti(const Vettore& u);
  // Common scale of the interface diagrams: the narrowest block over the
  // largest end stress (at least 1).
  double ScalaTensioni(int tangenziali) const;

  void ImpostaVincoli(int x, int y, int rotazione);
  // Orders blocks and nodes outward along the connectors and numbers the
  // free degrees of freedom first, then the restrained ones. Returns 1.
  int NumeraIncognite();

  void DisegnaBlocchi(QV_Dxf* dc, double scala, int numerati) const;
  void DisegnaNodi(QV_Dxf* dc, double tipo) const;
  void DisegnaInterfacce(QV_Dxf* dc, double scala) const;
  void DisegnaTravi(QV_Dxf* dc, double scala, int rinforzo) const;
  void DisegnaDeformata(QV_Dxf* dc, double scala, double amplificazione) const;

  // --- Results (ModelloRisultati.cpp) ---
  // The results record into the model and u: from f when given (tagging the
  // model dynamic), else from the .rmd of the phase beside `progetto`
  // (tagging it static). 0 with the reason in `errore` when the file is
  // missing, short or not this model's; the model is then unchanged.
  int LeggiRisultati(int fase, Vettore& u, LettoreBinario* f, const std::filesystem::path& progetto,
                     std::string* errore = nullptr);
  // Applies static (0, -1) or dynamic (1, accelerogram) results; 0 when they
  // are already applied or could not be read (the reason in `errore`).
  int CaricaRisultati(int tipo, int accelerogramma, const std::filesystem::path& progetto, std::string* errore = nullptr);
  // The axial force at end 1 of every element under the static results; the
  // results applied before stay applied. Empty, with the reason in `errore`,
  // when dynamic results are applied and the static ones cannot be read.
  Lista<double> SforziTravi(double* somma, const std::filesystem::path& progetto, std::string* errore = nullptr);
  double SforzoMassimoTravi() const;
  void ClassificaRinforzi(int fase);

  // --- File (ModelloFile.cpp) ---
  void Scrivi(ScrittoreBinario& w) const;
  // The model part after its geometry g: false on a short, damaged or
  // inconsistent one (counts beyond the bytes, indices outside the model's
  // arrays or g's materials and lines, as `Coerente`); the model is then
  // unchanged.
  bool Leggi(LettoreBinario& r, const cGeometria& g);
  // The same into a model just made, every record read in its place: on
  // false the model is part read and must be dropped.
  bool LeggiNuovo(LettoreBinario& r, const cGeometria& g);
  // Every index of the records lies within the model's arrays and the
  // geometry's materials and reinforcement lines (-1 where "none" is allowed).
  bool Coerente(const cGeometria& g) const;
};
