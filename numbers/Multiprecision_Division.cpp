// Long division in base 10^9: Divise, Inverse, DivisionEntiere and their steps.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

using namespace groupes;

namespace {

// Magnitudes of the groups of g (any form), least significant first, without
// zero groups at the top.
void Magnitude(const std::vector<int32_t>& g, std::vector<uint32_t>& m) {
  const std::vector<int32_t>* s = &g;
  std::vector<int32_t> canonique;
  int signe = 0;
  size_t n = 0;
  if (!EstCanonique(g, &signe, &n)) {
    Canonise(g, canonique);
    s = &canonique;
  }
  m.clear();
  m.reserve(s->size());
  for (const int32_t v : *s) m.push_back(static_cast<uint32_t>(std::abs(v)));
  while (!m.empty() && m.back() == 0) m.pop_back();
}

// Sign of the top non-zero group: the sign of the value in any form.
int SigneHaut(const std::vector<int32_t>& g) {
  for (size_t i = g.size(); i > 0; --i)
    if (g[i - 1] != 0) return g[i - 1] > 0 ? 1 : -1;
  return 0;
}

// -1, 0 or 1 as u (nu groups) is below, equal to or above v (nv groups); no
// zero group at the top of either.
int CompareMagnitudes(const uint32_t* u, size_t nu, const uint32_t* v, size_t nv) {
  if (nu != nv) return nu < nv ? -1 : 1;
  for (size_t i = nu; i > 0; --i)
    if (u[i - 1] != v[i - 1]) return u[i - 1] < v[i - 1] ? -1 : 1;
  return 0;
}

}  // namespace

void TMultiPrec::DivisionLongue(const TMultiPrec& a, const TMultiPrec& b, TMultiPrec& r,
                                int32_t n) {
  if (n < 0) {
    CurseurParDefaut();
    throw EMathMultiPrec("Nb. de décimales négatif !");
  }
  std::vector<uint32_t> v;
  Magnitude(b.FGroupes, v);
  if (v.empty()) {
    CurseurParDefaut();
    throw EMathMultiPrec("Division par zéro");
  }

  // Whole groups holding n decimals; zero groups to append to the dividend.
  int64_t nbq = n == 0 ? 0 : (static_cast<int64_t>(n) - 1) / 9 + 1;
  int64_t c = static_cast<int64_t>(b.NbGroupesDecimaux) + nbq - a.NbGroupesDecimaux;
  if (c < 0) {
    nbq -= c;
    c = 0;
  }
  for (int64_t i = 0; i < c; ++i) TesteAbandon();

  std::vector<uint32_t> ma;
  Magnitude(a.FGroupes, ma);
  const size_t nv = v.size();
  const size_t nu = ma.size() + static_cast<size_t>(c);
  std::vector<uint32_t> u;
  if (nu >= nv) {
    u.assign(nu + 1, 0);
    std::copy(ma.begin(), ma.end(), u.begin() + c);
  }
  if (ma.empty() || nu < nv || CompareMagnitudes(u.data(), nu, v.data(), nv) < 0) {
    // Dividend below the divisor (zero included, whatever zero groups were
    // appended): quotient zero, remainder the dividend.
    std::vector<int32_t> reste(ma.begin(), ma.end());
    r.FGroupes.swap(reste);
    r.NbGroupesDecimaux = r.FGroupes.empty() ? 0 : a.NbGroupesDecimaux;
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }

  // Quotient groups q[m] down to q[0], one by one from the top. The first one
  // comes from the top nv groups of the dividend, or from its top nv + 1 when
  // those are below the divisor (q[m] is then 0); after each later group the
  // abandon is polled and the pending messages are processed.
  const size_t m = nu - nv;
  std::vector<uint32_t> q(m + 1, 0);
  int64_t premierAvecSondage = 0;  // groups below this one are followed by a poll
  if (nv == 1) {
    const uint64_t d = v[0];
    uint64_t reste = 0;
    for (size_t j = m + 1; j > 0; --j) {
      const size_t i = j - 1;
      const uint64_t cur = reste * BaseU + u[i];
      q[i] = static_cast<uint32_t>(cur / d);
      reste = cur % d;
      if (i == m) {
        premierAvecSondage = q[m] != 0 ? static_cast<int64_t>(m) : static_cast<int64_t>(m) - 1;
      } else if (static_cast<int64_t>(i) < premierAvecSondage) {
        TesteAbandon();
        TraiteMessages();
      }
    }
    u.assign(1, static_cast<uint32_t>(reste));
  } else {
    // Normalised schoolbook division (the divisor's top group scaled to at
    // least Base / 2, so that each trial group is at most two too large).
    const uint64_t f = BaseU / (static_cast<uint64_t>(v[nv - 1]) + 1);
    if (f > 1) {
      uint64_t retenue = 0;
      for (size_t i = 0; i < nv; ++i) {
        const uint64_t p = v[i] * f + retenue;
        v[i] = static_cast<uint32_t>(p % BaseU);
        retenue = p / BaseU;
      }
      retenue = 0;
      for (size_t i = 0; i <= nu; ++i) {
        const uint64_t p = u[i] * f + retenue;
        u[i] = static_cast<uint32_t>(p % BaseU);
        retenue = p / BaseU;
      }
    }
    const uint64_t v1 = v[nv - 1], v2 = v[nv - 2];
    for (size_t j = m + 1; j > 0; --j) {
      const size_t i = j - 1;
      uint32_t* ui = u.data() + i;
      const uint64_t num = static_cast<uint64_t>(ui[nv]) * BaseU + ui[nv - 1];
      uint64_t qe = num / v1;
      uint64_t re = num % v1;
      while (qe >= BaseU || qe * v2 > re * BaseU + ui[nv - 2]) {
        --qe;
        re += v1;
        if (re >= BaseU) break;
      }
      // ui[0..nv] -= qe * v
      uint64_t retenue = 0;
      int64_t emprunt = 0;
      for (size_t k = 0; k < nv; ++k) {
        const uint64_t p = qe * v[k] + retenue;
        retenue = p / BaseU;
        int64_t t = static_cast<int64_t>(ui[k]) - static_cast<int64_t>(p % BaseU) - emprunt;
        emprunt = t < 0;
        if (t < 0) t += Base;
        ui[k] = static_cast<uint32_t>(t);
      }
      int64_t t = static_cast<int64_t>(ui[nv]) - static_cast<int64_t>(retenue) - emprunt;
      if (t < 0) {
        // One too large: add the divisor back.
        --qe;
        uint64_t ret = 0;
        for (size_t k = 0; k < nv; ++k) {
          const uint64_t s = static_cast<uint64_t>(ui[k]) + v[k] + ret;
          ui[k] = static_cast<uint32_t>(s % BaseU);
          ret = s / BaseU;
        }
        t += static_cast<int64_t>(ret);
      }
      ui[nv] = static_cast<uint32_t>(t);
      q[i] = static_cast<uint32_t>(qe);
      if (i == m) {
        premierAvecSondage = q[m] != 0 ? static_cast<int64_t>(m) : static_cast<int64_t>(m) - 1;
      } else if (static_cast<int64_t>(i) < premierAvecSondage) {
        TesteAbandon();
        TraiteMessages();
      }
    }
    // Remainder: the low nv groups, scaled back.
    u.resize(nv);
    if (f > 1) {
      uint64_t reste = 0;
      for (size_t k = nv; k > 0; --k) {
        const uint64_t cur = reste * BaseU + u[k - 1];
        u[k - 1] = static_cast<uint32_t>(cur / f);
        reste = cur % f;
      }
    }
  }

  // Every operand has been read: write the remainder, then the quotient.
  while (!u.empty() && u.back() == 0) u.pop_back();
  std::vector<int32_t> reste(u.begin(), u.end());
  r.FGroupes.swap(reste);
  r.NbGroupesDecimaux = 0;

  size_t bas, haut;
  int64_t d = nbq;
  GroupesSignificatifs(q.data(), q.size(), bas, haut, d);
  FGroupes.assign(q.begin() + static_cast<std::ptrdiff_t>(bas),
                  q.begin() + static_cast<std::ptrdiff_t>(haut));
  NbGroupesDecimaux = FGroupes.empty() ? 0 : static_cast<int32_t>(d);
}

// The group-by-group steps below find each quotient group from an estimate
// and a fixed sequence of corrections; DivisionLongue gives the same groups.

int32_t TMultiPrec::PremierGroupeQuotient(const TMultiPrec& a, const TMultiPrec& b,
                                          TMultiPrec& r, int32_t& suivant) {
  r.CopieGroupes(a, a.Count() - b.Count(), a.Count() - 1);
  suivant = a.Count() - b.Count() - 1;
  int64_t v = r.Groupe(r.Count() - 1);
  if (r.Compare(b) < 0) {
    r.InsereGroupe(a.Groupe(suivant));
    --suivant;
    v = v * Base + r.Groupe(r.Count() - 2);
  }
  int32_t q = static_cast<int32_t>(v / b.Groupe(b.Count() - 1));
  TMultiPrec t;
  EstimeQuotient(r, b, t, q);
  r.Soustrait(r, t);
  return q;
}

int32_t TMultiPrec::GroupeQuotientSuivant(TMultiPrec& r, const TMultiPrec& b) {
  if (r.Compare(b) < 0) return 0;
  const int64_t haut = b.Groupe(b.Count() - 1);
  int64_t v = r.Groupe(r.Count() - 1);
  if (v < haut) v = v * Base + r.Groupe(r.Count() - 2);
  int32_t q = static_cast<int32_t>(v / haut);
  TMultiPrec t;
  EstimeQuotient(r, b, t, q);
  r.Soustrait(r, t);
  return q;
}

void TMultiPrec::EstimeQuotient(const TMultiPrec& r, const TMultiPrec& b, TMultiPrec& t,
                                int32_t& q) {
  t.MultiplieParEntier(b, q);
  // Rescaled by the ratio of the top groups; beyond 32 bits only the low 32
  // bits are kept, the corrections reach the exact group from any start.
  const long double x = static_cast<long double>(r.Groupe(r.Count() - 1)) /
                        static_cast<long double>(t.Groupe(t.Count() - 1)) *
                        static_cast<long double>(q);
  const int64_t e = std::llrint(x);
  q = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(e)));
  AjusteQuotientBas(r, b, t, q, 500000000);
  for (const int32_t pas : {100000000, 3000000, 800000, 100000, 15000, 3000, 800, 100, 30, 8, 1})
    AjusteQuotientHaut(r, b, t, q, pas);
}

void TMultiPrec::AjusteQuotientBas(const TMultiPrec& r, const TMultiPrec& b, TMultiPrec& t,
                                   int32_t& q, int32_t pas) {
  t.MultiplieParEntier(b, q);
  if (q == 0) return;
  while (r.Compare(t) < 0) {
    q = q - pas;
    if (q < 0) q = 0;
    t.MultiplieParEntier(b, q);
  }
}

void TMultiPrec::AjusteQuotientHaut(const TMultiPrec& r, const TMultiPrec& b, TMultiPrec& t,
                                    int32_t& q, int32_t pas) {
  int32_t essai = q;
  TMultiPrec p;
  for (;;) {
    essai += pas;
    p.MultiplieParEntier(b, essai);
    if (r.Compare(p) < 0) return;
    q = essai;
    t.Affecte(p);
  }
}

void TMultiPrec::Divise(const TMultiPrec& a, const TMultiPrec& b, int32_t n) {
  const int s = SigneHaut(a.FGroupes) * SigneHaut(b.FGroupes);
  // DivisionLongue reads magnitudes. Rounding reads only the first digit cut
  // off, so a count of decimals at the top of the range loses nothing.
  TMultiPrec q, reste;
  q.DivisionLongue(a, b, reste, n > INT32_MAX - 9 ? INT32_MAX : n + 9);
  q.Arrondit(n);
  if (s < 0)
    for (int32_t& g : q.FGroupes) g = -g;
  FGroupes.swap(q.FGroupes);
  NbGroupesDecimaux = q.NbGroupesDecimaux;
}

void TMultiPrec::Inverse(const TMultiPrec& a, int32_t n) {
  TMultiPrec un;
  un.FGroupes.push_back(1);
  Divise(un, a, n);
}

void TMultiPrec::DivisionEntiere(const TMultiPrec& a, const TMultiPrec& b, TMultiPrec& r) {
  if (a.NbGroupesDecimaux > 0 || b.NbGroupesDecimaux > 0)
    throw EMathMultiPrec("Opérande non entier dans une division entière");
  if (SigneHaut(b.FGroupes) < 0)
    throw EMathMultiPrec("Diviseur négatif dans une division entière");
  const int sA = SigneHaut(a.FGroupes);
  TMultiPrec q, reste;
  q.DivisionLongue(a, b, reste, 0);  // on |a|
  if (sA < 0) {
    for (int32_t& g : q.FGroupes) g = -g;
    if (!reste.FGroupes.empty()) {
      reste.Soustrait(b, reste);
      TMultiPrec un;
      un.FGroupes.push_back(1);
      q.Soustrait(q, un);
    }
  }
  // The remainder first: r may be a, b or the target itself.
  r.FGroupes.swap(reste.FGroupes);
  r.NbGroupesDecimaux = reste.NbGroupesDecimaux;
  FGroupes.swap(q.FGroupes);
  NbGroupesDecimaux = q.NbGroupesDecimaux;
}
