#pragma once
// Data chapters of the reinforced-earth block: the reinforcement types in use
// (with their friction diagrams when the project takes the coefficients from
// them), the outline of the block with its fill, and the reinforcement layers.
class GeneratoreRelazione;

// 1 when a reinforcement of the block is of type `tipologia`, else 0.
int TipologiaUsata(int tipologia);

void ScriviTipologieRinforzo(GeneratoreRelazione& r);
void ScriviGeometriaTerraArmata(GeneratoreRelazione& r);
void ScriviRinforzi(GeneratoreRelazione& r);
