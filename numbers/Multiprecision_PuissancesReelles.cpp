// Real powers: A^B for any exponent.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Multiprecision.h"
#include "Multiprecision_Outils.h"

using namespace transc;

void TMultiPrec::Puissance(const TMultiPrec& a, const TMultiPrec& b, int32_t n, bool forceReel) {
  if (!forceReel && b.EstEntier() && b.Signe() > 0)
    PuissanceEntiere(a, b.VersEntier64());  // a conversion error passes unchanged
  else
    PuissanceReelle(a, b, n);
}

void TMultiPrec::PuissanceReelle(const TMultiPrec& x, const TMultiPrec& y, int32_t n) {
  if (x.Signe() <= 0) throw EMathMultiPrec("Puissance d'un nombre négatif");
  const int32_t sy = y.Signe();
  if (sy == 0) {
    Affecte(Entier(1));
  } else if (sy > 0) {
    PuissanceReellePositive(x, y, n);
  } else {
    // 1/T to n decimals needs T to n - 2 log10 T decimals: the count is sized
    // by T = x^|y| itself (the one sized by log10 x alone asks too few when
    // |y| makes T smaller, too many when it makes T larger). It is negative
    // when T is large: T is then wanted within half a unit of that place.
    const long double L = Ln10();
    const long double lnT = expl(LnPrecis(y)) * LnPrecis(x);
    const int64_t p = int64_t{n} + ChiffresGarde - TronqueSature(lnT * 2 / L);
    TMultiPrec moinsY;
    moinsY.Oppose(y);
    // T above 10^(n + 10): its inverse rounds to zero, and T itself, with all
    // its integer digits, may be beyond what the stored constants can give.
    // An integer part of y beyond 64 bits still fails as below.
    if (lnT / L > static_cast<long double>(n) + 10) {
      TMultiPrec i;
      i.Tronque(moinsY);
      if (i.Compare(Entier(INT64_MAX)) <= 0) {
        Affecte(TMultiPrec());
        return;
      }
    }
    TMultiPrec t;
    t.PuissanceReellePositive(x, moinsY, Borne32(p));
    Inverse(t, n);
  }
}

// x^y = x^k e^(f ln x), k and f the integer and fractional parts of y. Every
// count of decimals is the one sized by LnApproche (which reads only the top
// group), raised where the sharp logarithms show the error more amplified.
void TMultiPrec::PuissanceReellePositive(const TMultiPrec& x, const TMultiPrec& y, int32_t n) {
  TMultiPrec xr(x);
  TMultiPrec i;
  i.Tronque(y);
  SaufAbandon([&] {
    const long double L = Ln10();
    const int64_t garde = int64_t{ChiffresGarde} + n + 2;
    const int64_t k = i.VersEntier64();
    TMultiPrec f;
    f.PartieFractionnaire(y);
    const long double lx = x.LnApproche();
    const long double ly = y.LnApproche();
    const long double kr = static_cast<long double>(k);
    const long double lxp = LnPrecis(x);
    const long double lyp = LnPrecis(y);
    const long double fr = f.Signe() > 0 ? expl(LnPrecis(f)) : 0;
    // The result's sensitivity to f is x^y ln x, to x it is y x^(y-1).
    int64_t compte = Tronque32((kr * lx + ly) / L);
    if (lxp != 0)
      compte = std::max<int64_t>(compte, Tronque32(((kr + fr) * lxp + logl(fabsl(lxp))) / L));
    // A fraction that this rounding makes zero still has the result rounded to n.
    const bool fractionnaire = f.Signe() > 0;
    ArronditSigne(f, compte + garde);
    compte = std::max(Tronque32(((kr - 1) * lx + ly) / L),
                      Tronque32(((kr - 1 + fr) * lxp + lyp) / L));
    // These counts bound the error only while x keeps a small relative error
    // once raised to k: a base below 1 keeps ChiffresGarde significant digits
    // beyond those of k (a base that would round to zero or to 1 keeps them).
    int64_t chiffresK = 1;
    for (int64_t q = k; q >= 10; q /= 10) ++chiffresK;
    ArronditSigne(xr, std::max(compte + garde, 1 - int64_t{x.OrdreDeGrandeur()} + chiffresK +
                                                   ChiffresGarde));
    // Decimal exponent of x^f, from the 15-digit text of lx.
    TMultiPrec g(FloatToStr(lx));
    g.Multiplie(g, f);
    const int64_t d = std::max(Tronque32(g.VersReel() / L), Tronque32(fr * lxp / L));
    // x^f first: its logarithm and exponential refuse what the stored
    // constants cannot give before the long power x^k is computed.
    const bool avecFraction = f.Signe() > 0;
    if (avecFraction) {
      const int64_t v =
          std::max(Tronque32(kr * lx / L), Tronque32(kr * lxp / L)) + n + ChiffresGarde + 2;
      const int64_t j = std::max(Tronque32(f.LnApproche() / L + static_cast<long double>(v)),
                                 Tronque32(LnPrecis(f) / L + static_cast<long double>(v)));
      g.Ln(xr, Borne32(j + d));
      g.Multiplie(g, f);
      g.Exponentielle(g, Borne32(v));
    }
    TMultiPrec p;
    p.PuissanceEntiereArrondie(xr, Borne32(garde + d), k);
    if (avecFraction)
      ProduitArrondi(p, p, g, n);
    else if (fractionnaire)
      ArronditSigne(p, n);
    Affecte(p);
  }, "Exposant trop grand");
}
