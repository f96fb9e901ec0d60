// Text form of numbers: the parse, the plain, grouped and rounded texts, and
// the rounding to a count of decimals.
#include <cstdlib>

#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

using namespace groupes;

bool SeparationMilliers = true;

const char* const MessageExpressionNumerique = "Expression numérique incorrecte ou chaîne vide";

namespace {

[[noreturn]] void EchecParse() { throw EMathMultiPrec(MessageExpressionNumerique); }

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

std::string SupprimeEspaces(const std::string& s) {
  std::string t;
  t.reserve(s.size());
  for (char c : s)
    if (c != ' ') t += c;
  return t;
}

// A signed decimal integer of the 32-bit range, bounded by ExposantMaximal.
int32_t LitExposant(const std::string& s, size_t debut) {
  size_t i = debut;
  bool negatif = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negatif = s[i++] == '-';
  if (i == s.size()) EchecParse();
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (!EstChiffre(s[i])) EchecParse();
    v = v * 10 + (s[i] - '0');
    if (v > TMultiPrec::ExposantMaximal) EchecParse();
  }
  return static_cast<int32_t>(negatif ? -v : v);
}

struct TNombreDecoupe {
  bool negatif = false;
  int32_t exposant = 0;
  std::string entier, fraction;
};

// Sign, exponent, integer digits and fraction digits; the digits are checked
// later, chunk by chunk.
void DecoupeNombre(const std::string& s, TNombreDecoupe& n) {
  if (s.empty()) EchecParse();
  std::string t = SupprimeEspaces(s);
  const size_t e = t.find_first_of("eE");
  if (e != std::string::npos) {
    n.exposant = LitExposant(t, e + 1);
    t.resize(e);
  }
  if (t.empty()) EchecParse();
  n.negatif = t[0] == '-';
  const size_t debut = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  const size_t sep = t.find(DecimalSeparator, debut);
  if (sep == std::string::npos) {
    n.entier.assign(t, debut);
  } else {
    n.entier.assign(t, debut, sep - debut);
    n.fraction.assign(t, sep + 1);
  }
  // A mantissa without any digit ("-e5", ",e3") is refused here, before the
  // exponent could fill it with zeros.
  if (n.entier.empty() && n.fraction.empty()) EchecParse();
}

// Moves digits across the point by the exponent, then pads the fraction to
// whole groups of nine.
void DecaleChiffres(std::string& entier, std::string& fraction, int32_t e) {
  if (e > 0) {
    const size_t deplaces = std::min(static_cast<size_t>(e), fraction.size());
    entier.append(fraction, 0, deplaces);
    fraction.erase(0, deplaces);
    entier.append(static_cast<size_t>(e) - deplaces, '0');
  } else if (e < 0) {
    const size_t m = static_cast<size_t>(-static_cast<int64_t>(e));
    const size_t deplaces = std::min(m, entier.size());
    std::string f(m - deplaces, '0');
    f.append(entier, entier.size() - deplaces, deplaces);
    f += fraction;
    fraction = std::move(f);
    entier.resize(entier.size() - deplaces);
  }
  if (fraction.size() % 9 != 0) fraction.append(9 - fraction.size() % 9, '0');
}

// Leading zeros (one integer digit stays), trailing fraction zeros, a
// separator left at the end.
void NettoieZeros(std::string& t) {
  size_t p = t.find(DecimalSeparator);
  if (p == std::string::npos) p = t.size();
  size_t z = 0;
  while (p - z >= 2 && t[z] == '0') ++z;
  t.erase(0, z);
  p -= z;
  if (p < t.size()) {
    size_t fin = t.size();
    while (fin > p + 1 && t[fin - 1] == '0') --fin;
    if (fin == p + 1) fin = p;
    t.resize(fin);
  }
  if (t.empty()) t = "0";
}

// A space between groups of three digits, counted from the separator.
std::string GroupeChiffres(const std::string& s) {
  const size_t debut = (!s.empty() && s[0] == '-') ? 1 : 0;
  size_t p = s.find(DecimalSeparator);
  if (p == std::string::npos) p = s.size();
  std::string r;
  r.reserve(s.size() + s.size() / 3 + 2);
  r.append(s, 0, debut);
  const size_t l = p - debut;
  for (size_t j = 0; j < l; ++j) {
    if (j > 0 && (l - j) % 3 == 0) r += ' ';
    r += s[debut + j];
  }
  if (p < s.size()) {
    r += s[p];
    const size_t lf = s.size() - p - 1;
    for (size_t j = 0; j < lf; ++j) {
      r += s[p + 1 + j];
      if ((j + 1) % 3 == 0 && j + 1 < lf) r += ' ';
    }
  }
  return r;
}

// |v| in at least nine digits, leading zeros kept.
void EcritGroupe(std::string& t, int64_t v) {
  char b[20];
  int n = 0;
  do {
    b[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0 || n < 9);
  while (n > 0) t += b[--n];
}

}  // namespace

void TMultiPrec::AffecteChaine(const std::string& s) {
  try {
    FGroupes.clear();
    TNombreDecoupe n;
    DecoupeNombre(s, n);
    DecaleChiffres(n.entier, n.fraction, n.exposant);
    const size_t nd = n.fraction.size() / 9;
    std::string d = std::move(n.entier);
    d += n.fraction;
    if (d.empty()) EchecParse();
    if (d == "0") {
      NbGroupesDecimaux = 0;
      return;
    }
    FGroupes.reserve((d.size() + 8) / 9);
    for (size_t fin = d.size(); fin > 0;) {
      const size_t debut = fin >= 9 ? fin - 9 : 0;
      int32_t v = 0;
      for (size_t i = debut; i < fin; ++i) {
        if (!EstChiffre(d[i])) EchecParse();
        v = v * 10 + (d[i] - '0');
      }
      FGroupes.push_back(n.negatif ? -v : v);
      fin = debut;
    }
    NbGroupesDecimaux = static_cast<int32_t>(nd);
    Normalise();
  } catch (const EMathMultiPrec&) {
    throw;
  } catch (...) {
    throw EMathMultiPrec(MessageExpressionNumerique);
  }
}

void TMultiPrec::CreateChaine(const std::string& s) {
  Create();
  AffecteChaine(s);
}

std::string TMultiPrec::VersChaine() const {
  // The significant groups, as a normalised copy would hold them.
  size_t bas, haut;
  int64_t nd = NbGroupesDecimaux;
  GroupesSignificatifs(FGroupes.data(), FGroupes.size(), bas, haut, nd);
  if (haut == 0) return "0";
  const int64_t manquants = nd - static_cast<int64_t>(haut - bas);
  std::string t;
  t.reserve(9 * (haut - bas) + 9 * static_cast<size_t>(std::max<int64_t>(manquants, 0)) + 3);
  if (manquants > 0) t.append(9 * static_cast<size_t>(manquants), '0');
  bool negatif = false;
  for (size_t i = haut; i-- > bas;) {
    const int32_t g = FGroupes[i];
    if (g < 0) negatif = true;
    EcritGroupe(t, std::llabs(g));
  }
  if (nd > 0) {
    const size_t p = t.size() - 9 * static_cast<size_t>(nd);
    t.insert(t.begin() + static_cast<ptrdiff_t>(p), DecimalSeparator);
    if (p == 0) t.insert(t.begin(), '0');
  }
  NettoieZeros(t);
  if (negatif) t.insert(t.begin(), '-');
  return t;
}

std::string TMultiPrec::VersChaineGroupee() const {
  std::string t = VersChaine();
  return SeparationMilliers ? GroupeChiffres(t) : t;
}

std::string TMultiPrec::VersChaineArrondie(int32_t n) const {
  TMultiPrec copie(*this);
  copie.Arrondit(n);
  return copie.VersChaineGroupee();
}

// Cut toward zero after the n-th decimal, then one unit of that place away
// from zero when the first digit cut off is 5 or more; done on the groups.
void TMultiPrec::Arrondit(int32_t n) {
  Normalise();
  if (FGroupes.empty()) return;
  const int64_t count = Count();
  // Digits below the kept place, counted from the lowest stored digit.
  const int64_t coupes = 9 * static_cast<int64_t>(NbGroupesDecimaux) - n;
  if (coupes <= 0) return;
  const int64_t ig = (coupes - 1) / 9;  // group of the first digit cut off
  const int32_t ic = static_cast<int32_t>((coupes - 1) % 9);
  // Nothing to do when every digit cut off is zero.
  bool nul = true;
  for (int64_t i = 0; i < std::min(ig, count) && nul; ++i) nul = FGroupes[i] == 0;
  int32_t decisif = 0;
  if (ig < count) {
    const int32_t g = std::abs(FGroupes[ig]);
    decisif = g / Puissances10[ic] % 10;
    if (nul) nul = g % Puissances10[ic + 1] == 0;
  }
  if (nul) return;
  const int32_t signe = Signe();
  const int64_t entiers = coupes / 9;  // whole groups cut off
  const int32_t reste = static_cast<int32_t>(coupes % 9);
  const int64_t effaces = std::min<int64_t>(entiers, NbGroupesDecimaux);
  FGroupes.erase(FGroupes.begin(),
                 FGroupes.begin() + static_cast<ptrdiff_t>(std::min(effaces, count)));
  NbGroupesDecimaux -= static_cast<int32_t>(effaces);
  // For a negative n, whole integer groups are cut off as well.
  const int64_t iu = entiers - effaces;  // group of the kept place
  for (int64_t i = 0; i < std::min<int64_t>(iu, Count()); ++i) FGroupes[i] = 0;
  if (iu < Count() && reste > 0)
    FGroupes[iu] = FGroupes[iu] / Puissances10[reste] * Puissances10[reste];
  if (decisif >= 5) {
    if (Count() <= iu) FGroupes.resize(static_cast<size_t>(iu) + 1, 0);
    int64_t retenue = static_cast<int64_t>(signe) * Puissances10[reste];
    for (size_t i = static_cast<size_t>(iu); retenue != 0; ++i) {
      if (i == FGroupes.size()) FGroupes.push_back(0);
      const int64_t v = FGroupes[i] + retenue;
      if (std::llabs(v) < Base) {
        FGroupes[i] = static_cast<int32_t>(v);
        retenue = 0;
      } else {
        FGroupes[i] = static_cast<int32_t>(v - signe * Base);
        retenue = signe;
      }
    }
  }
  Normalise();
}
