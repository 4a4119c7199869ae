#include <gtest/gtest.h>

namespace {
namespace SPAZIO_PROVA {
}  // namespace SPAZIO_PROVA
}  // namespace

// A helper between two openings, where a batch would share it.
int Doppio(int x) { return 2 * x; }

namespace {
namespace SPAZIO_PROVA {

TEST(ChiusoSubito, Doppio) { EXPECT_EQ(Doppio(2), 4); }

}  // namespace SPAZIO_PROVA
}  // namespace
