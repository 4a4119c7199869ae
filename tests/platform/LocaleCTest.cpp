#include "platform/LocaleC.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <string>

namespace {
namespace SPAZIO_PROVA {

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

std::string Printf(const char* formato, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* formato, ...) {
  char buf[1024];
  va_list a;
  va_start(a, formato);
  std::vsnprintf(buf, sizeof buf, formato, a);
  va_end(a);
  return buf;
}

// The common conversions are written without printf: the same characters as
// printf's, ties, signs, zero, huge and non-finite values included.
TEST(LocaleC, FormatoComePrintf) {
  const double valori[] = {0.0, -0.0, 0.125, 0.375, 2.5, 3.5, -2.5, 0.005, 0.015, 1.005, 2.675, 1e-7, -1e-7,
                           123456.789, 9.995, 99.995, -99.995, 0.1 + 0.2, 1e22, 1e300, -1.7976931348623157e308,
                           4.9e-324, 35.2 * 7.5, 28.4 * 19.5, std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN()};
  for (double v : valori) {
    EXPECT_EQ(FormatoC("%f", v), Printf("%f", v)) << v;
    EXPECT_EQ(FormatoC("%lf", v), Printf("%lf", v)) << v;
    EXPECT_EQ(FormatoC("%.0f", v), Printf("%.0f", v)) << v;
    EXPECT_EQ(FormatoC("%.1f", v), Printf("%.1f", v)) << v;
    EXPECT_EQ(FormatoC("%.2f", v), Printf("%.2f", v)) << v;
    EXPECT_EQ(FormatoC("%.3f", v), Printf("%.3f", v)) << v;
    EXPECT_EQ(FormatoC("%.12f", v), Printf("%.12f", v)) << v;
  }
  const int interi[] = {0, 1, -1, 42, -2147483647 - 1, 2147483647};
  for (int i : interi) {
    EXPECT_EQ(FormatoC("%d", i), Printf("%d", i));
    EXPECT_EQ(FormatoC("n° %i#", i), Printf("n° %i#", i));
  }
  EXPECT_EQ(FormatoC("%ld", -9000000000L), "-9000000000");
  // Mixed, and what is left to printf (flags, widths, precision of an int, other conversions).
  EXPECT_EQ(FormatoC("%d#%.2f#%s#%%#%.1f", 7, 2.345, "a#b", 1.25), Printf("%d#%.2f#%s#%%#%.1f", 7, 2.345, "a#b", 1.25));
  EXPECT_EQ(FormatoC("%.4i|%5.2f|%-3d|%x|%e|%g|%c", 7, 2.5, 4, 255, 1.5, 0.1, 'z'),
            Printf("%.4i|%5.2f|%-3d|%x|%e|%g|%c", 7, 2.5, 4, 255, 1.5, 0.1, 'z'));
  EXPECT_EQ(FormatoC("%s", ""), "");
  EXPECT_EQ(FormatoC("nessuna conversione"), "nessuna conversione");
}

}  // namespace SPAZIO_PROVA
}  // namespace
