// Natural logarithm and inverse circular functions.
#include <fstream>
#include <string>

#include "OutilsTranscendantes.h"

using namespace transc_test;

namespace {

// Checks Ln, ArcTangente, ArcSinus and ArcCosinus of TMultiPrec in two ways: against reference
// digits rounded to the same number of decimals, where the result must be equal, and through
// inverse identities, where the gap is measured in units of the n-th decimal. Refusals are caught
// as message text, with the destination preloaded so that a change to it would show. In the angle
// tests ModeAngle is set on the result object and stays in force for the calls that follow, 0
// giving radians and 1 degrees, so the order of the statements matters.
class Logarithmes : public Transcendantes {};

// The product is exact: no rounding happens here, so callers round afterwards to the decimals they
// compare. The factor is decimal text, so "-1" negates and "0.25" gives a quarter without a
// division.
TMultiPrec Multiple(const TMultiPrec& x, const char* facteur) {
  TMultiPrec r;
  r.Multiplie(x, Nb(facteur));
  return r;
}

TMultiPrec Somme(const TMultiPrec& a, const TMultiPrec& b) {
  TMultiPrec r;
  r.Ajoute(a, b);
  return r;
}

}  // namespace

// Stored values and values reached through the series, against the reference
// digits of ln 2 and ln 10.
TEST_F(Logarithmes, LnValeursConnues) {
  const TMultiPrec& ln2 = Ref("ln2");
  const TMultiPrec& ln10 = Ref("ln10");
  TMultiPrec ln5;
  ln5.Soustrait(ln10, ln2);
  struct Cas {
    const char* x;
    TMultiPrec attendu;
  } cas[] = {
      {"1", Nb("0")},
      {"2", ln2},
      {"5", ln5},
      {"10", ln10},
      {"0.5", Multiple(ln2, "-1")},
      {"0.2", Multiple(ln5, "-1")},
      {"0.1", Multiple(ln10, "-1")},
      {"20", Somme(ln2, ln10)},            // series argument exactly 1
      {"0.001", Multiple(ln10, "-3")},
      {"8", Multiple(ln2, "3")},            // through ln 10 and the series
      {"1024", Multiple(ln2, "10")},
      {"0.0625", Multiple(ln2, "-4")},
      {"1000000000000", Multiple(ln10, "12")},
      {"3", Ref("ln3")},
      {"7.5", Ref("ln7.5")},
  };
  for (int32_t n : {0, 12, 50, 1000}) {
    for (const auto& c : cas) {
      // At 1000 decimals only the values built from ln 2 and ln 10 are compared; 3 and 7.5, which
      // have references of their own, stop at 50.
      if (n > 50 && (std::string(c.x) == "3" || std::string(c.x) == "7.5")) continue;
      TMultiPrec r;
      r.Ln(Nb(c.x), n);
      // Arrondit works in place, so a copy is rounded and the table keeps its full digits for the
      // next n. At n = 0, ln 2 = 0.693... must give 1.
      TMultiPrec attendu(c.attendu);
      attendu.Arrondit(n);
      EXPECT_EQ(r.Compare(attendu), 0) << "ln " << c.x << " at " << n;
    }
  }
}

TEST_F(Logarithmes, LnErreurs) {
  // The 4 must survive both refusals: Ln may not touch its destination before it has accepted the
  // operand.
  TMultiPrec r(Nb("4"));
  EXPECT_EQ(Message([&] { r.Ln(Nb("0"), 10); }), "Logarithme d'un nombre négatif ou nul");
  EXPECT_EQ(Message([&] { r.Ln(Nb("-2"), 10); }), "Logarithme d'un nombre négatif ou nul");
  EXPECT_EQ(Txt(r), "4");
}

// The stored ln 2 and ln 10 hold 10000 decimals rounded, ln 5 is their
// difference: a logarithm is given as long as their error cannot change its
// rounding, and refused beyond (an error spanning a unit of the last decimal).
TEST_F(Logarithmes, LnALaLimiteDesConstantes) {
  const auto ln2 = [] {
    std::ifstream f(std::string(NUMERELLE_TEST_DATA) + "/constantes/ln2_10000.txt");
    std::string s;
    f >> s;
    return Nb(s);
  }();
  // For 3E100 the error of ln 10, up to 0.5E-10000, is multiplied by 100 and reaches 0.5E-9998.
  // Either way it spans a unit of the 9998th decimal, hence the refusal there and the answer at
  // 9997.
  struct Cas {
    const char* x;
    int32_t n;
    // Points at the local ln2 or at an object returned by reference from Ref, which must stay in
    // place while the later Ref calls of the table run.
    const TMultiPrec* attendu;  // null: refused
  } cas[] = {
      {"2", 10000, &ln2},          {"2", 10001, nullptr},
      {"5", 9999, &Ref("ln5_long")}, {"5", 10000, nullptr},  // ln 10 - ln 2: a unit off
      {"3", 9999, &Ref("ln3_long")}, {"3", 10000, nullptr},
      {"3E100", 9997, &Ref("ln3e100_long")}, {"3E100", 9998, nullptr},  // 100 ln 10
  };
  for (const auto& c : cas) {
    TMultiPrec r(Nb("4"));
    if (c.attendu == nullptr) {
      EXPECT_EQ(Message([&] { r.Ln(Nb(c.x), c.n); }), "Calcul de logarithme impossible")
          << "ln " << c.x << " at " << c.n;
      EXPECT_EQ(Txt(r), "4");
    } else {
      r.Ln(Nb(c.x), c.n);
      TMultiPrec attendu(*c.attendu);
      attendu.Arrondit(c.n);
      EXPECT_EQ(r.Compare(attendu), 0) << "ln " << c.x << " at " << c.n;
    }
  }
}

// exp(ln x) = x and ln(exp x) = x at 1000 decimals.
TEST_F(Logarithmes, LnEtExponentielle1000) {
  const int32_t n = 1000;
  for (const char* x : {"3", "7.5", "1.29", "2.6", "123456.789", "0.000314159"}) {
    TMultiPrec l, e;
    // The ten extra decimals absorb what the exponential amplifies: an error of 0.5E-1010 in the
    // logarithm is multiplied by x, so 123456.789 turns it into about 6E-1006, still far below one
    // unit of the 1000th decimal.
    l.Ln(Nb(x), n + 10);
    e.Exponentielle(l, n + 10);
    EXPECT_LE(EcartUnites(e, Nb(x), n), 1.0L) << x;
  }
  TMultiPrec e, l;
  e.Exponentielle(Nb("0.7"), n + 10);
  l.Ln(e, n);
  EXPECT_LE(EcartUnites(l, Nb("0.7"), n), 1.0L);
}

TEST_F(Logarithmes, ArcTangente) {
  const TMultiPrec& pi = Ref("pi");
  TMultiPrec r;
  for (int mode : {0, 1}) {
    r.ModeAngle = mode;
    r.ArcTangente(Nb("0"), 20);
    EXPECT_EQ(r.Signe(), 0);
  }
  r.ModeAngle = 0;
  r.ArcTangente(Nb("1"), 60);
  TMultiPrec pi4 = Multiple(pi, "0.25");
  pi4.Arrondit(60);
  EXPECT_EQ(r.Compare(pi4), 0);
  r.ArcTangente(Nb("-1"), 60);
  // Negating the rounded value is enough, since rounding is expected to be symmetric about zero.
  pi4.Oppose(pi4);
  EXPECT_EQ(r.Compare(pi4), 0);
  r.ModeAngle = 1;
  r.ArcTangente(Nb("1"), 30);
  EXPECT_EQ(Txt(r), "45");
  r.ModeAngle = 0;
  r.ArcTangente(Nb("0.5"), 50);
  EXPECT_EQ(r.Compare(RefArrondie("atan0.5", 50)), 0);
  r.ArcTangente(Nb("0.3"), 50);
  EXPECT_EQ(r.Compare(RefArrondie("atan0.3", 50)), 0);
  r.ArcTangente(Nb("2"), 50);
  EXPECT_EQ(r.Compare(RefArrondie("atan2", 50)), 0);
  r.ArcTangente(Nb("-2"), 50);
  EXPECT_EQ(r.Compare(Multiple(RefArrondie("atan2", 50), "-1")), 0);
}

TEST_F(Logarithmes, ArcTangenteLimiteDeDecimales) {
  TMultiPrec r(Nb("7"));
  const char* msg = "Nb. de décimales trop grand dans un calcul d'Arctangente";
  int curseur = 0;
  // Each of the two refusals below must call the hook once.
  CrochetCurseurParDefaut = [&] { ++curseur; };
  EXPECT_EQ(Message([&] { r.ArcTangente(Nb("0.52"), 5051); }), msg);
  EXPECT_EQ(Message([&] { r.ArcTangente(Nb("-3"), 5051); }), msg);
  EXPECT_EQ(curseur, 2);
  // The hook holds a reference to the local counter, so it is cleared before that counter goes out
  // of scope.
  CrochetCurseurParDefaut = nullptr;
  EXPECT_EQ(Txt(r), "7");
  // In degrees the radian value takes 9 more decimals.
  r.ModeAngle = 1;
  // 5042 + 9 = 5051, the count already refused in radians.
  EXPECT_EQ(Message([&] { r.ArcTangente(Nb("0.52"), 5042); }), msg);
  // The series range has no limit; beyond it 5050 decimals still answer.
  r.ModeAngle = 0;
  r.ArcTangente(Nb("0.51"), 6000);
  // A group holds nine decimals: 6000 / 9 rounds up to 667, and 5050 / 9 to 562 below.
  EXPECT_EQ(r.NbGroupesDecimaux, 667);
  r.ArcTangente(Nb("0.52"), 5050);
  EXPECT_EQ(r.NbGroupesDecimaux, 562);
  // The long result, cut back to 50 decimals, must match one computed directly at 50.
  TMultiPrec t;
  t.ArcTangente(Nb("0.52"), 50);
  r.Arrondit(50);
  EXPECT_EQ(r.Compare(t), 0);
}

// tan(atan x) = x at 1000 decimals, through each branch of the reduction:
// the series, pi/4 (up to 2.69), pi/2 (from 2.70), and negative operands.
TEST_F(Logarithmes, ArcTangenteBranches1000) {
  const int32_t n = 1000;
  for (const char* x : {"0.51", "0.515", "2.69", "2.694999", "2.695", "2.70", "-3", "-0.6",
                        "100", "0.000001"}) {
    TMultiPrec a, t;
    // The tangent multiplies an error in the angle by 1 + x^2, about 10000 for x = 100, so the
    // angle carries more decimals than the comparison needs.
    a.ArcTangente(Nb(x), n + 10);
    t.Tangente(a, n + 5);
    EXPECT_LE(EcartUnites(t, Nb(x), n), 1.0L) << x;
  }
}

TEST_F(Logarithmes, ArcSinusEtArcCosinus) {
  const TMultiPrec& pi = Ref("pi");
  TMultiPrec pi2 = Multiple(pi, "0.5");
  pi2.Arrondit(40);
  TMultiPrec r;
  r.ArcSinus(Nb("1"), 40);
  EXPECT_EQ(r.Compare(pi2), 0);
  r.ArcSinus(Nb("-1"), 40);
  EXPECT_EQ(r.Compare(Multiple(pi2, "-1")), 0);
  r.ArcCosinus(Nb("0"), 40);
  EXPECT_EQ(r.Compare(pi2), 0);
  r.ArcCosinus(Nb("1"), 40);
  EXPECT_EQ(r.Signe(), 0);
  r.ArcSinus(Nb("0"), 40);
  EXPECT_EQ(r.Signe(), 0);
  r.ArcSinus(Nb("0.4"), 50);
  EXPECT_EQ(r.Compare(RefArrondie("asin0.4", 50)), 0);
  // Degrees from here on: exact angles can be compared as text.
  r.ModeAngle = 1;
  r.ArcSinus(Nb("1"), 40);
  EXPECT_EQ(Txt(r), "90");
  r.ArcSinus(Nb("-1"), 40);
  EXPECT_EQ(Txt(r), "-90");
  r.ArcSinus(Nb("0"), 40);
  EXPECT_EQ(r.Signe(), 0);
  r.ArcSinus(Nb("0.5"), 40);
  EXPECT_EQ(Txt(r), "30");
  r.ArcCosinus(Nb("0"), 40);
  EXPECT_EQ(Txt(r), "90");
  r.ArcCosinus(Nb("0.5"), 40);
  EXPECT_EQ(Txt(r), "60");
  r.ArcCosinus(Nb("-1"), 40);
  EXPECT_EQ(Txt(r), "180");

  // The mode is set after this assignment, so the loop does not depend on what the assignment does
  // to ModeAngle.
  r = Nb("3");
  for (int mode : {0, 1}) {
    r.ModeAngle = mode;
    EXPECT_EQ(Message([&] { r.ArcSinus(Nb("1.0000000001"), 20); }), "Calcul d'ArcSin impossible");
    EXPECT_EQ(Message([&] { r.ArcSinus(Nb("-1.5"), 20); }), "Calcul d'ArcSin impossible");
    EXPECT_EQ(Message([&] { r.ArcCosinus(Nb("2"), 20); }), "Calcul d'ArcCos impossible");
    // The arctangent's limit, turned into the arccosine's message.
    EXPECT_EQ(Message([&] { r.ArcCosinus(Nb("0.9"), 5045); }), "Calcul d'ArcCos impossible");
    EXPECT_EQ(Txt(r), "3");
  }
}

// asin(sin x) = x, 6 asin(1/2) = pi, acos(x) + asin(x) = pi/2 at 1000 decimals.
TEST_F(Logarithmes, ArcSinus1000) {
  const int32_t n = 1000;
  // The arcsine gives x back only within -pi/2 to pi/2, about 1.5708, so 1.5 is close to the end.
  // There an error in the sine grows by 1 / cos(1.5), about 14, which the ten extra decimals
  // cover.
  for (const char* x : {"0.3", "-1.2", "1.5", "0.0001"}) {
    TMultiPrec s, a;
    s.Sinus(Nb(x), n + 10);
    a.ArcSinus(s, n);
    EXPECT_LE(EcartUnites(a, Nb(x), n), 1.0L) << x;
  }
  TMultiPrec a, pi(Ref("pi"));
  // Five extra decimals keep the error, once multiplied by 6, near 3E-1005.
  a.ArcSinus(Nb("0.5"), n + 5);
  a.Multiplie(a, Nb("6"));
  pi.Arrondit(n);
  EXPECT_LE(EcartUnites(a, pi, n), 0.5L);
  TMultiPrec c;
  // A negative operand puts the arccosine above pi/2: about 2.389 - 0.818 = 1.571.
  a.ArcSinus(Nb("-0.73"), n + 5);
  c.ArcCosinus(Nb("-0.73"), n + 5);
  c.Ajoute(c, a);
  TMultiPrec pi2 = Multiple(Ref("pi"), "0.5");
  EXPECT_LE(EcartUnites(c, pi2, n), 0.5L);
}

// Another angle unit: atan and asin leave self alone, acos rounds it.
TEST_F(Logarithmes, AutreUniteDAngle) {
  // Five decimals make a rounding to three visible, and 1.235 cannot be mistaken for acos(0.5) =
  // 1.047. The arccosine comes last because it changes r.
  TMultiPrec r(Nb("1.23456"));
  r.ModeAngle = 2;
  r.ArcTangente(Nb("0.5"), 3);
  EXPECT_EQ(Txt(r), "1.23456");
  r.ArcSinus(Nb("0.5"), 3);
  EXPECT_EQ(Txt(r), "1.23456");
  r.ArcCosinus(Nb("0.5"), 3);
  EXPECT_EQ(Txt(r), "1.235");
}

TEST_F(Logarithmes, AbandonPasseTel) {
  EXPECT_EQ(AbandonAuMilieu([] {
              TMultiPrec r;
              r.Ln(Nb("3.3"), 300);
            }),
            "EStopCalcul: Abandon du calcul");
  for (int mode : {0, 1}) {
    // The abort must come out under its own class and text, not as "Calcul d'ArcCos impossible",
    // the message ArcCosinus gives when the arctangent's limit is exceeded.
    EXPECT_EQ(AbandonAuMilieu([mode] {
                TMultiPrec r;
                r.ModeAngle = mode;
                r.ArcCosinus(Nb("0.3"), 300);
              }),
              "EStopCalcul: Abandon du calcul");
  }
  EXPECT_EQ(AbandonAuMilieu([] {
              TMultiPrec r;
              r.ArcTangente(Nb("5"), 300);
            }),
            "EStopCalcul: Abandon du calcul");
}
