/*
 * Uses a macro that is undefined afterwards only under NDEBUG.
 */
#include <gtest/gtest.h>

#define DUE 2

namespace {
namespace SPAZIO_PROVA {

TEST(MacroCondizionata, Due) { EXPECT_EQ(DUE, 2); }

}  // namespace SPAZIO_PROVA
}  // namespace

#ifdef NDEBUG
#undef DUE
#endif
