// Prime factorisation by trial division and Euler's totient.
//
// The trial divisors below 2^32 are tried with machine arithmetic on what is
// left of the number: the factors found, and the abandon polls and message
// processing, are those of DivisionEntiere, Multiplie and Compare on the
// same operands (the long division polls and processes messages once per
// quotient group after the first; the square of a divisor is too short a
// product to poll), and a trial division whose quotient has one group, which
// polls nowhere else, polls once. Larger divisors use the library operations.
#include "ComplementMultiprec.h"
#include "Multiprecision_Groupes.h"

using namespace groupes;

namespace {

std::unique_ptr<TMultiPrec> NombreDe(uint64_t v) {
  return std::make_unique<TMultiPrec>(Entier(v, false));
}

// What is left of the number being factorised, a positive integer: a machine
// integer while it fits in 64 bits, its groups otherwise.
class Reste {
public:
  explicit Reste(const TMultiPrec& a) {
    for (int32_t g : a.Groupes()) FGroupes.push_back(static_cast<uint32_t>(g));
    Fixe();
  }

  // c <= the rest.
  bool AuMoins(uint64_t c) const { return !FPetit || c <= FValeur; }

  // Tries 1 < d < 2^32 with the polls of the long division of the rest by d;
  // when d divides the rest, the rest becomes the quotient and true is returned.
  bool Divise(uint64_t d) {
    if (FPetit) {
      if (FValeur < d) return false;  // zero quotient, no poll
      uint64_t r = FValeur <= 0xFFFFFFFFu ? static_cast<uint32_t>(FValeur) % static_cast<uint32_t>(d)
                                          : FValeur % d;
      SondagesEtMessages(NbPolls(d));
      if (NbPolls(d) == 0) TesteAbandon();  // a one-group quotient
      if (r != 0) return false;
      FValeur /= d;
      Fixe();
      return true;
    }
    return DiviseGrand(d);
  }

  std::unique_ptr<TMultiPrec> Nombre() const {
    if (FPetit) return NombreDe(FValeur);
    auto x = std::make_unique<TMultiPrec>();
    for (uint32_t g : FGroupes) x->AjouteGroupe(static_cast<int32_t>(g));
    return x;
  }

private:
  // Divise for a rest beyond 64 bits.
  __attribute__((noinline)) bool DiviseGrand(uint64_t d) {
    // The long division also polls once per 4096 groups of the dividend read.
    const uint64_t r = ResteParMot(FGroupes.data(), FGroupes.size(), d);
    for (size_t k = FGroupes.size() / TrancheSondage; k > 0; --k) TesteAbandon();
    SondagesEtMessages(NbPolls(d));
    if (r != 0) return false;
    DiviseParMot(FGroupes.data(), FGroupes.size(), DiviseurMot(d));
    Fixe();
    return true;
  }

  // The long division of a dividend of n groups (not below the divisor) by
  // a divisor of m groups gives n - m + 1 quotient groups, one fewer when the
  // top m groups of the dividend are below the divisor.
  int64_t NbPolls(uint64_t d) const {
    int m = d < BaseU ? 1 : 2;
    uint64_t haut = m == 1 ? FHaut1 : FHaut2;
    return FNbGroupes - m - (haut < d ? 1 : 0);
  }

  void Fixe() {
    if (!FPetit) {
      while (!FGroupes.empty() && FGroupes.back() == 0) FGroupes.pop_back();
      if (FGroupes.size() <= 3) {
        unsigned __int128 v = 0;
        for (size_t i = FGroupes.size(); i-- > 0;) v = v * BaseU + FGroupes[i];
        if (v <= UINT64_MAX) {
          FPetit = true;
          FValeur = static_cast<uint64_t>(v);
          FGroupes.clear();
        }
      }
    }
    if (FPetit) {
      FNbGroupes = FValeur < BaseU ? 1 : FValeur < BaseU * BaseU ? 2 : 3;
      uint64_t p = FNbGroupes == 1 ? 1 : FNbGroupes == 2 ? BaseU : BaseU * BaseU;
      FHaut1 = FValeur / p;
      FHaut2 = FNbGroupes == 1 ? FValeur : FValeur / (p / BaseU);
    } else {
      FNbGroupes = static_cast<int>(FGroupes.size());
      FHaut1 = FGroupes.back();
      FHaut2 = FHaut1 * BaseU + FGroupes[FGroupes.size() - 2];
    }
  }

  bool FPetit = false;
  uint64_t FValeur = 0;
  std::vector<uint32_t> FGroupes;  // least significant first
  int FNbGroupes = 0;              // group count of the rest
  uint64_t FHaut1 = 0, FHaut2 = 0;  // its top group, its top two groups
};

// q := R div D and r := R mod D; a one-group quotient polls once more.
void DivisionDEssai(const TMultiPrec& R, const TMultiPrec& D, TMultiPrec& q, TMultiPrec& r) {
  q.DivisionEntiere(R, D, r);
  if (q.Count() == 1) TesteAbandon();
}

// Divides every factor D out of R; appends (D, e) when it divided e > 0 times.
void RetireFacteur(TMultiPrec& R, const TMultiPrec& D, TListeDiviseurs& L) {
  int32_t e = 0;
  TMultiPrec q, r;
  DivisionDEssai(R, D, q, r);
  while (r.Signe() == 0) {
    ++e;
    R.Affecte(q);
    DivisionDEssai(R, D, q, r);
  }
  if (e > 0) {
    auto copie = std::make_unique<TMultiPrec>();
    copie->Affecte(D);
    AjouteDiviseur(L, std::move(copie), e);
  }
}

}  // namespace

const TDiviseur& TListeDiviseurs::Entree(int32_t i) const {
  if (i < 0 || i >= Count()) throw EListError(i);
  return FEntrees[static_cast<size_t>(i)];
}

const TMultiPrec& TListeDiviseurs::Diviseur(int32_t i) const { return *Entree(i).Diviseur; }

int32_t TListeDiviseurs::Exposant(int32_t i) const { return Entree(i).Exposant; }

void AjouteDiviseur(TListeDiviseurs& L, std::unique_ptr<TMultiPrec> d, int32_t e) {
  L.FEntrees.push_back(TDiviseur{std::move(d), e});
}

void FactoriseJusque(const TMultiPrec& N, TListeDiviseurs& L, uint64_t limite) {
  if (!N.EstEntier()) throw Exception("Le nombre n'est pas un entier");
  if (limite > (1ULL << 32)) limite = 1ULL << 32;
  TMultiPrec a;
  a.ValeurAbsolue(N);
  a.Normalise();
  L.Clear();
  if (a.Signe() == 0) return;  // every d divides zero: no factorisation

  Reste reste(a);
  uint64_t d = 2;
  if (d < limite) {
    int32_t e = 0;
    while (reste.Divise(2)) ++e;
    if (e > 0) AjouteDiviseur(L, NombreDe(2), e);
    for (d = 3; d < limite; d += 2) {
      if (!reste.AuMoins(d * d)) {
        if (!reste.AuMoins(2)) return;
        AjouteDiviseur(L, reste.Nombre(), 1);
        return;
      }
      e = 0;
      while (reste.Divise(d)) ++e;
      if (e > 0) AjouteDiviseur(L, NombreDe(d), e);
    }
  }

  auto R = reste.Nombre();
  auto D = NombreDe(d);
  const TMultiPrec deux = Entier(2), un = Entier(1);
  TMultiPrec c;
  if (d == 2) {
    RetireFacteur(*R, *D, L);
    D = NombreDe(3);
  }
  c.Multiplie(*D, *D);
  while (c.Compare(*R) <= 0) {
    RetireFacteur(*R, *D, L);
    D->Ajoute(*D, deux);
    c.Multiplie(*D, *D);
  }
  if (R->Compare(un) > 0) AjouteDiviseur(L, std::move(R), 1);
}

void Factorise(const TMultiPrec& N, TListeDiviseurs& L) { FactoriseJusque(N, L, 1ULL << 32); }

void IndicatriceEuler(const TMultiPrec& N, const TListeDiviseurs& L, TMultiPrec& R) {
  const TMultiPrec un = Entier(1);
  TMultiPrec t, reste, moinsUn;
  t.Affecte(N);
  for (int32_t i = 0; i < L.Count(); ++i) {
    const TMultiPrec& p = L.Diviseur(i);
    t.DivisionEntiere(t, p, reste);
    moinsUn.Soustrait(p, un);
    t.Multiplie(t, moinsUn);
  }
  R.Affecte(t);
}
