#pragma once
// The modeless windows of the ground (soils, strata, the two ground profiles)
// closed together, as before the project they show is replaced.
void ChiudiFinestreTerreno();
