#pragma once
// The results of the current displacement model drawn on the block.
class cTerraArmata;
class QV_Dxf;

// x (the smallest vertical wrap when 0) over the largest beam force of the
// current model; 1 without forces.
double ScalaForzeModello(const cTerraArmata& blocco, double x);
// The force band of every connection element, static (modo 0) or dynamic (1).
void DisegnaRisultatiModello(const cTerraArmata& blocco, QV_Dxf* dc, double scala, double x, int modo);
// The beam elements of layer i (-1 all) and, from s up, their end forces.
void DisegnaForzeModello(QV_Dxf* dc, double scala, int i, double s);
