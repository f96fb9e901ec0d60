// Exact arithmetic: sum, difference, product, product by an integer, and the
// raw group operations of the long division.
#include <cstdlib>
#include <utility>

#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

using namespace groupes;

void TMultiPrec::AjouteSigne(const TMultiPrec& a, const TMultiPrec& b, bool oppose) {
  // The operand with fewer decimal groups is shifted up to align the decimal
  // points; one abandon poll per group of shift, before anything is written.
  const int64_t da = a.NbGroupesDecimaux, db = b.NbGroupesDecimaux;
  const int64_t d = da > db ? da : db;
  for (int64_t i = (da > db ? da - db : db - da); i > 0; --i) TesteAbandon();

  const int64_t oa = d - da, ob = d - db;
  const int64_t na = static_cast<int64_t>(a.FGroupes.size());
  const int64_t nb = static_cast<int64_t>(b.FGroupes.size());
  const int64_t n = (na + oa > nb + ob) ? na + oa : nb + ob;
  const int32_t* ga = a.FGroupes.data();
  const int32_t* gb = b.FGroupes.data();

  std::vector<int32_t> tmp;
  const bool alias = (this == &a || this == &b);
  std::vector<int32_t>& r = alias ? tmp : FGroupes;
  r.resize(static_cast<size_t>(n));

  int64_t retenue = 0;
  for (int64_t k = 0; k < n; ++k) {
    int64_t t = retenue;
    const int64_t ia = k - oa, ib = k - ob;
    if (ia >= 0 && ia < na) t += ga[ia];
    if (ib >= 0 && ib < nb) t += oppose ? -static_cast<int64_t>(gb[ib]) : gb[ib];
    r[static_cast<size_t>(k)] = static_cast<int32_t>(t % Base);
    retenue = t / Base;
  }
  AjouteRetenue(r, retenue);

  // Harmonise the signs on the sign of the top group, then normal form.
  int64_t nbd = d;
  if (HarmoniseSurLeHaut(r) != 0) {
    size_t z = 0;
    while (static_cast<int64_t>(z) < nbd && r[z] == 0) ++z;
    if (z > 0) {
      r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(z));
      nbd -= static_cast<int64_t>(z);
    }
  }
  if (r.empty()) nbd = 0;
  if (alias) FGroupes.swap(tmp);
  NbGroupesDecimaux = static_cast<int32_t>(nbd);
}

void TMultiPrec::Ajoute(const TMultiPrec& a, const TMultiPrec& b) { AjouteSigne(a, b, false); }

void TMultiPrec::Soustrait(const TMultiPrec& a, const TMultiPrec& b) { AjouteSigne(a, b, true); }

void TMultiPrec::MultiplieParEntier(const TMultiPrec& a, int32_t m) {
  if (a.FGroupes.empty() || m == 0) {
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }
  const int32_t nbd = a.NbGroupesDecimaux;
  const size_t n = a.FGroupes.size();
  FGroupes.resize(n);  // nothing moves when the target is a
  const int32_t* src = a.FGroupes.data();
  int32_t* dst = FGroupes.data();
  int64_t retenue = 0;
  for (size_t i = 0; i < n; ++i) {
    const int64_t p = static_cast<int64_t>(src[i]) * m + retenue;
    dst[i] = static_cast<int32_t>(p % Base);
    retenue = p / Base;
  }
  // The final carry is one group, even beyond Base - 1; only groups outside
  // (-Base, Base) in a could make it too large for one.
  if (retenue > INT32_MAX || retenue < INT32_MIN) {
    AjouteRetenue(FGroupes, retenue);
  } else if (retenue != 0) {
    FGroupes.push_back(static_cast<int32_t>(retenue));
  }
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
