// The fast kernels of e^x, sin and cos, ln, arctan and arcsin, against values computed
// independently (tests/data/noyaux_reference.txt), at 0 to 5000 decimals, on
// one-group and full-length arguments and near the ends of their ranges.
#include <fstream>
#include <sstream>

#include "Multiprecision_Rapide.h"
#include "OutilsTranscendantes.h"

using namespace transc_test;

namespace {

bool Calcule(const std::string& f, TMultiPrec& r, const TMultiPrec& x, int32_t p) {
  if (f == "exp") return rapide::Exp(r, x, p);
  if (f == "sin") return rapide::SinCos(&r, nullptr, x, p);
  if (f == "cos") return rapide::SinCos(nullptr, &r, x, p);
  if (f == "ln") return rapide::Ln(r, x, p);
  if (f == "atan") return rapide::ArcTan(r, x, p);
  if (f == "asin") return rapide::ArcSin(r, x, p);
  return false;
}

}  // namespace

TEST(Rapide, ValeursDeReference) {
  std::ifstream in(std::string(NUMERELLE_TEST_DATA) + "/noyaux_reference.txt");
  ASSERT_TRUE(in);
  std::string ligne;
  int cas = 0;
  while (std::getline(in, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream l(ligne);
    std::string f, x, attendu;
    int32_t p = 0;
    l >> f >> p >> x >> attendu;
    TMultiPrec r;
    ASSERT_TRUE(Calcule(f, r, Nb(x), p)) << f << " " << x.substr(0, 20) << " at " << p;
    EXPECT_EQ(r.Compare(Nb(attendu)), 0)
        << f << " " << x.substr(0, 20) << "... at " << p << ": " << Txt(r).substr(0, 60);
    ++cas;
  }
  EXPECT_EQ(cas, 100);
}

// Both values of one call agree with the calls for each.
TEST(Rapide, SinusEtCosinusEnsemble) {
  const TMultiPrec x = Nb("-2.718281828459045235360287471352662497757");
  TMultiPrec s, c, s1, c1;
  ASSERT_TRUE(rapide::SinCos(&s, &c, x, 300));
  rapide::SinCos(&s1, nullptr, x, 300);
  rapide::SinCos(nullptr, &c1, x, 300);
  EXPECT_EQ(s.Compare(s1), 0);
  EXPECT_EQ(c.Compare(c1), 0);
}

// Outside its range, or with a negative count, a kernel declines and leaves
// its result alone.
TEST(Rapide, HorsDomaine) {
  struct Cas {
    const char* f;
    const char* x;
    int32_t p;
  } cas[] = {
      {"exp", "4", 10},     {"exp", "-4", 10},   {"exp", "1000000000000", 10},
      {"sin", "4", 10},     {"cos", "-4.5", 10}, {"ln", "0.4999999999", 10},
      {"ln", "2.0000000001", 10}, {"ln", "0", 10}, {"ln", "-1", 10},
      {"atan", "1e4600", 10}, {"asin", "1", 10}, {"asin", "-1", 10},
      {"asin", "1.0000000001", 10}, {"exp", "1", -1},
      {"ln", "1.5", -2},
  };
  for (const auto& c : cas) {
    TMultiPrec r = Nb("7");
    EXPECT_FALSE(Calcule(c.f, r, Nb(c.x), c.p)) << c.f << " " << c.x;
    EXPECT_EQ(r.Compare(Nb("7")), 0);
  }
}

// The abandon reaches the caller from inside each kernel.
TEST(Rapide, Abandon) {
  for (const char* f : {"exp", "sin", "ln", "atan"}) {
    const TMultiPrec x = Nb("0.7071067811865475244008443621048490392848359376884740365883398689");
    EXPECT_EQ(AbandonAuMilieu([&] {
                TMultiPrec r;
                Calcule(f, r, x, 1000);
              }),
              "EStopCalcul: Abandon du calcul")
        << f;
  }
}
