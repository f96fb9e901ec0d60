// Every operation that takes a count of decimals, against the digits of
// tests/data/chiffres_fonctions.txt (computed independently, by
// tests/genere_chiffres_fonctions.py), compared exactly as grouped text.
#include "OutilsTranscendantes.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

using namespace transc_test;

namespace {

// One row of the table. Table fills it from a brace list, so the order of these fields is part of
// the contract: moving one here without changing that list would put values in the wrong place or
// stop the build.
struct Ligne {
  int Numero;  // in the file
  std::string Fonction;
  int32_t Mode;  // ModeAngle of the result: 0 radians, 1 degrees
  std::vector<std::string> Arguments;
  int32_t Decimales;
  std::string Attendu;
};

// Splits with std::getline, which drops an empty last field: "a;b;" gives two fields and "" gives
// none, while "a;;b" keeps its empty middle one. A row whose expected text is empty therefore has
// four fields and is refused by Table.
std::vector<std::string> Decoupe(const std::string& s, char sep) {
  std::vector<std::string> champs;
  std::stringstream flux(s);
  std::string c;
  while (std::getline(flux, c, sep)) champs.push_back(c);
  return champs;
}

// The file is read at the first call and the rows are then shared by all the tests of this
// program. A file that cannot be opened gives an empty table, not an error, which is why Complete
// checks for that first.
const std::vector<Ligne>& Table() {
  static const std::vector<Ligne> lignes = [] {
    std::vector<Ligne> t;
    std::ifstream f(std::string(NUMERELLE_TEST_DATA) + "/chiffres_fonctions.txt");
    std::string l;
    // The count advances in the loop header, so skipped comment and blank lines are counted too
    // and Numero is the true line of the file.
    for (int numero = 1; std::getline(f, l); ++numero) {
      if (l.empty() || l[0] == '#') continue;
      const auto c = Decoupe(l, '\t');
      // This is a std::runtime_error thrown outside the try of Resultat, so a malformed row stops
      // the test instead of passing for a computed failure.
      if (c.size() != 5) throw std::runtime_error("malformed line " + std::to_string(numero));
      // Tabs separate the five fields and semicolons the arguments inside the third.
      t.push_back({numero, c[0], std::stoi(c[1]), Decoupe(c[2], ';'), std::stoi(c[3]), c[4]});
    }
    return t;
  }();
  return lignes;
}

// The operation of a row on its arguments, as the grouped text of the result.
using Calcul = std::function<std::string(const std::vector<TMultiPrec>&, int32_t n, int32_t mode)>;
using Unaire = void (TMultiPrec::*)(const TMultiPrec&, int32_t);

// Adapts a member function of one argument to the common signature. The angle unit is set on the
// result before the call, because the operation reads it from the object it writes to.
Calcul Un(Unaire op) {
  return [op](const std::vector<TMultiPrec>& a, int32_t n, int32_t mode) {
    TMultiPrec r;
    r.ModeAngle = mode;
    (r.*op)(a.at(0), n);
    return r.VersChaineGroupee();
  };
}

// Binds each name used in the file to its call. Operations that take two arguments, or that work
// in place, have their own lambdas and ignore the mode.
const std::map<std::string, Calcul>& Operations() {
  using T = TMultiPrec;
  static const std::map<std::string, Calcul> ops = {
      {"Divise", [](const std::vector<T>& a, int32_t n, int32_t) {
         T r;
         r.Divise(a.at(0), a.at(1), n);
         return r.VersChaineGroupee();
       }},
      {"Inverse", Un(&T::Inverse)},
      {"Arrondit", [](const std::vector<T>& a, int32_t n, int32_t) {
         // Arrondit changes its own object, so the argument is copied first.
         T r(a.at(0));
         r.Arrondit(n);
         return r.VersChaineGroupee();
       }},
      // Keeps about n + 9 decimals: its value rounded to n.
      {"PuissanceEntiereArrondie", [](const std::vector<T>& a, int32_t n, int32_t) {
         T r;
         // Here the count of decimals comes before the exponent, which is the second argument read
         // as a 64-bit integer.
         r.PuissanceEntiereArrondie(a.at(0), n, a.at(1).VersEntier64());
         return r.VersChaineArrondie(n);
       }},
      {"RacineCarree", Un(&T::RacineCarree)},
      {"Exponentielle", Un(&T::Exponentielle)},
      {"ExponentielleSerie", Un(&T::ExponentielleSerie)},
      {"Ln", Un(&T::Ln)},
      {"LnSerie", Un(&T::LnSerie)},
      {"ArcTangente", Un(&T::ArcTangente)},
      {"ArcTangenteRadians", Un(&T::ArcTangenteRadians)},
      {"ArcTangenteSerie", Un(&T::ArcTangenteSerie)},
      {"ArcSinus", Un(&T::ArcSinus)},
      {"ArcSinusRadians", Un(&T::ArcSinusRadians)},
      {"ArcCosinus", Un(&T::ArcCosinus)},
      {"Sinus", Un(&T::Sinus)},
      {"Cosinus", Un(&T::Cosinus)},
      {"Tangente", Un(&T::Tangente)},
      {"SinusRadians", Un(&T::SinusRadians)},
      {"CosinusRadians", Un(&T::CosinusRadians)},
      {"TangenteRadians", Un(&T::TangenteRadians)},
      {"SinusSerie", Un(&T::SinusSerie)},
      {"CosinusSerie", Un(&T::CosinusSerie)},
      {"TangenteHyperbolique", Un(&T::TangenteHyperbolique)},
      {"SinusHyperbolique", Un(&T::SinusHyperbolique)},
      {"CosinusHyperbolique", Un(&T::CosinusHyperbolique)},
      {"ArcTangenteHyperbolique", Un(&T::ArcTangenteHyperbolique)},
      {"ArcSinusHyperbolique", Un(&T::ArcSinusHyperbolique)},
      {"ArcCosinusHyperbolique", Un(&T::ArcCosinusHyperbolique)},
      {"Puissance", [](const std::vector<T>& a, int32_t n, int32_t) {
         T r;
         r.Puissance(a.at(0), a.at(1), n, true);
         return r.VersChaineGroupee();
       }},
      {"PuissanceReelle", [](const std::vector<T>& a, int32_t n, int32_t) {
         T r;
         r.PuissanceReelle(a.at(0), a.at(1), n);
         return r.VersChaineGroupee();
       }},
      {"PuissanceReellePositive", [](const std::vector<T>& a, int32_t n, int32_t) {
         T r;
         r.PuissanceReellePositive(a.at(0), a.at(1), n);
         return r.VersChaineGroupee();
       }},
  };
  return ops;
}

std::string Description(const Ligne& l) {
  std::string s = "line " + std::to_string(l.Numero) + ": " + l.Fonction;
  if (l.Mode == 1) s += " (degrees)";
  s += " of";
  for (const auto& a : l.Arguments) s += " " + a;
  return s + " at " + std::to_string(l.Decimales) + " decimals";
}

// The result text of a row, or the message of its failure.
std::string Resultat(const Ligne& l) {
  // The arguments are built inside the try, so a refused argument also becomes text. A row can
  // expect an error by giving "failure: " and the message as its expected text.
  try {
    std::vector<TMultiPrec> a;
    for (const auto& s : l.Arguments) a.emplace_back(s);
    return Operations().at(l.Fonction)(a, l.Decimales, l.Mode);
  } catch (const Exception& e) {
    return "failure: " + e.Message;
  }
}

// Compares every row of `fonction` in angle mode `mode`; true when it had one.
bool VerifieLignes(const std::string& fonction, int32_t mode) {
  // Without this flag a target with no rows would compare nothing and pass.
  bool vue = false;
  for (const Ligne& l : Table()) {
    if (l.Fonction != fonction || l.Mode != mode) continue;
    vue = true;
    // EXPECT and not ASSERT, so one wrong row does not hide the others.
    EXPECT_EQ(Resultat(l), l.Attendu) << Description(l);
  }
  return vue;
}

// One parameter of the test below: an operation and the angle unit it is tested in.
struct Cible {
  const char* Fonction;
  int32_t Mode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Cible.
void PrintTo(const Cible& c, std::ostream* os) { *os << c.Fonction << (c.Mode ? "_degres" : ""); }

// The names listed twice are tested in radians and in degrees. Each name must also be a key of
// Operations, since Resultat looks it up with at().
const Cible Cibles[] = {
    {"Divise", 0},        {"Inverse", 0},      {"Arrondit", 0},
    {"PuissanceEntiereArrondie", 0},           {"RacineCarree", 0},
    {"Exponentielle", 0}, {"ExponentielleSerie", 0},
    {"Ln", 0},            {"LnSerie", 0},
    {"ArcTangente", 0},   {"ArcTangente", 1},  {"ArcTangenteRadians", 0}, {"ArcTangenteSerie", 0},
    {"ArcSinus", 0},      {"ArcSinus", 1},     {"ArcSinusRadians", 0},
    {"ArcCosinus", 0},    {"ArcCosinus", 1},
    {"Sinus", 0},         {"Sinus", 1},        {"SinusRadians", 0},   {"SinusSerie", 0},
    {"Cosinus", 0},       {"Cosinus", 1},      {"CosinusRadians", 0}, {"CosinusSerie", 0},
    {"Tangente", 0},      {"Tangente", 1},     {"TangenteRadians", 0},
    {"TangenteHyperbolique", 0}, {"SinusHyperbolique", 0}, {"CosinusHyperbolique", 0},
    {"ArcTangenteHyperbolique", 0}, {"ArcSinusHyperbolique", 0}, {"ArcCosinusHyperbolique", 0},
    {"Puissance", 0},     {"PuissanceReelle", 0}, {"PuissanceReellePositive", 0},
};

// The parameter interface supplies GetParam, so each Cible runs as a separate test.
class TableChiffres : public Transcendantes, public ::testing::WithParamInterface<Cible> {};
class TableChiffresFichier : public Transcendantes {};

}  // namespace

TEST_P(TableChiffres, Fonction) {
  EXPECT_TRUE(VerifieLignes(GetParam().Fonction, GetParam().Mode)) << "no row in the table";
}

INSTANTIATE_TEST_SUITE_P(Table, TableChiffres, ::testing::ValuesIn(Cibles),
                         [](const auto& info) {
                           // GoogleTest wants unique names made of letters, digits and
                           // underscores; the suffix separates Sinus from Sinus_degres.
                           return std::string(info.param.Fonction) +
                                  (info.param.Mode ? "_degres" : "");
                         });

// Every row names a tested operation, and each operation has rows at every
// count of decimals of the table.
TEST_F(TableChiffresFichier, Complete) {
  ASSERT_FALSE(Table().empty()) << "tests/data/chiffres_fonctions.txt missing or empty";
  std::set<std::pair<std::string, int32_t>> cibles;
  for (const Cible& c : Cibles) cibles.emplace(c.Fonction, c.Mode);
  std::set<std::tuple<std::string, int32_t, int32_t>> vues;
  for (const Ligne& l : Table()) {
    // VerifieLignes passes over rows that match no target, so a misspelt name or an unlisted mode
    // would go unnoticed without this check.
    EXPECT_TRUE(cibles.count({l.Fonction, l.Mode})) << Description(l);
    vues.emplace(l.Fonction, l.Mode, l.Decimales);
  }
  // 38 targets at 5 counts: 190 combinations must each have a row.
  for (const Cible& c : Cibles)
    for (int32_t n : {0, 3, 17, 50, 200})
      EXPECT_TRUE(vues.count({c.Fonction, c.Mode, n})) << c.Fonction << " " << c.Mode << " " << n;
}
