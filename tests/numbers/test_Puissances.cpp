// Integer powers, exponential and square root.
#include <cmath>

#include <random>

#include "Multiprecision_Outils.h"
#include "OutilsTranscendantes.h"

using namespace transc_test;

namespace {

class Puissances : public Transcendantes {};

// y is sqrt(a) correctly rounded to n decimals: (y - u/2)^2 <= a <= (y + u/2)^2
// with u = 10^-n (the lower bound only when y - u/2 >= 0), checked exactly.
void VerifieRacineCorrecte(const TMultiPrec& a, const TMultiPrec& y, int32_t n) {
  TMultiPrec demiU;
  demiU.PuissanceDeDix(-n);
  demiU.Multiplie(demiU, Nb("0.5"));
  TMultiPrec bas, haut;
  bas.Soustrait(y, demiU);
  if (bas.Signe() < 0) bas.Create();
  bas.Carre(bas);
  haut.Ajoute(y, demiU);
  haut.Carre(haut);
  EXPECT_LE(bas.Compare(a), 0) << Txt(a) << " at " << n;
  EXPECT_GE(haut.Compare(a), 0) << Txt(a) << " at " << n;
}

}  // namespace

// The short product agrees with the exact one for what follows it: a rounding
// to d - 1 decimals and a division by an integer to d - 1 decimals. Random
// operands, and products whose digits after the d-th decimal are all nines
// or all zeros (where the skipped columns could carry), the last ones with
// dense columns below the d-th decimal.
TEST_F(Puissances, ProduitTronque) {
  std::mt19937 alea(42);
  auto chiffres = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + alea() % 10);
    return s;
  };
  std::vector<std::pair<TMultiPrec, TMultiPrec>> paires;
  for (int i = 0; i < 40; ++i) {
    const int ent = static_cast<int>(alea() % 30);
    const int dec = 150 + static_cast<int>(alea() % 900);
    TMultiPrec a = Nb((alea() % 2 ? "-" : "") + chiffres(ent) + "1." + chiffres(dec));
    TMultiPrec b = Nb(chiffres(static_cast<int>(alea() % 20)) + "3." +
                      chiffres(150 + static_cast<int>(alea() % 900)));
    paires.emplace_back(a, b);
  }
  const std::string neufs(300, '9');
  paires.emplace_back(Nb("0." + neufs), Nb("0." + neufs));
  paires.emplace_back(Nb("-0." + neufs), Nb("0." + neufs));
  // Tiny operands: more decimal groups than stored groups.
  paires.emplace_back(Nb("1." + neufs + "E-300"), Nb("7." + neufs + "E-200"));
  const std::string unPeuPlus = "1." + std::string(299, '0') + "1";
  paires.emplace_back(Nb(unPeuPlus), Nb(unPeuPlus));
  // 0.(306 nines) * 0.125(1 + u + 2u^2), u = 10^-306: just above 0.125, while
  // the top columns alone give 0.124999999875.
  paires.emplace_back(Nb("0." + std::string(306, '9')),
                      Nb("0.125" + std::string(303, '0') + "125" + std::string(303, '0') + "25"));
  // a of 40 dense groups times b = t / a rounded up to 810 decimals, t a
  // midpoint at 600 decimals: the product exceeds t by less than 10^-810, and
  // for d = 600 every skipped column holds 40 terms, whose carries (some ten
  // units) reach the digits kept.
  for (int i = 0; i < 4; ++i) {
    const TMultiPrec a = Nb("0.7" + chiffres(359));
    const TMultiPrec t = Nb("0.3" + chiffres(598) + "5");
    TMultiPrec b, p;
    b.Divise(t, a, 810);
    p.Multiplie(a, b);
    if (p.Compare(t) < 0) b.Ajoute(b, Nb("1E-810"));
    paires.emplace_back(a, b);
  }
  for (const auto& [a, b] : paires) {
    TMultiPrec exact;
    exact.Multiplie(a, b);
    for (int64_t d : {1, 3, 100, 137, 301, 600, 601, 1500}) {
      TMultiPrec r;
      transc::ProduitTronque(r, a, b, d);
      TMultiPrec x(r), y(exact);
      x.Arrondit(static_cast<int32_t>(d - 1));
      y.Arrondit(static_cast<int32_t>(d - 1));
      EXPECT_EQ(x.Compare(y), 0) << d;
      x.Divise(r, Nb("7"), static_cast<int32_t>(d - 1));
      y.Divise(exact, Nb("7"), static_cast<int32_t>(d - 1));
      EXPECT_EQ(x.Compare(y), 0) << d;
    }
  }
}

// x rounded to n decimals when every value within eps of it rounds alike:
// three decimals after the n-th of 499 or 500 leave it to the bounds (here
// across a group's end too), others decide at once when eps is below a unit
// of the third.
TEST_F(Puissances, ArronditSur) {
  const struct {
    const char* x;
    const char* eps;
    int64_t n;
    const char* attendu;  // null: not told
  } cas[] = {
      {"0.25", "0.00001", 1, nullptr},           {"-0.25", "0.00001", 1, nullptr},
      {"0.2500001", "0.00001", 1, nullptr},      {"0.2499999", "0.00001", 1, nullptr},
      {"0.2501", "0.00001", 1, "0.3"},           {"0.2498", "0.00001", 1, "0.2"},
      {"0.2504", "0.00009", 1, "0.3"},           {"-0.2496", "0.00009", 1, "-0.2"},
      {"0.25", "0.04", 1, nullptr},              {"0.2", "0.04", 1, "0.2"},
      {"0.123456789500", "1E-13", 9, nullptr},   {"0.123456789499", "1E-13", 9, "0.123456789"},
      {"0.1234567895001", "1E-13", 9, "0.12345679"},
      {"123", "5", -1, "123"},                   {"123", "5.1", -1, nullptr},
  };
  for (const auto& c : cas) {
    TMultiPrec x = Nb(c.x);
    const bool dit = transc::ArronditSur(x, Nb(c.eps), c.n);
    EXPECT_EQ(dit, c.attendu != nullptr) << c.x << " +- " << c.eps << " at " << c.n;
    EXPECT_EQ(x.Compare(Nb(c.attendu ? c.attendu : c.x)), 0)
        << c.x << " at " << c.n << ": " << Txt(x);
  }
}

TEST_F(Puissances, LnApproche) {
  struct Cas {
    const char* x;
    long double attendu;
  } cas[] = {
      {"2", logl(2.0L)},
      {"2.999", logl(2.0L)},             // lower groups dropped
      {"1000000005", 9 * logl(10.0L)},   // top group 1, two groups
      {"0.5", logl(0.5L)},
      {"123.000000000456", logl(123.0L)},
  };
  for (const auto& c : cas) EXPECT_NEAR(Nb(c.x).LnApproche(), c.attendu, 1e-15L) << c.x;
  EXPECT_NEAR(MPE->LnApproche(), logl(2.0L), 1e-15L);
  EXPECT_EQ(Message([] { Nb("0").LnApproche(); }), "Logarithme d'un nombre négatif ou nul");
  EXPECT_EQ(Message([] { Nb("-3").LnApproche(); }), "Logarithme d'un nombre négatif ou nul");
}

TEST_F(Puissances, PuissanceEntiere) {
  struct Cas {
    const char* a;
    int64_t e;
    const char* attendu;
  } cas[] = {
      {"7.5", 0, "1"},
      {"0", 0, "1"},
      {"0", 5, "0"},
      {"-2", 3, "-8"},
      {"-2", 4, "16"},
      {"0.5", 2, "0.25"},
      {"2", 200, "1606938044258990275541962092341162602522202993782792835301376"},
      {"-0.1", 11, "-0.00000000001"},
      {"999999999", 3, "999999997000000002999999999"},
  };
  TMultiPrec r;
  for (const auto& c : cas) {
    r.PuissanceEntiere(Nb(c.a), c.e);
    EXPECT_EQ(Txt(r), c.attendu) << c.a << "^" << c.e;
  }
  r.PuissanceEntiere(Nb("0.5"), 2);
  EXPECT_EQ(r.NbGroupesDecimaux, 1);
  // Self as operand.
  r = Nb("3");
  r.PuissanceEntiere(r, 5);
  EXPECT_EQ(Txt(r), "243");
  EXPECT_EQ(Message([&] { r.PuissanceEntiere(Nb("2"), -1); }),
            "Puissance naturelle avec exposant strictement négatif");
  EXPECT_EQ(Txt(r), "243");
}

TEST_F(Puissances, PuissanceEntiereArrondie) {
  TMultiPrec r(Nb("5"));
  r.PuissanceEntiereArrondie(Nb("3.14159"), 2, 0);
  EXPECT_EQ(Txt(r), "1");
  // e = 1: the base rounded to n + 9 decimals.
  r.PuissanceEntiereArrondie(Nb("0.123456789012345678901234"), 5, 1);
  EXPECT_EQ(Txt(r), "0.12345678901235");
  EXPECT_EQ(Message([&] { r.PuissanceEntiereArrondie(Nb("2"), 5, -3); }),
            "Puissance naturelle avec exposant strictement négatif");

  // Against the exact power: n decimals right, for bases above and below 1.
  struct Cas {
    const char* a;
    int64_t e;
    int32_t n;
  } cas[] = {{"1.0001234567", 1000, 30}, {"0.9876543211", 777, 40}, {"12.5", 37, 10}};
  for (const auto& c : cas) {
    TMultiPrec exact;
    exact.PuissanceEntiere(Nb(c.a), c.e);
    r.PuissanceEntiereArrondie(Nb(c.a), c.n, c.e);
    EXPECT_LT(EcartUnites(r, exact, c.n), 0.5L) << c.a << "^" << c.e;
  }
}

// A base below 1 with a large exponent: the first count of decimals is far
// below zero; the result must still be within half a unit of the n-th decimal.
TEST_F(Puissances, CompteNegatifBaseSousUn) {
  TMultiPrec exact, r;
  exact.PuissanceEntiere(Nb("0.5"), 10000);
  r.PuissanceEntiereArrondie(Nb("0.5"), 10, 10000);
  EXPECT_LE(EcartUnites(r, exact, 10), 0.5L);
  r.PuissanceEntiereArrondie(Nb("0.99"), 20, 5000);  // 0.99^5000 ~ 1.5e-22
  exact.PuissanceEntiere(Nb("0.99"), 5000);
  EXPECT_LE(EcartUnites(r, exact, 20), 0.5L);
}

TEST_F(Puissances, ExponentielleCasParticuliers) {
  TMultiPrec r;
  r.Exponentielle(Nb("0"), 20);
  EXPECT_EQ(Txt(r), "1");
  r.Exponentielle(Nb("1"), 10);
  EXPECT_EQ(Txt(r), "2.7182818285");  // the 11th decimal of e is 5
  r.Exponentielle(Nb("-1"), 10);
  EXPECT_EQ(Txt(r), "0.3678794412");
  r.Exponentielle(Nb("-0.5"), 50);
  EXPECT_EQ(r.Compare(RefArrondie("exp-0.5", 50)), 0);
  r.Exponentielle(Nb("0.7"), 50);
  EXPECT_EQ(r.Compare(RefArrondie("exp0.7", 50)), 0);
  r.Exponentielle(Nb("-200"), 29);  // below half a unit of the 29th decimal
  EXPECT_EQ(Txt(r), "0");
  // An integer part beyond 64 bits: the conversion error, unchanged.
  EXPECT_EQ(Message([&] { r.Exponentielle(Nb("1E20"), 10); }),
            "Exception: '100000000000000000000' n'est pas une valeur entière correcte");
}

// exp at 1000 decimals: e^x e^-x = 1, e^(x/2)^2 = e^x, e^1 = the reference e.
TEST_F(Puissances, Exponentielle1000) {
  const int32_t n = 1000;
  TMultiPrec a, b, p;
  a.Exponentielle(Nb("1"), n);
  EXPECT_EQ(a.Compare(RefArrondie("e1020", n)), 0);
  a.Exponentielle(Nb("0.5"), n + 5);
  a.Carre(a);
  EXPECT_LE(EcartUnites(a, RefArrondie("e1020", n), n), 0.5L);
  for (const char* x : {"2.75", "-13.1", "0.001"}) {
    a.Exponentielle(Nb(x), n + 20);
    TMultiPrec moinsX;
    moinsX.Oppose(Nb(x));
    b.Exponentielle(moinsX, n + 20);
    p.Multiplie(a, b);
    EXPECT_LE(EcartUnites(p, Nb("1"), n), 1.0L) << x;
  }
}

// Large arguments: e^k needs e to as many more decimals as e^k has digits,
// and the fraction's series as many more decimals too.
TEST_F(Puissances, ExponentielleGrandsArguments) {
  struct Cas {
    const char* x;
    const char* ref;
  } cas[] = {{"1000", "exp1000"}, {"100.5", "exp100.5"}, {"25.5", "exp25.5"}};
  for (const auto& c : cas) {
    TMultiPrec r;
    r.Exponentielle(Nb(c.x), 50);
    EXPECT_EQ(r.Compare(RefArrondie(c.ref, 50)), 0) << c.x;
  }
  // Below 10^-(n+10) the result is zero without computing e^k.
  for (const char* x : {"-30000.5", "-1E15", "-1000"}) {
    TMultiPrec r(Nb("3"));
    r.Exponentielle(Nb(x), 50);
    EXPECT_EQ(Txt(r), "0") << x;
  }
  // Beyond what the stored e can give: refused rather than wrong digits.
  TMultiPrec r(Nb("3"));
  EXPECT_EQ(Message([&] { r.Exponentielle(Nb("23500"), 50); }),
            "Calcul d'exponentielle impossible: valeur de la variable incorrecte ou trop élevée");
  EXPECT_EQ(Message([&] { r.Exponentielle(Nb("1E15"), 10); }),
            "Calcul d'exponentielle impossible: valeur de la variable incorrecte ou trop élevée");
  EXPECT_EQ(Txt(r), "3");
}

// e holds 10000 decimals rounded: e^a is given while their error, times the
// amplification of e^k, cannot change the rounding; an error spanning a unit
// of the last decimal refuses. The hyperbolic sine and cosine give (e^a -/+
// e^-a) / 2 under the same check; the hyperbolic tangent asks e^(2A) only for
// the decimals its quotient needs.
TEST_F(Puissances, ALaLimiteDuNombreE) {
  const char* refus =
      "Calcul d'exponentielle impossible: valeur de la variable incorrecte ou trop élevée";
  using T = TMultiPrec;
  struct Cas {
    void (T::*f)(const T&, int32_t);
    const char* x;
    int32_t n;
    const char* ref;  // null: refused
    const char* facteur;  // of the reference
  } cas[] = {
      {&T::Exponentielle, "23000", 0, "exp23000", "1"},
      {&T::Exponentielle, "23000", 6, "exp23000", "1"},
      {&T::Exponentielle, "23000", 7, "exp23000", "1"},
      {&T::Exponentielle, "23000", 8, nullptr, ""},
      {&T::Exponentielle, "-1", 10001, nullptr, ""},
      // Half of e^23000 lies 1.7e-8 below a midpoint at 7 decimals, and the
      // stored e leaves it an error of up to 1.4e-8 (1.1e-8 here): refused.
      {&T::SinusHyperbolique, "23000", 0, "exp23000", "0.5"},
      {&T::SinusHyperbolique, "23000", 6, "exp23000", "0.5"},
      {&T::SinusHyperbolique, "-23000", 3, "exp23000", "-0.5"},
      {&T::SinusHyperbolique, "23000", 7, nullptr, ""},
      {&T::CosinusHyperbolique, "23000", 0, "exp23000", "0.5"},
      {&T::CosinusHyperbolique, "-23000", 6, "exp23000", "0.5"},
      {&T::CosinusHyperbolique, "-23000", 7, nullptr, ""},
      {&T::TangenteHyperbolique, "5750", 5000, "tanh5750", "1"},
      {&T::TangenteHyperbolique, "-5750", 5000, "tanh5750", "-1"},
  };
  for (const auto& c : cas) {
    TMultiPrec r(Nb("3"));
    const auto f = [&] { (r.*c.f)(Nb(c.x), c.n); };
    if (c.ref == nullptr) {
      EXPECT_EQ(Message(f), refus) << c.x << " at " << c.n;
      EXPECT_EQ(Txt(r), "3");
      continue;
    }
    f();
    TMultiPrec attendu;
    attendu.Multiplie(Ref(c.ref), Nb(c.facteur));
    attendu.Arrondit(c.n);
    EXPECT_EQ(r.Compare(attendu), 0) << c.x << " at " << c.n;
  }
  for (const char* x : {"1E5000", "-1E5000"}) {
    TMultiPrec r;
    r.TangenteHyperbolique(Nb(x), 50);
    EXPECT_EQ(Txt(r), x[0] == '-' ? "-1" : "1") << x;
  }
}

TEST_F(Puissances, RacineCarreeCasParticuliers) {
  TMultiPrec r(Nb("1.5"));
  EXPECT_EQ(Message([&] { r.RacineCarree(Nb("-1"), 10); }), "Racine carrée d'un négatif");
  EXPECT_EQ(Txt(r), "1.5");
  r.RacineCarree(Nb("0"), 10);
  EXPECT_EQ(r.Count(), 0);
  EXPECT_EQ(r.NbGroupesDecimaux, 0);  // a zero in normal form
  r.RacineCarree(Nb("1"), 10);
  EXPECT_EQ(Txt(r), "1");
  r.RacineCarree(Nb("4"), 5);
  EXPECT_EQ(Txt(r), "2");
  r.RacineCarree(Nb("0.0004"), 6);
  EXPECT_EQ(Txt(r), "0.02");
  r.RacineCarree(Nb("2"), 50);
  EXPECT_EQ(r.Compare(RefArrondie("sqrt2", 50)), 0);
  r.RacineCarree(Nb("1E-22"), 20);
  EXPECT_EQ(Txt(r), "0.00000000001");
  r.RacineCarree(Nb("1E100"), 3);
  EXPECT_EQ(r.Compare(Nb("1E50")), 0);
}

// Below 10^-22 the root is computed at the scale of the operand; a root below
// half a unit of the n-th decimal is zero. The inverse functions that take the
// root of such a number give their value.
TEST_F(Puissances, RacinesMinuscules) {
  struct Cas {
    const char* a;
    int32_t n;
    const char* attendu;
  } cas[] = {
      {"1E-30", 30, "1E-15"},
      {"1E-30", 15, "1E-15"},
      {"1E-30", 14, "0"},
      {"2.5E-29", 14, "1E-14"},  // exactly 0.5E-14: away from zero
      {"2.4999E-29", 14, "0"},
      {"1E-23", 30, "3.162277660168379332E-12"},
      {"3.7E-101", 60, "6.08276253E-51"},
      {"1.23456789E-45", 40, "3.51364182864446216E-23"},
      {"1.23456789E-45", 22, "0"},
  };
  for (const auto& c : cas) {
    TMultiPrec r;
    r.RacineCarree(Nb(c.a), c.n);
    EXPECT_EQ(r.Compare(Nb(c.attendu)), 0) << "sqrt " << c.a << " at " << c.n;
  }
  TMultiPrec r;
  r.ArcSinus(Nb("0.9999999999999999999999999"), 40);
  EXPECT_EQ(r.Compare(Nb("1.5707963267944494056358217337004696073611")), 0);
  r.ArcCosinusHyperbolique(Nb("1.000000000000000000000001"), 30);
  EXPECT_EQ(r.Compare(Nb("1.414213562373095049E-12")), 0);
}

// sqrt(x)^2 = x, checked as exact bounds of correct rounding.
TEST_F(Puissances, RacineCarreeCorrectementArrondie) {
  for (const char* a : {"2", "3", "0.5", "1000000007", "123.456", "0.000000000000000123",
                        "98765432109876543210.0123456789"}) {
    for (int32_t n : {0, 7, 50, 1000}) {
      TMultiPrec y;
      y.RacineCarree(Nb(a), n);
      VerifieRacineCorrecte(Nb(a), y, n);
    }
  }
}

TEST_F(Puissances, AbandonPasseALExponentielle) {
  EXPECT_EQ(AbandonAuMilieu([] {
              TMultiPrec r;
              r.Exponentielle(Nb("3.3"), 300);
            }),
            "EStopCalcul: Abandon du calcul");
  EXPECT_EQ(AbandonAuMilieu([] {
              TMultiPrec r;
              r.RacineCarree(Nb("3.3"), 300);
            }),
            "EStopCalcul: Abandon du calcul");
}
