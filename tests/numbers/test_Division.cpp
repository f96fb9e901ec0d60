// Long division: rounded quotients, floor division, failures, abandon polls and
// message processing, the quotient-group steps, identities on random operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Multiprecision.h"
#include "OutilsNombres.h"

namespace {

std::string Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.what();
  }
  return "";
}

// A random operand; groups of 0, 1, 999999999 and 500000000 now and then.
TMultiPrec Aleatoire(std::mt19937_64& rng, int groupes, int decimaux, bool negatif) {
  return NombreAleatoire(rng, groupes, decimaux, negatif, {0, 999999999, 1, 500000000});
}

TMultiPrec Abs(const TMultiPrec& x) {
  TMultiPrec r;
  r.ValeurAbsolue(x);
  return r;
}

}  // namespace

TEST(Division, Quotients) {
  // Expected digits: exact quotients rounded half away from zero.
  struct Cas { const char* a; const char* b; int32_t n; const char* q; };
  const Cas cas[] = {
      {"1", "3", 5, "0,33333"},
      {"2", "3", 3, "0,667"},
      {"-2", "3", 3, "-0,667"},
      {"2", "-3", 3, "-0,667"},
      {"-2", "-3", 3, "0,667"},
      {"-7", "2", 1, "-3,5"},
      {"-7", "2", 0, "-4"},
      {"7", "2", 0, "4"},
      {"0", "-5", 10, "0"},
      {"1", "7", 50, "0,14285714285714285714285714285714285714285714285714"},
      {"22", "7", 30, "3,142857142857142857142857142857"},
      {"-123456789012345678901234567890", "987654321", 25,
       "-124999998873437499901,5820312398552246095018097"},
      {"1", "999999999", 40, "0,000000001000000001000000001000000001"},
      {"1000000000000000000000000000", "999999999999999999", 30,
       "1000000000,000000001000000000000000001"},
      {"0,000000000000000000000000000001", "3", 0, "0"},
      {"1,000000000000000000000000000000000000000000001", "3", 0, "0"},
      {"2,5", "0,000000001", 0, "2500000000"},
      {"0,5", "1", 0, "1"},
      {"-0,05", "1", 1, "-0,1"},
  };
  for (const Cas& c : cas) {
    TMultiPrec r = N("99");
    r.ModeAngle = 1;
    r.Divise(N(c.a), N(c.b), c.n);
    EXPECT_EQ(r.VersChaine(), c.q) << c.a << " / " << c.b << " to " << c.n;
    EXPECT_EQ(r.ModeAngle, 1);
  }
}

TEST(Division, UnSeptiemeA1000Decimales) {
  TMultiPrec r;
  r.Divise(N("1"), N("7"), 1000);
  std::string attendu = "0,";
  while (attendu.size() < 2 + 1000) attendu += "142857";
  attendu.resize(2 + 1000);
  attendu.back() = '9';  // ...1428|57: the last digit rounds up
  EXPECT_EQ(r.VersChaine(), attendu);
}

TEST(Division, Inverse) {
  TMultiPrec r;
  r.Inverse(N("-4"), 2);
  EXPECT_EQ(r.VersChaine(), "-0,25");
  r.Inverse(N("3"), 4);
  EXPECT_EQ(r.VersChaine(), "0,3333");
  r.Inverse(r, 6);
  EXPECT_EQ(r.VersChaine(), "3,0003");
}

TEST(Division, Echecs) {
  CrochetsAuAppel h;
  TMultiPrec r = N("5");
  EXPECT_EQ(Message([&] { r.Divise(N("1"), N("0"), 5); }), "Division par zéro");
  EXPECT_EQ(h.curseurs, 1);
  EXPECT_EQ(Message([&] { r.Divise(N("0"), TMultiPrec(), 5); }), "Division par zéro");
  EXPECT_EQ(Message([&] { r.Inverse(N("0"), 5); }), "Division par zéro");
  EXPECT_EQ(h.curseurs, 3);
  EXPECT_EQ(Message([&] { r.Divise(N("1"), N("3"), -10); }), "Nb. de décimales négatif !");
  EXPECT_EQ(Message([&] { r.Divise(N("1"), N("0"), -10); }), "Nb. de décimales négatif !");
  EXPECT_EQ(h.curseurs, 5);
  TMultiPrec reste = N("8");
  EXPECT_EQ(Message([&] { r.DivisionEntiere(N("7"), N("0"), reste); }), "Division par zéro");
  EXPECT_EQ(h.curseurs, 6);
  EXPECT_EQ(Message([&] { r.DivisionEntiere(N("7"), N("-2"), reste); }),
            "Diviseur négatif dans une division entière");
  EXPECT_EQ(Message([&] { r.DivisionEntiere(N("7,5"), N("2"), reste); }),
            "Opérande non entier dans une division entière");
  EXPECT_EQ(Message([&] { r.DivisionEntiere(N("7"), N("-2,5"), reste); }),
            "Opérande non entier dans une division entière");
  // The field is read as it is: 4 stored with a zero decimal group is not an integer.
  EXPECT_EQ(Message([&] { r.DivisionEntiere(DeGroupes({0, 4}, 1), N("2"), reste); }),
            "Opérande non entier dans une division entière");
  EXPECT_EQ(h.curseurs, 6);
  EXPECT_EQ(r.VersChaine(), "5");
  EXPECT_EQ(reste.VersChaine(), "8");
}

TEST(Division, DivisionEntiere) {
  struct Cas { const char* a; const char* b; const char* q; const char* r; };
  const Cas cas[] = {
      {"7", "2", "3", "1"},
      {"-7", "2", "-4", "1"},
      {"-6", "2", "-3", "0"},
      {"-3", "5", "-1", "2"},
      {"3", "5", "0", "3"},
      {"0", "5", "0", "0"},
      {"999999999999999999", "1999999999", "500000000", "499999999"},
      {"-1000000000000000000", "1", "-1000000000000000000", "0"},
      {"-1000000000000000001", "1000000000", "-1000000001", "999999999"},
      // Trial groups one too large after the two-group test: the divisor is added back.
      {"61728394500000000123456788876543210", "500000000000000000999999999",
       "123456788", "500000000000000000999999998"},
      {"388888888500000000777777776222222222", "500000000000000000999999999",
       "777777776", "500000000000000000999999998"},
  };
  for (const Cas& c : cas) {
    TMultiPrec q, r;
    q.DivisionEntiere(N(c.a), N(c.b), r);
    EXPECT_EQ(q.VersChaine(), c.q) << c.a << " div " << c.b;
    EXPECT_EQ(r.VersChaine(), c.r) << c.a << " mod " << c.b;
    EXPECT_EQ(r.NbGroupesDecimaux, 0);
  }
}

TEST(Division, GroupesHorsBornes) {
  // A top group beyond 10^9 - 1 (a product by a large integer), groups of mixed signs.
  TMultiPrec q, r;
  q.DivisionEntiere(DeGroupes({3, 999999998, 1999999999}), N("7"), r);
  EXPECT_EQ(q.VersChaine(), "285714285714285714000000000");
  EXPECT_EQ(r.VersChaine(), "3");
  q.DivisionEntiere(N("1000000000000000000000000000000"), DeGroupes({-5, 0, 1}), r);
  EXPECT_EQ(q.VersChaine(), "1000000000000");
  EXPECT_EQ(r.VersChaine(), "5000000000000");
}

TEST(Division, ResteDansUnOperande) {
  TMultiPrec q, a = N("-7"), b = N("2");
  q.DivisionEntiere(a, b, b);
  EXPECT_EQ(q.VersChaine(), "-4");
  EXPECT_EQ(b.VersChaine(), "1");
  q.DivisionEntiere(a, N("5"), a);
  EXPECT_EQ(q.VersChaine(), "-2");
  EXPECT_EQ(a.VersChaine(), "3");
  q = N("17");
  q.DivisionEntiere(q, N("5"), q);
  EXPECT_EQ(q.VersChaine(), "3");
  TMultiPrec x = N("10");
  x.Divise(x, x, 3);
  EXPECT_EQ(x.VersChaine(), "1");
}

TEST(Division, DecimalesDuDividende) {
  // Five decimal groups divided by 3 without decimals asked: all five stay.
  const std::string un = "1," + std::string(44, '0') + "1";
  TMultiPrec q, r;
  q.DivisionLongue(N(un), N("3"), r, 0);
  EXPECT_EQ(q.NbGroupesDecimaux, 5);
  EXPECT_EQ(q.VersChaine(), "0," + std::string(45, '3'));
  EXPECT_EQ(r.VersChaine(), "2");
  // 1 / 3 to 14 decimals: two whole groups, 18 decimals.
  q.DivisionLongue(N("1"), N("3"), r, 14);
  EXPECT_EQ(q.VersChaine(), "0," + std::string(18, '3'));
  EXPECT_EQ(r.VersChaine(), "1");
  // A dividend below the divisor: zero, the remainder is the dividend.
  q.DivisionLongue(N("0,000000005"), N("7"), r, 0);
  EXPECT_EQ(q.Count(), 0);
  EXPECT_EQ(r.VersChaine(), "0,000000005");
  q.DivisionLongue(N("0,5"), N("7"), r, 0);
  EXPECT_EQ(q.VersChaine(), "0,071428571");
  EXPECT_EQ(r.VersChaine(), "3");
}

TEST(Division, SondagesEtMessages) {
  {
    // 1 / 3 to 5 decimals: two zero groups appended (two polls), two quotient groups,
    // the second followed by one poll and one message pass.
    CrochetsAuAppel h;
    TMultiPrec r;
    r.Divise(N("1"), N("3"), 5);
    EXPECT_EQ(h.sondages, 3);
    EXPECT_EQ(h.messages, 1);
  }
  {
    // 1 / 7 to 1000 decimals: 113 zero groups, 113 quotient groups.
    CrochetsAuAppel h;
    TMultiPrec r;
    r.Divise(N("1"), N("7"), 1000);
    EXPECT_EQ(h.sondages, 113 + 112);
    EXPECT_EQ(h.messages, 112);
  }
  {
    // Integer division whose top groups already exceed the divisor: 3 quotient groups.
    CrochetsAuAppel h;
    TMultiPrec q, r;
    q.DivisionEntiere(N("5000000000000000000000000000"), N("4000000000"), r);
    EXPECT_EQ(q.VersChaine(), "1250000000000000000");
    EXPECT_EQ(h.sondages, 2);
    EXPECT_EQ(h.messages, 2);
  }
  {
    CrochetsAuAppel h;
    TMultiPrec q, r;
    q.DivisionEntiere(N("3"), N("5000000000000"), r);
    EXPECT_EQ(h.sondages, 0);
    EXPECT_EQ(h.messages, 0);
  }
  // A zero dividend is below the divisor whatever zero groups were appended:
  // one poll per appended group (n + 9 decimals: 59 takes 8 groups, 0 one
  // group, and a divisor's decimal group adds one), no quotient group.
  const struct { const char *a, *b; int32_t n; int64_t sondages; } zeros[] = {
      {"0", "7", 59, 8}, {"0", "7", 0, 1}, {"0", "0,000000001", 0, 2},
      {"0", "123456789123456789", 59, 8},
  };
  for (const auto& c : zeros) {
    CrochetsAuAppel h;
    TMultiPrec q = N("5");
    q.Divise(N(c.a), N(c.b), c.n);
    EXPECT_EQ(q.VersChaine(), "0") << c.b << " " << c.n;
    EXPECT_EQ(q.NbGroupesDecimaux, 0);
    EXPECT_EQ(h.sondages, c.sondages) << c.b << " " << c.n;
    EXPECT_EQ(h.messages, 0) << c.b << " " << c.n;
  }
}

TEST(Division, Abandon) {
  for (const int64_t stop : {1, 50, 150, 225}) {
    CrochetsAuAppel h(stop);
    const TMultiPrec a = N("1"), b = N("7");
    TMultiPrec r = N("-12,5");
    r.ModeAngle = 1;
    EXPECT_EQ(Message([&] { r.Divise(a, b, 1000); }), "Abandon du calcul") << stop;
    EXPECT_EQ(h.sondages, stop);
    EXPECT_EQ(h.messages, stop > 113 ? stop - 114 : 0);
    EXPECT_EQ(r.VersChaine(), "-12,5");
    EXPECT_EQ(r.ModeAngle, 1);
    EXPECT_EQ(a.VersChaine(), "1");
    EXPECT_EQ(b.VersChaine(), "7");
  }
  CrochetsAuAppel h(2);
  TMultiPrec q = N("4"), reste = N("6");
  EXPECT_EQ(Message([&] { q.DivisionEntiere(N("5000000000000000000000000000"), N("3"), reste); }),
            "Abandon du calcul");
  EXPECT_EQ(q.VersChaine(), "4");
  EXPECT_EQ(reste.VersChaine(), "6");
}

TEST(Division, EstimationQuiDepasse32Bits) {
  // (10^18 - 1) / (2 * 10^9 - 1): first estimate 10^9 - 1; rescaled by the top
  // groups it is near 10^18 and only its low 32 bits remain.
  const TMultiPrec a = DeGroupes({999999999, 999999999});
  const TMultiPrec b = DeGroupes({999999999, 1});
  TMultiPrec outil, r, t;
  int32_t suivant = 7;
  EXPECT_EQ(outil.PremierGroupeQuotient(a, b, r, suivant), 500000000);
  EXPECT_EQ(suivant, -1);
  EXPECT_EQ(r.VersChaine(), "499999999");
  int32_t q = 999999999;
  outil.EstimeQuotient(a, b, t, q);
  EXPECT_EQ(q, 500000000);
  EXPECT_EQ(t.VersChaine(), "999999999500000000");
  // From a negative or a far too large start as well.
  for (int32_t depart : {-2000000000, 0, 2147483647}) {
    TMultiPrec tt;
    int32_t qq = depart;
    outil.AjusteQuotientBas(a, b, tt, qq, 500000000);
    for (const int32_t pas : {100000000, 3000000, 800000, 100000, 15000, 3000, 800, 100, 30, 8, 1})
      outil.AjusteQuotientHaut(a, b, tt, qq, pas);
    EXPECT_EQ(qq, 500000000) << depart;
    EXPECT_EQ(tt.VersChaine(), "999999999500000000");
  }
}

TEST(Division, EtapesParGroupe) {
  // The group-by-group steps, run as the long division runs them, give the
  // quotient and remainder of DivisionLongue.
  std::mt19937_64 rng(77);
  std::uniform_int_distribution<int> taille(1, 40);
  for (int essai = 0; essai < 60; ++essai) {
    const int nb = taille(rng);
    const TMultiPrec b = Aleatoire(rng, nb, 0, false);
    const TMultiPrec a = Aleatoire(rng, nb + taille(rng) - 1, 0, false);
    if (a.Compare(b) < 0) continue;
    TMultiPrec outil, r, q;
    int32_t suivant;
    std::vector<int32_t> groupes{outil.PremierGroupeQuotient(a, b, r, suivant)};
    for (; suivant >= 0; --suivant) {
      r.InsereGroupe(a.Groupe(suivant));
      r.Normalise();
      groupes.insert(groupes.begin(), outil.GroupeQuotientSuivant(r, b));
    }
    TMultiPrec attendu, reste;
    attendu.DivisionLongue(a, b, reste, 0);
    EXPECT_EQ(DeGroupes(groupes).VersChaine(), attendu.VersChaine()) << essai;
    EXPECT_EQ(r.VersChaine(), reste.VersChaine()) << essai;
  }
}

TEST(Division, IdentitesAleatoires) {
  // A = B * q + R with 0 <= R < B on integers of 1 to 600 groups; A / B to n
  // decimals within half a unit of the n-th decimal of the exact quotient.
  std::mt19937_64 rng(31415);
  std::uniform_int_distribution<int> taille(1, 600), signe(0, 1), decimales(0, 120);
  for (int essai = 0; essai < 40; ++essai) {
    const int na = taille(rng), nb = essai < 10 ? essai % 3 + 1 : taille(rng);
    const TMultiPrec a = Aleatoire(rng, na, 0, signe(rng));
    const TMultiPrec b = Aleatoire(rng, nb, 0, false);
    TMultiPrec q, r, bq, somme;
    q.DivisionEntiere(a, b, r);
    bq.Multiplie(b, q);
    somme.Ajoute(bq, r);
    EXPECT_EQ(somme.Compare(a), 0) << essai;
    EXPECT_GE(r.Signe(), 0) << essai;
    EXPECT_LT(r.Compare(b), 0) << essai;

    std::uniform_int_distribution<int> decA(0, na), decB(0, nb);
    const TMultiPrec x = Aleatoire(rng, na, decA(rng), signe(rng));
    const TMultiPrec y = Aleatoire(rng, nb, decB(rng), signe(rng));
    const int32_t n = decimales(rng);
    TMultiPrec z, yz, ecart, echelle, dix;
    z.Divise(x, y, n);
    const std::string texte = z.VersChaine();
    const size_t virgule = texte.find(',');
    if (virgule != std::string::npos) {
      EXPECT_LE(texte.size() - virgule - 1, size_t(n));
    }
    if (z.Signe() != 0) {
      EXPECT_EQ(z.Signe(), x.Signe() * y.Signe());
    }
    // 2 * |x - y * z| * 10^n <= |y|
    yz.Multiplie(y, z);
    ecart.Soustrait(x, yz);
    ecart.MultiplieParEntier(ecart, 2);
    dix.PuissanceDeDix(n);
    echelle.Multiplie(ecart, dix);
    EXPECT_LE(Abs(echelle).Compare(Abs(y)), 0) << essai << " n=" << n;
  }
}
