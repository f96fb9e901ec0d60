// Integer powers, exponential and square root.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "DUtils.h"
#include "Multiprecision.h"
#include "Multiprecision_Outils.h"
#include "Multiprecision_Rapide.h"

using namespace transc;

namespace transc {

namespace {

// The bounds of I are exact in a long double.
template <class I>
I TronqueDans(long double x) {
  const long double t = truncl(x);
  if (!(t >= static_cast<long double>(std::numeric_limits<I>::min()) &&
        t <= static_cast<long double>(std::numeric_limits<I>::max())))
    throw Exception("Opération en virgule flottante incorrecte");
  return static_cast<I>(t);
}

}  // namespace

int64_t Tronque64(long double x) { return TronqueDans<int64_t>(x); }

int32_t Tronque32(long double x) { return TronqueDans<int32_t>(x); }

int32_t DecimalesStockees(const TMultiPrec& c) {
  if (c.NbGroupesDecimaux == 0 || c.Count() == 0 || c.Groupe(0) == 0)
    return 9 * c.NbGroupesDecimaux;
  int32_t g = std::abs(c.Groupe(0));
  int32_t zeros = 0;
  for (; g % 10 == 0; g /= 10) ++zeros;
  return 9 * c.NbGroupesDecimaux - zeros;
}

int32_t TroisDecimalesApres(const TMultiPrec& x, int64_t n) {
  int32_t t = 0;
  for (int64_t j = n; j < n + 3; ++j) {  // decimal j + 1
    const int64_t i = int64_t{x.NbGroupesDecimaux} - 1 - j / 9;
    int32_t chiffre = 0;
    if (i >= 0 && i < x.Count()) {
      int32_t g = std::abs(x.Groupe(static_cast<int32_t>(i)));
      for (int64_t k = j % 9; k < 8; ++k) g /= 10;
      chiffre = g % 10;
    }
    t = 10 * t + chiffre;
  }
  return t;
}

bool ArronditSur(TMultiPrec& x, const TMultiPrec& eps, int64_t n) {
  if (n < 0) return eps.Compare(FoisPuissanceDeDix(5, -n - 1)) <= 0;
  if (eps.Signe() == 0 || eps.OrdreDeGrandeur() <= -(n + 3)) {
    // eps is below a unit of the (n+3)-th decimal: unless those three
    // decimals are 499 or 500, x is farther than that from the midpoints of
    // the n-th decimal, and rounds as every value within eps of it.
    const int32_t t = TroisDecimalesApres(x, n);
    if (t != 499 && t != 500) {
      x.Arrondit(Borne32(n));
      return true;
    }
  }
  TMultiPrec bas, haut;
  bas.Soustrait(x, eps);
  haut.Ajoute(x, eps);
  bas.Arrondit(Borne32(n));
  haut.Arrondit(Borne32(n));
  if (bas.Compare(haut) != 0) return false;
  x = std::move(bas);
  return true;
}

TMultiPrec FoisPuissanceDeDix(int64_t m, int64_t k) {
  TMultiPrec r;
  r.DecaleVirgule(Entier(m), Borne32(k));
  return r;
}

void ProduitTronque(TMultiPrec& r, const TMultiPrec& a, const TMultiPrec& b, int64_t d) {
  using groupes::BaseU;
  const std::vector<int32_t>& ga = a.Groupes();
  const std::vector<int32_t>& gb = b.Groupes();
  const int64_t la = static_cast<int64_t>(ga.size());
  const int64_t lb = static_cast<int64_t>(gb.size());
  // Columns of the integer product below q hold only digits past the d-th
  // decimal; those below c0 = q - 2 are skipped.
  const int64_t nd = int64_t{a.NbGroupesDecimaux} + b.NbGroupesDecimaux;
  const int64_t k = 9 * nd - d;  // digits of the product past the d-th decimal
  const int64_t q = k / 9;
  const int64_t c0 = q - 2;
  if (la < 16 || lb < 16 || k < 0 || c0 < 8 || c0 + 3 > la + lb || ga.back() == 0 ||
      gb.back() == 0) {
    r.Multiplie(a, b);
    return;
  }
  // Rows over a; the abandon is polled once per row.
  std::vector<uint32_t> col;
  groupes::ColonnesDuProduit(gb.data(), gb.size(), ga.data(), ga.size(), static_cast<size_t>(c0), 0,
                             [](size_t, uint64_t, size_t) { TesteAbandon(); }, col);
  // The skipped columns add less than min(la, lb) + 1 units of column q - 1,
  // and column c0 less than one more: the digits down to the d-th decimal are
  // known when adding that much to the part below them cannot carry into them.
  const int32_t rr = static_cast<int32_t>(k % 9);
  uint64_t p10 = 1;
  for (int32_t i = 0; i < rr; ++i) p10 *= 10;
  const uint64_t bas = (col[2] % p10) * BaseU + col[1];
  if (bas + static_cast<uint64_t>(std::min(la, lb)) + 3 >= p10 * BaseU) {
    r.Multiplie(a, b);
    return;
  }
  const bool neg = (ga.back() < 0) != (gb.back() < 0);
  TMultiPrec x;
  for (size_t t = 2; t < col.size(); ++t) {
    const int32_t v = static_cast<int32_t>(col[t]);
    x.AjouteGroupe(neg ? -v : v);
  }
  x.NbGroupesDecimaux = static_cast<int32_t>(nd - q);
  x.Normalise();
  r = std::move(x);
}

}  // namespace transc

namespace {

const char* const MsgExposantNegatif = "Puissance naturelle avec exposant strictement négatif";

// Decimal logarithm, truncated, of j * A^(j-1): the amplification of an error
// of the base in A^j (m is LnApproche of A).
int64_t Amplification(int64_t j, long double m) {
  return Tronque64((logl(static_cast<long double>(j)) + m * static_cast<long double>(j - 1)) /
                   Ln10());
}

// Decimals that keep a relative error of 10^-ChiffresGarde / q on a product
// whose factors have the orders of magnitude o1 and o2 (the product is at
// least 10^(o1 + o2 - 2)): q is how many times the product is used.
int64_t DecimalesSignificatives(int32_t o1, int32_t o2, int64_t q) {
  int64_t chiffres = 1;
  while (q >= 10) {
    q /= 10;
    ++chiffres;
  }
  return 2 - int64_t{o1} - o2 + chiffres + ChiffresGarde;
}

}  // namespace

long double TMultiPrec::LnApproche() const {
  if (Signe() <= 0) throw EMathMultiPrec("Logarithme d'un nombre négatif ou nul");
  long double t = static_cast<long double>(FGroupes.back());
  return logl(t) + Ln10() * 9 * static_cast<long double>(Count() - NbGroupesDecimaux - 1);
}

void TMultiPrec::PuissanceEntiere(const TMultiPrec& a, int64_t e) {
  if (e < 0) throw EMathMultiPrec(MsgExposantNegatif);
  TMultiPrec r = Entier(1);
  if (e > 0) {
    TMultiPrec p(a);
    for (;;) {
      if (e & 1) r.Multiplie(r, p);
      e /= 2;
      if (e == 0) break;
      p.Carre(p);
    }
  }
  Affecte(r);
}

void TMultiPrec::PuissanceEntiereArrondie(const TMultiPrec& a, int32_t n, int64_t e) {
  if (e < 0) throw EMathMultiPrec(MsgExposantNegatif);
  if (e == 0) {
    Affecte(Entier(1));
    return;
  }
  // Each count of decimals is the one sized by LnApproche (m), raised where the
  // sharp logarithm mp shows the error more amplified: m reads only the top
  // group, and the product held by r is a^t with t the bits of e seen so far.
  // These counts bound the error of the result only while every intermediate
  // keeps a small relative error: for a base below 1 they fall below the
  // leading zeros of the intermediates, so each count is also raised to keep
  // ChiffresGarde significant digits beyond the power it is still raised to.
  const long double m = a.LnApproche();
  const long double mp = LnPrecis(a);
  const int64_t g = Amplification(e, m) + n + 9;
  const int64_t gp = Amplification(e, mp) + n + 9;
  // (From 1 on, the intermediates are at least 1 and these counts hold.)
  const bool sousUn = a.OrdreDeGrandeur() <= 0;
  const auto significatives = [sousUn](const TMultiPrec& x, const TMultiPrec& y, int64_t q) {
    return sousUn ? DecimalesSignificatives(x.OrdreDeGrandeur(), y.OrdreDeGrandeur(), q) : 0;
  };
  TMultiPrec r = Entier(1);
  TMultiPrec p(a);
  ArronditSigne(p, std::max({g, gp, significatives(p, r, e)}));
  int64_t t = 0;  // r = a^t
  for (int i = 0; e >> i != 0; ++i) {
    if (e >> i & 1) {
      t += int64_t{1} << i;
      // largest exponent that r can hold after this bit (i <= 62)
      const int64_t s = static_cast<int64_t>((uint64_t{1} << (i + 1)) - 1);
      ProduitArrondi(r, r, p,
                     std::max<int64_t>({0, g - Amplification(s, m), gp - Amplification(t, mp),
                                        significatives(r, p, 1)}));
    }
    if (e >> (i + 1) == 0) break;
    const int64_t h = int64_t{1} << (i + 1);  // p becomes a^h
    ProduitArrondi(p, p, p,
                   std::max<int64_t>({0, g - Amplification(h, m), gp - Amplification(h, mp),
                                      significatives(p, p, e / h)}));
  }
  Affecte(r);
}

namespace {

long double Log10e() { return 1 / Ln10(); }

// What e^a to n decimals takes from the stored e: k and neg, the magnitude
// and sign of a's integer part (a conversion error passes unchanged).
struct PlanExponentielle {
  int64_t k = 0;
  bool neg = false;
  bool nulle = false;  // e^a below 10^-(n+10): it rounds to zero
  // e^k wanting more decimals of e than are stored (their number, else
  // INT32_MAX): e^k is computed from every stored decimal, whose error (half a
  // unit of the last one) gives e^a a relative error below k / (2e) < 0.2 k
  // units of that place.
  bool court = false;
  int32_t stocke = INT32_MAX;
};

PlanExponentielle Plan(const TMultiPrec& a, int32_t n) {
  PlanExponentielle e;
  TMultiPrec i;
  i.Tronque(a);
  e.neg = i.Signe() < 0;
  i.ValeurAbsolue(i);
  e.k = i.VersEntier64();
  const int64_t w = int64_t{n} + ChiffresGarde;
  e.nulle =
      e.neg && static_cast<long double>(e.k - 1) * Log10e() > static_cast<long double>(n) + 10;
  if (e.nulle) return e;
  const TMultiPrec& ce = Constante(MPE);
  const int64_t voulues = e.k > 0 ? Amplification(e.k, 1) + w + ChiffresGarde : 0;
  // (the last stored group holds at least one decimal)
  if (voulues > int64_t{9} * ce.NbGroupesDecimaux - 9) e.stocke = DecimalesStockees(ce);
  e.court = voulues > int64_t{e.stocke};
  return e;
}

// e^a from e^k and the series of a's fraction, with n + 9 decimals in every
// step and the last one rounded to wf decimals.
TMultiPrec CalculeExponentielle(const TMultiPrec& a, const PlanExponentielle& e, int32_t n,
                                int64_t wf) {
  const int64_t w = int64_t{n} + ChiffresGarde;
  TMultiPrec p;
  p.PuissanceEntiereArrondie(Constante(MPE), Borne32(w), e.k);
  if (a.EstEntier()) {
    if (e.neg) InverseSigne(p, p, wf);
  } else {
    if (e.neg) InverseSigne(p, p, w);
    TMultiPrec f;
    f.PartieFractionnaire(a);
    // e^f is multiplied by e^k: as many more decimals as e^k has digits.
    const int64_t ws =
        e.neg ? w : w + static_cast<int64_t>(floorl(static_cast<long double>(e.k) * Log10e()));
    TMultiPrec s;
    s.ExponentielleSerie(f, Borne32(ws));
    ProduitArrondi(p, p, s, wf);
  }
  return p;
}

// e^a to n + 9 decimals into p and a bound of its error into eps, as
// ExponentielleBornee.
void Bornee(const TMultiPrec& a, const PlanExponentielle& e, int32_t n, TMultiPrec& p,
            TMultiPrec& eps) {
  const int64_t w = int64_t{n} + ChiffresGarde;
  if (e.nulle) {
    p = TMultiPrec();
    eps = FoisPuissanceDeDix(1, -int64_t{n} - 10);
    return;
  }
  if (e.court) {
    const long double ordre = (e.neg ? -static_cast<long double>(e.k) - 1
                                     : static_cast<long double>(e.k)) * Log10e();
    if (ordre + log10l(0.2L * static_cast<long double>(e.k)) - e.stocke + n > 0)
      throw EMathMultiPrec(MsgExponentielle);
  }
  p = CalculeExponentielle(a, e, n, w);
  // The computation's error (below 10^-(w-2)), then the stored e's.
  eps = FoisPuissanceDeDix(1, 2 - w);
  if (e.stocke != INT32_MAX) {
    long double mantisse = 0;
    int32_t exposant = 0;
    p.ApproximationReelle(mantisse, exposant);
    const int64_t unites =
        static_cast<int64_t>(ceill(2 * mantisse * static_cast<long double>(e.k))) + 1;
    eps.Ajoute(eps, FoisPuissanceDeDix(unites, int64_t{exposant} - e.stocke - 1));
  }
}

}  // namespace

namespace transc {

bool ExponentielleCourte(const TMultiPrec& a, int32_t n) { return Plan(a, n).court; }

void ExponentielleBornee(const TMultiPrec& a, int32_t n, TMultiPrec& p, TMultiPrec& eps) {
  Bornee(a, Plan(a, n), n, p, eps);
}

}  // namespace transc

void TMultiPrec::Exponentielle(const TMultiPrec& a, int32_t n) {
  SaufAbandon<EMathMultiPrec, EMathMultiPrec>([&] {
    // When the stored e holds the guard decimals, e^a is rounded to n as it
    // comes; otherwise it is kept only where its error bound cannot change the
    // rounding, and refused where the stored e's error alone spans a unit of
    // the n-th decimal.
    const PlanExponentielle e = Plan(a, n);
    TMultiPrec p;
    if (e.court) {
      TMultiPrec eps;
      Bornee(a, e, n, p, eps);
      if (!ArronditSur(p, eps, n)) throw EMathMultiPrec("");
    } else if (!e.nulle) {
      p = CalculeExponentielle(a, e, n, n);
      ArronditSigne(p, n);
    }
    Affecte(p);
  }, MsgExponentielle);
}

void TMultiPrec::ExponentielleSerie(const TMultiPrec& x, int32_t n) {
  SaufAbandon([&] {
    // By the fast kernel, for |x| < 4. A negative count asks for a value
    // within 10^(-n)/2 >= 5 of e^x: 1 is one for |x| < 1 (no integer group).
    TMultiPrec r = Entier(1);
    if (n >= 0 ? !rapide::Exp(r, x, n) : x.Count() > x.NbGroupesDecimaux)
      throw EMathMultiPrec("");
    Affecte(r);
  }, "Calcul d'exponentielle impossible");
}

void TMultiPrec::RacineCarree(const TMultiPrec& a, int32_t n) {
  const int32_t signe = a.Signe();
  if (signe < 0) throw EMathMultiPrec("Racine carrée d'un négatif");
  if (signe == 0) {
    // A zero in normal form (a bare Clear would keep the decimal-group count).
    Clear();
    NbGroupesDecimaux = 0;
    return;
  }
  const TMultiPrec un = Entier(1);
  if (a.Compare(un) == 0) {
    Affecte(un);
    return;
  }
  // Below 10^-22 the first iterate would round to zero at 10 decimals: the
  // root is that of a * 10^(-2j), brought to 10^j times its size, computed to
  // n + j decimals (at least 0) and shifted back. A root below half a unit of
  // the n-th decimal rounds to zero.
  const int32_t ordre = a.OrdreDeGrandeur();
  if (ordre <= -22) {
    TMultiPrec quart;  // 0.25 * 10^-2n
    quart.DecaleVirgule(Entier(25), Borne32(-2 * int64_t{n} - 2));
    TMultiPrec r;
    if (a.Compare(quart) >= 0) {
      const int32_t j = PartieEntiereReel(static_cast<long double>(ordre + 1) / 2);
      r.DecaleVirgule(a, -2 * j);
      r.RacineCarree(r, Borne32(int64_t{n} + j));
      r.DecaleVirgule(r, j);
    }
    Affecte(r);
    return;
  }
  const TMultiPrec demi = Decimale(500000000);
  TMultiPrec y;
  y.PuissanceDeDix(PartieEntiereReel(static_cast<long double>(a.OrdreDeGrandeur() + 1) / 2));
  const int64_t cible = int64_t{n} + ChiffresGarde - 2;
  int64_t p = 1;
  TMultiPrec q, d;
  // Newton's iteration converges quadratically: from 10^j, within a factor of
  // 10 of the root, the steps at p = 1 number about 5 plus log2 of the root's
  // digits (under 40 for any count of groups), those at each later p 1 or 2.
  // More is a fault: refused.
  int pas = 0;  // steps at this p
  for (;;) {
    if (++pas > 64) throw EMathMultiPrec("La calculatrice ne vous permet pas cette précision !");
    const int64_t w = p + 9;
    q.Divise(a, y, Borne32(w));
    d.Soustrait(q, y);
    y.Ajoute(y, q);
    y.Multiplie(y, demi);
    y.Arrondit(Borne32(w));
    d.Arrondit(Borne32(p));
    if (d.Signe() != 0) continue;
    if (p >= cible) break;
    p = std::min(2 * p, cible);
    pas = 0;
  }
  ArronditSigne(y, n);
  Affecte(y);
}
