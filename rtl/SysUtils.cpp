// Run-time layer: text conversions that never consult the process locale.
#include "SysUtils.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

char DecimalSeparator = ',';

EListError::EListError(int64_t index)
    : Exception("Indice de liste hors limites (" + std::to_string(index) + ")") {}

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ErreurEntier(const std::string& s) {
  throw EConvertError("'" + s + "' n'est pas une valeur entière correcte");
}

[[noreturn]] void ErreurReel(const std::string& s) {
  throw EConvertError("'" + s + "' n'est pas une valeur en virgule flottante correcte");
}

// Leading spaces, an optional sign, then decimal digits only, within [min, max].
bool LitEntier(const std::string& s, int64_t min, int64_t max, int64_t& v) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negatif = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negatif = s[i++] == '-';
  if (i == s.size()) return false;
  // Accumulate the magnitude as unsigned so that the minimum of int64 fits.
  const uint64_t limite = negatif ? static_cast<uint64_t>(-(min + 1)) + 1 : static_cast<uint64_t>(max);
  uint64_t m = 0;
  for (; i < s.size(); ++i) {
    if (!EstChiffre(s[i])) return false;
    const uint64_t d = static_cast<uint64_t>(s[i] - '0');
    if (m > (limite - d) / 10) return false;
    m = m * 10 + d;
  }
  v = negatif ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
  return true;
}

locale_t LocaleC() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

}  // namespace

int32_t StrToInt(const std::string& s) {
  int64_t v;
  if (!LitEntier(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v))
    ErreurEntier(s);
  return static_cast<int32_t>(v);
}

int64_t StrToInt64(const std::string& s) {
  int64_t v;
  if (!LitEntier(s, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v))
    ErreurEntier(s);
  return v;
}

long double StrToFloat(const std::string& s) {
  // Spaces around, an optional sign, digits with at most one DecimalSeparator
  // (at least one digit), then optionally E or e, an optional sign and digits.
  size_t i = 0, fin = s.size();
  while (i < fin && s[i] == ' ') ++i;
  while (fin > i && s[fin - 1] == ' ') --fin;
  std::string c;  // the same number in the fixed "C" notation
  c.reserve(fin - i + 1);
  if (i < fin && (s[i] == '+' || s[i] == '-')) c += s[i++];
  size_t chiffres = 0;
  while (i < fin && EstChiffre(s[i])) { c += s[i++]; ++chiffres; }
  if (i < fin && s[i] == DecimalSeparator) {
    c += '.';
    ++i;
    while (i < fin && EstChiffre(s[i])) { c += s[i++]; ++chiffres; }
  }
  if (chiffres == 0) ErreurReel(s);
  if (i < fin && (s[i] == 'e' || s[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < fin && (s[i] == '+' || s[i] == '-')) c += s[i++];
    size_t exposant = 0;
    while (i < fin && EstChiffre(s[i])) { c += s[i++]; ++exposant; }
    if (exposant == 0) ErreurReel(s);
  }
  if (i != fin) ErreurReel(s);
  errno = 0;
  char* bout = nullptr;
  const long double x = strtold_l(c.c_str(), &bout, LocaleC());
  if (bout != c.c_str() + c.size() || std::isinf(x)) ErreurReel(s);
  return x;  // an underflow gives zero or a subnormal, as the hardware rounds it
}

std::string IntToStr(int64_t v) { return std::to_string(v); }

std::string FloatToStr(long double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";
  constexpr int Precision = 15;
  char b[64];
  const auto r = std::to_chars(b, b + sizeof b, std::fabs(x), std::chars_format::scientific,
                               Precision - 1);
  // b holds "d.dddddddddddddde[+-]xx".
  std::string texte(b, r.ptr);
  const size_t e = texte.find('e');
  std::string chiffres = texte.substr(0, 1) + texte.substr(2, e - 2);
  const int exposant = std::stoi(texte.substr(e + 1)) + 1;  // value = 0.chiffres x 10^exposant
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
  std::string s = x < 0 ? "-" : "";
  if (exposant > Precision || exposant < -3) {
    s += chiffres[0];
    if (chiffres.size() > 1) { s += DecimalSeparator; s += chiffres.substr(1); }
    s += 'E';
    s += std::to_string(exposant - 1);
  } else if (exposant <= 0) {
    s += '0';
    s += DecimalSeparator;
    s += std::string(static_cast<size_t>(-exposant), '0');
    s += chiffres;
  } else if (chiffres.size() <= static_cast<size_t>(exposant)) {
    s += chiffres;
    s += std::string(static_cast<size_t>(exposant) - chiffres.size(), '0');
  } else {
    s += chiffres.substr(0, static_cast<size_t>(exposant));
    s += DecimalSeparator;
    s += chiffres.substr(static_cast<size_t>(exposant));
  }
  return s;
}
