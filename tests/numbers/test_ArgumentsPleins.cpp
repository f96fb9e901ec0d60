// Every function key's operation on full-length arguments (as many decimals as
// the working precision, as after another key) at 50, 1000 and 5000 decimals,
// near 1, tiny and large, near the poles of the tangent and in degrees,
// against values computed independently
// (tests/data/fonctions_pleines_reference.txt).
#include <fstream>
#include <map>
#include <sstream>

#include "OutilsTranscendantes.h"

using namespace transc_test;

namespace {

class ArgumentsPleins : public Transcendantes {};

using Operation = void (TMultiPrec::*)(const TMultiPrec&, int32_t);

const std::map<std::string, Operation>& Operations() {
  static const std::map<std::string, Operation> ops = {
      {"exp", &TMultiPrec::Exponentielle},
      {"ln", &TMultiPrec::Ln},
      {"sin", &TMultiPrec::Sinus},
      {"cos", &TMultiPrec::Cosinus},
      {"tan", &TMultiPrec::Tangente},
      {"atan", &TMultiPrec::ArcTangente},
      {"asin", &TMultiPrec::ArcSinus},
      {"acos", &TMultiPrec::ArcCosinus},
      {"sinh", &TMultiPrec::SinusHyperbolique},
      {"cosh", &TMultiPrec::CosinusHyperbolique},
      {"tanh", &TMultiPrec::TangenteHyperbolique},
      {"asinh", &TMultiPrec::ArcSinusHyperbolique},
      {"atanh", &TMultiPrec::ArcTangenteHyperbolique},
      {"acosh", &TMultiPrec::ArcCosinusHyperbolique},
      {"sqrt", &TMultiPrec::RacineCarree},
  };
  return ops;
}

}  // namespace

TEST_F(ArgumentsPleins, ValeursDeReference) {
  std::ifstream in(std::string(NUMERELLE_TEST_DATA) + "/fonctions_pleines_reference.txt");
  ASSERT_TRUE(in);
  std::map<std::string, TMultiPrec> args;
  // A named argument, "-name" for its opposite, or a number.
  auto argument = [&](const std::string& t) {
    const bool moins = t[0] == '-';
    const auto it = args.find(moins ? t.substr(1) : t);
    if (it == args.end()) return Nb(t);
    TMultiPrec x(it->second);
    if (moins) x.Oppose(x);
    return x;
  };
  std::string ligne;
  int cas = 0;
  while (std::getline(in, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream l(ligne);
    std::string f;
    l >> f;
    if (f == "arg") {
      std::string nom, texte;
      l >> nom >> texte;
      args.emplace(nom, Nb(texte));
      continue;
    }
    int32_t n = 0;
    std::string x, y, attendu;
    l >> n >> x;
    if (f == "pow") l >> y;
    l >> attendu;
    ++cas;
    TMultiPrec r;
    // "sind", "atand"...: the function in degrees.
    const bool degres = f.size() > 3 && f.back() == 'd' && f != "sqrt";
    if (degres) r.ModeAngle = 1;
    try {
      if (f == "pow")
        r.Puissance(argument(x), argument(y), n, true);
      else
        (r.*Operations().at(degres ? f.substr(0, f.size() - 1) : f))(argument(x), n);
    } catch (const Exception& e) {
      ADD_FAILURE() << f << " " << x << " " << y << " at " << n << ": " << e.Message;
      continue;
    }
    EXPECT_EQ(r.Compare(Nb(attendu)), 0)
        << f << " " << x << " " << y << " at " << n << ": " << Txt(r).substr(0, 70) << "...";
  }
  EXPECT_EQ(cas, 164);
}
