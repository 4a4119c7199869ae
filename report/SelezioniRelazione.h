#pragma once
// What the report dialogs decide: the selections sized to the project, which
// of their controls are enabled, and the flags their panel's double click
// clears. The selections are sized at every opening, since the combinations,
// surfaces, models and accelerograms may have changed since the last report.
#include "model/ProgettoRelazione.h"

// What the project holds that the selections list.
struct ConteggiRelazione {
  int combinazioni = 0;     // design combinations
  int cerchiEsterni = 0;    // global-stability surfaces
  int cerchiComposti = 0;   // composite surfaces
  int modelli = 0;          // displacement models
  int accelerogrammi = 0;
};

// The open project's.
ConteggiRelazione ConteggiCorrenti();

// Each selection takes the count of its kind; entries already chosen stay.
// New combinations are selected, new circles, models and accelerograms not.
// The model and accelerogram lists only when `conModelli`.
void PreparaSelezioni(cRelazione& r, const ConteggiRelazione& n, bool conModelli);

struct AbilitazioniRelazione {
  bool elencoCombinazioni = false;   // "Elenco combinazioni"
  bool opzioniEsterne = false;       // "Opzioni verifiche esterne"
  bool opzioniComposte = false;      // "Opzioni verifiche composte"
  bool capitoliRisultati = false;    // "Verifiche esterne", "Verifiche rinforzi", "Verifiche composte"
  bool dichiarazioniNTC = false;
  bool tabelleStatiche = false;      // static block displacements and reinforcement forces
  bool tabelleDinamiche = false;     // dynamic blocks, nodes and reinforcement forces

  bool operator==(const AbilitazioniRelazione&) const = default;
};

AbilitazioniRelazione CalcolaAbilitazioniRelazione(const cRelazione& r, int combinazioni, bool risultati,
                                                   int normativa);

// The panel's double click: every chapter and model table off but the two
// interface-stress tables.
void AzzeraCapitoliRelazione(cRelazione& r);

// False when the path does not fit `NomeFile` (with its terminator).
bool NomeFileRelazioneAmmesso(const std::string& percorso);
// The message for a path that does not fit.
inline constexpr const char* MSG_NOME_FILE_RELAZIONE_LUNGO =
    "Il percorso del file è troppo lungo (al massimo 254 caratteri).\nScegliere un percorso più corto.";
