#include <gtest/gtest.h>

#pragma GCC diagnostic ignored "-Wunused-function"

namespace {
namespace SPAZIO_PROVA {

TEST(Pragma, Uno) { EXPECT_EQ(1, 1); }

}  // namespace SPAZIO_PROVA
}  // namespace
