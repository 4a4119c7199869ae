#include <gtest/gtest.h>

// A helper before the file's namespace, where a batch would share it.
int Doppio(int x) { return 2 * x; }

namespace {
namespace SPAZIO_PROVA {

TEST(SenzaSpazio, Doppio) { EXPECT_EQ(Doppio(2), 4); }

}  // namespace SPAZIO_PROVA
}  // namespace
