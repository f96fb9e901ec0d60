// Exact arithmetic: sum, difference, product, product by an integer, and the
// raw group operations of the long division.
#include <cstdlib>
#include <utility>

#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

using namespace groupes;

// Groups [de, a) of A + s B into o, A's groups ga[0..na) shifted up by oa
// places and B's gb[0..nb) by ob, over places where each operand is there
// (AvecA, AvecB) or not; every group takes the result's sign (Positif), the
// carry from the place below comes in and the one from the top goes out in
// retenue.
template <bool Positif, bool AvecA, bool AvecB>
void Segment(int32_t* o, int64_t de, int64_t a, const int32_t* ga, int64_t oa, const int32_t* gb,
             int64_t ob, int s, int64_t& retenue) {
  int64_t c = retenue;
  for (int64_t k = de; k < a; ++k) {
    int64_t t = c;
    if (AvecA) t += ga[k - oa];
    if (AvecB) t += s * static_cast<int64_t>(gb[k - ob]);
    int64_t q = t / Base, g = t - q * Base;
    if (Positif ? g < 0 : g > 0) {
      g += Positif ? Base : -Base;
      q += Positif ? -1 : 1;
    }
    c = q;
    o[k] = static_cast<int32_t>(g);
  }
  retenue = c;
}

template <bool Positif>
void GroupesDeLaSomme(int32_t* o, int64_t de, int64_t a, const int32_t* ga, int64_t na,
                      int64_t oa, const int32_t* gb, int64_t nb, int64_t ob, int s,
                      int64_t& retenue) {
  // Cut where an operand starts or ends.
  while (de < a) {
    const bool avecA = de >= oa && de < oa + na, avecB = de >= ob && de < ob + nb;
    int64_t fin = a;
    for (const int64_t borne : {oa, oa + na, ob, ob + nb})
      if (borne > de && borne < fin) fin = borne;
    if (avecA && avecB)
      Segment<Positif, true, true>(o, de, fin, ga, oa, gb, ob, s, retenue);
    else if (avecA)
      Segment<Positif, true, false>(o, de, fin, ga, oa, gb, ob, s, retenue);
    else if (avecB)
      Segment<Positif, false, true>(o, de, fin, ga, oa, gb, ob, s, retenue);
    else
      Segment<Positif, false, false>(o, de, fin, ga, oa, gb, ob, s, retenue);
    de = fin;
  }
}

void TMultiPrec::AjouteSigne(const TMultiPrec& a, const TMultiPrec& b, bool oppose) {
  // The operand with fewer decimal groups is shifted up to align the decimal
  // points; one abandon poll per group of shift, before anything is written,
  // once the result's size is known to fit.
  const int64_t da = a.NbGroupesDecimaux, db = b.NbGroupesDecimaux;
  const int64_t d = da > db ? da : db;
  const int64_t oa = d - da, ob = d - db;
  const int64_t na = static_cast<int64_t>(a.FGroupes.size());
  const int64_t nb = static_cast<int64_t>(b.FGroupes.size());
  const int64_t n = (na + oa > nb + ob) ? na + oa : nb + ob;
  if (n > INT32_MAX) RefuseCompte();
  for (int64_t i = (da > db ? da - db : db - da); i > 0; --i) TesteAbandon();
  const int32_t* ga = a.FGroupes.data();
  const int32_t* gb = b.FGroupes.data();
  const int s = oppose ? -1 : 1;

  // The sign first, from the top: then every group is made with it in one
  // pass, in slices with a poll after each (floor(n / 4096) polls for n
  // aligned groups).
  const int signe = SigneSomme(ga, na, oa, gb, nb, ob, s);
  if (signe == 0) {
    // Read to the end: the same polls.
    for (int64_t k = n / static_cast<int64_t>(TrancheSondage); k > 0; --k) TesteAbandon();
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }
  // Straight into the target when nothing can stop the sum before its end and
  // no operand is read from it.
  std::vector<int32_t> tampon;
  const bool direct = this != &a && this != &b && n < static_cast<int64_t>(TrancheSondage);
  std::vector<int32_t>& r = direct ? FGroupes : tampon;
  if (direct)
    r.resize(static_cast<size_t>(n));
  else
    r.reserve(static_cast<size_t>(n) + 1);
  int64_t retenue = 0;
  ParTranches(static_cast<size_t>(n), [&](size_t de, size_t a) {
    if (r.size() < a) r.resize(a);
    const int64_t k0 = static_cast<int64_t>(de), k1 = static_cast<int64_t>(a);
    if (signe > 0)
      GroupesDeLaSomme<true>(r.data(), k0, k1, ga, na, oa, gb, nb, ob, s, retenue);
    else
      GroupesDeLaSomme<false>(r.data(), k0, k1, ga, na, oa, gb, nb, ob, s, retenue);
  });
  AjouteRetenue(r, retenue);
  if (r.size() > static_cast<size_t>(INT32_MAX)) RefuseCompte();

  // Normal form: no zero group at the top, none at the bottom among the
  // decimal groups.
  while (r.back() == 0) r.pop_back();
  int64_t nbd = d;
  size_t z = 0;
  while (static_cast<int64_t>(z) < nbd && r[z] == 0) ++z;
  if (z > 0) {
    r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(z));
    nbd -= static_cast<int64_t>(z);
  }
  if (!direct) FGroupes.swap(tampon);
  NbGroupesDecimaux = static_cast<int32_t>(nbd);
}

void TMultiPrec::Ajoute(const TMultiPrec& a, const TMultiPrec& b) { AjouteSigne(a, b, false); }

void TMultiPrec::Soustrait(const TMultiPrec& a, const TMultiPrec& b) { AjouteSigne(a, b, true); }

// A pass over the groups of A, in slices with a poll after each (floor(n /
// 4096) polls for n groups).
void TMultiPrec::MultiplieParEntier(const TMultiPrec& a, int32_t m) {
  if (a.FGroupes.empty() || m == 0) {
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }
  const int32_t nbd = a.NbGroupesDecimaux;
  const size_t n = a.FGroupes.size();
  if (n > static_cast<size_t>(INT32_MAX) - 2) RefuseCompte();
  // In place when nothing can stop the pass (nothing moves when the target is
  // a), else into a number of its own, written to the target at the end.
  std::vector<int32_t> tampon;
  std::vector<int32_t>& r = n < TrancheSondage ? FGroupes : tampon;
  const int32_t* src = a.FGroupes.data();
  int64_t retenue = 0;
  if (&r == &FGroupes)
    r.resize(n);
  else
    r.reserve(n + 2);
  ParTranches(n, [&](size_t de, size_t fin) {
    if (r.size() < fin) r.resize(fin);
    int32_t* dst = r.data();
    for (size_t i = de; i < fin; ++i) {
      const int64_t p = static_cast<int64_t>(src[i]) * m + retenue;
      dst[i] = static_cast<int32_t>(p % Base);
      retenue = p / Base;
    }
  });
  // The final carry is one group, even beyond Base - 1; only groups outside
  // (-Base, Base) in a could make it too large for one.
  if (retenue > INT32_MAX || retenue < INT32_MIN) {
    AjouteRetenue(r, retenue);
  } else if (retenue != 0) {
    r.push_back(static_cast<int32_t>(retenue));
  }
  if (&r == &tampon) FGroupes.swap(tampon);
  NbGroupesDecimaux = nbd;
}

// Rows over the shorter operand, in blocks of LargeurProduit groups of the
// longer one (Multiprecision_Groupes.h). The abandon is polled once per
// TrancheSondage (4096) products of two groups, those by zero groups
// included: floor(k l / 4096) times for operands of k and l groups, and
// floor(k (k - 1) / 2 / 4096) times for the square of k groups, which forms
// only the products below the diagonal.
void TMultiPrec::Multiplie(const TMultiPrec& a, const TMultiPrec& b) {
  constexpr size_t LargeurProduit = 16384;
  if (a.FGroupes.empty() || b.FGroupes.empty()) {
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }
  const int64_t nbd = static_cast<int64_t>(a.NbGroupesDecimaux) + b.NbGroupesDecimaux;
  const bool carre = (&a == &b);

  std::vector<int32_t> copieA, copieB;
  int sa = 0, sb = 0;
  size_t na = 0, nb = 0;
  const int32_t* pa = a.FGroupes.data();
  const int32_t* pb = b.FGroupes.data();
  if (!EstCanonique(a.FGroupes, &sa, &na)) {
    sa = Canonise(a.FGroupes, copieA);
    na = copieA.size();
    pa = copieA.data();
  }
  if (carre) {
    sb = sa;
    nb = na;
    pb = pa;
  } else if (!EstCanonique(b.FGroupes, &sb, &nb)) {
    sb = Canonise(b.FGroupes, copieB);
    nb = copieB.size();
    pb = copieB.data();
  }
  if (na == 0 || nb == 0) {
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }
  if (na + nb - 1 > static_cast<size_t>(INT32_MAX)) RefuseCompte();

  // The groups of the result, from the least significant, without the zero
  // decimal groups at the bottom. They go straight to the target when nothing
  // can stop the product before its end (no poll, no refusal) and no operand
  // is read from it.
  const int32_t s = sa * sb;
  const bool direct = this != &a && this != &b && na * nb < TrancheSondage && nbd <= INT32_MAX;
  std::vector<int32_t> tampon;
  std::vector<int32_t>& r = direct ? FGroupes : tampon;
  r.clear();
  r.reserve(na + nb);
  int64_t d = nbd;
  const auto ecrit = [&r, &d, s](const uint64_t* c, size_t n) {
    size_t t = 0;
    if (r.empty())
      for (; t < n && d > 0 && c[t] == 0; ++t) --d;
    const size_t debut = r.size();
    r.resize(debut + (n - t));
    int32_t* o = r.data() + debut;
    for (; t < n; ++t) *o++ = s * static_cast<int32_t>(c[t]);
  };
  Sondeur sondeur;
  const auto ligne = [&sondeur](size_t, uint64_t, size_t n) { sondeur.Avance(n); };
  if (carre) {
    // Twice the products below the diagonal, plus the squares of the groups.
    uint64_t retenue = 0;
    size_t k = 0;
    ProduitColonnes<true>(pa, na, pa, na, 0, LargeurProduit, ligne, [&](uint64_t* c, size_t n) {
      for (size_t t = 0; t < n; ++t, ++k) {
        uint64_t v = 2 * c[t] + retenue;
        if (k % 2 == 0) {
          const uint64_t g = Magnitude(pa[k / 2]);
          v += g * g;
        }
        retenue = v / BaseU;
        c[t] = v - retenue * BaseU;
      }
      ecrit(c, n);
    });
  } else {
    const int32_t* x = pa;
    const int32_t* y = pb;
    if (na < nb) {
      std::swap(x, y);
      std::swap(na, nb);
    }
    ProduitColonnes<false>(x, na, y, nb, 0, LargeurProduit, ligne, ecrit);
  }
  while (!r.empty() && r.back() == 0) r.pop_back();

  // Every operand has been read: the target may now be written.
  if (!r.empty() && (d > INT32_MAX || r.size() > static_cast<size_t>(INT32_MAX))) RefuseCompte();
  NbGroupesDecimaux = r.empty() ? 0 : static_cast<int32_t>(d);
  if (!direct) FGroupes.swap(r);
}

void TMultiPrec::Carre(const TMultiPrec& a) { Multiplie(a, a); }

void TMultiPrec::CopieGroupes(const TMultiPrec& src, int32_t de, int32_t a) {
  if (a >= de) {
    if (de < 0) throw EListError(de);
    if (a >= src.Count()) throw EListError(a);
  }
  if (this == &src) {
    std::vector<int32_t> tmp;
    if (a >= de) tmp.assign(src.FGroupes.begin() + de, src.FGroupes.begin() + a + 1);
    FGroupes.swap(tmp);
    return;
  }
  FGroupes.clear();
  if (a >= de) FGroupes.assign(src.FGroupes.begin() + de, src.FGroupes.begin() + a + 1);
}

void TMultiPrec::InsereGroupe(int32_t v) { FGroupes.insert(FGroupes.begin(), v); }
