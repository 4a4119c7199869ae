/*
 * Pins the binary layout of four result records, field by field at fixed byte offsets. The general
 * record is written to a byte image, decoded at known positions and read back, with short and
 * invalid input tried as well. The other three pass a table of offsets and members to
 * VerificaTracciato. Moving or resizing a field in a record breaks the matching offset here.
 */
#include "model/RisultatiVerifiche.h"

#include <gtest/gtest.h>

#include "OpzioniTracciato.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

TEST(RisultatiGenerali, Tracciato) {
  const std::vector<uint8_t> vuoto = Immagine(RISULTATI_GENERALI{});
  ASSERT_EQ(vuoto.size(), RISULTATI_GENERALI::Dimensione);
  EXPECT_EQ(Decodifica(vuoto, 0, Tipo::Int), 20);
  EXPECT_EQ(Decodifica(vuoto, 4, Tipo::Int), 20);
  // Bytes are compared one by one, so stray content would show even where it decodes to zero.
  for (size_t i = 8; i < vuoto.size(); ++i) EXPECT_EQ(vuoto[i], 0) << i;

  RISULTATI_GENERALI g;
  g.nx = 3;
  g.ny = 4;
  // The six doubles fill bytes 8 to 55: the first is 10.5 at 8, the last 15.5 at 8 + 5 × 8 = 48.
  for (int i = 0; i < 6; ++i) g.estremi[i] = 10.5 + i;
  g.nComposte = 5;
  g.nGlobali = 6;
  g.nDoppioCuneo = 7;
  g.riservato = 8;
  const std::vector<uint8_t> img = Immagine(g);
  // Each listed field has a different value, so two swapped fields cannot pass.
  const struct {
    size_t off;
    Tipo tipo;
    double valore;
  } attesi[] = {{0, Tipo::Int, 3},        {4, Tipo::Int, 4},        {8, Tipo::Double, 10.5},
                {48, Tipo::Double, 15.5}, {56, Tipo::Int, 5},       {60, Tipo::Int, 6},
                {64, Tipo::Int, 7},       {68, Tipo::Int, 8}};
  for (const auto& a : attesi) EXPECT_EQ(Decodifica(img, a.off, a.tipo), a.valore) << a.off;

  RISULTATI_GENERALI l;
  LettoreBinario r(img);
  ASSERT_TRUE(l.Leggi(r));
  EXPECT_EQ(Immagine(l), img);
  // One missing byte must make the read fail and leave the target at its defaults, not half
  // filled.
  LettoreBinario corto(img.data(), img.size() - 1);
  RISULTATI_GENERALI intatto;
  EXPECT_FALSE(intatto.Leggi(corto));
  EXPECT_EQ(Immagine(intatto), vuoto);
}

TEST(RisultatiGenerali, ConteggiNegativiRifiutati) {
  // These are the two grid counts and the three surface counts. The reserved integer at 68 is not
  // among them.
  for (size_t off : {0u, 4u, 56u, 60u, 64u}) {
    SCOPED_TRACE(off);
    std::vector<uint8_t> img = Immagine(RISULTATI_GENERALI{});
    Codifica(img, off, Tipo::Int, -1);
    RISULTATI_GENERALI g;
    // The 7 shows whether a rejected read has already overwritten the record.
    g.nComposte = 7;
    LettoreBinario r(img);
    EXPECT_FALSE(g.Leggi(r));
    // The reader itself must end in a failed state, so code that checks it later also sees the
    // rejection.
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(g.nComposte, 7);
  }
}

TEST(MinimiVerifiche, Tracciato) {
  using R = MINIMI_VERIFICHE;
  std::vector<Campo<R>> campi = {CAMPO(0, fsRibaltamento, 0.0),        CAMPO(8, fsScorrimento, 0.0),
                                 CAMPO(16, fsCaricoLimite, 0.0),       CAMPO(24, fsGlobale, 0.0),
                                 CAMPO(32, fsScorrimentoRinforzi, 0.0), CAMPO(40, fsSfilamentoRinforzi, 0.0),
                                 CAMPO(48, fsTrazioneRinforzi, 0.0),   CAMPO(56, fsComposta, 0.0),
                                 CAMPO(96, fsSfilamentoRisvolto, 0.0)};
  for (int i = 0; i < 8; ++i) {
    const size_t off = 64 + 4 * static_cast<size_t>(i);
    // The index is captured by value because the accessor runs after the loop has ended. The last
    // integer is at 64 + 4 × 7 = 92 and ends at 96, where the next double starts.
    campi.push_back({off, Tipo::Int, 0.0, [i](const R& m) { return static_cast<double>(m.combinazione[i]); }});
  }
  // The reserved bytes travel unchanged.
  for (int i = 0; i < 8; ++i) {
    const size_t off = 104 + static_cast<size_t>(i);
    campi.push_back({off, Tipo::Byte, 0.0, [i](const R& m) { return static_cast<double>(m.riservato[i]); }});
  }
  VerificaTracciato(campi);
}

TEST(RisultatiVerificheEsterne, Tracciato) {
  using R = RisultatiVerificheEsterne;
  std::vector<Campo<R>> campi = {
      CAMPO(0, Rx, 0.0),    CAMPO(8, Ry, 0.0),       CAMPO(16, Mr, 0.0),
      CAMPO(24, Ms, 0.0),   CAMPO(32, e, 0.0),       CAMPO(40, Lr, 0.0),
      CAMPO(48, Pm, 0.0),   CAMPO(56, Pv, 0.0),      CAMPO(64, valore64, 0.0),
      CAMPO(72, Rn, 0.0),   CAMPO(80, Rt, 0.0),      CAMPO(88, fsRibaltamento, 0.0),
      CAMPO(96, fsScorrimento, 0.0), CAMPO(104, fsCaricoLimite, 0.0), CAMPO(112, fsGlobale, 0.0),
      CAMPO(120, valori120[0], 0.0), CAMPO(128, valori120[1], 0.0), CAMPO(136, valori120[2], 0.0),
      CAMPO(144, valori120[3], 0.0), CAMPO(152, fsComposta, 0.0), CAMPO(160, valore160, 0.0),
      CAMPO(168, Qu, 0.0),  CAMPO(240, Nc, 0.0),     CAMPO(248, Nc1, 0.0),
      CAMPO(256, Nq, 0.0),  CAMPO(264, Nq1, 0.0),    CAMPO(272, Ng, 0.0),
      CAMPO(280, Ng1, 0.0)};
  // The eight doubles run from 176 to 232 and end at 240, the offset of Nc.
  for (int i = 0; i < 8; ++i)
    campi.push_back({176 + 8 * static_cast<size_t>(i), Tipo::Double, 0.0,
                     [i](const R& v) { return v.valori176[i]; }});
  VerificaTracciato(campi);
}

TEST(RisultatoImpatto, Tracciato) {
  using R = RISULTATO_IMPATTO;
  // The type is given explicitly because it cannot be deduced from a braced list.
  VerificaTracciato<R>({CAMPO(0, Ex, 0.0), CAMPO(8, Rx, 0.0), CAMPO(16, FSs, 0.0), CAMPO(24, Mrib, 0.0),
                        CAMPO(32, Mstab, 0.0), CAMPO(40, FSr, 0.0)});
}

}  // namespace SPAZIO_PROVA
}  // namespace
