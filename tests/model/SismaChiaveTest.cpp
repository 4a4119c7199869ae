#include "model/SismaChiave.h"

#include <gtest/gtest.h>

namespace {
namespace SPAZIO_PROVA {

TEST(SismaChiave, MinuscoleLatineAccentateComprese) {
  const struct {
    const char* testo;
    const char* chiave;
  } casi[] = {
      {"L'Aquila", "l'aquila"},
      {"ÀÈÉÌÒÙ àèéìòù", "àèéìòù àèéìòù"},
      {"ÂÊÔÇÜ", "âêôçü"},
      {"ŸĀĹŁŇŊŽ", "ÿāĺłňŋž"},
      {"× ß ſ ı", "× ß ſ ı"},      // no case partner to fold to
      {"ΑΒΓ 東京", "ΑΒΓ 東京"},    // outside the Latin blocks: unchanged
      {"A\xFF" "B\xC3", "a\xFF" "b\xC3"},  // bytes that are not UTF-8 pass as they are
      // An overlong 'A', a surrogate, a code point past U+10FFFF: not UTF-8 either.
      {"\xE0\x81\x81 \xED\xA0\x80 \xF4\x90\x80\x80", "\xE0\x81\x81 \xED\xA0\x80 \xF4\x90\x80\x80"},
      {"", ""},
  };
  for (const auto& c : casi) EXPECT_EQ(ChiaveRicercaComune(c.testo), c.chiave) << c.testo;
}

}  // namespace SPAZIO_PROVA
}  // namespace
