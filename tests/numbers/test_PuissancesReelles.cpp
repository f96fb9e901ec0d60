// Real powers.
#include "OutilsTranscendantes.h"

using namespace transc_test;

namespace {

class PuissancesReelles : public Transcendantes {};

TMultiPrec Puiss(const char* a, const char* b, int32_t n, bool forceReel) {
  TMultiPrec r;
  r.Puissance(Nb(a), Nb(b), n, forceReel);
  return r;
}

}  // namespace

TEST_F(PuissancesReelles, CasParticuliers) {
  struct Cas {
    const char* a;
    const char* b;
    int32_t n;
    bool forceReel;
    const char* attendu;
  } cas[] = {
      {"-2", "3", 10, false, "-8"},
      {"0", "2", 10, false, "0"},
      {"5", "0", 10, false, "1"},
      {"5", "0", 10, true, "1"},
      {"2", "-1", 10, false, "0.5"},
      {"10", "-3", 3, false, "0.001"},
      {"10", "-3", 4, false, "0.001"},
      {"10", "-3", 30, false, "0.001"},
      {"10", "-30", 20, false, "0"},
      {"4", "0.5", 10, false, "2"},
      {"4", "0.5", 10, true, "2"},
      {"1", "2.5", 30, true, "1"},
      {"1.5", "3", 10, true, "3.375"},
      {"7", "2", 5, true, "49"},
      {"1E400", "0.5", 20, false, "1E200"},     // a large base, a small exponent
      {"1E400", "0.0025", 20, false, "10"},
      {"1E-400", "0.25", 20, false, "0"},
      {"1E-400", "0.25", 120, false, "1E-100"},
      // a base below the unit of its own rounding: the power rounds to zero
      {"1E-22", "1.5", 10, false, "0"},
      {"2.4E-22", "1.07", 0, true, "0"},
      {"1E-60", "2.5", 59, false, "0"},
      // x^|y| far beyond the stored constants' reach: its inverse is zero
      {"1E21", "-591.7", 30, false, "0"},
      {"10", "-100000000", 68, false, "0"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Puiss(c.a, c.b, c.n, c.forceReel).Compare(Nb(c.attendu)), 0)
        << c.a << " ** " << c.b << " at " << c.n << (c.forceReel ? " real" : "");
  }
}

TEST_F(PuissancesReelles, Erreurs) {
  const char* negatif = "Puissance d'un nombre négatif";
  TMultiPrec r(Nb("9"));
  struct Cas {
    const char* a;
    const char* b;
    bool forceReel;
    const char* message;
  } cas[] = {
      {"-2", "3", true, negatif},
      {"0", "2", true, negatif},
      {"0", "0", false, negatif},
      {"0", "0", true, negatif},
      {"-2", "0.5", false, negatif},
      {"2", "1E20", true, "Exposant trop grand"},
      {"2", "1E20", false,
       "Exception: '100000000000000000000' n'est pas une valeur entière correcte"},
      {"2", "-1E20", false, "Exposant trop grand"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Message([&] { r.Puissance(Nb(c.a), Nb(c.b), 10, c.forceReel); }), c.message)
        << c.a << " ** " << c.b;
    EXPECT_EQ(Txt(r), "9");
  }
}

// An integer exponent through the real power ends without a rounding to n.
TEST_F(PuissancesReelles, ExposantEntierSansArrondiFinal) {
  TMultiPrec r = Puiss("1.123456789123456789", "3", 5, true);
  TMultiPrec exact;
  exact.PuissanceEntiere(Nb("1.123456789123456789"), 3);
  EXPECT_GT(r.NbGroupesDecimaux, 1);
  EXPECT_LE(EcartUnites(r, exact, 5), 0.001L);
}

// A base below 1 with a large exponent: the counts of decimals fall far below
// zero; the result stays within half a unit of the n-th decimal.
TEST_F(PuissancesReelles, CompteNegatifBaseSousUn) {
  EXPECT_EQ(Txt(Puiss("0.5", "10000.5", 20, false)), "0");
  EXPECT_EQ(Txt(Puiss("0.123", "100.75", 30, true)), "0");
  // 0.5^70.25 = 5.78e-22: the integer part's counts are negative too.
  TMultiPrec r = Puiss("0.5", "70.25", 25, false);
  TMultiPrec e, l;
  l.Ln(Nb("0.5"), 60);
  l.Multiplie(l, Nb("70.25"));
  e.Exponentielle(l, 60);
  EXPECT_LE(EcartUnites(r, e, 25), 0.5L);
}

// A base below 1 with a large exponent: every intermediate keeps significant
// digits of its own, so the result is the correctly rounded one (an integer
// exponent through the real power is within half a unit, without the last
// rounding). Values: mpmath, rounded half away from zero.
TEST_F(PuissancesReelles, BaseSousUnGrandExposant) {
  struct Cas {
    const char* x;
    const char* y;
    int32_t n;
    bool forceReel;
    const char* attendu;
  } cas[] = {
      {"0.9", "1000.5", 10, false, "0"},
      {"0.9", "1000", 19, true, "0"},
      {"0.999", "1000000", 20, true, "0"},
      {"0.746391", "337.5", 20, false, "0"},
      {"0.75", "1000.5", 20, false, "0"},
      {"0.9", "302", 0, true, "0"},
      {"0.797666597366", "1162.25", 100, false, "0"},
      {"0.8", "143.477", 0, false, "0"},
      {"0.9", "1000.5", 60, false, "1.65817626365192E-46"},
      {"0.75", "1000.5", 200, false, "9.97226988168794886060499983007615405196226588839514803729846670121658506584E-126"},
      {"0.999", "1000000", 450, true, "3.077697858219259E-435"},
      {"0.8", "143.477", 30, false, "1.2463558705850607E-14"},
      {"0.68", "366.0001", 80, false, "4.991663506258604259E-62"},
      {"0.605054663", "87.578", 30, false, "7.7626240702E-20"},
      {"0.56", "55.0001", 20, false, "1.413567E-14"},
      {"0.9", "2500.25", 130, false, "3.933998823215583E-115"},
      {"0.987654321", "4321.5", 40, false, "4.8458473035732552E-24"},
      {"0.5009068261830190868", "47.0001", 25, false, "7.7365374548E-15"},
      {"0.999999", "3000", 8, true, "0.99700449"},
  };
  for (const auto& c : cas) {
    TMultiPrec r = Puiss(c.x, c.y, c.n, c.forceReel);
    if (c.forceReel) r.Arrondit(c.n);
    EXPECT_EQ(r.Compare(Nb(c.attendu)), 0) << c.x << " ** " << c.y << " at " << c.n;
  }
}

// Results beyond the 10000 stored decimals of ln 2, ln 10 and e are refused;
// those within are given, whatever the inner precisions would have asked.
TEST_F(PuissancesReelles, ALaLimiteDesConstantes) {
  EXPECT_EQ(Puiss("2", "33189.5", 0, false).Compare(RefArrondie("pow2_33189.5", 0)), 0);
  EXPECT_EQ(Puiss("10", "-5000.5", 5009, false).Compare(Nb("3.16227766E-5001")), 0);
  struct Cas {
    const char* x;
    const char* y;
    int32_t n;
  } refus[] = {
      {"2", "33190.5", 0},  {"2", "40000.5", 0},     {"7", "6000.5", 5000},
      {"3", "10500.5", 5000}, {"0.5", "-100000.5", 10},
  };
  for (const auto& c : refus) {
    TMultiPrec r(Nb("9"));
    EXPECT_EQ(Message([&] { r.Puissance(Nb(c.x), Nb(c.y), c.n, false); }), "Exposant trop grand")
        << c.x << " ** " << c.y << " at " << c.n;
    EXPECT_EQ(Txt(r), "9");
  }
}

// x^y = exp(y ln x) and 2^(1/2) = sqrt 2 at 50 and 1000 decimals.
TEST_F(PuissancesReelles, Identites) {
  EXPECT_EQ(Puiss("2", "0.5", 50, false).Compare(RefArrondie("sqrt2", 50)), 0);
  EXPECT_EQ(Puiss("1.5", "100.5", 50, false).Compare(RefArrondie("pow1.5_100.5", 50)), 0);
  const int32_t n = 1000;
  TMultiPrec r2;
  r2.RacineCarree(Nb("2"), n);
  EXPECT_EQ(Puiss("2", "0.5", n, false).Compare(r2), 0);
  struct Cas {
    const char* x;
    const char* y;
  } cas[] = {{"1.5", "100.5"}, {"7", "0.333"}, {"0.3", "2.5"}, {"123.456", "-1.75"},
             {"2", "-10.5"}};
  for (const auto& c : cas) {
    TMultiPrec l, e;
    l.Ln(Nb(c.x), n + 40);
    l.Multiplie(l, Nb(c.y));
    e.Exponentielle(l, n + 20);
    EXPECT_LE(EcartUnites(Puiss(c.x, c.y, n, false), e, n), 0.5L) << c.x << " ** " << c.y;
  }
}

// Large powers and negative exponents, where the precision must follow the
// size of x^k and of x^|y|, not only that of x's top group.
TEST_F(PuissancesReelles, Precision) {
  struct Cas {
    const char* x;
    const char* y;
    int32_t n;
    const char* ref;
  } cas[] = {
      {"12.5", "37.5", 50, "pow12.5_37.5"},
      {"2E20", "-0.5", 50, "pow2e20_-0.5"},
      {"0.3", "-100.7", 50, "pow0.3_-100.7"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Puiss(c.x, c.y, c.n, false).Compare(RefArrondie(c.ref, c.n)), 0)
        << c.x << " ** " << c.y;
  }
  // 0.5^-100 = 2^100 exactly.
  EXPECT_EQ(Txt(Puiss("0.5", "-100", 50, false)), "1267650600228229401496703205376");
}

TEST_F(PuissancesReelles, AbandonPasseTel) {
  EXPECT_EQ(AbandonAuMilieu([] { Puiss("1.5", "100.5", 300, false); }),
            "EStopCalcul: Abandon du calcul");
  EXPECT_EQ(AbandonAuMilieu([] { Puiss("3.7", "-2.25", 300, false); }),
            "EStopCalcul: Abandon du calcul");
}
