// Exact integer functions: factorial, binomial coefficient, Bell numbers,
// greatest common divisor, least common multiple and Bezout coefficients.
//
// The combinatorial loops multiply and divide positive integers by machine
// integers. Where both fit in one group they work on the groups in place;
// the result and the abandon polls are those of Multiplie and
// DivisionEntiere (a product by a one-group number polls once per 4096
// groups of the other; the long division polls and processes messages once
// per quotient group after the first).
#include <utility>

#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

using namespace groupes;

namespace {

using VecteurGroupes = std::vector<int32_t>;

// g := g * m for a non-negative integer g and 0 < m with 10^9 * m < 2^64,
// with the polls of Multiplie by m as a number (one per 4096 products of two
// groups).
void MultipliePetit(VecteurGroupes& g, uint64_t m) {
  const uint64_t groupesM = m < BaseU ? 1 : 2;
  uint32_t* const p = reinterpret_cast<uint32_t*>(g.data());  // groups of a positive number
  uint64_t retenue = 0;
  Sondeur sondeur;
  for (size_t de = 0; de < g.size(); de += TrancheSondage) {
    const size_t n = std::min<size_t>(TrancheSondage, g.size() - de);
    retenue = MultiplieParMot(p + de, p + de, n, m, retenue);
    sondeur.Avance(n * groupesM);
  }
  AjouteRetenue(g, retenue);
}

// Polls of the long division of the positive integer g by 0 < d < 10^9.
int64_t PollsDivisionPetite(const VecteurGroupes& g, uint64_t d) {
  int64_t n = static_cast<int64_t>(g.size());
  if (n == 0 || (n == 1 && static_cast<uint64_t>(g[0]) < d)) return 0;
  return n - 1 - (static_cast<uint64_t>(g.back()) < d ? 1 : 0);
}

// g := g div d for a non-negative integer g that d divides, 0 < d < 10^9,
// with the polls of the long division (those of its quotient groups, and one
// per 4096 groups of the dividend read).
void DivisePetit(VecteurGroupes& g, uint64_t d) {
  SondagesEtMessages(PollsDivisionPetite(g, d));
  const DiviseurMot diviseur(d);
  uint64_t reste = 0;
  for (size_t fin = g.size(); fin > 0;) {
    const size_t de = fin - std::min<size_t>(TrancheSondage, fin);
    reste = DiviseParMot(g.data() + de, fin - de, diviseur, reste);
    if (fin - de == TrancheSondage) TesteAbandon();
    fin = de;
  }
  while (!g.empty() && g.back() == 0) g.pop_back();
}

// s := a * m + b for non-negative integers a, b and 0 < m < 2^31, polling
// once per 4096 groups.
void FoisPlus(VecteurGroupes& s, const VecteurGroupes& a, uint64_t m, const VecteurGroupes& b) {
  size_t n = a.size() > b.size() ? a.size() : b.size();
  s.resize(n);
  uint64_t retenue = 0;
  ParTranches(n, [&](size_t de, size_t fin) {
    for (size_t i = de; i < fin; ++i) {
      uint64_t t = retenue + (i < b.size() ? static_cast<uint64_t>(b[i]) : 0);
      if (i < a.size()) t += static_cast<uint64_t>(a[i]) * m;
      s[i] = static_cast<int32_t>(t % Base);
      retenue = t / Base;
    }
  });
  AjouteRetenue(s, retenue);
}

}  // namespace

// --- Integer functions -------------------------------------------------------

void TMultiPrec::CreateFactorielle(int64_t n) {
  Create();
  if (n < 0) throw EMathMultiPrec("Factorielle d'un nombre négatif");
  TMultiPrec r = Entier(n == 0 ? 1 : n);
  if (n > 0) {
    int64_t k = n;
    // Consecutive one-group factors are multiplied in as one product below
    // 1.8 * 10^10 (so that every partial product fits in 64 bits); each
    // factor still has its poll and its pass of message processing.
    constexpr uint64_t ProduitMax = 18000000000ULL;
    while (k > 1) {
      if (k - 1 < Base) {
        uint64_t m = 1;
        int64_t nb = 0;
        while (k > 1 && m * static_cast<uint64_t>(k - 1) <= ProduitMax) {
          --k;
          m *= static_cast<uint64_t>(k);
          ++nb;
        }
        MultipliePetit(r.FGroupes, m);
        SondagesEtMessages(nb);
      } else {
        --k;
        r.Multiplie(r, Entier(k));
        SondagesEtMessages(1);
      }
    }
  }
  FGroupes.swap(r.FGroupes);
  NbGroupesDecimaux = 0;
}

void TMultiPrec::CreateCombinaisons(int64_t n, int64_t p) {
  Create();
  if (p > n || p < 0) return;
  if (p == 0 || p == n) {
    Affecte(Entier(1));
    return;
  }
  TMultiPrec r = Entier(1);
  // r := (r * f) div i, exact.
  auto etape = [&r](int64_t f, int64_t i) {
    if (f < Base && i < Base) {
      MultipliePetit(r.FGroupes, static_cast<uint64_t>(f));
      DivisePetit(r.FGroupes, static_cast<uint64_t>(i));
    } else {
      TMultiPrec reste;
      r.Multiplie(r, Entier(f));
      r.DivisionEntiere(r, Entier(i), reste);
    }
  };
  SaufAbandon([&] {
    int64_t m = n - p;
    if (m >= p) {
      for (int64_t i = 1; i <= p; ++i) etape(n - (i - 1), i);
    } else {
      for (int64_t i = 1; i <= m; ++i) etape(p + i, i);
    }
  }, "Erreur dans un calcul de combinaisons");
  FGroupes.swap(r.FGroupes);
  NbGroupesDecimaux = 0;
}

void TMultiPrec::CreatePartitions(int32_t n) {
  Create();
  if (n <= 0) throw EMathMultiPrec("Le nombre doit être naturel non nul ");
  if (n <= 2) {
    AjouteGroupe(n);
    return;
  }
  // One row of the Stirling triangle of the second kind, updated in place:
  // after pass i, row[d] = S(i, d) for 2 <= d <= i - 1. The row grows by one
  // number of value 1 per pass, so an absurd n is abandoned before it has
  // claimed its memory.
  TMPListe ligne;
  VecteurGroupes prec, nouveau;
  for (int64_t i = 3; i <= n; ++i) {
    while (ligne.Count() < i) ligne.Ajoute(std::make_unique<TMultiPrec>(Entier(1)));
    prec.assign(1, 1);
    for (int64_t d = 2; d <= i - 1; ++d) {
      VecteurGroupes& courant = ligne.Element(static_cast<int32_t>(d)).FGroupes;
      FoisPlus(nouveau, courant, static_cast<uint64_t>(d), prec);
      prec.swap(courant);     // prec := the old row[d]
      courant.swap(nouveau);  // row[d] := row[d] * d + the old row[d - 1]
      TesteAbandon();
      TraiteMessages();
    }
  }
  VecteurGroupes somme{2};
  for (int32_t d = 2; d <= n - 1; ++d) {
    // A pass over the longer of the two, polling once per 4096 groups.
    const VecteurGroupes& terme = ligne.Element(d).FGroupes;
    const size_t passe = std::max(somme.size(), terme.size());
    AjouteMagnitudes(somme, terme.data(), terme.size());
    for (size_t k = passe / TrancheSondage; k > 0; --k) TesteAbandon();
  }
  FGroupes.swap(somme);
  NbGroupesDecimaux = 0;
}

namespace {

// a := |A| and b := |B| once A and B are checked as operands of a gcd.
void OperandesPGCD(const TMultiPrec& A, const TMultiPrec& B, TMultiPrec& a, TMultiPrec& b) {
  if (A.Signe() == 0 && B.Signe() == 0) throw EMathMultiPrec("PGCD de deux nombres nuls");
  if (!A.EstEntier() || !B.EstEntier())
    throw EMathMultiPrec("Opérande non entier dans un calcul de PGCD");
  a.ValeurAbsolue(A);
  b.ValeurAbsolue(B);
}

}  // namespace

void TMultiPrec::EchangeValeurs(TMultiPrec& x, TMultiPrec& y) {
  x.FGroupes.swap(y.FGroupes);
  std::swap(x.NbGroupesDecimaux, y.NbGroupesDecimaux);
}

void TMultiPrec::Euclide(TMultiPrec& a, TMultiPrec& b,
                         const std::function<void(const TMultiPrec& q)>& pas) {
  TMultiPrec q, r;
  for (;;) {
    TesteAbandon();
    q.DivisionEntiere(a, b, r);
    if (r.Signe() == 0) break;
    EchangeValeurs(a, b);  // a := b
    EchangeValeurs(b, r);  // b := r
    pas(q);
  }
}

void TMultiPrec::PGCD(const TMultiPrec& A, const TMultiPrec& B) {
  TMultiPrec a, b;
  OperandesPGCD(A, B, a, b);
  if (a.Signe() == 0) {
    Affecte(b);
    return;
  }
  if (b.Signe() == 0) {
    Affecte(a);
    return;
  }
  Euclide(a, b, [](const TMultiPrec&) {});
  Affecte(b);
}

void TMultiPrec::PPCM(const TMultiPrec& A, const TMultiPrec& B) {
  SaufAbandon([&] {
    TMultiPrec produit, g, q, r;
    produit.Multiplie(A, B);
    g.PGCD(A, B);
    q.DivisionEntiere(produit, g, r);
    Affecte(q);
  }, "Calcul de ppcm impossible");
}

void TMultiPrec::Bezout(const TMultiPrec& A, const TMultiPrec& B, TMultiPrec& U, TMultiPrec& V) {
  TMultiPrec a, b;
  OperandesPGCD(A, B, a, b);
  const bool aNegatif = A.Signe() < 0;
  const bool bNegatif = B.Signe() < 0;
  TMultiPrec g, u, v;
  if (a.Signe() == 0) {
    g.Affecte(b);
    v = Entier(bNegatif ? -1 : 1);
  } else if (b.Signe() == 0) {
    g.Affecte(a);
    u = Entier(aNegatif ? -1 : 1);
  } else {
    TMultiPrec e = Entier(1), f, t;
    v = Entier(1);
    Euclide(a, b, [&](const TMultiPrec& q) {
      t.Multiplie(u, q);
      t.Soustrait(e, t);
      EchangeValeurs(e, u);  // e := U
      EchangeValeurs(u, t);  // U := e - q * U
      t.Multiplie(v, q);
      t.Soustrait(f, t);
      EchangeValeurs(f, v);
      EchangeValeurs(v, t);
    });
    g.Affecte(b);
    if (aNegatif) u.Oppose(u);
    if (bNegatif) v.Oppose(v);
  }
  U.Affecte(u);
  V.Affecte(v);
  Affecte(g);
}
