// Long division in base 10^9: Divise, Inverse, DivisionEntiere and their steps.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

using namespace groupes;

namespace {

// The groups of g in canonical form (g itself, or their copy in tampon) and,
// in *n, their count without the zero groups at the top.
const std::vector<int32_t>& Canoniques(const std::vector<int32_t>& g, std::vector<int32_t>& tampon,
                                       size_t* n) {
  int signe = 0;
  if (EstCanonique(g, &signe, n)) return g;
  Canonise(g, tampon);
  *n = tampon.size();
  return tampon;
}

// Sign of the top non-zero group: the sign of the value in any form.
int SigneHaut(const std::vector<int32_t>& g) {
  for (size_t i = g.size(); i > 0; --i)
    if (g[i - 1] != 0) return g[i - 1] > 0 ? 1 : -1;
  return 0;
}

// r := r followed by the magnitudes of g[0..n) times f, in slices with a poll
// after each (floor(n / 4096) polls); returns the carry out of the top.
template <class T>
uint64_t MagnitudesFois(std::vector<T>& r, const int32_t* g, size_t n, uint64_t f) {
  uint64_t retenue = 0;
  const size_t base = r.size();
  ParTranches(n, [&](size_t de, size_t a) {
    r.resize(base + a);
    retenue = MultiplieParMot(r.data() + base + de, g + de, a - de, f, retenue);
  });
  return retenue;
}

}  // namespace

// Unless the dividend is below the divisor (quotient zero at once), the
// divisor's and the dividend's groups are read in slices with a poll after
// each: floor(n / 4096) polls for each operand of n groups, after those of
// the zero groups appended to the dividend; with a divisor of more than one
// group, each quotient group passes over the divisor's nv groups with
// floor(nv / 4096) polls more.
void TMultiPrec::DivisionLongue(const TMultiPrec& a, const TMultiPrec& b, TMultiPrec& r,
                                int32_t n) {
  if (n < 0) {
    CurseurParDefaut();
    throw EMathMultiPrec("Nb. de décimales négatif !");
  }
  std::vector<int32_t> canoA, canoB;
  size_t na = 0, nv = 0;
  const std::vector<int32_t>& gb = Canoniques(b.FGroupes, canoB, &nv);
  if (nv == 0) {
    CurseurParDefaut();
    throw EMathMultiPrec("Division par zéro");
  }
  const std::vector<int32_t>& ga = Canoniques(a.FGroupes, canoA, &na);

  // Whole groups holding n decimals; zero groups to append to the dividend.
  int64_t nbq = n == 0 ? 0 : (static_cast<int64_t>(n) - 1) / 9 + 1;
  int64_t c = static_cast<int64_t>(b.NbGroupesDecimaux) + nbq - a.NbGroupesDecimaux;
  if (c < 0) {
    nbq -= c;
    c = 0;
  }
  // The dividend with its zero groups bounds the quotient's groups.
  if (static_cast<int64_t>(na) + c > INT32_MAX) RefuseCompte();
  // The working dividend u: c zero groups (one poll each), then the
  // dividend's magnitudes times f (below), and one more group for the carry.
  std::vector<int32_t> u;
  u.reserve(na + static_cast<size_t>(c) + 1);
  for (int64_t fait = 0; fait < c;) {
    const int64_t tranche = std::min<int64_t>(c - fait, TrancheSondage);
    u.resize(u.size() + static_cast<size_t>(tranche), 0);
    for (int64_t i = 0; i < tranche; ++i) TesteAbandon();
    fait += tranche;
  }

  const size_t nu = na + static_cast<size_t>(c);
  if (na == 0 || CompareMagnitudes(ga.data(), na, gb.data(), nv, static_cast<size_t>(c)) < 0) {
    // Dividend below the divisor (zero included, whatever zero groups were
    // appended): quotient zero, remainder the dividend.
    std::vector<int32_t> reste(na);
    for (size_t i = 0; i < na; ++i) reste[i] = std::abs(ga[i]);
    r.FGroupes.swap(reste);
    r.NbGroupesDecimaux = r.FGroupes.empty() ? 0 : a.NbGroupesDecimaux;
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }

  // Normalised schoolbook division (the divisor's top group scaled to at
  // least Base / 2, so that each trial group is at most two too large).
  const uint64_t f = nv == 1 ? 1 : BaseU / (static_cast<uint64_t>(std::abs(gb[nv - 1])) + 1);
  std::vector<uint32_t> v;
  v.reserve(nv);
  MagnitudesFois(v, gb.data(), nv, f);  // no carry: the top group stays below Base
  u.push_back(static_cast<int32_t>(MagnitudesFois(u, ga.data(), na, f)));

  // Quotient groups q[m] down to q[0], one by one from the top. The first one
  // comes from the top nv groups of the dividend, or from its top nv + 1 when
  // those are below the divisor (q[m] is then 0); after each later group the
  // abandon is polled and the pending messages are processed.
  const size_t m = nu - nv;
  std::vector<int32_t> q;
  int64_t premierAvecSondage = 0;  // groups below this one are followed by a poll
  if (nv == 1) {
    // In place: u[i] becomes quotient group i.
    const DiviseurMot d(v[0]);
    uint64_t reste = 0;
    for (size_t j = m + 1; j > 0; --j) {
      const size_t i = j - 1;
      u[i] = static_cast<int32_t>(d.Etape(reste, static_cast<uint32_t>(u[i])));
      if (i == m) {
        premierAvecSondage = u[m] != 0 ? static_cast<int64_t>(m) : static_cast<int64_t>(m) - 1;
      } else if (static_cast<int64_t>(i) < premierAvecSondage) {
        TesteAbandon();
        TraiteMessages();
      }
    }
    u.resize(m + 1);
    q.swap(u);
    u.assign(1, static_cast<int32_t>(reste));
  } else {
    // Quotient group i goes to u[i + nv], which its step leaves at zero and
    // later steps do not read.
    const uint64_t v1 = v[nv - 1], v2 = v[nv - 2];
    for (size_t j = m + 1; j > 0; --j) {
      const size_t i = j - 1;
      int32_t* ui = u.data() + i;
      const uint64_t num = static_cast<uint64_t>(ui[nv]) * BaseU + static_cast<uint32_t>(ui[nv - 1]);
      uint64_t qe = num / v1;
      uint64_t re = num % v1;
      while (qe >= BaseU || qe * v2 > re * BaseU + static_cast<uint32_t>(ui[nv - 2])) {
        --qe;
        re += v1;
        if (re >= BaseU) break;
      }
      // ui[0..nv] -= qe * v, in slices of the divisor with a poll after each
      // whole one.
      uint64_t retenue = 0;
      int64_t emprunt = 0;
      ParTranches(nv, [&](size_t de, size_t fin) {
        for (size_t k = de; k < fin; ++k) {
          const uint64_t p = qe * v[k] + retenue;
          retenue = p / BaseU;
          int64_t t = static_cast<int64_t>(ui[k]) - static_cast<int64_t>(p % BaseU) - emprunt;
          emprunt = t < 0;
          if (t < 0) t += Base;
          ui[k] = static_cast<int32_t>(t);
        }
      });
      int64_t t = static_cast<int64_t>(ui[nv]) - static_cast<int64_t>(retenue) - emprunt;
      if (t < 0) {
        // One too large: add the divisor back.
        --qe;
        uint64_t ret = 0;
        for (size_t k = 0; k < nv; ++k) {
          const uint64_t s = static_cast<uint64_t>(ui[k]) + v[k] + ret;
          ui[k] = static_cast<int32_t>(s % BaseU);
          ret = s / BaseU;
        }
        t += static_cast<int64_t>(ret);
      }
      // t, the remainder's group above the divisor's, is now zero: the
      // quotient group takes its place.
      ui[nv] = static_cast<int32_t>(qe);
      if (i == m) {
        premierAvecSondage = qe != 0 ? static_cast<int64_t>(m) : static_cast<int64_t>(m) - 1;
      } else if (static_cast<int64_t>(i) < premierAvecSondage) {
        TesteAbandon();
        TraiteMessages();
      }
    }
    // Remainder: the low nv groups, scaled back.
    std::vector<int32_t> reste(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(nv));
    if (f > 1) DiviseParMot(reste.data(), nv, DiviseurMot(f));
    u.erase(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(nv));
    q.swap(u);
    u.swap(reste);
  }

  // Every operand has been read: write the remainder, then the quotient in
  // normal form.
  while (!u.empty() && u.back() == 0) u.pop_back();
  r.FGroupes.swap(u);
  r.NbGroupesDecimaux = 0;

  FGroupes.swap(q);
  NbGroupesDecimaux = static_cast<int32_t>(nbq);
  Normalise();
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
  Divise(Entier(1), a, n);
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
      q.Soustrait(q, Entier(1));
    }
  }
  // The remainder first: r may be a, b or the target itself.
  r.FGroupes.swap(reste.FGroupes);
  r.NbGroupesDecimaux = reste.NbGroupesDecimaux;
  FGroupes.swap(q.FGroupes);
  NbGroupesDecimaux = q.NbGroupesDecimaux;
}
