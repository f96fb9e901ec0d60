// Integer functions: factorial, binomial coefficients, Bell numbers, gcd,
// lcm and Bezout coefficients, checked against exact values computed
// independently and against identities.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "Multiprecision.h"
#include "OutilsNombres.h"

namespace {

// Exact values of tests/data/Entiers.txt, by the words before the value.
const std::map<std::string, std::string>& Valeurs() {
  // The function-local static reads the file once, on the first call, and later calls return the
  // same map. If the file can't be opened the loop reads nothing, so the map stays empty and a
  // test's at() throws std::out_of_range.
  static const std::map<std::string, std::string> valeurs = [] {
    std::map<std::string, std::string> m;
    std::ifstream f(std::string(NUMERELLE_TEST_DATA) + "/Entiers.txt");
    std::string ligne;
    while (std::getline(f, ligne)) {
      if (ligne.empty() || ligne[0] == '#') continue;
      // The cut is at the last space because the key may hold spaces itself: a line "Combinaisons
      // 1000 500 V" gives the key "Combinaisons 1000 500" and the value V.
      size_t p = ligne.rfind(' ');
      m[ligne.substr(0, p)] = ligne.substr(p + 1);
    }
    return m;
  }();
  return valeurs;
}

// Runs f and returns the text of the EMathMultiPrec it throws, or "(rien)" when it throws nothing,
// so one string comparison checks both the refusal and its wording. An exception of an unrelated
// type passes through to the test framework.
template <class F>
std::string Message(F f) {
  try {
    f();
  } catch (const EMathMultiPrec& e) {
    return e.Message;
  }
  return "(rien)";
}

// True when b divides a.
bool Divise(const TMultiPrec& a, const TMultiPrec& b) {
  TMultiPrec q, r;
  q.DivisionEntiere(a, b, r);
  return r.Signe() == 0;
}

// The first digit is drawn from 1 to 9, so the number has exactly n digits for n >= 1 and is never
// zero, which lets callers divide by it. With a fixed seed, std::mt19937_64 gives the same digits
// on every run.
std::string ChiffresAuHasard(std::mt19937_64& g, int n) {
  std::string s(1, static_cast<char>('1' + g() % 9));
  while (static_cast<int>(s.size()) < n) s += static_cast<char>('0' + g() % 10);
  return s;
}

}  // namespace

TEST(Factorielle, ValeursExactes) {
  const struct { int64_t n; const char* valeur; } cas[] = {
      {0, "1"}, {1, "1"}, {2, "2"}, {5, "120"}, {13, "6227020800"},
      {20, "2432902008176640000"},
      {100, "93326215443944152681699238856266700490715968264381621468592963895217599993229915608941463976156518286253697920827223758251185210916864000000000000000000000000"},
  };
  for (const auto& c : cas) {
    TMultiPrec x;
    x.CreateFactorielle(c.n);
    EXPECT_EQ(x.VersChaine(), c.valeur) << c.n;
  }
  std::string f100 = TMultiPrec::NewFactorielle(100)->VersChaine();
  EXPECT_EQ(f100.size(), 158u);
  // Trailing zeros are the characters after the last non-zero digit. 100! has 24 of them, one per
  // factor 5: 100/5 + 100/25 = 20 + 4.
  EXPECT_EQ(f100.size() - f100.find_last_not_of('0') - 1, 24u);

  auto f1000 = TMultiPrec::NewFactorielle(1000);
  std::string s = f1000->VersChaine();
  EXPECT_EQ(s.size(), 2568u);
  EXPECT_EQ(s, Valeurs().at("Factorielle 1000"));
  EXPECT_TRUE(f1000->EstEntier());
  // 1000! / 999! = 1000
  TMultiPrec q, r;
  q.DivisionEntiere(*f1000, *TMultiPrec::NewFactorielle(999), r);
  EXPECT_EQ(q.VersChaine(), "1000");
  EXPECT_EQ(r.Signe(), 0);
}

TEST(Factorielle, NegatifEtReexecution) {
  // x starts with a value and a non-default-looking ModeAngle of 1, so that the checks below can
  // tell that neither a refused factorial nor a successful one resets that setting.
  TMultiPrec x = N("7");
  x.ModeAngle = 1;
  EXPECT_EQ(Message([&] { x.CreateFactorielle(-1); }), "Factorielle d'un nombre négatif");
  EXPECT_EQ(x.ModeAngle, 1);
  x.CreateFactorielle(6);
  EXPECT_EQ(x.VersChaine(), "720");
  EXPECT_EQ(x.ModeAngle, 1);
  EXPECT_THROW(TMultiPrec::NewFactorielle(-5), EMathMultiPrec);
}

TEST(Factorielle, UnPollEtUnPassageDeMessagesParMultiplication) {
  // The counters must exist before the calculation starts. The exact count of nine also shows that
  // multiplications this small add no polls of their own to the one made per factor.
  CrochetsAuSeuil c;
  TMultiPrec x;
  x.CreateFactorielle(10);  // 10 x 9 x ... x 1: nine multiplications
  EXPECT_EQ(x.VersChaine(), "3628800");
  EXPECT_EQ(c.polls, 9);
  EXPECT_EQ(c.messages, 9);
}

TEST(Combinaisons, ValeursExactes) {
  // A p outside 0..n, or a negative n, gives 0 rather than an error. The later rows go from
  // 999999999, the largest n that fits one group of nine digits, to values of n whose running
  // product no longer fits 64 bits: 10^12 (10^12 - 1) is already near 10^24.
  const struct { int64_t n, p; const char* valeur; } cas[] = {
      {5, 2, "10"}, {5, 3, "10"}, {5, 0, "1"}, {5, 5, "1"}, {0, 0, "1"}, {5, 6, "0"},
      {5, -1, "0"}, {-3, 2, "0"}, {-3, -5, "0"}, {1, 1, "1"}, {7, 1, "7"},
      {50, 25, "126410606437752"},
      {100, 50, "100891344545564193334812497256"},
      {999999999, 3, "166666665666666668499999999"},
      {2000000000, 2, "1999999999000000000"},
      {1000000000000, 2, "499999999999500000000000"},
      {10000000000, 3, "166666666616666666670000000000"},
      {1000000000000000, 4, "41666666666666416666666666667124999999999999750000000000000"},
  };
  for (const auto& c : cas) {
    TMultiPrec x;
    x.CreateCombinaisons(c.n, c.p);
    EXPECT_EQ(x.VersChaine(), c.valeur) << c.n << " " << c.p;
  }
  EXPECT_EQ(TMultiPrec::NewCombinaisons(1000, 500)->VersChaine(), Valeurs().at("Combinaisons 1000 500"));
}

TEST(Combinaisons, SymetrieEtRegleDePascal) {
  std::mt19937_64 g(1234);
  for (int k = 0; k < 40; ++k) {
    int64_t n = 2 + static_cast<int64_t>(g() % 400);
    // n lies in 2..401 and p in 1..n - 1, so the modulus is at least 1 and both terms of Pascal's
    // rule stay in range. The smallest case is C(2, 1) = C(1, 0) + C(1, 1) = 2.
    int64_t p = 1 + static_cast<int64_t>(g() % static_cast<uint64_t>(n - 1));
    auto c = TMultiPrec::NewCombinaisons(n, p);
    EXPECT_EQ(c->Compare(*TMultiPrec::NewCombinaisons(n, n - p)), 0) << n << " " << p;
    TMultiPrec somme;
    somme.Ajoute(*TMultiPrec::NewCombinaisons(n - 1, p - 1), *TMultiPrec::NewCombinaisons(n - 1, p));
    EXPECT_EQ(c->Compare(somme), 0) << n << " " << p;
  }
}

TEST(Combinaisons, MemesPollsQueLesOperationsDeLaBibliotheque) {
  // The same loop written with Multiplie and DivisionEntiere; C(10^8, 9000)
  // passes 4096 groups (about 40300 digits), where the products and the
  // divisions poll as they read the groups.
  const struct { int64_t n, p; } cas[] = {{300, 120}, {100000000, 9000}};
  for (const auto& c : cas) {
    CrochetsAuSeuil attendu;
    TMultiPrec r = N("1"), f, i, reste;
    for (int64_t k = 1; k <= c.p; ++k) {
      // After step k, r is C(n, k), so each division is exact and the order, multiply then divide,
      // matters. For C(5, 2): 1 x 5 / 1 = 5, then 5 x 4 / 2 = 10.
      f = N(std::to_string(c.n - k + 1));
      i = N(std::to_string(k));
      r.Multiplie(r, f);
      r.DivisionEntiere(r, i, reste);
    }
    int64_t polls = attendu.polls, messages = attendu.messages;
    // The same hook object observes both calculations, so its counts are saved and set back to
    // zero before the second one; otherwise they would add up.
    attendu.polls = attendu.messages = 0;
    TMultiPrec x;
    x.CreateCombinaisons(c.n, c.p);
    EXPECT_EQ(x.Compare(r), 0) << c.n;
    // Keeps the comparison below from passing as 0 == 0.
    EXPECT_GT(polls, 0);
    EXPECT_EQ(attendu.polls, polls) << c.n;
    EXPECT_EQ(attendu.messages, messages) << c.n;
  }
}

TEST(Partitions, ValeursExactes) {
  const char* petits[] = {"1", "2", "5", "15", "52", "203", "877", "4140", "21147", "115975"};
  for (int32_t n = 1; n <= 10; ++n) {
    TMultiPrec x;
    x.CreatePartitions(n);
    EXPECT_EQ(x.VersChaine(), petits[n - 1]) << n;
  }
  EXPECT_EQ(TMultiPrec::NewPartitions(20)->VersChaine(), "51724158235372");
  std::string b100 = TMultiPrec::NewPartitions(100)->VersChaine();
  EXPECT_EQ(b100.size(), 116u);
  EXPECT_EQ(b100, "47585391276764833658790768841387207826363669686825611466616334637559114497892442622672724044217756306953557882560751");
  EXPECT_EQ(TMultiPrec::NewPartitions(300)->VersChaine(), Valeurs().at("Partitions 300"));
}

TEST(Partitions, RefusEtPolls) {
  // The space at the end belongs to the message and is compared too.
  const std::string msg = "Le nombre doit être naturel non nul ";
  TMultiPrec x = N("3");
  x.ModeAngle = 1;
  EXPECT_EQ(Message([&] { x.CreatePartitions(0); }), msg);
  EXPECT_EQ(Message([&] { x.CreatePartitions(-1); }), msg);
  EXPECT_EQ(x.ModeAngle, 1);
  CrochetsAuSeuil c;
  x.CreatePartitions(30);  // (30 - 2)(30 - 1) / 2 inner steps
  EXPECT_EQ(x.VersChaine(), "846749014511809332450147");
  EXPECT_EQ(c.polls, 406);
  EXPECT_EQ(c.messages, 406);
}

TEST(PGCD, CasSimplesEtErreurs) {
  // The gcd is positive whatever the signs, and the lcm takes the sign of the product, which keeps
  // gcd x lcm = a x b: for -12 and 18, 6 x -36 = -216. A single zero operand gives the other's
  // absolute value as gcd and 0 as lcm.
  const struct { const char *a, *b, *pgcd, *ppcm; } cas[] = {
      {"12", "18", "6", "36"}, {"-12", "18", "6", "-36"}, {"12", "-18", "6", "-36"},
      {"-12", "-18", "6", "36"}, {"0", "-5", "5", "0"}, {"7", "0", "7", "0"},
      {"4", "6", "2", "12"}, {"-4", "6", "2", "-12"}, {"0", "5", "5", "0"},
      {"17", "17", "17", "17"}, {"1000000007", "1000000009", "1", "1000000016000000063"},
  };
  for (const auto& c : cas) {
    TMultiPrec g, m;
    g.PGCD(N(c.a), N(c.b));
    m.PPCM(N(c.a), N(c.b));
    EXPECT_EQ(g.VersChaine(), c.pgcd) << c.a << " " << c.b;
    EXPECT_EQ(m.VersChaine(), c.ppcm) << c.a << " " << c.b;
  }
  TMultiPrec x, u, v;
  EXPECT_EQ(Message([&] { x.PGCD(N("0"), N("0")); }), "PGCD de deux nombres nuls");
  EXPECT_EQ(Message([&] { x.PGCD(N("1,5"), N("3")); }), "Opérande non entier dans un calcul de PGCD");
  EXPECT_EQ(Message([&] { x.PGCD(N("3"), N("0,5")); }), "Opérande non entier dans un calcul de PGCD");
  // A zero operand must not shortcut the integer check on the other one.
  EXPECT_EQ(Message([&] { x.PGCD(N("0"), N("0,5")); }), "Opérande non entier dans un calcul de PGCD");
  EXPECT_EQ(Message([&] { x.Bezout(N("0"), N("0"), u, v); }), "PGCD de deux nombres nuls");
  EXPECT_EQ(Message([&] { x.Bezout(N("2,5"), N("5"), u, v); }), "Opérande non entier dans un calcul de PGCD");
  // PPCM reports one message of its own for two zeros and for a non-integer operand, where PGCD
  // distinguishes the two.
  EXPECT_EQ(Message([&] { x.PPCM(N("0"), N("0")); }), "Calcul de ppcm impossible");
  EXPECT_EQ(Message([&] { x.PPCM(N("1,5"), N("3")); }), "Calcul de ppcm impossible");
}

TEST(PGCD, OperandesDePlusieursGroupes) {
  std::mt19937_64 gen(42);
  for (int k = 0; k < 12; ++k) {
    // The shared factor g has 5 to 44 digits and each cofactor 1 to 60, so the operands reach
    // about 104 digits.
    TMultiPrec g = N(ChiffresAuHasard(gen, 5 + static_cast<int>(gen() % 40)));
    TMultiPrec a, b;
    a.Multiplie(g, N(ChiffresAuHasard(gen, 1 + static_cast<int>(gen() % 60))));
    b.Multiplie(g, N(ChiffresAuHasard(gen, 1 + static_cast<int>(gen() % 60))));
    // Over the twelve rounds the two conditions give all four sign pairs: k = 0 negates b, k = 1
    // negates a, k = 2 neither, k = 3 both.
    if (k % 2) a.Oppose(a);
    if (k % 3 == 0) b.Oppose(b);
    TMultiPrec d, m, qa, qb, r, un = N("1");
    d.PGCD(a, b);
    m.PPCM(a, b);
    // A fatal check, because the lines below divide by d.
    ASSERT_GT(d.Signe(), 0);
    EXPECT_TRUE(Divise(a, d));
    EXPECT_TRUE(Divise(b, d));
    // Only divisibility is checked, not equality with g: the random cofactors can share a factor,
    // which makes the gcd a larger multiple of g.
    EXPECT_TRUE(Divise(d, g));
    qa.DivisionEntiere(a, d, r);
    qb.DivisionEntiere(b, d, r);
    r.PGCD(qa, qb);
    EXPECT_EQ(r.Compare(un), 0) << "a / pgcd and b / pgcd are coprime";
    TMultiPrec ab, dm;
    ab.Multiplie(a, b);
    dm.Multiplie(d, m);
    EXPECT_EQ(ab.Compare(dm), 0);
  }
}

TEST(Bezout, CasDeReference) {
  // Bezout coefficients are not unique, so these rows fix the pair chosen. For 240 and 46, 240 x
  // -9 + 46 x 47 = -2160 + 2162 = 2, though 14 and -73 would satisfy the identity as well.
  const struct { const char *a, *b, *d, *u, *v; } cas[] = {
      {"240", "46", "2", "-9", "47"}, {"-240", "46", "2", "9", "47"},
      {"46", "240", "2", "47", "-9"}, {"12", "-18", "6", "-1", "-1"},
      {"5", "5", "5", "0", "1"},      {"0", "-7", "7", "0", "-1"},
      {"-7", "0", "7", "-1", "0"},    {"0", "7", "7", "0", "1"},
      {"7", "0", "7", "1", "0"},
  };
  for (const auto& c : cas) {
    TMultiPrec d, u, v;
    d.Bezout(N(c.a), N(c.b), u, v);
    EXPECT_EQ(d.VersChaine(), c.d) << c.a << " " << c.b;
    EXPECT_EQ(u.VersChaine(), c.u) << c.a << " " << c.b;
    EXPECT_EQ(v.VersChaine(), c.v) << c.a << " " << c.b;
  }
  // The number called on may be an operand.
  TMultiPrec a = N("240"), u, v;
  a.Bezout(a, N("46"), u, v);
  EXPECT_EQ(a.VersChaine(), "2");
  EXPECT_EQ(u.VersChaine(), "-9");
}

TEST(Bezout, IdentiteSurDesOperandesAuHasard) {
  std::mt19937_64 gen(7);
  for (int k = 0; k < 8; ++k) {
    TMultiPrec g = N(ChiffresAuHasard(gen, 1 + static_cast<int>(gen() % 30)));
    TMultiPrec a0, b0;
    a0.Multiplie(g, N(ChiffresAuHasard(gen, 1 + static_cast<int>(gen() % 50))));
    b0.Multiplie(g, N(ChiffresAuHasard(gen, 1 + static_cast<int>(gen() % 50))));
    // The two low bits of signes choose which operand is negated, so each pair of magnitudes goes
    // through all four sign combinations. The copies leave a0 and b0 positive for the next turn.
    for (int signes = 0; signes < 4; ++signes) {
      TMultiPrec a = a0, b = b0;
      if (signes & 1) a.Oppose(a);
      if (signes & 2) b.Oppose(b);
      TMultiPrec d, u, v, pgcd, ua, vb, somme;
      d.Bezout(a, b, u, v);
      pgcd.PGCD(a, b);
      EXPECT_EQ(d.Compare(pgcd), 0);
      ua.Multiplie(u, a);
      vb.Multiplie(v, b);
      somme.Ajoute(ua, vb);
      EXPECT_EQ(somme.Compare(d), 0) << k << " " << signes;
    }
  }
}

TEST(Abandon, LesCalculsLongsSArretentEtLeNombreResteVivant) {
  struct Cas {
    const char* nom;
    std::function<void(TMultiPrec&)> calcul;
  };
  // Each calculation must need at least 2000 polls, or it finishes before the threshold and the
  // test reports it as not abandoned.
  const Cas cas[] = {
      {"100000!", [](TMultiPrec& x) { x.CreateFactorielle(100000); }},
      {"B(2000)", [](TMultiPrec& x) { x.CreatePartitions(2000); }},
      {"C(100000, 50000)", [](TMultiPrec& x) { x.CreateCombinaisons(100000, 50000); }},
      {"1000000000000! (factors of two groups)", [](TMultiPrec& x) { x.CreateFactorielle(1000000000000); }},
  };
  for (const auto& c : cas) {
    TMultiPrec x = N("123");
    x.ModeAngle = 1;
    {
      // The inner block ends the life of these hooks before the 5! below, which checks that x is
      // still usable after the abandon.
      CrochetsAuSeuil crochets(2000);
      try {
        c.calcul(x);
        ADD_FAILURE() << c.nom << " was not abandoned";
      } catch (const EStopCalcul& e) {
        EXPECT_EQ(e.Message, "Abandon du calcul");
      }
      // Exactly 2000 means that the exception left at the poll that raised it, with no further
      // polling on the way out.
      EXPECT_EQ(crochets.polls, 2000) << c.nom;
    }
    EXPECT_EQ(x.ModeAngle, 1) << c.nom;
    x.CreateFactorielle(5);
    EXPECT_EQ(x.VersChaine(), "120") << c.nom;
  }
}

// gcd(F(n + 1), F(n)) of Fibonacci numbers takes n - 1 Euclid steps, each
// with a one-group quotient (1, the last 2), whose division and products poll
// nothing: one poll per step, and an abandon at any poll ends it there with
// the results as they were.
TEST(Abandon, PGCDEtBezoutSondentAChaqueEtape) {
  const int n = 5000;
  // Each turn moves the pair one place along, so after n turns a is F(5001) and b is F(5000). On a
  // small scale, gcd(F(5), F(4)) = gcd(5, 3) leaves remainders 2, 1, 0: three steps for n = 4.
  TMultiPrec a = N("1"), b = N("0");  // F(k + 1), F(k)
  for (int k = 0; k < n; ++k) {
    TMultiPrec t;
    t.Ajoute(a, b);
    b = a;
    a = t;
  }
  ASSERT_EQ(b.OrdreDeGrandeur(), 1045);  // F(5000)
  for (const bool bezout : {false, true}) {
    auto calcul = [&](TMultiPrec& d, TMultiPrec& u, TMultiPrec& v) {
      if (bezout)
        d.Bezout(a, b, u, v);
      else
        d.PGCD(a, b);
    };
    {
      CrochetsAuAppel h;
      TMultiPrec d, u, v;
      calcul(d, u, v);
      EXPECT_EQ(d.VersChaine(), "1");
      EXPECT_EQ(h.sondages, n - 1) << bezout;
      EXPECT_EQ(h.messages, 0);
      // The identity is checked after the counters have been read, since products of numbers this
      // long can poll too.
      if (bezout) {
        TMultiPrec ua, vb;
        ua.Multiplie(u, a);
        vb.Multiplie(v, b);
        ua.Ajoute(ua, vb);
        EXPECT_EQ(ua.VersChaine(), "1");
      }
    }
    // Stops at the first poll, midway and at the last one, where nearly all the work is done and
    // the results must still be untouched.
    for (const int64_t stop : {int64_t{1}, int64_t{2500}, int64_t{n - 1}}) {
      CrochetsAuAppel h(stop);
      TMultiPrec d = N("9"), u = N("8"), v = N("7");
      EXPECT_THROW(calcul(d, u, v), EStopCalcul);
      EXPECT_EQ(h.sondages, stop) << bezout;
      // Joining the three values checks them at once. With PGCD, u and v are not passed, so only d
      // is really tested there.
      EXPECT_EQ(d.VersChaine() + u.VersChaine() + v.VersChaine(), "987");
    }
  }
}

TEST(Abandon, PasseSansChangementParLePPCMEtLesCombinaisons) {
  TMultiPrec x;
  // With a threshold of 1 the first poll abandons. PPCM has its own message for bad operands, but
  // the stop must come out as EStopCalcul and not be turned into that error.
  CrochetsAuSeuil crochets(1);
  // Multiplying by a two-group number polls once.
  EXPECT_THROW(x.PPCM(N("123456789123456789"), N("987654321987654321")), EStopCalcul);
  EXPECT_THROW(x.CreateCombinaisons(1000000000000, 3), EStopCalcul);
}
