// Exact arithmetic: sum, difference, product, product by an integer, and the
// raw group operations of the long division.
#include <cstdlib>
#include <utility>

#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

using namespace groupes;

namespace {

// Products of two groups added into one accumulator before its carries are
// propagated: 18 * (Base - 1)^2 + Base stays below 2^64.
constexpr int RangsParLot = 18;

// r[j] += |a[j]| * b for j < n; built for AVX2 too, chosen at load time.
__attribute__((target_clones("avx2", "default"), optimize("O3")))
void MultiplieAjoute(uint64_t* __restrict r, const int32_t* __restrict a, size_t n,
                     uint64_t b) {
  for (size_t j = 0; j < n; ++j)
    r[j] += static_cast<uint64_t>(static_cast<uint32_t>(std::abs(a[j]))) * b;
}

// Propagates the carries of acc[de..] until the touched part [de, fin) is done
// and no carry is left; every entry of that range ends below Base.
void PropageRetenues(uint64_t* acc, size_t de, size_t fin, size_t taille) {
  uint64_t retenue = 0;
  size_t k = de;
  for (; k < fin; ++k) {
    const uint64_t t = acc[k] + retenue;
    acc[k] = t % Base;
    retenue = t / Base;
  }
  for (; retenue != 0 && k < taille; ++k) {
    const uint64_t t = acc[k] + retenue;
    acc[k] = t % Base;
    retenue = t / Base;
  }
}

}  // namespace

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

void TMultiPrec::Multiplie(const TMultiPrec& a, const TMultiPrec& b) {
  if (a.FGroupes.empty() || b.FGroupes.empty()) {
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }
  const int64_t nbd = static_cast<int64_t>(a.NbGroupesDecimaux) + b.NbGroupesDecimaux;
  const bool carre = (&a == &b);

  // Partial product j polls the abandon j times: 0 + 1 + ... + (k - 1) for a
  // multiplier of k groups.
  const int64_t kb = static_cast<int64_t>(b.FGroupes.size());
  const int64_t sondages = kb * (kb - 1) / 2;
  int64_t faits = 0;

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

  const size_t taille = na + nb;
  std::vector<uint64_t> acc(taille, 0);
  uint64_t* r = acc.data();
  size_t debutLot = 0;
  int rangs = 0;
  if (na > 0 && nb > 0) {
    for (size_t i = 0; i < nb; ++i) {
      for (int64_t k = static_cast<int64_t>(i); k > 0 && faits < sondages; --k, ++faits)
        TesteAbandon();
      const uint64_t bi = static_cast<uint64_t>(std::abs(pb[i]));
      if (bi == 0) continue;
      if (rangs == 0) debutLot = i;
      uint64_t* ri = r + i;
      if (carre) {
        // Products below the diagonal only; doubled at the end.
        if (i + 1 < na) MultiplieAjoute(ri + i + 1, pa + i + 1, na - i - 1, bi);
      } else {
        MultiplieAjoute(ri, pa, na, bi);
      }
      if (++rangs == RangsParLot) {
        PropageRetenues(r, debutLot, i + na, taille);
        rangs = 0;
      }
    }
    if (rangs > 0) PropageRetenues(r, debutLot, taille, taille);
    if (carre) {
      for (size_t k = 0; k < taille; ++k) r[k] *= 2;
      for (size_t i = 0; i < na; ++i) {
        const uint64_t ai = static_cast<uint64_t>(std::abs(pa[i]));
        r[2 * i] += ai * ai;
      }
      PropageRetenues(r, 0, taille, taille);
    }
  }
  for (; faits < sondages; ++faits) TesteAbandon();

  // Every operand has been read: the target may now be written.
  size_t bas, haut;
  int64_t d = nbd;
  GroupesSignificatifs(r, taille, bas, haut, d);
  if (haut > bas && d > INT32_MAX) RefuseCompte();
  const int32_t s = sa * sb;
  FGroupes.resize(haut - bas);
  for (size_t k = bas; k < haut; ++k) FGroupes[k - bas] = s * static_cast<int32_t>(r[k]);
  NbGroupesDecimaux = FGroupes.empty() ? 0 : static_cast<int32_t>(d);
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
