#pragma once
// The hooks through which a test stops a save as a kill would, or makes one
// of its operations fail as the system would refuse it. Unset, they do
// nothing.
#include <functional>

// The steps of a save, in order; a test stops a save after any of them as a
// kill would, leaving every file as it is at that moment.
enum class PassoSalvataggio {
  ElencoPronto = 1,
  ProgettoPronto,
  Giornale,
  ElencoSostituito,
  ProgettoSostituito,
  PortatiInPosto,  // the files brought along in place, those displaced gone, the journal not yet removed
  // The undo of a save that failed past its journal:
  Annullamento,   // the failure met, nothing undone yet
  ElencoRimesso,  // the project refused its place: the old list back in place
  GiornaleTolto   // the journal removed, the temporaries not yet
};
extern std::function<bool(PassoSalvataggio)> InterrompiSalvataggio;
// The operations of a save and of a completion that a test makes fail, as
// the system would refuse them (an input/output error).
enum class OperazioneSalvataggio {
  ScritturaElenco,
  ScritturaProgetto,
  ScritturaGiornale,
  RinominaElenco,
  RinominaProgetto,
  RinominaPortato,
  RimozioneSostituito,
  RipristinoElenco,
  RimozioneGiornale,
  SincronizzaGiornaleTolto,  // the flush of the folder once the journal is gone (the call is made)
  // Of a completion:
  LetturaCartella,  // the listing of the project's folder
  LetturaGiornale
};
extern std::function<bool(OperazioneSalvataggio)> GuastoSalvataggio;

// A test makes the operation fail.
bool Guasto(OperazioneSalvataggio operazione);
