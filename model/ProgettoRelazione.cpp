/*
 * Sums the report flags, which gives a count only while each is 0 or 1.
 */
#include "model/ProgettoRelazione.h"

cRelazione OpzioniRelazione;

int cRelazione::CapitoliModello() const { return CapModelloStatico + CapModelloModale + CapModelloDinamico; }

int cRelazione::ConteggioSelezioni() const {
  int n = 0;
  for (int v : SelModelli) n += v;
  return n;
}
