/*
 * Checks the conversions between text and numbers in both directions, along with the exceptions
 * they raise. Accepted text must give exactly the expected value, and refused text must give the
 * whole error message, which quotes the input unchanged. The tests share the global
 * DecimalSeparator and expect it to be a comma on entry, so a change to it is confined to a guard
 * object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SysUtils.h"

namespace {

template <typename F>
std::string Message(F f) {
  // The fallback text matches no error message, so a call that wrongly accepts its input fails the
  // comparison.
  try {
    f();
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "no failure";
}

// Restores the comma after a test that changes the separator.
struct Separateur {
  // The destructor puts the comma back however the test is left.
  explicit Separateur(char c) { DecimalSeparator = c; }
  ~Separateur() { DecimalSeparator = ','; }
};

}  // namespace

TEST(SysUtils, Exceptions) {
  Exception e("é");
  EXPECT_STREQ(e.what(), "é");
  EXPECT_EQ(e.Message, "é");
  EXPECT_STREQ(EListError(3).what(), "Indice de liste hors limites (3)");
  EXPECT_EQ(DecimalSeparator, ',');
}

TEST(SysUtils, StrToInt) {
  EXPECT_EQ(StrToInt("0"), 0);
  EXPECT_EQ(StrToInt("-42"), -42);
  EXPECT_EQ(StrToInt("+42"), 42);
  EXPECT_EQ(StrToInt("  17"), 17);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  EXPECT_EQ(StrToInt("-2147483648"), std::numeric_limits<int32_t>::min());
  // Leading zeros do not count towards overflow, however many there are.
  EXPECT_EQ(StrToInt("0000000000000000000012"), 12);
  // Blanks are accepted in front but not behind, unlike StrToFloat, which takes both.
  for (const char* s : {"", " ", "-", "+", "1 ", "1,5", "12a", "2147483648", "-2147483649",
                        "--1", "1e3", "0x10", "99999999999999999999999"})
    EXPECT_EQ(Message([&] { StrToInt(s); }),
              std::string("'") + s + "' n'est pas une valeur entière correcte");
  EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(StrToInt64("-2147483649"), -2147483649LL);
  for (const char* s : {"9223372036854775808", "-9223372036854775809", "2,5", ""})
    EXPECT_EQ(Message([&] { StrToInt64(s); }),
              std::string("'") + s + "' n'est pas une valeur entière correcte");
}

TEST(SysUtils, StrToFloat) {
  // A value too small for the type becomes 0, whereas one too large, such as 1e5000, is an error.
  struct Cas { const char* s; long double x; } cas[] = {
      {"0", 0.0L},        {"1,5", 1.5L},         {"-1,5", -1.5L},   {" 2,25 ", 2.25L},
      {",5", 0.5L},       {"5,", 5.0L},          {"1E3", 1000.0L},  {"1,5e-3", 0.0015L},
      {"+7", 7.0L},       {"1e4900", 1e4900L},   {"1e-5000", 0.0L},
      {"0,1", 0.1L},      {"3,14159265358979323846", 3.14159265358979323846L},
  };
  for (const Cas& c : cas) EXPECT_EQ(StrToFloat(c.s), c.x) << c.s;
  for (const char* s : {"", " ", ",", "-", "1.5", "1,5,", "1e", "1e+", "e5", "1 5", "abc",
                        "1e5000", "-1e5000", "nan", "inf"})
    EXPECT_EQ(Message([&] { StrToFloat(s); }),
              std::string("'") + s + "' n'est pas une valeur en virgule flottante correcte");
  Separateur point('.');
  EXPECT_EQ(StrToFloat("1.5"), 1.5L);
  EXPECT_NE(Message([&] { StrToFloat("1,5"); }), "no failure");
}

TEST(SysUtils, FloatToStr) {
  // At most 15 significant digits are written, the last one rounded. The exponent form starts at
  // 1E15 and below 0,0001, so 999999999999999 and 0,0001 are still written plainly.
  struct Cas { long double x; const char* s; } cas[] = {
      {0.0L, "0"},
      {1.0L, "1"},
      {-1.5L, "-1,5"},
      {1.0L / 3, "0,333333333333333"},
      {2.0L / 3, "0,666666666666667"},
      {2147483648.0L, "2147483648"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {123456789012345678.0L, "1,23456789012346E17"},
      {0.0001L, "0,0001"},
      {0.00012345L, "0,00012345"},
      {0.00001L, "1E-5"},
      {-1.5e-7L, "-1,5E-7"},
      {1e20L, "1E20"},
      {1e4000L, "1E4000"},
      {100.0L, "100"},
      {123.456L, "123,456"},
      {0.1L, "0,1"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
  };
  for (const Cas& c : cas) EXPECT_EQ(FloatToStr(c.x), c.s);
  // The minimum is built by subtraction because 9223372036854775808 does not fit a signed 64-bit
  // literal.
  EXPECT_EQ(IntToStr(-9223372036854775807LL - 1), "-9223372036854775808");
  Separateur point('.');
  EXPECT_EQ(FloatToStr(-1.5L), "-1.5");
  // The round trip is exact because 0,1 needs a single digit; 1/3 would lose those beyond the
  // fifteenth.
  EXPECT_EQ(StrToFloat(FloatToStr(0.1L)), 0.1L);
}
