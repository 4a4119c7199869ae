/*
 * Holds the two save hooks; Guasto answers false while no function is set.
 */
#include "displacement/GuastiSalvataggio.h"

std::function<bool(PassoSalvataggio)> InterrompiSalvataggio;
std::function<bool(OperazioneSalvataggio)> GuastoSalvataggio;

bool Guasto(OperazioneSalvataggio operazione) { return GuastoSalvataggio && GuastoSalvataggio(operazione); }
