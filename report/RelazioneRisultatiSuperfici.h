#pragma once
// The slip-surface chapters of the report: for the global-stability surfaces
// and for the compound surfaces inside the reinforced block, the list of
// their safety factors per design combination and the slice tables of the
// surfaces chosen in the report options ("Tutti", "Seleziona" or "Cerchio
// con FS minore"). A reported surface is cut into its slices again for each
// combination, so the slices written are always fresh.
//
// The surface selection of the report options is first sized to the
// surfaces held (new entries chosen under "Tutti", not chosen otherwise).
// Under "Cerchio con FS minore" the surface with the least factor is marked
// for one combination and its entry put back as it was afterwards.
class GeneratoreRelazione;

void ScriviFattoriSuperficiGlobali(GeneratoreRelazione& r);
void ScriviStrisceGlobali(GeneratoreRelazione& r);
void ScriviFattoriSuperficiComposte(GeneratoreRelazione& r);
void ScriviStrisceComposte(GeneratoreRelazione& r);
