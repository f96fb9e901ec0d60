// Sum, difference and products: group layouts, carries and borrows, abandon
// polls, and identities on random operands checked modulo primes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Multiprecision.h"
#include "OutilsNombres.h"

namespace {

// Checks sums, differences and products of TMultiPrec on their raw form: groups in base 10^9,
// lowest first, plus the count of groups that lie after the decimal point. Tables of literal cases
// pin the layout, and VerifieForme checks that a result is in normal form. For random operands the
// expected values come from residues modulo primes, computed here in 128-bit arithmetic without
// the library's products. The hook object CrochetsAuAppel counts the abandon polls while it is in
// scope and can raise the abandon at a chosen poll, which shows that an interrupted operation
// leaves its target as it was.
std::vector<int32_t> G(const TMultiPrec& x) { return x.Groupes(); }

// A random operand; groups of zeros or nines now and then, so that borrows
// and carries run across them.
TMultiPrec Aleatoire(std::mt19937_64& rng, int groupes, int decimaux, bool negatif) {
  return NombreAleatoire(rng, groupes, decimaux, negatif, {0, 999999999});
}

// Value modulo p of the integer formed by all the groups (the decimal point ignored).
uint64_t Modulo(const TMultiPrec& x, uint64_t p) {
  // The remainder stays below 2^61, so r * 10^9 plus a group can reach about 2^91 and needs the
  // 128-bit type.
  unsigned __int128 r = 0;
  // Horner's scheme from the top group down: {5, 2} modulo 998244353 gives 2, then 2000000005 %
  // 998244353 = 3511299.
  for (int32_t i = x.Count() - 1; i >= 0; --i) {
    const int64_t g = x.Groupe(i);
    // Magnitudes are added and the sign applied once at the end, so the groups of x must share one
    // sign.
    r = (r * 1000000000u + static_cast<uint64_t>(g < 0 ? -g : g)) % p;
  }
  const uint64_t v = static_cast<uint64_t>(r);
  // A negative value maps to p - v. The test on v keeps a multiple of p at 0; otherwise it would
  // return p and differ from an equal residue.
  return (x.Signe() < 0 && v != 0) ? p - v : v;
}

// The operands are residues below 2^61, so the product stays below 2^122 before the reduction.
uint64_t MulMod(uint64_t a, uint64_t b, uint64_t p) {
  return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b % p);
}

// Residue of 10^(9k), the weight of k groups, by k successive products; k = 0 gives 1.
uint64_t PuissanceBase(int64_t k, uint64_t p) {
  uint64_t r = 1;
  for (int64_t i = 0; i < k; ++i) r = MulMod(r, 1000000000u, p);
  return r;
}

// Normal form and sign harmony, as every result of a sum or product must have.
void VerifieForme(const TMultiPrec& x) {
  const auto& g = x.Groupes();
  if (g.empty()) {
    // Zero has a single form: no group and no decimal group.
    EXPECT_EQ(x.NbGroupesDecimaux, 0);
    return;
  }
  // A zero top group would give one value several forms, and the sign below is read from this
  // group.
  EXPECT_NE(g.back(), 0);
  if (x.NbGroupesDecimaux > 0) {
    // A zero low group is dropped only among the decimals. In an integer it carries weight: 10^9
    // is {0, 1}.
    EXPECT_NE(g.front(), 0);
  }
  const bool negatif = g.back() < 0;
  for (const int32_t v : g) {
    EXPECT_LT(v, 1000000000);
    EXPECT_GT(v, -1000000000);
    if (negatif) {
      EXPECT_LE(v, 0);
    } else {
      EXPECT_GE(v, 0);
    }
  }
}

// The largest is 2^61 - 1, which bounds the intermediate products above. A wrong result passes
// only if its error is a multiple of all three primes.
const uint64_t Premiers[] = {2305843009213693951ull, 1000000000000000003ull, 998244353ull};

}  // namespace

TEST(Arithmetique, SommesEtDifferences) {
  // Expected groups are written lowest first, each with the sign of the value. 1,5 -
  // 0,000000000000000002 = 1,499999999999999998 is {999999998, 499999999, 1} with nbd = 2.
  struct Cas { const char* a; const char* b; bool soustrait; std::vector<int32_t> groupes; int32_t nbd; };
  const Cas cas[] = {
      {"0,5", "0,5", false, {1}, 0},
      {"1", "0,000000001", true, {999999999}, 1},
      {"-123456789123,5", "123456789123,5", false, {}, 0},
      {"999999999", "1", false, {0, 1}, 0},
      {"5", "7", true, {-2}, 0},
      {"-5", "-7", true, {2}, 0},
      {"1000000000000000000", "1", true, {999999999, 999999999}, 0},
      {"-1000000000000000000", "-1", true, {-999999999, -999999999}, 0},
      {"0,000000000001", "0,5", false, {1000000, 500000000}, 2},
      {"1,5", "-0,000000000000000002", false, {999999998, 499999999, 1}, 2},
      {"0", "-3,25", false, {-250000000, -3}, 1},
      {"-3,25", "0", true, {-250000000, -3}, 1},
  };
  for (const Cas& c : cas) {
    TMultiPrec r;
    // The target starts with a stale decimal count and a set ModeAngle: the operation must replace
    // the first and keep the second.
    r.NbGroupesDecimaux = 7;
    r.ModeAngle = 1;
    if (c.soustrait) r.Soustrait(N(c.a), N(c.b)); else r.Ajoute(N(c.a), N(c.b));
    EXPECT_EQ(G(r), c.groupes) << c.a << (c.soustrait ? " - " : " + ") << c.b;
    EXPECT_EQ(r.NbGroupesDecimaux, c.nbd) << c.a << " " << c.b;
    EXPECT_EQ(r.ModeAngle, 1);
  }
}

TEST(Arithmetique, SommeAvecGroupeHorsBornes) {
  // The top group of a product by a large integer may exceed 10^9 - 1.
  const TMultiPrec grand = DeGroupes({0, 999999998, 1999999999});
  TMultiPrec r;
  r.Ajoute(grand, N("1"));
  // The low group 0 takes the 1, and the top group 1999999999 splits into 999999999 and a carry of
  // 1 that makes a fourth group.
  EXPECT_EQ(G(r), (std::vector<int32_t>{1, 999999998, 999999999, 1}));
  r.Soustrait(N("0"), grand);
  EXPECT_EQ(G(r), (std::vector<int32_t>{0, -999999998, -999999999, -1}));
  // Groups of mixed signs are harmonised on the sign of the value.
  r.Ajoute(DeGroupes({-5, 0, 1}), N("0"));
  // -5 + 10^18 = 999999999999999995, so the borrow runs through the zero group and the top group
  // disappears.
  EXPECT_EQ(G(r), (std::vector<int32_t>{999999995, 999999999}));
}

TEST(Arithmetique, ProduitDeGroupesHorsBornes) {
  // 1999999999 999999998 000000000 (a product by a large integer) and groups of
  // mixed signs are multiplied by their values.
  TMultiPrec r;
  // The first operand is 2 * (10^18 - 1) * 10^9, hence 6 * (10^18 - 1) * 10^9 here and 4 * (10^18
  // - 1)^2 * 10^18 for the square.
  r.Multiplie(DeGroupes({0, 999999998, 1999999999}), N("3"));
  EXPECT_EQ(r.VersChaine(), "5999999999999999994000000000");
  r.Carre(DeGroupes({0, 999999998, 1999999999}));
  EXPECT_EQ(r.VersChaine(), "3999999999999999992000000000000000004000000000000000000");
  // The operand is worth 10^9 - 0,000000005 = 999999999,999999995; its negative decimal group must
  // borrow from the integer part.
  r.Multiplie(DeGroupes({-5, 0, 1}, 1), N("-2"));
  EXPECT_EQ(r.VersChaine(), "-1999999999,99999999");
  VerifieForme(r);
}

// The target is also one or both operands, so no operand group may be overwritten before its last
// use.
TEST(Arithmetique, OperandeEgalCible) {
  TMultiPrec x = N("-987654321987654321,123");
  x.ModeAngle = 1;
  x.Ajoute(x, x);
  EXPECT_EQ(x.VersChaine(), "-1975308643975308642,246");
  x.Soustrait(x, N("1"));
  EXPECT_EQ(x.VersChaine(), "-1975308643975308643,246");
  x.Soustrait(N("1"), x);
  EXPECT_EQ(x.VersChaine(), "1975308643975308644,246");
  // Subtracting a number from itself must drop the groups and the decimal count together, while
  // ModeAngle stays.
  x.Soustrait(x, x);
  EXPECT_EQ(x.Count(), 0);
  EXPECT_EQ(x.NbGroupesDecimaux, 0);
  EXPECT_EQ(x.ModeAngle, 1);
}

TEST(Arithmetique, SondagesDeLaSomme) {
  CrochetsAuAppel c;
  TMultiPrec r;
  r.Ajoute(N("7"), N("0,000000000000000000001"));  // three decimal groups
  // The operands have 0 and 3 decimal groups, and the sum polls three times. The counter is
  // cumulative, so the swapped difference brings it to 6.
  EXPECT_EQ(c.sondages, 3);
  r.Soustrait(N("0,000000000000000000001"), N("7"));
  EXPECT_EQ(c.sondages, 6);
  r.Ajoute(N("123456789123456789"), N("-5"));
  r.Ajoute(N("1,5"), N("2,25"));
  // Neither two integers nor two operands with one decimal group each add a poll.
  EXPECT_EQ(c.sondages, 6);
}

TEST(Arithmetique, AbandonDeLaSommeLaisseLaCible) {
  // The abandon comes at the second of the three polls counted in SondagesDeLaSomme, hence in the
  // middle of the sum.
  CrochetsAuAppel c(2);
  TMultiPrec r = N("42");
  try {
    r.Ajoute(N("7"), N("0,000000000000000000001"));
    FAIL() << "no abandon";
  } catch (const EStopCalcul& e) {
    EXPECT_STREQ(e.what(), "Abandon du calcul");
  }
  EXPECT_EQ(r.VersChaine(), "42");
}

TEST(Arithmetique, ProduitParEntier) {
  // The top group may exceed 10^9 - 1 here: (10^18 - 1) * 2000000000 keeps 1999999999 in one
  // group. With INT32_MIN, whose magnitude 2^31 does not fit an int32_t, the top group ends at
  // -2147483647.
  struct Cas { TMultiPrec a; int32_t m; std::vector<int32_t> groupes; int32_t nbd; };
  const Cas cas[] = {
      {N("999999999"), -2, {-999999998, -1}, 0},
      {N("123,5"), 0, {}, 0},
      {N("999999999999999999"), 2000000000, {0, 999999998, 1999999999}, 0},
      {N("-0,5"), 3, {-500000000, -1}, 1},
      {N("999999999999999999"), INT32_MIN, {-852516352, -999999997, -2147483647}, 0},
      {TMultiPrec(), 5, {}, 0},
      {DeGroupes({0, 7, 0}, 2), 3, {0, 21, 0}, 2},  // the form is not touched
  };
  for (const Cas& c : cas) {
    // The target starts with one decimal group, which must not survive into an integer or zero
    // result.
    TMultiPrec r = N("0,1");
    r.MultiplieParEntier(c.a, c.m);
    EXPECT_EQ(G(r), c.groupes) << c.a.VersChaine() << " * " << c.m;
    EXPECT_EQ(r.NbGroupesDecimaux, c.nbd);
  }
  TMultiPrec x = N("333333333333333333333");
  // In place, each group is read before it is replaced: 333333333 * 3 = 999999999 without a carry,
  // and the top 333 gives 999.
  x.MultiplieParEntier(x, 3);
  EXPECT_EQ(G(x), (std::vector<int32_t>{999999999, 999999999, 999}));
}

TEST(Arithmetique, Produits) {
  // A negative nbd means that only the text is compared. In 0,1 * 0,1, 100000000^2 = 10^16 is {0,
  // 10000000} with two decimal groups; dropping the low zero leaves {10000000} with one.
  struct Cas { const char* a; const char* b; const char* produit; std::vector<int32_t> groupes; int32_t nbd; };
  const Cas cas[] = {
      {"0,1", "0,1", "0,01", {10000000}, 1},
      {"-1,5", "2", "-3", {-3}, 0},
      {"123456,789", "0", "0", {}, 0},
      {"0", "-5", "0", {}, 0},
      {"-999999999999999999", "-999999999999999999", "999999999999999998000000000000000001",
       {1, 0, 999999998, 999999999}, 0},
      {"0,000000001", "0,000000001", "0,000000000000000001", {1}, 2},
      {"1000000000,5", "-0,000000002", "-2,000000001", {-1, -2}, 1},
      {"12345678901234567890", "98765432109876543210",
       "1219326311370217952237463801111263526900", {}, -1},
  };
  for (const Cas& c : cas) {
    TMultiPrec r = N("5,5");
    r.Multiplie(N(c.a), N(c.b));
    EXPECT_EQ(r.VersChaine(), c.produit) << c.a << " * " << c.b;
    if (c.nbd >= 0) {
      EXPECT_EQ(G(r), c.groupes) << c.a << " * " << c.b;
      EXPECT_EQ(r.NbGroupesDecimaux, c.nbd);
    }
    VerifieForme(r);
  }
}

TEST(Arithmetique, PuissancesExactes) {
  // 2^200 by repeated squares, 2^200 again by doublings, 3^100 by products.
  TMultiPrec x = N("2");
  // Each square doubles the exponent: 1, 2, 4, 8.
  for (int i = 0; i < 3; ++i) x.Carre(x);  // 2^8
  TMultiPrec y;
  y.Multiplie(x, x);  // 2^16
  y.Multiplie(y, N("512"));  // 2^25
  // The exponent goes 25, 50, 100, 200.
  for (int i = 0; i < 3; ++i) y.Carre(y);  // 2^200
  const char* deux200 = "1606938044258990275541962092341162602522202993782792835301376";
  EXPECT_EQ(y.VersChaine(), deux200);
  TMultiPrec z = N("1");
  for (int i = 0; i < 200; ++i) z.MultiplieParEntier(z, 2);
  // MultiplieParEntier does not bring its result to normal form, as the {0, 7, 0} case of
  // ProduitParEntier shows, so this is done before the text is compared.
  z.Normalise();
  EXPECT_EQ(z.VersChaine(), deux200);
  TMultiPrec t = N("1");
  for (int i = 0; i < 100; ++i) t.Multiplie(t, N("3"));
  EXPECT_EQ(t.VersChaine(), "515377520732011331036461129765621272702107522001");
  // 50! and 0,5^40.
  TMultiPrec f = N("1");
  for (int i = 2; i <= 50; ++i) f.Multiplie(f, N(std::to_string(i)));
  EXPECT_EQ(f.VersChaine(),
            "30414093201713378043612608166064768844377641568960512000000000000");
  TMultiPrec h = N("0,5");
  TMultiPrec p = N("1");
  // Each factor adds one decimal: 5^40 has 28 digits, so 12 zeros precede it in the 40 decimals.
  for (int i = 0; i < 40; ++i) p.Multiplie(p, h);
  EXPECT_EQ(p.VersChaine(), "0,0000000000009094947017729282379150390625");
}

TEST(Arithmetique, CarreDeNeufs) {
  // (10^k - 1)^2 = 10^2k - 2 * 10^k + 1: k - 1 nines, an 8, k - 1 zeros, a 1.
  for (int k : {1, 9, 10, 17, 18, 19, 162, 1000, 4500}) {
    // Lengths 9, 18 and 162 fill whole groups, while 10, 17 and 19 leave a partial top group.
    const std::string neufs(k, '9');
    TMultiPrec x = N(neufs);
    TMultiPrec c;
    c.Carre(x);
    // For k = 2 this gives "9", "8", "0", "1", and 99^2 = 9801.
    const std::string attendu = std::string(k - 1, '9') + "8" + std::string(k - 1, '0') + "1";
    EXPECT_EQ(c.VersChaine(), attendu) << k;
    TMultiPrec d;
    // The copy makes the second operand a distinct object, so this is a general product that must
    // agree with the square.
    d.Multiplie(x, TMultiPrec(x));
    EXPECT_EQ(d.VersChaine(), attendu) << k;
  }
}

// A product polls once per 4096 products of two groups, those by zero groups
// included, whichever operand is the short one; a square once per 4096
// products below its diagonal.
TEST(Arithmetique, SondagesDuProduit) {
  const auto groupes = [](int k) {  // 10^(9 (k - 1)): k groups, all zero but the top one
    TMultiPrec x;
    x.PuissanceDeDix(9 * (k - 1));
    return x;
  };
  std::mt19937_64 rng(7);
  const TMultiPrec plein64 = Aleatoire(rng, 64, 3, true);
  const TMultiPrec plein91 = Aleatoire(rng, 91, 0, false);
  const struct Cas { const char* nom; TMultiPrec a, b; bool carre; int64_t sondages; } cas[] = {
      {"5 x 4 groups", N("5"), N("1000000000000000000,5"), false, 0},
      {"4 groups x 5", N("1000000000000000000,5"), N("5"), false, 0},
      {"3 x 4095 groups", N("3"), groupes(4095), false, 0},
      {"3 x 4096 groups", N("3"), groupes(4096), false, 1},
      {"4096 groups x 3", groupes(4096), N("3"), false, 1},
      {"3 x 10^900000", N("3"), groupes(100001), false, 24},
      {"10^900000 x 3", groupes(100001), N("3"), false, 24},
      {"2 groups x 10^900000", N("1000000001"), groupes(100001), false, 48},
      {"64 x 64 groups", plein64, groupes(64), false, 1},
      {"64 x 63 groups", plein64, groupes(63), false, 0},
      {"512 x 513 groups", groupes(512), groupes(513), false, 64},
      {"91 groups squared", plein91, plein91, true, 0},  // 4095 products below the diagonal
      {"92 groups squared", groupes(92), groupes(92), true, 1},  // 4186
      {"91 groups by a copy", plein91, plein91, false, 2},  // 8281
      {"zero x 4096 groups", N("0"), groupes(4096), false, 0},
  };
  for (const Cas& c : cas) {
    CrochetsAuAppel h;
    TMultiPrec r;
    if (c.carre)
      r.Carre(c.a);
    else
      r.Multiplie(c.a, c.b);
    EXPECT_EQ(h.sondages, c.sondages) << c.nom;
  }
}

TEST(Arithmetique, AbandonDuProduitLaisseLaCible) {
  std::mt19937_64 rng(8);
  {
    CrochetsAuAppel c(100);  // 1000 groups squared: 121 polls
    TMultiPrec x = Aleatoire(rng, 1000, 2, false);
    const TMultiPrec avant = x;
    try {
      x.Carre(x);
      FAIL() << "no abandon";
    } catch (const EStopCalcul&) {
    }
    EXPECT_EQ(c.sondages, 100);
    EXPECT_EQ(G(x), G(avant));
    EXPECT_EQ(x.NbGroupesDecimaux, 2);
  }
  {
    CrochetsAuAppel c(1);  // the one poll of a 4096-group product by 7
    TMultiPrec x = N("7"), y;
    y.PuissanceDeDix(9 * 4095);
    EXPECT_THROW(x.Multiplie(x, y), EStopCalcul);
    EXPECT_EQ(x.VersChaine(), "7");
  }
}

// Products long enough for several blocks of rows and batches of carries,
// with a short operand on either side: residues modulo primes, and the
// products of nines, (10^k - 1) (10^m - 1) = 10^(k+m) - 10^k - 10^m + 1.
TEST(Arithmetique, ProduitsLongs) {
  std::mt19937_64 rng(20250101);
  const struct { int na, nb; } tailles[] = {
      {1, 70000}, {70000, 1}, {2, 40000}, {19, 20000}, {16385, 3}, {16384, 16385}, {20000, 0},
  };
  for (const auto& t : tailles) {
    const TMultiPrec a = Aleatoire(rng, t.na, t.na / 3, true);
    const TMultiPrec b = t.nb == 0 ? a : Aleatoire(rng, t.nb, 1, false);
    TMultiPrec p;
    if (t.nb == 0)
      p.Carre(a);
    else
      p.Multiplie(a, b);
    VerifieForme(p);
    EXPECT_EQ(p.Signe(), t.nb == 0 ? 1 : -1);
    for (const uint64_t pr : Premiers) {
      const int64_t dec = a.NbGroupesDecimaux + b.NbGroupesDecimaux - p.NbGroupesDecimaux;
      EXPECT_EQ(MulMod(Modulo(p, pr), PuissanceBase(dec, pr), pr),
                MulMod(Modulo(a, pr), Modulo(b, pr), pr)) << t.na << " " << t.nb;
    }
  }
  const struct { int k, m; } neufs[] = {{9 * 17000 + 4, 9 * 16384}, {3, 9 * 40000 + 1}, {9 * 20000 - 2, 0}};
  for (const auto& c : neufs) {
    const int m = c.m == 0 ? c.k : c.m;
    const TMultiPrec a = N(std::string(c.k, '9')), b = N(std::string(m, '9'));
    TMultiPrec p;
    if (c.m == 0)
      p.Carre(a);
    else
      p.Multiplie(a, b);
    // For k >= l: l - 1 nines, an 8, k - l nines, l - 1 zeros, a 1.
    const int k = std::max(c.k, m), l = std::min(c.k, m);
    const std::string attendu = std::string(l - 1, '9') + "8" + std::string(k - l, '9') +
                                std::string(l - 1, '0') + "1";
    EXPECT_EQ(p.VersChaine(), attendu) << c.k << " " << m;
  }
}

// The long passes over the groups poll once per 4096 groups: a sum over its
// aligned groups (after the polls of the alignment), a product by an
// integer, a shift, a power of ten, a division over each operand read and,
// with a divisor of several groups, over the divisor at each quotient group
// (after the polls of its zero groups and with those of its quotient
// groups). Each result is checked by an exact identity.
TEST(Arithmetique, SondagesDesPassesLongues) {
  std::mt19937_64 rng(4096);
  const TMultiPrec a = Aleatoire(rng, 8192, 0, false), b = Aleatoire(rng, 100, 50, true);
  const TMultiPrec c = Aleatoire(rng, 4096, 7, true);
  const TMultiPrec neufs9000 = N(std::string(9 * 9000, '9')), neufs5000 = N(std::string(9 * 5000, '9'));
  const struct Cas {
    const char* nom;
    std::function<void(TMultiPrec&, TMultiPrec&)> f;
    int64_t sondages, messages;
    std::function<bool(const TMultiPrec&, const TMultiPrec&)> juste;
  } cas[] = {
      {"a + 100 groups", [&](TMultiPrec& r, TMultiPrec&) { r.Ajoute(a, Aleatoire(rng, 100, 0, false)); }, 2, 0,
       [&](const TMultiPrec& r, const TMultiPrec&) { return r.Count() >= 8192; }},
      {"a + b", [&](TMultiPrec& r, TMultiPrec&) { r.Ajoute(a, b); }, b.NbGroupesDecimaux + 2, 0,
       [&](const TMultiPrec& r, const TMultiPrec&) {
         TMultiPrec d;
         d.Soustrait(r, b);
         return d.Compare(a) == 0 && d.Groupes() == a.Groupes();
       }},
      {"c - c", [&](TMultiPrec& r, TMultiPrec&) { r.Soustrait(c, TMultiPrec(c)); }, 1, 0,
       [](const TMultiPrec& r, const TMultiPrec&) { return r.Count() == 0 && r.NbGroupesDecimaux == 0; }},
      {"a x 7 (integer)", [&](TMultiPrec& r, TMultiPrec&) { r.MultiplieParEntier(a, 7); }, 2, 0,
       [&](const TMultiPrec& r, const TMultiPrec&) {
         TMultiPrec q, reste;
         q.DivisionEntiere(r, N("7"), reste);
         return q.Groupes() == a.Groupes() && reste.Signe() == 0;
       }},
      {"shift by 5", [&](TMultiPrec& r, TMultiPrec&) { r.DecaleVirgule(a, 5); }, 2, 0,
       [&](const TMultiPrec& r, const TMultiPrec&) {
         TMultiPrec x;
         x.DecaleVirgule(r, -5);
         return x.Groupes() == a.Groupes() && x.NbGroupesDecimaux == 0;
       }},
      {"10^(9 x 8192)", [](TMultiPrec& r, TMultiPrec&) { r.PuissanceDeDix(9 * 8192); }, 2, 0,
       [](const TMultiPrec& r, const TMultiPrec&) { return r.Count() == 8193 && r.Groupe(8192) == 1; }},
      // One zero group, 8192 groups read, then 8192 quotient groups after the first.
      {"8192 groups of nines / 7", [&](TMultiPrec& r, TMultiPrec&) { r.Divise(N(std::string(9 * 8192, '9')), N("7"), 0); },
       1 + 2 + 8192, 8192,
       [](const TMultiPrec& r, const TMultiPrec&) {  // 7 divides 10^(6 j) - 1
         TMultiPrec p;
         p.Multiplie(r, N("7"));
         return p.VersChaine() == std::string(9 * 8192, '9');
       }},
      // 5000 + 9000 groups read, 4001 quotient groups (4000 polls after the
      // first), each passing over the 5000 groups of the divisor.
      {"9000 / 5000 groups of nines", [&](TMultiPrec& q, TMultiPrec& reste) { q.DivisionEntiere(neufs9000, neufs5000, reste); },
       1 + 2 + 4000 + 4001, 4000,
       [&](const TMultiPrec& q, const TMultiPrec& reste) {
         TMultiPrec p;
         p.Multiplie(q, neufs5000);
         p.Ajoute(p, reste);
         return p.Compare(neufs9000) == 0 && reste.Compare(neufs5000) < 0 && reste.Signe() >= 0;
       }},
  };
  for (const Cas& k : cas) {
    CrochetsAuAppel h;
    TMultiPrec r, s;
    k.f(r, s);
    const int64_t sondages = h.sondages, messages = h.messages;
    CrochetAbandonEnAttente = nullptr;
    EXPECT_EQ(sondages, k.sondages) << k.nom;
    EXPECT_EQ(messages, k.messages) << k.nom;
    EXPECT_TRUE(k.juste(r, s)) << k.nom;
    VerifieForme(r);
  }
}

// A product whose count of decimal groups would pass INT32_MAX is refused and
// leaves the target as it was; at the limit it is kept, also when a zero low
// group brings the count back to it.
TEST(Arithmetique, ProduitAuDelaDe32BitsDeDecimales) {
  const std::string refus = "La calculatrice ne vous permet pas cette précision !";
  const int32_t M = INT32_MAX;
  // A negative nbd marks a refusal. 500000000 * 200000000 = 10^17 is {0, 100000000} on M + 1
  // decimal groups; the low zero goes and the count is M again.
  struct Cas { TMultiPrec a, b; std::vector<int32_t> groupes; int32_t nbd; } cas[] = {
      {DeGroupes({1}, M), N("7"), {7}, M},
      {DeGroupes({1}, M - 1), DeGroupes({3}, 1), {3}, M},
      {DeGroupes({500000000}, M), DeGroupes({200000000}, 1), {100000000}, M},
      {DeGroupes({1}, M), DeGroupes({1}, 1), {}, -1},
      {DeGroupes({-3}, M), DeGroupes({-1, 1}, M), {}, -1},
  };
  for (const Cas& c : cas) {
    TMultiPrec r = N("5,5");
    std::string m;
    try {
      r.Multiplie(c.a, c.b);
    } catch (const EMathMultiPrec& e) {
      // The message stays empty when nothing is raised, so the same string tells both outcomes
      // apart.
      m = e.Message;
    }
    if (c.nbd < 0) {
      EXPECT_EQ(m, refus);
      EXPECT_EQ(r.VersChaine(), "5,5");
    } else {
      EXPECT_EQ(m, "");
      EXPECT_EQ(G(r), c.groupes);
      EXPECT_EQ(r.NbGroupesDecimaux, c.nbd);
    }
  }
  // 10^-100000000 squared: 10^-(2^j 10^8) holds ceil(2^j 10^8 / 9) decimal
  // groups, 1422222223 after seven squares; the eighth is refused.
  TMultiPrec x = N("1e-100000000");
  for (int j = 0; j < 7; ++j) x.Carre(x);
  // The zero groups between the decimal point and the first digit are not stored: one group is
  // enough, and NbGroupesDecimaux may far exceed Count.
  EXPECT_EQ(G(x), (std::vector<int32_t>{10000000}));
  EXPECT_EQ(x.NbGroupesDecimaux, 1422222223);
  try {
    // The eighth square would need ceil(25600000000 / 9) = 2844444445 decimal groups, above
    // INT32_MAX = 2147483647.
    x.Carre(x);
    ADD_FAILURE() << "no refusal";
  } catch (const EMathMultiPrec& e) {
    EXPECT_EQ(e.Message, refus);
  }
  EXPECT_EQ(x.NbGroupesDecimaux, 1422222223);
}

TEST(Arithmetique, GroupesBruts) {
  const TMultiPrec src = DeGroupes({1, 2, 3, 4, 5}, 1);
  TMultiPrec r = DeGroupes({9, 9}, 3);
  // The two numbers are the first and last index, both included: 1 to 3 takes {2, 3, 4}, and 3 to
  // 2 below is an empty range. The target keeps its own decimal count.
  r.CopieGroupes(src, 1, 3);
  EXPECT_EQ(G(r), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(r.NbGroupesDecimaux, 3);
  r.CopieGroupes(src, 3, 2);
  EXPECT_EQ(r.Count(), 0);
  EXPECT_EQ(r.NbGroupesDecimaux, 3);
  TMultiPrec x = N("7,5");
  // Only the groups change. With the decimal count still 1, {500000000, 7} becomes {0, 500000000,
  // 7} and the value goes from 7,5 to 7500000000.
  x.InsereGroupe(0);
  EXPECT_EQ(G(x), (std::vector<int32_t>{0, 500000000, 7}));
  EXPECT_EQ(x.NbGroupesDecimaux, 1);
}

TEST(Arithmetique, IdentitesAleatoires) {
  // Operands of 1 to 600 groups, signs and decimal groups at random:
  // (A + B) - B = A, A - B = -(B - A), and A * B, A * A, (A + B) * C checked
  // modulo primes against the operands' own residues.
  std::mt19937_64 rng(20240611);
  std::uniform_int_distribution<int> taille(1, 600), signe(0, 1);
  for (int essai = 0; essai < 60; ++essai) {
    // The first trials use very short operands, where carries out of the top and cancellations
    // weigh most; the later ones go up to 600 groups.
    const int na = essai < 10 ? essai % 3 + 1 : taille(rng);
    const int nb = essai < 20 ? essai % 5 + 1 : taille(rng);
    std::uniform_int_distribution<int> decA(0, na), decB(0, nb);
    const TMultiPrec a = Aleatoire(rng, na, decA(rng), signe(rng));
    const TMultiPrec b = Aleatoire(rng, nb, decB(rng), signe(rng));
    const TMultiPrec c = Aleatoire(rng, taille(rng) % 40 + 1, 0, signe(rng));

    TMultiPrec s, d, e;
    s.Ajoute(a, b);
    VerifieForme(s);
    d.Soustrait(s, b);
    // Comparing groups and not only values also requires the difference to return to the exact
    // layout of A.
    EXPECT_EQ(G(d), G(a));
    EXPECT_EQ(d.NbGroupesDecimaux, a.NbGroupesDecimaux);
    d.Soustrait(a, b);
    e.Soustrait(b, a);
    e.Oppose(e);
    EXPECT_EQ(G(d), G(e));
    VerifieForme(d);

    TMultiPrec p, q, sc, ac, bc, somme;
    p.Multiplie(a, b);
    VerifieForme(p);
    q.Carre(a);
    VerifieForme(q);
    sc.Multiplie(s, c);
    ac.Multiplie(a, c);
    bc.Multiplie(b, c);
    somme.Ajoute(ac, bc);
    // (A + B) * C must equal A * C + B * C group by group, which ties the products to the sum.
    EXPECT_EQ(G(sc), G(somme));
    for (const uint64_t pr : Premiers) {
      // Modulo ignores the decimal point, so the low zero groups dropped from the product are put
      // back as powers of 10^9. For 0,1 * 0,1 this is 1 + 1 - 1 = 1, and 10000000 * 10^9 =
      // 100000000^2.
      const int64_t decP = a.NbGroupesDecimaux + b.NbGroupesDecimaux - p.NbGroupesDecimaux;
      EXPECT_EQ(MulMod(Modulo(p, pr), PuissanceBase(decP, pr), pr),
                MulMod(Modulo(a, pr), Modulo(b, pr), pr)) << essai;
      const int64_t decQ = 2 * a.NbGroupesDecimaux - q.NbGroupesDecimaux;
      EXPECT_EQ(MulMod(Modulo(q, pr), PuissanceBase(decQ, pr), pr),
                MulMod(Modulo(a, pr), Modulo(a, pr), pr)) << essai;
    }
    EXPECT_EQ(p.Signe(), a.Signe() * b.Signe());
    EXPECT_EQ(q.Signe(), 1);
  }
}
