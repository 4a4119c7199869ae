#include "platform/LocaleC.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

// Italian (or any comma) locale must not leak into files.
TEST(LocaleC, NumeriConIlPuntoInOgniLocale) {
  const char* it = std::setlocale(LC_ALL, "it_IT.UTF-8");
  if (!it) it = std::setlocale(LC_ALL, "de_DE.UTF-8");
  if (!it) GTEST_SKIP() << "no comma-decimal locale installed (scripts/setup-deps.sh makes it_IT.UTF-8)";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", 2.5);
  ASSERT_STREQ(buf, "2,5");  // the locale really is in force
  EXPECT_EQ(FormatoC("%lf", 2.5), "2.500000");
  {
    LocaleC c;
    double x = 0;
    ASSERT_EQ(std::sscanf("3.75", "%lf", &x), 1);
    EXPECT_EQ(x, 3.75);
  }
  std::setlocale(LC_ALL, "C");
}
