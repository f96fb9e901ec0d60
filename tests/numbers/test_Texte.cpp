// Text form of numbers: parse, written forms, rounding, read-back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Multiprecision.h"
#include "OutilsNombres.h"

namespace {

using Groupes = std::vector<int32_t>;
// The tests compare this text byte for byte, accents included, so the encoding of this source must
// agree with that of the library.
const char* const Incorrecte = "Expression numérique incorrecte ou chaîne vide";

// Oracle: rounding half away from zero to n >= 0 decimals, on strings.
std::string ArrondiOracle(bool negatif, std::string e, std::string f, size_t n) {
  // With no more than n decimals there is nothing to drop; Canonique alone settles the form.
  if (f.size() <= n) return Texte(Canonique(negatif, e, f));
  // The first dropped digit decides alone, and the sign plays no part, so halves move away from
  // zero on both sides.
  const bool monte = f[n] >= '5';
  f.resize(n);
  if (monte) {
    // Integer and decimal digits are joined so that a carry can cross the point. For 9,99 at 1
    // decimal, "99" becomes "00", then "100", which is cut into "10" and "0".
    std::string d = e + f;
    size_t i = d.size();
    while (i > 0 && d[i - 1] == '9') d[--i] = '0';
    // Reached when every digit was a 9, and also when there is no digit at all, as for ,7 at 0
    // decimals, which gives 1.
    if (i == 0)
      d.insert(d.begin(), '1');
    else
      ++d[i - 1];
    // The cut is counted from the right because the added 1 makes the integer part longer.
    e = d.substr(0, d.size() - n);
    f = d.substr(d.size() - n);
  }
  return Texte(Canonique(negatif, e, f));
}

}  // namespace

// Groups hold nine digits, lowest first, and nd of them are decimals. So 15e-3 is 0,015, or
// 015000000 in one decimal group, and a negative number carries its sign in each nonzero group.
TEST(Texte, Lecture) {
  struct Cas { const char* s; Groupes g; int32_t nd; } cas[] = {
      {",5", {500000000}, 1},
      {"5,", {5}, 0},
      {"+7", {7}, 0},
      {"-0", {}, 0},
      {"0,0", {}, 0},
      {"0001", {1}, 0},
      {"1 234,5", {500000000, 1234}, 1},
      {"1,5E3", {1500}, 0},
      {"15e-3", {15000000}, 1},
      {"-2,5e+1", {-25}, 0},
      {"1,5e1", {15}, 0},
      {"0,123456789123", {123000000, 123456789}, 2},
      {"-1000000000", {0, -1}, 0},
      {" - 1 2 , 5 e - 1 ", {-250000000, -1}, 1},
      {"1e9", {0, 1}, 0},
      {"1e-9", {1}, 1},
      {"123e-5", {1230000}, 1},
      {"0,000e5", {}, 0},
      {"00000000000000000000,00000000000000000001", {10000000}, 3},
      {"1e0000000000000000000000005", {100000}, 0},
      {"12345678901234567890", {234567890, 345678901, 12}, 0},
  };
  for (const Cas& c : cas) {
    TMultiPrec x;
    x.AffecteChaine(c.s);
    EXPECT_EQ(x.Groupes(), c.g) << c.s;
    EXPECT_EQ(x.NbGroupesDecimaux, c.nd) << c.s;
  }
  // A text with no decimal groups replaces a value that had some.
  TMultiPrec x("0,25");
  x.AffecteChaine("0");
  EXPECT_EQ(x.Count(), 0);
  EXPECT_EQ(x.NbGroupesDecimaux, 0);
}

TEST(Texte, LectureIncorrecte) {
  // The literal "\xc2\xa0" "1" is in two pieces because a hexadecimal escape would otherwise take
  // the digit 1 as part of itself.
  const char* cas[] = {
      "", " ", "   ", "-", "+", ",", "e5", "1e", "1e1,5", "1,2,3", "--5", "+-5", "12a", "1-2",
      "1e+", "1e-", "1e--5", "1e5e5", "1E5e5", "1ee5", "-,", "+,e3", "1.5", "1,5.", "\t1",
      "1\n", "0x10", "1e2147483648", "1e-2147483649", "1e99999999999999999999",
      "1e100000001", "1e-100000001", "-e5", ",e3", "+,e-2", "e", "E-0", "\xc2\xa0" "1", "\xd9\xa3", "5-", "5+", "1 e", "∞",
  };
  for (const char* s : cas) {
    // The starting value has one decimal group, so the last check of the loop can tell whether a
    // refused text changed that count.
    TMultiPrec x("123,5");
    try {
      x.AffecteChaine(s);
      ADD_FAILURE() << "accepted: '" << s << "'";
    } catch (const EMathMultiPrec& e) {
      EXPECT_STREQ(e.what(), Incorrecte) << s;
    }
    EXPECT_EQ(x.NbGroupesDecimaux, 1) << s;  // unchanged after a failure
  }
  // The bound on the exponent is inclusive.
  TMultiPrec g("1e1000000");
  // The order of magnitude is the exponent plus one for a power of ten: 1 followed by 1000000
  // zeros has 1000001 digits.
  EXPECT_EQ(g.OrdreDeGrandeur(), 1000001);
  TMultiPrec p("1e-1000000");
  EXPECT_EQ(p.OrdreDeGrandeur(), -999999);
}

// After a failure the previous groups are gone, except those of the chunks
// converted before the failing one; CreateChaine re-run resets first.
TEST(Texte, EtatApresEchec) {
  // Starts with two integer groups, one decimal group and a mode other than 0, so whatever is lost
  // or kept afterwards shows.
  TMultiPrec x("-98765432109876,54321");
  x.ModeAngle = 1;
  EXPECT_THROW(x.AffecteChaine("1,2,3"), EMathMultiPrec);
  EXPECT_EQ(x.Count(), 0);
  // The groups are gone but their decimal count stays, so the object must be assigned again before
  // its value is used.
  EXPECT_EQ(x.NbGroupesDecimaux, 1);

  // Digits are converted nine at a time from the right: 123456789 is already stored when the
  // letter is met.
  EXPECT_THROW(x.AffecteChaine("a123456789"), EMathMultiPrec);
  EXPECT_EQ(x.Groupes(), Groupes({123456789}));
  EXPECT_EQ(x.NbGroupesDecimaux, 1);

  // CreateChaine sets the decimal count back to 0, where AffecteChaine above left it at 1; both
  // keep the angle unit.
  EXPECT_THROW(x.CreateChaine("x987654321123456789"), EMathMultiPrec);
  EXPECT_EQ(x.Groupes(), Groupes({123456789, 987654321}));
  EXPECT_EQ(x.NbGroupesDecimaux, 0);
  EXPECT_EQ(x.ModeAngle, 1);
}

TEST(Texte, SeparateurDecimal) {
  DecimalSeparator = '.';
  TMultiPrec x("-1 234.5e-1");
  // The separator is global, so the texts are taken while it is a point and compared after the
  // comma is back.
  const std::string plain = x.VersChaine(), groupee = x.VersChaineGroupee();
  EXPECT_THROW(TMultiPrec("1,5"), EMathMultiPrec);
  DecimalSeparator = ',';
  EXPECT_EQ(plain, "-123.45");
  EXPECT_EQ(groupee, "-123.45");
  // The separator belongs to the writing and not to the number: the same x now shows a comma.
  EXPECT_EQ(x.VersChaine(), "-123,45");
}

TEST(Texte, VersChaine) {
  // The groups are added by hand to reach forms with useless zero groups or missing ones.
  // {1000000} with nd = 2 is 1000000 x 10^-18, hence 0,000000000001.
  struct Cas { Groupes g; int32_t nd; const char* s; } cas[] = {
      {{}, 0, "0"},
      {{500000000}, 1, "0,5"},
      {{-500000000}, 1, "-0,5"},
      {{1000}, 0, "1000"},
      {{1000000}, 2, "0,000000000001"},
      {{456000000, 123}, 1, "123,456"},
      {{0, 0, 456000000, 123}, 3, "123,456"},  // trailing zero groups
      {{7, 0, 0}, 0, "7"},
      {{0, 0}, 1, "0"},
      {{0, 1}, 0, "1000000000"},
      {{0, 5}, 1, "5"},
      {{-234567890, -1}, 0, "-1234567890"},
      {{1}, 3, "0,000000000000000000000000001"},
  };
  for (const Cas& c : cas) {
    TMultiPrec x;
    for (int32_t v : c.g) x.AjouteGroupe(v);
    x.NbGroupesDecimaux = c.nd;
    EXPECT_EQ(x.VersChaine(), c.s);
    EXPECT_EQ(x.Count(), static_cast<int32_t>(c.g.size()));  // the target is not changed
  }
}

TEST(Texte, VersChaineGroupee) {
  // Digits are grouped by three outwards from the separator, so the short group is the first of
  // the integers and the last of the decimals. The sign does not count: -123 has no space.
  struct Cas { const char* a; const char* s; } cas[] = {
      {"12", "12"},
      {"123", "123"},
      {"1234", "1 234"},
      {"123456", "123 456"},
      {"-123456", "-123 456"},
      {"-1234", "-1 234"},
      {"-123", "-123"},
      {"-12345", "-12 345"},
      {"0,1234567", "0,123 456 7"},
      {"0,123", "0,123"},
      {"0,123456", "0,123 456"},
      {"-1234567,1234567", "-1 234 567,123 456 7"},
      {"1000000000", "1 000 000 000"},
      {"0", "0"},
  };
  for (const Cas& c : cas) EXPECT_EQ(N(c.a).VersChaineGroupee(), c.s) << c.a;
  // This flag is global too; it is set back before the comparison, and it governs the spaces on
  // both sides of the separator.
  SeparationMilliers = false;
  const std::string s = N("-1234567,1234567").VersChaineGroupee();
  SeparationMilliers = true;
  EXPECT_EQ(s, "-1234567,1234567");
}

TEST(Texte, Arrondit) {
  // Several cases carry across groups of nine digits: 999999999,9999999995 at 9 decimals drops its
  // 5, then the carry runs through a decimal group and an integer group and creates a new one.
  struct Cas { const char* a; int32_t n; const char* r; } cas[] = {
      {"2,7", 0, "3"},         {"0,7", 0, "1"},       {"-0,7", 0, "-1"},
      {"0,4", 0, "0"},         {"2,5", 0, "3"},       {"-2,5", 0, "-3"},
      {"2,45", 1, "2,5"},      {"2,449", 1, "2,4"},   {"0,06", 1, "0,1"},
      {"-0,06", 1, "-0,1"},    {"0,04", 1, "0"},      {"9,99", 1, "10"},
      {"1,2", 5, "1,2"},       {"123456789", 3, "123456789"},
      {"999999999,9999999995", 9, "1000000000"},
      {"-999999999,9999999995", 9, "-1000000000"},
      {"0,999999999", 8, "1"},
      {"0,9999999994", 9, "0,999999999"},
      {"1,000000000500000000", 9, "1,000000001"},
      {"0,000000000000000005", 17, "0,00000000000000001"},
      {"0,000000000000000004", 17, "0"},
      {"0,000000000000000005", 3, "0"},
      {"12,5", 2147483647, "12,5"},
      // A negative count rounds to a multiple of 10^-n.
      {"15", -1, "20"},        {"-15", -1, "-20"},    {"14,9", -1, "10"},
      {"1234567890123", -10, "1230000000000"},
      {"1999999999,5", -9, "2000000000"},
      {"499999999", -9, "0"},  {"500000000", -9, "1000000000"},
      {"0,9", -1, "0"},        {"123", -2147483647, "0"},
      {"1000", -3, "1000"},
  };
  for (const Cas& c : cas) {
    TMultiPrec x(c.a);
    x.ModeAngle = 1;
    x.Arrondit(c.n);
    const TMultiPrec attendu(c.r);
    // Groups are compared, and not just values, so a result with leftover zero groups fails.
    EXPECT_EQ(x.Groupes(), attendu.Groupes()) << c.a << " " << c.n;
    EXPECT_EQ(x.NbGroupesDecimaux, attendu.NbGroupesDecimaux) << c.a << " " << c.n;
    EXPECT_EQ(x.ModeAngle, 1);
  }
  // A form that is not normal is normalised.
  TMultiPrec y;
  // This is 5 with two zero decimal groups below it and a zero group above. Nothing needs rounding
  // at 4 decimals, yet the useless groups must go.
  for (int32_t v : {0, 0, 5, 0}) y.AjouteGroupe(v);
  y.NbGroupesDecimaux = 2;
  y.Arrondit(4);
  EXPECT_EQ(y.Groupes(), Groupes({5}));
  EXPECT_EQ(y.NbGroupesDecimaux, 0);
}

TEST(Texte, VersChaineArrondie) {
  EXPECT_EQ(N("1,005").VersChaineArrondie(2), "1,01");
  EXPECT_EQ(N("1,004").VersChaineArrondie(2), "1");
  EXPECT_EQ(N("-1234,5678").VersChaineArrondie(2), "-1 234,57");
  const TMultiPrec x("-1234,5678");
  x.VersChaineArrondie(0);
  EXPECT_EQ(x.VersChaine(), "-1234,5678");  // unchanged
}

// Random values against the string oracles: parse with an exponent, plain
// text, read-back of the three written forms, rounding.
TEST(Texte, Aleatoire) {
  // A fixed seed gives the same cases at each run, so a failure can be reproduced.
  std::mt19937 rng(2024);
  for (int i = 0; i < 2000; ++i) {
    const bool negatif = rng() % 2;
    // One length in four goes up to 79 digits, to cover numbers of many groups; the others stay
    // below 25.
    const size_t le = rng() % 4 == 0 ? rng() % 80 : rng() % 25;
    const size_t lf = rng() % 4 == 0 ? rng() % 80 : rng() % 25;
    const std::string e = Chiffres(rng, le), f = Chiffres(rng, lf);
    if (le + lf == 0) continue;
    // Without decimals the comma is written or not at random, so forms such as "12," are read as
    // well.
    std::string texte = (negatif ? "-" : "") + e + (lf || rng() % 2 ? "," : "") + f;
    const TMultiPrec x(texte);
    const std::string plain = Texte(Canonique(negatif, e, f));
    ASSERT_EQ(x.VersChaine(), plain) << texte;

    // The same value written with its point moved and an exponent.
    const int32_t k = static_cast<int32_t>(rng() % 41) - 20;
    std::string m = e + f;  // value = m x 10^-lf
    // m x 10^(-lf - k) x 10^k: put the point so that the mantissa carries -k.
    const int64_t pos = static_cast<int64_t>(e.size()) - k;  // point position in m
    std::string mant;
    if (pos <= 0)
      mant = "0," + std::string(static_cast<size_t>(-pos), '0') + m;
    else if (pos >= static_cast<int64_t>(m.size()))
      mant = m + std::string(static_cast<size_t>(pos) - m.size(), '0');
    else
      mant = m.substr(0, static_cast<size_t>(pos)) + "," + m.substr(static_cast<size_t>(pos));
    const std::string avecExposant =
        (negatif ? "-" : "+") + mant + (rng() % 2 ? "e" : "E") + std::to_string(k);
    const TMultiPrec y(avecExposant);
    // Both writings must give the same groups, not merely equal values.
    ASSERT_EQ(y.Groupes(), x.Groupes()) << avecExposant;
    ASSERT_EQ(y.NbGroupesDecimaux, x.NbGroupesDecimaux) << avecExposant;

    const size_t n = rng() % 30;
    TMultiPrec r(x);
    r.Arrondit(static_cast<int32_t>(n));
    ASSERT_EQ(r.VersChaine(), ArrondiOracle(negatif, e, f, n)) << texte << " " << n;

    // Every written form reads back to the value it shows.
    ASSERT_EQ(N(x.VersChaine()).Compare(x), 0);
    ASSERT_EQ(N(x.VersChaineGroupee()).Compare(x), 0) << x.VersChaineGroupee();
    ASSERT_EQ(N(x.VersChaineArrondie(static_cast<int32_t>(n))).Compare(r), 0);
  }
}

// Random texts over the parse's alphabet and random bytes: each is either
// read (and its plain text reads back to the same value) or refused with the
// parse message; nothing else may happen.
TEST(Texte, TextesQuelconques) {
  std::mt19937 rng(77);
  // Zeros, commas and spaces are repeated to make them more frequent; the point and x are there to
  // be refused.
  const std::string alphabet = "0123456789000,,,   +-eE.x";
  for (int i = 0; i < 30000; ++i) {
    std::string s;
    const size_t l = rng() % 24;
    for (size_t j = 0; j < l; ++j)
      s += rng() % 16 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    TMultiPrec x;
    // Only the parse exception is caught, so one of an unrelated type escapes and fails the test.
    try {
      x.AffecteChaine(s);
    } catch (const EMathMultiPrec& e) {
      ASSERT_STREQ(e.what(), Incorrecte);
      continue;
    }
    const TMultiPrec relu(x.VersChaine());
    ASSERT_EQ(relu.Compare(x), 0) << s;
    ASSERT_EQ(relu.Groupes(), x.Groupes()) << s;
  }
}
