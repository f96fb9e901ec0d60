// Circular and hyperbolic functions.
#include <cmath>

#include "Multiprecision.h"
#include "Multiprecision_Outils.h"

using namespace transc;

namespace {

// Taylor series of sin x (sinus) or cos x to p decimals, every term rounded
// to p plus guard decimals that grow with log10 p.
void SerieSinCos(TMultiPrec& self, const TMultiPrec& x, int32_t p, bool sinus) {
  int64_t w = int64_t{p} + 9;
  if (p > 0) w += static_cast<int64_t>(nearbyintl(logl(static_cast<long double>(p)) / Ln10()));
  TMultiPrec s;
  if (x.Signe() == 0) {
    if (!sinus) s = Entier(1);
  } else {
    TMultiPrec x2;
    x2.Carre(x);
    s = sinus ? x : Entier(1);
    TMultiPrec t(s);
    int64_t d = sinus ? 2 : 1;
    bool moins = true;
    do {
      ProduitTronque(t, t, x2, w + 1);
      DiviseSigne(t, t, Entier(d * (d + 1)), w);
      d += 2;
      if (moins)
        s.Soustrait(s, t);
      else
        s.Ajoute(s, t);
      moins = !moins;
    } while (t.Signe() != 0);
  }
  ArronditSigne(s, p);
  self.Affecte(s);
}

// The sine (sinus) or cosine of a in radians: a multiple k of pi is taken
// off first, with pi to as many decimals as k needs.
void SinCosRadians(TMultiPrec& self, const TMultiPrec& a, int32_t n, bool sinus) {
  static const long double PiReel = 3.141592653589793238462643383279502884L;
  int64_t k = 0;
  bool trop = a.Count() - a.NbGroupesDecimaux >= 100;
  if (!trop) {
    try {
      const long double q = truncl(a.VersReel() / PiReel);
      trop = !(q >= -9223372036854775808.0L && q <= 9223372036854775807.0L);
      if (!trop) k = static_cast<int64_t>(q);
    } catch (const std::exception&) {
      trop = true;
    }
  }
  if (trop)
    throw EMathMultiPrec(sinus ? "Calcul de sinus impossible: nombre trop grand !"
                               : "Calcul de cosinus impossible: nombre trop grand !");
  if (k == 0) {
    SerieSinCos(self, a, n, sinus);
    return;
  }
  const long double absK = fabsl(static_cast<long double>(k));
  const int64_t d = int64_t{n} + 9 + static_cast<int64_t>(truncl(logl(absK) / Ln10()));
  if (d > int64_t{9} * Constante(MPPi).NbGroupesDecimaux) {
    throw EMathMultiPrec("La calculatrice ne vous permet pas cette précision !");
  }
  TMultiPrec pi(Constante(MPPi));
  ArronditSigne(pi, d);
  pi.Multiplie(pi, Entier(k));
  TMultiPrec y;
  y.Soustrait(a, pi);
  TMultiPrec s;
  SerieSinCos(s, y, n, sinus);
  if (k % 2 != 0) s.Oppose(s);
  self.Affecte(s);
}

void SinCos(TMultiPrec& self, const TMultiPrec& a, int32_t n, bool sinus) {
  if (self.ModeAngle == 0) {
    SinCosRadians(self, a, n, sinus);
  } else if (self.ModeAngle == 1) {
    TMultiPrec f(Constante(MPDegreVersRad));
    ArronditSigne(f, int64_t{n} + 9);
    f.Multiplie(a, f);
    SinCosRadians(self, f, n, sinus);
  }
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
  try {
    TMultiPrec c, s;
    c.CosinusRadians(a, n);
    s.SinusRadians(a, n);
    Divise(s, c, n);
  } catch (const EStopCalcul&) {
    throw;
  } catch (const std::exception&) {
    throw EMathMultiPrec("Calcul de tangente impossible (nombre trop grand ?)");
  }
}

void TMultiPrec::Tangente(const TMultiPrec& a, int32_t n) {
  if (ModeAngle == 0) {
    TangenteRadians(a, n);
  } else if (ModeAngle == 1) {
    TMultiPrec b(a);
    b.Arrondit(4);
    b.Multiplie(b, Decimale(20000000));  // 0.02
    b.Carre(b);
    b.Ajoute(b, Entier(1));
    const int64_t c = int64_t{b.OrdreDeGrandeur()} + 9;
    TMultiPrec f(Constante(MPDegreVersRad));
    ArronditSigne(f, n + c);
    f.Multiplie(a, f);
    TangenteRadians(f, n);
  }
}

void TMultiPrec::TangenteHyperbolique(const TMultiPrec& a, int32_t n) {
  const int32_t w = Borne32(int64_t{n} + 9);
  const TMultiPrec un = Entier(1);
  // Above (w + 2) ln(10) / 2, e^(2A) exceeds 10^(w + 2) and the quotient below
  // is 1 at w decimals: 1 at once, as e^(2A) may need more digits of e than
  // are stored.
  if (w >= 0) {
    const long double seuil = ceill((static_cast<long double>(w) + 2) * Ln10() / 2);
    if (a.Compare(Entier(static_cast<int64_t>(seuil))) > 0) {
      Affecte(un);
      return;
    }
  }
  Ajoute(a, a);
  Exponentielle(*this, w);
  Soustrait(*this, un);
  TMultiPrec d;
  d.Ajoute(*this, Entier(2));
  DiviseSigne(*this, *this, d, w);
  ArronditSigne(*this, n);
}

namespace {

// sinh (sinus) or cosh: (e^a -/+ e^-a) / 2, computed in self.
void SinChCosCh(TMultiPrec& self, const TMultiPrec& a, int32_t n, bool sinus) {
  const int32_t w = Borne32(int64_t{n} + 9);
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
  try {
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
  } catch (const EStopCalcul&) {
    throw;
  } catch (const std::exception&) {
    throw EMathMultiPrec("Tentative illégitime de calcul d'ArcTangente hyperbolique");
  }
}

void TMultiPrec::ArcSinusHyperbolique(const TMultiPrec& a, int32_t n) {
  const bool neg = a.Signe() < 0;
  const int32_t w = Borne32(int64_t{n} + 9);
  TMultiPrec r;
  r.Carre(a);
  r.Ajoute(r, Entier(1));
  r.RacineCarree(r, w);
  if (neg)
    r.Soustrait(r, a);
  else
    r.Ajoute(r, a);
  TMultiPrec l;
  l.Ln(r, w);
  if (neg) l.Oppose(l);
  ArronditSigne(l, n);
  Affecte(l);
}

void TMultiPrec::ArcCosinusHyperbolique(const TMultiPrec& a, int32_t n) {
  try {
    const int32_t w = Borne32(int64_t{n} + 10);
    TMultiPrec r;
    r.Carre(a);
    r.Soustrait(r, Entier(1));
    r.RacineCarree(r, w);
    r.Ajoute(a, r);
    TMultiPrec l;
    l.Ln(r, w);
    ArronditSigne(l, n);
    Affecte(l);
  } catch (const EStopCalcul&) {
    throw;
  } catch (const std::exception&) {
    throw EMathMultiPrec("Tentative illégitime de calcul d'un arccosinus hyperbolique");
  }
}
