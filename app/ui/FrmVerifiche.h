#pragma once
// The result windows of the external, internal and impact checks closed
// together, as before the results they read are discarded or replaced.
void ChiudiFinestreVerifiche();
