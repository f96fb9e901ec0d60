/*
 * Binds the text of each operator and function to its calculation through one constant table.
 * Small adapters give the library's differing methods the single TCalcul signature, so a caller
 * can run a row without knowing which operation it holds. Lookups by atom text use a hash index,
 * those by key Tag scan the table; both return pointers into it, valid for the whole run, or null.
 */
#include "MPFonctions.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

using M = TMultiPrec;

// Sum that stops at INT32_MAX instead of overflowing: n = 2147483640 with k = 18 gives 2147483647.
// k must not be negative, or the subtraction itself would overflow.
int32_t Plus(int32_t n, int32_t k) { return n > INT32_MAX - k ? INT32_MAX : n + k; }

template <void (M::*Op)(const M&)>
void Exacte(M& R, const M& A, const M&, int32_t, bool) {
  (R.*Op)(A);
}
template <void (M::*Op)(const M&, int32_t)>
void Arrondie(M& R, const M& A, const M&, int32_t n, bool) {
  (R.*Op)(A, n);
}
template <void (M::*Op)(const M&, const M&)>
void ExacteBinaire(M& R, const M& A, const M& B, int32_t, bool) {
  (R.*Op)(A, B);
}

void Divise(M& R, const M& A, const M& B, int32_t n, bool) { R.Divise(A, B, n); }

void Puissance(M& R, const M& A, const M& B, int32_t n, bool ForceReel) {
  R.Puissance(A, B, n, ForceReel);
}

// A times 10 to the power B, the power to 18 more decimals.
void Exposant(M& R, const M& A, const M& B, int32_t n, bool) {
  // The power is built in t because R may be A, which is still needed for the product. 3 E 2 makes
  // t = 100, then R = 300.
  M t("10");
  t.Puissance(t, B, Plus(n, 18), false);
  R.Multiplie(t, A);
}

// Floor division: the quotient, and the remainder A - B * floor(A / B).
void Quotient(M& R, const M& A, const M& B, int32_t, bool) {
  M reste;
  R.DivisionEntiere(A, B, reste);
}
void Modulo(M& R, const M& A, const M& B, int32_t, bool) {
  // Both results go to locals, so R, which may be an operand, is written only after the division.
  // -7 mod 3 has quotient -3 and leaves 2.
  M quotient, reste;
  quotient.DivisionEntiere(A, B, reste);
  R = reste;
}

void Pgcd(M& R, const M& A, const M& B, int32_t, bool) {
  // The call requires the Bezout coefficients, but they are dropped here; only the divisor is
  // kept.
  M u, v;
  R.Bezout(A, B, u, v);
}

// The integer functions build their value apart, so that a failure leaves R
// unchanged.
void Combinaisons(M& R, const M& A, const M& B, int32_t, bool) {
  const int64_t n = A.VersEntier64();
  const int64_t p = B.VersEntier64();
  R.Affecte(*M::NewCombinaisons(n, p));
}
void Factorielle(M& R, const M& A, const M&, int32_t, bool) {
  R.Affecte(*M::NewFactorielle(A.VersEntier64()));
}
void Partitions(M& R, const M& A, const M&, int32_t, bool) {
  // A count beyond the 32-bit range fails with the integer conversion error.
  const int32_t n = StrToInt(IntToStr(A.VersEntier64()));
  R.Affecte(*M::NewPartitions(n));
}

using C = TClasse;
using G = TGenre;
// Rows with this Tag have no key: they are found by atom text, directly or through another row's
// Hyperbolique.
constexpr int32_t X = SansTouche;

// Atom texts must stay unique, and a Hyperbolique must equal another row's atom. In the algebraic
// column Tag 42 stands for both "*" and "frac", hence the separate operator and function searches.
// Within either search, and in the whole reverse Polish column, a Tag other than X must not
// repeat, since the first match wins.
const TFonctionMP Fonctions[] = {
    // atom, class, kind, operation, hyperbolic, algebraic key, reverse Polish key
    {"+", C::Additive, G::Exacte, ExacteBinaire<&M::Ajoute>, nullptr, 43, 43},
    {"-", C::Additive, G::Exacte, ExacteBinaire<&M::Soustrait>, nullptr, 45, 45},
    {"*", C::Multiplicative, G::Exacte, ExacteBinaire<&M::Multiplie>, nullptr, 42, 42},
    {"/", C::Multiplicative, G::Arrondie, Divise, nullptr, 47, 47},
    {"**", C::Puissance, G::Arrondie, Puissance, nullptr, 5, 8},
    {"%", C::Puissance, G::Entiere, Quotient, nullptr, 30, 30},
    {"mod", C::Puissance, G::Entiere, Modulo, nullptr, 31, 31},
    {"cnp", C::Puissance, G::Entiere, Combinaisons, nullptr, 123, 23},
    {"pgcd", C::Puissance, G::Entiere, Pgcd, nullptr, 121, 21},
    {"ppcm", C::Puissance, G::Entiere, ExacteBinaire<&M::PPCM>, nullptr, 122, 22},
    {"E", C::Exposant, G::Exacte, Exposant, nullptr, 101, 101},

    {"cos", C::Fonction, G::Arrondie, Arrondie<&M::Cosinus>, "cosH", 15, 15},
    {"sin", C::Fonction, G::Arrondie, Arrondie<&M::Sinus>, "sinH", 14, 14},
    {"tan", C::Fonction, G::Arrondie, Arrondie<&M::Tangente>, "tanH", 16, 16},
    {"atan", C::Fonction, G::Arrondie, Arrondie<&M::ArcTangente>, "atanH", 17, 17},
    {"asin", C::Fonction, G::Arrondie, Arrondie<&M::ArcSinus>, "asinH", 125, 125},
    {"acos", C::Fonction, G::Arrondie, Arrondie<&M::ArcCosinus>, "acosH", 126, 126},
    {"cosH", C::Fonction, G::Arrondie, Arrondie<&M::CosinusHyperbolique>, nullptr, X, X},
    {"sinH", C::Fonction, G::Arrondie, Arrondie<&M::SinusHyperbolique>, nullptr, X, X},
    {"tanH", C::Fonction, G::Arrondie, Arrondie<&M::TangenteHyperbolique>, nullptr, X, X},
    {"atanH", C::Fonction, G::Arrondie, Arrondie<&M::ArcTangenteHyperbolique>, nullptr, X, X},
    {"asinH", C::Fonction, G::Arrondie, Arrondie<&M::ArcSinusHyperbolique>, nullptr, X, X},
    {"acosH", C::Fonction, G::Arrondie, Arrondie<&M::ArcCosinusHyperbolique>, nullptr, X, X},
    {"ln", C::Fonction, G::Arrondie, Arrondie<&M::Ln>, nullptr, 12, 12},
    {"exp", C::Fonction, G::Arrondie, Arrondie<&M::Exponentielle>, nullptr, 13, 13},
    {"inv", C::Fonction, G::Arrondie, Arrondie<&M::Inverse>, nullptr, 18, 18},
    {"rac", C::Fonction, G::Arrondie, Arrondie<&M::RacineCarree>, nullptr, 7, 7},
    {"opp", C::Fonction, G::Exacte, Exacte<&M::Oppose>, nullptr, 100, 5},
    {"sqr", C::Fonction, G::Exacte, Exacte<&M::Carre>, nullptr, 6, 6},
    {"abs", C::Fonction, G::Exacte, Exacte<&M::ValeurAbsolue>, nullptr, 40, -40},
    {"ent", C::Fonction, G::Exacte, Exacte<&M::PartieEntiere>, nullptr, 41, -41},
    {"frac", C::Fonction, G::Exacte, Exacte<&M::PartieFractionnaire>, nullptr, 42, -42},
    {"facto", C::Fonction, G::Entiere, Factorielle, nullptr, 20, 20},
    {"part", C::Fonction, G::Entiere, Partitions, nullptr, 24, 24},
};

template <class FTest>
const TFonctionMP* Cherche(int32_t Tag, FTest&& Test) {
  // Without this test SansTouche would match the first keyless row, "cosH".
  if (Tag == SansTouche) return nullptr;
  for (const TFonctionMP& f : Fonctions)
    if (Test(f)) return &f;
  return nullptr;
}

}  // namespace

// Compares the characters, not the pointers, and case counts: "cosh" is not "cosH".
bool TFonctionMP::Est(const char* Nom) const { return std::strcmp(Atome, Nom) == 0; }

const TFonctionMP& TFonctionMP::Choisie(bool H) const {
  // With H set, "sin" gives the "sinH" row; "ln" has no counterpart and gives itself.
  const TFonctionMP* h = H && Hyperbolique ? FonctionDeAtome(Hyperbolique) : nullptr;
  return h ? *h : *this;
}

const TFonctionMP* FonctionDeAtome(const std::string& Atome) {
  // The evaluator asks for every atom at every level: one lookup, no scan.
  static const std::unordered_map<std::string_view, const TFonctionMP*> index = [] {
    // Built once, on the first call. The keys are views of the table's string literals, which
    // outlive the map, so no text is copied.
    std::unordered_map<std::string_view, const TFonctionMP*> i;
    for (const TFonctionMP& f : Fonctions) i.emplace(f.Atome, &f);
    return i;
  }();
  const auto it = index.find(Atome);
  return it == index.end() ? nullptr : it->second;
}

const TFonctionMP* OperateurNaif(int32_t Tag) {
  return Cherche(Tag, [&](const TFonctionMP& f) {
    return f.EstOperateur() && f.ToucheNaive == Tag;
  });
}

const TFonctionMP* FonctionNaive(int32_t Tag) {
  return Cherche(Tag, [&](const TFonctionMP& f) {
    return !f.EstOperateur() && f.ToucheNaive == Tag;
  });
}

const TFonctionMP* FonctionPolonaise(int32_t Tag) {
  // One search serves operators and functions alike because their Tags differ here: 42 is "*", -42
  // is "frac".
  return Cherche(Tag, [&](const TFonctionMP& f) { return f.TouchePolonaise == Tag; });
}
