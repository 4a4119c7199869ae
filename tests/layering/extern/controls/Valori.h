#pragma once
extern int Condiviso;  // read by controls, owned by model
