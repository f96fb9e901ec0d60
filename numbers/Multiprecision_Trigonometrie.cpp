// Circular and hyperbolic functions.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Multiprecision.h"
#include "Multiprecision_Outils.h"
#include "Multiprecision_Rapide.h"

using namespace transc;

namespace {

// sin x into *s and cos x into *c (either may be null) to p decimals, by the
// fast kernel, for |x| < 4; false for a larger x. A negative count asks for
// values within 10^(-p)/2 >= 5 of them: 0 and 1 are.
bool SinCosReduit(TMultiPrec* s, TMultiPrec* c, const TMultiPrec& x, int32_t p) {
  if (p >= 0) return rapide::SinCos(s, c, x, p);
  if (s) *s = TMultiPrec();
  if (c) *c = Entier(1);
  return true;
}

const char* MessageTropGrand(bool sinus) {
  return sinus ? "Calcul de sinus impossible: nombre trop grand !"
               : "Calcul de cosinus impossible: nombre trop grand !";
}

// sin x (sinus) or cos x to p decimals, for |x| < 4.
void SerieSinCos(TMultiPrec& self, const TMultiPrec& x, int32_t p, bool sinus) {
  TMultiPrec r;
  if (!SinCosReduit(sinus ? &r : nullptr, sinus ? nullptr : &r, x, p))
    throw EMathMultiPrec(MessageTropGrand(sinus));
  self.Affecte(r);
}

// k := trunc(a / d) for an a of fewer than 100 integer groups whose quotient
// by d holds in 64 bits; false otherwise (the range of the circular functions).
bool QuotientEntier(const TMultiPrec& a, long double d, int64_t& k) {
  if (a.Count() - a.NbGroupesDecimaux >= 100) return false;
  try {
    const long double q = truncl(a.VersReel() / d);
    if (!(q >= -9223372036854775808.0L && q <= 9223372036854775807.0L)) return false;
    k = static_cast<int64_t>(q);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The sine (into *sx) and the cosine (into *cx) of a in radians, either
// pointer null when not wanted: a multiple k of pi is taken off first, with pi
// to as many decimals as k needs. The messages are the sine's when it is
// asked for, else the cosine's.
void SinEtCosRadians(TMultiPrec* sx, TMultiPrec* cx, const TMultiPrec& a, int32_t n) {
  static const long double PiReel = 3.141592653589793238462643383279502884L;
  int64_t k = 0;
  if (!QuotientEntier(a, PiReel, k)) throw EMathMultiPrec(MessageTropGrand(sx != nullptr));
  TMultiPrec y;
  if (k == 0) {
    y = a;
  } else {
    const long double absK = fabsl(static_cast<long double>(k));
    const int64_t d = int64_t{n} + 9 + static_cast<int64_t>(truncl(logl(absK) / Ln10()));
    if (d > int64_t{9} * Constante(MPPi).NbGroupesDecimaux) {
      throw EMathMultiPrec("La calculatrice ne vous permet pas cette précision !");
    }
    TMultiPrec pi(Constante(MPPi));
    ArronditSigne(pi, d);
    pi.Multiplie(pi, Entier(k));
    y.Soustrait(a, pi);
  }
  TMultiPrec s, c;
  if (!SinCosReduit(sx ? &s : nullptr, cx ? &c : nullptr, y, n))
    throw EMathMultiPrec(MessageTropGrand(sx != nullptr));
  if (k % 2 != 0) {
    s.Oppose(s);
    c.Oppose(c);
  }
  if (sx) sx->Affecte(s);
  if (cx) cx->Affecte(c);
}

void SinCosRadians(TMultiPrec& self, const TMultiPrec& a, int32_t n, bool sinus) {
  SinEtCosRadians(sinus ? &self : nullptr, sinus ? nullptr : &self, a, n);
}

const char* const MessageTangente = "Calcul de tangente impossible (nombre trop grand ?)";

// An angle in degrees within the range of the radian functions: fewer than
// 100 integer groups, and its radian value divided by pi, that is |a| / 180,
// within 64 bits.
bool DegresAcceptes(const TMultiPrec& a) {
  int64_t k;
  return QuotientEntier(a, 180.0L, k);
}

// a mod m exactly, in [0, m), for 0 < m < 10^9.
TMultiPrec Modulo(const TMultiPrec& a, int32_t m) {
  TMultiPrec e, f, q, r;
  e.PartieEntiere(a);
  f.Soustrait(a, e);
  q.DivisionEntiere(e, Entier(m), r);
  r.Ajoute(r, f);
  return r;
}

// The value of a reduced angle (below 10^9) when it is an integer, else -1.
int32_t EntierReduit(const TMultiPrec& r) { return r.EstEntier() ? r.Groupe(0) : -1; }

// The angle a in degrees (|a| <= 180) in radians, within 10^-(p + 1).
TMultiPrec EnRadians(const TMultiPrec& a, int64_t p) {
  const TMultiPrec& facteur = Constante(MPDegreVersRad);
  const int64_t d = p + 3;
  if (d > int64_t{9} * facteur.NbGroupesDecimaux)
    throw EMathMultiPrec("La calculatrice ne vous permet pas cette précision !");
  TMultiPrec x(facteur);
  ArronditSigne(x, d);
  x.Multiplie(a, x);
  return x;
}

// Sine or cosine of an angle in degrees, reduced exactly modulo 360 first.
// Its only rational values, 0, 1/2 and 1 up to the sign, are given exactly.
void SinCosDegres(TMultiPrec& self, const TMultiPrec& a, int32_t n, bool sinus) {
  if (!DegresAcceptes(a)) throw EMathMultiPrec(MessageTropGrand(sinus));
  TMultiPrec r = Modulo(a, 360);
  const int32_t e = EntierReduit(r);
  if (e >= 0 && e % 30 == 0) {
    // Twice the sine of 0, 30, ..., 330 degrees; 9 where it is irrational.
    static const int DeuxSinus[12] = {0, 1, 9, 2, 9, 1, 0, -1, 9, -2, 9, -1};
    const int v = DeuxSinus[((sinus ? e : e + 90) % 360) / 30];
    if (v != 9) {
      TMultiPrec x = v % 2 == 0 ? Entier(v / 2) : Decimale(500000000);
      if (v == -1) x.Oppose(x);
      ArronditSigne(x, n);
      self.Affecte(x);
      return;
    }
  }
  if (r.Compare(Entier(180)) > 0) r.Soustrait(r, Entier(360));
  SinCosRadians(self, EnRadians(r, int64_t{n} + 9), n, sinus);
}

void SinCos(TMultiPrec& self, const TMultiPrec& a, int32_t n, bool sinus) {
  if (self.ModeAngle == 0)
    SinCosRadians(self, a, n, sinus);
  else if (self.ModeAngle == 1)
    SinCosDegres(self, a, n, sinus);
}

// tan x = sin x / cos x, where angle(p) gives x in radians within 10^-(p + 1).
// Errors of sin and cos at p decimals reach the quotient amplified by up to
// 2 / cos^2 x, so p is raised by those digits, plus ten guard digits. A cosine
// that rounds to zero is taken again with twice the decimals, up to `plafond`.
void TangenteDe(TMultiPrec& self, const std::function<TMultiPrec(int64_t)>& angle,
                int64_t plafond, int32_t n) {
  int64_t p = int64_t{n} + 13;
  TMultiPrec x, c, s;
  for (;;) {
    x = angle(p);
    SinEtCosRadians(&s, &c, x, Borne32(p));
    if (c.Signe() == 0) {
      if (p >= plafond) throw EMathMultiPrec(MessageTangente);
      p = std::min(plafond, 2 * p);
      continue;
    }
    long double m = 0;
    int32_t e = 0;
    c.ApproximationReelle(m, e);
    const long double perte = log10l(2.0L) - 2 * (log10l(fabsl(m)) + static_cast<long double>(e));
    const int64_t besoin = int64_t{n} + 10 + std::max<int64_t>(0, TronqueSature(ceill(perte)));
    if (besoin <= p) break;
    p = besoin + 1;
  }
  self.Divise(s, c, n);
}

// Tangent of an angle in degrees, reduced exactly modulo 180 first: 0, 1 and -1
// at 0, 45 and 135 degrees, none at 90.
void TangenteDegres(TMultiPrec& self, const TMultiPrec& a, int32_t n) {
  if (!DegresAcceptes(a)) throw EMathMultiPrec(MessageTangente);
  TMultiPrec r = Modulo(a, 180);
  const int32_t e = EntierReduit(r);
  if (e == 90) throw EMathMultiPrec(MessageTangente);
  if (e == 0 || e == 45 || e == 135) {
    self.Affecte(Entier(e == 0 ? 0 : (e == 45 ? 1 : -1)));
    return;
  }
  if (r.Compare(Entier(90)) > 0) r.Soustrait(r, Entier(180));
  // |cos| >= |90 - |r|| / 90 >= 10^-(9 nd + 2): non-zero from 9 nd + 3 decimals.
  const int64_t plafond = int64_t{n} + 13 + int64_t{9} * r.NbGroupesDecimaux + 60;
  TangenteDe(self, [&r](int64_t p) { return EnRadians(r, p); }, plafond, n);
}

}  // namespace

void TMultiPrec::SinusSerie(const TMultiPrec& x, int32_t p) { SerieSinCos(*this, x, p, true); }

void TMultiPrec::CosinusSerie(const TMultiPrec& x, int32_t p) { SerieSinCos(*this, x, p, false); }

void TMultiPrec::SinusRadians(const TMultiPrec& a, int32_t n) { SinCosRadians(*this, a, n, true); }

void TMultiPrec::CosinusRadians(const TMultiPrec& a, int32_t n) {
  SinCosRadians(*this, a, n, false);
}

void TMultiPrec::Sinus(const TMultiPrec& a, int32_t n) { SinCos(*this, a, n, true); }

void TMultiPrec::Cosinus(const TMultiPrec& a, int32_t n) { SinCos(*this, a, n, false); }

void TMultiPrec::TangenteRadians(const TMultiPrec& a, int32_t n) {
  SaufAbandon([&] {
    // A cosine below 10^-(9 nd + 60) for an angle of nd decimal groups is
    // beyond any decimal angle met in practice: refused.
    const int64_t plafond = int64_t{n} + 13 + int64_t{9} * a.NbGroupesDecimaux + 60;
    TangenteDe(*this, [&a](int64_t) { return a; }, plafond, n);
  }, MessageTangente);
}

void TMultiPrec::Tangente(const TMultiPrec& a, int32_t n) {
  if (ModeAngle == 0) {
    TangenteRadians(a, n);
  } else if (ModeAngle == 1) {
    SaufAbandon([&] { TangenteDegres(*this, a, n); }, MessageTangente);
  }
}

void TMultiPrec::TangenteHyperbolique(const TMultiPrec& a, int32_t n) {
  const int32_t w = Borne32(int64_t{n} + 9);
  const TMultiPrec un = Entier(1);
  // Above (w + 2) ln(10) / 2, e^(2A) exceeds 10^(w + 2) and the quotient below
  // is 1 at w decimals (-1 below the opposite): at once, as e^(2A) may need
  // more digits of e than are stored.
  if (w >= 0) {
    const long double seuil = ceill((static_cast<long double>(w) + 2) * Ln10() / 2);
    const TMultiPrec limite = Entier(static_cast<int64_t>(seuil));
    if (a.Compare(limite) > 0) {
      Affecte(un);
      return;
    }
    if (a.Signe() < 0) {
      TMultiPrec moinsLimite;
      moinsLimite.Oppose(limite);
      if (a.Compare(moinsLimite) < 0) {
        Affecte(Entier(-1));
        return;
      }
    }
  }
  // An error of X = e^(2A) moves (X - 1) / (X + 1) by 2 / (X + 1)^2 times as
  // much: X needs 2 log10 X fewer decimals than the quotient (the quotient
  // keeps an error below 10^-(w+1)).
  int64_t we = w;
  if (w >= 0 && a.Signe() > 0 && a.OrdreDeGrandeur() > 0) {  // nothing to take below 1
    long double m = 0;
    int32_t e = 0;
    a.ApproximationReelle(m, e);  // A is below the threshold here
    const long double log10X = 2 * m * powl(10, e) / Ln10();
    we -= std::max<int64_t>(0, static_cast<int64_t>(truncl(2 * log10X)) - 1);
  }
  Ajoute(a, a);
  Exponentielle(*this, Borne32(we));
  Soustrait(*this, un);
  TMultiPrec d;
  d.Ajoute(*this, Entier(2));
  DiviseSigne(*this, *this, d, w);
  ArronditSigne(*this, n);
}

namespace {

// sinh (sinus) or cosh: (e^a -/+ e^-a) / 2, computed in self. Where e^|a|
// to n + 9 decimals would need more decimals of the stored e than it holds,
// both exponentials come with their error bounds, and the rounding to n is
// kept only where they decide it, as the exponential's own is (self is then
// left as it was on a failure).
void SinChCosCh(TMultiPrec& self, const TMultiPrec& a, int32_t n, bool sinus) {
  const int32_t w = Borne32(int64_t{n} + 9);
  TMultiPrec absA;
  absA.ValeurAbsolue(a);
  if (ExponentielleCourte(absA, w)) {
    TMultiPrec moinsA;
    moinsA.Oppose(a);
    TMultiPrec p, ep, q, eq;
    SaufAbandon<EMathMultiPrec, EMathMultiPrec>([&] {
      ExponentielleBornee(a, n, p, ep);
      ExponentielleBornee(moinsA, n, q, eq);
      if (sinus)
        p.Soustrait(p, q);
      else
        p.Ajoute(p, q);
      ep.Ajoute(ep, eq);
      const TMultiPrec demi = Decimale(500000000);
      p.Multiplie(p, demi);
      ep.Multiplie(ep, demi);
      if (!ArronditSur(p, ep, n)) throw EMathMultiPrec("");
    }, MsgExponentielle);
    self.Affecte(p);
    return;
  }
  TMultiPrec p;
  p.Exponentielle(a, w);
  self.Oppose(a);
  self.Exponentielle(self, w);
  if (sinus)
    self.Soustrait(p, self);
  else
    self.Ajoute(p, self);
  self.Multiplie(self, Decimale(500000000));
  ArronditSigne(self, n);
}

}  // namespace

void TMultiPrec::SinusHyperbolique(const TMultiPrec& a, int32_t n) {
  SinChCosCh(*this, a, n, true);
}

void TMultiPrec::CosinusHyperbolique(const TMultiPrec& a, int32_t n) {
  SinChCosCh(*this, a, n, false);
}

void TMultiPrec::ArcTangenteHyperbolique(const TMultiPrec& a, int32_t n) {
  SaufAbandon([&] {
    const bool neg = a.Signe() < 0;
    const int64_t w = int64_t{n} + 9;
    const TMultiPrec un = Entier(1);
    TMultiPrec u, v;
    if (neg) {
      u.Soustrait(un, a);
      v.Ajoute(un, a);
    } else {
      u.Ajoute(un, a);
      v.Soustrait(un, a);
    }
    long double m = 0;
    int32_t e = 0;
    v.ApproximationReelle(m, e);
    TMultiPrec q;
    DiviseSigne(q, u, v, w - e);
    TMultiPrec l;
    l.Ln(q, Borne32(w));
    l.Multiplie(l, Decimale(500000000));
    if (neg) l.Oppose(l);
    ArronditSigne(l, n);
    Affecte(l);
  }, "Tentative illégitime de calcul d'ArcTangente hyperbolique");
}

namespace {

// |x| + sqrt(x^2 + s), s = 1 or -1, as r * 10^(9k), the root to w decimals
// of its own scale. Below 10^18 (two integer groups) k = 0, and the square is
// exact. Beyond, x is cut to its top groups: y = |x| / 10^(9k) holds two
// integer groups, so y >= 10^9, and w + 9 decimals or more, within 10^-(w+10)
// of its exact value; the root of y^2 + s 10^(-18k), at as many decimals,
// keeps s 10^(-18k) only where it reaches them. r then has the relative error
// of a rounding to w + 18 significant digits or less, whatever the size of x:
// the logarithm of r * 10^(9k) to w decimals is that of |x| + sqrt(x^2 + s).
void SommeEtRacine(const TMultiPrec& x, int s, int32_t w, TMultiPrec& r, int64_t& k) {
  const int64_t entiers = int64_t{x.Count()} - x.NbGroupesDecimaux;
  k = std::max<int64_t>(0, entiers - 2);
  TMultiPrec y, c;
  if (k == 0) {
    y.ValeurAbsolue(x);
    c.Carre(y);
    c.Ajoute(c, Entier(s));
    c.RacineCarree(c, w);
  } else {
    const int64_t decimaux = (int64_t{w} + 10 + 8) / 9;
    const std::vector<int32_t>& g = x.Groupes();
    const size_t garde = static_cast<size_t>(std::min<int64_t>(2 + decimaux, x.Count()));
    for (size_t i = g.size() - garde; i < g.size(); ++i) y.AjouteGroupe(std::abs(g[i]));
    y.NbGroupesDecimaux = static_cast<int32_t>(garde - 2);
    y.Normalise();
    c.Carre(y);
    if (k <= decimaux + 1) {
      TMultiPrec terme;
      terme.PuissanceDeDix(Borne32(-18 * k));
      if (s < 0) terme.Oppose(terme);
      c.Ajoute(c, terme);
    }
    c.RacineCarree(c, Borne32(9 * decimaux));
  }
  r.Ajoute(y, c);
}

}  // namespace

void TMultiPrec::ArcSinusHyperbolique(const TMultiPrec& a, int32_t n) {
  const bool neg = a.Signe() < 0;
  const int32_t w = Borne32(int64_t{n} + 9);
  TMultiPrec r;
  int64_t k = 0;
  SommeEtRacine(a, 1, w, r, k);
  TMultiPrec l;
  LnFoisPuissanceDeDix(l, r, 9 * k, w);
  if (neg) l.Oppose(l);
  ArronditSigne(l, n);
  Affecte(l);
}

void TMultiPrec::ArcCosinusHyperbolique(const TMultiPrec& a, int32_t n) {
  SaufAbandon([&] {
    // Below 1 the root is of a negative number (-1 < a < 1) or the sum not
    // above 0 (a <= -1): no arccosine.
    if (a.Compare(Entier(1)) < 0) throw EMathMultiPrec("");
    const int32_t w = Borne32(int64_t{n} + 10);
    TMultiPrec r;
    int64_t k = 0;
    SommeEtRacine(a, -1, w, r, k);
    TMultiPrec l;
    LnFoisPuissanceDeDix(l, r, 9 * k, w);
    ArronditSigne(l, n);
    Affecte(l);
  }, "Tentative illégitime de calcul d'un arccosinus hyperbolique");
}
