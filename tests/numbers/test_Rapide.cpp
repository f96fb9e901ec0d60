// The fast kernels of e^x, sin and cos, ln, arctan and arcsin, against values computed
// independently (tests/data/noyaux_reference.txt), at 0 to 5000 decimals, on
// one-group and full-length arguments and near the ends of their ranges.
#include <fstream>
#include <sstream>

#include "Multiprecision_Rapide.h"
#include "OutilsTranscendantes.h"

using namespace transc_test;

namespace {

bool Calcule(const std::string& f, TMultiPrec& r, const TMultiPrec& x, int32_t p,
             int64_t gardeMax = rapide::GardeMax) {
  if (f == "exp") return rapide::Exp(r, x, p, gardeMax);
  if (f == "sin") return rapide::SinCos(&r, nullptr, x, p, gardeMax);
  if (f == "cos") return rapide::SinCos(nullptr, &r, x, p, gardeMax);
  if (f == "ln") return rapide::Ln(r, x, p, gardeMax);
  if (f == "atan") return rapide::ArcTan(r, x, p, gardeMax);
  if (f == "asin") return rapide::ArcSin(r, x, p, gardeMax);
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

// A value within 10^-50 of a midpoint, at 0 decimals, with the kernels giving
// up after 4 guard groups (36 decimals) instead of 8192: f of g(t +- 10^-50)
// cut to 90 decimals, g the inverse of f and t the midpoint (0.5, 1.5 for
// e^x); mpmath gives f(x) - t = +-1.0e-50 on each. The argument holds more
// digits than 4 groups: the kernel goes on and decides. Cut to 36 decimals
// (f(x) - t = -2.8e-38 and -2.3e-37), the argument is whole at 4 groups and
// the rounding still undecided there: the kernel refuses. The same as
// sin(asin(0.5 + 10^-80000)), atan(tan(0.5 + 10^-80000)), asin(sin(0.5 -
// 10^-80000)) and cos(acos(0.5 - 10^-80000)) cut to 80040 decimals with 8192
// guard groups, which take seconds each.
TEST(Rapide, PresDUnMilieuAuDelaDeLaGardeMaximale) {
  const std::string Precision = "La calculatrice ne vous permet pas cette précision !";
  struct Cas {
    const char* f;
    const char* x;
    std::string attendu;
  } cas[] = {
      {"sin",
       "0.523598775598298873077107230546583814032861566562529183834541224566592917356644"
       "872253785422", "1"},
      {"sin",
       "0.523598775598298873077107230546583814032861566562506089823773639536012551405424"
       "793955559518", "0"},
      {"cos",
       "1.047197551196597746154214461093167628065723133125023726652931071587315285786459"
       "627060231989", "1"},
      {"cos",
       "1.047197551196597746154214461093167628065723133125046820663698656617895651737679"
       "705358457893", "0"},
      {"atan",
       "0.546302489843790513255179465780285383297551720179804230628195481181276348183014"
       "359311758571", "1"},
      {"atan",
       "0.546302489843790513255179465780285383297551720179778261699987290684538672853037"
       "272118602725", "0"},
      {"asin",
       "0.479425538604203000273287935215571388081803367940609451014235516852696163103640"
       "870506151191", "1"},
      {"asin",
       "0.479425538604203000273287935215571388081803367940591899362997709398373837471988"
       "793913111358", "0"},
      {"exp",
       "0.405465108108164381978013115464349136571990423462500864280680990810767337915580"
       "917934419094", "2"},
      {"exp",
       "0.405465108108164381978013115464349136571990423462487530947347657477434004582247"
       "584601085761", "1"},
      {"ln",
       "1.648721270700128146848650787814163571653776100710164498787786312922129507702093"
       "750268493057", "1"},
      {"ln",
       "1.648721270700128146848650787814163571653776100710131524362372310359192534686337"
       "466997059982", "0"},
      {"sin", "0.523598775598298873077107230546583814", Precision},
      {"atan", "0.546302489843790513255179465780285383", Precision},
  };
  for (const auto& c : cas) {
    TMultiPrec r;
    std::string obtenu;
    try {
      EXPECT_TRUE(Calcule(c.f, r, Nb(c.x), 0, 4));
      obtenu = Txt(r);
    } catch (const EMathMultiPrec& e) {
      obtenu = e.Message;
    }
    EXPECT_EQ(obtenu, c.attendu) << c.f << " " << c.x;
  }
}

namespace {

class SeriesRapides : public Transcendantes {};

using Membre = void (TMultiPrec::*)(const TMultiPrec&, int32_t);

// A member on x at n decimals, and a value or a message.
struct Appel {
  Membre f;
  const char* x;
  int32_t n;
  const char* attendu;
};

}  // namespace

// The members that the kernels serve, with a negative count: a value within
// 10^(-n)/2 of the function (mpmath's values to 10 digits); outside the
// kernels' ranges, their failures.
TEST_F(SeriesRapides, CompteNegatifEtHorsDomaine) {
  using T = TMultiPrec;
  const Appel proches[] = {
      {&T::ExponentielleSerie, "0.5", -1, "1.6487212707"},
      {&T::ExponentielleSerie, "-0.9", -3, "0.4065696597"},
      {&T::LnSerie, "1.5", -1, "0.4054651081"},
      {&T::LnSerie, "0.5", -2, "-0.6931471806"},
      {&T::ArcTangenteSerie, "0.3", -1, "0.2914567945"},
      {&T::SinusSerie, "2", -1, "0.9092974268"},
      {&T::CosinusSerie, "2", -1, "-0.4161468365"},
      {&T::SinusRadians, "2", -1, "0.9092974268"},
      {&T::CosinusRadians, "-1.5", -2, "0.0707372017"},
      {&T::ArcTangenteRadians, "3", -1, "1.2490457724"},
      {&T::ArcTangenteRadians, "-0.3", -1, "-0.2914567945"},
      {&T::ArcSinusRadians, "0.7", -1, "0.7753974966"},
  };
  for (const auto& c : proches) {
    TMultiPrec r;
    (r.*c.f)(Nb(c.x), c.n);
    EXPECT_LE(EcartUnites(r, Nb(c.attendu), c.n), 0.5L) << c.x << " at " << c.n << ": " << Txt(r);
  }
  const Appel refus[] = {
      {&T::ExponentielleSerie, "4", 10, "Calcul d'exponentielle impossible"},
      {&T::ExponentielleSerie, "1.5", -1, "Calcul d'exponentielle impossible"},
      {&T::LnSerie, "2.5", 10, "Calcul de logarithme impossible"},
      {&T::LnSerie, "0.4", -1, "Calcul de logarithme impossible"},
      {&T::ArcTangenteSerie, "1E4600", 10, "Calcul d'Arctangente impossible"},
      {&T::SinusSerie, "4", 10, "Calcul de sinus impossible: nombre trop grand !"},
      {&T::CosinusSerie, "-5", 10, "Calcul de cosinus impossible: nombre trop grand !"},
  };
  for (const auto& c : refus) {
    TMultiPrec r = Nb("7");
    EXPECT_EQ(Message([&] { (r.*c.f)(Nb(c.x), c.n); }), c.attendu) << c.x << " at " << c.n;
  }
}

// Beyond the kernel's 500 integer groups the arctangent is +-pi/2 - arctan(1/a):
// pi/2 itself at 50 and 1000 decimals for +-10^4600.
TEST_F(SeriesRapides, ArcTangenteAuDelaDe500GroupesEntiers) {
  for (const char* x : {"1E4600", "-1E4600"}) {
    for (int32_t n : {50, 1000}) {
      TMultiPrec demiPi;
      demiPi.Multiplie(Ref("pi"), Nb(x[0] == '-' ? "-0.5" : "0.5"));
      demiPi.Arrondit(n);
      TMultiPrec r;
      r.ArcTangente(Nb(x), n);
      EXPECT_EQ(r.Compare(demiPi), 0) << x << " at " << n;
    }
  }
}
