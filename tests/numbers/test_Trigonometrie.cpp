// Circular and hyperbolic functions.
#include <fstream>
#include <map>
#include <sstream>

#include "OutilsTranscendantes.h"

using namespace transc_test;

namespace {

// Adds nothing to Transcendantes; TEST_F takes its suite name from the fixture class, so the
// subclass puts these tests under a name of their own.
class Trigonometrie : public Transcendantes {};

using Operation = void (TMultiPrec::*)(const TMultiPrec&, int32_t);

// Runs one operation into a fresh result and returns it. Mode 0 is radians and 1 is degrees. When
// the operation throws, the result is lost with it, so tests that check what a failure leaves
// behind build their own destination instead.
TMultiPrec Calcule(Operation op, const TMultiPrec& a, int32_t n, int mode = 0) {
  TMultiPrec r;
  // The operations read the angle unit from the object that receives the result, not from the
  // argument, so it has to be set before the call.
  r.ModeAngle = mode;
  (r.*op)(a, n);
  return r;
}

}  // namespace

// Results are compared as text, so a stray digit left by an inner rounding would show. Sine,
// cosine and tangent run in both units; the hyperbolic functions take no angle, and one mode is
// enough here.
TEST_F(Trigonometrie, ValeursEnZero) {
  for (int mode : {0, 1}) {
    EXPECT_EQ(Txt(Calcule(&TMultiPrec::Sinus, Nb("0"), 20, mode)), "0");
    EXPECT_EQ(Txt(Calcule(&TMultiPrec::Cosinus, Nb("0"), 20, mode)), "1");
    EXPECT_EQ(Txt(Calcule(&TMultiPrec::Tangente, Nb("0"), 20, mode)), "0");
  }
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::TangenteHyperbolique, Nb("0"), 20)), "0");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::SinusHyperbolique, Nb("0"), 20)), "0");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::CosinusHyperbolique, Nb("0"), 20)), "1");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::ArcTangenteHyperbolique, Nb("0"), 20)), "0");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::ArcSinusHyperbolique, Nb("0"), 20)), "0");
  // The zero of this function is at 1, the lower end of its domain; 0 itself is refused, as the
  // Hyperboliques test checks.
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::ArcCosinusHyperbolique, Nb("1"), 20)), "0");
}

// Against values computed independently, at 50 decimals.
// A number far below the extended real's range, with more than a billion
// decimal groups: its sine and tangent in radians are 0, its cosine 1.
TEST_F(Trigonometrie, NombreMinuscule) {
  TMultiPrec x;
  // (10^-100000000)^128 = 10^-12800000000. At nine decimals to a group that is about 1.42 billion
  // groups: the group count still fits in 32 bits, but the count of decimals does not.
  x.PuissanceEntiere(Nb("1E-100000000"), 128);
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::Sinus, x, 59)), "0");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::Cosinus, x, 59)), "1");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::Tangente, x, 59)), "0");
}

// Equality with a reference rounded to the same 50 decimals demands the correctly rounded last
// digit, not just a close value.
TEST_F(Trigonometrie, Valeurs50) {
  struct Cas {
    Operation op;
    const char* x;
    const char* ref;
  } cas[] = {
      {&TMultiPrec::Sinus, "1", "sin1"},
      {&TMultiPrec::Cosinus, "1", "cos1"},
      {&TMultiPrec::Sinus, "3.2", "sin3.2"},  // k = 1: -sin(3.2 - pi)
      {&TMultiPrec::SinusHyperbolique, "0.5", "sinh0.5"},
      {&TMultiPrec::CosinusHyperbolique, "0.5", "cosh0.5"},
      {&TMultiPrec::TangenteHyperbolique, "0.5", "tanh0.5"},
      {&TMultiPrec::ArcSinusHyperbolique, "0.5", "asinh0.5"},
      {&TMultiPrec::ArcTangenteHyperbolique, "0.5", "atanh0.5"},
      {&TMultiPrec::ArcCosinusHyperbolique, "1.5", "acosh1.5"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Calcule(c.op, Nb(c.x), 50).Compare(RefArrondie(c.ref, 50)), 0) << c.ref;
  }
  EXPECT_EQ(Calcule(&TMultiPrec::Tangente, Nb("1"), 50).Compare(RefArrondie("tan1", 50)), 0);
  // Odd functions.
  TMultiPrec moins;
  // The positive result is negated and must equal the result for the negative argument exactly, so
  // the rounding has to be symmetric about zero as well as the function.
  moins.Oppose(Calcule(&TMultiPrec::ArcTangenteHyperbolique, Nb("0.5"), 50));
  EXPECT_EQ(Calcule(&TMultiPrec::ArcTangenteHyperbolique, Nb("-0.5"), 50).Compare(moins), 0);
  moins.Oppose(Calcule(&TMultiPrec::ArcSinusHyperbolique, Nb("2.25"), 50));
  EXPECT_EQ(Calcule(&TMultiPrec::ArcSinusHyperbolique, Nb("-2.25"), 50).Compare(moins), 0);
}

// Angles whose sine, cosine or tangent is a short decimal must give it with no trailing digits.
// This also covers negative angles beyond one quadrant: -270 + 360 = 90, whose sine is 1, and -135
// + 180 = 45, whose tangent is 1. At 90 the tangent has a pole and must fail with its message.
TEST_F(Trigonometrie, Degres) {
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::Sinus, Nb("30"), 40, 1)), "0.5");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::Cosinus, Nb("60"), 40, 1)), "0.5");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::Cosinus, Nb("180"), 40, 1)), "-1");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::Sinus, Nb("-270"), 40, 1)), "1");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::Tangente, Nb("45"), 40, 1)), "1");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::Tangente, Nb("-135"), 40, 1)), "1");
  EXPECT_EQ(Message([] { Calcule(&TMultiPrec::Tangente, Nb("90"), 40, 1); }),
            "Calcul de tangente impossible (nombre trop grand ?)");
}

// The rows of tests/data/trigonometrie_reference.txt: tangents near the poles,
// angles in degrees reduced exactly and their exact values, the inverse
// functions in degrees, at 0 to 777 decimals.
TEST_F(Trigonometrie, ValeursDeReference) {
  // Maps the first word of a data row to the member it exercises. The lookup uses at(), so an
  // unknown name throws and fails the test rather than being skipped.
  const std::map<std::string, Operation> operations = {
      {"sin", &TMultiPrec::Sinus},        {"cos", &TMultiPrec::Cosinus},
      {"tan", &TMultiPrec::Tangente},     {"asin", &TMultiPrec::ArcSinus},
      {"acos", &TMultiPrec::ArcCosinus},  {"atan", &TMultiPrec::ArcTangente},
  };
  // The opening is not checked here: if it fails, the loop reads nothing and the row count at the
  // end fails the test.
  std::ifstream f(std::string(NUMERELLE_TEST_DATA) + "/trigonometrie_reference.txt");
  std::string ligne;
  int lignes = 0;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream in(ligne);
    std::string op, x, attendu;
    int mode = 0;
    int32_t n = 0;
    in >> op >> mode >> n >> x;
    // The expected field is the whole rest of the row, since error messages contain spaces;
    // std::ws first drops the blanks that separate it from x.
    std::getline(in >> std::ws, attendu);
    const Operation o = operations.at(op);
    // A leading '!' marks a row that must fail. substr(2) drops that mark and the character after
    // it, leaving the bare message.
    if (attendu[0] == '!')
      EXPECT_EQ(Message([&] { Calcule(o, Nb(x), n, mode); }), attendu.substr(2)) << ligne;
    else
      EXPECT_EQ(Txt(Calcule(o, Nb(x), n, mode)), attendu) << op << " " << mode << " " << n << " " << x;
    ++lignes;
  }
  // Guards against a missing or truncated data file, which would otherwise pass with few or no
  // comparisons. The number must follow any row added or removed; blank lines and '#' lines do not
  // count.
  EXPECT_EQ(lignes, 86);
}

TEST_F(Trigonometrie, GrandsArguments) {
  // 10^18 radians: k about 3.2e17, pi to n + 26 decimals.
  TMultiPrec s = Calcule(&TMultiPrec::Sinus, Nb("1E18"), 40);
  // An error of half a unit in s and in c moves s^2 + c^2 by at most |s| + |c|, which is below
  // 1.42 units, so the bound of 3 leaves room for it.
  TMultiPrec c = Calcule(&TMultiPrec::Cosinus, Nb("1E18"), 40);
  TMultiPrec un;
  un.Carre(s);
  c.Carre(c);
  un.Ajoute(un, c);
  EXPECT_LE(EcartUnites(un, Nb("1"), 40), 3.0L);
  // The identity alone would still hold if both values came from the same wrongly reduced angle,
  // so the sine is also compared with a reference.
  EXPECT_EQ(s.Compare(RefArrondie("sin1e18", 40)), 0);

  // An integer of 900 digits, which fills 100 groups of nine.
  const std::string cent(100 * 9, '7');
  struct Cas {
    Operation op;
    const char* message;
  } cas[] = {
      {&TMultiPrec::Sinus, "Calcul de sinus impossible: nombre trop grand !"},
      {&TMultiPrec::Cosinus, "Calcul de cosinus impossible: nombre trop grand !"},
      {&TMultiPrec::Tangente, "Calcul de tangente impossible (nombre trop grand ?)"},
  };
  for (const auto& c : cas) {
    // 10^20 / pi is about 3.2e19, more than 2^64 (about 1.8e19), so the multiple of pi to remove
    // does not fit in 64 bits. The 10^18 above gives 3.2e17, which does.
    for (const std::string& x : {std::string("1E20"), std::string("-1E20"), cent}) {
      // The destination starts at a known value so that the check after the call can show that a
      // refusal leaves it untouched.
      TMultiPrec r(Nb("8"));
      EXPECT_EQ(Message([&] { (r.*c.op)(Nb(x), 20); }), c.message) << x.size();
      EXPECT_EQ(Txt(r), "8");
    }
  }
  // In degrees the same limit, |A| / 180 within 64 bits, after which the angle
  // is reduced exactly.
  for (const auto& c : cas) {
    // 2E21 / 180 is about 1.1e19, just over 2^63 (about 9.2e18), so this sits close above the
    // limit for a signed 64-bit count.
    for (const char* x : {"2E21", "-2E21"}) {
      TMultiPrec r(Nb("8"));
      r.ModeAngle = 1;
      EXPECT_EQ(Message([&] { (r.*c.op)(Nb(x), 20); }), c.message) << x;
      EXPECT_EQ(Txt(r), "8");
    }
  }
  // More decimals of pi than stored.
  EXPECT_EQ(Message([] { Calcule(&TMultiPrec::Sinus, Nb("4"), 10000); }),
            "La calculatrice ne vous permet pas cette précision !");
  // The same lack of decimals as for the sine just before, but the tangent reports it under its
  // own message instead of letting the precision message through.
  EXPECT_EQ(Message([] { Calcule(&TMultiPrec::Tangente, Nb("4"), 10000); }),
            "Calcul de tangente impossible (nombre trop grand ?)");
}

// sin^2 + cos^2 = 1, tan = sin / cos, sinh^2 - cosh^2 = -1 and
// cosh + sinh = e^x at 1000 decimals.
TEST_F(Trigonometrie, Identites1000) {
  const int32_t n = 1000;
  for (const char* x : {"1", "0.001", "-2.5", "7", "123.456"}) {
    // Five decimals more than the comparison uses: the errors of s and c are then around 10^-5 of
    // a unit, and neither the squares nor the quotient can bring them up to the bounds below.
    TMultiPrec s = Calcule(&TMultiPrec::Sinus, Nb(x), n + 5);
    TMultiPrec c = Calcule(&TMultiPrec::Cosinus, Nb(x), n + 5);
    TMultiPrec u, v;
    u.Carre(s);
    v.Carre(c);
    u.Ajoute(u, v);
    EXPECT_LE(EcartUnites(u, Nb("1"), n), 0.5L) << x;
    TMultiPrec q;
    q.Divise(s, c, n);
    EXPECT_LE(EcartUnites(Calcule(&TMultiPrec::Tangente, Nb(x), n), q, n), 5.0L) << x;
  }
  for (const char* x : {"0.5", "-3.75", "10"}) {
    // Squaring multiplies an error by twice the value. For x = 10, cosh is about 11013, so the
    // factor is about 22000, which the ten extra decimals absorb.
    TMultiPrec sh = Calcule(&TMultiPrec::SinusHyperbolique, Nb(x), n + 10);
    TMultiPrec ch = Calcule(&TMultiPrec::CosinusHyperbolique, Nb(x), n + 10);
    TMultiPrec u, v;
    u.Carre(sh);
    v.Carre(ch);
    u.Soustrait(u, v);
    EXPECT_LE(EcartUnites(u, Nb("-1"), n), 1.0L) << x;
    u.Ajoute(sh, ch);
    v.Exponentielle(Nb(x), n);
    EXPECT_LE(EcartUnites(u, v, n), 0.5L) << x;
  }
  // The inverse hyperbolic functions undo the direct ones.
  for (const char* x : {"0.5", "-0.875", "3"}) {
    TMultiPrec sh = Calcule(&TMultiPrec::SinusHyperbolique, Nb(x), n + 10);
    EXPECT_LE(EcartUnites(Calcule(&TMultiPrec::ArcSinusHyperbolique, sh, n), Nb(x), n), 1.0L);
    // Near 1 the inverse magnifies the error of its argument by 1 / (1 - th^2). For x = 3 that is
    // cosh(3)^2, about 101, hence again the ten extra decimals.
    TMultiPrec th = Calcule(&TMultiPrec::TangenteHyperbolique, Nb(x), n + 10);
    EXPECT_LE(EcartUnites(Calcule(&TMultiPrec::ArcTangenteHyperbolique, th, n), Nb(x), n),
              1.0L);
  }
  // The inverse hyperbolic cosine gives the non-negative value only, so this round trip uses a
  // positive number and has no negative counterpart.
  TMultiPrec ch = Calcule(&TMultiPrec::CosinusHyperbolique, Nb("2.5"), n + 10);
  EXPECT_LE(EcartUnites(Calcule(&TMultiPrec::ArcCosinusHyperbolique, ch, n), Nb("2.5"), n), 1.0L);
}

TEST_F(Trigonometrie, Hyperboliques) {
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::TangenteHyperbolique, Nb("-100"), 20)), "-1");
  // e^(2A) beyond the digits of the stored e: still 1 and -1.
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::TangenteHyperbolique, Nb("30000"), 50)), "1");
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::TangenteHyperbolique, Nb("-30000"), 50)), "-1");
  // Below the bound the quotient itself rounds to 1: tanh 80 = 1 - 6.5e-70.
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::TangenteHyperbolique, Nb("80"), 60)), "1");
  // One more step of precision and the difference shows: 1 - 6.515e-70 is 69 nines followed by
  // 3485..., which rounds to a 70th decimal of 3.
  EXPECT_EQ(Txt(Calcule(&TMultiPrec::TangenteHyperbolique, Nb("80"), 70)),
            "0." + std::string(69, '9') + "3");
  const char* th = "Tentative illégitime de calcul d'ArcTangente hyperbolique";
  const char* ch = "Tentative illégitime de calcul d'un arccosinus hyperbolique";
  // The arctangent needs |x| < 1, and the ends themselves are refused. The arccosine needs x >= 1,
  // and a negative root is not enough to detect the rest: between -1 and 1 a^2 - 1 is negative,
  // but for -2 the root exists (1.732) and it is the sum, -0.268, that has no logarithm.
  struct Cas {
    Operation op;
    const char* x;
    const char* message;
  } cas[] = {
      {&TMultiPrec::ArcTangenteHyperbolique, "1", th},
      {&TMultiPrec::ArcTangenteHyperbolique, "-1", th},
      {&TMultiPrec::ArcTangenteHyperbolique, "2", th},
      {&TMultiPrec::ArcTangenteHyperbolique, "1E40", th},
      {&TMultiPrec::ArcCosinusHyperbolique, "0.5", ch},
      {&TMultiPrec::ArcCosinusHyperbolique, "0", ch},
      {&TMultiPrec::ArcCosinusHyperbolique, "-1", ch},
      {&TMultiPrec::ArcCosinusHyperbolique, "-2", ch},
      // Below -10^30 with digits beyond the 30th decimal the root could round
      // above |a|, the sum above 0 (this one gave -69.99...).
      {&TMultiPrec::ArcCosinusHyperbolique,
       "-10000000000000000000000000000000.0000000000000000000000000000006", ch},
      {&TMultiPrec::ArcCosinusHyperbolique, "-1E300000", ch},
  };
  for (const auto& c : cas) {
    TMultiPrec r(Nb("6"));
    EXPECT_EQ(Message([&] { (r.*c.op)(Nb(c.x), 20); }), c.message) << c.x;
    EXPECT_EQ(Txt(r), "6");
  }
}

// The inverse hyperbolic sine and cosine of large arguments (mpmath's digits):
// around 10^18, where the square and the root start being cut to the digits
// that the logarithm needs, and far beyond (1E100000000 holds 11 million
// groups).
TEST_F(Trigonometrie, ArgumentsHyperboliquesGeants) {
  using T = TMultiPrec;
  // For large x both functions approach ln(2x): for 1E300000, 300000 ln 10 + ln 2 =
  // 690776.2210453943. They differ by about 1 / (2x^2), which is 5e-37 at 10^18, so the rows at 50
  // decimals tell the two apart there. Txt drops trailing zeros, which is why the row for
  // 1E100000000 shows nine decimals for n = 10.
  const struct {
    Operation op;
    const char* x;
    int32_t n;
    const char* attendu;
  } cas[] = {
      {&T::ArcSinusHyperbolique, "1E300000", 10, "690776.2210453943"},
      {&T::ArcCosinusHyperbolique, "1E300000", 10, "690776.2210453943"},
      {&T::ArcSinusHyperbolique, "-1E300000", 10, "-690776.2210453943"},
      {&T::ArcCosinusHyperbolique, "1E100000000", 10, "230258509.992551749"},
      {&T::ArcSinusHyperbolique, "1E300", 10, "691.4686750788"},
      {&T::ArcCosinusHyperbolique, "1E300", 200,
       "691.4686750787736505148146685267674388484059467229921480641190502997651765251754"
       "38786405024853875908190132336693706445275756543159760600157556918881481269582806"
       "80289006849477568833027548649385123198917494"},
      {&T::ArcSinusHyperbolique, "999999999999999999.5", 50,
       "42.13967885445276762124107830577673230502032692967817"},
      {&T::ArcSinusHyperbolique, "1000000000000000000", 50,
       "42.13967885445276762174107830577673230514532692967817"},
      {&T::ArcCosinusHyperbolique, "1000000000000000000", 50,
       "42.13967885445276762174107830577673230464532692967817"},
      {&T::ArcCosinusHyperbolique, "100000000000000000000", 200,
       "46.74484904044085898977706121514546072009750490693571477478723802884484581551674"
       "43193883074287883846543813571618662956584018239462040809323570250848002773764182"
       "5553498603738171873297160181522231070566012"},
      {&T::ArcSinusHyperbolique, "-123456789012345678901234567.891", 200,
       "-60.7710806207207856549400116537473698480152671046952961536783298171817309029402"
       "57019148958735429702540585816913074731599648979771519011014704256272745475437131"
       "33270130690284901255563255736803371464285204"},
      {&T::ArcCosinusHyperbolique,
       "31415926535897932384626433832795028841971693993751.05820974944592307816406286208"
       "99862803482534211706798214808651",
       50, "114.66454662311758400044224075234508145217676789008544"},
  };
  for (const auto& c : cas) EXPECT_EQ(Txt(Calcule(c.op, Nb(c.x), c.n)), c.attendu) << c.x;
}

// Another angle unit: sin, cos and tan leave self alone; the hyperbolic
// functions ignore the unit.
TEST_F(Trigonometrie, AutreUniteDAngle) {
  for (Operation op : {&TMultiPrec::Sinus, &TMultiPrec::Cosinus, &TMultiPrec::Tangente}) {
    // Built here rather than through Calcule, since only a destination with a known value can show
    // that the call neither wrote to it nor threw.
    TMultiPrec r(Nb("1.5"));
    r.ModeAngle = 2;
    (r.*op)(Nb("0.5"), 10);
    EXPECT_EQ(Txt(r), "1.5");
  }
  for (Operation op : {&TMultiPrec::SinusHyperbolique, &TMultiPrec::CosinusHyperbolique,
                       &TMultiPrec::TangenteHyperbolique, &TMultiPrec::ArcSinusHyperbolique,
                       &TMultiPrec::ArcTangenteHyperbolique}) {
    // Mode 0 serves as the reference for modes 1 and 2. The inverse hyperbolic cosine is not in
    // the list because 0.5 lies outside its domain.
    EXPECT_EQ(Calcule(op, Nb("0.5"), 30, 1).Compare(Calcule(op, Nb("0.5"), 30, 0)), 0);
    EXPECT_EQ(Calcule(op, Nb("0.5"), 30, 2).Compare(Calcule(op, Nb("0.5"), 30, 0)), 0);
  }
}

// An abandon in mid-calculation must come out with its own class and message, even from functions
// such as the tangent that turn other failures into a message of their own.
TEST_F(Trigonometrie, AbandonPasseTel) {
  for (Operation op : {&TMultiPrec::ArcCosinusHyperbolique, &TMultiPrec::Tangente,
                       &TMultiPrec::Sinus, &TMultiPrec::CosinusHyperbolique}) {
    EXPECT_EQ(AbandonAuMilieu([op] { Calcule(op, Nb("1.7"), 300); }),
              "EStopCalcul: Abandon du calcul");
  }
  // Kept out of the loop because its argument, 1.7, is outside the domain of this function.
  EXPECT_EQ(AbandonAuMilieu([] { Calcule(&TMultiPrec::ArcTangenteHyperbolique, Nb("0.7"), 300); }),
            "EStopCalcul: Abandon du calcul");
}
