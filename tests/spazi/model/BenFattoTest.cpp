#include <gtest/gtest.h>

#include <string>

// Braces in comments and literals do not count: }
#define DUE 2

namespace {
namespace SPAZIO_PROVA {

/* } } */
const std::string chiuse = "}}";
const char graffa = '}';
const std::string grezza = R"x(} "} )x";
constexpr int mille = 1'000;

TEST(BenFatto, Uno) { EXPECT_EQ(DUE + mille / 1000, 3); }

}  // namespace SPAZIO_PROVA
}  // namespace

#include "BenFattoTest.moc"
#undef DUE
