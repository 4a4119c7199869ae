// Equality of the stored records walks the same field list as the file: two
// records are equal exactly when their file images are (fillers are written
// as zeros, so they never count).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "model/Didascalia.h"
#include "geometry/Terreno.h"
#include "model/Rinforzo.h"
#include "model/RisultatiSpinta.h"
#include "model/TipologiaRinforzo.h"

#include "geometry/LPointR.h"
#include "model/Carichi.h"
#include "model/Combinazione.h"
#include "model/ImmagineRinforzi.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniColata.h"
#include "model/OpzioniGrafiche.h"
#include "model/OpzioniMagliaCentri.h"
#include "model/OpzioniNormativa.h"
#include "model/OpzioniRinforzi.h"
#include "model/OpzioniSisma.h"
#include "model/ProgettoDati.h"
#include "model/RisultatiVerifiche.h"
#include "model/SismaParametri.h"
#include "model/Superficie.h"
#include "model/TerraArmata.h"
#include "platform/FlussoBinario.h"
#include "platform/ImmagineSalvata.h"

namespace {
namespace SPAZIO_PROVA {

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
                                RisultatiVerificheEsterne, RISULTATO_IMPATTO, cSuperficie, CoeffNormativa>;
TYPED_TEST_SUITE(UguaglianzaRecord, Record);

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

// Byte ranges [da, a) of an image that equality leaves out.
using Intervalli = std::vector<std::pair<size_t, size_t>>;

bool Escluso(const Intervalli& esclusi, size_t k) {
  for (const auto& [da, a] : esclusi)
    if (k >= da && k < a) return true;
  return false;
}

// Each byte k of `base` in turn changed by `maschera` and read back into a copy
// of `a`: `f(k, copia)` for every copy the reader takes.
template <class T, class F>
void OgniByteRiletto(const T& a, const std::vector<uint8_t>& base, uint8_t maschera,
                     const std::function<bool(T&, LettoreBinario&)>& leggi, F f) {
  for (size_t k = 0; k < base.size(); ++k) {
    std::vector<uint8_t> cambiata = base;
    cambiata[k] ^= maschera;
    T b = a;
    LettoreBinario r(cambiata);
    if (leggi(b, r)) f(k, b);  // else a value the record refuses
  }
}

// Every byte of the image of `a` in turn is changed and read back: outside the
// left-out bytes the record compares unequal exactly when the image differs;
// inside them an unchanged image still compares equal, and some change does too.
template <class T>
void UgualiFuoriDagliEsclusi(const char* nome, const T& a, std::function<void(const T&, ScrittoreBinario&)> scrivi,
                             std::function<bool(T&, LettoreBinario&)> leggi, const Intervalli& esclusi) {
  auto immagine = [&](const T& r) {
    ScrittoreBinario w;
    scrivi(r, w);
    return w.Dati();
  };
  const std::vector<uint8_t> base = immagine(a);
  int diversi = 0, esclusiUguali = 0;
  OgniByteRiletto<T>(a, base, 0x01, leggi, [&](size_t k, const T& b) {
    const bool uguali = a == b;
    const bool stessaImmagine = immagine(b) == base;
    if (Escluso(esclusi, k))
      EXPECT_TRUE(uguali || !stessaImmagine) << nome << " byte " << k;
    else
      EXPECT_EQ(uguali, stessaImmagine) << nome << " byte " << k;
    diversi += !uguali;
    esclusiUguali += uguali && !stessaImmagine;
  });
  EXPECT_GT(diversi, 0) << nome;
  EXPECT_EQ(esclusiUguali > 0, !esclusi.empty()) << nome;
}

cPoligono Triangolo() {
  cPoligono p;
  for (const PointR& v : {PointR(0, 0), PointR(2, 0), PointR(0, 1)}) p.AggiungiVertice(v, 1);
  return p;
}

// The records whose equality the program defines apart from their image: a
// soil leaves out what a copy does not carry, a layer its two indices, a
// type its colour and name. Polygons and point lists compare as such (within
// the vertex tolerance, whatever their first vertex, their corner settings
// aside): their bytes are left to the test below.
TEST(UguaglianzaRecord, RecordConCampiNonConfrontati) {
  TERRENO t;
  t.fi = 28;
  t.riservato204[1] = 3;
  t.datiEsecuzione[5] = 7;
  UgualiFuoriDagliEsclusi<TERRENO>(
      "TERRENO", t, [](const TERRENO& r, ScrittoreBinario& w) { r.Scrivi(w); },
      [](TERRENO& r, LettoreBinario& l) { return r.Leggi(l); }, {{204, 208}, {229, 232}, {336, 356}});

  cRinforzo rinforzo;
  rinforzo.L = 3;
  rinforzo.indice1 = 4;
  rinforzo.contorno = Triangolo();
  UgualiFuoriDagliEsclusi<cRinforzo>(
      "cRinforzo", rinforzo, [](const cRinforzo& r, ScrittoreBinario& w) { r.ScriviRinforzo(w); },
      [](cRinforzo& r, LettoreBinario& l) { return r.LeggiRinforzo(l); }, {{52, 60}, {76, 142}});

  const cTipologiaRinforzo tipologia;
  UgualiFuoriDagliEsclusi<cTipologiaRinforzo>(
      "cTipologiaRinforzo", tipologia, [](const cTipologiaRinforzo& r, ScrittoreBinario& w) { r.ScriviTipologia(w); },
      [](cTipologiaRinforzo& r, LettoreBinario& l) { return r.LeggiTipologia(l, DATA_COLORE_TIPOLOGIA + 1); },
      {{0, 4 + cTipologiaRinforzo::LunghezzaNome}, {cTipologiaRinforzo::DimensioneFissa, SIZE_MAX}});

  DIDASCALIA d;
  std::snprintf(d.testo, sizeof d.testo, "%s", "Sezione");
  d.box.angolo = 30;
  UgualiFuoriDagliEsclusi<DIDASCALIA>(
      "DIDASCALIA", d, [](const DIDASCALIA& r, ScrittoreBinario& w) { r.Scrivi(w); },
      [](DIDASCALIA& r, LettoreBinario& l) { return r.Leggi(l); }, {});

  CuneoCritico c;
  c.valore64 = 2;
  c.cuneo = Triangolo();
  UgualiFuoriDagliEsclusi<CuneoCritico>(
      "CuneoCritico", c, [](const CuneoCritico& r, ScrittoreBinario& w) { ScriviCuneoCritico(w, r); },
      [](CuneoCritico& r, LettoreBinario& l) { return LeggiCuneoCritico(l, r); },
      {{CuneoCritico::DimensioneFissa, SIZE_MAX}});
}

// What the image does not hold still counts where the program compares it:
// the friction coefficients of a type, the arrays of the thrust results
// (a missing optional array is not an empty one); a polygon compares as a
// polygon, whatever its first vertex.
TEST(UguaglianzaRecord, ValoriFuoriDallImmagine) {
  cTipologiaRinforzo a, b;
  b.attrito2 = a.attrito2 + 0.1;
  EXPECT_FALSE(a == b);

  RisultatiSpinta s, u;
  s.pressioniStatiche = {1.0, 2.0};
  u = s;
  EXPECT_TRUE(s == u);
  u.pressioniSismiche.emplace();
  EXPECT_FALSE(s == u);
  u = s;
  u.cuneiStatici.resize(1);
  EXPECT_FALSE(s == u);
  s.cuneiStatici.resize(1);
  EXPECT_TRUE(s == u);
  s.cuneiStatici[0].cuneo = Triangolo();
  u.cuneiStatici[0].cuneo = Triangolo();
  u.cuneiStatici[0].cuneo.InvertiVerso();
  EXPECT_TRUE(s == u);
  u.cuneiStatici[0].cuneo[1]->x += 1e-6;
  EXPECT_FALSE(s == u);
  u = s;
  u.S = 1;
  EXPECT_FALSE(s == u);

  cRinforzo r1, r2;
  r1.contorno = r2.contorno = Triangolo();
  r2.contorno.InvertiVerso();
  r2.indice2 = 5;
  EXPECT_TRUE(r1 == r2);
  r2.contorno[0]->y = 0.5;
  EXPECT_FALSE(r1 == r2);
}

// Each byte of the stored image of `a` in turn is flipped and read back. A
// record the reader takes must differ from `a` to the stored-image comparison,
// unless the byte is a filler or the unused tail of a text (written as zeros,
// so the comparison never sees them); a data byte whose flip came back
// unseen was lost between the reader and the writer. Returns how many flips
// the record's own == missed.
template <class T>
int ImmagineVedeOgniByte(const char* nome, const T& a, std::function<bool(T&, LettoreBinario&)> leggi) {
  const std::vector<uint8_t> base = ImmagineSalvata(a);
  int visti = 0, mancatiDaUguale = 0;
  OgniByteRiletto<T>(a, base, 0xFF, leggi, [&](size_t k, const T& b) {
    if (StessaImmagine(a, b)) {
      EXPECT_EQ(base[k], 0) << nome << " byte " << k << ": a data byte the comparison does not see";
      return;
    }
    ++visti;
    if constexpr (requires { a == b; }) mancatiDaUguale += a == b;
  });
  EXPECT_GT(visti, 0) << nome;
  return mancatiDaUguale;
}

template <class T>
bool LeggiRecord(T& r, LettoreBinario& l) {
  return r.Leggi(l);
}

template <class T>
class ImmagineRecord : public ::testing::Test {};

using RecordSalvati = ::testing::Types<DATI_PROGETTO, DATI_GENERALI, DATI_COLATA, CondizioneCarico, CaricoProfilo,
                                       OPZIONI_ANALISI, OPZIONI_AVANZATE, OPZIONI_RINFORZI, OPZIONI_SISMA,
                                       MAGLIA_CENTRI, OPZIONI_GRAFICHE, FONT_DISEGNO, RISULTATI_GENERALI,
                                       MINIMI_VERIFICHE, RisultatiVerificheEsterne, RISULTATO_IMPATTO, cSuperficie,
                                       CoeffNormativa, cParSisma, StratoRiempimento, cTerraArmata, cCOMBINAZIONE,
                                       TERRENO, DIDASCALIA>;
TYPED_TEST_SUITE(ImmagineRecord, RecordSalvati);

TYPED_TEST(ImmagineRecord, OgniByteCambiatoSiVede) {
  ImmagineVedeOgniByte<TypeParam>(typeid(TypeParam).name(), TypeParam{}, LeggiRecord<TypeParam>);
}

// The records whose == leaves out part of the image: what it misses, the
// stored-image comparison still sees (a renamed or recoloured type, a layer's
// indices, the first vertex of a polygon).
TEST(ImmagineRecord, QuelloCheUgualeIgnora) {
  cTipologiaRinforzo tipologia;
  std::snprintf(tipologia.nome, sizeof tipologia.nome, "%s", "Griglia");
  tipologia.colore = 0x123456;
  EXPECT_GT(ImmagineVedeOgniByte<cTipologiaRinforzo>(
                "cTipologiaRinforzo", tipologia,
                [](cTipologiaRinforzo& t, LettoreBinario& l) { return t.LeggiTipologia(l, DATA_COLORE_TIPOLOGIA + 1); }),
            0);

  cRinforzo rinforzo;
  rinforzo.L = 3;
  rinforzo.indice1 = 4;
  rinforzo.contorno = Triangolo();
  EXPECT_GT(ImmagineVedeOgniByte<cRinforzo>("cRinforzo", rinforzo,
                                            [](cRinforzo& r, LettoreBinario& l) { return r.LeggiRinforzo(l); }),
            0);

  LPointR punti;
  punti.Aggiungi(1, 2);
  punti.Aggiungi(3, 4);
  ImmagineVedeOgniByte<LPointR>("LPointR", punti, LeggiRecord<LPointR>);

  cPoligono ruotato = Triangolo(), triangolo = Triangolo();
  ruotato.InvertiVerso();
  EXPECT_TRUE(ruotato == triangolo);
  EXPECT_FALSE(StessaImmagine(ruotato, triangolo));
}

}  // namespace SPAZIO_PROVA
}  // namespace
