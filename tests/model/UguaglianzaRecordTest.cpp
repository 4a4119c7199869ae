// Equality of the stored records walks the same field list as the file: two
// records are equal exactly when their file images are (fillers are written
// as zeros, so they never count).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/Carichi.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniColata.h"
#include "model/OpzioniGrafiche.h"
#include "model/OpzioniMagliaCentri.h"
#include "model/OpzioniRinforzi.h"
#include "model/OpzioniSisma.h"
#include "model/ProgettoDati.h"
#include "model/RisultatiVerifiche.h"
#include "model/Superficie.h"
#include "platform/FlussoBinario.h"

namespace {

template <class T>
std::vector<uint8_t> Immagine(const T& r) {
  ScrittoreBinario w;
  r.Scrivi(w);
  return w.Dati();
}

template <class T>
class UguaglianzaRecord : public ::testing::Test {};

using Record = ::testing::Types<DATI_PROGETTO, DATI_GENERALI, DATI_COLATA, CondizioneCarico, CaricoProfilo,
                                OPZIONI_ANALISI, OPZIONI_AVANZATE, OPZIONI_RINFORZI, OPZIONI_SISMA, MAGLIA_CENTRI,
                                OPZIONI_GRAFICHE, FONT_DISEGNO, RISULTATI_GENERALI, MINIMI_VERIFICHE,
                                RisultatiVerificheEsterne, RISULTATO_IMPATTO, cSuperficie>;
TYPED_TEST_SUITE(UguaglianzaRecord, Record);

}  // namespace

// Every byte of the image in turn is changed and read back: the record then
// compares unequal exactly when its image differs.
TYPED_TEST(UguaglianzaRecord, UgualiSeESoloSeLeImmaginiLoSono) {
  const TypeParam a{};
  EXPECT_TRUE(a == TypeParam{});
  const std::vector<uint8_t> base = Immagine(a);
  int diversi = 0;
  for (size_t k = 0; k < base.size(); ++k) {
    std::vector<uint8_t> cambiata = base;
    cambiata[k] ^= 0x01;
    TypeParam b{};
    LettoreBinario r(cambiata);
    if (!b.Leggi(r)) continue;  // a value the record refuses
    const bool uguali = a == b;
    EXPECT_EQ(uguali, Immagine(b) == base) << "byte " << k;
    diversi += !uguali;
  }
  EXPECT_GT(diversi, 0);
}
