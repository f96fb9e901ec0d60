// The number type: lifecycle, structural operations, queries, exact
// one-operand operations, conversions and the abandon poll.
#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Multiprecision.h"
#include "OutilsNombres.h"

namespace {

using Groupes = std::vector<int32_t>;

// Resets the hooks after each test that installs them.
class Crochets : public ::testing::Test {
protected:
  // The hooks are globals, and the one AbandonAuAppel installs captures this. Left in place, it
  // would be called by a later test after this fixture is destroyed.
  void TearDown() override {
    CrochetAbandonEnAttente = nullptr;
    CrochetTraiteMessages = nullptr;
    CrochetCurseurParDefaut = nullptr;
    HandleAbandon = nullptr;
  }
  // A peek that answers true at its n-th call (never when n is 0).
  void AbandonAuAppel(int n) {
    // Counting restarts at each arming, so a test can re-arm and read appels as the number of
    // polls since then.
    appels = 0;
    // The increment comes first, so the first poll is number 1 and n = 0 can't match. Polls after
    // the n-th answer false again, but are still counted.
    CrochetAbandonEnAttente = [this, n](void*) { return ++appels == n; };
  }
  int appels = 0;
};

}  // namespace

// ModeAngle belongs to the object and not to its value: a newly built object starts at 0 whatever
// its source holds, while an existing target keeps its own through assignment and re-creation.
TEST(Type, CreationEtAffectation) {
  TMultiPrec z;
  EXPECT_EQ(z.Count(), 0);
  EXPECT_EQ(z.NbGroupesDecimaux, 0);
  EXPECT_EQ(z.ModeAngle, 0);

  TMultiPrec a("-1234567890,5");
  a.ModeAngle = 1;
  TMultiPrec copie(a);  // a new object: value copied, ModeAngle 0
  EXPECT_EQ(copie.Groupes(), a.Groupes());
  EXPECT_EQ(copie.NbGroupesDecimaux, 1);
  EXPECT_EQ(copie.ModeAngle, 0);

  TMultiPrec b("7");
  b.ModeAngle = 1;
  a.ModeAngle = 0;
  b = a;  // Affecte: the target keeps its ModeAngle
  EXPECT_EQ(b.Groupes(), a.Groupes());
  EXPECT_EQ(b.ModeAngle, 1);
  // Assignment to itself must leave the groups intact, which a version that emptied the target
  // before reading the source would not do.
  b.Affecte(b);
  EXPECT_EQ(b.Groupes(), a.Groupes());

  // b has ModeAngle 1 here, so the 0 expected below shows that a move resets it just as a copy
  // does.
  TMultiPrec deplace(std::move(b));
  EXPECT_EQ(deplace.Groupes(), a.Groupes());
  EXPECT_EQ(deplace.ModeAngle, 0);

  // Constructors re-run on an existing object keep ModeAngle.
  deplace.ModeAngle = 1;
  deplace.CreateChaine("2,5");
  EXPECT_EQ(deplace.VersChaine(), "2,5");
  EXPECT_EQ(deplace.ModeAngle, 1);
  deplace.Create();
  EXPECT_EQ(deplace.Count(), 0);
  EXPECT_EQ(deplace.NbGroupesDecimaux, 0);
  EXPECT_EQ(deplace.ModeAngle, 1);

  // Clear keeps NbGroupesDecimaux.
  TMultiPrec c("0,5");
  // "0,5" is the single group 500000000 with one decimal group. Clear drops the group but leaves
  // the count at 1, where Create above puts it back to 0.
  c.Clear();
  EXPECT_EQ(c.Count(), 0);
  EXPECT_EQ(c.NbGroupesDecimaux, 1);

  // A new object whose parse fails is not made.
  EXPECT_THROW(TMultiPrec::NewChaine("1,2,3"), EMathMultiPrec);
}

TEST(Type, GroupesEtTronqueGroupes) {
  TMultiPrec x = DeGroupes({5, 6, 7}, 1);
  // Index 0 is the least significant group, so index 2 is the top one. Reading past the top gives
  // 0, as if the number went on with zero groups, but a negative index raises EListError.
  EXPECT_EQ(x.Groupe(2), 7);
  EXPECT_EQ(x.Groupe(3), 0);
  try {
    x.Groupe(-1);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Indice de liste hors limites (-1)");
  }
  // The argument is the number of low groups to keep: {5, 6, 7} becomes {5}. The decimal count is
  // not adjusted, and asking for more groups than there are changes nothing.
  x.TronqueGroupes(1);
  EXPECT_EQ(x.Groupes(), Groupes({5}));
  EXPECT_EQ(x.NbGroupesDecimaux, 1);
  x.TronqueGroupes(4);
  EXPECT_EQ(x.Groupes(), Groupes({5}));
  x.TronqueGroupes(0);
  EXPECT_EQ(x.Count(), 0);
}

TEST(Type, Normalise) {
  // Zero groups on top go in every case. Zero groups at the bottom go while they are decimal, each
  // one lowering the count: {0, 4, 0, 0} with 3 decimal groups becomes {4} with 2, which is 4 x
  // 10^-18 both before and after. A zero ends with no groups and a count of 0.
  struct Cas { Groupes avant; int32_t nd; Groupes apres; int32_t ndApres; } cas[] = {
      {{0, 0, 5, 0}, 2, {5}, 0},
      {{0, 0}, 1, {}, 0},
      {{0, 3, 0}, 0, {0, 3}, 0},  // integer groups keep their low zeros
      {{0, 3, 0}, 1, {3}, 0},
      {{0, 0, 7}, 1, {0, 7}, 0},
      {{0, 4, 0, 0}, 3, {4}, 2},
      {{}, 3, {}, 0},
  };
  for (const Cas& c : cas) {
    TMultiPrec x = DeGroupes(c.avant, c.nd);
    x.Normalise();
    EXPECT_EQ(x.Groupes(), c.apres);
    EXPECT_EQ(x.NbGroupesDecimaux, c.ndApres);
  }
}

TEST(Type, HarmoniseSignes) {
  // Groups of mixed signs are rewritten with the sign of the whole value, borrowing 10^9 from the
  // next group up. {-5, 0, 1} is 10^18 - 5: the borrow crosses the zero group and gives
  // {999999995, 999999999}, and the emptied top group is removed.
  struct Cas { Groupes avant; Groupes apres; } cas[] = {
      {{-1, 1}, {999999999}},
      {{1, -1}, {-999999999}},
      {{-5, 0, 1}, {999999995, 999999999}},
      {{5, 0, -1}, {-999999995, -999999999}},
      {{-999999999, -999999999, 2}, {1, 0, 1}},
      {{3, -2, 1}, {3, 999999998}},
  };
  for (const Cas& c : cas) {
    TMultiPrec x = DeGroupes(c.avant, 0);
    x.HarmoniseSignes();
    EXPECT_EQ(x.Groupes(), c.apres);
  }
  TMultiPrec vide = DeGroupes({}, 2);
  vide.HarmoniseSignes();  // nothing at all, not even the normalisation
  EXPECT_EQ(vide.NbGroupesDecimaux, 2);
}

TEST(Type, Signe) {
  EXPECT_EQ(TMultiPrec().Signe(), 0);
  // Zero groups on top don't hide the sign, which comes from the groups below them; with nothing
  // but zero groups the answer is 0.
  EXPECT_EQ(DeGroupes({123000000, 0}, 2).Signe(), 1);
  EXPECT_EQ(DeGroupes({-4, 0, 0}, 0).Signe(), -1);
  EXPECT_EQ(DeGroupes({0, 0}, 1).Signe(), 0);
  EXPECT_EQ(N("-0,000000000000001").Signe(), -1);
}

TEST(Type, CompareCas) {
  // r is the sign of a - b. In the second half, {1000000} with 2 decimal groups is 10^6 x 10^-18 =
  // 10^-12, and {999999999, 1999999999} is 2 x 10^18 - 1, so it must come out just below 2 x 10^18
  // despite its oversized top group.
  struct Cas { TMultiPrec a, b; int32_t r; } cas[] = {
      {N("2"), N("2,000"), 0},
      {N("0"), N("0"), 0},
      {N("0"), N("-0,000000001"), 1},
      {N("1"), N("0,999999999999999999999"), 1},
      {N("-1"), N("-0,999999999999999999999"), -1},
      {N("1000000000"), N("999999999,999999999"), 1},
      {N("-5"), N("3"), -1},
      {N("123456789123456789"), N("123456789123456790"), -1},
      {N("0,000000000001"), N("0,000000000000999999999999"), 1},
      // Forms that are not normal: zero groups on top, NbGroupesDecimaux
      // beyond Count, groups of mixed signs, a top group beyond 10^9 - 1.
      {DeGroupes({2, 0, 0}, 0), N("2"), 0},
      {DeGroupes({1000000}, 2), N("0,000000000001"), 0},
      {DeGroupes({-1, 1}, 0), N("999999999"), 0},
      {DeGroupes({-999999999, 1}, 0), N("2"), -1},
      {DeGroupes({5, 0, 0}, 2), DeGroupes({5}, 2), 0},
      {DeGroupes({0, 2000000000}, 0), N("2000000000000000000"), 0},
      {DeGroupes({1, 2000000000}, 0), N("2000000000000000000"), 1},
      {DeGroupes({999999999, 1999999999}, 0), N("2000000000000000000"), -1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.a.Compare(c.b), c.r) << c.a.VersChaine() << " vs " << c.b.VersChaine();
    // The swapped call must give the opposite result, so each row also exercises the case where
    // the unusual form is the argument.
    EXPECT_EQ(c.b.Compare(c.a), -c.r);
  }
}

namespace {

// Oracle: comparison of canonical decimals, on strings only.
int CompareMagnitude(const Decimal& a, const Decimal& b) {
  // Canonical integer parts have no leading zeros, so the longer one is the larger, and at equal
  // length the order of the strings is the order of the numbers.
  if (a.entier.size() != b.entier.size()) return a.entier.size() < b.entier.size() ? -1 : 1;
  if (int c = a.entier.compare(b.entier)) return c < 0 ? -1 : 1;
  // Fractions are aligned on the comma, so string order works at unequal lengths too: "5" comes
  // before "51". This relies on trailing zeros being gone, otherwise "5" and "50" would differ.
  if (int c = a.fraction.compare(b.fraction)) return c < 0 ? -1 : 1;
  return 0;
}

int CompareOracle(const Decimal& a, const Decimal& b) {
  // Zero gets sign 0 whatever its negatif flag says, so a negative zero equals a positive one.
  auto signe = [](const Decimal& d) {
    return d.entier.empty() && d.fraction.empty() ? 0 : (d.negatif ? -1 : 1);
  };
  int sa = signe(a), sb = signe(b);
  if (sa != sb) return sa < sb ? -1 : 1;
  // Both signs are equal here. Multiplying by sa reverses the order for two negatives, where the
  // larger magnitude is the smaller number, and gives 0 for two zeros.
  return sa * CompareMagnitude(a, b);
}

// Random values of 0 to 60 digits each side, often sharing a prefix.
Decimal Aleatoire(std::mt19937& rng) {
  // Three draws out of four stay below 20 digits, so short numbers of one to three groups a side
  // are frequent beside the longer ones.
  int le = static_cast<int>(rng() % 4 == 0 ? rng() % 60 : rng() % 20);
  int lf = static_cast<int>(rng() % 4 == 0 ? rng() % 60 : rng() % 20);
  return Canonique(rng() % 2, Chiffres(rng, le), Chiffres(rng, lf));
}

}  // namespace

// Compare against string comparison, in normal form and after moving units
// between groups (the value kept, the groups no longer of one sign).
TEST(Type, CompareAleatoire) {
  // The fixed seed replays the same sequence at each run, so a failure can be reproduced.
  std::mt19937 rng(12345);
  for (int i = 0; i < 3000; ++i) {
    Decimal da = Aleatoire(rng), db = Aleatoire(rng);
    // Two independent draws would hardly ever be equal, so equality has to be forced.
    if (rng() % 3 == 0) db = da;
    if (rng() % 3 == 0 && !da.fraction.empty()) {  // a common prefix
      db = da;
      // The last decimal moves on by one and 9 wraps to 0, so the two numbers differ in their last
      // digit alone. The wrap can leave a trailing zero, which the oracle doesn't accept, hence
      // the second call to Canonique.
      db.fraction.back() = static_cast<char>('0' + (db.fraction.back() - '0' + 1) % 10);
      db = Canonique(db.negatif, db.entier, db.fraction);
    }
    TMultiPrec a(Texte(da)), b(Texte(db));
    const int attendu = CompareOracle(da, db);
    ASSERT_EQ(a.Compare(b), attendu) << Texte(da) << " vs " << Texte(db);
    // The same value with one unit moved up from group k into group k + 1:
    // group k changes sign, every group stays within range.
    Groupes g = a.Groupes();
    if (g.size() >= 2) {
      const size_t k = rng() % (g.size() - 1);
      const int32_t s = g.back() > 0 ? 1 : -1;
      // A zero group k would become -10^9 or 10^9, and a next group already at 999999999 would
      // reach 10^9: both fall outside the range of a group. Otherwise {5, 3} becomes {-999999995,
      // 4}, still worth 3000000005.
      if (g[k] != 0 && std::abs(g[k + 1]) < 999999999) {
        g[k + 1] += s;
        g[k] -= s * 1000000000;
        ASSERT_EQ(DeGroupes(g, a.NbGroupesDecimaux).Compare(b), attendu)
            << Texte(da) << " vs " << Texte(db);
      }
    }
  }
}

TEST(Type, OpposeValeurAbsolueTronque) {
  struct Cas { const char* a; const char* oppose; const char* abs; const char* tronque; } cas[] = {
      {"0", "0", "0", "0"},
      {"0,75", "-0,75", "0,75", "0"},
      {"-1234567890,5", "1234567890,5", "1234567890,5", "-1234567890"},
      {"7", "-7", "7", "7"},
      {"-0,000000000001", "0,000000000001", "0,000000000001", "0"},
  };
  for (const Cas& c : cas) {
    TMultiPrec r;
    r.ModeAngle = 1;
    r.Oppose(N(c.a));
    EXPECT_EQ(r.Compare(N(c.oppose)), 0) << c.a;
    r.ValeurAbsolue(N(c.a));
    EXPECT_EQ(r.Compare(N(c.abs)), 0) << c.a;
    // Groups are compared here rather than values, because dropping the decimals must also leave a
    // normal form: 0,75 becomes a number without groups, not a zero group.
    r.Tronque(N(c.a));
    EXPECT_EQ(r.Groupes(), N(c.tronque).Groupes()) << c.a;
    EXPECT_EQ(r.NbGroupesDecimaux, 0);
    EXPECT_EQ(r.ModeAngle, 1);
  }
  // Groups hold nine digits each, least significant first, and all carry the sign: the decimals
  // 500000000, then 234567890, then 1.
  EXPECT_EQ(N("-1234567890,5").Groupes(), Groupes({-500000000, -234567890, -1}));
  TMultiPrec t;
  t.Tronque(N("-1234567890,5"));
  EXPECT_EQ(t.Groupes(), Groupes({-234567890, -1}));
  // In place.
  TMultiPrec x("-2,25");
  // Source and target are the same object, so the operation can't clear its result before it has
  // read its operand.
  x.Oppose(x);
  EXPECT_EQ(x.VersChaine(), "2,25");
  x.Tronque(x);
  EXPECT_EQ(x.VersChaine(), "2");
}

TEST(Type, PartiesEntiereEtFractionnaire) {
  // The integer part rounds down while the fraction keeps the sign of the number, so for negatives
  // the two don't add up to the value: -2,25 gives -3 and -0,25. In -999999999,5 the rounding
  // carries into a new group, giving {0, -1}.
  struct Cas { const char* a; const char* entiere; const char* fraction; } cas[] = {
      {"0", "0", "0"},
      {"-0,5", "-1", "-0,5"},
      {"-2", "-2", "0"},
      {"2,5", "2", "0,5"},
      {"-2,25", "-3", "-0,25"},
      {"-999999999,5", "-1000000000", "-0,5"},
      {"-1000000000,000000001", "-1000000001", "-0,000000001"},
      {"5,000000000123", "5", "0,000000000123"},
      {"123456789123456789,987654321", "123456789123456789", "0,987654321"},
  };
  for (const Cas& c : cas) {
    TMultiPrec e, f;
    e.PartieEntiere(N(c.a));
    f.PartieFractionnaire(N(c.a));
    EXPECT_EQ(e.Groupes(), N(c.entiere).Groupes()) << c.a;
    EXPECT_EQ(e.NbGroupesDecimaux, 0) << c.a;
    EXPECT_EQ(f.Groupes(), N(c.fraction).Groupes()) << c.a;
    EXPECT_EQ(f.NbGroupesDecimaux, N(c.fraction).NbGroupesDecimaux) << c.a;
  }
  TMultiPrec f;
  f.PartieFractionnaire(N("5,000000000123"));
  // The first nine decimals are zeros and their group is dropped as a top zero group, so one
  // stored group goes with a decimal count of 2. Code reading the groups must accept a count
  // larger than Count.
  EXPECT_EQ(f.Groupes(), Groupes({123000000}));
  EXPECT_EQ(f.NbGroupesDecimaux, 2);
  EXPECT_EQ(f.OrdreDeGrandeur(), -9);
  TMultiPrec x("-7,5");
  x.PartieEntiere(x);
  EXPECT_EQ(x.VersChaine(), "-8");
}

TEST(Type, OrdreDeGrandeur) {
  // The result is the decimal exponent plus one: the number of digits before the comma from 1
  // upwards, and minus the number of zeros after the comma below 1. Thus 999 gives 3, 0,5 gives 0
  // and 0,05 gives -1. Zero has no such order and raises EListError.
  struct Cas { const char* a; int32_t o; } cas[] = {
      {"1", 1}, {"999", 3}, {"1000", 4}, {"0,5", 0}, {"0,05", -1}, {"1E-12", -11},
      {"-1234567890", 10}, {"999999999", 9}, {"1000000000", 10}, {"0,000000001", -8},
      {"0,9", 0}, {"1E-9", -8}, {"1E-10", -9},
  };
  for (const Cas& c : cas) EXPECT_EQ(N(c.a).OrdreDeGrandeur(), c.o) << c.a;
  EXPECT_THROW(TMultiPrec().OrdreDeGrandeur(), EListError);
}

TEST(Type, ApproximationReelle) {
  // The mantissa comes from the two highest groups: 123456789123456789123 splits into 123,
  // 456789123 and 456789123, and the lowest does not count, leaving 1.23456789123.
  struct Cas { const char* a; long double m; int32_t e; } cas[] = {
      {"1,05", 1.05L, 0},
      {"-123,5", -1.235L, 2},
      {"0,000000000123", 1.23L, -10},
      {"7", 7.0L, 0},
      {"123456789123456789123", 1.23456789123L, 20},
      {"-987654321987654321", -9.87654321987654321L, 17},
      {"1000000000,000000001", 1.0L, 9},
  };
  for (const Cas& c : cas) {
    // Starting values that no row expects make an output left unwritten show up.
    long double m = -99;
    int32_t e = -99;
    N(c.a).ApproximationReelle(m, e);
    EXPECT_EQ(m, c.m) << c.a;
    EXPECT_EQ(e, c.e) << c.a;
  }
  long double m = 5;
  int32_t e = 42;
  // For zero the mantissa is set to 0 but the exponent is left alone, so a caller must not read it
  // without having set it first.
  TMultiPrec().ApproximationReelle(m, e);
  EXPECT_EQ(m, 0.0L);
  EXPECT_EQ(e, 42);
}

TEST(Type, DecaleVirgule) {
  // The result is a x 10^k, exactly. A shift by a multiple of 9 keeps the groups and changes the
  // count: 1,5 shifted by 9 keeps {500000000, 1} while its decimal count goes from 1 to 0. Other
  // shifts spread digits across neighbouring groups.
  struct Cas { const char* a; int32_t k; const char* r; } cas[] = {
      {"-1,5", 2, "-150"},
      {"0,015", 3, "15"},
      {"123", -5, "0,00123"},
      {"7", 0, "7"},
      {"120", -1, "12"},
      {"0", 5, "0"},
      {"0", -5, "0"},
      {"1,5", 9, "1500000000"},
      {"1,5", -9, "0,0000000015"},
      {"-123456789,123456789", 4, "-1234567891234,56789"},
      {"-123456789,123456789", -13, "-0,0000123456789123456789"},
      {"999999999,999999999", 1, "9999999999,99999999"},
      {"1", 27, "1000000000000000000000000000"},
      {"1", -2147483647, "1E-2147483647"},
  };
  for (const Cas& c : cas) {
    if (std::string(c.r) == "1E-2147483647") {
      TMultiPrec r;
      r.DecaleVirgule(N(c.a), c.k);
      EXPECT_EQ(r.Groupes(), Groupes({100000000}));
      // 238609295 groups make 2147483655 decimals, 8 more than needed, so the single group holds
      // 10^8.
      EXPECT_EQ(r.NbGroupesDecimaux, 238609295);
      continue;
    }
    TMultiPrec r;
    r.ModeAngle = 1;
    r.DecaleVirgule(N(c.a), c.k);
    const TMultiPrec attendu(c.r);
    EXPECT_EQ(r.Groupes(), attendu.Groupes()) << c.a << " " << c.k;
    EXPECT_EQ(r.NbGroupesDecimaux, attendu.NbGroupesDecimaux) << c.a << " " << c.k;
    EXPECT_EQ(r.ModeAngle, 1);
  }
  TMultiPrec x("2,5");
  x.DecaleVirgule(x, 1);
  EXPECT_EQ(x.VersChaine(), "25");
}

// A result of more than INT32_MAX groups is refused before it is made, the
// target left as it was and no poll made: from x = 10^-(9 x INT32_MAX), the
// aligned sum of 1 and x would have 2^31 groups, the quotient 1 / x as many.
TEST(Groupes, ResultatsAuDelaDe32BitsDeGroupes) {
  const std::string refus = "La calculatrice ne vous permet pas cette précision !";
  const TMultiPrec x = DeGroupes({1}, INT32_MAX), un = N("1");
  const struct Cas { const char* nom; std::function<void(TMultiPrec&)> f; } cas[] = {
      {"1 + x", [&](TMultiPrec& r) { r.Ajoute(un, x); }},
      {"x + 1", [&](TMultiPrec& r) { r.Ajoute(x, un); }},
      {"x - 1", [&](TMultiPrec& r) { r.Soustrait(x, un); }},
      {"1 / x", [&](TMultiPrec& r) { r.Divise(un, x, 0); }},
      {"1 / x to 5000 decimals", [&](TMultiPrec& r) { r.Divise(un, x, 5000); }},
      {"inverse of x", [&](TMultiPrec& r) { r.Inverse(x, 10); }},
      {"INT32_MAX zero groups under 1", [&](TMultiPrec& r) { r = un; r.InsereZeros(INT32_MAX, false); }},
  };
  for (const Cas& c : cas) {
    // Made anew for each case, so the polls counted at the end are those of this operation alone.
    CrochetsAuAppel h;
    TMultiPrec r = N("-2,5");
    std::string m;
    try {
      c.f(r);
    } catch (const EMathMultiPrec& e) {
      m = e.Message;
    }
    EXPECT_EQ(m, refus) << c.nom;
    // The InsereZeros case first assigns 1 to r, so the starting -2,5 is gone whether or not the
    // operation is refused.
    if (std::string(c.nom).rfind("INT32_MAX", 0) != 0) {
      EXPECT_EQ(r.VersChaine(), "-2,5") << c.nom;
    }
    EXPECT_EQ(h.sondages, 0) << c.nom;
  }
  // At the limit: x + x and x / 2 keep their INT32_MAX decimal groups.
  TMultiPrec r;
  r.Ajoute(x, x);
  // Both operands have their single group at the same place, so the sum needs no alignment and
  // stays at one group.
  EXPECT_EQ(r.Groupes(), std::vector<int32_t>{2});
  EXPECT_EQ(r.NbGroupesDecimaux, INT32_MAX);
  TMultiPrec y = DeGroupes({2}, INT32_MAX);
  r.Divise(y, N("2"), 0);
  EXPECT_EQ(r.Signe(), 0);  // 10^-(9 INT32_MAX) rounds to 0 at 0 decimals
}

// A count of decimal groups, or an order of magnitude, beyond the signed
// 32-bit range is refused and leaves the target as it was; counts at the
// limit are kept.
TEST_F(Crochets, ComptesAuDelaDe32Bits) {
  const std::string refus = "La calculatrice ne vous permet pas cette précision !";
  const int32_t M = INT32_MAX;
  // An empty string means that nothing was refused. Exceptions of other types are not caught and
  // make the test fail.
  auto message = [](const std::function<void()>& f) -> std::string {
    try {
      f();
    } catch (const EMathMultiPrec& e) {
      return e.Message;
    }
    return "";
  };
  // DecaleVirgule of g x 10^(-9 nd) by k: the groups and count, or refused.
  struct Decalage { int32_t g, nd, k; int32_t groupe, ndAttendu; } decalages[] = {
      {1, M, 9, 1, M - 1},
      {1, M - 1, -9, 1, M},
      {10, M, -1, 1, M},
      {100000000, M, -1, 10000000, M},
      {1, M, -1, 0, -1},
      {1, M, -9, 0, -1},
      {-5, M - 3, INT32_MIN, 0, -1},
  };
  for (const auto& c : decalages) {
    TMultiPrec r = N("-2,5");
    const std::string m = message([&] { r.DecaleVirgule(DeGroupes({c.g}, c.nd), c.k); });
    if (c.ndAttendu < 0) {
      EXPECT_EQ(m, refus) << c.g << " " << c.nd << " " << c.k;
      EXPECT_EQ(r.VersChaine(), "-2,5");
    } else {
      EXPECT_EQ(m, "");
      EXPECT_EQ(r.Groupes(), Groupes({c.groupe})) << c.g << " " << c.nd << " " << c.k;
      EXPECT_EQ(r.NbGroupesDecimaux, c.ndAttendu);
    }
  }
  // OrdreDeGrandeur and the exponent of ApproximationReelle (one less), down
  // to INT32_MIN.
  struct Ordre { int32_t g, nd; int64_t ordre; } ordres[] = {
      {1, 238609294, -2147483645LL},
      {100000000, 238609295, -2147483646LL},
      {10000000, 238609295, -2147483647LL},
      {1000000, 238609295, -2147483648LL},
      {1, 238609295, -2147483654LL},
  };
  for (const auto& c : ordres) {
    const TMultiPrec x = DeGroupes({c.g}, c.nd);
    int32_t o = 0, e = 0;
    long double mantisse = 0;
    const std::string mo = message([&] { o = x.OrdreDeGrandeur(); });
    const std::string me = message([&] { x.ApproximationReelle(mantisse, e); });
    EXPECT_EQ(mo, c.ordre >= INT32_MIN ? "" : refus) << c.g << " " << c.nd;
    EXPECT_EQ(me, c.ordre - 1 >= INT32_MIN ? "" : refus) << c.g << " " << c.nd;
    if (mo.empty()) {
      EXPECT_EQ(o, c.ordre);
    }
    if (me.empty()) {
      EXPECT_EQ(e, c.ordre - 1);
      EXPECT_EQ(mantisse, 1.0L);
    }
  }
  // InsereZeros counted: refused before any poll or insertion.
  AbandonAuAppel(0);
  TMultiPrec x = DeGroupes({7}, M);
  EXPECT_EQ(message([&] { x.InsereZeros(1, true); }), refus);
  EXPECT_EQ(x.Groupes(), Groupes({7}));
  EXPECT_EQ(x.NbGroupesDecimaux, M);
  EXPECT_EQ(appels, 0);
  // An uncounted zero group multiplies the value by 10^9 and leaves the decimal count alone, so it
  // is accepted even at the limit.
  x.InsereZeros(1, false);
  EXPECT_EQ(x.Groupes(), Groupes({0, 7}));
  TMultiPrec y = DeGroupes({7}, M - 2);
  y.InsereZeros(2, true);
  EXPECT_EQ(y.NbGroupesDecimaux, M);
  // One poll for the uncounted group and two for y; the refused call added none.
  EXPECT_EQ(appels, 3);
}

TEST(Type, PuissanceDeDix) {
  for (int32_t k = -30; k <= 30; ++k) {
    // For k = -3 there are -k - 1 = 2 zeros between the comma and the 1, giving "0,001"; for k =
    // -1 there are none.
    std::string texte = k >= 0 ? "1" + std::string(static_cast<size_t>(k), '0')
                               : "0," + std::string(static_cast<size_t>(-k - 1), '0') + "1";
    TMultiPrec p;
    p.ModeAngle = 1;
    p.PuissanceDeDix(k);
    const TMultiPrec attendu(texte);
    EXPECT_EQ(p.Groupes(), attendu.Groupes()) << k;
    EXPECT_EQ(p.NbGroupesDecimaux, attendu.NbGroupesDecimaux) << k;
    EXPECT_EQ(p.ModeAngle, 1);
  }
  // Exact whatever the separator.
  DecimalSeparator = '.';
  TMultiPrec p;
  p.PuissanceDeDix(-3);
  // The separator is a global, so it is put back before the text is written and for the tests that
  // follow, which use the comma.
  DecimalSeparator = ',';
  EXPECT_EQ(p.VersChaine(), "0,001");
}

TEST(Type, ConversionsMachine) {
  EXPECT_EQ(N("-42").VersEntier64(), -42);
  EXPECT_EQ(N("9223372036854775807").VersEntier64(), INT64_MAX);
  EXPECT_EQ(N("-9223372036854775808").VersEntier64(), INT64_MIN);
  try {
    // A fraction or a value outside the 64-bit range raises EConvertError with the number's own
    // text in the message, not the library's EMathMultiPrec.
    N("2,5").VersEntier64();
    FAIL();
  } catch (const EMathMultiPrec&) {
    FAIL() << "not a library error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'2,5' n'est pas une valeur entière correcte");
  }
  EXPECT_THROW(N("9223372036854775808").VersEntier64(), EConvertError);

  EXPECT_EQ(N("-1,5").VersReel(), -1.5L);
  EXPECT_EQ(N("0").VersReel(), 0.0L);
  EXPECT_EQ(N("1E4000").VersReel(), 1E4000L);
  // Around the smallest subnormal (about 3.6E-4951) and far below it: the
  // value the text gives, with its sign, also without writing the text.
  EXPECT_EQ(N("5E-4951").VersReel(), 5E-4951L);
  EXPECT_EQ(N("1E-5003").VersReel(), 0.0L);
  EXPECT_EQ(N("7E-5005").VersReel(), 0.0L);
  // Negative zero compares equal to 0.0L, so the sign has to be read from its bit.
  EXPECT_TRUE(std::signbit(N("-7E-5005").VersReel()));
  // This is -10^-12800000007: written out, it would take more than twelve billion characters, so
  // the conversion has to work from the groups.
  EXPECT_TRUE(std::signbit(DeGroupes({-1}, 1422222223).VersReel()));
  try {
    N("1E5000").VersReel();
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()),
              "'1" + std::string(5000, '0') + "' n'est pas une valeur en virgule flottante correcte");
  }
}

TEST_F(Crochets, TesteAbandonEtCrochets) {
  TesteAbandon();  // no hook: nothing
  TraiteMessages();
  CurseurParDefaut();
  int bouton = 0;
  HandleAbandon = &bouton;
  void* vu = nullptr;
  CrochetAbandonEnAttente = [&](void* h) { vu = h; return true; };
  try {
    TesteAbandon();
    FAIL();
  } catch (const EStopCalcul& e) {
    EXPECT_STREQ(e.what(), "Abandon du calcul");
  }
  // HandleAbandon reaches the hook unchanged, as an opaque pointer.
  EXPECT_EQ(vu, &bouton);
  int messages = 0, curseurs = 0;
  CrochetTraiteMessages = [&] { ++messages; };
  CrochetCurseurParDefaut = [&] { ++curseurs; };
  TraiteMessages();
  CurseurParDefaut();
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(curseurs, 1);
}

TEST_F(Crochets, InsereZeros) {
  TMultiPrec x("1,5");
  AbandonAuAppel(0);
  x.InsereZeros(2, true);
  // Counted zero groups go in at the bottom and raise the decimal count by as many, so the value
  // stays 1,5. Uncounted ones, as for y below, multiply it by 10^9 each.
  EXPECT_EQ(x.Groupes(), Groupes({0, 0, 500000000, 1}));
  EXPECT_EQ(x.NbGroupesDecimaux, 3);
  EXPECT_EQ(x.Compare(N("1,5")), 0);
  EXPECT_EQ(appels, 2);  // one poll per group

  TMultiPrec y("7");
  y.InsereZeros(1, false);
  EXPECT_EQ(y.Groupes(), Groupes({0, 7}));
  EXPECT_EQ(y.NbGroupesDecimaux, 0);
  EXPECT_EQ(y.VersChaine(), "7000000000");

  appels = 0;
  // Zero and negative counts do nothing, and don't poll either.
  y.InsereZeros(0, true);
  y.InsereZeros(-3, true);
  EXPECT_EQ(appels, 0);
  EXPECT_EQ(y.Count(), 2);
}

// The abandon at the n-th poll: the groups inserted so far stay (counted
// when counted) and EStopCalcul passes.
TEST_F(Crochets, InsereZerosAbandon) {
  for (int n = 1; n <= 5; ++n) {
    TMultiPrec x("1,5");
    AbandonAuAppel(n);
    EXPECT_THROW(x.InsereZeros(5, true), EStopCalcul);
    // n polls leave n new groups, so each group is inserted and counted before its poll. The value
    // is therefore still 1,5 at whichever poll the exception leaves.
    EXPECT_EQ(x.Count(), 2 + n);
    EXPECT_EQ(x.NbGroupesDecimaux, 1 + n);
    EXPECT_EQ(x.Compare(N("1,5")), 0);
    EXPECT_EQ(appels, n);
  }
  TMultiPrec y("3");
  AbandonAuAppel(2);
  EXPECT_THROW(y.InsereZeros(4, false), EStopCalcul);
  // Without counting, an abandoned insertion leaves an intermediate value: 3 x 10^18 here, instead
  // of the 3 x 10^36 asked for.
  EXPECT_EQ(y.Groupes(), Groupes({0, 0, 3}));
  EXPECT_EQ(y.NbGroupesDecimaux, 0);
}

TEST(Type, ListeDeNombres) {
  TMPListe l;
  l.Ajoute(TMultiPrec::NewChaine("3"));
  l.Ajoute(TMultiPrec::NewChaine("-4"));
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l.Element(1).VersChaine(), "-4");
  try {
    // An index equal to Count raises an error here, unlike Groupe on a number, which reads 0 past
    // the top.
    l.Element(2);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Indice de liste hors limites (2)");
  }
  EXPECT_THROW(l.Element(-1), EListError);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
}
