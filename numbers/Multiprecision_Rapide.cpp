// Fast kernels of e^x, sin x and cos x, ln x, arctan x and arcsin x at high
// precision.
//
// Values are fixed-point numbers of F decimal groups, each operation truncating
// to that unit (one ulp, 10^(-9F)), with a running bound of the error in ulps.
// e^x and (cos x, sin x) split x into a head of one group and chunks of 1, 2,
// 4, 8, ... groups; the series of a chunk of 2^j groups at position 2^j runs
// about F / 2^j terms, each a product by that short chunk and a division by an
// integer, and the chunks' results are multiplied together (the addition
// formulas for sin and cos). ln x comes from Newton's iteration on e^y, and the
// angle of a point (arctan x of (1, x), arcsin x of (sqrt(1 - x^2), x)) from
// Newton's iteration on (cos y, sin y), the precision tripled at each step.
#include "Multiprecision_Rapide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "Multiprecision_Groupes.h"

namespace rapide {
namespace {

using namespace groupes;
using Mag = std::vector<uint32_t>;

// A fixed-point value: (neg ? -1 : 1) * m * 10^(-9F), F given by the context;
// m without zero groups at the top, zero being the empty m.
struct Fixe {
  Mag m;
  bool neg = false;
  bool Zero() const { return m.empty(); }
};

void Rogne(Fixe& v) {
  while (!v.m.empty() && v.m.back() == 0) v.m.pop_back();
  if (v.m.empty()) v.neg = false;
}

Fixe Un(int64_t F) {
  Fixe r;
  r.m.assign(static_cast<size_t>(F) + 1, 0);
  r.m[static_cast<size_t>(F)] = 1;
  return r;
}

// The ulps held by an unsigned integer.
Fixe Ulps(uint64_t u) {
  Fixe r;
  AjouteRetenue(r.m, u);
  return r;
}

// log10 |v|, -inf for zero.
long double Log10Abs(const Fixe& v, int64_t F) {
  if (v.Zero()) return -std::numeric_limits<long double>::infinity();
  const size_t n = v.m.size();
  long double t = v.m[n - 1];
  if (n >= 2) t += v.m[n - 2] / 1e9L;
  if (n >= 3) t += v.m[n - 3] / 1e18L;
  return log10l(t) + 9.0L * static_cast<long double>(static_cast<int64_t>(n) - 1 - F);
}

// |v| as a real; for values not far below 1 (0 when it underflows).
long double Abs(const Fixe& v, int64_t F) {
  if (v.Zero()) return 0;
  return powl(10.0L, Log10Abs(v, F));
}

// The value at F2 groups instead of F1: exact when F2 >= F1, truncated
// (toward zero, within one ulp) otherwise.
Fixe Ajuste(const Fixe& v, int64_t F1, int64_t F2) {
  Fixe r;
  r.neg = v.neg;
  if (F2 >= F1) {
    r.m.assign(static_cast<size_t>(F2 - F1), 0);
    r.m.insert(r.m.end(), v.m.begin(), v.m.end());
  } else if (static_cast<int64_t>(v.m.size()) > F1 - F2) {
    r.m.assign(v.m.begin() + (F1 - F2), v.m.end());
  }
  Rogne(r);
  return r;
}

// x at F groups, truncated toward zero; *exact tells whether nothing was cut.
Fixe Depuis(const TMultiPrec& x, int64_t F, bool* exact) {
  const std::vector<int32_t>& g = x.Groupes();
  Fixe r;
  int32_t haut = 0;
  for (size_t i = g.size(); i > 0 && haut == 0; --i) haut = g[i - 1];
  r.neg = haut < 0;
  const int64_t nd = x.NbGroupesDecimaux;
  *exact = true;
  if (F >= nd) {
    r.m.assign(static_cast<size_t>(F - nd), 0);
    for (const int32_t v : g) r.m.push_back(static_cast<uint32_t>(std::abs(v)));
  } else {
    const size_t cut = std::min(static_cast<size_t>(nd - F), g.size());
    *exact = std::all_of(g.begin(), g.begin() + static_cast<std::ptrdiff_t>(cut),
                         [](int32_t v) { return v == 0; });
    for (size_t i = cut; i < g.size(); ++i) r.m.push_back(static_cast<uint32_t>(std::abs(g[i])));
  }
  Rogne(r);
  return r;
}

TMultiPrec Vers(const Fixe& v, int64_t F) {
  TMultiPrec r;
  for (const uint32_t g : v.m) r.AjouteGroupe(v.neg ? -static_cast<int32_t>(g) : static_cast<int32_t>(g));
  r.NbGroupesDecimaux = static_cast<int32_t>(F);
  r.Normalise();
  return r;
}

// s := s + t, or s - t when moins.
void Accumule(Fixe& s, const Fixe& t, bool moins) {
  if (t.Zero()) return;
  const bool nt = t.neg != moins;
  if (s.Zero()) {
    s.m = t.m;
    s.neg = nt;
    return;
  }
  if (s.neg == nt) {
    AjouteMagnitudes(s.m, t.m.data(), t.m.size());
  } else if (CompareMagnitudes(s.m.data(), s.m.size(), t.m.data(), t.m.size()) >= 0) {
    RetireMagnitudes(s.m, t.m.data(), t.m.size());
  } else {
    Mag r = t.m;
    RetireMagnitudes(r, s.m.data(), s.m.size());
    s.m.swap(r);
    s.neg = nt;
  }
  Rogne(s);
}

Fixe Somme(const Fixe& a, const Fixe& b, bool moins) {
  Fixe r = a;
  Accumule(r, b, moins);
  return r;
}

// v := v * k / 10^9, truncated; k < 2^32: the product without its lowest
// group.
void MulPetitDecale(Fixe& v, uint64_t k) {
  if (v.Zero()) return;
  const uint64_t retenue = MultiplieParMot(v.m.data(), v.m.data(), v.m.size(), k);
  v.m.erase(v.m.begin());
  AjouteRetenue(v.m, retenue);
  Rogne(v);
}

// v := v / d, truncated; 0 < d < 2^32.
void DivPetit(Fixe& v, uint64_t d) {
  if (d == 1 || v.Zero()) return;
  DiviseParMot(v.m.data(), v.m.size(), DiviseurMot(d));
  Rogne(v);
}

// a * b truncated to F groups, within 2 ulps below the exact product in
// magnitude. Columns of the integer product below F - 2 are not formed: they
// add less than 10^-5 ulp. Rows over the operand with fewer significant
// groups; the abandon is polled once per row that adds anything.
Fixe Mul(const Fixe& a, const Fixe& b, int64_t F) {
  Fixe r;
  if (a.Zero() || b.Zero()) return r;
  auto significatifs = [](const Mag& m) {
    size_t i = 0;
    while (m[i] == 0) ++i;
    return static_cast<int64_t>(m.size() - i);
  };
  const bool echange = significatifs(a.m) < significatifs(b.m);
  const Mag& x = echange ? b.m : a.m;
  const Mag& y = echange ? a.m : b.m;
  const int64_t la = static_cast<int64_t>(x.size()), lb = static_cast<int64_t>(y.size());
  if (la + lb <= F) return r;  // below one ulp
  const size_t c0 = static_cast<size_t>(std::max<int64_t>(0, F - 2));
  ColonnesDuProduit(x.data(), x.size(), y.data(), y.size(), c0,
                    static_cast<size_t>(F) - c0,
                    [](size_t, uint64_t m, size_t n) {
                      if (m != 0 && n != 0) TesteAbandon();
                    },
                    r.m);
  r.neg = a.neg != b.neg;
  Rogne(r);
  return r;
}

// a / b at F groups (rounded, within 1/2 ulp), for |a / b| at most about
// 10^(-9s) that only needs b's leading F - s + 2 groups.
Fixe Quotient(const Fixe& a, const Fixe& b, int64_t F, int64_t s) {
  if (a.Zero()) return Fixe();
  TesteAbandon();
  int64_t Fb = F - std::max<int64_t>(0, s) + 2;
  if (Fb > F) Fb = F;
  const Fixe bt = Ajuste(b, F, Fb);
  TMultiPrec q;
  q.Divise(Vers(a, F), Vers(bt, Fb), static_cast<int32_t>(9 * F));
  bool exact;
  return Depuis(q, F, &exact);
}

// The groups at positions de..a after the point (position 1 is the first
// fractional group), with v's sign.
Fixe Tranche(const Fixe& v, int64_t F, int64_t de, int64_t a) {
  Fixe h;
  const int64_t hi = F - de, lo = std::max<int64_t>(0, F - a);
  if (hi < 0 || lo >= static_cast<int64_t>(v.m.size())) return h;
  h.neg = v.neg;
  h.m.assign(static_cast<size_t>(hi) + 1, 0);
  for (int64_t i = lo; i <= hi && i < static_cast<int64_t>(v.m.size()); ++i) h.m[i] = v.m[i];
  Rogne(h);
  return h;
}

// The terms h^k / k!, k = 0, 1, 2, ..., of a chunk h (|h| < 10^-9), or of the
// head x0 = x0B / 10^9 >= 0 when tete: f(k, T_k, bound of T_k's error) for each
// term until one is zero; returns a bound of the sum of the terms left out.
template <class G>
long double Termes(const Fixe& h, bool tete, uint64_t x0B, int64_t F, G&& f) {
  const long double x0 = tete ? static_cast<long double>(x0B) / 1e9L : Abs(h, F);
  Fixe t = Un(F);
  long double et = 0;
  f(0, t, et);
  for (uint64_t k = 1;; ++k) {
    if (tete) {
      TesteAbandon();
      MulPetitDecale(t, x0B);
      DivPetit(t, k);
      et = (et * x0 + 1) / static_cast<long double>(k) + 1;
    } else if (k == 1) {
      t = h;
    } else {
      t = Mul(t, h, F);
      DivPetit(t, k);
      et = (et * x0 + 2) / static_cast<long double>(k) + 1;
    }
    if (t.Zero()) {
      // The true term is at most et; those after it shrink by half or more.
      if (static_cast<long double>(k + 1) >= 2 * x0) return 2 * et;
      continue;
    }
    f(k, t, et);
  }
}

// e^x for |x| < 4 (x exact at F groups); *err bounds the error in ulps.
Fixe ExpF(const Fixe& x, int64_t F, long double* err) {
  const size_t n = x.m.size();
  const uint64_t ent = n > static_cast<size_t>(F) ? x.m[F] : 0;
  const uint64_t g = F >= 1 && n > static_cast<size_t>(F - 1) ? x.m[F - 1] : 0;
  Fixe p = Un(F);
  long double ep = 0;
  auto somme = [&](Fixe& s, long double& es, bool neg) {
    return [&s, &es, neg](uint64_t k, const Fixe& t, long double et) {
      if (k == 0) return;
      Accumule(s, t, neg && (k & 1));
      es += et;
    };
  };
  {
    Fixe s = Un(F);
    long double es = 0;
    es += Termes(Fixe(), true, ent * BaseU + g, F, somme(s, es, x.neg));
    p = std::move(s);
    ep = es;
  }
  for (int64_t j = 1; (int64_t{1} << j) <= F; ++j) {
    const Fixe h = Tranche(x, F, int64_t{1} << j, (int64_t{1} << (j + 1)) - 1);
    if (h.Zero()) continue;
    Fixe s = Un(F);
    long double es = 0;
    es += Termes(h, false, 0, F, somme(s, es, false));
    const long double vp = Abs(p, F), vs = Abs(s, F);
    p = Mul(p, s, F);
    ep = vp * es + vs * ep + 3;
  }
  *err = ep;
  return p;
}

// cos x and sin x for |x| < 4 (x exact at F groups); *err bounds the error of
// each in ulps.
void SinCosF(const Fixe& x, int64_t F, Fixe* sx, Fixe* cx, long double* err) {
  auto somme = [](Fixe& s, Fixe& c, long double& es) {
    return [&s, &c, &es](uint64_t k, const Fixe& t, long double et) {
      if (k % 2 == 0)
        Accumule(c, t, k % 4 == 2);
      else
        Accumule(s, t, k % 4 == 3);
      es += et;
    };
  };
  const size_t n = x.m.size();
  const uint64_t ent = n > static_cast<size_t>(F) ? x.m[F] : 0;
  const uint64_t g = F >= 1 && n > static_cast<size_t>(F - 1) ? x.m[F - 1] : 0;
  Fixe s, c;
  long double e = 0;
  e += Termes(Fixe(), true, ent * BaseU + g, F, somme(s, c, e));
  if (x.neg && !s.Zero()) s.neg = !s.neg;
  for (int64_t j = 1; (int64_t{1} << j) <= F; ++j) {
    const Fixe h = Tranche(x, F, int64_t{1} << j, (int64_t{1} << (j + 1)) - 1);
    if (h.Zero()) continue;
    Fixe sj, cj;
    long double ej = 0;
    ej += Termes(h, false, 0, F, somme(sj, cj, ej));
    const long double vc = Abs(c, F), vs = Abs(s, F), vcj = Abs(cj, F), vsj = Abs(sj, F);
    Fixe c2 = Somme(Mul(c, cj, F), Mul(s, sj, F), true);
    Fixe s2 = Somme(Mul(s, cj, F), Mul(c, sj, F), false);
    c = std::move(c2);
    s = std::move(s2);
    e = e * (vcj + vsj) + ej * (vc + vs) + 5;
  }
  *err = e;
  if (sx) *sx = std::move(s);
  if (cx) *cx = std::move(c);
}

// A real (|y| < 10) at 2 groups.
Fixe DepuisReel(long double y) {
  Fixe r;
  r.neg = y < 0;
  const uint64_t u = static_cast<uint64_t>(llroundl(fabsl(y) * 1e18L));
  r.m = Ulps(u).m;
  Rogne(r);
  return r;
}

// The message of a kernel that cannot give the digits asked for.
[[noreturn]] void RefusePrecision() {
  throw EMathMultiPrec("La calculatrice ne vous permet pas cette précision !");
}

// Newton's steps at the last precision after which a loop is taken as not
// converging (one or two are enough).
constexpr int PasMax = 8;

// Precisions of Newton's steps, from 3 groups up to F, each about three times
// the one before.
std::vector<int64_t> Niveaux(int64_t F) {
  std::vector<int64_t> v;
  if (F <= 3) return {F};
  while (F > 3) {
    v.push_back(F);
    F = F / 3 + 2;
  }
  v.push_back(3);
  std::reverse(v.begin(), v.end());
  return v;
}

// Newton's iteration from the approximation v at 2 groups: one step at each
// precision of Niveaux(F), repeated at F until the terms it leaves out are
// below an ulp (PasMax steps at most). etape(v, Fi) takes v, at Fi groups,
// one step further and returns the log10 of those terms in ulps.
template <class Etape>
Fixe Newton(Fixe v, int64_t F, Etape&& etape) {
  int64_t Fv = 2;
  const std::vector<int64_t> niveaux = Niveaux(F);
  for (size_t i = 0; i < niveaux.size(); ++i) {
    const int64_t Fi = niveaux[i];
    const bool dernier = i + 1 == niveaux.size();
    for (int pas = 1;; ++pas) {
      Fixe vi = Ajuste(v, Fv, Fi);
      const long double queue = etape(vi, Fi);
      v = std::move(vi);
      Fv = Fi;
      if (!dernier || queue < 1) break;
      if (pas == PasMax) RefusePrecision();
    }
  }
  return v;
}

// ln x for 1/2 <= x <= 2 (x exact at F groups).
Fixe LnF(const Fixe& x, int64_t F, long double* err) {
  const long double vx = Abs(x, F);
  return Newton(DepuisReel(logl(vx)), F, [&](Fixe& yi, int64_t Fi) {
    const Fixe xi = Ajuste(x, F, Fi);
    Fixe moinsY = yi;
    if (!moinsY.Zero()) moinsY.neg = !moinsY.neg;
    long double ee = 0;
    const Fixe e = ExpF(moinsY, Fi, &ee);
    // u = x e^-y - 1, and ln x = y + ln(1 + u) = y + u - u^2/2 + u^3/3 - ...
    Fixe u = Somme(Mul(xi, e, Fi), Un(Fi), true);
    const long double eu = vx * ee + Abs(e, Fi) + 3;
    Fixe u2 = Mul(u, u, Fi);
    Fixe u3 = Mul(u2, u, Fi);
    DivPetit(u2, 2);
    DivPetit(u3, 3);
    Accumule(yi, u, false);
    Accumule(yi, u2, true);
    Accumule(yi, u3, false);
    // Error of y: that of u, the truncations, and the terms from u^4 on.
    const long double lu = std::max(Log10Abs(u, Fi), log10l(eu + 1) - 9.0L * Fi) + 0.302L;
    const long double queue = 4 * lu + 9.0L * Fi;  // log10 of u^4 in ulps
    const long double vu = Abs(u, Fi);
    *err = eu * (1 + vu + vu * vu) + 6 + (queue > 30 ? 1e30L : powl(10.0L, queue));
    return queue;
  });
}

// The signed value of v as a real (0 when it underflows).
long double Reel(const Fixe& v, int64_t F) { return v.neg ? -Abs(v, F) : Abs(v, F); }

// The angle of the point (a, b), in (-pi, pi], for a and b exact at F groups
// with a^2 + b^2 at least about 1/4.
Fixe Atan2F(const Fixe& b, const Fixe& a, int64_t F, long double* err) {
  const long double va = Abs(a, F), vb = Abs(b, F);
  return Newton(DepuisReel(atan2l(Reel(b, F), Reel(a, F))), F, [&](Fixe& ti, int64_t Fi) {
    const Fixe ai = Ajuste(a, F, Fi), bi = Ajuste(b, F, Fi);
    Fixe s, c;
    long double ecs = 0;
    SinCosF(ti, Fi, &s, &c, &ecs);
    // With the angle t* of (a, b): tan(t* - t) = (b cos t - a sin t) /
    // (a cos t + b sin t) = d, and t* = t + arctan d = t + d - d^3/3 + ...
    const Fixe num = Somme(Mul(bi, c, Fi), Mul(ai, s, Fi), true);
    const Fixe den = Somme(Mul(ai, c, Fi), Mul(bi, s, Fi), false);
    const long double lnum = Log10Abs(num, Fi);
    const int64_t z = std::isinf(lnum) ? 0 : static_cast<int64_t>(floorl(-lnum / 9));
    Fixe d = Quotient(num, den, Fi, z);
    const long double vden = Abs(den, Fi);
    const long double en = (va + vb) * ecs + 6;
    const long double vd = Abs(d, Fi);
    const long double ed = en / vden + vd * en / vden + 1;
    Fixe d3 = Mul(Mul(d, d, Fi), d, Fi);
    DivPetit(d3, 3);
    Accumule(ti, d, false);
    Accumule(ti, d3, true);
    const long double ld = std::max(Log10Abs(d, Fi), log10l(ed + 1) - 9.0L * Fi) + 0.302L;
    const long double queue = 5 * ld + 9.0L * Fi;  // log10 of d^5 in ulps
    *err = ed * (1 + vd * vd) + 5 + (queue > 30 ? 1e30L : powl(10.0L, queue));
    return queue;
  });
}

// The value rounded to p decimals when the error bound err (ulps) leaves the
// rounding decided.
bool Decide(const Fixe& v, int64_t F, long double err, int32_t p, TMultiPrec& r) {
  if (!(err < 1e17L)) return false;
  const Fixe e = Ulps(static_cast<uint64_t>(ceill(err)) + 1);
  TMultiPrec bas = Vers(Somme(v, e, true), F);
  TMultiPrec haut = Vers(Somme(v, e, false), F);
  bas.Arrondit(p);
  haut.Arrondit(p);
  if (bas.Compare(haut) != 0) return false;
  r = std::move(bas);
  return true;
}

// Runs etape(F) with two guard groups, then twice as many, until it returns
// true (the rounding decided). From gardeMax guard groups on it goes on only
// while the argument, of nd decimal groups, holds more digits than F, and no
// further than two groups past them; it fails with the precision message once
// the argument is whole.
template <class Etape>
void Affine(int32_t p, int64_t nd, int64_t gardeMax, Etape&& etape) {
  const int64_t base = (int64_t{p} + 8) / 9;
  for (int64_t F = base + 2;;) {
    if (etape(F)) return;
    const int64_t garde = F - base;
    if (garde < gardeMax) {
      F = base + 2 * garde;
    } else if (nd > F) {
      F = std::min(base + 2 * garde, nd + 2);
    } else {
      RefusePrecision();
    }
  }
}

// The value of calc(F, &err) rounded to p decimals, as Affine.
template <class Calc>
TMultiPrec Arrondi(int32_t p, int64_t nd, int64_t gardeMax, Calc&& calc) {
  TMultiPrec r;
  Affine(p, nd, gardeMax, [&](int64_t F) {
    long double err = 0;
    const Fixe v = calc(F, &err);
    return Decide(v, F, err, p, r);
  });
  return r;
}

// f(x) rounded to p decimals (Arrondi): calc(xf, F, err) gives f of x cut to
// F groups, and the cut, when it drops anything, moves f by `ecart` ulps at
// most.
template <class Calc>
TMultiPrec ArrondiDe(const TMultiPrec& x, int32_t p, int64_t gardeMax, long double ecart,
                     Calc&& calc) {
  return Arrondi(p, x.NbGroupesDecimaux, gardeMax, [&](int64_t F, long double* err) {
    bool exact;
    const Fixe xf = Depuis(x, F, &exact);
    Fixe v = calc(xf, F, err);
    if (!exact) *err += ecart;
    return v;
  });
}

// |x| < 4 and x's groups within 32 bits of fixed point.
bool Borne4(const TMultiPrec& x) {
  const int64_t ent = int64_t{x.Count()} - x.NbGroupesDecimaux;
  if (ent <= 0) return true;
  if (ent > 1) return false;
  return std::abs(x.Groupe(x.Count() - 1)) < 4;
}

}  // namespace

bool Exp(TMultiPrec& r, const TMultiPrec& x, int32_t p, int64_t gardeMax) {
  if (p < 0 || !Borne4(x)) return false;
  r = ArrondiDe(x, p, gardeMax, 55, ExpF);  // e^x moves by e^4 ulps at most
  return true;
}

bool SinCos(TMultiPrec* s, TMultiPrec* c, const TMultiPrec& x, int32_t p, int64_t gardeMax) {
  if (p < 0 || !Borne4(x)) return false;
  TMultiPrec rs, rc;
  Affine(p, x.NbGroupesDecimaux, gardeMax, [&](int64_t F) {
    bool exact;
    const Fixe xf = Depuis(x, F, &exact);
    Fixe vs, vc;
    long double err = 0;
    SinCosF(xf, F, &vs, &vc, &err);
    if (!exact) err += 1;
    return (!s || Decide(vs, F, err, p, rs)) && (!c || Decide(vc, F, err, p, rc));
  });
  if (s) *s = std::move(rs);
  if (c) *c = std::move(rc);
  return true;
}

bool Ln(TMultiPrec& r, const TMultiPrec& x, int32_t p, int64_t gardeMax) {
  if (p < 0) return false;
  if (x.Compare(Decimale(500000000)) < 0 || x.Compare(Entier(2)) > 0) return false;
  r = ArrondiDe(x, p, gardeMax, 2, LnF);
  return true;
}

bool ArcTan(TMultiPrec& r, const TMultiPrec& x, int32_t p, int64_t gardeMax) {
  if (p < 0 || int64_t{x.Count()} - x.NbGroupesDecimaux > 500) return false;
  r = ArrondiDe(x, p, gardeMax, 1, [](const Fixe& xf, int64_t F, long double* err) {
    return Atan2F(xf, Un(F), F, err);
  });
  return true;
}

bool ArcSin(TMultiPrec& r, const TMultiPrec& x, int32_t p, int64_t gardeMax) {
  if (p < 0) return false;
  TMultiPrec a;
  a.ValeurAbsolue(x);
  const TMultiPrec un = Entier(1);
  if (a.Compare(un) >= 0) return false;
  // The angle of (sqrt(1 - x^2), x): the root needs only as many decimals as
  // the angle, whatever its size.
  TMultiPrec c2;
  c2.Carre(x);
  c2.Soustrait(un, c2);
  r = Arrondi(p, x.NbGroupesDecimaux, gardeMax, [&](int64_t F, long double* err) {
    bool exact;
    const Fixe b = Depuis(x, F, &exact);
    TMultiPrec rc;
    rc.RacineCarree(c2, static_cast<int32_t>(9 * F));
    const Fixe c = Depuis(rc, F, &exact);
    Fixe v = Atan2F(b, c, F, err);
    *err += 3;  // x truncated and the root within a unit of their last decimal
    return v;
  });
  return true;
}

}  // namespace rapide
