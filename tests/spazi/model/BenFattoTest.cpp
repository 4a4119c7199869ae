#include <gtest/gtest.h>

namespace {
namespace prova_model_BenFattoTest {

TEST(BenFatto, Uno) { EXPECT_EQ(1, 1); }

}  // namespace prova_model_BenFattoTest
}  // namespace
