/*
 * A macro renames the namespace, putting the test in nome_scelto.
 */
#include <gtest/gtest.h>

#define SPAZIO_PROVA nome_scelto

namespace {
namespace SPAZIO_PROVA {

TEST(NomeScelto, Uno) { EXPECT_EQ(1, 1); }

}  // namespace SPAZIO_PROVA
}  // namespace

#undef SPAZIO_PROVA
