/*
 * gtest has already included <vector>, so repeating it here adds nothing.
 */
#include <gtest/gtest.h>

namespace {
namespace SPAZIO_PROVA {

#include <vector>

TEST(IncludeDentro, Vettore) { EXPECT_TRUE(std::vector<int>().empty()); }

}  // namespace SPAZIO_PROVA
}  // namespace
