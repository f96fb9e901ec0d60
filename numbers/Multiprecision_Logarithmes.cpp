// Natural logarithm and inverse circular functions.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Multiprecision.h"
#include "Multiprecision_Outils.h"
#include "Multiprecision_Rapide.h"

using namespace transc;

namespace {

// c rounded to n decimals, negated when neg.
TMultiPrec ConstanteArrondie(const TMultiPrec& c, int32_t n, bool neg) {
  TMultiPrec r(c);
  if (neg) r.Oppose(r);
  ArronditSigne(r, n);
  return r;
}

const char* const MsgLogarithme = "Calcul de logarithme impossible";

// The logarithm given by a stored constant c (negated when neg), rounded to n
// decimals. ln 2 and ln 10 are held rounded at their last decimal, ln 5 is
// their difference (an error of up to a unit there): a rounding that the
// stored decimals cannot tell fails.
TMultiPrec LogarithmeStocke(const TMultiPrec& c, int32_t n, bool neg) {
  const int32_t d = DecimalesStockees(c);
  const bool difference = &c == MPLn5;
  TMultiPrec r(c);
  if (neg) r.Oppose(r);
  if (n < d || (n == d && !difference)) {
    if (n >= 0 && int64_t{n} + 4 <= d) {
      const int32_t t = TroisDecimalesApres(r, n);
      if (t != 499 && t != 500) {
        r.Arrondit(n);
        return r;
      }
    }
    if (n == d || ArronditSur(r, FoisPuissanceDeDix(difference ? 10 : 5, -int64_t{d} - 1), n))
      return r;
  }
  throw EMathMultiPrec(MsgLogarithme);
}

}  // namespace

namespace transc {

void LnFoisPuissanceDeDix(TMultiPrec& self, const TMultiPrec& a, int64_t k, int32_t n) {
  if (k == 0 && a.Count() == 1) {
    const int32_t g = a.Groupe(0);
    const TMultiPrec* c = nullptr;
    bool neg = false;
    if (a.NbGroupesDecimaux == 0) {
      c = g == 2 ? MPLn2 : g == 5 ? MPLn5 : g == 10 ? MPLn10 : nullptr;
    } else if (a.NbGroupesDecimaux == 1) {
      neg = true;
      c = g == 200000000 ? MPLn5 : g == 500000000 ? MPLn2 : g == 100000000 ? MPLn10 : nullptr;
    }
    if (c) {
      self.Affecte(LogarithmeStocke(Constante(c), n, neg));
      return;
    }
  }
  long double m = 0;
  int32_t e = 0;
  a.ApproximationReelle(m, e);
  if (!(m > 0)) throw EMathMultiPrec("Logarithme d'un nombre négatif ou nul");
  const int64_t E = int64_t{e} + k;  // the decimal exponent of a * 10^k
  const int64_t w = int64_t{n} + ChiffresGarde;
  const TMultiPrec* facteur = nullptr;
  const TMultiPrec* lnFacteur = nullptr;
  if (m >= 1.3L) {
    if (m < 2.6L) {
      facteur = &Constante(MPUnDemi);
      lnFacteur = &Constante(MPLn2);
    } else if (m < 6) {
      facteur = &Constante(MPUnCinquieme);
      lnFacteur = &Constante(MPLn5);
    } else {
      facteur = &Constante(MPUnDixieme);
      lnFacteur = &Constante(MPLn10);
    }
  }
  // The result is known within the error of the constant added (half a unit
  // of its last stored decimal, a unit for ln 5) plus |e| times that of ln 10,
  // and that of the series (below 10^-(w-1)). When these constants hold fewer
  // decimals than w + ChiffresGarde ("court"), the rounding to n is kept only
  // where that error cannot change it; an error spanning a unit of the n-th
  // decimal refuses before the series runs.
  int32_t stocke = INT32_MAX;
  const auto stockees = [&](const TMultiPrec& c) {
    // (the last stored group holds at least one decimal)
    if (w + ChiffresGarde > int64_t{9} * c.NbGroupesDecimaux - 9)
      stocke = std::min(stocke, DecimalesStockees(c));
  };
  if (lnFacteur) stockees(*lnFacteur);
  if (E != 0) stockees(Constante(MPLn10));
  const bool court = w + ChiffresGarde > stocke;
  const int64_t demiUnites =
      (lnFacteur == nullptr ? 0 : lnFacteur == MPLn5 ? 2 : 1) + std::abs(E);
  if (court) {
    // 2 eps >= 10^-n: demiUnites >= 10^(stocke - n)
    int64_t p = 1;
    for (int64_t i = n; i < stocke && p <= demiUnites; ++i) p *= 10;
    if (p <= demiUnites) throw EMathMultiPrec(MsgLogarithme);
  }
  TMultiPrec y;
  y.DecaleVirgule(a, -e);
  TMultiPrec l;
  if (lnFacteur == nullptr) {
    l.LnSerie(y, Borne32(w));
  } else {
    y.Multiplie(y, *facteur);
    l.LnSerie(y, Borne32(w));
    l.Ajoute(l, *lnFacteur);
  }
  if (E != 0) {
    TMultiPrec ln10(Constante(MPLn10));
    ArronditSigne(ln10, w + ChiffresGarde);
    ln10.Multiplie(ln10, Entier(E));
    l.Ajoute(l, ln10);
  }
  if (!court) {
    ArronditSigne(l, n);
  } else {
    TMultiPrec eps = FoisPuissanceDeDix(5 * demiUnites, -int64_t{stocke} - 1);
    eps.Ajoute(eps, FoisPuissanceDeDix(1, 1 - w));
    if (!ArronditSur(l, eps, n)) throw EMathMultiPrec(MsgLogarithme);
  }
  self.Affecte(l);
}

}  // namespace transc

void TMultiPrec::Ln(const TMultiPrec& a, int32_t n) { LnFoisPuissanceDeDix(*this, a, 0, n); }

void TMultiPrec::LnSerie(const TMultiPrec& x, int32_t p) {
  SaufAbandon([&] {
    // By the fast kernel, for 1/2 <= x <= 2 (every x that Ln gives). A
    // negative count asks for a value within 10^(-p)/2 >= 5 of ln x: 0 is one
    // there.
    TMultiPrec r;
    const bool dansLeDomaine = p >= 0 ? rapide::Ln(r, x, p)
                                      : x.Compare(Decimale(500000000)) >= 0 &&
                                            x.Compare(Entier(2)) <= 0;
    if (!dansLeDomaine) throw EMathMultiPrec("");
    Affecte(r);
  }, "Calcul de logarithme impossible");
}

void TMultiPrec::ArcTangenteSerie(const TMultiPrec& x, int32_t p) {
  SaufAbandon([&] {
    // By the fast kernel, for x of at most 500 integer groups. A negative
    // count asks for a value within 10^(-p)/2 >= 5 of arctan x: 0 is one.
    TMultiPrec r;
    if (p >= 0 && !rapide::ArcTan(r, x, p)) throw EMathMultiPrec("");
    Affecte(r);
  }, "Calcul d'Arctangente impossible");
}

void TMultiPrec::ArcTangenteRadians(const TMultiPrec& a, int32_t n) {
  TMultiPrec a2(a);
  a2.Arrondit(2);
  const long double r = a2.VersReel();
  TMultiPrec res;
  if (-0.51L <= r && r <= 0.51L) {
    res.ArcTangenteSerie(a, n);
  } else {
    if (n > 5050) {
      CurseurParDefaut();
      throw EMathMultiPrec("Nb. de décimales trop grand dans un calcul d'Arctangente");
    }
    // The fast kernel rounds the arctangent itself correctly, without the
    // reduction by pi/4 (below 2.7) or pi/2, but the constant of the reduction
    // is required all the same. Beyond the kernel's 500 integer groups (up to
    // the extended real's range), arctan a = +-pi/2 - arctan(1/a). A negative
    // count asks for a value within 10^(-n)/2 >= 5 of arctan a: 0 is one.
    ExigeConstante(fabsl(r) < 2.7L ? MPPiSur4 : MPPiSur2);
    if (n >= 0 && !rapide::ArcTan(res, a, n)) {
      const int32_t n2 = n + 2;
      TMultiPrec t;
      t.Inverse(a, n2);
      t.ArcTangenteSerie(t, n2);
      TMultiPrec demiPi(Constante(MPPiSur2));
      if (a.Signe() < 0) demiPi.Oppose(demiPi);
      res.Soustrait(demiPi, t);
    }
  }
  ArronditSigne(res, n);
  Affecte(res);
}

namespace {

// The degree form of ArcTangente and ArcSinus: self holds the radian value to
// n + 9 decimals; it becomes that value times 180/pi, rounded to n.
void VersDegres(TMultiPrec& self, int32_t n) {
  if (self.Signe() == 0) return;
  TMultiPrec f(Constante(MPRadVersDegre));
  ArronditSigne(f, int64_t{n} + 9 + self.OrdreDeGrandeur());
  f.Multiplie(self, f);
  ArronditSigne(f, n);
  self.Affecte(f);
}

// The inverse circular function `radians` of a in the unit of self's
// ModeAngle (0 radians, 1 degrees); another mode leaves self as it is.
void DansLUnite(TMultiPrec& self, const TMultiPrec& a, int32_t n,
                void (TMultiPrec::*radians)(const TMultiPrec&, int32_t)) {
  if (self.ModeAngle == 0) {
    (self.*radians)(a, n);
  } else if (self.ModeAngle == 1) {
    (self.*radians)(a, Borne32(int64_t{n} + 9));
    VersDegres(self, n);
  }
}

}  // namespace

void TMultiPrec::ArcTangente(const TMultiPrec& a, int32_t n) {
  DansLUnite(*this, a, n, &TMultiPrec::ArcTangenteRadians);
}

void TMultiPrec::ArcSinusRadians(const TMultiPrec& a, int32_t n) {
  const TMultiPrec un = Entier(1);
  const TMultiPrec moinsUn = Entier(-1);
  if (a.Compare(moinsUn) < 0 || a.Compare(un) > 0)
    throw EMathMultiPrec("Calcul d'ArcSin impossible");
  if (a.Compare(moinsUn) == 0 || a.Compare(un) == 0) {
    Affecte(ConstanteArrondie(Constante(MPPiSur2), n, a.Signe() < 0));
    return;
  }
  // Up to the arctangent's limit of decimals, the angle of (sqrt(1 - a^2), a)
  // by the fast kernel: correctly rounded, and nothing divides by a root that
  // rounds to zero. An arctangent argument a / sqrt(1 - a^2) beyond 0.51 (two
  // decimals) would take the constant of a reduction: it is required here
  // too. A negative count asks for a value within 10^(-n)/2 >= 5 of arcsin a:
  // 0 is one. Beyond the limit, the arctangent of a / sqrt(1 - a^2), which
  // keeps the limit.
  if (n <= 5050) {
    long double m = 0;
    int32_t e = 0;
    a.ApproximationReelle(m, e);
    const long double x = fabsl(m) * powl(10.0L, static_cast<long double>(e));
    const long double q = x < 1 ? x / sqrtl((1 - x) * (1 + x)) : 1e30L;
    if (q >= 0.515L) ExigeConstante(q < 2.695L ? MPPiSur4 : MPPiSur2);
    TMultiPrec direct;
    if (n >= 0) rapide::ArcSin(direct, a, n);  // |a| < 1: the kernel's range
    Affecte(direct);
    return;
  }
  const int32_t w = Borne32(int64_t{n} + ChiffresGarde);
  TMultiPrec s;
  s.Carre(a);
  s.Soustrait(un, s);
  s.RacineCarree(s, w);
  TMultiPrec q;
  q.Divise(a, s, w);
  TMultiPrec res;  // a new number: radians
  res.ArcTangente(q, n);
  Affecte(res);
}

void TMultiPrec::ArcSinus(const TMultiPrec& a, int32_t n) {
  DansLUnite(*this, a, n, &TMultiPrec::ArcSinusRadians);
}

void TMultiPrec::ArcCosinus(const TMultiPrec& a, int32_t n) {
  SaufAbandon([&] {
    ArcSinus(a, Borne32(int64_t{n} + ChiffresGarde));
    if (ModeAngle == 0)
      Soustrait(Constante(MPPiSur2), *this);
    else if (ModeAngle == 1)
      Soustrait(Entier(90), *this);
    ArronditSigne(*this, n);
  }, "Calcul d'ArcCos impossible");
}
