/*
 * Uses a macro that stays defined to the file's end.
 */
#include <gtest/gtest.h>

#define DUE 2

namespace {
namespace SPAZIO_PROVA {

TEST(MacroAperta, Due) { EXPECT_EQ(DUE, 2); }

}  // namespace SPAZIO_PROVA
}  // namespace
